// The window's event table, its closing, and the framework's is-event-handled query.

#include "platform/AppWindow.h"
#include "platform/Runtime.h"
#include "platform/qt/Native.h"

namespace platform {

// Events is asked once, at first need, and its table is kept from then on.
const AppWindow::EventTable& AppWindow::Handlers() {
  if (!handlers_) handlers_ = Events();
  return *handlers_;
}

// Names are matched exactly; an unknown one counts as not handled.
bool AppWindow::HandlesEvent(const std::string& eventName) {
  const EventTable& events = Handlers();
  const std::pair<const char*, bool> handled[] = {
      {"Layout", static_cast<bool>(events.Layout)},       {"CreateControls", static_cast<bool>(events.CreateControls)},
      {"Opening", static_cast<bool>(events.Opening)},     {"Closing", static_cast<bool>(events.Closing)},
      {"DragEnter", static_cast<bool>(events.DragEnter)}, {"DragOver", static_cast<bool>(events.DragOver)},
      {"DropObject", static_cast<bool>(events.DropObject)},
  };
  for (const auto& [name, isHandled] : handled) {
    if (eventName == name) return isHandled;
  }
  return false;
}

void AppWindow::DeliverClosing() {
  if (!open_) return;
  // Cleared before the handler runs, so closing again from within it does nothing and Closing is
  // raised once.
  open_ = false;
  const EventTable& events = Handlers();
  // InvokeHandler catches what the handler throws, so the window is still hidden and forgotten.
  if (events.Closing) Runtime::InvokeHandler(events.Closing);
  native_->frame->hide();
  // Comes last, as nothing of this object is used after it.
  qt::ForgetWindow(this);
}

bool IsEventHandled(AppWindow& object, const std::string& eventName) {
  return object.HandlesEvent(eventName);
}

}  // namespace platform
