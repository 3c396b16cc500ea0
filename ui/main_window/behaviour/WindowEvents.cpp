// The main window's own events, its implicit instance, and the drags it is offered.

#include "platform/AppWindow.h"
#include "platform/Errors.h"
#include "platform/Runtime.h"
#include "ui/main_window/winMain.h"

platform::AppWindow::EventTable winMain::Events() {
  EventTable events;
  events.Layout = [this] { Layout(); };
  events.CreateControls = [this] { CreateControls(); };
  events.Opening = [this] { Event_Opening(); };
  events.Closing = [this] { Event_Closing(); };
  events.DragEnter = [this](DropPayload* payload, int64_t action) { return Event_DragEnter(payload, action); };
  events.DragOver = [this](int64_t x, int64_t y, DropPayload* payload, int64_t action) {
    return Event_DragOver(x, y, payload, action);
  };
  events.DropObject = [this](DropPayload* payload, int64_t action) { Event_DropObject(payload, action); };
  return events;
}

bool winMain::IsEventImplemented(const std::string& eventName) {
  return platform::IsEventHandled(*this, eventName);
}

void winMain::Event_Opening() {
  UpdateLabels();
  RegisterFileDrops();
}

// Closing the main window ends the application; a run under way is left to finish on its own.
void winMain::Event_Closing() { platform::Runtime::Quit(0); }

// Answering false refuses no drag, so accepted files may land anywhere on the window.
bool winMain::Event_DragEnter(DropPayload*, int64_t) { return false; }
bool winMain::Event_DragOver(int64_t, int64_t, DropPayload*, int64_t) { return false; }
void winMain::Event_DropObject(DropPayload* payload, int64_t) { HandleDroppedFiles(payload); }

std::shared_ptr<class winMain> winMain() {
  std::shared_ptr<platform::AppWindow> window = platform::ImplicitWindow("winMain.winMain");
  if (!window) {
    auto created = std::make_shared<class winMain>();
    created->Constructor();
    window = created;
  }
  auto mainWindow = std::dynamic_pointer_cast<class winMain>(window);
  if (!mainWindow) throw platform::NilObjectError();
  mainWindow->ImplicitReference = mainWindow;
  return mainWindow;
}
