#pragma once
// The run time: start-up and shut-down of the process, the event loop, quitting and the
// handling of exceptions that nothing else handles.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class RunTimeError;

namespace Runtime {

// The framework's application instance, held for as long as the object lives: when the
// object made it, it goes with the object, after the windows that the framework still holds.
class Instance {
 public:
  Instance() = default;
  Instance(Instance&& other) noexcept : owns_(other.owns_) { other.owns_ = false; }
  Instance& operator=(Instance&&) = delete;
  ~Instance();

 private:
  friend Instance Initialise(int argc, char** argv, char** envp, char** apple);
  bool owns_ = false;
};

// Initialises the run time with the process's arguments and environment: the framework's
// application instance is made here when there is none yet. Of the arguments, the toolkit
// is handed only the program's name.
[[nodiscard]] Instance Initialise(int argc, char** argv, char** envp, char** apple);

// Runs the initialisers in order, all of them; the first run-time error that one raises
// stays pending and is handed out by TakePendingException. Other exceptions pass on.
void RunInitialisers(const std::vector<std::function<void()>>& initialisers);
std::exception_ptr TakePendingException();

// Starts the framework's initialisation; calls lateStartup once it is done.
void StartInitialisation(const std::function<void()>& lateStartup);

// Runs the event loop until the application quits; returns the quit code. The first call
// raises the application's Opening event before the loop runs. Once a quit was asked for,
// the loop returns at once.
int64_t RunEventLoop();
// Asks the application to quit with that code; harmless when asked again (the last code
// counts). A quit asked for before the loop runs is kept for it.
void Quit(int64_t code);

// The default handling of an exception that nothing handled: it is written to standard
// error and shown in a message box; the application then goes on.
void HandleUnhandledException(std::exception_ptr exception);
// Calls a handler of the system's own from the event loop, routing what it throws to
// HandleUnhandledException so that nothing escapes into the toolkit. What the
// unhandled-exception handler itself raises passes on.
void InvokeHandler(const std::function<void()>& handler);

// The exit step: flushes the standard streams and yields the process exit status: the quit
// code, or 1 when an unhandled exception ended the start-up (NoteStartupFailed).
int ExitStep();
void NoteStartupFailed();

// The text the unhandled-exception handler writes and shows for an exception: the kind's
// name, ": " and the message.
std::string DescribeException(std::exception_ptr exception);

}  // namespace Runtime
}  // namespace platform
