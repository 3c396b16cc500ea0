// Benchmark: the time from pressing "Master Song" to the success message for a 3-minute
// song, against the same ffmpeg command run directly through the shell, side by side.
// Run: build/tests/mastering_benchmark (QT_QPA_PLATFORM=offscreen for no display).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "../MainWindowFixture.h"

namespace fs = std::filesystem;

namespace {

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string lastCommand;

// The same command line straight through /bin/sh, its output discarded.
double TimeInShell(const std::string& command) {
  const auto start = std::chrono::steady_clock::now();
  const int status = std::system((command + " >/dev/null 2>&1").c_str());
  EXPECT_EQ(status, 0);
  return SecondsSince(start);
}

}  // namespace

TEST_F(MainWindowTest, WindowOverheadAgainstTheBareCommand) {
  testsupport::ScratchFolder scratch("benchmark");
  testsupport::InstallBundledFFmpeg(scratch.Path() / "resources");
  const fs::path song = scratch.Path() / "03 - Long Song.wav";
  testsupport::GenerateSong(song, 2.0, 176.0, 2.0);
  winMainTestPeer::LoadInputFile(*window, song.string());

  // The first run settles the file cache; the two ways then alternate which goes first.
  constexpr int kRounds = 7;
  std::vector<double> windowSeconds, shellSeconds;
  for (int round = 0; round <= kRounds; ++round) {
    messages.clear();
    logEntries.clear();
    const bool shellFirst = round % 2 == 1;
    double direct = 0;
    if (shellFirst) direct = TimeInShell(lastCommand);
    auto start = std::chrono::steady_clock::now();
    window->btnMasterSong().Press();
    ASSERT_TRUE(platform::testing::ProcessEventsUntil([&] { return !messages.empty(); }, 600000));
    const double viaWindow = SecondsSince(start);
    ASSERT_EQ(messages[0], "Mastered file saved successfully.");
    ASSERT_EQ(logEntries.size(), 1u);
    lastCommand = logEntries[0];
    if (!shellFirst) direct = TimeInShell(lastCommand);
    if (round == 0) continue;
    windowSeconds.push_back(viaWindow);
    shellSeconds.push_back(direct);
    std::printf("round %d (%s first): window %.3f s, shell %.3f s\n", round, shellFirst ? "shell" : "window", viaWindow,
                direct);
  }
  const double viaWindow = Median(windowSeconds), direct = Median(shellSeconds);
  std::printf("3-minute song, median of %d rounds: window %.3f s, shell %.3f s, overhead %+.1f %%\n", kRounds, viaWindow,
              direct, (viaWindow / direct - 1.0) * 100.0);
}
