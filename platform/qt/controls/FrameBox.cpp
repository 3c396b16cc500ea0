// The frame box: a captioned group that holds other controls.

#include <QGroupBox>

#include "platform/Controls.h"
#include "platform/qt/Native.h"

namespace platform {

using qt::ApplyTo;
using qt::As;
using qt::Declare;
using qt::ReadFrom;

// Other controls get into the box through their own InitialParent entry, which makes this widget
// their parent; the box itself keeps no list of them.
FrameBox::FrameBox(AppWindow& window) : VisualControl(window, qt::NewNative<QGroupBox>(window)) {}

const PropertyTable& FrameBox::Properties() const {
  static const PropertyTable table(
      &VisualControl::Properties(),
      qt::WithFont({
          Declare("Caption", PropertyType::Text, ApplyTo<FrameBox, std::string>([](FrameBox& c, const std::string& text) {
                    // The control's copy and the widget's title are set together, so the caption
                    // can be read without asking the widget.
                    c.caption_ = text;
                    As<QGroupBox>(c).setTitle(qt::ToQt(text));
                  }),
                  ReadFrom<FrameBox>([](const FrameBox& c) { return c.Caption(); })),
      }));
  return table;
}

}  // namespace platform
