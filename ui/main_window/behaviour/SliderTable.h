#pragma once
// The nine sliders, in the order their value labels are written: the setting each one gives
// and the label that shows it.

#include <array>

#include "engine/MasterSettings.h"
#include "ui/main_window/winMain.h"

namespace behaviour {

struct SliderSetting {
  platform::ValueSlider& (winMain::*control)();
  double MasterSettings::*field;
  platform::TextLabel& (winMain::*valueLabel)();
  // The label reads prefix, the setting written by pattern, suffix.
  const char* prefix;
  const char* pattern;
  const char* suffix;
};

inline constexpr std::array<SliderSetting, 9> kSliderSettings{{
    {&winMain::sldTrimThreshold, &MasterSettings::TrimThresholdDB, &winMain::lblTrimThresholdValue, "", "-0.0", " dB"},
    {&winMain::sldInaudibleThreshold, &MasterSettings::InaudibleThresholdDB, &winMain::lblInaudibleThresholdValue, "",
     "-0.0", " dB"},
    {&winMain::sldClickSensitivity, &MasterSettings::ClickSensitivity, &winMain::lblClickSensitivityValue, "gentle ",
     "0.0", " strong"},
    {&winMain::sldNoiseGate, &MasterSettings::NoiseGateDB, &winMain::lblNoiseGateValue, "off ", "-0.0", " more"},
    {&winMain::sldBass, &MasterSettings::BassDB, &winMain::lblBassValue, "", "+0.0;-0.0;0.0", " dB"},
    {&winMain::sldMids, &MasterSettings::MidsDB, &winMain::lblMidsValue, "", "+0.0;-0.0;0.0", " dB"},
    {&winMain::sldTreble, &MasterSettings::TrebleDB, &winMain::lblTrebleValue, "", "+0.0;-0.0;0.0", " dB"},
    {&winMain::sldCompression, &MasterSettings::Compression, &winMain::lblCompressionValue, "open ", "0.0", " loud"},
    {&winMain::sldOutputCeiling, &MasterSettings::OutputCeilingDB, &winMain::lblOutputCeilingValue, "", "-0.0", " dB"},
}};

// A slider counts tenths of its setting.
inline double SettingOf(class winMain& window, const SliderSetting& slider) {
  return static_cast<double>((window.*slider.control)().Value()) / 10.0;
}

}  // namespace behaviour
