// Controls 1 to 30: the "Mastering Settings" frame and its sliders, the "Files" group, three
// option boxes, the slider captions and the first four value labels.

#include "ui/main_window/layout/Construction.h"
#include "ui/main_window/layout/ControlNames.h"

namespace layout {

const std::vector<ControlRow>& FirstBatch() {
  using W = MainWindow;
  // The sliders name GroupBox2 as their parent, so it comes first. Slider positions are
  // window coordinates, not positions inside the frame.
  static const std::vector<ControlRow> rows = {
      FrameRow{
          .at = {.name = names::GroupBox2, .left = 10, .top = 140, .width = 710, .height = 408, .tabIndex = 34},
          .caption = "Mastering Settings",
          .drop = &W::GroupBox2_DropObject},
      SliderRow{
          .at = {.name = names::sldInaudibleThreshold, .left = 485, .top = 205, .width = 150, .height = 22, .tabIndex = 0},
          .value = -650, .minimum = -900, .maximum = -400,
          .tooltip = "Audio below this level for at least 0.5 seconds is removed.",
          .event = &W::sldInaudibleThreshold_ValueChanged, .drop = &W::sldInaudibleThreshold_DropObject},
      SliderRow{
          .at = {.name = names::sldTrimThreshold, .left = 121, .top = 248, .width = 465, .height = 22, .tabIndex = 1},
          .value = -260, .minimum = -360, .maximum = -200,
          .event = &W::sldTrimThreshold_ValueChanged, .drop = &W::sldTrimThreshold_DropObject},
      SliderRow{
          .at = {.name = names::sldClickSensitivity, .left = 121, .top = 283, .width = 465, .height = 22, .tabIndex = 2},
          .value = 50, .minimum = 10, .maximum = 100,
          .event = &W::sldClickSensitivity_ValueChanged, .drop = &W::sldClickSensitivity_DropObject},
      SliderRow{
          .at = {.name = names::sldNoiseGate, .left = 121, .top = 318, .width = 465, .height = 22, .tabIndex = 3},
          .value = -600, .minimum = -800, .maximum = -300,
          .event = &W::sldNoiseGate_ValueChanged, .drop = &W::sldNoiseGate_DropObject},
      SliderRow{
          .at = {.name = names::sldBass, .left = 121, .top = 353, .width = 465, .height = 22, .tabIndex = 4},
          .value = 15, .minimum = -80, .maximum = 80,
          .event = &W::sldBass_ValueChanged, .drop = &W::sldBass_DropObject},
      SliderRow{
          .at = {.name = names::sldMids, .left = 121, .top = 388, .width = 465, .height = 22, .tabIndex = 5},
          .value = 0, .minimum = -80, .maximum = 80,
          .event = &W::sldMids_ValueChanged, .drop = &W::sldMids_DropObject},
      SliderRow{
          .at = {.name = names::sldTreble, .left = 121, .top = 423, .width = 465, .height = 22, .tabIndex = 6},
          .value = 10, .minimum = -80, .maximum = 80,
          .event = &W::sldTreble_ValueChanged, .drop = &W::sldTreble_DropObject},
      SliderRow{
          .at = {.name = names::sldCompression, .left = 121, .top = 458, .width = 465, .height = 22, .tabIndex = 7},
          .value = 40, .minimum = 0, .maximum = 100,
          .event = &W::sldCompression_ValueChanged, .drop = &W::sldCompression_DropObject},
      SliderRow{
          .at = {.name = names::sldOutputCeiling, .left = 121, .top = 490, .width = 465, .height = 22, .tabIndex = 8},
          .value = -40, .minimum = -60, .maximum = -1,
          .event = &W::sldOutputCeiling_ValueChanged, .drop = &W::sldOutputCeiling_DropObject},
      FrameRow{
          .at = {.name = names::GroupBox1, .left = 10, .top = 20, .width = 710, .height = 108, .tabIndex = 33},
          .caption = "Files",
          .drop = &W::GroupBox1_DropObject},
      ButtonRow{
          .at = {.name = names::btnLoadSong, .left = 20, .top = 48, .width = 120, .height = 30, .tabIndex = 1},
          .caption = "Load Song...",
          .event = &W::btnLoadSong_Pressed, .drop = &W::btnLoadSong_DropObject},
      FieldRow{
          .at = {.name = names::txtInputPath, .left = 150, .top = 48, .width = 550, .height = 30, .tabIndex = 2},
          .drop = &W::txtInputPath_DropObject},
      ButtonRow{
          .at = {.name = names::btnSaveAs, .left = 20, .top = 88, .width = 120, .height = 30, .tabIndex = 3},
          .caption = "Save As...",
          .event = &W::btnSaveAs_Pressed, .drop = &W::btnSaveAs_DropObject},
      FieldRow{
          .at = {.name = names::txtOutputPath, .left = 150, .top = 88, .width = 550, .height = 30, .tabIndex = 4},
          .drop = &W::txtOutputPath_DropObject},
      TickBoxRow{
          .at = {.name = names::chkRemoveClicks, .left = 20, .top = 170, .width = 242, .height = 22, .tabIndex = 6},
          .caption = "Remove pops and clicks",
          .drop = &W::chkRemoveClicks_DropObject},
      TickBoxRow{
          .at = {.name = names::chkTrimDeadSpace, .left = 20, .top = 200, .width = 242, .height = 22, .tabIndex = 7},
          .caption = "Trim dead space at beginning and end",
          .drop = &W::chkTrimDeadSpace_DropObject},
      TickBoxRow{
          .at = {.name = names::chkNormalize, .left = 20, .top = 519, .width = 300, .height = 22, .tabIndex = 8},
          .caption = "Normalize to output ceiling",
          .drop = &W::chkNormalize_DropObject},
      LabelRow{
          .at = {.name = names::lblTrimThreshold, .left = 20, .top = 240, .width = 89, .height = 22, .tabIndex = 17},
          .textAlignment = 0, .text = "Trim Threshold",
          .drop = &W::lblTrimThreshold_DropObject},
      LabelRow{
          .at = {.name = names::lblClickSensitivity, .left = 20, .top = 275, .width = 89, .height = 22, .tabIndex = 18},
          .textAlignment = 0, .text = "Click Sensitivity",
          .drop = &W::lblClickSensitivity_DropObject},
      LabelRow{
          .at = {.name = names::lblNoiseGate, .left = 20, .top = 310, .width = 89, .height = 22, .tabIndex = 19},
          .textAlignment = 0, .text = "Noise Gate",
          .drop = &W::lblNoiseGate_DropObject},
      LabelRow{
          .at = {.name = names::lblBass, .left = 20, .top = 345, .width = 89, .height = 22, .tabIndex = 20},
          .textAlignment = 0, .text = "Bass",
          .drop = &W::lblBass_DropObject},
      LabelRow{
          .at = {.name = names::lblMids, .left = 20, .top = 380, .width = 89, .height = 22, .tabIndex = 21},
          .textAlignment = 0, .text = "Mids",
          .drop = &W::lblMids_DropObject},
      LabelRow{
          .at = {.name = names::lblTreble, .left = 20, .top = 415, .width = 89, .height = 22, .tabIndex = 22},
          .textAlignment = 0, .text = "Treble",
          .drop = &W::lblTreble_DropObject},
      LabelRow{
          .at = {.name = names::lblCompression, .left = 20, .top = 450, .width = 89, .height = 22, .tabIndex = 23},
          .textAlignment = 0, .text = "Compression",
          .drop = &W::lblCompression_DropObject},
      LabelRow{
          .at = {.name = names::lblOutputCeiling, .left = 20, .top = 485, .width = 89, .height = 22, .tabIndex = 24},
          .textAlignment = 0, .text = "Output Ceiling",
          .drop = &W::lblOutputCeiling_DropObject},
      LabelRow{
          .at = {.name = names::lblTrimThresholdValue, .left = 598, .top = 240, .width = 122, .height = 22, .tabIndex = 25},
          .textAlignment = 1, .text = "-26.0 dB",
          .drop = &W::lblTrimThresholdValue_DropObject},
      LabelRow{
          .at = {.name = names::lblClickSensitivityValue, .left = 598, .top = 275, .width = 122, .height = 22, .tabIndex = 26},
          .textAlignment = 1, .text = "gentle 5.0 strong",
          .drop = &W::lblClickSensitivityValue_DropObject},
      LabelRow{
          .at = {.name = names::lblNoiseGateValue, .left = 598, .top = 310, .width = 122, .height = 22, .tabIndex = 27},
          .textAlignment = 1, .text = "off -60.0 more",
          .drop = &W::lblNoiseGateValue_DropObject},
      LabelRow{
          .at = {.name = names::lblBassValue, .left = 598, .top = 345, .width = 122, .height = 22, .tabIndex = 28},
          .textAlignment = 1, .text = "+1.5 dB",
          .drop = &W::lblBassValue_DropObject},
  };
  return rows;
}

}  // namespace layout

void winMain::_CreateControls0() { layout::BuildControls(*this, layout::FirstBatch()); }
