// The toolkit's window of an AppWindow: its frame, its size and buttons, its showing and the
// keyboard focus order of its controls.

#include <QCloseEvent>
#include <QKeySequence>
#include <QLayout>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "platform/qt/Native.h"

namespace platform {

AppWindow::Native::Native(AppWindow& owner) : frame(std::make_unique<qt::WindowFrame>(owner)), content(new qt::ContentArea(owner)) {
  frame->setCentralWidget(content);
  // The window's Closing event decides whether the application quits, not the toolkit.
  frame->setAttribute(Qt::WA_QuitOnClose, false);
  for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* shortcut = new QShortcut(QKeySequence(key), frame.get());
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, frame.get(), [&owner] { owner.PressDefaultButton(); });
  }
}

namespace qt {

void WindowFrame::closeEvent(QCloseEvent* event) {
  event->accept();
  owner_.DeliverClosing();
}

void ApplySize(AppWindow& window) {
  AppWindow::Native& native = window.native();
  auto& content = static_cast<ContentArea&>(*native.content);
  QLayout& layout = *native.frame->layout();
  const QSize size(ClampToInt(window.Width()), ClampToInt(window.Height()));
  content.SetPreferredSize(size);
  if (!window.Resizeable()) {
    // A window that cannot be resized shows a content area of exactly Width x Height. Its
    // minimum and maximum stay stored as given but are not imposed: a stored minimum above
    // the height (720 over 682) would otherwise change the content size.
    content.setFixedSize(size);
    layout.setSizeConstraint(QLayout::SetFixedSize);
    return;
  }
  layout.setSizeConstraint(QLayout::SetDefaultConstraint);
  native.frame->setMinimumSize(0, 0);
  native.frame->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  content.setMinimumSize(ClampToInt(Get<int64_t>(window, "MinimumWidth")), ClampToInt(Get<int64_t>(window, "MinimumHeight")));
  content.setMaximumSize(std::min(QWIDGETSIZE_MAX, ClampToInt(Get<int64_t>(window, "MaximumWidth"))),
                         std::min(QWIDGETSIZE_MAX, ClampToInt(Get<int64_t>(window, "MaximumHeight"))));
  native.frame->resize(native.frame->sizeHint());
}

// The frame's buttons: close and minimise as asked; maximise and full screen only for a
// window that can be resized.
void ApplyFlags(AppWindow& window) {
  QMainWindow& frame = *window.native().frame;
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if (Get<bool>(window, "HasTitleBar")) {
    flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  } else {
    flags |= Qt::FramelessWindowHint;
  }
  if (Get<bool>(window, "HasCloseButton")) flags |= Qt::WindowCloseButtonHint;
  if (Get<bool>(window, "HasMinimizeButton")) flags |= Qt::WindowMinimizeButtonHint;
  if (window.Resizeable() && Get<bool>(window, "HasMaximizeButton")) flags |= Qt::WindowMaximizeButtonHint;
  if (window.Resizeable() && Get<bool>(window, "HasFullScreenButton")) flags |= Qt::WindowFullscreenButtonHint;
  if (frame.windowFlags() == flags) return;
  const bool shown = frame.isVisible();
  frame.setWindowFlags(flags);  // hides a shown window
  if (shown) frame.show();
}

// DefaultLocation 2 centres the window on its screen; the others leave the place to the
// window system.
void ShowWindow(AppWindow& window) {
  QMainWindow& frame = *window.native().frame;
  if (Get<int64_t>(window, "DefaultLocation") == 2) {
    if (QScreen* screen = frame.screen()) {
      const QRect available = screen->availableGeometry();
      // The size it will show at: until its layout has run, the frame may still have a size
      // from before (a stored minimum height, say) or lack its menu bar.
      if (frame.layout()) frame.layout()->activate();
      const QSize size = frame.sizeHint().expandedTo(frame.size());
      const QPoint corner = available.center() - QPoint(size.width() / 2, size.height() / 2);
      frame.move(std::max(corner.x(), available.left()), std::max(corner.y(), available.top()));
    }
  }
  if (Get<bool>(window, "FullScreen")) {
    frame.showFullScreen();
  } else {
    frame.show();
  }
}

namespace {
void AppendTabChain(const AppWindow& window, QWidget* parent, std::vector<QWidget*>& chain) {
  std::vector<VisualControl*> children;
  for (int64_t i = 0; i < window.ControlCount(); ++i) {
    auto* control = dynamic_cast<VisualControl*>(window.ControlAt(i).get());
    if (control && control->native().widget && control->native().widget->parentWidget() == parent) children.push_back(control);
  }
  std::stable_sort(children.begin(), children.end(), [](const VisualControl* a, const VisualControl* b) {
    return Get<int64_t>(*a, "TabIndex") < Get<int64_t>(*b, "TabIndex");
  });
  for (VisualControl* child : children) {
    chain.push_back(child->native().widget.data());
    AppendTabChain(window, child->native().widget.data(), chain);
  }
}
}  // namespace

// The toolkit ignores a link of its focus chain when either widget takes no focus, so the
// chain is made of the controls that take it (labels, frames and the meter never do);
// controls taken out of the tab order still take a click's focus and keep their place.
void RefreshTabOrder(AppWindow& window) {
  std::vector<QWidget*> chain;
  AppendTabChain(window, window.native().content, chain);
  std::erase_if(chain, [](const QWidget* widget) { return widget->focusPolicy() == Qt::NoFocus; });
  for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

}  // namespace qt
}  // namespace platform
