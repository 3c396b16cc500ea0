// Whole mastering runs from the window, with the real ffmpeg or a stand-in for it.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <QAccessible>
#include <QProgressBar>

#include "platform/Seams.h"
#include "platform/qt/Native.h"
#include "support/MainWindowFixture.h"

namespace fs = std::filesystem;
using ui::WaitFor;

// Drives mastering runs through the real window and checks the box, the log, the status line, the
// meter and the files that result. The fixture puts a recorder on the command seam that notes a
// command and lets it run, so tests can compare what was executed with what was logged. A test
// installs ffmpeg or a shell script in its place, loads a song, presses the button, and then lets
// the event loop run until a new box arrives. The messages, log entries and window are shared
// state from the base fixture, and messages pile up across runs within a test, so waits compare
// counts rather than contents.
class MasteringRunTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Returning no value lets the command go on to run; returning a number answers it in place of
    // running it.
    platform::seams::InterceptCommands([this](const std::string& command) -> std::optional<int64_t> {
      executed.push_back(command);
      return std::nullopt;
    });
  }

  // Presses "Master Song" and lets the event loop run until the run has reported.
  void MasterAndWait() {
    // The count is taken before the click, so boxes of earlier runs in the same test cannot end
    // the wait, and a box shown during the click itself still counts.
    const size_t shown = messages.size();
    ui::Click(window->btnMasterSong());
    // A fatal assertion leaves only this helper, not the test that called it. Callers therefore
    // wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on to read a box that never came.
    ASSERT_TRUE(WaitFor([&] { return messages.size() > shown; }, "the box at the end of the run"));
  }

  // To be called after a run has reported, since it reads the last message. Besides the text, it
  // checks that the window can start again: meter empty and no longer busy, button enabled, and no
  // shell object left from the run.
  void ExpectIdleAfterFailure(const std::string& message) {
    EXPECT_EQ(messages.back(), message);
    EXPECT_EQ(window->lblStatus().Text(), "Mastering failed.");
    EXPECT_EQ(window->prgMastering().Value(), 0);
    EXPECT_FALSE(window->prgMastering().Indeterminate());
    EXPECT_TRUE(window->btnMasterSong().Enabled());
    EXPECT_FALSE(winMainTestPeer::Shell(*window));
  }

  // In the order they reached the seam. Commands other than the run's own, such as the permission
  // test, can pass through it as well, which is why the run's command is looked for at the back.
  std::vector<std::string> executed;
};

TEST_F(MasteringRunTest, MastersASongWhileTheWindowStaysLive) {
  testsupport::ScratchFolder scratch("run");
  testsupport::InstallBundledFFmpeg(scratch.Path() / "resources");
  // The C++ literal adds one real backslash between two spaces. On Linux that is an ordinary
  // character in a file name, but the shell gives it a meaning, so the path has to survive
  // quoting.
  const fs::path folder = scratch.Subfolder(testsupport::HostileFolderName() + " \\ back");
  const fs::path song = folder / "03 - Sông.wav";
  testsupport::GenerateSong(song, 1.0, 2.0, 1.0);
  openAnswer = platform::FileItem::FromNativePath(song.string());
  window->btnLoadSong().Press();
  // The default destination stays in the song's folder, drops the leading track number and adds a
  // suffix: "03 - Sông.wav" becomes "Sông_mastered.wav".
  const fs::path destination = folder / "Sông_mastered.wav";
  ASSERT_EQ(window->txtOutputPath().Text(), destination.string());

  // The click returns while the run is still going, so the checks that follow see the busy state
  // before the event loop can deliver the end.
  ui::Click(window->btnMasterSong());
  EXPECT_FALSE(window->btnMasterSong().Enabled());
  EXPECT_TRUE(window->prgMastering().Indeterminate());
  EXPECT_TRUE(ui::ShowsBusy(window->prgMastering()));
  EXPECT_EQ(window->lblStatus().Text(), "Mastering audio...");
  ASSERT_EQ(logEntries.size(), 1u);
  // A copy, because the log is compared with it after the run and grows again with the second run.
  const std::string command = logEntries[0];

  // The window keeps handling events during the run; the run keeps its settings.
  ui::Focus(window->sldBass());
  // One press of the Right key moves the slider by 0.1, here from the default 1.5 dB to 1.6 dB.
  ui::PressKey(*window, Qt::Key_Right);
  EXPECT_EQ(window->lblBassValue().Text(), "+1.6 dB");
  ASSERT_TRUE(WaitFor([&] { return !messages.empty(); }, "the box at the end of the run"));

  EXPECT_EQ(messages, std::vector<std::string>{"Mastered file saved successfully."});
  EXPECT_EQ(window->prgMastering().Value(), 100);
  EXPECT_FALSE(window->prgMastering().Indeterminate());
  EXPECT_FALSE(ui::ShowsBusy(window->prgMastering()));
  EXPECT_EQ(window->lblStatus().Text(), "Saved: " + destination.string());
  EXPECT_TRUE(window->btnMasterSong().Enabled());
  EXPECT_EQ(logEntries, std::vector<std::string>{command}) << "one log entry for the run";
  EXPECT_EQ(executed.back(), command) << "the logged text is what ran";
  ASSERT_TRUE(fs::exists(destination));
  // The default trimming must have cut the quiet parts; half a second is a margin well above
  // rounding in the file's length.
  EXPECT_LT(testsupport::DurationSeconds(destination), testsupport::DurationSeconds(song) - 0.5);
  // The default ceiling is -4 dB, which is the 0.6309573444801932 in the filter chain, as
  // 10^(-4/20) is about 0.631. A tenth of a dB is allowed on top.
  EXPECT_LE(testsupport::PeakDB(destination), -4.0 + 0.1);
  EXPECT_FALSE(testsupport::HostileMarkerExists(folder));

  // The run took the bass of its start; the move during it reaches the next run.
  EXPECT_NE(command.find("bass=g=1.5:"), std::string::npos);
  // Nothing is reloaded or moved in between, so the only new setting this run can pick up is the
  // bass changed during the first one.
  ASSERT_NO_FATAL_FAILURE(MasterAndWait());
  ASSERT_EQ(logEntries.size(), 2u);
  EXPECT_NE(logEntries[1].find("bass=g=1.6:"), std::string::npos);
}

TEST_F(MasteringRunTest, ReportsWhatFFmpegSaysWhenItFails) {
  testsupport::ScratchFolder scratch("fail");
  testsupport::InstallBundledFFmpeg(scratch.Path() / "resources");
  const fs::path notAudio = scratch.Path() / "x.wav";
  // The temporary stream is closed at the end of the statement, so the text is on disk before
  // ffmpeg opens the file.
  std::ofstream(notAudio) << "this is plain text, not a WAV file\n";
  winMainTestPeer::LoadInputFile(*window, notAudio.string());
  ASSERT_NO_FATAL_FAILURE(MasterAndWait());
  // The bundled ffmpeg's own words, in full; its first line names the input's address in
  // memory, which differs from run to run.
  const std::string& shown = messages.back();
  const std::string head = "Could not master this file.\n\n[in#0 @ 0x";
  // substr stops at the end of a shorter string, so a short message fails this comparison with its
  // text shown instead of throwing.
  ASSERT_EQ(shown.substr(0, head.size()), head) << shown;
  const size_t addressEnd = shown.find("] ", head.size());
  ASSERT_NE(addressEnd, std::string::npos) << shown;
  // The first character after "0x" that is not a lowercase hex digit must be the closing bracket.
  // In "0x55d0c3] Error" the search skips 55d0c3 and stops at "]", so the varying part is proved
  // to be an address and nothing else.
  EXPECT_EQ(shown.find_first_not_of("0123456789abcdef", head.size()), addressEnd) << shown;
  EXPECT_EQ(shown.substr(addressEnd), "] Error opening input: Invalid data found when processing input\n"
                                      "Error opening input file " + notAudio.string() + ".\n"
                                      "Error opening input files: Invalid data found when processing input\n");
  // The text has been checked piece by piece above; this call adds the checks on the idle window.
  ExpectIdleAfterFailure(shown);
}

// ffmpeg ends with success when the trim removes the whole of a song that is quieter than
// the threshold everywhere, yet the master it leaves holds no audio: that run failed. The
// next, ordinary song in the same window is saved as usual.
TEST_F(MasteringRunTest, AMasterWithoutAudioIsAFailureAndTheNextSongIsSaved) {
  testsupport::ScratchFolder scratch("empty");
  testsupport::InstallBundledFFmpeg(scratch.Path() / "resources");
  const fs::path quiet = scratch.Path() / "Quiet.wav";
  // An amplitude of 0.0003 is 20*log10(0.0003), about -70.5 dB. That lies below both default
  // thresholds, -56 dB for the ends and -65 dB for the inside, so no sample survives the trim.
  testsupport::GenerateSong(quiet, {testsupport::Sine(2.0, 0.0003)});  // about -70 dBFS
  winMainTestPeer::LoadInputFile(*window, quiet.string());
  ASSERT_NO_FATAL_FAILURE(MasterAndWait());
  ExpectIdleAfterFailure(
      "Could not master this file.\n\n"
      "The mastered file holds no audio. Trimming dead space removed the whole song, because all of it is quieter "
      "than the trim threshold. Lower the trim threshold, or turn off trimming dead space, and master the song "
      "again. (A song that holds no audio at all gives the same result.)");
  EXPECT_TRUE(fs::exists(scratch.Path() / "Quiet_mastered.wav")) << "what ffmpeg wrote stays";

  // The window is kept on purpose, so a failure state left over from the quiet song would show up
  // here.
  const fs::path song = scratch.Path() / "Song.wav";
  testsupport::GenerateSong(song, 0.5, 1.0, 0.5);
  winMainTestPeer::LoadInputFile(*window, song.string());
  ASSERT_NO_FATAL_FAILURE(MasterAndWait());
  EXPECT_EQ(messages.back(), "Mastered file saved successfully.");
  EXPECT_EQ(window->lblStatus().Text(), "Saved: " + (scratch.Path() / "Song_mastered.wav").string());
  EXPECT_EQ(window->prgMastering().Value(), 100);
}

TEST_F(MasteringRunTest, NamesTheExitCodeWhenFFmpegSaysNothing) {
  testsupport::ScratchFolder scratch("silent");
  winMainTestPeer::LoadInputFile(*window, (scratch.Path() / "Song.wav").string());
  testsupport::InstallFakeFFmpeg(scratch.Path(), "exit 3\n");
  ASSERT_NO_FATAL_FAILURE(MasterAndWait());
  ExpectIdleAfterFailure("Could not master this file.\n\nFFmpeg returned exit code 3.");
  // The fallback sentence is put into the output buffer too, not just into the box.
  EXPECT_EQ(winMainTestPeer::Output(*window), "FFmpeg returned exit code 3.") << "the run's text until the next run";
}

TEST_F(MasteringRunTest, AKilledFFmpegIsAFailure) {
  testsupport::ScratchFolder scratch("killed");
  winMainTestPeer::LoadInputFile(*window, (scratch.Path() / "Song.wav").string());
  // In the script, $$ is its own process id, and signal 9 cannot be caught, so the script ends
  // without an exit code of its own choosing.
  testsupport::InstallFakeFFmpeg(scratch.Path(), "kill -9 $$\n");
  ASSERT_NO_FATAL_FAILURE(MasterAndWait());
  // The shell's report of the kill is all the output there is.
  ExpectIdleAfterFailure("Could not master this file.\n\nKilled\n");
}

TEST_F(MasteringRunTest, AShellThatCannotStartEndsTheRunAsAFailure) {
  testsupport::ScratchFolder scratch("nostart");
  testsupport::InstallFakeFFmpeg(scratch.Path(), "exit 0\n");
  winMainTestPeer::LoadInputFile(*window, (scratch.Path() / "Song.wav").string());
  // The permission test passes; only the run's own shell is missing.
  platform::seams::InterceptCommands([](const std::string& command) -> std::optional<int64_t> {
    // rfind with position 0 can match only at the start, which makes this a prefix test. The 0
    // stands for a successful exit status; other commands get no answer here and go on to run.
    if (command.rfind("test -x ", 0) == 0) return 0;
    return std::nullopt;
  });
  // The scratch folder holds no file of this name, so starting the shell fails. The run still has
  // to end with a box, and -1 takes the place of the exit code.
  platform::seams::SetShellProgram((scratch.Path() / "no-such-shell").string());
  ASSERT_NO_FATAL_FAILURE(MasterAndWait());
  ExpectIdleAfterFailure("Could not master this file.\n\nFFmpeg returned exit code -1.");
}

// A screen reader hears the meter as busy during a run, with the range 0 to 0 of the
// toolkit's own busy bar, and after it the bar full after a success and empty after a failure.
TEST_F(MasteringRunTest, AssistiveTechnologyHearsTheMeterBusyThenFullOrEmpty) {
  // A plain Qt bar serves as the reference: a range of 0 to 0 is how Qt marks a bar as busy. The
  // assertions on it confirm that reading before the window's meter is held to it.
  QProgressBar toolkitBusyBar;
  toolkitBusyBar.setRange(0, 0);
  // Qt caches the interface and owns it, so it is not deleted here.
  QAccessibleValueInterface* toolkitBusy = QAccessible::queryAccessibleInterface(&toolkitBusyBar)->valueInterface();
  ASSERT_TRUE(toolkitBusy);
  ASSERT_EQ(toolkitBusy->minimumValue().toInt(), 0);
  ASSERT_EQ(toolkitBusy->maximumValue().toInt(), 0);

  testsupport::ScratchFolder scratch("heard");
  winMainTestPeer::LoadInputFile(*window, (scratch.Path() / "Song.wav").string());
  // Queried once and used for the three runs, as a screen reader would hold on to it; the widget
  // behind it stays the same.
  QAccessibleInterface* meter = QAccessible::queryAccessibleInterface(window->prgMastering().native().widget.data());
  ASSERT_TRUE(meter && meter->valueInterface());
  EXPECT_EQ(meter->role(), QAccessible::ProgressBar);
  // Each pair is a script and the meter value after it. The order makes the bar go from full to
  // empty and back to full, so a value left from the run before would be noticed.
  const std::pair<const char*, int> runs[] = {{"exit 0\n", 100}, {"exit 1\n", 0}, {"exit 0\n", 100}};
  for (const auto& [script, after] : runs) {
    SCOPED_TRACE(script);
    testsupport::InstallFakeFFmpeg(scratch.Path(), script);
    const size_t shown = messages.size();
    ui::Click(window->btnMasterSong());
    // Checked before the event loop runs again, while the run cannot yet have been reported as
    // finished.
    ASSERT_TRUE(window->prgMastering().Indeterminate());
    EXPECT_EQ(meter->valueInterface()->minimumValue().toInt(), 0);
    EXPECT_EQ(meter->valueInterface()->maximumValue().toInt(), 0) << "busy, as the toolkit's busy bar reads";
    ASSERT_TRUE(WaitFor([&] { return messages.size() > shown; }, "the run's report"));
    EXPECT_EQ(meter->valueInterface()->minimumValue().toInt(), 0);
    // The range must come back from 0 to 0 to the normal 0 to 100, or the value below would have
    // no scale to be read against.
    EXPECT_EQ(meter->valueInterface()->maximumValue().toInt(), 100);
    EXPECT_EQ(meter->valueInterface()->currentValue().toInt(), after);
  }
}

// A destination chosen during a run does not change where that run writes, and the success
// line names the file that was written.
TEST_F(MasteringRunTest, SavedNamesTheFileTheRunWrote) {
  testsupport::ScratchFolder scratch("saved");
  // The one-second sleep keeps the run going while the destination is changed.
  testsupport::InstallFakeFFmpeg(scratch.Path(), "sleep 1; echo working\n");
  winMainTestPeer::LoadInputFile(*window, (scratch.Path() / "Song.wav").string());
  // Copied before the start, because the field itself is about to show another path.
  const std::string written = window->txtOutputPath().Text();
  ui::Click(window->btnMasterSong());
  saveAnswer = platform::FileItem::FromNativePath((scratch.Path() / "later.wav").string());
  window->btnSaveAs().Press();
  ASSERT_TRUE(WaitFor([&] { return !messages.empty(); }, "the box at the end of the run"));
  EXPECT_EQ(window->txtOutputPath().Text(), (scratch.Path() / "later.wav").string());
  EXPECT_EQ(window->lblStatus().Text(), "Saved: " + written);
  EXPECT_EQ(winMainTestPeer::Output(*window), "working\n");
}

// On Linux a file name is bytes: a song whose name is not valid UTF-8 keeps them from the
// drop to the shell, and the command that reaches /bin/sh is the one that was logged.
TEST_F(MasteringRunTest, ASongWhoseNameIsNotUtf8IsMasteredFromADrop) {
  testsupport::ScratchFolder scratch("bytes");
  testsupport::InstallBundledFFmpeg(scratch.Path() / "resources");
  // A single byte E9 is é in Latin-1. In UTF-8 it would open a three-byte sequence, and the "." or
  // "_" that follows cannot continue one, so the name is not valid UTF-8.
  const std::string latin1Name = "caf\xE9";
  const fs::path song = scratch.Path() / (latin1Name + ".wav");
  testsupport::GenerateSong(song, 0.5, 1.0, 0.5);
  const fs::path received = scratch.Path() / "received command";
  const fs::path recordingShell = scratch.Path() / "recording-sh";
  // The shell is started as "sh -c command", so $2 is the command. printf with '%s' writes its
  // bytes without interpreting them or adding a newline, which allows an exact comparison later.
  // exec then hands the process to the real shell, so output and exit status reach the window
  // unchanged.
  std::ofstream(recordingShell) << "#!/bin/sh\nprintf '%s' \"$2\" > '" << received.string() << "'\nexec /bin/sh -c \"$2\"\n";
  // A newly written file is not executable, and the script is started as a program.
  fs::permissions(recordingShell, fs::perms::owner_all);
  platform::seams::SetShellProgram(recordingShell.string());

  // The drop lands on the output field, yet the song is taken as the input and the destination is
  // derived from it.
  DropOn("txtOutputPath", {Url(song)});
  ASSERT_EQ(window->txtInputPath().Text(), song.string());
  const fs::path destination = scratch.Path() / (latin1Name + "_mastered.wav");
  ASSERT_EQ(window->txtOutputPath().Text(), destination.string());
  ASSERT_NO_FATAL_FAILURE(MasterAndWait());

  EXPECT_EQ(messages.back(), "Mastered file saved successfully.");
  EXPECT_TRUE(fs::exists(destination));
  ASSERT_EQ(logEntries.size(), 1u);
  std::ifstream receivedFile(received, std::ios::binary);
  // The extra parentheses around the first argument keep the line from being parsed as a function
  // declaration.
  const std::string receivedCommand((std::istreambuf_iterator<char>(receivedFile)), std::istreambuf_iterator<char>());
  EXPECT_EQ(receivedCommand, logEntries[0]);
  // The closing quote in the pattern shows that the raw byte sits inside a double-quoted argument,
  // right up to the end of the song's name.
  EXPECT_NE(receivedCommand.find(latin1Name + ".wav\""), std::string::npos);
}

namespace {

// The chain of the window's defaults, filter by filter.
const std::vector<std::string> kDefaultChain = {
    "silenceremove=start_periods=1:start_duration=0.03:start_threshold=-56dB:start_silence=0.12",
    "adeclick=w=55:o=75:t=6",
    "agate=threshold=0.001:ratio=2:attack=20:release=250",
    "silenceremove=stop_periods=-1:stop_duration=0.50:stop_threshold=-65dB:stop_silence=0.10",
    "highpass=f=25",
    "bass=g=1.5:f=140:w=0.7",
    "equalizer=f=1200:t=q:w=0.9:g=0",
    "treble=g=1:f=6500:w=0.7",
    "acompressor=threshold=-17.2dB:ratio=2.7199999999999998:attack=15:release=100:detection=peak:link=maximum",
    "asoftclip=type=tanh:threshold=0.6309573444801932:output=0.6309573444801932",
    "dynaudnorm=f=500:g=7:p=0.6309573444801932:m=8",
    "alimiter=limit=0.6309573444801932:attack=5:release=50:level=disabled",
    "areverse",
    "silenceremove=start_periods=1:start_duration=0.03:start_threshold=-56dB:start_silence=0.12",
    "areverse",
};

// The filters of a logged command line.
std::vector<std::string> ChainOf(const std::string& command) {
  // The marker includes the opening quote, so start is the first character of the chain, which
  // runs to the next double quote. The command must contain the marker, and the split below relies
  // on no filter having a comma inside it.
  const std::string before = " -vn -af \"";
  const size_t start = command.find(before) + before.size();
  const std::string chain = command.substr(start, command.find('"', start) - start);
  std::vector<std::string> filters;
  size_t from = 0;
  // Each pass takes the text before one comma and moves past it: "a,b,c" gives a and b here.
  for (size_t comma; (comma = chain.find(',', from)) != std::string::npos; from = comma + 1)
    filters.push_back(chain.substr(from, comma - from));
  // The last filter has no comma after it, so it is added separately; a chain of one filter
  // consists of this step alone.
  filters.push_back(chain.substr(from));
  return filters;
}

}  // namespace

// Each check box and each slider, changed alone through the real control, changes its own
// part of the command line and nothing else.
TEST_F(MasteringRunTest, EachControlChangesOnlyItsOwnPartOfTheCommand) {
  // Describes how the expected chain differs from the default one. Both members use positions in
  // the default chain, and removed must be in ascending order because it is applied from the back.
  struct Case {
    const char* control;
    std::map<size_t, std::string> replaced;  // filter position (from 0) and its new text
    std::vector<size_t> removed;             // positions in the default chain
  };
  // One step up from -56 dB. The end of the song is trimmed by reversing it, trimming the start
  // and reversing back, so the same filter stands at positions 0 and 13 and both must change.
  const std::string trimAt559 = "silenceremove=start_periods=1:start_duration=0.03:start_threshold=-55.9dB:start_silence=0.12";
  // One step up from -4 dB to -3.9 dB: 10^(-3.9/20) is about 0.63826.
  const std::string ceiling = "0.6382634861905486";
  // The first case changes nothing and pins the defaults. Turning off the trim removes both
  // reversals with the two trims. One compression step moves two values together, the threshold by
  // -0.18 and the ratio by 0.038, and the ceiling reaches three filters. The gate's number is
  // linear: -59.9 dB is 10^(-59.9/20), about 0.0010116. A step to the right lowers the click
  // filter's t from 6 to 5.9.
  const Case cases[] = {
      {"", {}, {}},
      {"chkRemoveClicks", {}, {1}},
      {"chkTrimDeadSpace", {}, {0, 12, 13, 14}},
      {"chkRemoveInaudibleAudio", {}, {3}},
      {"chkNormalize", {}, {10}},
      {"sldTrimThreshold", {{0, trimAt559}, {13, trimAt559}}, {}},
      {"sldInaudibleThreshold",
       {{3, "silenceremove=stop_periods=-1:stop_duration=0.50:stop_threshold=-64.9dB:stop_silence=0.10"}}, {}},
      {"sldClickSensitivity", {{1, "adeclick=w=55:o=75:t=5.9"}}, {}},
      {"sldNoiseGate", {{2, "agate=threshold=0.0010115794542598982:ratio=2:attack=20:release=250"}}, {}},
      {"sldBass", {{5, "bass=g=1.6:f=140:w=0.7"}}, {}},
      {"sldMids", {{6, "equalizer=f=1200:t=q:w=0.9:g=0.1"}}, {}},
      {"sldTreble", {{7, "treble=g=1.1:f=6500:w=0.7"}}, {}},
      {"sldCompression",
       {{8, "acompressor=threshold=-17.38dB:ratio=2.758:attack=15:release=100:detection=peak:link=maximum"}}, {}},
      {"sldOutputCeiling",
       {{9, "asoftclip=type=tanh:threshold=" + ceiling + ":output=" + ceiling},
        {10, "dynaudnorm=f=500:g=7:p=" + ceiling + ":m=8"},
        {11, "alimiter=limit=" + ceiling + ":attack=5:release=50:level=disabled"}},
       {}},
  };
  testsupport::ScratchFolder scratch("mapping");
  testsupport::InstallFakeFFmpeg(scratch.Path(), "exit 0\n");
  for (const Case& c : cases) {
    // The empty name is tested through its first character, the terminating zero, and gets a
    // readable label in the trace.
    SCOPED_TRACE(*c.control ? c.control : "nothing changed");
    // A new window for each case brings every control back to its default, so changes cannot add
    // up from case to case. Messages and log entries do carry on, which is why the last entry is
    // the one compared.
    window->Close();
    window = std::make_shared<class winMain>();
    window->Constructor();
    winMainTestPeer::LoadInputFile(*window, (scratch.Path() / "Song.wav").string());
    const std::string control = c.control;
    // The name's prefix picks the input: a box is clicked, a slider gets one key press, and the
    // empty name touches nothing.
    if (control.rfind("chk", 0) == 0) {
      ui::Click(*platform::CastControl<platform::TickBox>(window->ControlByName(control)));
    } else if (!control.empty()) {
      // The key is sent to the window, so the slider must have the focus first to receive it.
      ui::Focus(*platform::CastControl<platform::ValueSlider>(window->ControlByName(control)));
      ui::PressKey(*window, Qt::Key_Right);
    }
    ASSERT_NO_FATAL_FAILURE(MasterAndWait());

    std::vector<std::string> expected = kDefaultChain;
    for (const auto& [position, text] : c.replaced) expected[position] = text;
    // Removal goes from the highest position down, so the positions still to come keep their
    // meaning. For 0, 12, 13, 14 it erases 14, 13, 12 and then 0; starting with 0 would shift the
    // rest by one, and 12 would hit the wrong filter.
    for (auto position = c.removed.rbegin(); position != c.removed.rend(); ++position)
      expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(*position));
    EXPECT_EQ(ChainOf(logEntries.back()), expected);
  }
}

// Two runs in a row, either way round: each starts with an empty output buffer and an
// empty meter, so that it reports only its own outcome.
TEST_F(MasteringRunTest, EachRunOfTwoInARowReportsOnlyItsOwnOutcome) {
  struct Run {
    const char* script;
    const char* message;
    double meterAfter;
  };
  // The four runs share one window, so the sequence is success, failure, failure, success. Had
  // "first" stayed in the buffer, the silent failure after it would show that word instead of the
  // exit code sentence.
  const std::vector<Run> orders[] = {
      {{"echo first\nexit 0\n", "Mastered file saved successfully.", 100},
       {"exit 3\n", "Could not master this file.\n\nFFmpeg returned exit code 3.", 0}},
      {{"echo broken\nexit 1\n", "Could not master this file.\n\nbroken\n", 0},
       {"exit 0\n", "Mastered file saved successfully.", 100}},
  };
  testsupport::ScratchFolder scratch("twice");
  winMainTestPeer::LoadInputFile(*window, (scratch.Path() / "Song.wav").string());
  for (const std::vector<Run>& runs : orders) {
    for (const Run& run : runs) {
      SCOPED_TRACE(run.script);
      // The previous run has already reported, so the script can be replaced without touching one
      // that is running.
      testsupport::InstallFakeFFmpeg(scratch.Path(), run.script);
      const size_t shown = messages.size();
      ui::Click(window->btnMasterSong());
      // The meter is emptied at the start, not at the end: after a success it would otherwise
      // still read 100 here.
      EXPECT_EQ(window->prgMastering().Value(), 0);
      EXPECT_TRUE(window->prgMastering().Indeterminate());
      EXPECT_EQ(window->lblStatus().Text(), "Mastering audio...");
      ASSERT_TRUE(WaitFor([&] { return messages.size() > shown; }, "the box at the end of the run"));
      EXPECT_EQ(messages.back(), run.message);
      EXPECT_EQ(window->prgMastering().Value(), run.meterAfter);
    }
  }
}

// A start refused before the run leaves the last run's output and the window as they were.
TEST_F(MasteringRunTest, ARefusedStartKeepsTheLastRunsOutput) {
  testsupport::ScratchFolder scratch("refused");
  winMainTestPeer::LoadInputFile(*window, (scratch.Path() / "Song.wav").string());
  testsupport::InstallFakeFFmpeg(scratch.Path(), "echo broken\nexit 1\n");
  ASSERT_NO_FATAL_FAILURE(MasterAndWait());
  fs::remove(scratch.Path() / "FFmpeg-macOS-Intel" / "ffmpeg");
  window->btnMasterSong().Press();
  // No wait is needed: the refusal shows its box before the press returns.
  EXPECT_EQ(messages.back(),
            "The bundled FFmpeg executable was not found. Rebuild this platform's target so its Copy Files step runs.");
  EXPECT_EQ(winMainTestPeer::Output(*window), "broken\n");
  EXPECT_EQ(window->lblStatus().Text(), "Mastering failed.");
  EXPECT_TRUE(window->btnMasterSong().Enabled());
}

// A song loaded during a run rewrites the fields and the status line; the run's next output
// sets the status back to "Mastering audio...", and the run goes on to its own end.
TEST_F(MasteringRunTest, OutputAfterALoadDuringTheRunSetsTheStatusBack) {
  testsupport::ScratchFolder scratch("during");
  // Two files act as gates for the script. The test creates them when it is ready, so the order of
  // events does not depend on timing.
  const fs::path go = scratch.Path() / "go", end = scratch.Path() / "end";
  // The script prints "first", waits for go, prints "second", waits for end and then finishes.
  testsupport::InstallFakeFFmpeg(scratch.Path(), "echo first\n" + testsupport::ShellWaitUntilExists(go) + "echo second\n" +
                                                     testsupport::ShellWaitUntilExists(end));
  winMainTestPeer::LoadInputFile(*window, (scratch.Path() / "First.wav").string());
  // Kept before the second load, which puts another path into the field.
  const std::string firstDestination = window->txtOutputPath().Text();
  ui::Click(window->btnMasterSong());
  // The first output must have arrived before the load below; coming later, it would set the
  // status back too early and spoil the check for "Ready to master."
  ASSERT_TRUE(WaitFor([&] { return winMainTestPeer::Output(*window) == "first\n"; }, "the run's first output"));

  winMainTestPeer::LoadInputFile(*window, (scratch.Path() / "Second.wav").string());
  EXPECT_EQ(window->txtInputPath().Text(), (scratch.Path() / "Second.wav").string());
  EXPECT_EQ(window->lblStatus().Text(), "Ready to master.");
  // Creating the file opens the first gate; the stream closes at once, and the byte in it has no
  // meaning.
  std::ofstream(go).put('x');
  ASSERT_TRUE(WaitFor([&] { return winMainTestPeer::Output(*window) == "first\nsecond\n"; }, "the run's second output"));
  // Read without a further wait, so the status has to be set by the time the new output can be
  // seen in the buffer.
  EXPECT_EQ(window->lblStatus().Text(), "Mastering audio...");
  EXPECT_FALSE(window->btnMasterSong().Enabled());
  EXPECT_TRUE(window->prgMastering().Indeterminate());

  std::ofstream(end).put('x');
  ASSERT_TRUE(WaitFor([&] { return !messages.empty(); }, "the box at the end of the run"));
  EXPECT_EQ(messages, std::vector<std::string>{"Mastered file saved successfully."});
  // The path is the one the run started with, although the fields have belonged to the second song
  // since the load.
  EXPECT_EQ(window->lblStatus().Text(), "Saved: " + firstDestination);
}
