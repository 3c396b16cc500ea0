// The main window's controls in one table: their names, the window's record, the 40 rows in
// creation order (each with its kind's record values and its handlers, and for a slider or an
// option box the setting it gives and how its labels show it), and the control accessors.

#include "ui/main_window/layout/Construction.h"

namespace layout::names {

// This name is used three times: by the frame's own row, by its accessor and, through
// kSliderFrame, as the InitialParent of every slider's record. Its text can change here in one
// place, but the frame has to stay ahead of the sliders in the table.
inline constexpr char GroupBox2[] = "GroupBox2";
// A slider's name is used by its row, by its accessor and by LabelOrder. All three go through the
// constant, so they cannot drift apart in spelling.
inline constexpr char sldInaudibleThreshold[] = "sldInaudibleThreshold";
inline constexpr char sldTrimThreshold[] = "sldTrimThreshold";
inline constexpr char sldClickSensitivity[] = "sldClickSensitivity";
inline constexpr char sldNoiseGate[] = "sldNoiseGate";
inline constexpr char sldBass[] = "sldBass";
inline constexpr char sldMids[] = "sldMids";
inline constexpr char sldTreble[] = "sldTreble";
inline constexpr char sldCompression[] = "sldCompression";
inline constexpr char sldOutputCeiling[] = "sldOutputCeiling";
// The "Files" group is the eleventh control although it sits above the other frame (top 20 against
// 140). The buttons and fields drawn inside it carry no InitialParent in their records, so only
// their window coordinates place them there.
inline constexpr char GroupBox1[] = "GroupBox1";
inline constexpr char btnLoadSong[] = "btnLoadSong";
inline constexpr char txtInputPath[] = "txtInputPath";
inline constexpr char btnSaveAs[] = "btnSaveAs";
inline constexpr char txtOutputPath[] = "txtOutputPath";
inline constexpr char chkRemoveClicks[] = "chkRemoveClicks";
inline constexpr char chkTrimDeadSpace[] = "chkTrimDeadSpace";
inline constexpr char chkNormalize[] = "chkNormalize";
// From here to lblOutputCeiling are the caption labels of eight sliders, each named by its own
// LabelRow and by the caption of its slider's row. The sliders are built first, so when a slider's
// row is built its caption label is not yet in the window.
inline constexpr char lblTrimThreshold[] = "lblTrimThreshold";
inline constexpr char lblClickSensitivity[] = "lblClickSensitivity";
inline constexpr char lblNoiseGate[] = "lblNoiseGate";
inline constexpr char lblBass[] = "lblBass";
inline constexpr char lblMids[] = "lblMids";
inline constexpr char lblTreble[] = "lblTreble";
inline constexpr char lblCompression[] = "lblCompression";
inline constexpr char lblOutputCeiling[] = "lblOutputCeiling";
// A value label's name is its caption label's name with "Value" added. Both are TextLabel
// controls, so confusing the two in a slider's row passes the kind check and writes the text into
// the wrong label without any error.
inline constexpr char lblTrimThresholdValue[] = "lblTrimThresholdValue";
inline constexpr char lblClickSensitivityValue[] = "lblClickSensitivityValue";
inline constexpr char lblNoiseGateValue[] = "lblNoiseGateValue";
inline constexpr char lblBassValue[] = "lblBassValue";
inline constexpr char lblMidsValue[] = "lblMidsValue";
inline constexpr char lblTrebleValue[] = "lblTrebleValue";
inline constexpr char lblCompressionValue[] = "lblCompressionValue";
inline constexpr char lblOutputCeilingValue[] = "lblOutputCeilingValue";
inline constexpr char btnMasterSong[] = "btnMasterSong";
inline constexpr char prgMastering[] = "prgMastering";
inline constexpr char lblStatus[] = "lblStatus";
// The ninth slider's labels come after the status line, in the second batch, apart from the other
// eight pairs. Code that walks the label names by position therefore cannot pair them with the
// sliders; the link is in the slider's row.
inline constexpr char lblInaudibleThreshold[] = "lblInaudibleThreshold";
inline constexpr char lblInaudibleThresholdValue[] = "lblInaudibleThresholdValue";
inline constexpr char chkRemoveInaudibleAudio[] = "chkRemoveInaudibleAudio";

}  // namespace layout::names

namespace layout {

// The extern declaration in ControlRecords.h gives this constant external linkage, which a const
// pointer at namespace scope would not have by itself. Its initialiser is the address of a static
// array, so it is set before any dynamic initialisation runs and is ready whenever a slider's
// record is expanded.
const char* const kSliderFrame = names::GroupBox2;

// A fixed-size window that can be closed and minimised. MinimumHeight is stored as given,
// above Height; which height the window takes is the framework's choice.
const Entries& WindowEntries() {
  // Built on the first call and kept for the rest of the program. The helper chosen for each entry
  // fixes its stored value type, so a size must stay an Integer and a switch a Flag. The size
  // leaves a margin of 20 around the controls: the frames end at 10 + 710 = 720 of 740 across, and
  // the status line ends at 620 + 42 = 662 of 682 down. Moving those controls means revisiting
  // Width and Height.
  static const Entries entries = {
      Integer("Width", 740),           Integer("Height", 682),
      Integer("MinimumWidth", 700),    Integer("MinimumHeight", 720),
      Integer("MaximumWidth", 32000),  Integer("MaximumHeight", 32000),
      Enumeration("Type", 0),          Text("Title", "Orvane Master"),
      Flag("HasCloseButton", true),    Flag("HasMaximizeButton", false),
      Flag("HasMinimizeButton", true), Flag("HasFullScreenButton", false),
      Flag("HasTitleBar", true),       Flag("Resizeable", false),
      Flag("FullScreen", false),       Enumeration("DefaultLocation", 2),
      Flag("Visible", true),           Flag("HasBackgroundColor", false),
  };
  // Every call hands out the same vector, so callers may keep the reference but must copy the
  // entries to change them.
  return entries;
}

// Controls 1 to 30: the "Mastering Settings" frame and its sliders, the "Files" group, three
// option boxes, the slider captions and the first four value labels.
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
          .setting = &MasterSettings::InaudibleThresholdDB,
          .caption = {names::lblInaudibleThreshold, "Silence below"},
          .shown = {names::lblInaudibleThresholdValue, "", "-0.0", " dB"},
          .event = &W::sldInaudibleThreshold_ValueChanged, .drop = &W::sldInaudibleThreshold_DropObject},
      SliderRow{
          .at = {.name = names::sldTrimThreshold, .left = 121, .top = 248, .width = 465, .height = 22, .tabIndex = 1},
          .value = -260, .minimum = -360, .maximum = -200,
          .setting = &MasterSettings::TrimThresholdDB,
          .caption = {names::lblTrimThreshold, "Trim threshold dB"},
          .shown = {names::lblTrimThresholdValue, "", "-0.0", " dB"},
          .event = &W::sldTrimThreshold_ValueChanged, .drop = &W::sldTrimThreshold_DropObject},
      SliderRow{
          .at = {.name = names::sldClickSensitivity, .left = 121, .top = 283, .width = 465, .height = 22, .tabIndex = 2},
          .value = 50, .minimum = 10, .maximum = 100,
          .setting = &MasterSettings::ClickSensitivity,
          .caption = {names::lblClickSensitivity, "Click sensitivity"},
          .shown = {names::lblClickSensitivityValue, "gentle ", "0.0", " strong"},
          .event = &W::sldClickSensitivity_ValueChanged, .drop = &W::sldClickSensitivity_DropObject},
      SliderRow{
          .at = {.name = names::sldNoiseGate, .left = 121, .top = 318, .width = 465, .height = 22, .tabIndex = 3},
          .value = -600, .minimum = -800, .maximum = -300,
          .setting = &MasterSettings::NoiseGateDB,
          .caption = {names::lblNoiseGate, "Noise gate"},
          .shown = {names::lblNoiseGateValue, "off ", "-0.0", " more"},
          .event = &W::sldNoiseGate_ValueChanged, .drop = &W::sldNoiseGate_DropObject},
      SliderRow{
          .at = {.name = names::sldBass, .left = 121, .top = 353, .width = 465, .height = 22, .tabIndex = 4},
          .value = 15, .minimum = -80, .maximum = 80,
          .setting = &MasterSettings::BassDB,
          .caption = {names::lblBass, "Bass"},
          .shown = {names::lblBassValue, "", "+0.0;-0.0;0.0", " dB"},
          .event = &W::sldBass_ValueChanged, .drop = &W::sldBass_DropObject},
      SliderRow{
          .at = {.name = names::sldMids, .left = 121, .top = 388, .width = 465, .height = 22, .tabIndex = 5},
          .value = 0, .minimum = -80, .maximum = 80,
          .setting = &MasterSettings::MidsDB,
          .caption = {names::lblMids, "Mids"},
          .shown = {names::lblMidsValue, "", "+0.0;-0.0;0.0", " dB"},
          .event = &W::sldMids_ValueChanged, .drop = &W::sldMids_DropObject},
      SliderRow{
          .at = {.name = names::sldTreble, .left = 121, .top = 423, .width = 465, .height = 22, .tabIndex = 6},
          .value = 10, .minimum = -80, .maximum = 80,
          .setting = &MasterSettings::TrebleDB,
          .caption = {names::lblTreble, "Treble"},
          .shown = {names::lblTrebleValue, "", "+0.0;-0.0;0.0", " dB"},
          .event = &W::sldTreble_ValueChanged, .drop = &W::sldTreble_DropObject},
      SliderRow{
          .at = {.name = names::sldCompression, .left = 121, .top = 458, .width = 465, .height = 22, .tabIndex = 7},
          .value = 40, .minimum = 0, .maximum = 100,
          .setting = &MasterSettings::Compression,
          .caption = {names::lblCompression, "Compression"},
          .shown = {names::lblCompressionValue, "open ", "0.0", " loud"},
          .event = &W::sldCompression_ValueChanged, .drop = &W::sldCompression_DropObject},
      SliderRow{
          .at = {.name = names::sldOutputCeiling, .left = 121, .top = 490, .width = 465, .height = 22, .tabIndex = 8},
          .value = -40, .minimum = -60, .maximum = -1,
          .setting = &MasterSettings::OutputCeilingDB,
          .caption = {names::lblOutputCeiling, "Output ceiling dB"},
          .shown = {names::lblOutputCeilingValue, "", "-0.0", " dB"},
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
          .setting = &MasterSettings::RemoveClicks,
          .drop = &W::chkRemoveClicks_DropObject},
      TickBoxRow{
          .at = {.name = names::chkTrimDeadSpace, .left = 20, .top = 200, .width = 242, .height = 22, .tabIndex = 7},
          .caption = "Trim dead space at beginning and end",
          .setting = &MasterSettings::TrimDeadSpace,
          .drop = &W::chkTrimDeadSpace_DropObject},
      TickBoxRow{
          .at = {.name = names::chkNormalize, .left = 20, .top = 519, .width = 300, .height = 22, .tabIndex = 8},
          .caption = "Normalize to output ceiling",
          .setting = &MasterSettings::Normalize,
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
  // Slider numbers are tenths. The trim slider's -260 gives -260 / 10 = -26.0, and its value
  // label's row starts with the matching "-26.0 dB"; a new starting value needs a new text in that
  // row too. The columns also hang together: captions end at 20 + 89 = 109, the long sliders run
  // from 121 to 586, and value labels run from 598 to 720, the frame's right edge. Designated
  // initialisers must follow the order of the struct's fields, and a tooltip left out is empty.
  return rows;
}

// Controls 31 to 40: the last four value labels, the run controls and status line, and the
// inaudible-audio threshold's labels and option box.
const std::vector<ControlRow>& SecondBatch() {
  using W = MainWindow;
  // This batch is built after the first, so the labels of the last five sliders' values and both
  // labels of the inaudible threshold do not exist while the first batch is being built. Looking
  // one of them up by name at that stage ends in NilObjectException. The static is filled once, on
  // the first call, and its rows keep their addresses because the vector is const.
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
          .setting = &MasterSettings::RemoveInaudibleAudio,
          .drop = &W::chkRemoveInaudibleAudio_DropObject},
  };
  // The progress bar is centred on the button beside it: 568 + 22 / 2 = 579 and 560 + 38 / 2 =
  // 579, with a gap of 15 between 160 and 175. Changing the height of one means shifting its top
  // to keep them level. Tab indices are not unique across the table, for example 25 is both
  // btnMasterSong's and lblTrimThresholdValue's, so a control must be identified by name and never
  // by that number.
  return rows;
}

// The sliders in the order their labels are written.
const std::vector<std::string>& LabelOrder() {
  // This differs from creation order in its first two places: the trim threshold comes before the
  // inaudible threshold, while the table builds them the other way round. Each entry has to be the
  // name of a SliderRow in FirstBatch, and a slider added there needs an entry here to be part of
  // the order.
  static const std::vector<std::string> order = {
      names::sldTrimThreshold, names::sldInaudibleThreshold, names::sldClickSensitivity,
      names::sldNoiseGate,     names::sldBass,               names::sldMids,
      names::sldTreble,        names::sldCompression,        names::sldOutputCeiling,
  };
  // The strings are copies of the name constants, made once on the first call and shared by all
  // callers.
  return order;
}

}  // namespace layout

// The control accessors: each finds the window's control of its name and checks its kind.

using layout::ControlOfKind;
namespace names = layout::names;

// Inside a member function the plain name GroupBox2 means this accessor, so the names:: prefix is
// needed to reach the string. Nothing is cached: each call searches the window again, and a call
// made before the control has been added throws NilObjectException instead of returning a
// reference.
winMain::FrameBox& winMain::GroupBox2() { return ControlOfKind<FrameBox>(*this, names::GroupBox2); }
// Value() on this control is in tenths, as on the other sliders. The range -900 to -400 stands for
// -90.0 to -40.0 dB, and the start is -65.0; SettingOf does the division.
winMain::ValueSlider& winMain::sldInaudibleThreshold() { return ControlOfKind<ValueSlider>(*this, names::sldInaudibleThreshold); }
winMain::ValueSlider& winMain::sldTrimThreshold() { return ControlOfKind<ValueSlider>(*this, names::sldTrimThreshold); }
// The range 10 to 100 gives settings from 1.0 to 10.0, so this setting cannot reach zero, unlike
// the compression slider's, which starts its range at 0.
winMain::ValueSlider& winMain::sldClickSensitivity() { return ControlOfKind<ValueSlider>(*this, names::sldClickSensitivity); }
winMain::ValueSlider& winMain::sldNoiseGate() { return ControlOfKind<ValueSlider>(*this, names::sldNoiseGate); }
// Bass, mids and treble share the range -80 to 80, or -8.0 to +8.0 dB, and differ in their start:
// 15, 0 and 10 give 1.5, 0.0 and 1.0. Their pattern has separate parts for positive, negative and
// zero values, so a boost is written with a plus sign.
winMain::ValueSlider& winMain::sldBass() { return ControlOfKind<ValueSlider>(*this, names::sldBass); }
winMain::ValueSlider& winMain::sldMids() { return ControlOfKind<ValueSlider>(*this, names::sldMids); }
winMain::ValueSlider& winMain::sldTreble() { return ControlOfKind<ValueSlider>(*this, names::sldTreble); }
winMain::ValueSlider& winMain::sldCompression() { return ControlOfKind<ValueSlider>(*this, names::sldCompression); }
// The maximum is -1, not 0, so the highest ceiling the slider can give is -1 / 10 = -0.1 dB; the
// lowest is -6.0.
winMain::ValueSlider& winMain::sldOutputCeiling() { return ControlOfKind<ValueSlider>(*this, names::sldOutputCeiling); }
winMain::FrameBox& winMain::GroupBox1() { return ControlOfKind<FrameBox>(*this, names::GroupBox1); }
winMain::PressButton& winMain::btnLoadSong() { return ControlOfKind<PressButton>(*this, names::btnLoadSong); }
// The field's record leaves it disabled with empty text, so it reads as empty until the program
// writes a path into it.
winMain::EntryField& winMain::txtInputPath() { return ControlOfKind<EntryField>(*this, names::txtInputPath); }
winMain::PressButton& winMain::btnSaveAs() { return ControlOfKind<PressButton>(*this, names::btnSaveAs); }
winMain::EntryField& winMain::txtOutputPath() { return ControlOfKind<EntryField>(*this, names::txtOutputPath); }
// The box's record ticks it at the start, as it does for all four option boxes, so the option is
// on until the user clears it.
winMain::TickBox& winMain::chkRemoveClicks() { return ControlOfKind<TickBox>(*this, names::chkRemoveClicks); }
winMain::TickBox& winMain::chkTrimDeadSpace() { return ControlOfKind<TickBox>(*this, names::chkTrimDeadSpace); }
winMain::TickBox& winMain::chkNormalize() { return ControlOfKind<TickBox>(*this, names::chkNormalize); }
// The row's text, "Trim Threshold", is only the first one: the slider's caption holds "Trim
// threshold dB", which the label is given when the window opens. To change what the user reads,
// edit the slider's row.
winMain::TextLabel& winMain::lblTrimThreshold() { return ControlOfKind<TextLabel>(*this, names::lblTrimThreshold); }
winMain::TextLabel& winMain::lblClickSensitivity() { return ControlOfKind<TextLabel>(*this, names::lblClickSensitivity); }
winMain::TextLabel& winMain::lblNoiseGate() { return ControlOfKind<TextLabel>(*this, names::lblNoiseGate); }
winMain::TextLabel& winMain::lblBass() { return ControlOfKind<TextLabel>(*this, names::lblBass); }
winMain::TextLabel& winMain::lblMids() { return ControlOfKind<TextLabel>(*this, names::lblMids); }
winMain::TextLabel& winMain::lblTreble() { return ControlOfKind<TextLabel>(*this, names::lblTreble); }
winMain::TextLabel& winMain::lblCompression() { return ControlOfKind<TextLabel>(*this, names::lblCompression); }
winMain::TextLabel& winMain::lblOutputCeiling() { return ControlOfKind<TextLabel>(*this, names::lblOutputCeiling); }
// The text follows the slider as prefix, formatted setting and suffix. For this label the prefix
// is empty, so -260 becomes "-26.0" and then "-26.0 dB".
winMain::TextLabel& winMain::lblTrimThresholdValue() { return ControlOfKind<TextLabel>(*this, names::lblTrimThresholdValue); }
// Here both prefix and suffix are words: a slider value of 50 gives 5.0 and the label reads
// "gentle 5.0 strong". The spaces belong to the prefix and suffix, so they must be kept when the
// words change.
winMain::TextLabel& winMain::lblClickSensitivityValue() { return ControlOfKind<TextLabel>(*this, names::lblClickSensitivityValue); }
winMain::TextLabel& winMain::lblNoiseGateValue() { return ControlOfKind<TextLabel>(*this, names::lblNoiseGateValue); }
winMain::TextLabel& winMain::lblBassValue() { return ControlOfKind<TextLabel>(*this, names::lblBassValue); }
winMain::TextLabel& winMain::lblMidsValue() { return ControlOfKind<TextLabel>(*this, names::lblMidsValue); }
winMain::TextLabel& winMain::lblTrebleValue() { return ControlOfKind<TextLabel>(*this, names::lblTrebleValue); }
winMain::TextLabel& winMain::lblCompressionValue() { return ControlOfKind<TextLabel>(*this, names::lblCompressionValue); }
winMain::TextLabel& winMain::lblOutputCeilingValue() { return ControlOfKind<TextLabel>(*this, names::lblOutputCeilingValue); }
// This is the only button whose row sets isDefault; the other two take the struct's false.
winMain::PressButton& winMain::btnMasterSong() { return ControlOfKind<PressButton>(*this, names::btnMasterSong); }
// The bar starts at 0 with a maximum of 100, so progress written to it has to be scaled to that
// range.
winMain::ProgressMeter& winMain::prgMastering() { return ControlOfKind<ProgressMeter>(*this, names::prgMastering); }
// The label's row starts it with the text "Status". Its record has Multiline off, as for every
// label, although it is 42 high where the others are 22.
winMain::TextLabel& winMain::lblStatus() { return ControlOfKind<TextLabel>(*this, names::lblStatus); }
winMain::TextLabel& winMain::lblInaudibleThreshold() { return ControlOfKind<TextLabel>(*this, names::lblInaudibleThreshold); }
winMain::TextLabel& winMain::lblInaudibleThresholdValue() { return ControlOfKind<TextLabel>(*this, names::lblInaudibleThresholdValue); }
// The last control to be added, so finding it means the batches have run through their adds. It is
// also the only option box whose row sets namesParent, which ends its record with an empty
// InitialParent entry.
winMain::TickBox& winMain::chkRemoveInaudibleAudio() { return ControlOfKind<TickBox>(*this, names::chkRemoveInaudibleAudio); }
