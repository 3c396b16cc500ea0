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
// application instance is created here when there is none yet).
void Initialise(int argc, char** argv, char** envp, char** apple);

// Runs the initialisers in order; a run-time error that one raises stays pending and is
// handed out by TakePendingException.
void RunInitialisers(const std::vector<std::function<void()>>& initialisers);
std::exception_ptr TakePendingException();

// The exception-handling routine: calls function(argument) and returns the run-time error
// it raised, or nothing. Anything thrown that is not a run-time error passes on.
using ExceptionRoutine = std::exception_ptr (*)(void (*function)(void*), void* argument);
void InstallExceptionRoutine(ExceptionRoutine routine);
ExceptionRoutine InstalledExceptionRoutine();
std::exception_ptr DefaultExceptionRoutine(void (*function)(void*), void* argument);

void EnableHighResolution();
void EnableDarkMode();
bool HighResolutionEnabled();
bool DarkModeEnabled();

// Starts the framework's initialisation; calls lateStartup once it is done.
void StartInitialisation(const std::function<void()>& lateStartup);

// Runs the event loop until the application quits; returns the quit code.
int64_t RunEventLoop();
// Asks the application to quit with that code; harmless when asked again.
void Quit(int64_t code);
bool QuitRequested();

// The default handling of an exception that nothing handled: it is written to standard
// error and shown in a message box; the application then goes on.
void HandleUnhandledException(std::exception_ptr exception);
// Calls a handler of the system's own from the event loop, routing what it throws to
// HandleUnhandledException so that nothing escapes into the toolkit.
void InvokeHandler(const std::function<void()>& handler);
// Seam: replaces the unhandled-exception handler (e.g. to make it raise).
void SetUnhandledExceptionHandlerForTesting(std::function<void(std::exception_ptr)> handler);

void AddFinaliser(std::function<void()> finaliser);
void RunFinalisers();
// The exit step: closes what is left and yields the process exit status: the quit code, or
// 1 when an unhandled exception ended the start-up.
int ExitStep();
void NoteStartupFailed();

// The text the unhandled-exception handler writes and shows for an exception.
std::string DescribeException(std::exception_ptr exception);

}  // namespace Runtime
}  // namespace platform
