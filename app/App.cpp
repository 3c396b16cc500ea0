#include "app/App.h"

#include "platform/Errors.h"

bool App::IsEventImplemented(const std::string& eventName) const {
  // Opening is the one event this class handles itself; the framework treats the rest.
  return eventName == "Opening";
}

std::shared_ptr<class App> App() {
  const std::shared_ptr<platform::AppBase> application = platform::Application();
  if (!application) return nullptr;
  std::shared_ptr<class App> app = std::dynamic_pointer_cast<class App>(application);
  if (!app) throw platform::CastError("The application object is not an App.");
  return app;
}
