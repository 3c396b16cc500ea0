// The caption and value labels beside the nine sliders.

#include <array>

#include "platform/NumberText.h"
#include "ui/main_window/winMain.h"

namespace {

using LabelAccessor = platform::TextLabel& (winMain::*)();
using SliderAccessor = platform::ValueSlider& (winMain::*)();

struct Caption {
  LabelAccessor label;
  const char* text;
};

constexpr std::array<Caption, 9> kCaptions{{
    {&winMain::lblTrimThreshold, "Trim threshold dB"},
    {&winMain::lblInaudibleThreshold, "Silence below"},
    {&winMain::lblClickSensitivity, "Click sensitivity"},
    {&winMain::lblNoiseGate, "Noise gate"},
    {&winMain::lblBass, "Bass"},
    {&winMain::lblMids, "Mids"},
    {&winMain::lblTreble, "Treble"},
    {&winMain::lblCompression, "Compression"},
    {&winMain::lblOutputCeiling, "Output ceiling dB"},
}};

struct ValueDisplay {
  LabelAccessor label;
  SliderAccessor slider;
  const char* prefix;
  const char* pattern;
  const char* suffix;
};

constexpr std::array<ValueDisplay, 9> kValueDisplays{{
    {&winMain::lblTrimThresholdValue, &winMain::sldTrimThreshold, "", "-0.0", " dB"},
    {&winMain::lblInaudibleThresholdValue, &winMain::sldInaudibleThreshold, "", "-0.0", " dB"},
    {&winMain::lblClickSensitivityValue, &winMain::sldClickSensitivity, "gentle ", "0.0", " strong"},
    {&winMain::lblNoiseGateValue, &winMain::sldNoiseGate, "off ", "-0.0", " more"},
    {&winMain::lblBassValue, &winMain::sldBass, "", "+0.0;-0.0;0.0", " dB"},
    {&winMain::lblMidsValue, &winMain::sldMids, "", "+0.0;-0.0;0.0", " dB"},
    {&winMain::lblTrebleValue, &winMain::sldTreble, "", "+0.0;-0.0;0.0", " dB"},
    {&winMain::lblCompressionValue, &winMain::sldCompression, "open ", "0.0", " loud"},
    {&winMain::lblOutputCeilingValue, &winMain::sldOutputCeiling, "", "-0.0", " dB"},
}};

}  // namespace

// Rewrites all eighteen labels from the nine sliders, whichever slider moved.
void winMain::UpdateLabels() {
  for (const Caption& caption : kCaptions) (this->*caption.label)().SetText(caption.text);
  for (const ValueDisplay& display : kValueDisplays) {
    platform::TextLabel& label = (this->*display.label)();
    const double setting = static_cast<double>((this->*display.slider)().Value()) / 10.0;
    label.SetText(display.prefix + platform::PatternNumberText(setting, display.pattern) + display.suffix);
  }
}

void winMain::sldInaudibleThreshold_ValueChanged(ValueSlider&) { UpdateLabels(); }
void winMain::sldTrimThreshold_ValueChanged(ValueSlider&) { UpdateLabels(); }
void winMain::sldClickSensitivity_ValueChanged(ValueSlider&) { UpdateLabels(); }
void winMain::sldNoiseGate_ValueChanged(ValueSlider&) { UpdateLabels(); }
void winMain::sldBass_ValueChanged(ValueSlider&) { UpdateLabels(); }
void winMain::sldMids_ValueChanged(ValueSlider&) { UpdateLabels(); }
void winMain::sldTreble_ValueChanged(ValueSlider&) { UpdateLabels(); }
void winMain::sldCompression_ValueChanged(ValueSlider&) { UpdateLabels(); }
void winMain::sldOutputCeiling_ValueChanged(ValueSlider&) { UpdateLabels(); }
