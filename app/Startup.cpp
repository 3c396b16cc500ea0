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
  // An exception that escapes _Main (its handler raised one) still lets the process end
  // through the finalisers and the exit step; the start-up has then failed.
  try {
    _Main();
  } catch (...) {
    Runtime::NoteStartupFailed();
  }
  Runtime::RunFinalisers();
  return Runtime::ExitStep();
}

std::vector<std::function<void()>> SystemInitialisers() {
  return {
      [] { MainMenuBar::_implicitInstance.reset(); },
      [] { FileTypeGroup1::pAllFileTypes = {}; },
      [] { FileTypeGroup1::pInputAudio.reset(); },
  };
}

void _Main() {
  if (std::exception_ptr pending = Runtime::TakePendingException()) {
    Runtime::NoteStartupFailed();
    Runtime::HandleUnhandledException(pending);
    return;
  }
  try {
    Runtime::InstallExceptionRoutine(&Runtime::DefaultExceptionRoutine);
    _EarlyStartup();
    Runtime::StartInitialisation(&_LateStartup);
    Runtime::RunEventLoop();
  } catch (...) {
    Runtime::NoteStartupFailed();
    Runtime::HandleUnhandledException(std::current_exception());
  }
}

void _EarlyStartup() {
  Runtime::EnableHighResolution();
  Runtime::EnableDarkMode();
  // The framework's built-in and plug-in classes, the command shell among them, are
  // available without registration.
  _InitFileTypes();
  _NewAppInstance();
  _ApplicationAddMenuHandlers();
}

void _InitFileTypes() { FileTypeGroup1::_Initialize(); }

void _NewAppInstance() {
  auto app = std::make_shared<class App>();
  app->Constructor();
  platform::RegisterApplication(app);
  app->SetVersionData(1, 0, 0, 0, 3, "Orvane Software", "1.0.0.0", "");
  app->SetDisplayName("Orvane Master");
  app->SetMenuBar(MainMenuBar());
}

void _ApplicationAddMenuHandlers() {}

void _LateStartup() { _MakeDefaultView(); }

void _MakeDefaultView() { (void)winMain(); }
