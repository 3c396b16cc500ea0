// Closing the main window while the event loop runs ends the application with status 0,
// and a run under way is left to finish. (A quit lasts for the process, so this scenario
// has a process of its own.)

#include <gtest/gtest.h>

#include <filesystem>

#include "ApplicationRun.h"
#include "platform/Seams.h"
#include "platform/AppWindow.h"
#include "platform/Dialogs.h"
#include "platform/ResourceFolder.h"
#include "platform/Runtime.h"
#include "support/Ui.h"
#include "support/TestSupport.h"
#include "ui/main_window/winMain.h"

namespace fs = std::filesystem;

TEST(QuitByClosing, ClosingTheMainWindowDuringARunQuitsWithStatusZeroAndTheRunFinishes) {
  testsupport::ScratchFolder scratch("close");
  const fs::path finished = scratch.Path() / "finished";
  testsupport::InstallFakeFFmpeg(scratch.Path(), "sleep 1; touch '" + finished.string() + "'\n");
  std::vector<std::string> messages;
  platform::seams::ReplaceMessageBox([&](const std::string& text) { messages.push_back(text); });
  bool runWasUnderWay = false;
  ui::RunSoon([&] {
    auto window = winMain();
    window->txtInputPath().SetText((scratch.Path() / "Song.wav").string());
    window->txtOutputPath().SetText((scratch.Path() / "Song_mastered.wav").string());
    window->btnMasterSong().Press();
    runWasUnderWay = !window->btnMasterSong().Enabled();
    window->Close();
  });

  EXPECT_EQ(RunTheApplication("the application to quit once its main window closed"), 0);
  EXPECT_TRUE(runWasUnderWay);
  EXPECT_TRUE(platform::OpenWindows().empty());
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(ui::WaitFor([&] { return fs::exists(finished); }, "the run to finish after the window closed"));
}
