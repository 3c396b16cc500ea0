// Controls 1 to 30: the "Mastering Settings" frame and its sliders, the "Files" group, three
// option boxes, the slider captions and the first four value labels.

#include "ui/main_window/layout/Construction.h"

namespace layout {

// Describes the first thirty controls as data, one row each, and hands the list to BuildControls,
// which is given the window separately. The values are positional, so their order carries the
// meaning: in the sldTrimThreshold row, 121, 248, 465, 22, 1 are left, top, width, height and tab
// index, and -260, -360, -200 are start, minimum and maximum. Slider numbers are tenths of the
// displayed figure, so -260 goes with the label text "-26.0 dB". Its top of 248 lies 108 below the
// frame's top of 140, because both are measured from the window.
const std::vector<ControlRow>& FirstBatch() {
  using W = MainWindow;
  // The sliders name GroupBox2 as their parent, so it comes first. Slider positions are
  // window coordinates, not positions inside the frame.
  static const std::vector<ControlRow> rows = {
      FrameRow{{"GroupBox2", 10, 140, 710, 408, 34}, "Mastering Settings", &W::GroupBox2_DropObject},
      SliderRow{{"sldInaudibleThreshold", 485, 205, 150, 22, 0}, -650, -900, -400,
                "Audio below this level for at least 0.5 seconds is removed.",
                &W::sldInaudibleThreshold_ValueChanged, &W::sldInaudibleThreshold_DropObject},
      SliderRow{{"sldTrimThreshold", 121, 248, 465, 22, 1}, -260, -360, -200, "",
                &W::sldTrimThreshold_ValueChanged, &W::sldTrimThreshold_DropObject},
      SliderRow{{"sldClickSensitivity", 121, 283, 465, 22, 2}, 50, 10, 100, "",
                &W::sldClickSensitivity_ValueChanged, &W::sldClickSensitivity_DropObject},
      SliderRow{{"sldNoiseGate", 121, 318, 465, 22, 3}, -600, -800, -300, "",
                &W::sldNoiseGate_ValueChanged, &W::sldNoiseGate_DropObject},
      SliderRow{{"sldBass", 121, 353, 465, 22, 4}, 15, -80, 80, "",
                &W::sldBass_ValueChanged, &W::sldBass_DropObject},
      SliderRow{{"sldMids", 121, 388, 465, 22, 5}, 0, -80, 80, "",
                &W::sldMids_ValueChanged, &W::sldMids_DropObject},
      SliderRow{{"sldTreble", 121, 423, 465, 22, 6}, 10, -80, 80, "",
                &W::sldTreble_ValueChanged, &W::sldTreble_DropObject},
      SliderRow{{"sldCompression", 121, 458, 465, 22, 7}, 40, 0, 100, "",
                &W::sldCompression_ValueChanged, &W::sldCompression_DropObject},
      SliderRow{{"sldOutputCeiling", 121, 490, 465, 22, 8}, -40, -60, -1, "",
                &W::sldOutputCeiling_ValueChanged, &W::sldOutputCeiling_DropObject},
      FrameRow{{"GroupBox1", 10, 20, 710, 108, 33}, "Files", &W::GroupBox1_DropObject},
      ButtonRow{{"btnLoadSong", 20, 48, 120, 30, 1}, "Load Song...", false,
                &W::btnLoadSong_Pressed, &W::btnLoadSong_DropObject},
      FieldRow{{"txtInputPath", 150, 48, 550, 30, 2}, &W::txtInputPath_DropObject},
      ButtonRow{{"btnSaveAs", 20, 88, 120, 30, 3}, "Save As...", false,
                &W::btnSaveAs_Pressed, &W::btnSaveAs_DropObject},
      FieldRow{{"txtOutputPath", 150, 88, 550, 30, 4}, &W::txtOutputPath_DropObject},
      TickBoxRow{{"chkRemoveClicks", 20, 170, 242, 22, 6}, "Remove pops and clicks", "", false,
                 &W::chkRemoveClicks_DropObject},
      TickBoxRow{{"chkTrimDeadSpace", 20, 200, 242, 22, 7}, "Trim dead space at beginning and end", "", false,
                 &W::chkTrimDeadSpace_DropObject},
      TickBoxRow{{"chkNormalize", 20, 519, 300, 22, 8}, "Normalize to output ceiling", "", false,
                 &W::chkNormalize_DropObject},
      LabelRow{{"lblTrimThreshold", 20, 240, 89, 22, 17}, "", 0, "Trim Threshold", &W::lblTrimThreshold_DropObject},
      LabelRow{{"lblClickSensitivity", 20, 275, 89, 22, 18}, "", 0, "Click Sensitivity",
               &W::lblClickSensitivity_DropObject},
      LabelRow{{"lblNoiseGate", 20, 310, 89, 22, 19}, "", 0, "Noise Gate", &W::lblNoiseGate_DropObject},
      LabelRow{{"lblBass", 20, 345, 89, 22, 20}, "", 0, "Bass", &W::lblBass_DropObject},
      LabelRow{{"lblMids", 20, 380, 89, 22, 21}, "", 0, "Mids", &W::lblMids_DropObject},
      LabelRow{{"lblTreble", 20, 415, 89, 22, 22}, "", 0, "Treble", &W::lblTreble_DropObject},
      LabelRow{{"lblCompression", 20, 450, 89, 22, 23}, "", 0, "Compression", &W::lblCompression_DropObject},
      LabelRow{{"lblOutputCeiling", 20, 485, 89, 22, 24}, "", 0, "Output Ceiling", &W::lblOutputCeiling_DropObject},
      LabelRow{{"lblTrimThresholdValue", 598, 240, 122, 22, 25}, "", 1, "-26.0 dB",
               &W::lblTrimThresholdValue_DropObject},
      LabelRow{{"lblClickSensitivityValue", 598, 275, 122, 22, 26}, "", 1, "gentle 5.0 strong",
               &W::lblClickSensitivityValue_DropObject},
      LabelRow{{"lblNoiseGateValue", 598, 310, 122, 22, 27}, "", 1, "off -60.0 more", &W::lblNoiseGateValue_DropObject},
      LabelRow{{"lblBassValue", 598, 345, 122, 22, 28}, "", 1, "+1.5 dB", &W::lblBassValue_DropObject},
  };
  // The list is filled on the first call, and later calls return the same one, so the reference
  // stays valid until the program ends. It can serve more than one window because the handler
  // entries are member pointers that hold no window. The value labels carry literal texts that
  // match the sliders' start values by hand: 50 goes with "gentle 5.0 strong" and 15 with "+1.5
  // dB". Change a start value and its label text together.
  return rows;
}

}  // namespace layout

// Run this before the second batch: GroupBox2 is created here, and the value labels are split
// between the two lists, with Mids, Treble, Compression and Output Ceiling left for the second.
// The rows name handlers by member pointer, and calling a virtual method through such a pointer
// reaches the override of the actual window class.
void winMain::_CreateControls0() { layout::BuildControls(*this, layout::FirstBatch()); }
