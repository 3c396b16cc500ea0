// A run has no time limit: one that takes longer than half a minute (as a long song can) runs
// to its end and is reported as saved, not killed on the way. It takes that long, so it has a
// program of its own that runs beside the others.

#include <chrono>
#include <filesystem>
#include <string>

#include "support/MainWindowFixture.h"

namespace {

constexpr int kRunSeconds = 35;

}  // namespace

TEST_F(MainWindowTest, ARunLongerThanHalfAMinuteRunsToItsEnd) {
  testsupport::ScratchFolder scratch("long");
  const std::filesystem::path song = scratch.Path() / "Song.wav";
  testsupport::InstallFakeFFmpeg(scratch.Path(), "sleep " + std::to_string(kRunSeconds) + "\necho done\nexit 0\n");
  winMainTestPeer::LoadInputFile(*window, song.string());
  ui::Click(window->btnMasterSong());
  ASSERT_FALSE(window->btnMasterSong().Enabled()) << "the run started";
  // The wait is the run's own length and a few seconds more.
  ASSERT_TRUE(ui::WaitFor([&] { return !messages.empty(); }, "the box at the end of the run",
                          std::chrono::seconds(kRunSeconds) + testsupport::kDeadline));
  EXPECT_EQ(messages.back(), "Mastered file saved successfully.");
  EXPECT_EQ(winMainTestPeer::Output(*window), "done\n");
  EXPECT_EQ(window->lblStatus().Text(), "Saved: " + (scratch.Path() / "Song_mastered.wav").string());
}
