#pragma once
// The start-up chain, from the process's entry point to the event loop and back out.

#include <functional>
#include <vector>

// The whole run of the application: initialises the run time with the process's arguments
// and environment, runs the initialisers and MainRoutine, then the exit step, whose status
// it returns. The arguments themselves change nothing.
int RunApplication(int argc, char** argv, char** envp);

// The system's own initialisers: the module-level properties get their start values.
std::vector<std::function<void()>> SystemInitialisers();

// The main routine: every exception that reaches it goes to the unhandled-exception
// handler, and the steps after it do not run.
void MainRoutine();
// Everything before the framework's initialisation.
void EarlyStartup();
void InitFileTypes();
// Creates the application object with its version data and menu bar.
void NewAppInstance();
// The application has no menu handlers of its own.
void ApplicationAddMenuHandlers();
// Called by the framework once its initialisation is done.
void LateStartup();
// Opens the main window.
void MakeDefaultView();
