// The toolkit side that the framework layer's sources share.

#include "platform/qt/Native.h"

#include <algorithm>
#include <climits>

namespace platform::qt {

// Helpers that fit the layer's values to Qt's types and find a widget's control. Numbers outside
// the range of int stop at its ends, so 3000000000 becomes 2147483647 instead of wrapping.
int ClampToInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

QColor ToQColor(const ColorGroup& color) { return QColor(color.Red(), color.Green(), color.Blue(), color.Alpha()); }

void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget.palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, role, color);
  widget.setPalette(palette);
}

VisualControl* ControlOfWidget(const AppWindow& window, const QWidget* widget) {
  for (int64_t i = 0; i < window.ControlCount(); ++i) {
    // The cast gives null for a control that is not visual, which is passed over.
    auto* control = dynamic_cast<VisualControl*>(window.ControlAt(i).get());
    if (control && control->native().widget.data() == widget) return control;
  }
  return nullptr;
}

}  // namespace platform::qt
