// The progress bar. The meter keeps its own value, maximum and mode; the bar shows the
// value, or that it is busy.

#include <algorithm>
#include <cmath>

#include "platform/Controls.h"
#include "platform/qt/Native.h"

namespace platform {

using qt::ApplyTo;
using qt::As;
using qt::Declare;
using qt::ReadFrom;

// Showing at once brings the new widget in line with the meter's starting value, maximum and mode.
ProgressMeter::ProgressMeter(AppWindow& window) : VisualControl(window, qt::NewNative<qt::MeterWidget>(window)) { Show(); }

void ProgressMeter::SetValue(double value) {
  RequireUiThread();
  // A value set while the meter is busy is dropped, not saved up. After SetValue(30), busy on,
  // SetValue(60) and busy off, the bar shows 30 again.
  if (indeterminate_) return;
  // Kept as given, without rounding or clamping. With a maximum of 100, a value of 150 fills the
  // bar; raising the maximum to 200 then shows 150.
  value_ = value;
  Show();
}

void ProgressMeter::SetMaximumValue(int64_t maximum) {
  RequireUiThread();
  if (indeterminate_) return;
  maximum_ = maximum;
  Show();
}

void ProgressMeter::SetIndeterminate(bool on) {
  RequireUiThread();
  if (on == indeterminate_) return;
  indeterminate_ = on;
  Show();
}

// The setters change a member and then call this, which is the one place that brings the bar up to
// date.
void ProgressMeter::Show() {
  auto& bar = As<qt::MeterWidget>(*this);
  bar.SetBusy(indeterminate_);
  if (indeterminate_) return;
  // A negative maximum counts as 0, which also keeps the upper bound of the clamp below from
  // falling under its lower one.
  const int maximum = std::max(0, qt::ClampToInt(maximum_));
  bar.setRange(0, maximum);
  // Rounds to the nearest whole step, so 49.5 becomes 50. The bounds are long because lround
  // returns long and clamp needs a single type.
  bar.setValue(static_cast<int>(std::clamp(std::lround(value_), 0L, static_cast<long>(maximum))));
}

const PropertyTable& ProgressMeter::Properties() const {
  static const PropertyTable table(
      &VisualControl::Properties(),
      {
          Declare("Indeterminate", PropertyType::Boolean,
                  ApplyTo<ProgressMeter, bool>([](ProgressMeter& c, bool on) { c.SetIndeterminate(on); }),
                  ReadFrom<ProgressMeter>([](const ProgressMeter& c) { return c.Indeterminate(); })),
          Declare("Value", PropertyType::Double,
                  ApplyTo<ProgressMeter, double>([](ProgressMeter& c, double value) { c.SetValue(value); }),
                  ReadFrom<ProgressMeter>([](const ProgressMeter& c) { return c.Value(); })),
          Declare("MaximumValue", PropertyType::Integer,
                  ApplyTo<ProgressMeter, int64_t>([](ProgressMeter& c, int64_t maximum) { c.SetMaximumValue(maximum); }),
                  ReadFrom<ProgressMeter>([](const ProgressMeter& c) { return c.MaximumValue(); })),
      });
  return table;
}

}  // namespace platform
