// The check box. VisualState: 0 unticked, 1 ticked, 2 mixed.

#include <QCheckBox>

#include "platform/Controls.h"
#include "platform/qt/Native.h"

namespace platform {

using qt::ApplyTo;
using qt::As;
using qt::Declare;
using qt::ReadFrom;

// One widget is used under two types: as a QCheckBox for its state, and as a TickWidget for its
// caption and font.
TickBox::TickBox(AppWindow& window) : VisualControl(window, qt::NewNative<qt::TickWidget>(window)) {}

// A mixed box counts as not ticked here; VisualState is what tells mixed from unticked.
bool TickBox::Value() const { return As<QCheckBox>(*this).checkState() == Qt::Checked; }

void TickBox::SetValue(bool ticked) {
  RequireUiThread();
  // Sets one of the two plain states, so either value also takes a box out of the mixed state.
  As<QCheckBox>(*this).setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

const PropertyTable& TickBox::Properties() const {
  using T = TickBox;
  static const PropertyTable table(
      &VisualControl::Properties(),
      qt::WithFont({
          Declare("Caption", PropertyType::Text, ApplyTo<T, std::string>([](T& c, const std::string& text) {
                    c.caption_ = text;
                    As<qt::TickWidget>(c).SetCaption(qt::ToQt(text));
                  }),
                  ReadFrom<T>([](const T& c) { return c.Caption(); })),
          Declare("VisualState", PropertyType::Enumeration, ApplyTo<T, int64_t>([](T& c, int64_t state) {
                    auto& box = As<QCheckBox>(c);
                    // Turned on for the mixed state and not turned off again by a later 0 or 1, so
                    // from then on the user's clicks can reach mixed as well.
                    if (state == 2) box.setTristate(true);
                    // Numbers other than 1 and 2 untick the box, so a 7 reads back as 0.
                    box.setCheckState(state == 2 ? Qt::PartiallyChecked : state == 1 ? Qt::Checked : Qt::Unchecked);
                  }),
                  ReadFrom<T>([](const T& c) {
                    // Read from the widget, because the user's clicks change the state there and
                    // the control keeps no copy.
                    const Qt::CheckState state = As<QCheckBox>(c).checkState();
                    return int64_t{state == Qt::PartiallyChecked ? 2 : state == Qt::Checked ? 1 : 0};
                  })),
      }));
  return table;
}

}  // namespace platform
