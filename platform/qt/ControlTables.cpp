// The property tables of the control base, the visual base and the seven control kinds:
// what each property's setter does to the widget, and how it reads back.

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/AppWindow.h"
#include "platform/Controls.h"
#include "platform/qt/ControlAccess.h"
#include "platform/qt/Native.h"
#include "platform/qt/PropertyAdapters.h"
#include "platform/qt/Widgets.h"

namespace platform {

namespace {

using qt::ApplyTo;
using qt::As;
using qt::ClampToInt;
using qt::Declare;
using qt::Get;
using qt::ReadFrom;
using qt::Stored;
using qt::ToQt;
using qt::WidgetOf;

// Horizontal alignment of a text: 0 (the default) and 1 left, 2 centre, 3 right.
Qt::Alignment HorizontalAlignment(int64_t value) {
  // Numbers outside the list, such as 7 or -1, also fall to left instead of failing.
  switch (value) {
    case 2:
      return Qt::AlignHCenter;
    case 3:
      return Qt::AlignRight;
    default:
      return Qt::AlignLeft;
  }
}

// ---- the control base and the visual base ------------------------------------------------

const PropertyTable& ControlTable() {
  // Built on the first call and kept until the program ends. The visual table stores its address
  // as parent, so the table must not move or be rebuilt. The null parent marks the root of the
  // chain.
  static const PropertyTable table(nullptr, {
                                                Stored("Name", PropertyType::Text),
                                                Stored("Index", PropertyType::Integer, int64_t{INT32_MIN}),
                                                Stored("_mIndex", PropertyType::Integer),
                                                Stored("_mPanelIndex", PropertyType::Integer),
                                                Stored("_mInitialParent", PropertyType::Text),
                                                Stored("_mName", PropertyType::Text),
                                            });
  return table;
}

// Positions are window coordinates whatever the parent, so a child of a frame is placed
// relative to the frame's own position in the content area.
void PlaceWidget(VisualControl& control) {
  QWidget& widget = WidgetOf(control);
  QWidget* content = control.Window().native().content;
  QWidget* parent = widget.parentWidget();
  // mapTo adds up the offsets of the parents in between, so frames within frames work too; it
  // requires content to be an ancestor. With a frame at (100, 50), a child whose Left is 120 and
  // Top 60 gets the widget position (20, 10).
  const QPoint origin = parent == content ? QPoint() : parent->mapTo(content, QPoint());
  widget.setGeometry(ClampToInt(control.Left()) - origin.x(), ClampToInt(control.Top()) - origin.y(), ClampToInt(control.Width()),
                     ClampToInt(control.Height()));
}

void ApplyInitialParent(VisualControl& control, const std::string& parentName) {
  // An empty name means the content area itself, so clearing the property takes a control out of
  // its frame.
  QWidget* parent = control.Window().native().content;
  if (!parentName.empty()) {
    auto holder = std::dynamic_pointer_cast<VisualControl>(control.Window()._ControlByName(parentName));
    // The cast gives null both for an unknown name and for a control that has no widget. A control
    // naming itself is refused as well. The exception comes before the widget is touched, so its
    // parent and place stay as they were.
    if (!holder || holder.get() == &control)
      throw RuntimeException("The window has no control " + parentName + " that can hold " + control.Name() + ".");
    parent = &WidgetOf(*holder);
  }
  QWidget& widget = WidgetOf(control);
  // Skipped when the parent stays the same, as setParent would hide the widget for nothing.
  if (widget.parentWidget() != parent) {
    widget.setParent(parent);  // hides the widget
    // Takes the recorded property, because the widget's own state has just been lost through
    // setParent.
    widget.setVisible(control.Visible());
  }
  // Needed after a change of parent: the window coordinates are the same, but the origin they are
  // measured from has moved.
  PlaceWidget(control);
  // The tab order is left alone until the window is marked as constructed, the same condition that
  // the TabIndex entry uses.
  if (control.Window().native().constructed) qt::RefreshTabOrder(control.Window());
}

// The flag is kept apart from the focus policy because the policy can't always express it. A
// widget whose naturalFocus is NoFocus keeps NoFocus either way, yet must read back what was set.
// One with StrongFocus goes to ClickFocus when the stop is off, so the mouse still reaches it, and
// back to StrongFocus when it is on.
void ApplyTabStop(VisualControl& control, bool on) {
  VisualControl::Native& native = control.native();
  native.tabStop = on;
  const Qt::FocusPolicy withoutTab = native.naturalFocus == Qt::NoFocus ? Qt::NoFocus : Qt::ClickFocus;
  WidgetOf(control).setFocusPolicy(on ? native.naturalFocus : withoutTab);
}

PropertyTable MakeVisualTable() {
  // One adapter serves the four geometry entries. It ignores the value passed and has PlaceWidget
  // read the four properties, so the new value must already be recorded when the apply step runs.
  auto place = ApplyTo<VisualControl, int64_t>([](VisualControl& c, int64_t) { PlaceWidget(c); });
  auto tabStop = ApplyTo<VisualControl, bool>(ApplyTabStop);
  // Both tab stop names read the native flag, so setting one is seen through the other.
  auto readTabStop = ReadFrom<VisualControl>([](const VisualControl& c) { return c.native().tabStop; });
  return PropertyTable(
      &ControlTable(),
      {
          Declare("Left", PropertyType::Integer, place, {}, int64_t{0}),
          Declare("Top", PropertyType::Integer, place, {}, int64_t{0}),
          Declare("Width", PropertyType::Integer, place, {}, int64_t{80}),
          Declare("Height", PropertyType::Integer, place, {}, int64_t{22}),
          // The edge locks, the tab panel and Transparent are kept as given: controls keep their
          // place, and there are no tab panels.
          Stored("LockLeft", PropertyType::Boolean, true),
          Stored("LockTop", PropertyType::Boolean, true),
          Stored("LockRight", PropertyType::Boolean),
          Stored("LockBottom", PropertyType::Boolean),
          Declare("TabIndex", PropertyType::Integer, ApplyTo<VisualControl, int64_t>([](VisualControl& c, int64_t) {
                    // The value is not used here: one control's index affects the order of its
                    // neighbours, so the order of the whole window is refreshed.
                    if (c.Window().native().constructed) qt::RefreshTabOrder(c.Window());
                  })),
          Stored("TabPanelIndex", PropertyType::Integer),
          Stored("PanelIndex", PropertyType::Integer),
          // TabStop is the older name of AllowTabStop: both set the one flag.
          Declare("TabStop", PropertyType::Boolean, tabStop, readTabStop),
          Declare("AllowTabStop", PropertyType::Boolean, tabStop, readTabStop),
          Stored("AllowAutoDeactivate", PropertyType::Boolean, true),
          Declare("Enabled", PropertyType::Boolean,
                  ApplyTo<VisualControl, bool>([](VisualControl& c, bool on) { WidgetOf(c).setEnabled(on); }), {}, true),
          Stored("Transparent", PropertyType::Boolean),
          Declare("Visible", PropertyType::Boolean,
                  ApplyTo<VisualControl, bool>([](VisualControl& c, bool on) { WidgetOf(c).setVisible(on); }), {}, true),
          Declare("Tooltip", PropertyType::Text,
                  ApplyTo<VisualControl, std::string>(
                      [](VisualControl& c, const std::string& text) { WidgetOf(c).setToolTip(ToQt(text)); })),
          Declare("InitialParent", PropertyType::Text, ApplyTo<VisualControl, std::string>(ApplyInitialParent)),
      });
}

const PropertyTable& VisualTable() {
  // Making the table calls ControlTable, which ensures that the parent exists before this one
  // points to it. The tables of the kinds hold this address in turn.
  static const PropertyTable table = MakeVisualTable();
  return table;
}

// The font of a control that shows text. FontName "System" is the toolkit's default family;
// FontSize is in pixels, 0 leaving the default size.
void ApplyFont(VisualControl& control) {
  // Starts from the application's font on every call and lays the properties over it. The result
  // therefore doesn't depend on the order in which they were set, and turning one off brings the
  // default back. The control's table must hold the font entries of WithFont, since they are
  // looked up by name.
  QFont font = QApplication::font();
  const std::string family = Get<std::string>(control, "FontName");
  if (!family.empty() && family != "System") font.setFamily(ToQt(family));
  const float size = Get<float>(control, "FontSize");
  // setPixelSize needs a size above 0, hence the lower bound: 0.3 rounds to 0 and becomes 1, while
  // 12.5 becomes 13. A negative size is treated like 0.
  if (size > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  font.setBold(Get<bool>(control, "Bold"));
  font.setItalic(Get<bool>(control, "Italic"));
  font.setUnderline(Get<bool>(control, "Underline"));
  QWidget& widget = WidgetOf(control);
  // A tick widget sets its own font to a shrunk copy whenever its caption is refitted. A font
  // given by setFont would be overwritten then, so it goes in as the font asked for. A label
  // shrinks its text only while painting, so setFont will do.
  if (auto* tick = dynamic_cast<qt::TickWidget*>(&widget)) {
    tick->SetCaptionFont(font);
  } else {
    widget.setFont(font);
  }
}

// An entry whose apply step ignores the single value and has ApplyFont build the whole font again,
// since a QFont combines these properties.
template <class Kind, class Value>
PropertyDescriptor FontEntry(const char* name, PropertyType type, std::optional<PropertyValue> initial = std::nullopt) {
  return {name, type, ApplyTo<Kind, Value>([](Kind& c, const Value&) { ApplyFont(c); }), {}, std::move(initial)};
}

// Takes a kind's own entries by value and appends the font entries after them. The entries are
// typed on VisualControl, so the same ones fit any kind that shows text.
std::vector<PropertyDescriptor> WithFont(std::vector<PropertyDescriptor> own) {
  own.push_back(FontEntry<VisualControl, std::string>("FontName", PropertyType::Text, std::string("System")));
  own.push_back(FontEntry<VisualControl, float>("FontSize", PropertyType::Single));
  // Stored only: the unit has no influence on ApplyFont, which takes FontSize as pixels whatever
  // is set here.
  own.push_back(Stored("FontUnit", PropertyType::ByteEnumeration));
  own.push_back(FontEntry<VisualControl, bool>("Bold", PropertyType::Boolean));
  own.push_back(FontEntry<VisualControl, bool>("Italic", PropertyType::Boolean));
  own.push_back(FontEntry<VisualControl, bool>("Underline", PropertyType::Boolean));
  return own;
}

}  // namespace

const PropertyTable& Control::Properties() const { return ControlTable(); }

// The table for a control without a more specific one. The chain runs from a kind's table to this
// one and on to ControlTable.
const PropertyTable& VisualControl::Properties() const { return VisualTable(); }

const PropertyTable& FrameBox::Properties() const {
  // One table serves all instances of the kind. That is why the steps capture nothing and get the
  // control they work on as an argument.
  static const PropertyTable table(
      &VisualTable(),
      WithFont({
          Declare("Caption", PropertyType::Text, ApplyTo<FrameBox, std::string>([](FrameBox& c, const std::string& text) {
                    As<QGroupBox>(c).setTitle(ToQt(text));
                  })),
      }));
  return table;
}

const PropertyTable& ValueSlider::Properties() const {
  using Widget = QSlider;
  // The read steps ask the widget because Qt may change more than was set. With the range 0 to
  // 100, a minimum of 150 also raises the maximum to 150, and MaximumValue then reports 150.
  static const PropertyTable table(
      &VisualTable(),
      {
          Declare("Value", PropertyType::Integer, ApplyTo<ValueSlider, int64_t>(SliderAccess::ApplyValue),
                  ReadFrom<ValueSlider>([](const ValueSlider& c) { return int64_t{As<Widget>(c).value()}; })),
          Declare("MinimumValue", PropertyType::Integer, ApplyTo<ValueSlider, int64_t>(SliderAccess::ApplyMinimum),
                  ReadFrom<ValueSlider>([](const ValueSlider& c) { return int64_t{As<Widget>(c).minimum()}; })),
          Declare("MaximumValue", PropertyType::Integer, ApplyTo<ValueSlider, int64_t>(SliderAccess::ApplyMaximum),
                  ReadFrom<ValueSlider>([](const ValueSlider& c) { return int64_t{As<Widget>(c).maximum()}; })),
          Declare("LineStep", PropertyType::Integer, ApplyTo<ValueSlider, int64_t>([](ValueSlider& c, int64_t step) {
                    // Properties are 64 bits wide and Qt's steps are int, so a larger number is
                    // held at the int limit instead of wrapping round.
                    As<Widget>(c).setSingleStep(ClampToInt(step));
                  }),
                  ReadFrom<ValueSlider>([](const ValueSlider& c) { return int64_t{As<Widget>(c).singleStep()}; })),
          Declare("PageStep", PropertyType::Integer, ApplyTo<ValueSlider, int64_t>([](ValueSlider& c, int64_t step) {
                    As<Widget>(c).setPageStep(ClampToInt(step));
                  }),
                  ReadFrom<ValueSlider>([](const ValueSlider& c) { return int64_t{As<Widget>(c).pageStep()}; })),
          // Live scrolling reports every position of a drag, not only the one where it ends.
          Declare("AllowLiveScrolling", PropertyType::Boolean,
                  ApplyTo<ValueSlider, bool>([](ValueSlider& c, bool on) { As<Widget>(c).setTracking(on); }), {}, true),
          Stored("TickMarkStyle", PropertyType::Enumeration),
      });
  return table;
}

const PropertyTable& PressButton::Properties() const {
  // Cancel and MacButtonStyle are only remembered, whereas Caption and Default reach the widget.
  // Default has no read step: IsDefault reports what was set.
  static const PropertyTable table(
      &VisualTable(),
      WithFont({
          Stored("MacButtonStyle", PropertyType::Enumeration),
          Stored("Cancel", PropertyType::Boolean),
          Declare("Caption", PropertyType::Text, ApplyTo<PressButton, std::string>([](PressButton& c, const std::string& text) {
                    As<QPushButton>(c).setText(ToQt(text));
                  })),
          Declare("Default", PropertyType::Boolean,
                  ApplyTo<PressButton, bool>([](PressButton& c, bool on) { As<QPushButton>(c).setDefault(on); })),
      }));
  return table;
}

const PropertyTable& EntryField::Properties() const {
  // Only Text has a read step here, since typing changes it behind the record's back. The other
  // entries change by program alone, so the recorded value is enough.
  static const PropertyTable table(
      &VisualTable(),
      WithFont({
          Declare("HasBorder", PropertyType::Boolean,
                  ApplyTo<EntryField, bool>([](EntryField& c, bool on) { As<QLineEdit>(c).setFrame(on); }), {}, true),
          Stored("Format", PropertyType::Text),
          Declare("Password", PropertyType::Boolean, ApplyTo<EntryField, bool>([](EntryField& c, bool on) {
                    As<QLineEdit>(c).setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
                  })),
          Stored("AllowFocusRing", PropertyType::Boolean, true),
          Declare("Hint", PropertyType::Text, ApplyTo<EntryField, std::string>([](EntryField& c, const std::string& text) {
                    As<QLineEdit>(c).setPlaceholderText(ToQt(text));
                  })),
          Declare("Text", PropertyType::Text, ApplyTo<EntryField, std::string>(FieldAccess::ApplyText),
                  ReadFrom<EntryField>([](const EntryField& c) { return FieldAccess::Text(c); })),
          Stored("AllowTabs", PropertyType::Boolean),
          Declare("TextAlignment", PropertyType::Enumeration, ApplyTo<EntryField, int64_t>([](EntryField& c, int64_t value) {
                    // setAlignment replaces both directions at once, so the vertical centring has
                    // to be given again each time.
                    As<QLineEdit>(c).setAlignment(HorizontalAlignment(value) | Qt::AlignVCenter);
                  })),
          Stored("AllowSpellChecking", PropertyType::Boolean),
          // 0 sets no limit on what the user may type.
          Declare("MaximumCharactersAllowed", PropertyType::Integer,
                  ApplyTo<EntryField, int64_t>([](EntryField& c, int64_t count) {
                    // A limit of 0 passed straight to Qt would let nothing be typed. Negative
                    // counts are treated as no limit too.
                    As<QLineEdit>(c).setMaxLength(count > 0 ? ClampToInt(count) : INT_MAX);
                  })),
          Stored("ValidationMask", PropertyType::Text),
          Declare("ReadOnly", PropertyType::Boolean,
                  ApplyTo<EntryField, bool>([](EntryField& c, bool on) { As<QLineEdit>(c).setReadOnly(on); })),
      }));
  return table;
}

const PropertyTable& TickBox::Properties() const {
  // VisualState: 0 unticked, 1 ticked, 2 mixed.
  static const PropertyTable table(
      &VisualTable(),
      WithFont({
          Declare("Caption", PropertyType::Text, ApplyTo<TickBox, std::string>([](TickBox& c, const std::string& text) {
                    As<qt::TickWidget>(c).SetCaption(ToQt(text));
                  })),
          Declare("VisualState", PropertyType::Enumeration, ApplyTo<TickBox, int64_t>([](TickBox& c, int64_t state) {
                    auto& box = As<QCheckBox>(c);
                    // Three-state mode is switched on only when the mixed state is asked for, so
                    // an ordinary box goes between ticked and unticked on a click.
                    if (state == 2) box.setTristate(true);
                    // States other than 1 and 2 end up unticked, so 3 reads back as 0.
                    box.setCheckState(state == 2 ? Qt::PartiallyChecked : state == 1 ? Qt::Checked : Qt::Unchecked);
                  }),
                  ReadFrom<TickBox>([](const TickBox& c) {
                    // Read from the widget, so a click by the user shows at once without a signal
                    // connection to record it.
                    const Qt::CheckState state = As<QCheckBox>(c).checkState();
                    return int64_t{state == Qt::PartiallyChecked ? 2 : state == Qt::Checked ? 1 : 0};
                  })),
      }));
  return table;
}

const PropertyTable& TextLabel::Properties() const {
  using Widget = qt::LabelWidget;
  static const PropertyTable table(
      &VisualTable(),
      WithFont({
          Declare("MultiLine", PropertyType::Boolean,
                  ApplyTo<TextLabel, bool>([](TextLabel& c, bool on) { As<Widget>(c).SetMultiLine(on); })),
          Stored("Selectable", PropertyType::Boolean),
          // 0 and 1 are one and the same alignment, read back as 1.
          Declare("TextAlignment", PropertyType::Enumeration, ApplyTo<TextLabel, int64_t>([](TextLabel& c, int64_t value) {
                    As<Widget>(c).SetAlignment(HorizontalAlignment(value));
                  }),
                  ReadFrom<TextLabel>([](const TextLabel& c) {
                    // Comparing for equality works because the label holds a horizontal flag
                    // alone; the vertical part is added only when it paints.
                    const Qt::Alignment alignment = As<Widget>(c).Alignment();
                    return int64_t{alignment == Qt::AlignHCenter ? 2 : alignment == Qt::AlignRight ? 3 : 1};
                  })),
          Declare("Text", PropertyType::Text, ApplyTo<TextLabel, std::string>([](TextLabel& c, const std::string& text) {
                    As<Widget>(c).SetText(ToQt(text));
                  })),
      }));
  return table;
}

const PropertyTable& ProgressMeter::Properties() const {
  // The steps go through the public setters, so the rule that value and maximum are ignored while
  // indeterminate holds for properties as well. Reading asks the meter and not the bar, so a value
  // of 2.5 comes back as 2.5 although the bar shows a whole number.
  static const PropertyTable table(
      &VisualTable(),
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
