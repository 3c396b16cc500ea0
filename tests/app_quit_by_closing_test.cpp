// Closing the main window while a run is under way ends the program with status 0, and the
// run is left to finish. The program runs as a process of its own, this test program started
// again in the program's place: its start-up makes the toolkit's application instance, and
// its quit takes everything down and leaves main as the program does, exit included. The
// test then checks that the process ended before the run did.

#include <gtest/gtest.h>

#include <spawn.h>

#include <QCoreApplication>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ApplicationRun.h"
#include "platform/AppWindow.h"
#include "platform/Dialogs.h"
#include "platform/Seams.h"
#include "support/DialogAnswers.h"
#include "support/OwnProcess.h"
#include "support/TestSupport.h"
#include "support/Ui.h"
#include "ui/main_window/winMain.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgramMode = "--quit-during-a-run";

struct Paths {
  explicit Paths(const fs::path& folder) : folder(folder) {}
  fs::path folder;
  fs::path song = folder / "Song.wav";
  fs::path destination = folder / "Song_mastered.wav";
  fs::path go = folder / "go";
  fs::path finished = folder / "finished";
  fs::path report = folder / "report";
};

// What the program saw, written to the report file for the test to read.
struct Seen {
  bool runWasUnderWay = false, destinationBeingWritten = false;
  std::vector<std::string> dialogs, messages;
};
Seen seen;
const Paths* paths = nullptr;

// The song comes through the real open dialog, whose file-information thread then knows the
// folder that the run writes into while the window closes.
void CloseDuringTheRunOnceRunning() {
  ui::RunSoon([] {
    auto window = winMain();
    ui::AnswerNextDialog([](const ui::ShownDialog& shown) { seen.dialogs.push_back(shown.kind); },
                         paths->song.string());
    window->btnLoadSong().Press();
    window->btnMasterSong().Press();
    seen.runWasUnderWay = !window->btnMasterSong().Enabled();
    seen.destinationBeingWritten =
        ui::WaitFor([] { return fs::exists(paths->destination); }, "the run to write its file");
    window->Close();
  });
}

// The program's side: the application run as main runs it, with the stand-in ffmpeg among its
// resources; returns the application's exit status.
int RunTheProgram(const fs::path& folder) {
  const Paths here(folder);
  paths = &here;
  platform::seams::SetResourceFolder(folder.string());
  platform::seams::ReplaceMessageBox([](const std::string& text) { seen.messages.push_back(text); });
  qAddPreRoutine(CloseDuringTheRunOnceRunning);
  const int status = RunTheApplication("the application to quit once its main window closed");
  std::ofstream report(here.report);
  report << "run under way: " << seen.runWasUnderWay << "\nfile being written: " << seen.destinationBeingWritten
         << "\ndialogs:";
  for (const std::string& kind : seen.dialogs) report << " " << kind;
  report << "\nmessages: " << seen.messages.size() << "\nwindows left: " << platform::OpenWindows().size() << "\n";
  return status;
}

// The program's own loop has a deadline; it gets that long again to end.
constexpr std::chrono::milliseconds kProgramDeadline = 2 * testsupport::kDeadline;

}  // namespace

TEST(QuitByClosing, ClosingTheMainWindowDuringARunEndsTheProgramWithStatusZeroAndTheRunFinishes) {
  testsupport::ScratchFolder scratch("close");
  const Paths at(scratch.Path());
  std::ofstream(at.song) << "RIFF";
  // A stand-in ffmpeg that writes into the song's folder until the test lets it finish.
  testsupport::InstallFakeFFmpeg(scratch.Path(),
                                 "waited=0\nwhile [ ! -e '" + at.go.string() + "' ] && [ $waited -lt 500 ]; do\n"
                                 "  printf x >> '" + at.destination.string() + "'; sleep 0.02; waited=$((waited + 1))\n"
                                 "done\ntouch '" + at.finished.string() + "'\n");

  std::string self = fs::read_symlink("/proc/self/exe").string(), mode = kProgramMode, folder = scratch.Path().string();
  char* arguments[] = {self.data(), mode.data(), folder.data(), nullptr};
  pid_t program = 0;
  ASSERT_EQ(posix_spawn(&program, self.c_str(), nullptr, nullptr, arguments, environ), 0);
  const std::optional<int> status = testsupport::ExitStatusWithin(program, kProgramDeadline);
  ASSERT_TRUE(status) << "Waited " << kProgramDeadline.count() << " ms for the program to end once its window closed.";
  EXPECT_EQ(*status, 0);
  // The process ended, exit included, without waiting for anything the run does.
  EXPECT_FALSE(fs::exists(at.finished)) << "the quit waited for the run to finish";
  EXPECT_EQ(testsupport::FileContents(at.report), "run under way: 1\nfile being written: 1\ndialogs: open\nmessages: 0\nwindows left: 0\n");

  std::ofstream(at.go).put('x');
  EXPECT_TRUE(ui::WaitFor([&] { return fs::exists(at.finished); }, "the run to finish after the program ended"));
}

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], kProgramMode) == 0) return RunTheProgram(argv[2]);
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::StopAnyTestThatRunsLongerThan(std::chrono::seconds(60));
  return RUN_ALL_TESTS();
}
