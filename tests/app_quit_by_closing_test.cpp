// Closing the main window while a run is under way ends the application with status 0, and
// the run is left to finish. The application makes the toolkit's application instance itself
// here and takes it down again as the program does when it quits, hence this test's own entry
// point. (A quit lasts for the process, so this scenario has a process of its own.)

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ApplicationRun.h"
#include "platform/AppWindow.h"
#include "platform/Dialogs.h"
#include "platform/Seams.h"
#include "support/DialogAnswers.h"
#include "support/TestSupport.h"
#include "support/Ui.h"
#include "ui/main_window/winMain.h"

namespace fs = std::filesystem;

namespace {

struct Scenario {
  testsupport::ScratchFolder scratch{"close"};
  fs::path song = scratch.Path() / "Song.wav";
  fs::path destination = scratch.Path() / "Song_mastered.wav";
  fs::path go = scratch.Path() / "go";
  fs::path finished = scratch.Path() / "finished";
  std::vector<std::string> messages;
  std::vector<ui::ShownDialog> dialogs;
  bool runWasUnderWay = false, destinationBeingWritten = false;
};
Scenario* scenario = nullptr;

// The song is loaded through the real open dialog, whose file-information thread then knows
// the folder that the run writes into while the window closes.
void CloseDuringTheRunOnceRunning() {
  ui::RunSoon([] {
    Scenario& s = *scenario;
    auto window = winMain();
    ui::AnswerNextDialog([&](const ui::ShownDialog& shown) { s.dialogs.push_back(shown); }, s.song.string());
    window->btnLoadSong().Press();
    window->btnMasterSong().Press();
    s.runWasUnderWay = !window->btnMasterSong().Enabled();
    s.destinationBeingWritten = ui::WaitFor([&] { return fs::exists(s.destination); }, "the run to write its file");
    window->Close();
  });
}

}  // namespace

TEST(QuitByClosing, ClosingTheMainWindowDuringARunQuitsWithStatusZeroAndTheRunFinishes) {
  Scenario s;
  scenario = &s;
  std::ofstream(s.song) << "RIFF";
  // A stand-in ffmpeg that writes into the song's folder until the test lets it finish.
  testsupport::InstallFakeFFmpeg(s.scratch.Path(),
                                 "waited=0\nwhile [ ! -e '" + s.go.string() + "' ] && [ $waited -lt 500 ]; do\n"
                                 "  printf x >> '" + s.destination.string() + "'; sleep 0.02; waited=$((waited + 1))\n"
                                 "done\ntouch '" + s.finished.string() + "'\n");
  platform::seams::ReplaceMessageBox([&](const std::string& text) { s.messages.push_back(text); });
  qAddPreRoutine(CloseDuringTheRunOnceRunning);

  EXPECT_EQ(RunTheApplication("the application to quit once its main window closed"), 0);
  EXPECT_FALSE(QCoreApplication::instance()) << "the application instance went with the quit";
  // Quitting, the application instance's end included, waited for nothing the run does.
  EXPECT_FALSE(fs::exists(s.finished)) << "the quit waited for the run to finish";
  EXPECT_TRUE(s.runWasUnderWay);
  EXPECT_TRUE(s.destinationBeingWritten);
  ASSERT_EQ(s.dialogs.size(), 1u);
  EXPECT_EQ(s.dialogs[0].kind, "open");
  EXPECT_TRUE(platform::OpenWindows().empty());
  EXPECT_TRUE(s.messages.empty());

  std::ofstream(s.go).put('x');
  EXPECT_TRUE(ui::WaitFor([&] { return fs::exists(s.finished); }, "the run to finish after the application quit"));
  platform::seams::ReplaceMessageBox(nullptr);
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::StopAnyTestThatRunsLongerThan(std::chrono::seconds(60));
  return RUN_ALL_TESTS();
}
