// The slider. It keeps the value asked for and moves back to it whenever its range changes,
// so that a value set before its range survives.

#include <QSlider>

#include "platform/Controls.h"
#include "platform/qt/Native.h"

namespace platform {
namespace {

using qt::ApplyTo;
using qt::As;
using qt::ClampToInt;
using qt::Declare;
using qt::ReadFrom;
using qt::Stored;

// Changes the widget with its value signal marked as the framework's own doing.
template <class Change>
void ByProgram(ValueSlider& slider, Change change) {
  // The setters run their changes through here so that the valueChanged connection can tell them
  // from the user's moves. The widget sends its signal during the change, so the mark needs to
  // last just as long as the call.
  VisualControl::Native& native = slider.native();
  // The old mark is restored rather than cleared, because calls can nest: a value handler run by
  // SetValue may call SetMaximumValue, and the outer change must still be marked when that
  // returns.
  const bool previous = native.changingByProgram;
  native.changingByProgram = true;
  try {
    change(As<QSlider>(slider));
  } catch (...) {
    // If the change throws, the mark has to be put back too, or the user's later moves would be
    // taken for the program's and not be remembered.
    native.changingByProgram = previous;
    throw;
  }
  native.changingByProgram = previous;
}

}  // namespace

// Sets up the widget and the one connection through which both the user's moves and the program's
// changes are reported.
ValueSlider::ValueSlider(AppWindow& window) : VisualControl(window, qt::NewNative<QSlider>(window)) {
  auto& widget = As<QSlider>(*this);
  // A QSlider starts out vertical.
  widget.setOrientation(Qt::Horizontal);
  widget.setRange(0, 100);
  widget.setSingleStep(1);
  widget.setPageStep(20);
  widget.setTracking(true);
  QObject::connect(&widget, &QSlider::valueChanged, &widget, [this](int value) {
    // A change by program may report a clamped position, which must not replace the value asked
    // for. If 150 is asked for with a range of 0 to 100, the signal says 100 and requestedValue_
    // stays 150.
    if (!native().changingByProgram) requestedValue_ = value;
    // The handler hears of changes by program as well as the user's, except while a record is
    // being applied, when RaiseEvent drops them.
    if (valueChanged_) RaiseEvent(valueChanged_);
  });
}

// This is the position the slider really has, which can differ from requestedValue_ while the
// range does not reach that far.
int64_t ValueSlider::Value() const { return As<QSlider>(*this).value(); }
int64_t ValueSlider::MinimumValue() const { return As<QSlider>(*this).minimum(); }
int64_t ValueSlider::MaximumValue() const { return As<QSlider>(*this).maximum(); }
int64_t ValueSlider::LineStep() const { return As<QSlider>(*this).singleStep(); }
int64_t ValueSlider::PageStep() const { return As<QSlider>(*this).pageStep(); }

void ValueSlider::SetValue(int64_t value) {
  RequireUiThread();
  // Stored unclamped and before the widget moves, so a later change of range can still return to
  // it.
  requestedValue_ = value;
  ByProgram(*this, [value](QSlider& widget) { widget.setValue(ClampToInt(value)); });
}

// Raising the minimum can push the slider up, and asking again for the remembered value brings it
// back once the range allows. With 5 asked for, a minimum of 10 gives 10, and a minimum of 0 then
// gives 5 again.
void ValueSlider::SetMinimumValue(int64_t minimum) {
  ByProgram(*this, [&](QSlider& widget) {
    widget.setMinimum(ClampToInt(minimum));
    widget.setValue(ClampToInt(requestedValue_));
  });
}

void ValueSlider::SetMaximumValue(int64_t maximum) {
  ByProgram(*this, [&](QSlider& widget) {
    // The range has to change first, or the value would be clamped to the old one: with 150 asked
    // for, going from 100 to 200 moves the slider to 150. A maximum below the minimum pulls the
    // minimum down with it.
    widget.setMaximum(ClampToInt(maximum));
    widget.setValue(ClampToInt(requestedValue_));
  });
}

void ValueSlider::SetValueChangedHandler(std::function<void()> handler) {
  RequireUiThread();
  valueChanged_ = std::move(handler);
}

const PropertyTable& ValueSlider::Properties() const {
  using S = ValueSlider;
  // The entries call the public setters, so a value from a record is remembered and restored just
  // like one set by program. No font entries are added, as the slider shows no text.
  static const PropertyTable table(
      &VisualControl::Properties(),
      {
          Declare("Value", PropertyType::Integer, ApplyTo<S, int64_t>([](S& c, int64_t value) { c.SetValue(value); }),
                  ReadFrom<S>([](const S& c) { return c.Value(); })),
          Declare("MinimumValue", PropertyType::Integer,
                  ApplyTo<S, int64_t>([](S& c, int64_t minimum) { c.SetMinimumValue(minimum); }),
                  ReadFrom<S>([](const S& c) { return c.MinimumValue(); })),
          Declare("MaximumValue", PropertyType::Integer,
                  ApplyTo<S, int64_t>([](S& c, int64_t maximum) { c.SetMaximumValue(maximum); }),
                  ReadFrom<S>([](const S& c) { return c.MaximumValue(); })),
          Declare("LineStep", PropertyType::Integer,
                  ApplyTo<S, int64_t>([](S& c, int64_t step) { As<QSlider>(c).setSingleStep(ClampToInt(step)); }),
                  ReadFrom<S>([](const S& c) { return c.LineStep(); })),
          Declare("PageStep", PropertyType::Integer,
                  ApplyTo<S, int64_t>([](S& c, int64_t step) { As<QSlider>(c).setPageStep(ClampToInt(step)); }),
                  ReadFrom<S>([](const S& c) { return c.PageStep(); })),
          // Live scrolling reports every position of a drag, not only the one where it ends.
          Declare("AllowLiveScrolling", PropertyType::Boolean,
                  ApplyTo<S, bool>([](S& c, bool on) { As<QSlider>(c).setTracking(on); }), {}, true),
          Stored("TickMarkStyle", PropertyType::Enumeration),
      });
  return table;
}

}  // namespace platform
