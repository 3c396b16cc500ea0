#include "app/Startup.h"

#include <exception>
#include <memory>

#include "app/App.h"
#include "app/FileTypeGroup1.h"
#include "app/MainMenuBar.h"
#include "platform/AppBase.h"
#include "platform/Runtime.h"
#include "ui/main_window/winMain.h"

namespace Runtime = platform::Runtime;

int RunApplication(int argc, char** argv, char** envp) {
  const Runtime::Instance instance = Runtime::Initialise(argc, argv, envp, nullptr);
  Runtime::RunInitialisers(SystemInitialisers());
  // An exception that escapes MainRoutine (its handler raised one) still lets the process end
  // through the exit step; the start-up has then failed.
  try {
    MainRoutine();
  } catch (...) {
    Runtime::NoteStartupFailed();
  }
  // Finalisers: the run time keeps nothing to finalise; the application instance goes last.
  return Runtime::ExitStep();
}

std::vector<std::function<void()>> SystemInitialisers() {
  return {
      [] { MainMenuBar::_implicitInstance.reset(); },
      [] { FileTypeGroup1::pAllFileTypes = {}; },
      [] { FileTypeGroup1::pInputAudio.reset(); },
  };
}

void MainRoutine() {
  if (std::exception_ptr pending = Runtime::TakePendingException()) {
    Runtime::NoteStartupFailed();
    Runtime::HandleUnhandledException(pending);
    return;
  }
  try {
    // Exception-handling routine: none to install; the run time routes what handlers raise.
    EarlyStartup();
    Runtime::StartInitialisation(&LateStartup);
    Runtime::RunEventLoop();
  } catch (...) {
    Runtime::NoteStartupFailed();
    Runtime::HandleUnhandledException(std::current_exception());
  }
}

void EarlyStartup() {
  // High resolution: the toolkit scales for high-resolution screens by itself.
  // Dark mode: the desktop's theme chooses between light and dark.
  // The framework's built-in and plug-in classes, the command shell among them, are
  // available without registration.
  InitFileTypes();
  NewAppInstance();
  ApplicationAddMenuHandlers();
}

void InitFileTypes() { FileTypeGroup1::Initialize(); }

void NewAppInstance() {
  auto app = std::make_shared<class App>();
  app->Constructor();
  platform::RegisterApplication(app);
  app->SetVersionData(1, 0, 0, 0, 3, "Orvane Software", "1.0.0.0", "");
  app->SetDisplayName("Orvane Master");
  app->SetMenuBar(MainMenuBar());
}

void ApplicationAddMenuHandlers() {}

void LateStartup() { MakeDefaultView(); }

void MakeDefaultView() { (void)winMain(); }
