// Events of a window and its controls, delivered from the toolkit to the class's handlers.

#include "platform/AppWindow.h"
#include "platform/Runtime.h"
#include "platform/qt/Native.h"

namespace platform {

const AppWindow::EventTable& AppWindow::Handlers() {
  if (!handlers_) handlers_ = Events();
  return *handlers_;
}

bool AppWindow::HandlesEvent(const std::string& eventName) {
  const EventTable& events = Handlers();
  const std::pair<const char*, bool> handled[] = {
      {"Layout", static_cast<bool>(events.Layout)},       {"CreateControls", static_cast<bool>(events.CreateControls)},
      {"Opening", static_cast<bool>(events.Opening)},       {"Closing", static_cast<bool>(events.Closing)},
      {"DragEnter", static_cast<bool>(events.DragEnter)},   {"DragOver", static_cast<bool>(events.DragOver)},
      {"DropObject", static_cast<bool>(events.DropObject)},
  };
  for (const auto& [name, isHandled] : handled) {
    if (eventName == name) return isHandled;
  }
  return false;
}

void AppWindow::DeliverDrop(VisualControl* target, DropPayload& payload, int64_t action) {
  if (target) {
    target->RaiseDropObject(payload, action);
    return;
  }
  const EventTable& events = Handlers();
  if (events.DropObject) Runtime::InvokeHandler([&] { events.DropObject(&payload, action); });
}

bool AppWindow::DeliverDragEnter(DropPayload& payload, int64_t action) {
  const EventTable& events = Handlers();
  bool refused = false;
  if (events.DragEnter) Runtime::InvokeHandler([&] { refused = events.DragEnter(&payload, action); });
  payload.MoveFirst();
  return refused;
}

bool AppWindow::DeliverDragOver(int64_t x, int64_t y, DropPayload& payload, int64_t action) {
  const EventTable& events = Handlers();
  bool refused = false;
  if (events.DragOver) Runtime::InvokeHandler([&] { refused = events.DragOver(x, y, &payload, action); });
  payload.MoveFirst();
  return refused;
}

void AppWindow::DeliverClosing() {
  if (!open_) return;
  open_ = false;
  const EventTable& events = Handlers();
  if (events.Closing) Runtime::InvokeHandler(events.Closing);
  native_->frame->hide();
  qt::ForgetWindow(this);
}

bool IsEventHandled(AppWindow& object, const std::string& eventName) {
  return object.HandlesEvent(eventName);
}

}  // namespace platform
