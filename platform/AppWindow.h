#pragma once
// A top-level window that holds named controls at absolute positions.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ColorGroup.h"
#include "platform/Controls.h"
#include "platform/DropPayload.h"
#include "platform/FileKind.h"
#include "platform/Property.h"

namespace platform {

class AppWindow : public PropertyHolder, public std::enable_shared_from_this<AppWindow> {
 public:
  // The window events a class handles; an empty entry is an event it leaves alone.
  struct EventTable {
    std::function<void()> Layout;
    std::function<void()> CreateControls;
    std::function<void()> Opening;
    std::function<void()> Closing;
    // A drag is refused when DragEnter or DragOver answers true.
    std::function<bool(DropPayload* payload, int64_t action)> DragEnter;
    std::function<bool(int64_t x, int64_t y, DropPayload* payload, int64_t action)> DragOver;
    std::function<void(DropPayload* payload, int64_t action)> DropObject;
  };
  struct Native;

  AppWindow();
  ~AppWindow() override;
  AppWindow(const AppWindow&) = delete;
  AppWindow& operator=(const AppWindow&) = delete;

  // The framework's construction of the window: raises Layout and CreateControls, installs
  // the application's menu bar, raises Opening and shows the window when it is Visible. The
  // framework holds the window from then on until it closes. An error passes to the caller,
  // and the window is then not held or shown.
  void Constructor();

  // The class's full name, under which its implicit instance is found.
  virtual std::string ClassName() const = 0;
  // The class's event table. The window asks for it once, when it first needs it.
  virtual EventTable Events() { return {}; }
  // Whether the class handles the named window event (answered from Events()).
  bool HandlesEvent(const std::string& eventName);

  // The registry of controls, in the order they were added.
  template <class Kind>
  std::shared_ptr<Kind> NewControl() {
    return std::make_shared<Kind>(*this);
  }
  void AddControl(const std::string& name, std::shared_ptr<Control> control);
  // The control of that name, or nothing.
  std::shared_ptr<Control> ControlByName(const std::string& name) const;
  int64_t ControlCount() const { return static_cast<int64_t>(controls_.size()); }
  std::shared_ptr<Control> ControlAt(int64_t index) const;

  void SetBackgroundColor(const ColorGroup& color);
  void AcceptFileDrop(const std::string& kindName);
  bool AcceptsFileDropOf(const std::string& fileName) const;

  // Frame values as stored by the window's record.
  int64_t Width() const;
  int64_t Height() const;
  std::string Title() const;
  bool Resizeable() const;
  // The size of the content area as realised on screen.
  int64_t RealisedWidth() const;
  int64_t RealisedHeight() const;
  bool IsOpen() const { return open_; }

  void Close();
  // Presses the default button, as the Return key does, when it is enabled.
  void PressDefaultButton();

  // The weak reference through which an implicit-instance accessor finds its window.
  std::weak_ptr<AppWindow> ImplicitReference;

  const PropertyTable& Properties() const override;
  Native& native() const { return *native_; }

  // Dispatch from the toolkit. A drop goes to the control it landed on, or with none to the
  // window itself.
  void DeliverDrop(VisualControl* target, DropPayload& payload, int64_t action);
  bool DeliverDragEnter(DropPayload& payload, int64_t action);
  bool DeliverDragOver(int64_t x, int64_t y, DropPayload& payload, int64_t action);
  void DeliverClosing();

 private:
  // The table that Events() gave, taken once.
  const EventTable& Handlers();

  std::unique_ptr<Native> native_;
  std::optional<EventTable> handlers_;
  std::vector<std::pair<std::string, std::shared_ptr<Control>>> controls_;
  FileKindSet acceptedKinds_;
  bool open_ = false;
};

// The open window registered under a class's full name, or nothing.
std::shared_ptr<AppWindow> ImplicitWindow(const std::string& className);
// The windows the framework holds open.
std::vector<std::shared_ptr<AppWindow>> OpenWindows();

// The framework's is-event-handled query for an object of the named class.
bool IsEventHandled(AppWindow& object, const std::string& eventName);

}  // namespace platform
