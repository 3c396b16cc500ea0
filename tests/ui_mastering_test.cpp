// Whole mastering runs from the window, with the real ffmpeg or a stand-in for it.

#include <filesystem>
#include <fstream>
#include <iterator>

#include "MainWindowFixture.h"

namespace fs = std::filesystem;
using platform::testing::ProcessEventsUntil;

class MasteringRunTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    platform::CommandShell::SetInterceptorForTesting([this](const std::string& command) -> std::optional<int64_t> {
      executed.push_back(command);
      return std::nullopt;
    });
  }

  // Presses "Master Song" and lets the event loop run until the run has reported.
  void MasterAndWait() {
    const size_t shown = messages.size();
    platform::testing::SimulateClick(window->btnMasterSong());
    ASSERT_TRUE(ProcessEventsUntil([&] { return messages.size() > shown; }));
  }

  void ExpectIdleAfterFailure(const std::string& message) {
    EXPECT_EQ(messages.back(), message);
    EXPECT_EQ(window->lblStatus().Text(), "Mastering failed.");
    EXPECT_EQ(window->prgMastering().Value(), 0);
    EXPECT_FALSE(window->prgMastering().Indeterminate());
    EXPECT_TRUE(window->btnMasterSong().Enabled());
    EXPECT_FALSE(winMainTestPeer::Shell(*window));
  }

  std::vector<std::string> executed;
};

TEST_F(MasteringRunTest, MastersASongWhileTheWindowStaysLive) {
  testsupport::ScratchFolder scratch("run");
  testsupport::InstallBundledFFmpeg(scratch.Path() / "resources");
  const fs::path folder = scratch.Subfolder(testsupport::HostileFolderName() + " \\ back");
  const fs::path song = folder / "03 - Sông.wav";
  testsupport::GenerateSong(song, 1.0, 2.0, 1.0);
  openAnswer = platform::FileItem::FromNativePath(song.string());
  window->btnLoadSong().Press();
  const fs::path destination = folder / "Sông_mastered.wav";
  ASSERT_EQ(window->txtOutputPath().Text(), destination.string());

  platform::testing::SimulateClick(window->btnMasterSong());
  EXPECT_FALSE(window->btnMasterSong().Enabled());
  EXPECT_TRUE(window->prgMastering().Indeterminate());
  EXPECT_TRUE(platform::testing::ShowsBusy(window->prgMastering()));
  EXPECT_EQ(window->lblStatus().Text(), "Mastering audio...");
  ASSERT_EQ(logEntries.size(), 1u);
  const std::string command = logEntries[0];

  // The window keeps handling events during the run; the run keeps its settings.
  platform::testing::FocusControl(window->sldBass());
  platform::testing::SimulateKey(*window, "Right");
  EXPECT_EQ(window->lblBassValue().Text(), "+1.6 dB");
  ASSERT_TRUE(ProcessEventsUntil([&] { return !messages.empty(); }));

  EXPECT_EQ(messages, std::vector<std::string>{"Mastered file saved successfully."});
  EXPECT_EQ(window->prgMastering().Value(), 100);
  EXPECT_FALSE(window->prgMastering().Indeterminate());
  EXPECT_FALSE(platform::testing::ShowsBusy(window->prgMastering()));
  EXPECT_EQ(window->lblStatus().Text(), "Saved: " + destination.string());
  EXPECT_TRUE(window->btnMasterSong().Enabled());
  EXPECT_EQ(logEntries, std::vector<std::string>{command}) << "one log entry for the run";
  EXPECT_EQ(executed.back(), command) << "the logged text is what ran";
  EXPECT_NE(command.find("bass=g=1.5:"), std::string::npos);
  ASSERT_TRUE(fs::exists(destination));
  EXPECT_LT(testsupport::DurationSeconds(destination), testsupport::DurationSeconds(song) - 0.5);
  EXPECT_LE(testsupport::PeakDB(destination), -4.0 + 0.1);
  EXPECT_FALSE(fs::exists(folder / "PWNED"));
}

TEST_F(MasteringRunTest, ReportsWhatFFmpegSaysWhenItFails) {
  testsupport::ScratchFolder scratch("fail");
  testsupport::InstallBundledFFmpeg(scratch.Path() / "resources");
  const fs::path notAudio = scratch.Path() / "x.wav";
  std::ofstream(notAudio) << "this is plain text, not a WAV file\n";
  winMainTestPeer::LoadInputFile(*window, notAudio.string());
  MasterAndWait();
  const std::string& shown = messages.back();
  ASSERT_EQ(shown.rfind("Could not master this file.\n\n", 0), 0u) << shown;
  EXPECT_GT(shown.size(), std::string("Could not master this file.\n\n").size());
  EXPECT_EQ(shown.substr(29), winMainTestPeer::Output(*window));
  EXPECT_EQ(shown.find("exit code"), std::string::npos) << "ffmpeg's own text, not the fallback";
  ExpectIdleAfterFailure(shown);
}

TEST_F(MasteringRunTest, NamesTheExitCodeWhenFFmpegSaysNothing) {
  testsupport::ScratchFolder scratch("silent");
  winMainTestPeer::LoadInputFile(*window, (scratch.Path() / "Song.wav").string());
  testsupport::InstallFakeFFmpeg(scratch.Path(), "exit 3\n");
  MasterAndWait();
  ExpectIdleAfterFailure("Could not master this file.\n\nFFmpeg returned exit code 3.");
}

TEST_F(MasteringRunTest, AKilledFFmpegIsAFailure) {
  testsupport::ScratchFolder scratch("killed");
  winMainTestPeer::LoadInputFile(*window, (scratch.Path() / "Song.wav").string());
  testsupport::InstallFakeFFmpeg(scratch.Path(), "kill -9 $$\n");
  MasterAndWait();
  ExpectIdleAfterFailure("Could not master this file.\n\n" + winMainTestPeer::Output(*window));
  EXPECT_FALSE(winMainTestPeer::Output(*window).empty()) << "the shell reports the kill";
}

TEST_F(MasteringRunTest, AShellThatCannotStartEndsTheRunAsAFailure) {
  testsupport::ScratchFolder scratch("nostart");
  testsupport::InstallFakeFFmpeg(scratch.Path(), "exit 0\n");
  winMainTestPeer::LoadInputFile(*window, (scratch.Path() / "Song.wav").string());
  // The permission test passes; only the run's own shell is missing.
  platform::CommandShell::SetInterceptorForTesting([](const std::string& command) -> std::optional<int64_t> {
    if (command.rfind("test -x ", 0) == 0) return 0;
    return std::nullopt;
  });
  platform::CommandShell::SetShellProgramForTesting((scratch.Path() / "no-such-shell").string());
  MasterAndWait();
  ExpectIdleAfterFailure("Could not master this file.\n\nFFmpeg returned exit code -1.");
}

// A destination chosen during a run does not change where that run writes, and the success
// line names the file that was written.
TEST_F(MasteringRunTest, SavedNamesTheFileTheRunWrote) {
  testsupport::ScratchFolder scratch("saved");
  testsupport::InstallFakeFFmpeg(scratch.Path(), "sleep 1; echo working\n");
  winMainTestPeer::LoadInputFile(*window, (scratch.Path() / "Song.wav").string());
  const std::string written = window->txtOutputPath().Text();
  platform::testing::SimulateClick(window->btnMasterSong());
  saveAnswer = platform::FileItem::FromNativePath((scratch.Path() / "later.wav").string());
  window->btnSaveAs().Press();
  ASSERT_TRUE(ProcessEventsUntil([&] { return !messages.empty(); }));
  EXPECT_EQ(window->txtOutputPath().Text(), (scratch.Path() / "later.wav").string());
  EXPECT_EQ(window->lblStatus().Text(), "Saved: " + written);
  EXPECT_EQ(winMainTestPeer::Output(*window), "working\n");
}

// On Linux a file name is bytes: a song whose name is not valid UTF-8 keeps them from the
// drop to the shell, and the command that reaches /bin/sh is the one that was logged.
TEST_F(MasteringRunTest, ASongWhoseNameIsNotUtf8IsMasteredFromADrop) {
  testsupport::ScratchFolder scratch("bytes");
  testsupport::InstallBundledFFmpeg(scratch.Path() / "resources");
  const std::string latin1Name = "caf\xE9";
  const fs::path song = scratch.Path() / (latin1Name + ".wav");
  testsupport::GenerateSong(song, 0.5, 1.0, 0.5);
  const fs::path received = scratch.Path() / "received command";
  const fs::path recordingShell = scratch.Path() / "recording-sh";
  std::ofstream(recordingShell) << "#!/bin/sh\nprintf '%s' \"$2\" > '" << received.string() << "'\nexec /bin/sh -c \"$2\"\n";
  fs::permissions(recordingShell, fs::perms::owner_all);
  platform::CommandShell::SetShellProgramForTesting(recordingShell.string());

  DropOn("txtOutputPath", {Url(song)});
  ASSERT_EQ(window->txtInputPath().Text(), song.string());
  const fs::path destination = scratch.Path() / (latin1Name + "_mastered.wav");
  ASSERT_EQ(window->txtOutputPath().Text(), destination.string());
  MasterAndWait();

  EXPECT_EQ(messages.back(), "Mastered file saved successfully.");
  EXPECT_TRUE(fs::exists(destination));
  ASSERT_EQ(logEntries.size(), 1u);
  std::ifstream receivedFile(received, std::ios::binary);
  const std::string receivedCommand((std::istreambuf_iterator<char>(receivedFile)), std::istreambuf_iterator<char>());
  EXPECT_EQ(receivedCommand, logEntries[0]);
  EXPECT_NE(receivedCommand.find(latin1Name + ".wav\""), std::string::npos);
}
