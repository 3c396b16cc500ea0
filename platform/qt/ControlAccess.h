#pragma once
// What applying a property or a toolkit signal reaches inside a control kind.

#include <QLineEdit>
#include <QSlider>
#include <string>

#include "platform/Controls.h"
#include "platform/qt/Native.h"
#include "platform/qt/Widgets.h"

namespace platform {

// The slider keeps the value asked for and moves back to it whenever its range changes, so
// that a value set before its range survives.
struct SliderAccess {
  template <class Change>
  static void ByProgram(ValueSlider& slider, Change change) {
    VisualControl::Native& native = slider.native();
    const bool previous = native.changingByProgram;
    native.changingByProgram = true;
    try {
      change(static_cast<QSlider&>(qt::WidgetOf(slider)));
    } catch (...) {
      native.changingByProgram = previous;
      throw;
    }
    native.changingByProgram = previous;
  }
  static void ApplyValue(ValueSlider& slider, int64_t value) {
    slider.requestedValue_ = value;
    ByProgram(slider, [value](QSlider& widget) { widget.setValue(qt::ClampToInt(value)); });
  }
  static void ApplyMinimum(ValueSlider& slider, int64_t minimum) {
    ByProgram(slider, [&](QSlider& widget) {
      widget.setMinimum(qt::ClampToInt(minimum));
      widget.setValue(qt::ClampToInt(slider.requestedValue_));
    });
  }
  static void ApplyMaximum(ValueSlider& slider, int64_t maximum) {
    ByProgram(slider, [&](QSlider& widget) {
      widget.setMaximum(qt::ClampToInt(maximum));
      widget.setValue(qt::ClampToInt(slider.requestedValue_));
    });
  }
  static void ValueMoved(ValueSlider& slider, int value) {
    if (!slider.native().changingByProgram) slider.requestedValue_ = value;
    if (slider.valueChanged_) slider.RaiseEvent(slider.valueChanged_);
  }
};

struct FieldAccess {
  static void ApplyText(EntryField& field, const std::string& text) {
    field.text_ = text;
    static_cast<QLineEdit&>(qt::WidgetOf(field)).setText(qt::ToQt(text));
  }
  static const std::string& Text(const EntryField& field) { return field.text_; }
  static void Typed(EntryField& field, const QString& text) { field.text_ = qt::FromQt(text); }
};

}  // namespace platform
