// The push button: a caption, the default and cancel roles, and its Pressed event.

#include <QPushButton>

#include "platform/Controls.h"
#include "platform/qt/Native.h"

namespace platform {

using qt::ApplyTo;
using qt::As;
using qt::Declare;
using qt::ReadFrom;
using qt::Stored;

// Clicks of the mouse, the keyboard and Press all arrive at the one connection made here.
PressButton::PressButton(AppWindow& window) : VisualControl(window, qt::NewNative<QPushButton>(window)) {
  auto& widget = As<QPushButton>(*this);
  // With auto-default on, a button in a dialog could take the default role just by having the
  // focus; off, the role follows the Default entry.
  widget.setAutoDefault(false);
  QObject::connect(&widget, &QPushButton::clicked, &widget, [this] {
    // Calling an empty std::function would throw, so a button without a handler stops here.
    // RaiseEvent in turn drops the event while a record is being applied.
    if (pressed_) RaiseEvent(pressed_);
  });
}

// The widget holds the default role, so it is asked directly. A QPushButton has no cancel role,
// which is why Cancel is kept in cancel_ instead.
bool PressButton::IsDefault() const { return As<QPushButton>(*this).isDefault(); }

// Clicking the widget makes it send clicked, so a press by program reaches the same handler as one
// by the user.
void PressButton::Press() {
  RequireUiThread();
  As<QPushButton>(*this).click();  // does nothing while the button is disabled
}

void PressButton::SetPressedHandler(std::function<void()> handler) {
  RequireUiThread();
  // The new handler replaces the one before it, and an empty one leaves the button without any.
  pressed_ = std::move(handler);
}

const PropertyTable& PressButton::Properties() const {
  using B = PressButton;
  static const PropertyTable table(
      &VisualControl::Properties(),
      qt::WithFont({
          Stored("MacButtonStyle", PropertyType::Enumeration),
          Declare("Cancel", PropertyType::Boolean, ApplyTo<B, bool>([](B& c, bool on) { c.cancel_ = on; }),
                  ReadFrom<B>([](const B& c) { return c.IsCancel(); })),
          Declare("Caption", PropertyType::Text, ApplyTo<B, std::string>([](B& c, const std::string& text) {
                    c.caption_ = text;
                    As<QPushButton>(c).setText(qt::ToQt(text));
                  }),
                  ReadFrom<B>([](const B& c) { return c.Caption(); })),
          Declare("Default", PropertyType::Boolean, ApplyTo<B, bool>([](B& c, bool on) { As<QPushButton>(c).setDefault(on); }),
                  ReadFrom<B>([](const B& c) { return c.IsDefault(); })),
      }));
  return table;
}

}  // namespace platform
