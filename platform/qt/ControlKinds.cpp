// The control base, the visual base and the seven control kinds on their widgets: typed
// accessors, colours and events.

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/AppWindow.h"
#include "platform/Controls.h"
#include "platform/Runtime.h"
#include "platform/qt/ControlAccess.h"
#include "platform/qt/Native.h"
#include "platform/qt/Widgets.h"

namespace platform {
namespace {

using qt::As;
using qt::ClampToInt;
using qt::Get;
using qt::WidgetOf;

// Creates the widget of a new control as a child of the window's content area, which owns
// it from then on. It stays hidden until the control is added to the window.
template <class Widget>
std::unique_ptr<VisualControl::Native> NewNative(AppWindow& window) {
  // Comes before the allocation because Qt widgets may be created only on the GUI thread.
  RequireUiThread();
  auto* widget = new Widget(window.native().content);
  // An explicit hide is remembered by Qt. Without it, a control created before its window opens
  // would appear together with the window, since showing a parent also shows the children that
  // were not explicitly hidden.
  widget->hide();
  return std::make_unique<VisualControl::Native>(widget);
}

}  // namespace

// ---- Control and VisualControl -----------------------------------------------------------

Control::~Control() = default;

std::string Control::Name() const { return Get<std::string>(*this, "Name"); }

// The body can call WidgetOf because native_ has already taken over the record by then; the
// parameter itself is empty after the move.
VisualControl::VisualControl(AppWindow& window, std::unique_ptr<Native> native) : Control(window), native_(std::move(native)) {
  QWidget& widget = WidgetOf(*this);
  // Drops are taken by the window's content area and routed from there, so no widget may
  // take one itself (a text field would insert the dropped file's URL into its text).
  widget.setAcceptDrops(false);
}

// Defined here, where Native is a complete type, which unique_ptr needs in order to destroy it.
VisualControl::~VisualControl() = default;

// The table gives the four geometry properties no read step, so these return the values asked for,
// in window coordinates. The widget's own x and y would differ for a child of a frame.
int64_t VisualControl::Left() const { return Get<int64_t>(*this, "Left"); }
int64_t VisualControl::Top() const { return Get<int64_t>(*this, "Top"); }
int64_t VisualControl::Width() const { return Get<int64_t>(*this, "Width"); }
int64_t VisualControl::Height() const { return Get<int64_t>(*this, "Height"); }
bool VisualControl::Enabled() const { return Get<bool>(*this, "Enabled"); }
void VisualControl::SetEnabled(bool enabled) { SetProperty("Enabled", enabled); }
// The property as set, not QWidget::isVisible, which is also false while a parent or the window is
// hidden.
bool VisualControl::Visible() const { return Get<bool>(*this, "Visible"); }
std::string VisualControl::Tooltip() const { return Get<std::string>(*this, "Tooltip"); }

void VisualControl::AcceptFileDrop(const std::string& kindName) {
  RequireUiThread();
  acceptedKinds_.Add(kindName);
}

bool VisualControl::AcceptsFileDropOf(const std::string& fileName) const { return acceptedKinds_.Matches(fileName); }

// Holds a single handler: a second call replaces the first, and an empty function switches the
// event off.
void VisualControl::SetDropObjectHandler(DropObjectHandler handler) {
  RequireUiThread();
  dropObject_ = std::move(handler);
}

void VisualControl::RaiseDropObject(DropPayload& payload, int64_t action) {
  if (!dropObject_) return;
  // Rewound first, so that the handler starts at the first item whatever was read from the payload
  // before.
  payload.MoveFirst();
  RaiseEvent([&] { dropObject_(&payload, action); });
}

// Events that arise while a record is being applied are dropped, not queued for later. A slider
// moved by a record thus changes its value without its handler running.
void VisualControl::RaiseEvent(const std::function<void()>& event) {
  if (ApplyingRecord()) return;
  Runtime::InvokeHandler(event);
}

// ---- FrameBox ---------------------------------------------------------------------------

FrameBox::FrameBox(AppWindow& window) : VisualControl(window, NewNative<QGroupBox>(window)) {}

std::string FrameBox::Caption() const { return Get<std::string>(*this, "Caption"); }

// ---- ValueSlider ------------------------------------------------------------------------

ValueSlider::ValueSlider(AppWindow& window) : VisualControl(window, NewNative<QSlider>(window)) {
  auto& widget = As<QSlider>(*this);
  // A QSlider built from a parent alone is vertical.
  widget.setOrientation(Qt::Horizontal);
  widget.setRange(0, 100);
  widget.setSingleStep(1);
  widget.setPageStep(20);
  widget.setTracking(true);
  // Connected last, so that nothing in the setup above can reach ValueMoved. The signal fires for
  // changes by program too; ValueMoved tells them from the user's by the changingByProgram flag.
  QObject::connect(&widget, &QSlider::valueChanged, &widget, [this](int value) { SliderAccess::ValueMoved(*this, value); });
}

int64_t ValueSlider::Value() const { return Get<int64_t>(*this, "Value"); }
// The widget limits the value to its range, and Value() reads the widget. With the range 0 to 100,
// setting 130 reads back as 100, while 130 stays on record as the value asked for.
void ValueSlider::SetValue(int64_t value) { SetProperty("Value", value); }
int64_t ValueSlider::MinimumValue() const { return Get<int64_t>(*this, "MinimumValue"); }
int64_t ValueSlider::MaximumValue() const { return Get<int64_t>(*this, "MaximumValue"); }
int64_t ValueSlider::LineStep() const { return Get<int64_t>(*this, "LineStep"); }
int64_t ValueSlider::PageStep() const { return Get<int64_t>(*this, "PageStep"); }

void ValueSlider::SetValueChangedHandler(std::function<void()> handler) {
  RequireUiThread();
  valueChanged_ = std::move(handler);
}

// ---- PressButton ------------------------------------------------------------------------

PressButton::PressButton(AppWindow& window) : VisualControl(window, NewNative<QPushButton>(window)) {
  auto& widget = As<QPushButton>(*this);
  // In a dialog an auto-default button becomes the default when it gets the focus. Turned off,
  // only the Default property decides.
  widget.setAutoDefault(false);
  QObject::connect(&widget, &QPushButton::clicked, &widget, [this] {
    if (pressed_) RaiseEvent(pressed_);
  });
}

std::string PressButton::Caption() const { return Get<std::string>(*this, "Caption"); }
bool PressButton::IsDefault() const { return Get<bool>(*this, "Default"); }
bool PressButton::IsCancel() const { return Get<bool>(*this, "Cancel"); }

// Goes through the widget's click, so the clicked connection made in the constructor runs the
// handler just as for a mouse press.
void PressButton::Press() {
  RequireUiThread();
  As<QPushButton>(*this).click();  // does nothing while the button is disabled
}

void PressButton::SetPressedHandler(std::function<void()> handler) {
  RequireUiThread();
  pressed_ = std::move(handler);
}

// ---- EntryField -------------------------------------------------------------------------

EntryField::EntryField(AppWindow& window) : VisualControl(window, NewNative<QLineEdit>(window)) {
  auto& widget = As<QLineEdit>(*this);
  // QLineEdit starts with a limit of 32767 characters. INT_MAX lifts it, matching what the table
  // applies for a MaximumCharactersAllowed of 0.
  widget.setMaxLength(INT_MAX);
  // textEdited, unlike textChanged, is not emitted by setText. ApplyText can therefore fill the
  // widget without Typed writing the widget's version back over the stored text.
  QObject::connect(&widget, &QLineEdit::textEdited, &widget, [this](const QString& text) { FieldAccess::Typed(*this, text); });
}

std::string EntryField::Text() const { return Get<std::string>(*this, "Text"); }
void EntryField::SetText(const std::string& text) { SetProperty("Text", text); }

void EntryField::SetBackgroundColor(const ColorGroup& color) {
  RequireUiThread();
  qt::SetPaletteColor(WidgetOf(*this), QPalette::Base, qt::ToQColor(color));
}

void EntryField::SetTextColor(const ColorGroup& color) {
  RequireUiThread();
  qt::SetPaletteColor(WidgetOf(*this), QPalette::Text, qt::ToQColor(color));
}

// ---- TickBox ----------------------------------------------------------------------------

TickBox::TickBox(AppWindow& window) : VisualControl(window, NewNative<qt::TickWidget>(window)) {}

std::string TickBox::Caption() const { return Get<std::string>(*this, "Caption"); }
// The mixed state, 2, counts as not ticked.
bool TickBox::Value() const { return Get<int64_t>(*this, "VisualState") == 1; }
void TickBox::SetValue(bool ticked) { SetProperty("VisualState", int64_t{ticked ? 1 : 0}); }

// ---- TextLabel --------------------------------------------------------------------------

TextLabel::TextLabel(AppWindow& window) : VisualControl(window, NewNative<qt::LabelWidget>(window)) {}

std::string TextLabel::Text() const { return Get<std::string>(*this, "Text"); }
void TextLabel::SetText(const std::string& text) { SetProperty("Text", text); }

void TextLabel::SetTextColor(const ColorGroup& color) {
  RequireUiThread();
  qt::SetPaletteColor(WidgetOf(*this), QPalette::WindowText, qt::ToQColor(color));
}

// ---- ProgressMeter ----------------------------------------------------------------------

ProgressMeter::ProgressMeter(AppWindow& window) : VisualControl(window, NewNative<qt::MeterWidget>(window)) { Show(); }

// While indeterminate, a new value is discarded and not kept for later: after 30, busy on, 80,
// busy off, the bar shows 30 again.
void ProgressMeter::SetValue(double value) {
  RequireUiThread();
  if (indeterminate_) return;
  value_ = value;
  Show();
}

void ProgressMeter::SetMaximumValue(int64_t maximum) {
  RequireUiThread();
  if (indeterminate_) return;
  maximum_ = maximum;
  Show();
}

// The early return keeps a repeated call from restarting the moving block, since Show calls
// SetBusy and that resets its step to 0.
void ProgressMeter::SetIndeterminate(bool on) {
  RequireUiThread();
  if (on == indeterminate_) return;
  indeterminate_ = on;
  Show();
}

// The meter keeps its own value, maximum and mode; the bar shows the value, or that it is busy.
void ProgressMeter::Show() {
  auto& bar = As<qt::MeterWidget>(*this);
  bar.SetBusy(indeterminate_);
  if (indeterminate_) return;
  const int maximum = std::max(0, ClampToInt(maximum_));
  bar.setRange(0, maximum);
  // The range is set first because QProgressBar ignores a value outside it. With value_ 104.6 and
  // a maximum of 100, rounding gives 105 and the clamp 100; value_ itself stays 104.6.
  bar.setValue(static_cast<int>(std::clamp(std::lround(value_), 0L, static_cast<long>(maximum))));
}


}  // namespace platform
