// The control accessors: each finds the window's control of its name and checks its kind.

#include "ui/main_window/layout/Construction.h"

using layout::ControlOfKind;

winMain::FrameBox& winMain::GroupBox2() { return ControlOfKind<FrameBox>(*this, "GroupBox2"); }
winMain::ValueSlider& winMain::sldInaudibleThreshold() { return ControlOfKind<ValueSlider>(*this, "sldInaudibleThreshold"); }
winMain::ValueSlider& winMain::sldTrimThreshold() { return ControlOfKind<ValueSlider>(*this, "sldTrimThreshold"); }
winMain::ValueSlider& winMain::sldClickSensitivity() { return ControlOfKind<ValueSlider>(*this, "sldClickSensitivity"); }
winMain::ValueSlider& winMain::sldNoiseGate() { return ControlOfKind<ValueSlider>(*this, "sldNoiseGate"); }
winMain::ValueSlider& winMain::sldBass() { return ControlOfKind<ValueSlider>(*this, "sldBass"); }
winMain::ValueSlider& winMain::sldMids() { return ControlOfKind<ValueSlider>(*this, "sldMids"); }
winMain::ValueSlider& winMain::sldTreble() { return ControlOfKind<ValueSlider>(*this, "sldTreble"); }
winMain::ValueSlider& winMain::sldCompression() { return ControlOfKind<ValueSlider>(*this, "sldCompression"); }
winMain::ValueSlider& winMain::sldOutputCeiling() { return ControlOfKind<ValueSlider>(*this, "sldOutputCeiling"); }
winMain::FrameBox& winMain::GroupBox1() { return ControlOfKind<FrameBox>(*this, "GroupBox1"); }
winMain::PressButton& winMain::btnLoadSong() { return ControlOfKind<PressButton>(*this, "btnLoadSong"); }
winMain::EntryField& winMain::txtInputPath() { return ControlOfKind<EntryField>(*this, "txtInputPath"); }
winMain::PressButton& winMain::btnSaveAs() { return ControlOfKind<PressButton>(*this, "btnSaveAs"); }
winMain::EntryField& winMain::txtOutputPath() { return ControlOfKind<EntryField>(*this, "txtOutputPath"); }
winMain::TickBox& winMain::chkRemoveClicks() { return ControlOfKind<TickBox>(*this, "chkRemoveClicks"); }
winMain::TickBox& winMain::chkTrimDeadSpace() { return ControlOfKind<TickBox>(*this, "chkTrimDeadSpace"); }
winMain::TickBox& winMain::chkNormalize() { return ControlOfKind<TickBox>(*this, "chkNormalize"); }
winMain::TextLabel& winMain::lblTrimThreshold() { return ControlOfKind<TextLabel>(*this, "lblTrimThreshold"); }
winMain::TextLabel& winMain::lblClickSensitivity() { return ControlOfKind<TextLabel>(*this, "lblClickSensitivity"); }
winMain::TextLabel& winMain::lblNoiseGate() { return ControlOfKind<TextLabel>(*this, "lblNoiseGate"); }
winMain::TextLabel& winMain::lblBass() { return ControlOfKind<TextLabel>(*this, "lblBass"); }
winMain::TextLabel& winMain::lblMids() { return ControlOfKind<TextLabel>(*this, "lblMids"); }
winMain::TextLabel& winMain::lblTreble() { return ControlOfKind<TextLabel>(*this, "lblTreble"); }
winMain::TextLabel& winMain::lblCompression() { return ControlOfKind<TextLabel>(*this, "lblCompression"); }
winMain::TextLabel& winMain::lblOutputCeiling() { return ControlOfKind<TextLabel>(*this, "lblOutputCeiling"); }
winMain::TextLabel& winMain::lblTrimThresholdValue() { return ControlOfKind<TextLabel>(*this, "lblTrimThresholdValue"); }
winMain::TextLabel& winMain::lblClickSensitivityValue() { return ControlOfKind<TextLabel>(*this, "lblClickSensitivityValue"); }
winMain::TextLabel& winMain::lblNoiseGateValue() { return ControlOfKind<TextLabel>(*this, "lblNoiseGateValue"); }
winMain::TextLabel& winMain::lblBassValue() { return ControlOfKind<TextLabel>(*this, "lblBassValue"); }
winMain::TextLabel& winMain::lblMidsValue() { return ControlOfKind<TextLabel>(*this, "lblMidsValue"); }
winMain::TextLabel& winMain::lblTrebleValue() { return ControlOfKind<TextLabel>(*this, "lblTrebleValue"); }
winMain::TextLabel& winMain::lblCompressionValue() { return ControlOfKind<TextLabel>(*this, "lblCompressionValue"); }
winMain::TextLabel& winMain::lblOutputCeilingValue() { return ControlOfKind<TextLabel>(*this, "lblOutputCeilingValue"); }
winMain::PressButton& winMain::btnMasterSong() { return ControlOfKind<PressButton>(*this, "btnMasterSong"); }
winMain::ProgressMeter& winMain::prgMastering() { return ControlOfKind<ProgressMeter>(*this, "prgMastering"); }
winMain::TextLabel& winMain::lblStatus() { return ControlOfKind<TextLabel>(*this, "lblStatus"); }
winMain::TextLabel& winMain::lblInaudibleThreshold() { return ControlOfKind<TextLabel>(*this, "lblInaudibleThreshold"); }
winMain::TextLabel& winMain::lblInaudibleThresholdValue() { return ControlOfKind<TextLabel>(*this, "lblInaudibleThresholdValue"); }
winMain::TickBox& winMain::chkRemoveInaudibleAudio() { return ControlOfKind<TickBox>(*this, "chkRemoveInaudibleAudio"); }
