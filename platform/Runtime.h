#pragma once
// The run time: start-up and shut-down of the process, the event loop, quitting and the
// handling of exceptions that nothing else handles.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class RuntimeException;

namespace Runtime {

// Initialises the run time with the process's arguments and environment (the framework's
// application instance is created here when there is none yet). Of the arguments, the
// toolkit is handed only the program's name.
void Initialise(int argc, char** argv, char** envp, char** apple);

// Runs the initialisers in order, all of them; the first run-time error that one raises
// stays pending and is handed out by TakePendingException. Other exceptions pass on.
void RunInitialisers(const std::vector<std::function<void()>>& initialisers);
std::exception_ptr TakePendingException();

// The exception-handling routine: calls function(argument) and returns the run-time error
// it raised, or nothing. Anything thrown that is not a run-time error passes on.
using ExceptionRoutine = std::exception_ptr (*)(void (*function)(void*), void* argument);
void InstallExceptionRoutine(ExceptionRoutine routine);
// Nothing until a routine was installed.
ExceptionRoutine InstalledExceptionRoutine();
std::exception_ptr DefaultExceptionRoutine(void (*function)(void*), void* argument);

void EnableHighResolution();
void EnableDarkMode();
bool HighResolutionEnabled();
bool DarkModeEnabled();

// Starts the framework's initialisation; calls lateStartup once it is done.
void StartInitialisation(const std::function<void()>& lateStartup);

// Runs the event loop until the application quits; returns the quit code. The first call
// raises the application's Opening event before the loop runs. Once a quit was asked for,
// the loop returns at once.
int64_t RunEventLoop();
// Asks the application to quit with that code; harmless when asked again (the last code
// counts). A quit asked for before the loop runs is kept for it.
void Quit(int64_t code);
bool QuitRequested();

// The default handling of an exception that nothing handled: it is written to standard
// error and shown in a message box; the application then goes on.
void HandleUnhandledException(std::exception_ptr exception);
// Calls a handler of the system's own from the event loop, routing what it throws to
// HandleUnhandledException so that nothing escapes into the toolkit. What the
// unhandled-exception handler itself raises passes on.
void InvokeHandler(const std::function<void()>& handler);
// Seam: replaces the unhandled-exception handler (e.g. to make it raise).
void SetUnhandledExceptionHandlerForTesting(std::function<void(std::exception_ptr)> handler);

// Each finaliser runs once, the last added first; what one raises goes to the
// unhandled-exception handler and the others still run.
void AddFinaliser(std::function<void()> finaliser);
void RunFinalisers();
// The exit step: flushes the standard streams and yields the process exit status: the quit
// code, or 1 when an unhandled exception ended the start-up. The application instance is
// left to the end of the process.
int ExitStep();
void NoteStartupFailed();

// The text the unhandled-exception handler writes and shows for an exception: the kind's
// name, ": " and the message.
std::string DescribeException(std::exception_ptr exception);

}  // namespace Runtime
}  // namespace platform
