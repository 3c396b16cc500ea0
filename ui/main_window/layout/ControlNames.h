/*
 * Holds the control names as compile-time character arrays, so a misspelt identifier stops the
 * build, whereas a misspelt literal would surface only when a lookup finds no control. A table row
 * copies the array into the std::string of its Placement, and an accessor later passes the same
 * text through ControlOfKind to the window's ControlByName. The arrays are inline, so several
 * sources can include the header and still share one definition of each.
 */
#pragma once
// The names of the window's 40 controls, in creation order: the one spelling that the table
// rows build each control under and its accessor finds it by.

namespace layout::names {

inline constexpr char GroupBox2[] = "GroupBox2";
inline constexpr char sldInaudibleThreshold[] = "sldInaudibleThreshold";
inline constexpr char sldTrimThreshold[] = "sldTrimThreshold";
inline constexpr char sldClickSensitivity[] = "sldClickSensitivity";
inline constexpr char sldNoiseGate[] = "sldNoiseGate";
inline constexpr char sldBass[] = "sldBass";
inline constexpr char sldMids[] = "sldMids";
inline constexpr char sldTreble[] = "sldTreble";
inline constexpr char sldCompression[] = "sldCompression";
inline constexpr char sldOutputCeiling[] = "sldOutputCeiling";
inline constexpr char GroupBox1[] = "GroupBox1";
inline constexpr char btnLoadSong[] = "btnLoadSong";
inline constexpr char txtInputPath[] = "txtInputPath";
inline constexpr char btnSaveAs[] = "btnSaveAs";
inline constexpr char txtOutputPath[] = "txtOutputPath";
inline constexpr char chkRemoveClicks[] = "chkRemoveClicks";
inline constexpr char chkTrimDeadSpace[] = "chkTrimDeadSpace";
inline constexpr char chkNormalize[] = "chkNormalize";
// A caption label's name serves its own LabelRow and also the caption of its slider's row, so both
// must use the same constant.
inline constexpr char lblTrimThreshold[] = "lblTrimThreshold";
inline constexpr char lblClickSensitivity[] = "lblClickSensitivity";
inline constexpr char lblNoiseGate[] = "lblNoiseGate";
inline constexpr char lblBass[] = "lblBass";
inline constexpr char lblMids[] = "lblMids";
inline constexpr char lblTreble[] = "lblTreble";
inline constexpr char lblCompression[] = "lblCompression";
inline constexpr char lblOutputCeiling[] = "lblOutputCeiling";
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
// These two labels belong to sldInaudibleThreshold, the second control, but stand at places 38 and
// 39 because the list follows creation order.
inline constexpr char lblInaudibleThreshold[] = "lblInaudibleThreshold";
inline constexpr char lblInaudibleThresholdValue[] = "lblInaudibleThresholdValue";
inline constexpr char chkRemoveInaudibleAudio[] = "chkRemoveInaudibleAudio";

}  // namespace layout::names
