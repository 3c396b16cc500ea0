// The caption and value labels beside the nine sliders.

#include "platform/NumberText.h"
#include "ui/main_window/layout/Construction.h"
#include "ui/main_window/winMain.h"

using layout::ControlOfKind;

// Rewrites all eighteen labels from the nine sliders, whichever slider moved: the captions
// first, then the value labels.
void winMain::UpdateLabels() {
  // SliderRows follows LabelOrder, not the order in which the controls were built, so that list
  // decides the writing order.
  for (const layout::SliderRow* slider : layout::SliderRows())
    ControlOfKind<TextLabel>(*this, slider->caption.label).SetText(slider->caption.text);
  for (const layout::SliderRow* slider : layout::SliderRows()) {
    const layout::ValueText& shown = slider->shown;
    TextLabel& label = ControlOfKind<TextLabel>(*this, shown.label);
    // Uses the same SettingOf as CurrentSettings, so the number shown is the one ffmpeg is given.
    const double setting = layout::SettingOf(*this, *slider);
    // A setting of 3.5 with prefix "open ", pattern "0.0" and suffix " loud" reads "open 3.5
    // loud".
    label.SetText(shown.prefix + platform::PatternNumberText(setting, shown.pattern) + shown.suffix);
  }
}

// The sender is not needed, as everything is redrawn; BindEvent throws if a slider's row lacks its
// handler.
void winMain::sldInaudibleThreshold_ValueChanged(ValueSlider&) { UpdateLabels(); }
void winMain::sldTrimThreshold_ValueChanged(ValueSlider&) { UpdateLabels(); }
void winMain::sldClickSensitivity_ValueChanged(ValueSlider&) { UpdateLabels(); }
void winMain::sldNoiseGate_ValueChanged(ValueSlider&) { UpdateLabels(); }
void winMain::sldBass_ValueChanged(ValueSlider&) { UpdateLabels(); }
void winMain::sldMids_ValueChanged(ValueSlider&) { UpdateLabels(); }
void winMain::sldTreble_ValueChanged(ValueSlider&) { UpdateLabels(); }
void winMain::sldCompression_ValueChanged(ValueSlider&) { UpdateLabels(); }
void winMain::sldOutputCeiling_ValueChanged(ValueSlider&) { UpdateLabels(); }
