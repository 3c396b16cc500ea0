// The control accessors: each finds the window's control of its name and checks its kind.

#include "ui/main_window/layout/Construction.h"
#include "ui/main_window/layout/ControlNames.h"

using layout::ControlOfKind;
namespace names = layout::names;

// Gives the rest of the window typed access to its controls by looking each one up by name on
// every call, with no reference kept between calls. A lookup can succeed only after BuildControl
// has added the control under that name, so these are for use once CreateControls has run. The
// kind written here has to agree with the kind of the control's layout row, and the name with the
// row's name.
winMain::FrameBox& winMain::GroupBox2() { return ControlOfKind<FrameBox>(*this, names::GroupBox2); }
// Value is the raw slider position; SliderTable.h divides it by 10.0, so a position of -125 stands
// for a setting of -12.5.
winMain::ValueSlider& winMain::sldInaudibleThreshold() { return ControlOfKind<ValueSlider>(*this, names::sldInaudibleThreshold); }
winMain::ValueSlider& winMain::sldTrimThreshold() { return ControlOfKind<ValueSlider>(*this, names::sldTrimThreshold); }
winMain::ValueSlider& winMain::sldClickSensitivity() { return ControlOfKind<ValueSlider>(*this, names::sldClickSensitivity); }
winMain::ValueSlider& winMain::sldNoiseGate() { return ControlOfKind<ValueSlider>(*this, names::sldNoiseGate); }
winMain::ValueSlider& winMain::sldBass() { return ControlOfKind<ValueSlider>(*this, names::sldBass); }
winMain::ValueSlider& winMain::sldMids() { return ControlOfKind<ValueSlider>(*this, names::sldMids); }
winMain::ValueSlider& winMain::sldTreble() { return ControlOfKind<ValueSlider>(*this, names::sldTreble); }
winMain::ValueSlider& winMain::sldCompression() { return ControlOfKind<ValueSlider>(*this, names::sldCompression); }
winMain::ValueSlider& winMain::sldOutputCeiling() { return ControlOfKind<ValueSlider>(*this, names::sldOutputCeiling); }
winMain::FrameBox& winMain::GroupBox1() { return ControlOfKind<FrameBox>(*this, names::GroupBox1); }
winMain::PressButton& winMain::btnLoadSong() { return ControlOfKind<PressButton>(*this, names::btnLoadSong); }
// An empty text means that no song is chosen. The field is the only store of the path, read afresh
// when mastering starts.
winMain::EntryField& winMain::txtInputPath() { return ControlOfKind<EntryField>(*this, names::txtInputPath); }
winMain::PressButton& winMain::btnSaveAs() { return ControlOfKind<PressButton>(*this, names::btnSaveAs); }
// Written by both Save As and LoadInputFile, so the later of the two wins.
winMain::EntryField& winMain::txtOutputPath() { return ControlOfKind<EntryField>(*this, names::txtOutputPath); }
// CurrentSettings reads the tick boxes through their layout rows and not through these accessors,
// so a renamed control has to change in both places.
winMain::TickBox& winMain::chkRemoveClicks() { return ControlOfKind<TickBox>(*this, names::chkRemoveClicks); }
winMain::TickBox& winMain::chkTrimDeadSpace() { return ControlOfKind<TickBox>(*this, names::chkTrimDeadSpace); }
winMain::TickBox& winMain::chkNormalize() { return ControlOfKind<TickBox>(*this, names::chkNormalize); }
// Text set on a caption label lasts only until the next slider move, when UpdateLabels writes the
// row's caption again.
winMain::TextLabel& winMain::lblTrimThreshold() { return ControlOfKind<TextLabel>(*this, names::lblTrimThreshold); }
winMain::TextLabel& winMain::lblClickSensitivity() { return ControlOfKind<TextLabel>(*this, names::lblClickSensitivity); }
winMain::TextLabel& winMain::lblNoiseGate() { return ControlOfKind<TextLabel>(*this, names::lblNoiseGate); }
winMain::TextLabel& winMain::lblBass() { return ControlOfKind<TextLabel>(*this, names::lblBass); }
winMain::TextLabel& winMain::lblMids() { return ControlOfKind<TextLabel>(*this, names::lblMids); }
winMain::TextLabel& winMain::lblTreble() { return ControlOfKind<TextLabel>(*this, names::lblTreble); }
winMain::TextLabel& winMain::lblCompression() { return ControlOfKind<TextLabel>(*this, names::lblCompression); }
winMain::TextLabel& winMain::lblOutputCeiling() { return ControlOfKind<TextLabel>(*this, names::lblOutputCeiling); }
// SliderTable.h takes the addresses of the value label and slider accessors, so their signatures
// must keep the form it declares: no arguments, and a reference returned.
winMain::TextLabel& winMain::lblTrimThresholdValue() { return ControlOfKind<TextLabel>(*this, names::lblTrimThresholdValue); }
winMain::TextLabel& winMain::lblClickSensitivityValue() { return ControlOfKind<TextLabel>(*this, names::lblClickSensitivityValue); }
winMain::TextLabel& winMain::lblNoiseGateValue() { return ControlOfKind<TextLabel>(*this, names::lblNoiseGateValue); }
winMain::TextLabel& winMain::lblBassValue() { return ControlOfKind<TextLabel>(*this, names::lblBassValue); }
// The controls from here to the end belong to the second batch, so they are not yet present while
// CreateControls0 is running.
winMain::TextLabel& winMain::lblMidsValue() { return ControlOfKind<TextLabel>(*this, names::lblMidsValue); }
winMain::TextLabel& winMain::lblTrebleValue() { return ControlOfKind<TextLabel>(*this, names::lblTrebleValue); }
winMain::TextLabel& winMain::lblCompressionValue() { return ControlOfKind<TextLabel>(*this, names::lblCompressionValue); }
winMain::TextLabel& winMain::lblOutputCeilingValue() { return ControlOfKind<TextLabel>(*this, names::lblOutputCeilingValue); }
// Its enabled state doubles as the guard against two runs at once.
winMain::PressButton& winMain::btnMasterSong() { return ControlOfKind<PressButton>(*this, names::btnMasterSong); }
// Indeterminate during a run, then set to 100 on success or 0 on failure; no progress in between
// is measured.
winMain::ProgressMeter& winMain::prgMastering() { return ControlOfKind<ProgressMeter>(*this, names::prgMastering); }
// Shared by loading and mastering with no record of who wrote last, so the newest message replaces
// the one before.
winMain::TextLabel& winMain::lblStatus() { return ControlOfKind<TextLabel>(*this, names::lblStatus); }
winMain::TextLabel& winMain::lblInaudibleThreshold() { return ControlOfKind<TextLabel>(*this, names::lblInaudibleThreshold); }
winMain::TextLabel& winMain::lblInaudibleThresholdValue() { return ControlOfKind<TextLabel>(*this, names::lblInaudibleThresholdValue); }
// The last control of the second batch; once it is built, every accessor here has a control to
// find.
winMain::TickBox& winMain::chkRemoveInaudibleAudio() { return ControlOfKind<TickBox>(*this, names::chkRemoveInaudibleAudio); }
