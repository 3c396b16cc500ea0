// Test support: drives windows and controls with the toolkit events a user would cause.

#include "platform/Testing.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/AppWindow.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Runtime.h"
#include "platform/qt/Native.h"

// The toolkit's own entry for a synthetic key press: it offers the key to the shortcuts
// first, as a key press from the window system would be.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace platform::testing {

namespace {

using qt::FromQt;
using qt::ToQt;
using qt::WidgetOf;

// The widget that a drag at this point of the content area goes to, found as the toolkit
// finds it: the innermost widget there that takes drops.
QWidget* DropWidgetAt(QWidget& content, const QPoint& point) {
  // childAt gives null where no child lies, so a bare spot of the content area counts as the
  // content widget itself.
  QWidget* widget = content.childAt(point);
  if (!widget) widget = &content;
  while (widget && !widget->acceptDrops() && !widget->isWindow()) widget = widget->parentWidget();
  // The climb also stops at a window that takes no drops, so the answer has to be checked once
  // more.
  return widget && widget->acceptDrops() ? widget : nullptr;
}

// Qt wants the button that changed and, apart from it, the buttons down after the event: a press
// is Left with Left held, a release is Left with none held, and a move is no button with Left
// held. The local point must be in the widget's own coordinates.
void SendMouse(QWidget& widget, QEvent::Type type, const QPoint& local, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(local), QPointF(widget.mapToGlobal(local)), button, held, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// A press and release of the left button at a point of the widget, sent to the widget a
// user would hit there.
void Click(QWidget& widget, const QPoint& point) {
  QWidget* target = widget.childAt(point);
  if (!target) target = &widget;
  // The point was given in the outer widget's coordinates, but the event carries the position
  // within its receiver.
  const QPoint local = target->mapFrom(&widget, point);
  SendMouse(*target, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
  SendMouse(*target, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
}

// The cast is unchecked: it relies on a ValueSlider being shown by a SliderWidget.
qt::SliderWidget& SliderOf(ValueSlider& slider) { return static_cast<qt::SliderWidget&>(WidgetOf(slider)); }

// Shortcuts of a window answer only while it is the active window.
void Activate(QMainWindow& frame) {
  if (QApplication::activeWindow() == &frame) return;
  frame.activateWindow();
  // The window system activates a window in its own time, so events are run until it has, for at
  // most two seconds. The outcome is not reported; the caller goes on either way.
  ProcessEventsUntil([&frame] { return QApplication::activeWindow() == &frame; }, 2000);
}

// The text is what the key press carries as typed input; it is empty for keys that type nothing.
struct KeyName {
  const char* name;
  Qt::Key key;
  const char* text;
};
constexpr KeyName kKeys[] = {
    {"Return", Qt::Key_Return, "\r"}, {"Enter", Qt::Key_Enter, "\r"},
    {"Left", Qt::Key_Left, ""},       {"Right", Qt::Key_Right, ""},
    {"Up", Qt::Key_Up, ""},           {"Down", Qt::Key_Down, ""},
    {"PageUp", Qt::Key_PageUp, ""},   {"PageDown", Qt::Key_PageDown, ""},
    {"Home", Qt::Key_Home, ""},       {"End", Qt::Key_End, ""},
};

}  // namespace

// Plays a whole drag at a point of the content area: enter, move, then drop or leave. Where no
// widget takes drops, nothing is sent at all.
void SimulateFileDrop(AppWindow& window, int64_t x, int64_t y, const std::vector<std::string>& urls) {
  RequireUiThread();
  QWidget& content = *window.native().content;
  const QPoint point(qt::ClampToInt(x), qt::ClampToInt(y));
  QWidget* target = DropWidgetAt(content, point);
  if (!target) return;
  const QPoint local = target->mapFrom(&content, point);
  QList<QUrl> list;
  for (const std::string& url : urls) list.append(QUrl(ToQt(url)));
  // The drag events hold only a pointer to this data, so it has to outlive every one of them.
  QMimeData data;
  data.setUrls(list);
  const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

  QDragEnterEvent enter(local, actions, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  // As the toolkit does, a move follows the enter at once, starting from the enter's answer.
  QDragMoveEvent move(local, actions, &data, Qt::LeftButton, Qt::NoModifier);
  // The move starts with the enter's answer, so a handler that leaves the move alone keeps that
  // answer, and one that decides anew replaces it.
  move.setAccepted(enter.isAccepted());
  QApplication::sendEvent(target, &move);
  // A refused move ends the drag with a leave, so the target can drop any highlight and never sees
  // a drop.
  if (!move.isAccepted()) {
    QDragLeaveEvent leave;
    QApplication::sendEvent(target, &leave);
    return;
  }
  QDropEvent drop(QPointF(local), actions, &data, Qt::LeftButton, Qt::NoModifier);
  // The drop carries the action the target settled on during the move, which may differ from the
  // one proposed.
  drop.setDropAction(move.dropAction());
  QApplication::sendEvent(target, &drop);
}

// The click lands on whatever child lies at the centre of the control's widget, or on the widget
// itself.
void SimulateClick(VisualControl& control) {
  RequireUiThread();
  QWidget& widget = WidgetOf(control);
  Click(widget, widget.rect().center());
}

// Sends a press and release to the widget that has the keyboard focus in this window. Names are
// matched exactly, including case, and an unknown one throws before any event is sent.
void SimulateKey(AppWindow& window, const std::string& key) {
  RequireUiThread();
  const KeyName* found = std::find_if(std::begin(kKeys), std::end(kKeys), [&key](const KeyName& k) { return key == k.name; });
  if (found == std::end(kKeys)) throw RuntimeException("No key is named " + key + ".");
  QMainWindow& frame = *window.native().frame;
  Activate(frame);
  QWidget* target = QApplication::focusWidget();
  // The application's focus widget may be missing or belong to another window. The frame's own
  // remembered focus widget is then used, and failing that the frame itself.
  if (!target || target->window() != &frame) target = frame.focusWidget();
  if (!target) target = &frame;
  const QString text = QString::fromLatin1(found->text);
  const ulong timestamp = static_cast<ulong>(QDateTime::currentMSecsSinceEpoch());
  // True means a shortcut took the key, such as the Return shortcut that presses the default
  // button. The widget must then get no press, or one key would act twice; the release follows in
  // both cases.
  if (!qt_sendShortcutOverrideEvent(target, timestamp, found->key, Qt::NoModifier, text)) {
    QKeyEvent press(QEvent::KeyPress, found->key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
  }
  QKeyEvent release(QEvent::KeyRelease, found->key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

// The window is activated first because a widget in an inactive window does not receive the
// keyboard focus until that window becomes active.
void FocusControl(VisualControl& control) {
  RequireUiThread();
  Activate(*control.Window().native().frame);
  WidgetOf(control).setFocus(Qt::OtherFocusReason);
}

// Drags from the handle's present centre to where its centre would be at the given fraction, with
// the left button held throughout.
void SimulateSliderDrag(ValueSlider& slider, double toFraction, int moves) {
  RequireUiThread();
  qt::SliderWidget& widget = SliderOf(slider);
  const QPoint start = widget.HandleRect().center();
  const QPoint end = widget.HandleCentreAt(toFraction);
  SendMouse(widget, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  // Zero or negative counts still give one move, so the handle is dragged to the end before the
  // release.
  const int steps = std::max(1, moves);
  for (int i = 1; i <= steps; ++i) {
    // Multiplying before dividing makes the last move land exactly on the end. From x 10 to x 110
    // in 4 moves, the points are 35, 60, 85 and 110.
    const QPoint at = start + (end - start) * i / steps;
    SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
  }
  SendMouse(widget, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
}

// Clicks where the handle's centre would be at this fraction, without moving the handle there
// first.
void SimulateTrackClick(ValueSlider& slider, double fraction) {
  RequireUiThread();
  qt::SliderWidget& widget = SliderOf(slider);
  Click(widget, widget.HandleCentreAt(fraction));
}

// The condition is tested before the deadline, so one that already holds gives true even with a
// limit of 0. The limit is checked between rounds: a handler that runs long can overrun it. The
// steady clock keeps the wait free of changes to the system time.
bool ProcessEventsUntil(const std::function<bool()>& condition, int64_t safetyLimitMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(safetyLimitMs);
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    ProcessEvents();
    // The short sleep keeps the wait from taking a whole processor core.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void ProcessEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // processEvents leaves out objects waiting on deleteLater when no event loop is running, so
  // their deletion is delivered here explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The picture covers the frame widget's own area, without the window system's title bar. False
// means that the file could not be written.
bool SaveScreenshot(AppWindow& window, const std::string& path) {
  RequireUiThread();
  return window.native().frame->grab().save(ToQt(path), "PNG");
}

// Gives the text as drawn, not as stored: a label's may be shortened in the middle, and a password
// field shows its mask characters. Check boxes are found through QAbstractButton. Other kinds of
// control give an empty string.
std::string DisplayedText(VisualControl& control) {
  RequireUiThread();
  QWidget& widget = WidgetOf(control);
  if (auto* label = dynamic_cast<qt::LabelWidget*>(&widget)) return FromQt(label->Fit().text);
  if (auto* button = dynamic_cast<QAbstractButton*>(&widget)) return FromQt(button->text());
  if (auto* field = dynamic_cast<QLineEdit*>(&widget)) return FromQt(field->displayText());
  if (auto* frame = dynamic_cast<QGroupBox*>(&widget)) return FromQt(frame->title());
  return std::string();
}

// A text drawn in a smaller font still counts as fitting. A label fails only when its text had to
// be shortened, so a wrapped label passes; a check box fails when its caption is too wide even
// after shrinking.
bool TextFits(VisualControl& control) {
  RequireUiThread();
  QWidget& widget = WidgetOf(control);
  if (auto* label = dynamic_cast<qt::LabelWidget*>(&widget)) return label->Fit().text == label->Text();
  if (auto* tick = dynamic_cast<qt::TickWidget*>(&widget)) return tick->CaptionFits();
  throw RuntimeException("Only the texts of labels and check boxes are fitted to their size.");
}

namespace {

// The top byte holds transparency, the reverse of Qt's alpha: opaque red (alpha 255) packs to
// 0x00FF0000, and fully transparent black to 0xFF000000.
uint32_t Packed(const QColor& color) {
  const uint32_t transparency = 255 - static_cast<uint32_t>(color.alpha());
  return transparency << 24 | static_cast<uint32_t>(color.red()) << 16 | static_cast<uint32_t>(color.green()) << 8 |
         static_cast<uint32_t>(color.blue());
}

struct ColorRoles {
  QPalette::ColorRole text;
  QPalette::ColorRole background;
};

// Fields and push buttons take their colours from palette roles of their own; reading the window
// roles for them would give colours they are not drawn with.
ColorRoles RolesOf(const QWidget& widget) {
  if (dynamic_cast<const QLineEdit*>(&widget)) return {QPalette::Text, QPalette::Base};
  if (dynamic_cast<const QPushButton*>(&widget)) return {QPalette::ButtonText, QPalette::Button};
  return {QPalette::WindowText, QPalette::Window};
}

// menuWidget is asked because QMainWindow::menuBar would create an empty bar where there is none.
// The result is null for a window without a menu bar.
QMenuBar* MenuBarOf(AppWindow& window) { return qobject_cast<QMenuBar*>(window.native().frame->menuWidget()); }

// Walks the menu depth first, adding one line for each entry. A submenu has no line of its own but
// lends its text to the path, as in "File/Recent/Clear"; a separator reads "File/-".
void DescribeMenu(const QMenu& menu, const QString& path, std::vector<std::string>& lines) {
  for (QAction* action : menu.actions()) {
    if (QMenu* submenu = action->menu()) {
      DescribeMenu(*submenu, path + "/" + action->text(), lines);
      continue;
    }
    QString line = path + "/" + (action->isSeparator() ? QStringLiteral("-") : action->text());
    // The portable form spells a shortcut the same way on every platform and in every language, as
    // in "File/Open", a tab, then "Ctrl+O".
    if (!action->shortcut().isEmpty()) line += "\t" + action->shortcut().toString(QKeySequence::PortableText);
    lines.push_back(FromQt(line));
  }
}

}  // namespace

// Disabled comes before the active test, as a disabled control looks disabled in an active window
// too.
DrawnColors ColorsOf(VisualControl& control) {
  RequireUiThread();
  const QWidget& widget = WidgetOf(control);
  const QPalette::ColorGroup group = !widget.isEnabled()       ? QPalette::Disabled
                                     : widget.isActiveWindow() ? QPalette::Active
                                                               : QPalette::Inactive;
  const ColorRoles roles = RolesOf(widget);
  return {Packed(widget.palette().color(group, roles.text)), Packed(widget.palette().color(group, roles.background))};
}

// Draws just the one pixel asked for, in content area coordinates, so the image's own origin is
// the pixel wanted.
uint32_t PixelAt(AppWindow& window, int64_t x, int64_t y) {
  RequireUiThread();
  const QImage image = window.native().content->grab(QRect(qt::ClampToInt(x), qt::ClampToInt(y), 1, 1)).toImage();
  return Packed(image.pixelColor(0, 0));
}

std::vector<std::string> MenuBarLines(AppWindow& window) {
  RequireUiThread();
  std::vector<std::string> lines;
  if (QMenuBar* bar = MenuBarOf(window)) {
    for (QAction* action : bar->actions()) {
      if (QMenu* menu = action->menu()) DescribeMenu(*menu, action->text(), lines);
    }
  }
  return lines;
}

// A busy meter that is hidden gives false, since its timer runs only while it is shown.
bool ShowsBusy(ProgressMeter& meter) {
  RequireUiThread();
  auto& bar = static_cast<qt::MeterWidget&>(WidgetOf(meter));
  return bar.Busy() && bar.Moving();
}

// Encodes the picture as PNG straight into memory; the buffer writes through to the byte array, so
// no file is involved.
std::string RenderedImage(VisualControl& control) {
  RequireUiThread();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  WidgetOf(control).grab().save(&buffer, "PNG");
  return bytes.toStdString();
}

TitleBar TitleBarOf(AppWindow& window) {
  const QMainWindow& frame = *window.native().frame;
  const Qt::WindowFlags flags = frame.windowFlags();
  // ApplySize fixes the layout's size for a window that cannot be resized, which makes the frame's
  // minimum and maximum equal; that is how it is recognised here.
  const bool fixed = frame.minimumSize() == frame.maximumSize();
  return {FromQt(frame.windowTitle()), flags.testFlag(Qt::WindowCloseButtonHint),
          flags.testFlag(Qt::WindowMinimizeButtonHint), flags.testFlag(Qt::WindowMaximizeButtonHint),
          flags.testFlag(Qt::WindowFullscreenButtonHint), !fixed};
}

// A timer of 0 runs the action on a later pass of the event loop, after the caller has returned.
// InvokeHandler keeps exceptions from passing through Qt's event delivery.
void RunSoon(std::function<void()> action) {
  QTimer::singleShot(0, qApp, [action = std::move(action)] { Runtime::InvokeHandler(action); });
}

// Texts must match exactly, including any "&" mnemonic marks. Only entries directly in the menu
// are looked at, not those of its submenus.
bool ChooseMenuItem(AppWindow& window, const std::string& menuText, const std::string& entryText) {
  RequireUiThread();
  QMenuBar* bar = MenuBarOf(window);
  if (!bar) return false;
  for (QAction* action : bar->actions()) {
    QMenu* menu = action->menu();
    if (!menu || action->text() != ToQt(menuText)) continue;
    for (QAction* entry : menu->actions()) {
      // A disabled match is passed over and the search goes on, so a later enabled entry of the
      // same text can still be chosen.
      if (entry->text() != ToQt(entryText) || !entry->isEnabled()) continue;
      // The entry's handlers have run by the time trigger returns.
      entry->trigger();
      return true;
    }
  }
  return false;
}

}  // namespace platform::testing
