#pragma once
// Deadlines for what the tests wait for. A test that waits in vain fails within seconds,
// saying what it waited for; it never hangs.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

// How long a test waits for anything that the program does in answer to it.
inline constexpr std::chrono::milliseconds kDeadline{5000};

// The code that every event loop returns when a LoopDeadline ended it.
inline constexpr int kEndedByDeadline = 124;

// While it lives, the application's event loops may run until the deadline; once it passes,
// every loop still running ends with kEndedByDeadline, and the test fails when the object
// goes, naming what it waited for. It works from a thread of its own, so it also reaches a
// loop that the application object made after it.
class LoopDeadline {
 public:
  explicit LoopDeadline(std::string waitedFor, std::chrono::milliseconds limit = kDeadline);
  ~LoopDeadline();
  LoopDeadline(const LoopDeadline&) = delete;
  LoopDeadline& operator=(const LoopDeadline&) = delete;

 private:
  std::string waitedFor_;
  std::chrono::milliseconds limit_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  bool passed_ = false;
  std::thread watcher_;
};

// A last line for waits that no deadline of their own covers (a blocking call, a dead
// lock): a test that runs longer than the limit stops the whole test program at once, with
// a message that names the test. Installed once, before the tests run.
void StopAnyTestThatRunsLongerThan(std::chrono::seconds limit);

}  // namespace testsupport
