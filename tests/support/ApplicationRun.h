#pragma once
// The application's own start-up and event loop, run as its entry point runs them, within a
// deadline.

#include <chrono>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "tests/support/Deadlines.h"

// Runs the application as main does, with these arguments after the program's name, and
// returns its exit status. Should its event loop still run when the deadline passes, the loop
// ends with testsupport::kEndedByDeadline and the test fails, saying what it waited for.
inline int RunTheApplication(const std::string& waitedFor, std::vector<std::string> arguments = {},
                             std::chrono::milliseconds deadline = testsupport::kDeadline) {
  arguments.insert(arguments.begin(), "orvane-master");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  char* envp[] = {nullptr};
  const testsupport::LoopDeadline loopDeadline(waitedFor, deadline);
  return RunApplication(static_cast<int>(arguments.size()), argv.data(), envp);
}
