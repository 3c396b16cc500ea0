// Controls 31 to 40: the last four value labels, the run controls and status line, and the
// inaudible-audio threshold's labels and option box.

#include "ui/main_window/layout/Construction.h"
#include "ui/main_window/layout/ControlNames.h"

namespace layout {

// Describes the remaining ten controls in the same row types as the first batch, but with named
// members and with control names taken from shared constants. The four value labels continue the
// column begun there: left stays 598 and top goes on in steps of 35, from 380 to 485. Their texts
// match start values set in the first batch, such as 40 for sldCompression and "open 4.0 loud"
// here, so a change there needs one here too.
const std::vector<ControlRow>& SecondBatch() {
  using W = MainWindow;
  // Named members must follow the order in which the row type declares them, or the code won't
  // compile. A member left out, such as the tooltip of most labels, takes its default. Row order
  // and tabIndex are separate: the option box is the last row, yet its index of 35 is below the 37
  // and 38 of the labels before it.
  static const std::vector<ControlRow> rows = {
      LabelRow{
          .at = {.name = names::lblMidsValue, .left = 598, .top = 380, .width = 122, .height = 22, .tabIndex = 29},
          .textAlignment = 1, .text = "+0.0 dB",
          .drop = &W::lblMidsValue_DropObject},
      LabelRow{
          .at = {.name = names::lblTrebleValue, .left = 598, .top = 415, .width = 122, .height = 22, .tabIndex = 30},
          .textAlignment = 1, .text = "+1.0 dB",
          .drop = &W::lblTrebleValue_DropObject},
      LabelRow{
          .at = {.name = names::lblCompressionValue, .left = 598, .top = 450, .width = 122, .height = 22, .tabIndex = 31},
          .textAlignment = 1, .text = "open 4.0 loud",
          .drop = &W::lblCompressionValue_DropObject},
      LabelRow{
          .at = {.name = names::lblOutputCeilingValue, .left = 598, .top = 485, .width = 122, .height = 22, .tabIndex = 32},
          .textAlignment = 1, .text = "-4.0 dB",
          .drop = &W::lblOutputCeilingValue_DropObject},
      ButtonRow{
          .at = {.name = names::btnMasterSong, .left = 20, .top = 560, .width = 140, .height = 38, .tabIndex = 25},
          .caption = "Master Song", .isDefault = true,
          .event = &W::btnMasterSong_Pressed, .drop = &W::btnMasterSong_DropObject},
      MeterRow{
          .at = {.name = names::prgMastering, .left = 175, .top = 568, .width = 525, .height = 22, .tabIndex = 26},
          .drop = &W::prgMastering_DropObject},
      LabelRow{
          .at = {.name = names::lblStatus, .left = 20, .top = 620, .width = 680, .height = 42, .tabIndex = 27},
          .textAlignment = 0, .text = "Status",
          .drop = &W::lblStatus_DropObject},
      LabelRow{
          .at = {.name = names::lblInaudibleThreshold, .left = 400, .top = 200, .width = 86, .height = 22, .tabIndex = 37},
          .tooltip = "The level used to identify inaudible audio.", .textAlignment = 0, .text = "Silence below",
          .drop = &W::lblInaudibleThreshold_DropObject},
      LabelRow{
          .at = {.name = names::lblInaudibleThresholdValue, .left = 645, .top = 200, .width = 68, .height = 22, .tabIndex = 38},
          .tooltip = "The current inaudible-audio threshold.", .textAlignment = 1, .text = "-65.0 dB",
          .drop = &W::lblInaudibleThresholdValue_DropObject},
      TickBoxRow{
          .at = {.name = names::chkRemoveInaudibleAudio, .left = 400, .top = 170, .width = 290, .height = 22, .tabIndex = 35},
          .caption = "Remove inaudible audio", .tooltip = "Removes sustained near-silence within the song.",
          .namesParent = true,
          .drop = &W::chkRemoveInaudibleAudio_DropObject},
  };
  // As in the first batch, one list is built on first use and then shared.
  return rows;
}

}  // namespace layout

// Keep this after the first batch: the option box sets namesParent, and its rectangle, 400 to 690
// across and 170 to 192 down, lies within GroupBox2, which that batch creates.
void winMain::_CreateControls1() { layout::BuildControls(*this, layout::SecondBatch()); }
