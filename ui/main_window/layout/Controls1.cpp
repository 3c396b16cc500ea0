// Controls 31 to 40: the last four value labels, the run controls and status line, and the
// inaudible-audio threshold's labels and option box.

#include "ui/main_window/layout/Construction.h"

namespace layout {

const std::vector<ControlRow>& SecondBatch() {
  using W = MainWindow;
  static const std::vector<ControlRow> rows = {
      LabelRow{{"lblMidsValue", 598, 380, 122, 22, 29}, "", 1, "+0.0 dB", &W::lblMidsValue_DropObject},
      LabelRow{{"lblTrebleValue", 598, 415, 122, 22, 30}, "", 1, "+1.0 dB", &W::lblTrebleValue_DropObject},
      LabelRow{{"lblCompressionValue", 598, 450, 122, 22, 31}, "", 1, "open 4.0 loud",
               &W::lblCompressionValue_DropObject},
      LabelRow{{"lblOutputCeilingValue", 598, 485, 122, 22, 32}, "", 1, "-4.0 dB",
               &W::lblOutputCeilingValue_DropObject},
      ButtonRow{{"btnMasterSong", 20, 560, 140, 38, 25}, "Master Song", true,
                &W::btnMasterSong_Pressed, &W::btnMasterSong_DropObject},
      MeterRow{{"prgMastering", 175, 568, 525, 22, 26}, &W::prgMastering_DropObject},
      LabelRow{{"lblStatus", 20, 620, 680, 42, 27}, "", 0, "Status", &W::lblStatus_DropObject},
      LabelRow{{"lblInaudibleThreshold", 400, 200, 86, 22, 37}, "The level used to identify inaudible audio.", 0,
               "Silence below", &W::lblInaudibleThreshold_DropObject},
      LabelRow{{"lblInaudibleThresholdValue", 645, 200, 68, 22, 38}, "The current inaudible-audio threshold.", 1,
               "-65.0 dB", &W::lblInaudibleThresholdValue_DropObject},
      TickBoxRow{{"chkRemoveInaudibleAudio", 400, 170, 290, 22, 35}, "Remove inaudible audio",
                 "Removes sustained near-silence within the song.", true, &W::chkRemoveInaudibleAudio_DropObject},
  };
  return rows;
}

}  // namespace layout

void winMain::_CreateControls1() { layout::BuildControls(*this, layout::SecondBatch()); }
