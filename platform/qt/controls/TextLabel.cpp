// The label: a text on one line, or several when MultiLine, drawn by the layer's own widget.

#include "platform/Controls.h"
#include "platform/qt/Native.h"

namespace platform {

using qt::ApplyTo;
using qt::As;
using qt::Declare;
using qt::ReadFrom;
using qt::Stored;
using Widget = qt::LabelWidget;

// The widget is the layer's own, so text, lines and alignment go through its methods, while the
// colour goes through the palette.
TextLabel::TextLabel(AppWindow& window) : VisualControl(window, qt::NewNative<Widget>(window)) {}

void TextLabel::SetText(const std::string& text) {
  RequireUiThread();
  // The control's copy changes with the widget. The Text entry sets its value through this method
  // as well, so the two cannot drift apart by that way.
  text_ = text;
  As<Widget>(*this).SetText(qt::ToQt(text));
}

void TextLabel::SetTextColor(const ColorGroup& color) {
  RequireUiThread();
  // WindowText is the role for text drawn straight on a window's background, unlike the Text role
  // that the entry field uses.
  qt::SetPaletteColor(qt::WidgetOf(*this), QPalette::WindowText, qt::ToQColor(color));
}

const PropertyTable& TextLabel::Properties() const {
  using L = TextLabel;
  static const PropertyTable table(
      &VisualControl::Properties(),
      qt::WithFont({
          Declare("MultiLine", PropertyType::Boolean, ApplyTo<L, bool>([](L& c, bool on) { As<Widget>(c).SetMultiLine(on); })),
          Stored("Selectable", PropertyType::Boolean),
          // 0 and 1 are one and the same alignment, read back as 1.
          Declare("TextAlignment", PropertyType::Enumeration, ApplyTo<L, int64_t>([](L& c, int64_t value) {
                    // Values other than 2 and 3 become left alignment, so setting 7 reads back as
                    // 1.
                    As<Widget>(c).SetAlignment(qt::HorizontalAlignment(value));
                  }),
                  ReadFrom<L>([](const L& c) {
                    // The answer is worked out from the widget rather than from the number that
                    // was set. The comparisons are exact: an alignment carrying a vertical flag as
                    // well would match neither case and read as 1.
                    const Qt::Alignment alignment = As<Widget>(c).Alignment();
                    return int64_t{alignment == Qt::AlignHCenter ? 2 : alignment == Qt::AlignRight ? 3 : 1};
                  })),
          Declare("Text", PropertyType::Text, ApplyTo<L, std::string>([](L& c, const std::string& text) { c.SetText(text); }),
                  ReadFrom<L>([](const L& c) { return c.Text(); })),
      }));
  return table;
}

}  // namespace platform
