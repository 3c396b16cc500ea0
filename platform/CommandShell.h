#pragma once
// Runs one command line through /bin/sh, synchronously (mode 0) or asynchronously (mode 1).
// Standard output and standard error are merged and decoded as UTF-8.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class CommandShell;
using CommandShellPtr = std::shared_ptr<CommandShell>;

class CommandShell : public std::enable_shared_from_this<CommandShell> {
 public:
  static constexpr int64_t kSynchronous = 0;
  static constexpr int64_t kAsynchronous = 1;
  // Exit code reported for a command whose shell could not be started or crashed.
  static constexpr int64_t kNotRun = -1;

  using Handler = std::function<void(const CommandShellPtr& shell)>;

  static CommandShellPtr Create();
  // A command still running is not stopped: it finishes on its own, without events.
  ~CommandShell();
  CommandShell(const CommandShell&) = delete;
  CommandShell& operator=(const CommandShell&) = delete;

  // A mode other than 0 or 1 raises RunTimeError.
  void SetExecuteMode(int64_t mode);
  int64_t ExecuteMode() const;
  // Milliseconds; -1 (the default), or any value up to 0, means no time-out. A command that
  // outlives it is killed with everything it started, and its exit code is kNotRun.
  void SetTimeOut(int64_t milliseconds);
  int64_t TimeOut() const;

  // Mode 0: returns when the command has ended; a shell that cannot be started raises
  // RunTimeError. Mode 1: returns at once; DataAvailable and Completed follow on the
  // user-interface thread, all output before Completed. A failed start completes with kNotRun.
  // Mode 0 raises no events; mode 1 off the user-interface thread raises
  // ThreadAccessError. Executing while a command still runs raises RunTimeError;
  // output of an earlier command that was not read is dropped.
  void Execute(const std::string& command);

  bool IsRunning() const;
  // The exit status of the last command; 128 + N when it was ended by signal N; kNotRun
  // before the first command ends.
  int64_t ExitCode() const;
  // All output decoded since the last read; empty when there is none.
  std::string ReadAll();

  void SetDataAvailableHandler(Handler handler);
  void SetCompletedHandler(Handler handler);

  struct Impl;

 private:
  CommandShell();
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
