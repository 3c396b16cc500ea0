// The controls on Qt widgets: their property tables, typed accessors and events.

#include "platform/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/AppWindow.h"
#include "platform/FileKind.h"
#include "platform/Runtime.h"
#include "platform/qt/Native.h"

namespace platform {

// ---- shared helpers ---------------------------------------------------------------------

namespace qt {

// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647, where a plain cast would
// give a negative number. The type is spelled out because std::clamp needs its three arguments to
// be of one type.
int ClampToInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

QColor ToQColor(const ColorGroup& color) { return QColor(color.Red(), color.Green(), color.Blue(), color.Alpha()); }

// Starts from the widget's present palette so that other roles keep their colours: a field can be
// given a background and a text colour in either order.
void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget.palette();
  // Set for the three groups alike, so that the colour stays when the window loses the focus or
  // the control is disabled.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, role, color);
  widget.setPalette(palette);
}

// The one way from a control to its widget, so a lost widget ends in an exception here and not in
// a null dereference in the caller. The message can still be built, as the name comes from the
// property record and needs no widget.
QWidget& WidgetOf(const VisualControl& control) {
  QWidget* widget = control.native().widget.data();
  if (!widget) throw RuntimeException("The control " + control.Name() + " has lost its window.");
  return *widget;
}

// Searches the window's controls in order and gives null when none matches. The comparison is by
// identity, so a widget nested inside a control's own widget is not found.
VisualControl* ControlOfWidget(const AppWindow& window, const QWidget* widget) {
  for (int64_t i = 0; i < window.ControlCount(); ++i) {
    // Null for a control without a visual side, which is then passed over.
    auto* control = dynamic_cast<VisualControl*>(window.ControlAt(i).get());
    if (control && control->native().widget.data() == widget) return control;
  }
  return nullptr;
}

// ---- SliderWidget -----------------------------------------------------------------------

SliderWidget::SliderWidget(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

// The style decides where the handle is, so it is asked for the rectangle. The option carries the
// current range and position, which makes the answer valid only until the slider moves or is
// resized.
QRect SliderWidget::HandleRect() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

QRect SliderWidget::GrooveRect() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
}

// Gives the point where the handle's centre would lie at a fraction of the range, without moving
// the slider. The handle's left edge travels over the groove less its own width. With a groove of
// 210 at x 0, a handle of 10 and the range 0 to 100, the fraction 0.25 gives value 25, offset 50
// and x 55.
QPoint SliderWidget::HandleCentreAt(double fraction) const {
  const QRect groove = GrooveRect();
  const QRect handle = HandleRect();
  const int span = groove.width() - handle.width();
  // Goes by way of a whole value, because the handle can only stand on one: in a range of 0 to 3
  // the fraction 0.5 gives 1.5 and is rounded to 2. Fractions outside 0 to 1 are taken as the
  // nearer end.
  const int value = minimum() + static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * (maximum() - minimum())));
  const int offset = QStyle::sliderPositionFromValue(minimum(), maximum(), value, span);
  return QPoint(groove.x() + offset + handle.width() / 2, handle.center().y());
}

// ---- fitting texts ------------------------------------------------------------------------

QFont ShrunkToFit(QFont font, const QString& text, int width) {
  // Starts from QFontInfo because a font given in points has no pixel size of its own. A font
  // already at or below the minimum comes back unchanged.
  for (int pixels = QFontInfo(font).pixelSize(); pixels > kMinimumPixelSize; --pixels) {
    // Measures the current size before going one smaller, so the largest size that fits is
    // returned. The minimum itself is not measured: if it were 9, a font of 12 would be tried at
    // 12, 11 and 10 and then returned at 9, even if the text is still too wide.
    if (QFontMetrics(font).horizontalAdvance(text) <= width) break;
    font.setPixelSize(pixels - 1);
  }
  return font;
}

// Keeps the font as asked for apart from the one in use. Each refit starts from it, so a caption
// that was shrunk grows back when the box gets wider.
void TickWidget::SetCaptionFont(const QFont& font) {
  asked_ = font;
  Refit();
}

void TickWidget::SetCaption(const QString& text) {
  setText(text);
  // After setText, since Refit measures the text the widget holds.
  Refit();
}

// Measures with the font in use, already shrunk by Refit. It is therefore false only when the
// caption is too wide even after shrinking.
bool TickWidget::CaptionFits() const { return QFontMetrics(font()).horizontalAdvance(text()) <= CaptionWidth(); }

void TickWidget::resizeEvent(QResizeEvent* event) {
  QCheckBox::resizeEvent(event);
  // The width for the caption follows the widget's, so the font has to be chosen again.
  Refit();
}

// The style is asked for the contents area, which leaves out the tick mark and its spacing; the
// full width of the widget would be too much.
int TickWidget::CaptionWidth() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).width();
}

// Must start from asked_ and not from font(): taking the already shrunk font would let the text
// get smaller with every call but never larger.
void TickWidget::Refit() { setFont(ShrunkToFit(asked_, text(), CaptionWidth())); }

// ---- LabelWidget ------------------------------------------------------------------------

LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent) {
  // Keeps QLabel from taking a text with tags for rich text, so that it is shown as written.
  setTextFormat(Qt::PlainText);
  // Replaces QLabel's default, which also contains vertical centring. Alignment() then holds a
  // horizontal flag alone, on which the TextAlignment property relies when it reads back.
  setAlignment(Qt::AlignLeft);
}

// Works out what to paint without changing the label: font() and text() stay as they were set, and
// the next paint starts from them again.
LabelWidget::Fitted LabelWidget::Fit() const {
  const int available = contentsRect().width();
  // Wrapped text gets more lines instead of a smaller font, so it is neither shrunk nor cut.
  if (wordWrap()) return {font(), text()};
  const QFont font = ShrunkToFit(this->font(), text(), available);
  // Comes into play only when the smallest font is still too wide; a text that fits comes back
  // whole. Cutting in the middle keeps both the beginning and the end readable.
  return {font, QFontMetrics(font).elidedText(text(), Qt::ElideMiddle, available)};
}

// Draws the text itself in place of QLabel's painting, which knows nothing of the shrunk font and
// the cut text that Fit returns.
void LabelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Disabled is tested first, so a disabled label looks disabled in an active window too.
  const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled : isActiveWindow() ? QPalette::Active : QPalette::Inactive;
  painter.setPen(palette().color(group, QPalette::WindowText));
  const Fitted fitted = Fit();
  painter.setFont(fitted.font);
  // A wrapped text starts at the top and runs down; a single line sits in the middle of the
  // height.
  const Qt::Alignment vertical = wordWrap() ? Qt::AlignTop : Qt::AlignVCenter;
  // drawText takes alignment and text flags in one int, hence the cast. TextSingleLine treats line
  // breaks as spaces, so a text that contains them stays on its one line.
  const int flags = static_cast<int>(Alignment() | vertical) | (wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
  painter.drawText(contentsRect(), flags, fitted.text);
}

// ---- MeterWidget ------------------------------------------------------------------------

MeterWidget::MeterWidget(QWidget* parent) : QProgressBar(parent) {
  setTextVisible(false);
  timer_.setInterval(kStepMilliseconds);
  // A coarse timer may be a little off, which doesn't matter for an animation, and lets the system
  // group its wake-ups.
  timer_.setTimerType(Qt::CoarseTimer);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] {
    // One round covers the way there and back without repeating the end positions. With 5
    // positions there are 8 steps, 0 to 7, after which it begins again at 0.
    step_ = (step_ + 1) % (2 * (kPositions - 1));
    update();
  });
}

// Starts the block at the left on each call, including a call that leaves the mode as it was.
// ProgressMeter::SetIndeterminate avoids this by returning early when nothing changes.
void MeterWidget::SetBusy(bool on) {
  busy_ = on;
  step_ = 0;
  FollowVisibility();
  update();
}

// The timer runs only while the bar is busy and visible, so a hidden meter costs nothing. To be
// called after either of the two has changed.
void MeterWidget::FollowVisibility() {
  if (busy_ && isVisible()) {
    // Starting a running timer would begin its interval anew and delay the next step.
    if (!timer_.isActive()) timer_.start();
  } else {
    timer_.stop();
  }
}

void MeterWidget::showEvent(QShowEvent* event) {
  QProgressBar::showEvent(event);
  // By the time of this event isVisible is already true, so a meter set busy while hidden starts
  // moving here.
  FollowVisibility();
}

void MeterWidget::hideEvent(QHideEvent* event) {
  QProgressBar::hideEvent(event);
  // The widget no longer counts as visible here, so this stops the timer. step_ is kept, and the
  // block goes on from the same place when shown again.
  FollowVisibility();
}

QRect MeterWidget::BlockRect() const {
  // Leaves room for the frame that paintEvent draws along the edge.
  const QRect track = rect().adjusted(2, 2, -2, -2);
  // A fifth of the track, but at least 4 pixels so that it can still be seen in a narrow meter.
  const int width = std::max(4, track.width() / 5);
  // Folds the second half of the round back. With 5 positions, steps 0 to 4 stand for themselves
  // and 5, 6 and 7 become 3, 2 and 1.
  const int position = step_ < kPositions ? step_ : 2 * (kPositions - 1) - step_;
  // Multiplies before dividing so that integer division loses less than a pixel. A meter 204 wide
  // has a track of 200 starting at 2 and a block of 40; of 5 positions, number 2 gives 2 + 160 * 2
  // / 4 = 82, and number 4 gives 162, where the block ends flush with the track.
  const int left = track.left() + (track.width() - width) * position / (kPositions - 1);
  return QRect(left, track.top(), width, track.height());
}

// Busy: a framed empty track with the block on it, drawn directly. (The style's own groove
// costs far more for each picture, as it has the toolkit's worker threads help draw it.)
void MeterWidget::paintEvent(QPaintEvent* event) {
  // With a known value the normal progress bar is drawn, and the moving block plays no part.
  if (!busy_) {
    QProgressBar::paintEvent(event);
    return;
  }
  const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
  QPainter painter(this);
  painter.setPen(palette().color(group, QPalette::Mid));
  painter.setBrush(palette().color(group, QPalette::Base));
  // One pixel less each way, because drawRect puts its right and bottom lines just outside the
  // rectangle it is given.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.fillRect(BlockRect(), palette().color(group, QPalette::Highlight));
}

}  // namespace qt

namespace {

using qt::ClampToInt;
using qt::Declare;
using qt::Get;
using qt::FromQt;
using qt::ToQt;
using qt::WidgetOf;

// The cast is not checked at run time, so the type must be the one the kind's constructor created
// with NewNative, or a base class of it.
template <class Widget>
Widget& As(const VisualControl& control) {
  return static_cast<Widget&>(WidgetOf(control));
}

// Adapters from a function of the kind to a descriptor's apply and read steps.
template <class Kind, class Value, class Function>
auto ApplyTo(Function function) {
  // Both types have to match the entry: the cast to Kind is unchecked, and std::get throws if the
  // value holds another type. An entry of type Single therefore needs float, and Double needs
  // double.
  return [function](PropertyHolder& holder, const PropertyValue& value) {
    function(static_cast<Kind&>(holder), std::get<Value>(value));
  };
}
template <class Kind, class Function>
auto ReadFrom(Function function) {
  // The result is converted to a PropertyValue, which is why functions that read an int from a
  // widget turn it into int64_t first.
  return [function](const PropertyHolder& holder) -> PropertyValue { return function(static_cast<const Kind&>(holder)); };
}

PropertyDescriptor Stored(const char* name, PropertyType type, std::optional<PropertyValue> initial = std::nullopt) {
  // With both steps left empty, the property touches no widget: it is only kept and read back.
  return {name, type, {}, {}, std::move(initial)};
}

// Creates the widget of a new control as a child of the window's content area.
template <class Widget>
std::unique_ptr<VisualControl::Native> NewNative(AppWindow& window) {
  RequireUiThread();
  // The parent owns the widget in Qt's terms, but the control may also go first; its destructor
  // then deletes the widget.
  return std::make_unique<VisualControl::Native>(new Widget(window.native().content));
}

// Horizontal alignment of a text: 0 (the default) and 1 left, 2 centre, 3 right.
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

// ---- the control base and the visual base ------------------------------------------------

const PropertyTable& ControlTable() {
  // These entries have no steps, since the control base has no widget to act on. The table is
  // static because the visual table keeps a pointer to it.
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
  // Directly in the content area nothing is subtracted. In a frame at (30, 40), a child with Left
  // 45 and Top 70 is placed at (15, 30) within it.
  const QPoint origin = parent == content ? QPoint() : parent->mapTo(content, QPoint());
  widget.setGeometry(ClampToInt(control.Left()) - origin.x(), ClampToInt(control.Top()) - origin.y(), ClampToInt(control.Width()),
                     ClampToInt(control.Height()));
}

void ApplyInitialParent(VisualControl& control, const std::string& parentName) {
  QWidget* parent = control.Window().native().content;
  if (!parentName.empty()) {
    auto holder = std::dynamic_pointer_cast<VisualControl>(control.Window()._ControlByName(parentName));
    // Rejects unknown names, controls that have no widget and the control itself, since a widget
    // can't be its own parent. Nothing has been changed up to here, so a failed assignment leaves
    // the widget where it was.
    if (!holder || holder.get() == &control)
      throw RuntimeException("The window has no control " + parentName + " that can hold " + control.Name() + ".");
    parent = &WidgetOf(*holder);
  }
  QWidget& widget = WidgetOf(control);
  // Setting the same parent again would hide the widget and show it once more without need.
  if (widget.parentWidget() != parent) {
    widget.setParent(parent);  // hides the widget
    widget.setVisible(control.Visible());
  }
  // Also runs when the parent was kept, which is harmless, since it computes the same place from
  // the same properties.
  PlaceWidget(control);
  if (control.Window().native().constructed) qt::RefreshTabOrder(control.Window());
}

// Turning the stop off takes away only the Tab key: a widget that accepts focus can still get it
// by a click. One that by nature takes no focus doesn't gain any in either case, so the flag is
// held separately for reading back.
void ApplyTabStop(VisualControl& control, bool on) {
  VisualControl::Native& native = control.native();
  native.tabStop = on;
  const Qt::FocusPolicy withoutTab = native.naturalFocus == Qt::NoFocus ? Qt::NoFocus : Qt::ClickFocus;
  WidgetOf(control).setFocusPolicy(on ? native.naturalFocus : withoutTab);
}

PropertyTable MakeVisualTable() {
  // Shared by Left, Top, Width and Height. The value is ignored and PlaceWidget reads the four
  // properties, which works only if the new one is recorded before this step runs.
  auto place = ApplyTo<VisualControl, int64_t>([](VisualControl& c, int64_t) { PlaceWidget(c); });
  auto tabStop = ApplyTo<VisualControl, bool>(ApplyTabStop);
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
                    // Refreshes the order of the whole window, as one index can shift the place of
                    // other controls. While the window is being constructed, the index is only
                    // recorded.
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
  // Static so that its address stays valid: the tables of the kinds point to it as their parent.
  static const PropertyTable table = MakeVisualTable();
  return table;
}

// The font of a control that shows text. FontName "System" is the toolkit's default family;
// FontSize is in pixels, 0 leaving the default size.
void ApplyFont(VisualControl& control) {
  // Rebuilds the font from the application's default each time, so a property turned off leaves no
  // trace of its earlier value.
  QFont font = QApplication::font();
  const std::string family = Get<std::string>(control, "FontName");
  if (!family.empty() && family != "System") font.setFamily(ToQt(family));
  const float size = Get<float>(control, "FontSize");
  // Rounds to whole pixels and keeps at least 1, as Qt accepts no pixel size of 0: 0.4 becomes 1
  // and 10.6 becomes 11.
  if (size > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  font.setBold(Get<bool>(control, "Bold"));
  font.setItalic(Get<bool>(control, "Italic"));
  font.setUnderline(Get<bool>(control, "Underline"));
  QWidget& widget = WidgetOf(control);
  // The tick widget has to keep the full-size font to refit its caption later. Calling setFont on
  // it would last only until the next change of caption or size.
  if (auto* tick = dynamic_cast<qt::TickWidget*>(&widget)) {
    tick->SetCaptionFont(font);
  } else {
    widget.setFont(font);
  }
}

// Makes an entry that rebuilds the whole font whichever of its properties was set; the value
// itself is read back by ApplyFont.
template <class Kind, class Value>
PropertyDescriptor FontEntry(const char* name, PropertyType type, std::optional<PropertyValue> initial = std::nullopt) {
  return {name, type, ApplyTo<Kind, Value>([](Kind& c, const Value&) { ApplyFont(c); }), {}, std::move(initial)};
}

// Adds the font properties to a kind's own list. Kinds without text, such as the slider and the
// meter, don't use it, and ApplyFont must not be called for them, since it asks for these
// properties by name.
std::vector<PropertyDescriptor> WithFont(std::vector<PropertyDescriptor> own) {
  own.push_back(FontEntry<VisualControl, std::string>("FontName", PropertyType::Text, std::string("System")));
  own.push_back(FontEntry<VisualControl, float>("FontSize", PropertyType::Single));
  own.push_back(Stored("FontUnit", PropertyType::ByteEnumeration));
  own.push_back(FontEntry<VisualControl, bool>("Bold", PropertyType::Boolean));
  own.push_back(FontEntry<VisualControl, bool>("Italic", PropertyType::Boolean));
  own.push_back(FontEntry<VisualControl, bool>("Underline", PropertyType::Boolean));
  return own;
}

}  // namespace

// ---- Control and VisualControl -----------------------------------------------------------

Control::~Control() = default;

std::string Control::Name() const { return Get<std::string>(*this, "Name"); }

const PropertyTable& Control::Properties() const { return ControlTable(); }

VisualControl::VisualControl(AppWindow& window, std::unique_ptr<Native> native) : Control(window), native_(std::move(native)) {
  // native_ has been filled before the body runs, which WidgetOf relies on.
  QWidget& widget = WidgetOf(*this);
  // Drops are taken by the window's content area and routed from there, so no widget may
  // take one itself (a text field would insert the dropped file's URL into its text).
  widget.setAcceptDrops(false);
  // Qt doesn't show a child by itself when it is added to a parent that is already visible.
  // Showing it here also agrees with the initial value true of the Visible property.
  widget.show();
}

// Either side may go first. If the window's content area has already deleted the widget, the
// pointer is null and nothing is left to do; otherwise deleting it here also removes it from its
// parent. Widgets placed inside it go with it, and WidgetOf then throws for their controls.
VisualControl::~VisualControl() {
  if (native_ && native_->widget) delete native_->widget.data();
}

// No read step is declared for the geometry, so these give what was asked for, in window
// coordinates, and not the widget's position inside a frame.
int64_t VisualControl::Left() const { return Get<int64_t>(*this, "Left"); }
int64_t VisualControl::Top() const { return Get<int64_t>(*this, "Top"); }
int64_t VisualControl::Width() const { return Get<int64_t>(*this, "Width"); }
int64_t VisualControl::Height() const { return Get<int64_t>(*this, "Height"); }
bool VisualControl::Enabled() const { return Get<bool>(*this, "Enabled"); }
// Goes through the property, so that the record and the widget change together.
void VisualControl::SetEnabled(bool enabled) { SetProperty("Enabled", enabled); }
// What was set for this control alone: it can be true while the window is still hidden.
bool VisualControl::Visible() const { return Get<bool>(*this, "Visible"); }
std::string VisualControl::Tooltip() const { return Get<std::string>(*this, "Tooltip"); }

void VisualControl::AcceptFileDrop(const std::string& kindName) {
  RequireUiThread();
  acceptedKinds_.Add(kindName);
}

bool VisualControl::AcceptsFileDropOf(const std::string& fileName) const { return acceptedKinds_.Matches(fileName); }

// Handlers add up and are called in the order they were added; adding the same one twice makes it
// run twice.
void VisualControl::AddDropObjectHandler(DropObjectHandler handler) {
  RequireUiThread();
  dropHandlers_.push_back(std::move(handler));
}

void VisualControl::RaiseDropObject(DropPayload& payload, int64_t action) {
  // Iterates over a copy because a handler may add another, which could move the list in memory. A
  // handler added this way first runs at the next drop.
  const std::vector<DropObjectHandler> handlers = dropHandlers_;
  for (const DropObjectHandler& handler : handlers) {
    // Rewound for each handler, since the one before may have moved on through the items.
    payload.MoveFirst();
    RaiseEvent([&] { handler(&payload, action); });
  }
}

void VisualControl::RaiseEvent(const std::function<void()>& event) {
  // A record being applied sets properties that make widgets send signals. Their events are
  // discarded here, in one place for handlers that go through this method.
  if (ApplyingRecord()) return;
  Runtime::InvokeHandler(event);
}

const PropertyTable& VisualControl::Properties() const { return VisualTable(); }

// ---- FrameBox ---------------------------------------------------------------------------

FrameBox::FrameBox(AppWindow& window) : VisualControl(window, NewNative<QGroupBox>(window)) {}

std::string FrameBox::Caption() const { return Get<std::string>(*this, "Caption"); }

const PropertyTable& FrameBox::Properties() const {
  static const PropertyTable table(
      &VisualTable(),
      WithFont({
          Declare("Caption", PropertyType::Text, ApplyTo<FrameBox, std::string>([](FrameBox& c, const std::string& text) {
                    As<QGroupBox>(c).setTitle(ToQt(text));
                  })),
      }));
  return table;
}

// ---- ValueSlider ------------------------------------------------------------------------

// The slider keeps the value asked for and moves back to it whenever its range changes, so
// that a value set before its range survives.
struct SliderAccess {
  // Runs a change with the flag set by which ValueMoved recognises that the user didn't cause it.
  template <class Change>
  static void ByProgram(ValueSlider& slider, Change change) {
    VisualControl::Native& native = slider.native();
    // The old state is restored, not simply cleared, because calls can nest: a value handler that
    // sets the value again runs inside the outer change, which must still count as made by program
    // afterwards.
    const bool previous = native.changingByProgram;
    native.changingByProgram = true;
    try {
      change(As<qt::SliderWidget>(slider));
    } catch (...) {
      // Without this, an exception would leave the flag set, and later moves by the user would no
      // longer be recorded.
      native.changingByProgram = previous;
      throw;
    }
    native.changingByProgram = previous;
  }
  static void ApplyValue(ValueSlider& slider, int64_t value) {
    // Recorded as given, before the widget limits it to its range.
    slider.requestedValue_ = value;
    ByProgram(slider, [value](QSlider& widget) { widget.setValue(ClampToInt(value)); });
  }
  static void ApplyMinimum(ValueSlider& slider, int64_t minimum) {
    ByProgram(slider, [&](QSlider& widget) {
      // Raising the minimum can push the widget's value up, but the flag keeps requestedValue_ as
      // it was. With 10 asked for, a minimum of 20 shows 20; back at 0, the next line returns the
      // slider to 10.
      widget.setMinimum(ClampToInt(minimum));
      widget.setValue(ClampToInt(slider.requestedValue_));
    });
  }
  static void ApplyMaximum(ValueSlider& slider, int64_t maximum) {
    ByProgram(slider, [&](QSlider& widget) {
      widget.setMaximum(ClampToInt(maximum));
      // Picks up a value that was set too early: with the range 0 to 100, a value of 150 stops at
      // 100, and once the maximum is 200 this moves it to 150.
      widget.setValue(ClampToInt(slider.requestedValue_));
    });
  }
  static void ValueMoved(ValueSlider& slider, int value) {
    // A move by the user becomes the new value asked for, so a later change of range no longer
    // returns to the one set by program before.
    if (!slider.native().changingByProgram) slider.requestedValue_ = value;
    // Copied, so that a handler may add others while the list is being gone through. Handlers run
    // for moves by program too, unless RaiseEvent holds them back.
    const auto handlers = slider.valueChangedHandlers_;
    for (const auto& handler : handlers) slider.RaiseEvent(handler);
  }
};

ValueSlider::ValueSlider(AppWindow& window) : VisualControl(window, NewNative<qt::SliderWidget>(window)) {
  auto& widget = As<qt::SliderWidget>(*this);
  widget.setRange(0, 100);
  widget.setSingleStep(1);
  widget.setPageStep(20);
  widget.setTracking(true);
  // Made after the setup, so the initial range and steps raise no event. Having the widget as
  // context ends the connection when the widget is destroyed.
  QObject::connect(&widget, &QSlider::valueChanged, &widget, [this](int value) { SliderAccess::ValueMoved(*this, value); });
}

// Read from the widget, so it lies within the range even when the value asked for doesn't.
int64_t ValueSlider::Value() const { return Get<int64_t>(*this, "Value"); }
void ValueSlider::SetValue(int64_t value) { SetProperty("Value", value); }
int64_t ValueSlider::MinimumValue() const { return Get<int64_t>(*this, "MinimumValue"); }
int64_t ValueSlider::MaximumValue() const { return Get<int64_t>(*this, "MaximumValue"); }
int64_t ValueSlider::LineStep() const { return Get<int64_t>(*this, "LineStep"); }
int64_t ValueSlider::PageStep() const { return Get<int64_t>(*this, "PageStep"); }

void ValueSlider::AddValueChangedHandler(std::function<void()> handler) {
  RequireUiThread();
  valueChangedHandlers_.push_back(std::move(handler));
}

const PropertyTable& ValueSlider::Properties() const {
  using Widget = qt::SliderWidget;
  // Bounds and value are read live, since Qt keeps them consistent by itself: a maximum set below
  // the minimum pulls the minimum down with it. AllowLiveScrolling has no read step and reports
  // what was set.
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

// ---- PressButton ------------------------------------------------------------------------

PressButton::PressButton(AppWindow& window) : VisualControl(window, NewNative<QPushButton>(window)) {
  auto& widget = As<QPushButton>(*this);
  // Otherwise a focused button in a dialog would answer the Enter key without its Default property
  // being set.
  widget.setAutoDefault(false);
  QObject::connect(&widget, &QPushButton::clicked, &widget, [this] {
    // A copy, as in ValueMoved, because a handler may add another one to this button.
    const auto handlers = pressedHandlers_;
    for (const auto& handler : handlers) RaiseEvent(handler);
  });
}

std::string PressButton::Caption() const { return Get<std::string>(*this, "Caption"); }
bool PressButton::IsDefault() const { return Get<bool>(*this, "Default"); }
// The flag is stored without reaching the widget: the button itself doesn't react to it.
bool PressButton::IsCancel() const { return Get<bool>(*this, "Cancel"); }

// Uses the widget's own click, so handlers run by the same path as for a click by the user.
void PressButton::Press() {
  RequireUiThread();
  As<QPushButton>(*this).click();  // does nothing while the button is disabled
}

void PressButton::AddPressedHandler(std::function<void()> handler) {
  RequireUiThread();
  pressedHandlers_.push_back(std::move(handler));
}

const PropertyTable& PressButton::Properties() const {
  // Default reaches the widget through its apply step, but is read back from the record like
  // Caption, as neither has a read step.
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

// ---- EntryField -------------------------------------------------------------------------

struct FieldAccess {
  static void ApplyText(EntryField& field, const std::string& text) {
    // The full text is kept here because the widget may cut it: with a limit of 3 characters,
    // setting "abcd" shows "abc", while Text() still gives "abcd".
    field.text_ = text;
    As<QLineEdit>(field).setText(ToQt(text));
  }
  static const std::string& Text(const EntryField& field) { return field.text_; }
  // After an edit the widget's text is the one that counts, and it replaces whatever was set
  // before.
  static void Typed(EntryField& field, const QString& text) { field.text_ = FromQt(text); }
};

EntryField::EntryField(AppWindow& window) : VisualControl(window, NewNative<QLineEdit>(window)) {
  auto& widget = As<QLineEdit>(*this);
  // Removes Qt's own limit of 32767 characters, so that long texts are not cut unless
  // MaximumCharactersAllowed asks for it.
  widget.setMaxLength(INT_MAX);
  // textEdited reports edits by the user only. With textChanged, the setText in ApplyText would
  // come back here and replace the stored text by the possibly shortened one.
  QObject::connect(&widget, &QLineEdit::textEdited, &widget, [this](const QString& text) { FieldAccess::Typed(*this, text); });
}

std::string EntryField::Text() const { return Get<std::string>(*this, "Text"); }
void EntryField::SetText(const std::string& text) { SetProperty("Text", text); }

void EntryField::SetBackgroundColor(const ColorGroup& color) {
  RequireUiThread();
  // Base is the role a line edit fills its background with; the Window role would not colour the
  // inside of the field.
  qt::SetPaletteColor(WidgetOf(*this), QPalette::Base, qt::ToQColor(color));
}

void EntryField::SetTextColor(const ColorGroup& color) {
  RequireUiThread();
  qt::SetPaletteColor(WidgetOf(*this), QPalette::Text, qt::ToQColor(color));
}

const PropertyTable& EntryField::Properties() const {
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
                    // The vertical flag is added because setAlignment sets both directions and
                    // HorizontalAlignment supplies only one.
                    As<QLineEdit>(c).setAlignment(HorizontalAlignment(value) | Qt::AlignVCenter);
                  })),
          Stored("AllowSpellChecking", PropertyType::Boolean),
          // 0 sets no limit on what the user may type.
          Declare("MaximumCharactersAllowed", PropertyType::Integer,
                  ApplyTo<EntryField, int64_t>([](EntryField& c, int64_t count) {
                    // Zero and negative counts mean no limit, so they become INT_MAX; a count of 5
                    // is passed on as 5.
                    As<QLineEdit>(c).setMaxLength(count > 0 ? ClampToInt(count) : INT_MAX);
                  })),
          Stored("ValidationMask", PropertyType::Text),
          Declare("ReadOnly", PropertyType::Boolean,
                  ApplyTo<EntryField, bool>([](EntryField& c, bool on) { As<QLineEdit>(c).setReadOnly(on); })),
      }));
  return table;
}

// ---- TickBox ----------------------------------------------------------------------------

TickBox::TickBox(AppWindow& window) : VisualControl(window, NewNative<qt::TickWidget>(window)) {}

std::string TickBox::Caption() const { return Get<std::string>(*this, "Caption"); }
// Only state 1 is true, so a mixed box reads as false, just like an unticked one.
bool TickBox::Value() const { return Get<int64_t>(*this, "VisualState") == 1; }
// Leaves the mixed state in either case, since it writes 1 or 0.
void TickBox::SetValue(bool ticked) { SetProperty("VisualState", int64_t{ticked ? 1 : 0}); }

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
                    // Needed for the mixed state only, so a box that never had it keeps its two
                    // states when clicked.
                    if (state == 2) box.setTristate(true);
                    box.setCheckState(state == 2 ? Qt::PartiallyChecked : state == 1 ? Qt::Checked : Qt::Unchecked);
                  }),
                  ReadFrom<TickBox>([](const TickBox& c) {
                    const Qt::CheckState state = As<QCheckBox>(c).checkState();
                    // Gives the numbers the apply step takes, so a state read here can be set
                    // again unchanged.
                    return int64_t{state == Qt::PartiallyChecked ? 2 : state == Qt::Checked ? 1 : 0};
                  })),
      }));
  return table;
}

// ---- TextLabel --------------------------------------------------------------------------

TextLabel::TextLabel(AppWindow& window) : VisualControl(window, NewNative<qt::LabelWidget>(window)) {}

std::string TextLabel::Text() const { return Get<std::string>(*this, "Text"); }
void TextLabel::SetText(const std::string& text) { SetProperty("Text", text); }

void TextLabel::SetTextColor(const ColorGroup& color) {
  RequireUiThread();
  // WindowText is the role LabelWidget::paintEvent takes its pen from; the Text role used by entry
  // fields would have no effect here.
  qt::SetPaletteColor(WidgetOf(*this), QPalette::WindowText, qt::ToQColor(color));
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
                    // Only the horizontal flag is held by the label, so a plain comparison is
                    // enough. Left covers both 0 and 1, so setting 0 reads back as 1.
                    const Qt::Alignment alignment = As<Widget>(c).Alignment();
                    return int64_t{alignment == Qt::AlignHCenter ? 2 : alignment == Qt::AlignRight ? 3 : 1};
                  })),
          Declare("Text", PropertyType::Text, ApplyTo<TextLabel, std::string>([](TextLabel& c, const std::string& text) {
                    As<Widget>(c).SetText(ToQt(text));
                  })),
      }));
  return table;
}

// ---- ProgressMeter ----------------------------------------------------------------------

ProgressMeter::ProgressMeter(AppWindow& window) : VisualControl(window, NewNative<qt::MeterWidget>(window)) { Show(); }

void ProgressMeter::SetValue(double value) {
  RequireUiThread();
  // Calls during busy mode are ignored, not saved up: the old value appears again when the mode
  // ends.
  if (indeterminate_) return;
  value_ = value;
  Show();
}

void ProgressMeter::SetMaximumValue(int64_t maximum) {
  RequireUiThread();
  // Same rule as for the value, so a new maximum has to be set after leaving busy mode.
  if (indeterminate_) return;
  maximum_ = maximum;
  Show();
}

void ProgressMeter::SetIndeterminate(bool on) {
  RequireUiThread();
  // Show would send SetBusy again and put the block back to the start, so setting the same mode
  // twice must do nothing.
  if (on == indeterminate_) return;
  indeterminate_ = on;
  Show();
}

// The meter keeps its own value, maximum and mode; the bar shows the value, or that it is busy.
void ProgressMeter::Show() {
  auto& bar = As<qt::MeterWidget>(*this);
  // Passed on for both modes, since switching off is what stops the timer and returns to the
  // normal bar.
  bar.SetBusy(indeterminate_);
  if (indeterminate_) return;
  // A negative maximum is treated as 0, which also keeps the lower bound of the clamp below from
  // exceeding the upper one.
  const int maximum = std::max(0, ClampToInt(maximum_));
  bar.setRange(0, maximum);
  // Limited to the range just set, because QProgressBar ignores values outside it and would keep
  // the old one. With a maximum of 10, 7.5 is shown as 8, 12 as 10 and -3 as 0.
  bar.setValue(static_cast<int>(std::clamp(std::lround(value_), 0L, static_cast<long>(maximum))));
}

const PropertyTable& ProgressMeter::Properties() const {
  // Values are read from the meter's own fields, not from the bar, so they come back without the
  // rounding and limits used for display. Writing goes through the setters and is subject to their
  // busy rule.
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
