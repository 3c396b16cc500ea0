// The text field. It keeps its text whole, whatever the widget's own length limit, and
// takes what the user types.

#include <QLineEdit>
#include <climits>

#include "platform/Controls.h"
#include "platform/qt/Native.h"

namespace platform {

using qt::ApplyTo;
using qt::As;
using qt::ClampToInt;
using qt::Declare;
using qt::ReadFrom;
using qt::Stored;
using qt::ToQt;

// The connection made here carries what the user types into text_, while SetText carries a text
// set by program to the widget. The two paths do not feed each other.
EntryField::EntryField(AppWindow& window) : VisualControl(window, qt::NewNative<QLineEdit>(window)) {
  auto& widget = As<QLineEdit>(*this);
  // A QLineEdit starts with a limit of 32767 characters and would cut a longer text.
  widget.setMaxLength(INT_MAX);
  // The signal textEdited is sent for the user's edits but not for setText, so a text set by
  // program is not overwritten by the widget's shortened form of it. Naming the widget as context
  // ends the connection when the widget goes.
  QObject::connect(&widget, &QLineEdit::textEdited, &widget, [this](const QString& text) { text_ = qt::FromQt(text); });
}

void EntryField::SetText(const std::string& text) {
  RequireUiThread();
  // The whole text is kept before the widget sees it. With a limit of 5, setting "abcdefgh" leaves
  // all eight characters in text_ while the field shows "abcde".
  text_ = text;
  As<QLineEdit>(*this).setText(ToQt(text));
}

void EntryField::SetBackgroundColor(const ColorGroup& color) {
  RequireUiThread();
  // Base is the palette role that fills the inside of a text field; Text, used below, colours its
  // characters.
  qt::SetPaletteColor(qt::WidgetOf(*this), QPalette::Base, qt::ToQColor(color));
}

void EntryField::SetTextColor(const ColorGroup& color) {
  RequireUiThread();
  qt::SetPaletteColor(qt::WidgetOf(*this), QPalette::Text, qt::ToQColor(color));
}

const PropertyTable& EntryField::Properties() const {
  using F = EntryField;
  static const PropertyTable table(
      &VisualControl::Properties(),
      qt::WithFont({
          Declare("HasBorder", PropertyType::Boolean, ApplyTo<F, bool>([](F& c, bool on) { As<QLineEdit>(c).setFrame(on); }),
                  {}, true),
          Stored("Format", PropertyType::Text),
          Declare("Password", PropertyType::Boolean, ApplyTo<F, bool>([](F& c, bool on) {
                    // The echo mode changes what is drawn and not the text, so text_ goes on
                    // receiving the real characters.
                    As<QLineEdit>(c).setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
                  })),
          Stored("AllowFocusRing", PropertyType::Boolean, true),
          Declare("Hint", PropertyType::Text, ApplyTo<F, std::string>([](F& c, const std::string& text) {
                    As<QLineEdit>(c).setPlaceholderText(ToQt(text));
                  })),
          Declare("Text", PropertyType::Text, ApplyTo<F, std::string>([](F& c, const std::string& text) { c.SetText(text); }),
                  ReadFrom<F>([](const F& c) { return c.Text(); })),
          Stored("AllowTabs", PropertyType::Boolean),
          Declare("TextAlignment", PropertyType::Enumeration, ApplyTo<F, int64_t>([](F& c, int64_t value) {
                    // setAlignment replaces the vertical part too, and HorizontalAlignment
                    // supplies none, so centring has to be added each time.
                    As<QLineEdit>(c).setAlignment(qt::HorizontalAlignment(value) | Qt::AlignVCenter);
                  })),
          Stored("AllowSpellChecking", PropertyType::Boolean),
          // 0 sets no limit on what the user may type.
          Declare("MaximumCharactersAllowed", PropertyType::Integer, ApplyTo<F, int64_t>([](F& c, int64_t count) {
                    // Zero and negative counts both lift the limit, and a count beyond the range
                    // of int is clamped. Lowering the limit cuts the text in the widget but sends
                    // no textEdited, so text_ stays as it was.
                    As<QLineEdit>(c).setMaxLength(count > 0 ? ClampToInt(count) : INT_MAX);
                  })),
          Stored("ValidationMask", PropertyType::Text),
          Declare("ReadOnly", PropertyType::Boolean,
                  ApplyTo<F, bool>([](F& c, bool on) { As<QLineEdit>(c).setReadOnly(on); })),
      }));
  return table;
}

}  // namespace platform
