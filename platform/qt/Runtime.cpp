// The run time over QApplication: start-up, the event loop, quitting, the exit step and the
// handling of exceptions that nothing else handles.

#include "platform/Runtime.h"

#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/AppBase.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/qt/Native.h"

namespace platform::Runtime {
namespace {

struct State {
  std::exception_ptr pendingException;
  bool quitRequested = false;
  int64_t quitCode = 0;
  bool startupFailed = false;
  bool openingRaised = false;
};

State& TheState() {
  static State state;
  return state;
}

std::unique_ptr<QApplication>& HeldApplication() {
  static std::unique_ptr<QApplication> application;
  return application;
}

// The toolkit is handed the program's name alone: the application takes no arguments, and
// the toolkit's own options (-style, -reverse, -qwindowtitle, -platform, ...) would change
// it. It quits only when asked to (Quit), never because its last window closed: a message
// box closed while another program holds the focus would otherwise end it. QApplication
// keeps a reference to argc and the argv array, so both live here for good.
void CreateApplication(const char* programName) {
  static std::string name;
  static char* argumentPointers[2] = {nullptr, nullptr};
  static int argumentCount = 1;
  name = programName ? programName : "";
  argumentPointers[0] = name.data();
  HeldApplication() = std::make_unique<QApplication>(argumentCount, argumentPointers);
  HeldApplication()->setQuitOnLastWindowClosed(false);
}

void WriteToStandardError(const std::string& text) {
  const std::string line = text + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace

Instance Initialise(int argc, char** argv, char** /*envp*/, char** /*apple*/) {
  Instance instance;
  if (!QCoreApplication::instance()) {
    CreateApplication(argc > 0 && argv ? argv[0] : nullptr);
    instance.owns_ = true;
  }
  return instance;
}

// What the event loop still holds is delivered first, then the windows go, then the
// application instance.
Instance::~Instance() {
  if (!owns_ || !HeldApplication()) return;
  QCoreApplication::sendPostedEvents();
  qt::OpenList().clear();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  HeldApplication().reset();
}

void RunInitialisers(const std::vector<std::function<void()>>& initialisers) {
  for (const std::function<void()>& initialiser : initialisers) {
    try {
      initialiser();
    } catch (const RunTimeError&) {
      if (!TheState().pendingException) TheState().pendingException = std::current_exception();
    }
  }
}

std::exception_ptr TakePendingException() {
  std::exception_ptr pending = TheState().pendingException;
  TheState().pendingException = nullptr;
  return pending;
}

// The framework has nothing left to initialise by now; the late start-up step runs at once,
// and what it raises reaches the caller.
void StartInitialisation(const std::function<void()>& lateStartup) {
  if (lateStartup) lateStartup();
}

// Raises the application's Opening event once, just before the loop first runs. A quit asked
// for before the loop ends it at once.
int64_t RunEventLoop() {
  State& state = TheState();
  if (!state.openingRaised) {
    state.openingRaised = true;
    if (std::shared_ptr<AppBase> application = Application()) application->RaiseOpening();
  }
  if (!state.quitRequested) state.quitCode = QApplication::exec();
  return state.quitCode;
}

// The last code asked for wins, as with QCoreApplication::exit.
void Quit(int64_t code) {
  TheState().quitRequested = true;
  TheState().quitCode = code;
  QCoreApplication::exit(static_cast<int>(code));
}


void HandleUnhandledException(std::exception_ptr exception) {
  if (!exception) return;
  const std::string description = DescribeException(exception);
  WriteToStandardError(description);
  ShowMessage(description);
}

void InvokeHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    HandleUnhandledException(std::current_exception());
  }
}

// What is left to close is the standard streams' buffered output.
int ExitStep() {
  std::fflush(stdout);
  std::fflush(stderr);
  return TheState().startupFailed ? 1 : static_cast<int>(TheState().quitCode);
}

void NoteStartupFailed() { TheState().startupFailed = true; }

std::string DescribeException(std::exception_ptr exception) {
  if (!exception) return std::string();
  try {
    std::rethrow_exception(exception);
  } catch (const RunTimeError& error) {
    return std::string(error.KindName()) + ": " + error.Message();
  } catch (const std::exception& error) {
    return std::string("Exception: ") + error.what();
  } catch (...) {
    return "Unknown exception";
  }
}

}  // namespace platform::Runtime
