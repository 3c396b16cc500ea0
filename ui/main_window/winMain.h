/*
 * The window collects a source, a destination and mastering settings through named controls, then
 * runs an FFmpeg command and reports how it went. Controls are not stored as fields: code reaches
 * them through accessors that search by name, while the layout tables tie each control's name and
 * frame to its handlers by member pointer. Slider and tick box positions stand for fields of
 * MasterSettings, which CurrentSettings hands out. The state that lasts between calls is the
 * shell, its output text and the destination, one of each, so the window has room for one run at a
 * time.
 */
#pragma once
// The main window: source and destination, the mastering settings, and the run.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/MasterSettings.h"
#include "platform/AppWindow.h"
#include "platform/CommandShell.h"
#include "platform/Controls.h"
#include "platform/DropPayload.h"
#include "platform/FileItem.h"

// The function winMain() declared at the end of this header shares the class's name and hides it.
// Code after that point must write "class winMain" or use the alias layout::MainWindow to name the
// type.
class winMain : public platform::AppWindow {
 public:
  using FrameBox = platform::FrameBox;
  using ValueSlider = platform::ValueSlider;
  using PressButton = platform::PressButton;
  using EntryField = platform::EntryField;
  using TickBox = platform::TickBox;
  using TextLabel = platform::TextLabel;
  using ProgressMeter = platform::ProgressMeter;
  using DropPayload = platform::DropPayload;

  // The name is a literal, so a derived window reports the same one unless it overrides this too.
  std::string ClassName() const override { return "winMain.winMain"; }
  // Because the bindings go through virtual handlers, a derived window changes a reaction by
  // overriding the handler and need not rebuild this table.
  EventTable Events() override;

  // Construction (layout).
  void Layout();
  // Creation has to come before the first use of an accessor, since an accessor raises the
  // nil-object error while its control does not exist.
  void CreateControls();
  void CreateControls0();
  void CreateControls1();

  // The control accessors: each finds the control of its name and checks its kind; a
  // missing control raises the nil-object error, another kind the cast error.
  FrameBox& GroupBox2();
  // Slider positions are whole numbers and the setting is a tenth of the position: 25 stands for
  // 2.5, and one step moves the setting by 0.1. Limits in a slider's row are in positions too, so
  // a maximum of 60 allows 6.0.
  ValueSlider& sldInaudibleThreshold();
  ValueSlider& sldTrimThreshold();
  ValueSlider& sldClickSensitivity();
  ValueSlider& sldNoiseGate();
  ValueSlider& sldBass();
  ValueSlider& sldMids();
  ValueSlider& sldTreble();
  ValueSlider& sldCompression();
  ValueSlider& sldOutputCeiling();
  FrameBox& GroupBox1();
  PressButton& btnLoadSong();
  EntryField& txtInputPath();
  PressButton& btnSaveAs();
  EntryField& txtOutputPath();
  // A tick box maps to a bool field of MasterSettings through its row, with no scaling.
  TickBox& chkRemoveClicks();
  TickBox& chkTrimDeadSpace();
  TickBox& chkNormalize();
  // Slider captions take their text from the slider's row when the window opens, so a new wording
  // belongs there and not only in the label's own row.
  TextLabel& lblTrimThreshold();
  TextLabel& lblClickSensitivity();
  TextLabel& lblNoiseGate();
  TextLabel& lblBass();
  TextLabel& lblMids();
  TextLabel& lblTreble();
  TextLabel& lblCompression();
  TextLabel& lblOutputCeiling();
  // A value label reads prefix, setting, suffix as its slider's row lays down. It shows the scaled
  // setting, not the raw slider position.
  TextLabel& lblTrimThresholdValue();
  TextLabel& lblClickSensitivityValue();
  TextLabel& lblNoiseGateValue();
  TextLabel& lblBassValue();
  TextLabel& lblMidsValue();
  TextLabel& lblTrebleValue();
  TextLabel& lblCompressionValue();
  TextLabel& lblOutputCeilingValue();
  PressButton& btnMasterSong();
  ProgressMeter& prgMastering();
  TextLabel& lblStatus();
  TextLabel& lblInaudibleThreshold();
  TextLabel& lblInaudibleThresholdValue();
  TickBox& chkRemoveInaudibleAudio();

  // Control events. The handlers, like the window's own events, stand in the window's table
  // of virtual operations, and each binding calls the one that the table holds.
  virtual void GroupBox2_DropObject(FrameBox& control, DropPayload* payload, int64_t action);
  // The signature must match layout::EventHandler for the control's kind, or the slider's row will
  // not compile. The new position is not passed; it has to be read from the control.
  virtual void sldInaudibleThreshold_ValueChanged(ValueSlider& control);
  virtual void sldInaudibleThreshold_DropObject(ValueSlider& control, DropPayload* payload, int64_t action);
  virtual void sldTrimThreshold_ValueChanged(ValueSlider& control);
  virtual void sldTrimThreshold_DropObject(ValueSlider& control, DropPayload* payload, int64_t action);
  virtual void sldClickSensitivity_ValueChanged(ValueSlider& control);
  virtual void sldClickSensitivity_DropObject(ValueSlider& control, DropPayload* payload, int64_t action);
  virtual void sldNoiseGate_ValueChanged(ValueSlider& control);
  virtual void sldNoiseGate_DropObject(ValueSlider& control, DropPayload* payload, int64_t action);
  virtual void sldBass_ValueChanged(ValueSlider& control);
  virtual void sldBass_DropObject(ValueSlider& control, DropPayload* payload, int64_t action);
  virtual void sldMids_ValueChanged(ValueSlider& control);
  virtual void sldMids_DropObject(ValueSlider& control, DropPayload* payload, int64_t action);
  virtual void sldTreble_ValueChanged(ValueSlider& control);
  virtual void sldTreble_DropObject(ValueSlider& control, DropPayload* payload, int64_t action);
  virtual void sldCompression_ValueChanged(ValueSlider& control);
  virtual void sldCompression_DropObject(ValueSlider& control, DropPayload* payload, int64_t action);
  virtual void sldOutputCeiling_ValueChanged(ValueSlider& control);
  virtual void sldOutputCeiling_DropObject(ValueSlider& control, DropPayload* payload, int64_t action);
  virtual void GroupBox1_DropObject(FrameBox& control, DropPayload* payload, int64_t action);
  virtual void btnLoadSong_Pressed(PressButton& control);
  virtual void btnLoadSong_DropObject(PressButton& control, DropPayload* payload, int64_t action);
  // Entry fields have a drop handler but none for typing, so an edited path is noticed only when
  // some other code reads the field.
  virtual void txtInputPath_DropObject(EntryField& control, DropPayload* payload, int64_t action);
  virtual void btnSaveAs_Pressed(PressButton& control);
  virtual void btnSaveAs_DropObject(PressButton& control, DropPayload* payload, int64_t action);
  virtual void txtOutputPath_DropObject(EntryField& control, DropPayload* payload, int64_t action);
  // Tick boxes likewise have no handler for being switched; their state counts when it is read.
  virtual void chkRemoveClicks_DropObject(TickBox& control, DropPayload* payload, int64_t action);
  virtual void chkTrimDeadSpace_DropObject(TickBox& control, DropPayload* payload, int64_t action);
  virtual void chkNormalize_DropObject(TickBox& control, DropPayload* payload, int64_t action);
  virtual void lblTrimThreshold_DropObject(TextLabel& control, DropPayload* payload, int64_t action);
  virtual void lblClickSensitivity_DropObject(TextLabel& control, DropPayload* payload, int64_t action);
  virtual void lblNoiseGate_DropObject(TextLabel& control, DropPayload* payload, int64_t action);
  virtual void lblBass_DropObject(TextLabel& control, DropPayload* payload, int64_t action);
  virtual void lblMids_DropObject(TextLabel& control, DropPayload* payload, int64_t action);
  virtual void lblTreble_DropObject(TextLabel& control, DropPayload* payload, int64_t action);
  virtual void lblCompression_DropObject(TextLabel& control, DropPayload* payload, int64_t action);
  virtual void lblOutputCeiling_DropObject(TextLabel& control, DropPayload* payload, int64_t action);
  virtual void lblTrimThresholdValue_DropObject(TextLabel& control, DropPayload* payload, int64_t action);
  virtual void lblClickSensitivityValue_DropObject(TextLabel& control, DropPayload* payload, int64_t action);
  virtual void lblNoiseGateValue_DropObject(TextLabel& control, DropPayload* payload, int64_t action);
  virtual void lblBassValue_DropObject(TextLabel& control, DropPayload* payload, int64_t action);
  virtual void lblMidsValue_DropObject(TextLabel& control, DropPayload* payload, int64_t action);
  virtual void lblTrebleValue_DropObject(TextLabel& control, DropPayload* payload, int64_t action);
  virtual void lblCompressionValue_DropObject(TextLabel& control, DropPayload* payload, int64_t action);
  virtual void lblOutputCeilingValue_DropObject(TextLabel& control, DropPayload* payload, int64_t action);
  virtual void btnMasterSong_Pressed(PressButton& control);
  virtual void btnMasterSong_DropObject(PressButton& control, DropPayload* payload, int64_t action);
  virtual void prgMastering_DropObject(ProgressMeter& control, DropPayload* payload, int64_t action);
  virtual void lblStatus_DropObject(TextLabel& control, DropPayload* payload, int64_t action);
  virtual void lblInaudibleThreshold_DropObject(TextLabel& control, DropPayload* payload, int64_t action);
  virtual void lblInaudibleThresholdValue_DropObject(TextLabel& control, DropPayload* payload, int64_t action);
  virtual void chkRemoveInaudibleAudio_DropObject(TickBox& control, DropPayload* payload, int64_t action);

  // Window events.
  virtual bool Event_DragEnter(DropPayload* payload, int64_t action);
  virtual bool Event_DragOver(int64_t x, int64_t y, DropPayload* payload, int64_t action);
  virtual void Event_DropObject(DropPayload* payload, int64_t action);
  virtual void Event_Opening();
  // Returns nothing, so the handler cannot refuse the closing through a result.
  virtual void Event_Closing();

 private:
  // Opens the private helpers and run state to the test class, which must carry exactly this name
  // in the global namespace.
  friend class winMainTestPeer;

  bool IsEventImplemented(const std::string& eventName);
  // Shared ownership lets the settings outlive the call that asked for them.
  std::shared_ptr<MasterSettings> CurrentSettings();
  void FFmpegCompleted(const platform::CommandShellPtr& shell);
  void FFmpegDataAvailable(const platform::CommandShellPtr& shell);
  // Gets the payload alone, so it is not told which control was hit or which action applied;
  // handlers of different controls can pass their drops here alike.
  void HandleDroppedFiles(DropPayload* payload);
  void LoadInputFile(const platform::FileItemPtr& item);
  void RegisterFileDrops();
  // Empties the bar and shows the failure in the status line and a box that explains it.
  void ReportFailedRun(const std::string& explanation);
  void StartFFmpegMastering();
  void UpdateLabels();

  // Being a member, the pointer remains after StartFFmpegMastering returns, when the data and
  // completion callbacks may still be due.
  platform::CommandShellPtr mFFmpeg;
  // One string serves the whole window and keeps its text between callbacks, so text from an
  // earlier run stays until it is cleared or replaced.
  std::string mFFmpegOutput;
  // The destination the running command writes, for the success status line.
  std::string mRunDestination;
};

// The main window's implicit instance, created on first use.
std::shared_ptr<class winMain> winMain();
