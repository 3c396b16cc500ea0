/*
 * Sends Qt mouse, key and drag events to the widgets behind the platform controls, and turns
 * widget state back into plain strings, numbers and flags. Controls are resolved to widgets
 * through WidgetOf, while the window helpers start from the window's native frame or content
 * widget. The input helpers work out a point or a focus target from the widget's present geometry
 * and state and deliver the events synchronously, so a caller can check the result on the next
 * line; WaitFor and ProcessEvents serve effects that need the event loop. Nothing is stored here
 * between calls: active window and focus live in Qt.
 */
#include "tests/support/Ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "platform/AppWindow.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Runtime.h"
#include "platform/qt/Native.h"

namespace ui {

using platform::AppWindow;
using platform::ProgressMeter;
using platform::ValueSlider;
using platform::VisualControl;
using platform::qt::FromQt;
using platform::qt::ToQt;

namespace qt = platform::qt;

QWidget& WidgetOf(VisualControl& control) { return qt::WidgetOf(control); }

namespace {

// The widget that a drag at this point of the content area goes to, found as the toolkit
// finds it: the innermost widget there that takes drops.
QWidget* DropWidgetAt(QWidget& content, const QPoint& point) {
  // childAt gives null where no child lies, and then the content area itself is the candidate.
  QWidget* widget = content.childAt(point);
  if (!widget) widget = &content;
  while (widget && !widget->acceptDrops() && !widget->isWindow()) widget = widget->parentWidget();
  // The climb also stops at a window that refuses drops, so acceptance is tested once more. Null
  // makes DropFiles send nothing.
  return widget && widget->acceptDrops() ? widget : nullptr;
}

// The cast is unchecked and relies on a ValueSlider being backed by a QSlider.
QSlider& SliderOf(ValueSlider& slider) { return static_cast<QSlider&>(WidgetOf(slider)); }

// Fills the style option from public getters, because QSlider's own initStyleOption is protected.
// The rectangle is in the slider's coordinates, which is what the mouse helpers pass on.
QRect SliderPart(const QSlider& slider, QStyle::SubControl part) {
  QStyleOptionSlider option;
  option.initFrom(&slider);
  option.orientation = slider.orientation();
  option.minimum = slider.minimum();
  option.maximum = slider.maximum();
  option.sliderPosition = slider.sliderPosition();
  option.sliderValue = slider.value();
  option.singleStep = slider.singleStep();
  option.pageStep = slider.pageStep();
  return slider.style()->subControlRect(QStyle::CC_Slider, &option, part, &slider);
}

// The centre of the handle when the slider stands at that fraction of its range.
QPoint HandleCentreAt(const QSlider& slider, double fraction) {
  const QRect groove = SliderPart(slider, QStyle::SC_SliderGroove);
  const QRect handle = SliderPart(slider, QStyle::SC_SliderHandle);
  // The handle's left edge can travel only the groove's width less its own. With a groove of 200,
  // a handle of 20 and a range of -80 to 80, fraction 0.9 gives value 64, offset 162 of 180, and a
  // centre 172 pixels into the groove.
  const int span = groove.width() - handle.width();
  const int range = slider.maximum() - slider.minimum();
  // Rounding to a whole value first puts the point where the handle can really stand, since a
  // QSlider holds integers.
  const int value = slider.minimum() + static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * range));
  const int offset = QStyle::sliderPositionFromValue(slider.minimum(), slider.maximum(), value, span);
  return QPoint(groove.x() + offset + handle.width() / 2, handle.center().y());
}

}  // namespace

void DropFiles(AppWindow& window, int64_t x, int64_t y, const std::vector<std::string>& urls) {
  QWidget& content = *window.native().content;
  const QPoint point(qt::ClampToInt(x), qt::ClampToInt(y));
  QWidget* target = DropWidgetAt(content, point);
  if (!target) return;
  // Drag events carry positions relative to the widget that receives them, not to the content
  // area.
  const QPoint local = target->mapFrom(&content, point);
  QList<QUrl> list;
  for (const std::string& url : urls) list.append(QUrl(ToQt(url)));
  // The events only point at this object. It may live on the stack because sendEvent returns after
  // the target has handled each one.
  QMimeData data;
  data.setUrls(list);
  const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

  QDragEnterEvent enter(local, actions, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  // As the toolkit does, a move follows the enter at once, starting from the enter's answer.
  QDragMoveEvent move(local, actions, &data, Qt::LeftButton, Qt::NoModifier);
  // Drag events start out ignored, so a target that answers only the enter would otherwise seem to
  // refuse the move.
  move.setAccepted(enter.isAccepted());
  QApplication::sendEvent(target, &move);
  // A refused drag ends with a leave and no drop, which lets the target undo what it did on the
  // enter.
  if (!move.isAccepted()) {
    QDragLeaveEvent leave;
    QApplication::sendEvent(target, &leave);
    return;
  }
  QDropEvent drop(QPointF(local), actions, &data, Qt::LeftButton, Qt::NoModifier);
  // The drop carries the action the target settled on during the move.
  drop.setDropAction(move.dropAction());
  QApplication::sendEvent(target, &drop);
}

void Click(VisualControl& control) {
  QWidget& widget = WidgetOf(control);
  QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, widget.rect().center());
}

void Focus(VisualControl& control) {
  QWidget& widget = WidgetOf(control);
  QMainWindow& frame = *control.Window().native().frame;
  // Activation comes first because setFocus in an inactive window only records the focus for
  // later. The result of the wait is dropped, so no failure is reported here.
  frame.activateWindow();
  (void)QTest::qWaitForWindowActive(&frame);
  widget.setFocus(Qt::OtherFocusReason);
}

// Shortcuts of a window answer only while it is the active window.
void PressKey(AppWindow& window, Qt::Key key) {
  QMainWindow& frame = *window.native().frame;
  if (QApplication::activeWindow() != &frame) {
    frame.activateWindow();
    (void)QTest::qWaitForWindowActive(&frame);
  }
  // This is the focus the frame remembers for itself. Without one the key goes to the frame.
  QWidget* target = frame.focusWidget();
  QTest::keyClick(target ? target : &frame, key);
}

namespace {
// Compares widget addresses, so focus on a widget that belongs to no visual control, or no focus
// at all, gives the placeholder text.
std::string FocusedControlName(AppWindow& window) {
  for (int64_t i = 0; i < window.ControlCount(); ++i) {
    auto* control = dynamic_cast<VisualControl*>(window.ControlAt(i).get());
    if (control && &WidgetOf(*control) == QApplication::focusWidget()) return control->Name();
  }
  return "(no control)";
}
}  // namespace

std::vector<std::string> TabCycle(AppWindow& window) {
  std::vector<std::string> visited = {FocusedControlName(window)};
  // With one entry, front and back are the same element, so the size test lets the first press
  // happen. Controls A, B and C give A, B, C, A; the limit ends a cycle that does not return to
  // its start.
  for (int presses = 0; presses < 40 && (visited.size() == 1 || visited.back() != visited.front()); ++presses) {
    PressKey(window, Qt::Key_Tab);
    visited.push_back(FocusedControlName(window));
  }
  return visited;
}

void DragSlider(ValueSlider& slider, double toFraction, int moves) {
  QSlider& widget = SliderOf(slider);
  const QPoint start = SliderPart(widget, QStyle::SC_SliderHandle).center();
  // The end point is worked out before the press, while the handle is still at rest.
  const QPoint end = HandleCentreAt(widget, toFraction);
  QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, start);
  const int steps = std::max(1, moves);
  // Multiplying before dividing spreads the rounding and makes the last move land exactly on the
  // end: 120 pixels in 12 moves go 10 at a time.
  for (int i = 1; i <= steps; ++i) QTest::mouseMove(&widget, start + (end - start) * i / steps);
  QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, end);
}

// The fraction says where the click lands, not which value results; the slider itself decides how
// far it moves.
void ClickTrack(ValueSlider& slider, double fraction) {
  QSlider& widget = SliderOf(slider);
  QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, HandleCentreAt(widget, fraction));
}

::testing::AssertionResult WaitFor(const std::function<bool()>& condition, const std::string& waitedFor,
                                   std::chrono::milliseconds deadline) {
  // A condition that already holds succeeds at once.
  if (QTest::qWaitFor(condition, static_cast<int>(deadline.count()))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "Waited " << deadline.count() << " ms for " << waitedFor << ".";
}

void ProcessEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // processEvents leaves deleteLater requests pending, so they are delivered separately and the
  // objects are gone on return.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string DisplayedText(VisualControl& control) {
  QWidget& widget = WidgetOf(control);
  if (auto* label = dynamic_cast<qt::LabelWidget*>(&widget)) return FromQt(label->Fit().text);
  if (auto* button = dynamic_cast<QAbstractButton*>(&widget)) return FromQt(button->text());
  // displayText respects the echo mode, so a masked field gives its mask characters.
  if (auto* field = dynamic_cast<QLineEdit*>(&widget)) return FromQt(field->displayText());
  if (auto* frame = dynamic_cast<QGroupBox*>(&widget)) return FromQt(frame->title());
  return std::string();
}

bool TextFits(VisualControl& control) {
  QWidget& widget = WidgetOf(control);
  if (auto* label = dynamic_cast<qt::LabelWidget*>(&widget)) return label->Fit().text == label->Text();
  if (auto* tick = dynamic_cast<qt::TickWidget*>(&widget)) return tick->CaptionFits();
  // Throwing keeps a question about another kind of control from passing as an answer.
  throw platform::RunTimeError("Only the texts of labels and check boxes are fitted to their size.");
}

namespace {

// The top byte is transparency, the reverse of Qt's alpha: opaque red packs to 0x00FF0000, fully
// transparent black to 0xFF000000.
uint32_t Packed(const QColor& color) {
  const uint32_t transparency = 255 - static_cast<uint32_t>(color.alpha());
  return transparency << 24 | static_cast<uint32_t>(color.red()) << 16 | static_cast<uint32_t>(color.green()) << 8 |
         static_cast<uint32_t>(color.blue());
}

struct ColorRoles {
  QPalette::ColorRole text;
  QPalette::ColorRole background;
};

// The palette roles depend on the kind of widget; whatever is neither a line edit nor a push
// button gets the window roles.
ColorRoles RolesOf(const QWidget& widget) {
  if (dynamic_cast<const QLineEdit*>(&widget)) return {QPalette::Text, QPalette::Base};
  if (dynamic_cast<const QPushButton*>(&widget)) return {QPalette::ButtonText, QPalette::Button};
  return {QPalette::WindowText, QPalette::Window};
}

// Asks for menuWidget because QMainWindow::menuBar would create a bar where none exists. Null
// means there is no menu bar.
QMenuBar* MenuBarOf(AppWindow& window) { return qobject_cast<QMenuBar*>(window.native().frame->menuWidget()); }

// Walks the menu depth first. A submenu adds no line of its own, only a longer path for its
// entries, as in "&File/&Recent/a.txt".
void DescribeMenu(const QMenu& menu, const QString& path, std::vector<std::string>& lines) {
  for (QAction* action : menu.actions()) {
    if (QMenu* submenu = action->menu()) {
      DescribeMenu(*submenu, path + "/" + action->text(), lines);
      continue;
    }
    QString line = path + "/" + (action->isSeparator() ? QStringLiteral("-") : action->text());
    // The portable form reads "Ctrl+Q" on each platform, where the native form may use symbols.
    if (!action->shortcut().isEmpty()) line += "\t" + action->shortcut().toString(QKeySequence::PortableText);
    lines.push_back(FromQt(line));
  }
}

}  // namespace

DrawnColors ColorsOf(VisualControl& control) {
  const QWidget& widget = WidgetOf(control);
  // Disabled outranks active: a disabled control in the active window takes the disabled colours.
  const QPalette::ColorGroup group = !widget.isEnabled()       ? QPalette::Disabled
                                     : widget.isActiveWindow() ? QPalette::Active
                                                               : QPalette::Inactive;
  const ColorRoles roles = RolesOf(widget);
  return {Packed(widget.palette().color(group, roles.text)), Packed(widget.palette().color(group, roles.background))};
}

uint32_t PixelAt(AppWindow& window, int64_t x, int64_t y) {
  // On a high-density screen this one-point grab holds several device pixels, and the top left one
  // is read.
  const QImage image = window.native().content->grab(QRect(qt::ClampToInt(x), qt::ClampToInt(y), 1, 1)).toImage();
  return Packed(image.pixelColor(0, 0));
}

std::vector<std::string> MenuBarLines(AppWindow& window) {
  std::vector<std::string> lines;
  if (QMenuBar* bar = MenuBarOf(window)) {
    for (QAction* action : bar->actions()) {
      if (QMenu* menu = action->menu()) DescribeMenu(*menu, action->text(), lines);
    }
  }
  return lines;
}

bool ShowsBusy(ProgressMeter& meter) {
  auto& bar = static_cast<qt::MeterWidget&>(WidgetOf(meter));
  // Both must hold: a meter set to busy whose block stands still does not count.
  return bar.Busy() && bar.Moving();
}

std::string RenderedImage(VisualControl& control) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // PNG is lossless, so equal renderings can be compared byte by byte.
  WidgetOf(control).grab().save(&buffer, "PNG");
  return bytes.toStdString();
}

TitleBar TitleBarOf(AppWindow& window) {
  const QMainWindow& frame = *window.native().frame;
  const Qt::WindowFlags flags = frame.windowFlags();
  // A window whose smallest and largest sizes agree cannot be resized, whatever its flags say.
  const bool fixed = frame.minimumSize() == frame.maximumSize();
  return {FromQt(frame.windowTitle()), flags.testFlag(Qt::WindowCloseButtonHint),
          flags.testFlag(Qt::WindowMinimizeButtonHint), flags.testFlag(Qt::WindowMaximizeButtonHint),
          flags.testFlag(Qt::WindowFullscreenButtonHint), !fixed};
}

void RunSoon(std::function<void()> action) {
  // The lambda owns the action, so the caller's copy may go. With qApp as context, the call is
  // dropped if the application object goes first.
  QTimer::singleShot(0, qApp, [action = std::move(action)] { platform::Runtime::InvokeHandler(action); });
}

// Texts are compared with their "&" marks, and only direct entries of a top-level menu are
// searched. A disabled entry counts as missing.
bool ChooseMenuItem(AppWindow& window, const std::string& menuText, const std::string& entryText) {
  QMenuBar* bar = MenuBarOf(window);
  if (!bar) return false;
  for (QAction* action : bar->actions()) {
    QMenu* menu = action->menu();
    if (!menu || action->text() != ToQt(menuText)) continue;
    for (QAction* entry : menu->actions()) {
      if (entry->text() != ToQt(entryText) || !entry->isEnabled()) continue;
      // The handlers run before trigger returns, so a modal dialog they open holds this call until
      // it closes.
      entry->trigger();
      return true;
    }
  }
  return false;
}

}  // namespace ui
