#pragma once
// The parts of a window on the toolkit that the window's sources share: its frame, its
// content area, the routing of drops, the menu bar and the list of open windows.

#include <QMainWindow>
#include <QMimeData>
#include <QSize>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/AppWindow.h"
#include "platform/Controls.h"
#include "platform/DropPayload.h"

class QDragMoveEvent;

namespace platform::qt {

// The toolkit's window: closing it delivers the window's Closing.
class WindowFrame : public QMainWindow {
 public:
  explicit WindowFrame(AppWindow& owner) : owner_(owner) {}

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  AppWindow& owner_;
};

// The content area: the window's Width x Height, it paints the window's background and takes
// every drop of the window.
class ContentArea : public QWidget {
 public:
  explicit ContentArea(AppWindow& owner) : owner_(owner) { setAcceptDrops(true); }
  void SetPreferredSize(const QSize& size) {
    preferred_ = size;
    updateGeometry();
  }
  QSize sizeHint() const override { return preferred_; }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Asks the window's DragEnter or DragOver; a true answer refuses the drag.
  void Offer(QDragMoveEvent& event, bool entering);

  AppWindow& owner_;
  QSize preferred_{600, 400};
};

// The frame as the window's record has it: its size, its buttons, and its place when shown.
void ApplySize(AppWindow& window);
void ApplyFlags(AppWindow& window);
void ShowWindow(AppWindow& window);

// Builds the toolkit's menu bar of the window from the application's menu bar.
void InstallMenuBar(AppWindow& window);

// What a drop at a point lands on: the innermost registered control under it that accepts
// one of the names, disabled or not, else the window when it accepts one; else nothing.
struct DropTarget {
  VisualControl* control = nullptr;
  bool window = false;
  explicit operator bool() const { return control || window; }
  bool Accepts(const AppWindow& owner, const std::string& name) const;
};
DropTarget FindDropTarget(const AppWindow& window, const QPoint& point, const std::vector<std::string>& names);

// The windows the framework holds until they close.
std::vector<std::shared_ptr<AppWindow>>& OpenList();
// Lets go of a window that has closed, once the toolkit has finished the event under way.
void ForgetWindow(AppWindow* window);

}  // namespace platform::qt
