// Songs dropped onto the window or any of its controls, and loading a song.

#include "app/FileTypeGroup1.h"
#include "engine/FFmpegMastering.h"
#include "platform/Errors.h"
#include "platform/FileKind.h"
#include "ui/main_window/winMain.h"

// Each control is told which file type it accepts, and each drop then ends in one shared routine.
// Event_Opening calls RegisterFileDrops once the controls stand, because the loop can register
// only controls that already exist. From then on a drop reaches the handler of the control under
// it, or the window's own Event_DropObject, and both pass the payload to HandleDroppedFiles. That
// picks one file and gives it to LoadInputFile, which btnLoadSong_Pressed also uses, so both ways
// of choosing a song fill the two path fields and the status alike.
void winMain::RegisterFileDrops() {
  // The loop below covers only the controls, so the window needs a call of its own to take drops
  // that land between them.
  AcceptFileDrop(platform::Deref(FileTypeGroup1::InputAudio()).ToText());
  // Positions count from zero: with 40 controls the loop runs from 0 to 39.
  for (int64_t position = 0; position <= ControlCount() - 1; ++position) {
    // The cast gives null for a control that is not a VisualControl, and such a control is passed
    // over without an error.
    auto control = std::dynamic_pointer_cast<platform::VisualControl>(ControlAt(position));
    if (control) control->AcceptFileDrop(platform::Deref(FileTypeGroup1::InputAudio()).ToText());
  }
}

// Loads the first dropped item that is a file and not a folder; the rest are ignored.
void winMain::HandleDroppedFiles(DropPayload* payload) {
  if (!payload) return;
  payload->MoveFirst();
  // The body runs before NextItem is first called, so the item MoveFirst stands on is examined
  // too. For a folder, a.wav and b.wav in that order, the folder is skipped, a.wav is loaded and
  // b.wav is never reached. A payload of folders alone changes nothing.
  do {
    if (payload->FileItemAvailable()) {
      platform::FileItemPtr item = payload->CurrentItem();
      if (item && !item->IsFolder()) {
        LoadInputFile(item);
        return;
      }
    }
  } while (payload->NextItem());
}

// A null item or a folder leaves both paths and the status as they were, so callers may pass on a
// prompt's answer unchecked.
void winMain::LoadInputFile(const platform::FileItemPtr& item) {
  if (!item || item->IsFolder()) return;
  txtInputPath().SetText(item->NativePath());
  platform::FileItemPtr folder = item->Parent();
  // The proposed destination lies in the song's own folder, and it replaces one picked earlier
  // with btnSaveAs.
  platform::FileItemPtr destination = platform::Deref(folder).Child(FFmpegMastering::SuggestedOutputName(item));
  txtOutputPath().SetText(platform::Deref(destination).NativePath());
  lblStatus().SetText("Ready to master.");
}

// The handlers from here on differ only in the control type of their first parameter, which has to
// match the kind of the control's table row. BindDrop throws NilObjectError for a row without a
// drop handler, so a new control needs one of these as well.
void winMain::GroupBox2_DropObject(FrameBox&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::sldInaudibleThreshold_DropObject(ValueSlider&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::sldTrimThreshold_DropObject(ValueSlider&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::sldClickSensitivity_DropObject(ValueSlider&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::sldNoiseGate_DropObject(ValueSlider&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::sldBass_DropObject(ValueSlider&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::sldMids_DropObject(ValueSlider&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::sldTreble_DropObject(ValueSlider&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::sldCompression_DropObject(ValueSlider&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::sldOutputCeiling_DropObject(ValueSlider&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::GroupBox1_DropObject(FrameBox&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::btnLoadSong_DropObject(PressButton&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::txtInputPath_DropObject(EntryField&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::btnSaveAs_DropObject(PressButton&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::txtOutputPath_DropObject(EntryField&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::chkRemoveClicks_DropObject(TickBox&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::chkTrimDeadSpace_DropObject(TickBox&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::chkNormalize_DropObject(TickBox&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::lblTrimThreshold_DropObject(TextLabel&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::lblClickSensitivity_DropObject(TextLabel&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::lblNoiseGate_DropObject(TextLabel&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::lblBass_DropObject(TextLabel&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::lblMids_DropObject(TextLabel&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::lblTreble_DropObject(TextLabel&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::lblCompression_DropObject(TextLabel&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::lblOutputCeiling_DropObject(TextLabel&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::lblTrimThresholdValue_DropObject(TextLabel&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::lblClickSensitivityValue_DropObject(TextLabel&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::lblNoiseGateValue_DropObject(TextLabel&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::lblBassValue_DropObject(TextLabel&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::lblMidsValue_DropObject(TextLabel&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::lblTrebleValue_DropObject(TextLabel&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::lblCompressionValue_DropObject(TextLabel&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::lblOutputCeilingValue_DropObject(TextLabel&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::btnMasterSong_DropObject(PressButton&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
// A song dropped during a run is still loaded. The path fields then hold the next run's files,
// while ffmpeg goes on with the command it was given.
void winMain::prgMastering_DropObject(ProgressMeter&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::lblStatus_DropObject(TextLabel&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::lblInaudibleThreshold_DropObject(TextLabel&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::lblInaudibleThresholdValue_DropObject(TextLabel&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
void winMain::chkRemoveInaudibleAudio_DropObject(TickBox&, DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }
