// The command shell with real commands through /bin/sh, in both execute modes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/Seams.h"
#include "platform/CommandShell.h"
#include "platform/Errors.h"
#include "platform/Runtime.h"
#include "support/Ui.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using platform::CommandShell;
using platform::CommandShellPtr;

namespace {

// What an asynchronous run raised, in order: "data:<chunk>" for each DataAvailable (the
// chunk read by ReadAll), then "completed".
struct Recorder {
  std::vector<std::string> events;
  std::string output;
  // A count rather than a flag, so that a second Completed for the same run would show up.
  int completions = 0;

  // The handlers keep a pointer to this recorder, so it has to outlive the shell's events. The
  // tests declare the recorder before the shell where both are locals, and the shell is then
  // destroyed first.
  void Attach(CommandShell& shell) {
    shell.SetDataAvailableHandler([this](const CommandShellPtr& s) {
      // ReadAll empties the buffer, so each chunk holds only what came since the last read, and
      // joining the chunks gives the whole output.
      std::string chunk = s->ReadAll();
      output += chunk;
      events.push_back("data:" + chunk);
    });
    shell.SetCompletedHandler([this](const CommandShellPtr&) {
      ++completions;
      events.push_back("completed");
    });
  }
  bool Completed() const { return completions > 0; }
};

class CommandShellTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The seams are set for the whole process, and some replacements capture locals of a test, so
    // they must not stay in place after it.
    platform::seams::SetShellProgram("");
    platform::seams::InterceptCommands(nullptr);
    platform::seams::ReplaceMessageBox(nullptr);
  }

  // A time-out of -1 is used for commands that have to run to their own end.
  static CommandShellPtr Shell(int64_t mode, int64_t timeOut = -1) {
    CommandShellPtr shell = CommandShell::Create();
    shell->SetExecuteMode(mode);
    shell->SetTimeOut(timeOut);
    return shell;
  }

  // Runs the command synchronously; returns its output and stores its exit code.
  static std::string RunSync(const std::string& command, int64_t* exitCode, int64_t timeOut = -1) {
    CommandShellPtr shell = Shell(CommandShell::kSynchronous, timeOut);
    shell->Execute(command);
    *exitCode = shell->ExitCode();
    return shell->ReadAll();
  }

  // Runs the command asynchronously, pumping the event loop until Completed.
  static CommandShellPtr RunAsync(const std::string& command, Recorder& recorder, int64_t timeOut = -1) {
    CommandShellPtr shell = Shell(CommandShell::kAsynchronous, timeOut);
    // The handlers are attached before Execute so that no event of the run can be missed.
    recorder.Attach(*shell);
    shell->Execute(command);
    // The events are delivered from the event loop, so waiting has to pump it. Blocking here would
    // keep Completed from ever arriving.
    EXPECT_TRUE(ui::WaitFor([&] { return recorder.Completed(); }, "the end of " + command));
    return shell;
  }
};

struct ExitCase {
  const char* command;
  int64_t exitCode;
};
// Both modes run this table. The shell reports a child killed by a signal as 128 plus its number,
// so signal 9 gives 137. A shell killed itself has no exit code of its own and gives kNotRun. 127
// is the shell's code for a command it cannot find.
const ExitCase kExitCases[] = {
    {"true", 0},
    {"false", 1},
    {"exit 3", 3},
    {"exit 255", 255},
    {"sleep 30 & kill -9 $!; wait $!", 137},  // a child killed by signal 9
    {"kill -9 $$", CommandShell::kNotRun},     // the shell itself killed
    {"/no/such/program", 127},
};

// Quotes, $(...) and backquotes stay the shell's to interpret.
const char* const kUnsplitCommand = "printf '[%s]' \"one  two\" '$(not run)' \"$(printf sub)\" `printf back` 'it'\\''s'";
// printf repeats its format for each argument, so every pair of brackets is one argument as the
// shell saw it. The double space in the first shows that the command text was not split and joined
// again.
const char* const kUnsplitOutput = "[one  two][$(not run)][sub][back][it's]";

// A child process is gone once /proc no longer lists it or lists it as a zombie.
bool ProcessIsGone(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string line;
  // No readable line means that the process has no /proc entry any more.
  if (!std::getline(stat, line)) return true;
  // In the stat line the state letter follows the name in parentheses, as in "4242 (sleep) Z 1". A
  // zombie counts as gone, because it has ended and only waits for its parent to collect it.
  return line.find(") Z ") != std::string::npos;
}

// --- Synchronous mode ---

TEST_F(CommandShellTest, SynchronousExitCodes) {
  for (const ExitCase& c : kExitCases) {
    // 99 is not an expected code in the table, so a run that stored nothing cannot pass.
    int64_t exitCode = 99;
    RunSync(c.command, &exitCode);
    EXPECT_EQ(exitCode, c.exitCode) << c.command;
  }
}

TEST_F(CommandShellTest, SynchronousOutputIsMergedAndReadOnce) {
  CommandShellPtr shell = Shell(CommandShell::kSynchronous);
  shell->Execute("printf out; printf err >&2; printf 'more\\n'");
  EXPECT_FALSE(shell->IsRunning());
  // The three pieces arrive in the order written, although the middle one went to standard error.
  EXPECT_EQ(shell->ReadAll(), "outerrmore\n");
  EXPECT_EQ(shell->ReadAll(), "");

  // The same shell object is used for a second run. Octal 303 251 are the bytes C3 A9, the UTF-8
  // form of é.
  shell->Execute("printf 'caf\\303\\251'; exit 2");
  EXPECT_EQ(shell->ExitCode(), 2);
  EXPECT_EQ(shell->ReadAll(), "café");
}

TEST_F(CommandShellTest, SynchronousCommandPassesUnsplitAndReadsNoInput) {
  int64_t exitCode = -5;
  EXPECT_EQ(RunSync(kUnsplitCommand, &exitCode), kUnsplitOutput);
  EXPECT_EQ(exitCode, 0);
  // Standard input is the null device: cat ends at once instead of waiting for input.
  EXPECT_EQ(RunSync("cat; echo done", &exitCode), "done\n");
}

TEST_F(CommandShellTest, SynchronousLargeOutput) {
  int64_t exitCode = -5;
  // Three million bytes are far more than a pipe holds, so the output has to be read while the
  // command runs. Waiting for the exit first would leave the command blocked in its write.
  const std::string output = RunSync("head -c 3000000 /dev/zero | tr '\\0' a; printf end >&2", &exitCode);
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(output, std::string(3000000, 'a') + "end");
}

TEST_F(CommandShellTest, SynchronousShellThatCannotStartRaises) {
  platform::seams::SetShellProgram("/no/such/shell");
  CommandShellPtr shell = Shell(CommandShell::kSynchronous);
  // In this mode the failure to start is raised by Execute itself. In asynchronous mode it arrives
  // as Completed with kNotRun.
  EXPECT_THROW(shell->Execute("true"), platform::RunTimeError);
  EXPECT_EQ(shell->ExitCode(), CommandShell::kNotRun);
  EXPECT_FALSE(shell->IsRunning());
}

TEST_F(CommandShellTest, SynchronousTimeOutKillsTheCommandAndItsChildren) {
  int64_t exitCode = 0;
  // The shell starts sleep in the background, prints its process id and waits. Killing only the
  // shell would leave sleep running for a minute, so the printed id is used to check that the
  // child goes too.
  const std::string output = RunSync("sleep 60 & echo $!; wait; echo late", &exitCode, 300);
  EXPECT_EQ(exitCode, CommandShell::kNotRun);
  // What was printed before the kill is still returned. The test needs it, because the first line
  // is the id of sleep.
  ASSERT_FALSE(output.empty());
  EXPECT_EQ(output.find("late"), std::string::npos);
  const std::string sleepPid = output.substr(0, output.find('\n'));
  EXPECT_TRUE(ui::WaitFor([&] { return ProcessIsGone(sleepPid); }, "the killed child " + sleepPid + " to go"));
}

// --- Asynchronous mode ---

TEST_F(CommandShellTest, AsynchronousExitCodes) {
  for (const ExitCase& c : kExitCases) {
    Recorder recorder;
    CommandShellPtr shell = RunAsync(c.command, recorder);
    EXPECT_EQ(shell->ExitCode(), c.exitCode) << c.command;
    EXPECT_EQ(recorder.completions, 1) << c.command;
    EXPECT_FALSE(shell->IsRunning()) << c.command;
  }
}

TEST_F(CommandShellTest, AsynchronousExecuteReturnsAtOnce) {
  Recorder recorder;
  CommandShellPtr shell = Shell(CommandShell::kAsynchronous);
  recorder.Attach(*shell);
  shell->Execute("printf started; sleep 0.3; exit 4");
  EXPECT_TRUE(shell->IsRunning());
  // Execute returns before the event loop has run, so no event can have been delivered yet, even
  // if the command has already printed.
  EXPECT_TRUE(recorder.events.empty());
  ASSERT_TRUE(ui::WaitFor([&] { return recorder.Completed(); }, "the command to complete"));
  EXPECT_EQ(shell->ExitCode(), 4);
  EXPECT_EQ(recorder.output, "started");
}

TEST_F(CommandShellTest, AsynchronousOutputComesWholeAndBeforeCompleted) {
  Recorder recorder;
  CommandShellPtr shell = RunAsync(
      "printf 'one\\n'; sleep 0.2; printf 'two\\n' >&2; sleep 0.2; head -c 200000 /dev/zero | tr '\\0' x; exit 1",
      recorder);
  EXPECT_EQ(shell->ExitCode(), 1);
  EXPECT_EQ(recorder.output, "one\ntwo\n" + std::string(200000, 'x'));
  // At least two data events are expected before completed, because the pauses separate the first
  // pieces of output.
  ASSERT_GE(recorder.events.size(), 3u);
  EXPECT_EQ(recorder.events.back(), "completed");
  EXPECT_EQ(recorder.completions, 1);
  // A data event must not come with nothing to read. The last entry is left out because it is
  // "completed", and writing the bound as i + 1 avoids subtracting from an unsigned size.
  for (size_t i = 0; i + 1 < recorder.events.size(); ++i) EXPECT_NE(recorder.events[i], "data:") << i;
}

TEST_F(CommandShellTest, AsynchronousCharacterSplitAcrossReadsSurvives) {
  Recorder recorder;
  // "é" is C3 A9 and "€" E2 82 AC in UTF-8; each is cut in two by a pause.
  RunAsync("printf 'caf\\303'; sleep 0.3; printf '\\251 \\342'; sleep 0.3; printf '\\202\\254'", recorder);
  // The pieces arrive as "caf" C3, then A9, a space and E2, then 82 AC. Only the joined text is
  // compared, so the test does not fix how the chunks are cut.
  EXPECT_EQ(recorder.output, "café €");
  EXPECT_GE(recorder.events.size(), 3u);  // the pauses make separate reads
}

TEST_F(CommandShellTest, AsynchronousCommandPassesUnsplitAndReadsNoInput) {
  Recorder recorder;
  // cat would wait forever on an open standard input, and the wait for Completed would then fail.
  RunAsync(std::string(kUnsplitCommand) + "; cat", recorder);
  EXPECT_EQ(recorder.output, kUnsplitOutput);
}

TEST_F(CommandShellTest, AsynchronousShellThatCannotStartCompletesWithNotRun) {
  platform::seams::SetShellProgram("/no/such/shell");
  Recorder recorder;
  CommandShellPtr shell = Shell(CommandShell::kAsynchronous);
  recorder.Attach(*shell);
  EXPECT_NO_THROW(shell->Execute("true"));
  // Completed has to wait for the event loop, so a caller can finish its own work after Execute
  // before its handler runs.
  EXPECT_EQ(recorder.completions, 0);  // not from inside Execute
  ASSERT_TRUE(ui::WaitFor([&] { return recorder.Completed(); }, "the command to complete"));
  EXPECT_EQ(shell->ExitCode(), CommandShell::kNotRun);
  EXPECT_FALSE(shell->IsRunning());
  // One more round of the event loop gives a second Completed the chance to arrive, so that the
  // count below would catch it.
  ui::ProcessEvents();
  EXPECT_EQ(recorder.completions, 1);
}

TEST_F(CommandShellTest, AsynchronousTimeOutKillsTheCommand) {
  Recorder recorder;
  CommandShellPtr shell = RunAsync("sleep 60 & echo $!; wait; echo late", recorder, 300);
  EXPECT_EQ(shell->ExitCode(), CommandShell::kNotRun);
  EXPECT_EQ(recorder.output.find("late"), std::string::npos);
  const std::string sleepPid = recorder.output.substr(0, recorder.output.find('\n'));
  EXPECT_TRUE(ui::WaitFor([&] { return ProcessIsGone(sleepPid); }, "the killed child " + sleepPid + " to go"));
}

TEST_F(CommandShellTest, ShellStaysAliveWhileItsHandlerRunsAfterTheOwnerDropsIt) {
  CommandShellPtr owner = Shell(CommandShell::kAsynchronous);
  std::weak_ptr<CommandShell> watch = owner;
  bool aliveInHandler = false;
  int64_t codeInHandler = 0;
  owner->SetCompletedHandler([&](const CommandShellPtr& shell) {
    // This drops the last reference the test holds, from inside the handler. The code that calls
    // the handler must hold one of its own, or the shell would be destroyed while its handler
    // still runs.
    owner.reset();
    aliveInHandler = !watch.expired();
    codeInHandler = shell->ExitCode();
  });
  owner->Execute("exit 6");
  ASSERT_TRUE(ui::WaitFor([&] { return !owner; }, "the completed handler to drop its shell"));
  EXPECT_TRUE(aliveInHandler);
  EXPECT_EQ(codeInHandler, 6);
  ui::ProcessEvents();
  // Once the event is over nothing may keep the shell alive. The handler captures owner by
  // reference, so it does not hold its own shell.
  EXPECT_TRUE(watch.expired());
}

// Closing the window drops the run's shell; the command still finishes and writes its file.
TEST_F(CommandShellTest, DroppingARunningShellLetsItsCommandFinish) {
  testsupport::ScratchFolder folder("orphan");
  const std::filesystem::path marker = folder.Path() / "finished";
  CommandShellPtr shell = Shell(CommandShell::kAsynchronous);
  Recorder recorder;
  recorder.Attach(*shell);
  // The command prints again after the shell object is dropped. If that write ended the command,
  // touch would never run, so the file proves that it survived both the drop and the later output.
  shell->Execute("echo started; sleep 1; echo more; touch '" + marker.string() + "'");
  // Waiting for the first output makes sure that the command is really running when its shell is
  // dropped.
  ASSERT_TRUE(ui::WaitFor([&] { return !recorder.output.empty(); }, "the command's first output"));
  shell.reset();
  EXPECT_TRUE(ui::WaitFor([&] { return std::filesystem::exists(marker); }, "the dropped shell's command to finish"));
  EXPECT_EQ(recorder.completions, 0) << "a dropped shell raises no events";
}

TEST_F(CommandShellTest, WhatAHandlerRaisesGoesToTheUnhandledHandler) {
  std::vector<std::string> unhandled;  // the unhandled-exception handler shows each in a box
  // The message box is replaced by a function that collects the text, so no real box opens and
  // blocks the test.
  platform::seams::ReplaceMessageBox([&](const std::string& text) { unhandled.push_back(text); });
  CommandShellPtr shell = Shell(CommandShell::kAsynchronous);
  bool completed = false;
  // This handler throws without reading the output. The run must go on regardless, and Completed
  // must still be raised.
  shell->SetDataAvailableHandler([](const CommandShellPtr&) { throw platform::NilObjectError(); });
  shell->SetCompletedHandler([&](const CommandShellPtr&) {
    completed = true;
    throw platform::FileError("after the run");
  });
  shell->Execute("echo output");
  ASSERT_TRUE(ui::WaitFor([&] { return completed; }, "the completed handler"));
  // One echo gives one data event, so exactly two exceptions are reported, in the order of the
  // events.
  ASSERT_EQ(unhandled.size(), 2u);
  EXPECT_EQ(unhandled[0].rfind("NilObjectError: ", 0), 0u) << unhandled[0];
  EXPECT_EQ(unhandled[1], "FileError: after the run");
}

// A descriptor this program holds without close-on-exec does not reach the command, in
// either mode: the shell has standard input, output and error and nothing else. (The loop
// lists the shell's own descriptors; the one the glob read the folder with is closed by then.)
TEST_F(CommandShellTest, OnlyTheStandardDescriptorsReachTheCommand) {
  int inherited[2];
  // pipe() leaves close-on-exec off, so a child would inherit both ends unless the shell closes
  // them. They stay open until both modes have run.
  ASSERT_EQ(pipe(inherited), 0);
  const std::string listing = "for fd in /proc/$$/fd/*; do [ -e \"$fd\" ] && printf '%s ' \"${fd##*/}\"; done; true";
  int64_t exitCode = -5;
  EXPECT_EQ(RunSync(listing, &exitCode), "0 1 2 ");
  Recorder recorder;
  RunAsync(listing, recorder);
  EXPECT_EQ(recorder.output, "0 1 2 ");
  close(inherited[0]);
  close(inherited[1]);
}

TEST_F(CommandShellTest, OneCommandAtATimeAndOnlyKnownModes) {
  CommandShellPtr shell = Shell(CommandShell::kAsynchronous);
  Recorder recorder;
  recorder.Attach(*shell);
  shell->Execute("sleep 0.2");
  // The refused call must not disturb the running command, which still completes with its own exit
  // code 0 below.
  EXPECT_THROW(shell->Execute("true"), platform::RunTimeError);
  ASSERT_TRUE(ui::WaitFor([&] { return recorder.Completed(); }, "the command to complete"));
  EXPECT_EQ(shell->ExitCode(), 0);
  shell->Execute("exit 8");  // the shell runs again once the first command has ended
  // The same recorder is still attached, so the count goes on from 1 to 2.
  ASSERT_TRUE(ui::WaitFor([&] { return recorder.completions == 2; }, "the second command to complete"));
  EXPECT_EQ(shell->ExitCode(), 8);

  // An unknown mode is refused and the previous one stays in force.
  EXPECT_THROW(shell->SetExecuteMode(2), platform::RunTimeError);
  EXPECT_EQ(shell->ExecuteMode(), CommandShell::kAsynchronous);
}

// --- Interceptor seam ---

TEST_F(CommandShellTest, InterceptorSeesEveryCommandAndCanReplaceIt) {
  testsupport::ScratchFolder scratch("shell");
  const fs::path marker = scratch.Path() / "ran";
  const std::string touch = "touch '" + marker.string() + "'";
  std::vector<std::string> seen;
  // The interceptor reads this variable by reference, so the later assignments change its answer
  // without installing it again.
  std::optional<int64_t> answer = 5;
  platform::seams::InterceptCommands([&](const std::string& command) {
    seen.push_back(command);
    return answer;
  });

  int64_t exitCode = 0;
  RunSync(touch, &exitCode);
  // The answer stands in the exit code and the missing file shows that touch did not run.
  EXPECT_EQ(exitCode, 5);
  EXPECT_FALSE(fs::exists(marker));

  Recorder recorder;
  CommandShellPtr shell = Shell(CommandShell::kAsynchronous);
  recorder.Attach(*shell);
  answer = 2;
  shell->Execute(touch);
  // A replaced command behaves like a real one towards the caller: it counts as running until the
  // event loop delivers Completed.
  EXPECT_TRUE(shell->IsRunning());
  EXPECT_EQ(recorder.completions, 0);  // delivered from the event loop
  ASSERT_TRUE(ui::WaitFor([&] { return recorder.Completed(); }, "the command to complete"));
  EXPECT_EQ(shell->ExitCode(), 2);
  // A command that was not run has no output, so there is no data event.
  EXPECT_EQ(recorder.events, std::vector<std::string>{"completed"});
  EXPECT_FALSE(fs::exists(marker));

  answer = std::nullopt;  // the command runs
  RunSync(touch, &exitCode);
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(fs::exists(marker));
  // The third command was let through and really ran, yet the interceptor saw it as well.
  EXPECT_EQ(seen, std::vector<std::string>(3, touch));
}

TEST_F(CommandShellTest, InterceptorThatRaisesMakesExecuteRaise) {
  platform::seams::InterceptCommands([](const std::string&) -> std::optional<int64_t> {
    throw platform::RunTimeError("no shell for you");
  });
  for (int64_t mode : {CommandShell::kSynchronous, CommandShell::kAsynchronous}) {
    CommandShellPtr shell = Shell(mode);
    // Both modes raise here, unlike the shell program that cannot start, which asynchronous mode
    // reports through Completed. The shell must not be left marked as running.
    EXPECT_THROW(shell->Execute("true"), platform::RunTimeError) << mode;
    EXPECT_FALSE(shell->IsRunning());
  }
}

}  // namespace
