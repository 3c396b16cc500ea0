// The run time: initialisers, the exception routine, the event loop and quitting, the exit
// step and the handling of unhandled exceptions.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/Seams.h"
#include "platform/AppBase.h"
#include "platform/CommandShell.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/ResourceFolder.h"
#include "platform/Runtime.h"

namespace Runtime = platform::Runtime;

namespace {

std::string Describe(std::exception_ptr e) { return Runtime::DescribeException(e); }

// Records what reaches the unhandled-exception handler while it lives: the handler shows
// each exception's description in a message box.
class UnhandledRecorder {
 public:
  UnhandledRecorder() {
    platform::seams::ReplaceMessageBox([this](const std::string& text) { descriptions.push_back(text); });
  }
  ~UnhandledRecorder() { platform::seams::ReplaceMessageBox(nullptr); }
  std::vector<std::string> descriptions;
};

TEST(RuntimeTest, InitialiseAgainKeepsTheApplicationInstance) {
  const std::string before = platform::AppBase().ExecutableFile()->NativePath();
  char name[] = "second";
  char* argv[] = {name, nullptr};
  { const Runtime::Instance again = Runtime::Initialise(1, argv, nullptr, nullptr); }
  EXPECT_EQ(platform::AppBase().ExecutableFile()->NativePath(), before);
  EXPECT_NO_THROW(platform::RequireUiThread());
}

TEST(RuntimeTest, InitialisersRunInOrderAndKeepTheFirstRunTimeError) {
  std::vector<int> ran;
  Runtime::RunInitialisers({
      [&] { ran.push_back(1); },
      [&] { ran.push_back(2); throw platform::NilObjectError(); },
      [&] { ran.push_back(3); throw platform::FileError("second failure"); },
      [&] { ran.push_back(4); },
  });
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
  std::exception_ptr pending = Runtime::TakePendingException();
  EXPECT_EQ(Describe(pending).rfind("NilObjectError: ", 0), 0u) << Describe(pending);
  EXPECT_FALSE(Runtime::TakePendingException());

  EXPECT_THROW(Runtime::RunInitialisers({[] { throw std::logic_error("not a run-time error"); }}), std::logic_error);
  EXPECT_FALSE(Runtime::TakePendingException());
}

TEST(RuntimeTest, StartInitialisationCallsTheLateStartupAndPassesOnWhatItRaises) {
  int calls = 0;
  Runtime::StartInitialisation([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_THROW(Runtime::StartInitialisation([] { throw platform::NilObjectError(); }), platform::NilObjectError);
}

TEST(RuntimeTest, DescribeExceptionNamesTheKindAndMessage) {
  EXPECT_EQ(Describe(std::make_exception_ptr(platform::FileError("disk full"))), "FileError: disk full");
  EXPECT_EQ(Describe(std::make_exception_ptr(platform::RunTimeError("plain"))), "RunTimeError: plain");
  EXPECT_EQ(Describe(std::make_exception_ptr(std::runtime_error("std"))), "Exception: std");
  EXPECT_EQ(Describe(std::make_exception_ptr(42)), "Unknown exception");
}

TEST(RuntimeTest, DefaultUnhandledHandlingWritesAndShowsTheExceptionThenGoesOn) {
  std::vector<std::string> shown;
  platform::seams::ReplaceMessageBox([&](const std::string& text) { shown.push_back(text); });
  ::testing::internal::CaptureStderr();
  Runtime::HandleUnhandledException(std::make_exception_ptr(platform::ThreadAccessError("off thread")));
  const std::string written = ::testing::internal::GetCapturedStderr();
  platform::seams::ReplaceMessageBox(nullptr);

  EXPECT_EQ(written, "ThreadAccessError: off thread\n");
  EXPECT_EQ(shown, std::vector<std::string>{"ThreadAccessError: off thread"});
}

TEST(RuntimeTest, InvokeHandlerRoutesEverythingToTheUnhandledExceptionHandler) {
  {
    UnhandledRecorder recorder;
    int calls = 0;
    Runtime::InvokeHandler([&] { ++calls; });
    EXPECT_NO_THROW(Runtime::InvokeHandler([] { throw platform::NilObjectError("nil"); }));
    EXPECT_NO_THROW(Runtime::InvokeHandler([] { throw std::runtime_error("std"); }));
    EXPECT_NO_THROW(Runtime::InvokeHandler([] { throw 7; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(recorder.descriptions,
              (std::vector<std::string>{"NilObjectError: nil", "Exception: std", "Unknown exception"}));

  }
  // A handler that raises itself (here its message box) passes its exception on to the caller.
  platform::seams::ReplaceMessageBox([](const std::string&) { throw std::logic_error("handler"); });
  EXPECT_THROW(Runtime::InvokeHandler([] { throw platform::NilObjectError(); }), std::logic_error);
  platform::seams::ReplaceMessageBox(nullptr);
}

TEST(RuntimeTest, UiThreadCheck) {
  EXPECT_NO_THROW(platform::RequireUiThread());
  bool raised = false;
  std::thread([&] {
    try {
      platform::RequireUiThread();
    } catch (const platform::ThreadAccessError&) {
      raised = true;
    }
  }).join();
  EXPECT_TRUE(raised);
}

class CountingApp : public platform::AppBase {
 public:
  void Event_Opening() override { ++openings; }
  int openings = 0;
};

// Quitting is for good, so the whole life of the loop is one test: a quit from inside the
// running loop, a quit remembered for the next loop, and the exit step.
TEST(RuntimeTest, EventLoopQuitAndExitStep) {
  auto app = std::make_shared<CountingApp>();
  platform::RegisterApplication(app);

  // A handler called from the running loop quits it.
  platform::CommandShellPtr shell = platform::CommandShell::Create();
  shell->SetExecuteMode(platform::CommandShell::kAsynchronous);
  shell->SetCompletedHandler([](const platform::CommandShellPtr& s) {
    Runtime::Quit(s->ExitCode());
    Runtime::Quit(s->ExitCode());  // harmless when repeated
  });
  shell->Execute("exit 7");
  EXPECT_EQ(Runtime::RunEventLoop(), 7);
  EXPECT_EQ(app->openings, 1);

  // Asked before the loop runs, the quit ends it at once.
  Runtime::Quit(3);
  EXPECT_EQ(Runtime::RunEventLoop(), 3);
  EXPECT_EQ(app->openings, 1);  // Opening is raised once

  EXPECT_EQ(Runtime::ExitStep(), 3);
  Runtime::NoteStartupFailed();
  EXPECT_EQ(Runtime::ExitStep(), 1);
}

}  // namespace
