// The control base and the visual base: the name, the frame in window coordinates, the
// parent, focus, enabling, showing, the tooltip, the font, and file drops.

#include <QApplication>
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/AppWindow.h"
#include "platform/Controls.h"
#include "platform/Runtime.h"
#include "platform/qt/Native.h"

namespace platform {
namespace {

using qt::ApplyTo;
using qt::ClampToInt;
using qt::Declare;
using qt::Get;
using qt::ReadFrom;
using qt::Stored;
using qt::ToQt;
using qt::WidgetOf;

// Positions are window coordinates whatever the parent, so a child of a frame is placed
// relative to the frame's own position in the content area.
void PlaceWidget(VisualControl& control) {
  QWidget& widget = WidgetOf(control);
  QWidget* content = control.Window().native().content;
  QWidget* parent = widget.parentWidget();
  // mapTo adds up the offsets of however many parents lie between, so nesting needs no special
  // case. With a parent at (20, 100) in the content area, a control at Left 50, Top 130 gets the
  // geometry position (30, 30).
  const QPoint origin = parent == content ? QPoint() : parent->mapTo(content, QPoint());
  widget.setGeometry(ClampToInt(control.Left()) - origin.x(), ClampToInt(control.Top()) - origin.y(), ClampToInt(control.Width()),
                     ClampToInt(control.Height()));
}

// An empty name puts the control straight on the content area; any other name must be that of
// another visual control of the same window. The parent is settled before PlaceWidget runs,
// because the same Left and Top give a different widget position under a different parent.
void ApplyInitialParent(VisualControl& control, const std::string& parentName) {
  QWidget* parent = control.Window().native().content;
  if (!parentName.empty()) {
    auto holder = std::dynamic_pointer_cast<VisualControl>(control.Window().ControlByName(parentName));
    // The cast gives null both when the name finds no control and when it finds one that is not
    // visual, so one test covers both. A control naming itself is refused too, as a widget cannot
    // be its own parent.
    if (!holder || holder.get() == &control)
      throw RunTimeError("The window has no control " + parentName + " that can hold " + control.Name() + ".");
    parent = &WidgetOf(*holder);
  }
  QWidget& widget = WidgetOf(control);
  if (widget.parentWidget() != parent) {
    widget.setParent(parent);  // hides the widget
    // The control's own Visible setting is put back, so a control that was meant to be hidden
    // stays hidden after the move.
    widget.setVisible(control.Visible());
  }
  PlaceWidget(control);
  // The tab chain is built parent by parent, so a move to another parent changes the control's
  // place in it even though its TabIndex stays the same.
  if (control.Window().native().constructed) qt::RefreshTabOrder(control.Window());
}

// Turning the stop off keeps the focus by click, and turning it on restores the policy held in
// naturalFocus, not a fixed one. A widget that naturally takes no focus stays at NoFocus either
// way, so this property can never make it focusable.
void ApplyTabStop(VisualControl& control, bool on) {
  VisualControl::Native& native = control.native();
  native.tabStop = on;
  const Qt::FocusPolicy withoutTab = native.naturalFocus == Qt::NoFocus ? Qt::NoFocus : Qt::ClickFocus;
  WidgetOf(control).setFocusPolicy(on ? native.naturalFocus : withoutTab);
}

// The font of a control that shows text. FontName "System" is the toolkit's default family;
// FontSize is in pixels, 0 leaving the default size.
void ApplyFont(VisualControl& control) {
  // The font is built anew from the application's font on every call, never from the widget's
  // present one. A property set back to its default, such as FontSize 0, therefore leaves nothing
  // behind from an earlier setting.
  QFont font = QApplication::font();
  const std::string family = Get<std::string>(control, "FontName");
  if (!family.empty() && family != "System") font.setFamily(ToQt(family));
  const float size = Get<float>(control, "FontSize");
  // The toolkit takes whole pixel sizes above zero: 12.5 rounds to 13, while 0.3 would round to 0
  // and is raised to 1.
  if (size > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  font.setBold(Get<bool>(control, "Bold"));
  font.setItalic(Get<bool>(control, "Italic"));
  font.setUnderline(Get<bool>(control, "Underline"));
  QWidget& widget = WidgetOf(control);
  // A tick box keeps the font asked for apart from the one it may shrink to, so it has to be told
  // through its own method; a plain setFont would not state what was asked.
  if (auto* tick = dynamic_cast<qt::TickWidget*>(&widget)) {
    tick->SetCaptionFont(font);
  } else {
    widget.setFont(font);
  }
}

template <class Value>
PropertyDescriptor FontEntry(const char* name, PropertyType type, std::optional<PropertyValue> initial = std::nullopt) {
  // The handler ignores the value it is given and has ApplyFont read all the font properties
  // again, so one handler serves every entry whatever its type.
  return {name, type, ApplyTo<VisualControl, Value>([](VisualControl& c, const Value&) { ApplyFont(c); }), {}, std::move(initial)};
}

}  // namespace

namespace qt {

// Appends the font entries after the control's own. FontUnit is only stored: ApplyFont never reads
// it, and sizes count as pixels whatever it says.
std::vector<PropertyDescriptor> WithFont(std::vector<PropertyDescriptor> own) {
  own.push_back(FontEntry<std::string>("FontName", PropertyType::Text, std::string("System")));
  own.push_back(FontEntry<float>("FontSize", PropertyType::Single));
  own.push_back(Stored("FontUnit", PropertyType::ByteEnumeration));
  own.push_back(FontEntry<bool>("Bold", PropertyType::Boolean));
  own.push_back(FontEntry<bool>("Italic", PropertyType::Boolean));
  own.push_back(FontEntry<bool>("Underline", PropertyType::Boolean));
  return own;
}

// Values other than 2 and 3, 0 and unknown ones included, fall back to the left.
Qt::Alignment HorizontalAlignment(int64_t value) {
  switch (value) {
    case 2:
      return Qt::AlignHCenter;
    case 3:
      return Qt::AlignRight;
    default:
      return Qt::AlignLeft;
  }
}

}  // namespace qt

// ---- Control ----------------------------------------------------------------------------

Control::~Control() = default;

// The root of the property tables, hence the null parent; VisualControl's table names this one as
// its parent. It is built on the first call and shared by the controls after that.
const PropertyTable& Control::Properties() const {
  static const PropertyTable table(
      nullptr, {
                   Declare("Name", PropertyType::Text,
                           ApplyTo<Control, std::string>([](Control& c, const std::string& name) { c.name_ = name; }),
                           ReadFrom<Control>([](const Control& c) { return c.Name(); })),
                   Stored("Index", PropertyType::Integer, int64_t{INT32_MIN}),
                   Stored("_mIndex", PropertyType::Integer),
                   Stored("_mPanelIndex", PropertyType::Integer),
                   Stored("_mInitialParent", PropertyType::Text),
                   Stored("_mName", PropertyType::Text),
               });
  return table;
}

// ---- VisualControl ----------------------------------------------------------------------

VisualControl::VisualControl(AppWindow& window, std::unique_ptr<Native> native) : Control(window), native_(std::move(native)) {
  QWidget& widget = WidgetOf(*this);
  // Drops are taken by the window's content area and routed from there, so no widget may
  // take one itself (a text field would insert the dropped file's URL into its text).
  widget.setAcceptDrops(false);
}

VisualControl::~VisualControl() = default;

// The flag holds the control's own setting, which can differ from the widget's state: the toolkit
// also reports a widget as disabled while its parent is.
void VisualControl::SetEnabled(bool enabled) {
  RequireUiThread();
  enabled_ = enabled;
  WidgetOf(*this).setEnabled(enabled);
}

// This only records the kind for AcceptsFileDropOf to match against; the widget itself stays
// closed to drops.
void VisualControl::AcceptFileDrop(const std::string& kindName) {
  RequireUiThread();
  acceptedKinds_.Add(kindName);
}

bool VisualControl::AcceptsFileDropOf(const std::string& fileName) const { return acceptedKinds_.Matches(fileName); }

void VisualControl::SetDropObjectHandler(DropObjectHandler handler) {
  RequireUiThread();
  dropObject_ = std::move(handler);
}

// Without a handler the payload is left untouched. Otherwise it is wound back first, so the
// handler starts at the first item however far the payload had been read before. The lambda holds
// the payload and action by reference, so they are good only for the length of this call.
void VisualControl::RaiseDropObject(DropPayload& payload, int64_t action) {
  if (!dropObject_) return;
  payload.MoveFirst();
  RaiseEvent([&] { dropObject_(&payload, action); });
}

// While a record is being applied the event is dropped, not queued, so setting properties from the
// record does not run the application's handlers.
void VisualControl::RaiseEvent(const std::function<void()>& event) {
  if (ApplyingRecord()) return;
  Runtime::InvokeHandler(event);
}

const PropertyTable& VisualControl::Properties() const {
  using V = VisualControl;
  // A frame entry keeps its coordinate and places the widget.
  auto frame = [](int64_t V::*coordinate) {
    return ApplyTo<V, int64_t>([coordinate](V& c, int64_t value) {
      // Stored before placing, because PlaceWidget reads the whole frame back from the control.
      // The member pointer is captured by value, as the table outlives this call.
      c.*coordinate = value;
      PlaceWidget(c);
    });
  };
  auto tabStop = ApplyTo<V, bool>(ApplyTabStop);
  auto readTabStop = ReadFrom<V>([](const V& c) { return c.native().tabStop; });
  // Built once for the visual controls together, so the entries capture no control and work on the
  // one passed to them.
  static const PropertyTable table(
      &Control::Properties(),
      {
          Declare("Left", PropertyType::Integer, frame(&V::left_), ReadFrom<V>([](const V& c) { return c.Left(); })),
          Declare("Top", PropertyType::Integer, frame(&V::top_), ReadFrom<V>([](const V& c) { return c.Top(); })),
          Declare("Width", PropertyType::Integer, frame(&V::width_), ReadFrom<V>([](const V& c) { return c.Width(); })),
          Declare("Height", PropertyType::Integer, frame(&V::height_), ReadFrom<V>([](const V& c) { return c.Height(); })),
          // The edge locks, the tab panel and Transparent are kept as given: controls keep their
          // place, and there are no tab panels.
          Stored("LockLeft", PropertyType::Boolean, true),
          Stored("LockTop", PropertyType::Boolean, true),
          Stored("LockRight", PropertyType::Boolean),
          Stored("LockBottom", PropertyType::Boolean),
          Declare("TabIndex", PropertyType::Integer, ApplyTo<V, int64_t>([](V& c, int64_t) {
                    // Indexes are compared only among controls with the same parent, and equal
                    // ones keep the window's control order. The controls inside a frame with
                    // TabIndex 0 thus all come before the frame's sibling with TabIndex 1.
                    if (c.Window().native().constructed) qt::RefreshTabOrder(c.Window());
                  })),
          Stored("TabPanelIndex", PropertyType::Integer),
          Stored("PanelIndex", PropertyType::Integer),
          // TabStop is the older name of AllowTabStop: both set the one flag.
          Declare("TabStop", PropertyType::Boolean, tabStop, readTabStop),
          Declare("AllowTabStop", PropertyType::Boolean, tabStop, readTabStop),
          Stored("AllowAutoDeactivate", PropertyType::Boolean, true),
          Declare("Enabled", PropertyType::Boolean, ApplyTo<V, bool>([](V& c, bool on) { c.SetEnabled(on); }),
                  ReadFrom<V>([](const V& c) { return c.Enabled(); })),
          Stored("Transparent", PropertyType::Boolean),
          Declare("Visible", PropertyType::Boolean, ApplyTo<V, bool>([](V& c, bool on) {
                    // Kept apart from the widget's state, which also reads as not visible while
                    // the window or a parent is hidden. ApplyInitialParent restores the showing
                    // from this setting.
                    c.visible_ = on;
                    WidgetOf(c).setVisible(on);
                  }),
                  ReadFrom<V>([](const V& c) { return c.Visible(); })),
          Declare("Tooltip", PropertyType::Text, ApplyTo<V, std::string>([](V& c, const std::string& text) {
                    c.tooltip_ = text;
                    WidgetOf(c).setToolTip(ToQt(text));
                  }),
                  ReadFrom<V>([](const V& c) { return c.Tooltip(); })),
          Declare("InitialParent", PropertyType::Text, ApplyTo<V, std::string>(ApplyInitialParent)),
      });
  return table;
}

}  // namespace platform
