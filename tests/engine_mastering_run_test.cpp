// A whole mastering run with the real ffmpeg, started through /bin/sh exactly as the window
// starts it, on a generated song in a folder whose name is full of shell syntax.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/App.h"
#include "engine/FFmpegMastering.h"
#include "engine/MasterSettings.h"
#include "platform/Seams.h"
#include "platform/AppBase.h"
#include "platform/CommandShell.h"
#include "platform/FileItem.h"
#include "platform/ResourceFolder.h"
#include "support/WindowDefaults.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using platform::FileItem;

namespace {

// Runs complete masterings with ffmpeg and measures the audio that comes out. A test generates a
// song of known tones and silences in a scratch folder, Master builds the quoted command and runs
// it through the shell, and the test then compares length, peak level and silent stretches with
// the source. ffmpeg's output is kept in a member for the failure messages.
class MasteringRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!platform::Application()) platform::RegisterApplication(std::make_shared<class App>());
  }
  // The resources folder is a process-wide setting and would otherwise still point into this
  // test's scratch folder.
  void TearDown() override { platform::seams::SetResourceFolder(""); }

  // Masters source into destination with the bundled ffmpeg; returns ffmpeg's exit code.
  int64_t Master(const fs::path& source, const fs::path& destination, const std::shared_ptr<MasterSettings>& settings) {
    const platform::FileItemPtr executable = FFmpegMastering::Executable();
    EXPECT_TRUE(executable && executable->Exists());
    EXPECT_TRUE(FFmpegMastering::SetExecutablePermission(executable));
    // A failed EXPECT does not leave the function, so a null item has to be stopped here before
    // NativePath is called on it.
    if (!executable) return -1;

    // The executable's path is quoted as well, since it too may lie in the folder with the hostile
    // name. Arguments quotes the other two paths itself.
    const std::string command =
        FFmpegMastering::Quote(executable->NativePath()) + " " +
        FFmpegMastering::Arguments(FileItem::FromNativePath(source.string()),
                                   FileItem::FromNativePath(destination.string()), settings);
    const platform::CommandShellPtr shell = platform::CommandShell::Create();
    // Set before Execute, so that the command has ended when its output and exit code are read.
    shell->SetExecuteMode(platform::CommandShell::kSynchronous);
    shell->Execute(command);
    output = shell->ReadAll();
    return shell->ExitCode();
  }

  // Masters a generated song with the window's default settings; returns the master's path.
  fs::path MasterWithDefaults(const std::vector<testsupport::SongPart>& parts) {
    testsupport::InstallBundledFFmpeg(scratch.Path() / "Resources");
    const fs::path source = scratch.Path() / "song.wav";
    const fs::path destination = scratch.Path() / "song_mastered.wav";
    testsupport::GenerateSong(source, parts);
    EXPECT_EQ(Master(source, destination, WindowDefaults()), 0) << output;
    return destination;
  }

  testsupport::ScratchFolder scratch{"orvane-run"};
  std::string output;
};

}  // namespace

TEST_F(MasteringRunTest, MastersASongInAHostileFolder) {
  const fs::path folder = scratch.Subfolder(testsupport::HostileFolderName());
  testsupport::InstallBundledFFmpeg(folder / "Resources");
  const fs::path source = folder / "03 - It's a \"$(touch PWNED)\" `song`.wav";
  // One second of silence, two of tone and one of silence, four in all. The trims keep at most
  // 0.12 s at either end, so the master should last about 2.24 s at most, well inside the limits
  // checked below.
  testsupport::GenerateSong(source, 1.0, 2.0, 1.0);
  const auto settings = WindowDefaults();
  // A source already under the ceiling would pass the peak check below without any limiting.
  ASSERT_GT(testsupport::PeakDB(source), settings->OutputCeilingDB);
  const fs::path destination =
      folder / FFmpegMastering::SuggestedOutputName(FileItem::FromNativePath(source.string()));
  // The track number "03 - " is dropped and "_mastered" goes before the extension; the shell
  // characters stay in the name.
  ASSERT_EQ(destination.filename(), "It's a \"$(touch PWNED)\" `song`_mastered.wav");

  ASSERT_EQ(Master(source, destination, settings), 0) << output;

  ASSERT_TRUE(fs::exists(destination)) << output;
  const double sourceSeconds = testsupport::DurationSeconds(source);
  const double masteredSeconds = testsupport::DurationSeconds(destination);
  EXPECT_LT(masteredSeconds, sourceSeconds - 1.0) << "the silence at both ends was not trimmed";
  EXPECT_GT(masteredSeconds, 1.5) << "the tone itself was cut";
  EXPECT_LE(testsupport::PeakDB(destination), settings->OutputCeilingDB + 0.1);
  EXPECT_FALSE(testsupport::HostileMarkerExists(scratch.Path()));
}

TEST_F(MasteringRunTest, LowestCeilingWithoutTrimKeepsTheLengthAndThePeak) {
  const fs::path folder = scratch.Subfolder(testsupport::HostileFolderName());
  testsupport::InstallBundledFFmpeg(folder);
  const fs::path source = folder / "song.wav";
  const fs::path destination = folder / "song out.wav";
  testsupport::GenerateSong(source, 0.5, 1.5, 0.5);

  auto settings = WindowDefaults();
  // Both have to be off for the length to stay: the second shortens long silences within the song,
  // and it would act on the half seconds at the ends too.
  settings->TrimDeadSpace = settings->RemoveInaudibleAudio = false;
  settings->OutputCeilingDB = -6.0;
  ASSERT_GT(testsupport::PeakDB(source), settings->OutputCeilingDB);
  ASSERT_EQ(Master(source, destination, settings), 0) << output;

  // 0.5 + 1.5 + 0.5 gives 2.5 s for both files.
  EXPECT_NEAR(testsupport::DurationSeconds(destination), testsupport::DurationSeconds(source), 0.05);
  EXPECT_LE(testsupport::PeakDB(destination), -6.0 + 0.1);
  EXPECT_FALSE(testsupport::HostileMarkerExists(scratch.Path()));
}

// Songs that begin or end on a loud sample, and short pauses, survive the trims whole: the
// start trim keeps a little of the silence it removes (at most 0.12 s), the end trim too, and
// a pause shorter than half a second stays where it is.
TEST_F(MasteringRunTest, ASongLoudFromItsFirstSampleIsKeptWhole) {
  // A cosine starts at its peak, so the very first sample is loud and a trim that cut into the
  // tone would shorten the file.
  const fs::path master = MasterWithDefaults({testsupport::Cosine(3.0, 0.5)});

  EXPECT_NEAR(testsupport::DurationSeconds(master), 3.0, 0.01);
  EXPECT_TRUE(testsupport::SilentStretches(master, 0.05).empty());
}

TEST_F(MasteringRunTest, ASongThatEndsLoudKeepsItsEnd) {
  const fs::path master = MasterWithDefaults({testsupport::Silence(0.5), testsupport::Cosine(2.0, 0.5)});

  const auto stretches = testsupport::SilentStretches(master, 0.05);
  // The code below reads stretches[0], so an empty list has to end the test here.
  ASSERT_EQ(stretches.size(), 1u) << "only the silence kept before the tone";
  EXPECT_NEAR(stretches[0].first, 0.0, 0.001);
  EXPECT_GT(stretches[0].second, 0.05);
  EXPECT_LE(stretches[0].second, 0.12 + 0.01);
  // The tone runs to the end of the file, so what follows the lead silence is its length: with
  // 0.12 s kept, 2.12 - 0.12 = 2.0.
  EXPECT_NEAR(testsupport::DurationSeconds(master) - stretches[0].second, 2.0, 0.01) << "the whole tone";
}

TEST_F(MasteringRunTest, AShortPauseStaysWhereItIs) {
  // The 0.3 s pause is shorter than the 0.5 s stop_duration in the filter, so it must come through
  // uncut.
  const fs::path master =
      MasterWithDefaults({testsupport::Silence(0.5), testsupport::Sine(1.5, 0.5), testsupport::Silence(0.3),
                          testsupport::Sine(1.5, 0.5), testsupport::Silence(0.5)});

  const auto stretches = testsupport::SilentStretches(master, 0.05);
  ASSERT_EQ(stretches.size(), 3u) << "kept lead silence, the pause, kept trail silence";
  // Later positions are measured from here because the lead silence kept may vary. With 0.12 s
  // kept, the pause runs from 1.62 to 1.92 s and the second tone ends at 3.42 s.
  const double toneStart = stretches[0].second;
  EXPECT_LE(toneStart, 0.12 + 0.01);
  EXPECT_NEAR(stretches[1].first - toneStart, 1.5, 0.02) << "the pause after the first tone";
  EXPECT_NEAR(stretches[1].second - stretches[1].first, 0.3, 0.02) << "the whole pause";
  EXPECT_NEAR(stretches[2].first - stretches[1].second, 1.5, 0.02) << "the second tone after the pause";
  // From the start of the last silence to the end of the file: the part of the closing half second
  // that the end trim keeps.
  EXPECT_LE(testsupport::DurationSeconds(master) - stretches[2].first, 0.12 + 0.01);
}
