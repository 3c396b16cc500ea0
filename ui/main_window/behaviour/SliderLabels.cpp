// The caption and value labels beside the nine sliders.

#include <array>

#include "platform/NumberText.h"
#include "ui/main_window/behaviour/SliderTable.h"
#include "ui/main_window/winMain.h"

namespace {

using LabelAccessor = platform::TextLabel& (winMain::*)();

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

}  // namespace

// Rewrites all eighteen labels from the nine sliders, whichever slider moved.
void winMain::UpdateLabels() {
  for (const Caption& caption : kCaptions) (this->*caption.label)().SetText(caption.text);
  for (const behaviour::SliderSetting& slider : behaviour::kSliderSettings) {
    platform::TextLabel& label = (this->*slider.valueLabel)();
    const double setting = behaviour::SettingOf(*this, slider);
    label.SetText(slider.prefix + platform::PatternNumberText(setting, slider.pattern) + slider.suffix);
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
