// The main window driven as a user would: labels, sliders, drops, the dialogs and the checks
// that come before a run.

#include <cmath>
#include <filesystem>
#include <fstream>

#include <QAccessible>

#include "platform/Seams.h"
#include "platform/qt/Native.h"

#include "support/MainWindowFixture.h"

namespace fs = std::filesystem;
using ui::PressKey;

namespace {

// How a value label treats the sign: show a minus only, show none, or also mark positive values
// with a plus.
enum class Sign { MinusOnly, None, PlusMinus };

// One decimal from whole tenths, by integer arithmetic alone.
std::string Tenths(int64_t tenths, Sign sign) {
  // The sign is set aside because the whole part cannot carry it: -5 splits into 0 and 5 and must
  // still read "-0.5". Likewise -260 gives "-26.0". Zero gets no sign in any mode.
  const int64_t magnitude = tenths < 0 ? -tenths : tenths;
  std::string digits = std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
  if (tenths < 0 && sign != Sign::None) return "-" + digits;
  if (tenths > 0 && sign == Sign::PlusMinus) return "+" + digits;
  return digits;
}

// One slider with its value label and its setting. The sliders count in whole tenths, so minimum,
// maximum and initial are ten times the number that the label shows and the field holds.
struct SliderRow {
  const char* slider;
  const char* label;
  const char* prefix;
  Sign sign;
  const char* suffix;
  double MasterSettings::*field;
  int64_t minimum, maximum, initial;
};

// The order matters: MouseOnASliderUpdatesItsLabelAndNoCaption picks the bass row by its index, 4.
const SliderRow kSliders[] = {
    {"sldInaudibleThreshold", "lblInaudibleThresholdValue", "", Sign::MinusOnly, " dB", &MasterSettings::InaudibleThresholdDB, -900, -400, -650},
    {"sldTrimThreshold", "lblTrimThresholdValue", "", Sign::MinusOnly, " dB", &MasterSettings::TrimThresholdDB, -360, -200, -260},
    {"sldClickSensitivity", "lblClickSensitivityValue", "gentle ", Sign::None, " strong", &MasterSettings::ClickSensitivity, 10, 100, 50},
    {"sldNoiseGate", "lblNoiseGateValue", "off ", Sign::MinusOnly, " more", &MasterSettings::NoiseGateDB, -800, -300, -600},
    {"sldBass", "lblBassValue", "", Sign::PlusMinus, " dB", &MasterSettings::BassDB, -80, 80, 15},
    {"sldMids", "lblMidsValue", "", Sign::PlusMinus, " dB", &MasterSettings::MidsDB, -80, 80, 0},
    {"sldTreble", "lblTrebleValue", "", Sign::PlusMinus, " dB", &MasterSettings::TrebleDB, -80, 80, 10},
    {"sldCompression", "lblCompressionValue", "open ", Sign::None, " loud", &MasterSettings::Compression, 0, 100, 40},
    {"sldOutputCeiling", "lblOutputCeilingValue", "", Sign::MinusOnly, " dB", &MasterSettings::OutputCeilingDB, -60, -1, -40},
};

std::string Expected(const SliderRow& row, int64_t value) {
  return row.prefix + Tenths(value, row.sign) + row.suffix;
}

// The name must belong to a control of this kind, as the cast's result is used without a check.
// The word class in the parameter is needed because a function is also called winMain and hides
// the type's name.
template <class Kind>
Kind& ControlNamed(class winMain& window, const std::string& name) {
  return *platform::CastControl<Kind>(window.ControlByName(name));
}

}  // namespace

TEST_F(MainWindowTest, OpensWithItsCaptionsValueLabelsAndEmptyFields) {
  // The value labels are written out here instead of built with Expected, so a mistake in that
  // helper cannot hide one in the window.
  const std::pair<const char*, const char*> texts[] = {
      {"lblTrimThreshold", "Trim threshold dB"}, {"lblInaudibleThreshold", "Silence below"},
      {"lblClickSensitivity", "Click sensitivity"}, {"lblNoiseGate", "Noise gate"},
      {"lblBass", "Bass"}, {"lblMids", "Mids"}, {"lblTreble", "Treble"}, {"lblCompression", "Compression"},
      {"lblOutputCeiling", "Output ceiling dB"}, {"lblTrimThresholdValue", "-26.0 dB"},
      {"lblInaudibleThresholdValue", "-65.0 dB"}, {"lblClickSensitivityValue", "gentle 5.0 strong"},
      {"lblNoiseGateValue", "off -60.0 more"}, {"lblBassValue", "+1.5 dB"}, {"lblMidsValue", "0.0 dB"},
      {"lblTrebleValue", "+1.0 dB"}, {"lblCompressionValue", "open 4.0 loud"}, {"lblOutputCeilingValue", "-4.0 dB"},
      {"lblStatus", "Status"},
  };
  for (const auto& [name, text] : texts) EXPECT_EQ(ControlNamed<platform::TextLabel>(*window, name).Text(), text) << name;
  EXPECT_EQ(window->txtInputPath().Text(), "");
  EXPECT_EQ(window->txtOutputPath().Text(), "");
  EXPECT_TRUE(window->btnMasterSong().Enabled());
}

TEST_F(MainWindowTest, SnapshotHoldsTheDefaults) {
  // This snapshot is kept while a control changes further down, which shows that it is independent
  // of the window.
  auto settings = winMainTestPeer::CurrentSettings(*window);
  EXPECT_TRUE(settings->RemoveClicks && settings->TrimDeadSpace && settings->RemoveInaudibleAudio && settings->Normalize);
  // Exact comparison is fine for these settings: -26.0 and 1.5, for instance, have exact binary
  // forms.
  EXPECT_EQ(settings->TrimThresholdDB, -26.0);
  EXPECT_EQ(settings->InaudibleThresholdDB, -65.0);
  EXPECT_EQ(settings->ClickSensitivity, 5.0);
  EXPECT_EQ(settings->NoiseGateDB, -60.0);
  EXPECT_EQ(settings->BassDB, 1.5);
  EXPECT_EQ(settings->MidsDB, 0.0);
  EXPECT_EQ(settings->TrebleDB, 1.0);
  EXPECT_EQ(settings->Compression, 4.0);
  EXPECT_EQ(settings->OutputCeilingDB, -4.0);
  window->chkNormalize().SetValue(false);
  EXPECT_FALSE(winMainTestPeer::CurrentSettings(*window)->Normalize);
  EXPECT_TRUE(settings->Normalize) << "a snapshot does not follow the controls";
}

// Every position of every slider, reached with the keyboard, shows the snapshot's number,
// with a point even while a comma-decimal locale is active.
TEST_F(MainWindowTest, EverySliderPositionShowsTheSnapshotValue) {
  // The expected texts are put together from integers and a literal point, so the locale cannot
  // alter them along with the labels.
  testsupport::CommaLocale commaLocale;
  for (const SliderRow& row : kSliders) {
    auto& slider = ControlNamed<platform::ValueSlider>(*window, row.slider);
    auto& label = ControlNamed<platform::TextLabel>(*window, row.label);
    // Checked before any key is pressed, since Home moves the slider away from its initial value.
    ASSERT_EQ(slider.Value(), row.initial) << row.slider;
    ui::Focus(slider);
    PressKey(*window, Qt::Key_Home);
    // Has no end condition because the last position must be checked before leaving. Bass runs
    // from -80 to 80: 161 positions checked, 160 presses of Right.
    for (int64_t value = row.minimum;; ++value) {
      // Also proves that Home reaches the minimum and that each press moves exactly one tenth.
      ASSERT_EQ(slider.Value(), value) << row.slider;
      ASSERT_EQ(label.Text(), Expected(row, value)) << row.slider;
      // The member pointer needs a plain pointer, hence get(). The snapshot is a temporary that
      // lasts to the end of this statement, long enough to copy the number.
      const double setting = winMainTestPeer::CurrentSettings(*window).get()->*row.field;
      // The setting must equal the quotient to the last bit. Multiplying by 0.1 instead would
      // fail, for example at 3, where it gives 0.30000000000000004 and not 0.3.
      ASSERT_EQ(setting, static_cast<double>(value) / 10.0) << row.slider << " at " << value;
      // Minus zero compares equal to zero, so the check above would let it pass; only the sign bit
      // tells them apart.
      ASSERT_FALSE(std::signbit(setting) && value == 0) << "negative zero";
      if (value == row.maximum) break;
      PressKey(*window, Qt::Key_Right);
    }
  }
}

TEST_F(MainWindowTest, MouseOnASliderUpdatesItsLabelAndNoCaption) {
  auto& bass = window->sldBass();
  ui::DragSlider(bass, 0.9, 12);
  // Fraction 0.9 of the bass range is about 64. The test only asks for more than the initial 15,
  // so it does not depend on the exact pixels of the style.
  EXPECT_GT(bass.Value(), 15);
  EXPECT_EQ(window->lblBassValue().Text(), Expected(kSliders[4], bass.Value()));
  // The slider stands at 40 and the click lands near 5, left of the handle, so it pages down by 20
  // and does not jump to the spot.
  ui::ClickTrack(window->sldCompression(), 0.05);
  EXPECT_EQ(window->sldCompression().Value(), 20) << "a click in the track moves one page towards it";
  EXPECT_EQ(window->lblCompressionValue().Text(), "open 2.0 loud");
  EXPECT_EQ(window->lblBass().Text(), "Bass");
}

TEST_F(MainWindowTest, ADropOnTheWindowOrAnyControlLoadsTheSong) {
  testsupport::ScratchFolder folder("drops");
  std::vector<std::string> targets{""};
  for (int64_t i = 0; i < window->ControlCount(); ++i) targets.push_back(window->ControlAt(i)->Name());
  // The window's 40 controls and the one entry put in before them. A control added to the window
  // changes this number, and the loop below then covers it too.
  ASSERT_EQ(targets.size(), 41u);
  int number = 0;
  for (const std::string& target : targets) {
    ++number;
    // Each drop brings a new file, so a path left over from the drop before cannot satisfy the
    // checks. The leading number is not part of the offered name: "3 - Song3.wav" becomes
    // "Song3_mastered.wav".
    const fs::path song = folder.Path() / (std::to_string(number) + " - Song" + std::to_string(number) + ".wav");
    std::ofstream(song) << "x";
    DropOn(target, {Url(song)});
    EXPECT_EQ(window->txtInputPath().Text(), song.string()) << "drop on " << target;
    EXPECT_EQ(window->txtOutputPath().Text(), (folder.Path() / ("Song" + std::to_string(number) + "_mastered.wav")).string());
    EXPECT_EQ(window->lblStatus().Text(), "Ready to master.");
  }
  EXPECT_TRUE(messages.empty());
  // The drops also reached the sliders and check boxes, whose values must not have moved.
  EXPECT_EQ(window->sldBass().Value(), 15);
  EXPECT_TRUE(window->chkRemoveClicks().Value());
}

TEST_F(MainWindowTest, ADropLoadsTheFirstAudioFileThatIsNoFolder) {
  testsupport::ScratchFolder folder("multi");
  // A folder with an audio extension shows that the name alone does not decide.
  const fs::path folderLikeSong = folder.Subfolder("Folder.wav");
  const fs::path notes = folder.Path() / "notes.txt";
  // The upper-case extension must count as audio as well.
  const fs::path first = folder.Path() / "First.WAV";
  const fs::path second = folder.Path() / "Second.flac";
  for (const auto& file : {notes, first, second}) std::ofstream(file) << "x";

  // Each unsuitable item is dropped alone first, while the fields are still empty, so loading it
  // by mistake would show.
  DropOn("", {Url(folderLikeSong)});
  DropOn("lblBass", {"https://example.invalid/Song.wav"});
  DropOn("txtOutputPath", {Url(notes)});
  EXPECT_EQ(window->txtInputPath().Text(), "") << "folders, remote files and other types change nothing";
  EXPECT_EQ(window->lblStatus().Text(), "Status");

  // The folder and the notes are skipped, and the first of the two songs wins. Order in the list
  // decides, not the kind of audio file.
  DropOn("txtOutputPath", {Url(folderLikeSong), Url(notes), Url(first), Url(second)});
  EXPECT_EQ(window->txtInputPath().Text(), first.string());
  EXPECT_EQ(window->txtOutputPath().Text(), (folder.Path() / "First_mastered.wav").string());
  EXPECT_TRUE(messages.empty());
}

// A dropped path with ".." after a link to another folder loads the song that the system
// opens for it, in the parent of the link's target, not the song beside the link.
TEST_F(MainWindowTest, ADropThroughALinkAndDotDotLoadsTheSongTheSystemOpens) {
  testsupport::ScratchFolder folder("link");
  const fs::path elsewhere = folder.Subfolder("elsewhere");
  fs::create_directory(elsewhere / "inner");
  // Both candidates exist, so choosing the wrong one would load a song and not simply fail.
  for (const auto& song : {folder.Path() / "Song.wav", elsewhere / "Song.wav"}) std::ofstream(song) << "x";
  fs::create_directory_symlink(elsewhere / "inner", folder.Path() / "link");
  // Dropping "link/.." as text would lead to Song.wav beside the link. The file system follows the
  // link into elsewhere/inner first, and its parent is elsewhere.
  DropOn("", {Url(folder.Path() / "link/../Song.wav")});
  // The expectation is made canonical because the scratch folder may itself lie behind a link, as
  // /tmp does on macOS.
  const fs::path opened = fs::canonical(elsewhere) / "Song.wav";
  EXPECT_EQ(window->txtInputPath().Text(), opened.string());
  EXPECT_EQ(window->txtOutputPath().Text(), (fs::canonical(elsewhere) / "Song_mastered.wav").string());
}

// Only this machine's files count: a file URL that names another host is passed over like
// an item without a file, and localhost is this machine.
TEST_F(MainWindowTest, ADropOfAFileOnAnotherHostIsPassedOver) {
  testsupport::ScratchFolder folder("hosts");
  const fs::path loaded = folder.Path() / "Loaded.wav";
  const fs::path local = folder.Path() / "Local.wav";
  for (const auto& file : {loaded, local}) std::ofstream(file) << "x";
  // A song is loaded first, so the checks below can tell fields left alone from fields that were
  // cleared.
  DropOn("", {Url(loaded)});

  DropOn("lblStatus", {"file://fileserver/share/Song.wav"});
  EXPECT_EQ(window->txtInputPath().Text(), loaded.string());
  EXPECT_EQ(window->txtOutputPath().Text(), (folder.Path() / "Loaded_mastered.wav").string());
  EXPECT_TRUE(messages.empty());

  DropOn("lblStatus", {"file://fileserver/share/Song.wav", "file://localhost" + Url(local).substr(7)});
  EXPECT_EQ(window->txtInputPath().Text(), local.string());
  EXPECT_EQ(window->txtOutputPath().Text(), (folder.Path() / "Local_mastered.wav").string());
  EXPECT_TRUE(messages.empty());
}

// Only an absolute path that a file can have names a local file: a relative file URL, or
// one whose path holds a NUL byte, is passed over like an item without a file.
TEST_F(MainWindowTest, ADropOfARelativeOrNulPathIsPassedOver) {
  testsupport::ScratchFolder folder("paths");
  const fs::path loaded = folder.Path() / "Loaded.wav";
  const fs::path next = folder.Path() / "Next.wav";
  for (const auto& file : {loaded, next}) std::ofstream(file) << "x";
  DropOn("", {Url(loaded)});

  // %00 decodes to a NUL byte, where a C string would end: the path would be cut off after the
  // "x".
  const std::string withNul = Url(folder.Path()) + "/x%00.wav";
  // The last three have no slash after the scheme, so their paths are relative. "-y.wav" would
  // also look like an option on a command line.
  const std::vector<std::string> passedOver = {withNul, "file:Dropped.wav", "file:../a.wav", "file:-y.wav"};
  for (const std::string& url : passedOver) {
    DropOn("lblStatus", {url});
    EXPECT_EQ(window->txtInputPath().Text(), loaded.string()) << url;
    EXPECT_EQ(window->txtOutputPath().Text(), (folder.Path() / "Loaded_mastered.wav").string()) << url;
  }
  // Unsuitable items are passed over one by one, and the search goes on to the valid file behind
  // them.
  DropOn("lblStatus", {withNul, "file:Dropped.wav", Url(next)});
  EXPECT_EQ(window->txtInputPath().Text(), next.string());
  EXPECT_TRUE(messages.empty());
}

// Assistive technology reads every label as a label whose name is its text, as it stands.
TEST_F(MainWindowTest, LabelsShowTheirTextToAssistiveTechnology) {
  const auto accessible = [](platform::TextLabel& label) {
    // Qt owns the interface it returns and keeps it with the widget, so the test does not delete
    // it.
    return QAccessible::queryAccessibleInterface(label.native().widget.data());
  };
  QAccessibleInterface* ceiling = accessible(window->lblOutputCeilingValue());
  ASSERT_TRUE(ceiling);
  EXPECT_EQ(ceiling->role(), QAccessible::StaticText);
  EXPECT_EQ(ceiling->text(QAccessible::Name), "-4.0 dB");

  ui::Focus(window->sldOutputCeiling());
  // One step takes the slider from -40 to -39. The interface fetched earlier must give the new
  // text, which shows that the name is read live.
  PressKey(*window, Qt::Key_Right);
  EXPECT_EQ(ceiling->text(QAccessible::Name), "-3.9 dB");
  testsupport::ScratchFolder folder("accessible");
  // Only the path is made up here; no song is written to the folder, and the status changes all
  // the same.
  winMainTestPeer::LoadInputFile(*window, (folder.Path() / "Song.wav").string());
  EXPECT_EQ(accessible(window->lblStatus())->text(QAccessible::Name), "Ready to master.");
  EXPECT_EQ(accessible(window->lblTrimThreshold())->text(QAccessible::Name), "Trim threshold dB");
}

TEST_F(MainWindowTest, MasterSongNeedsBothPaths) {
  struct Case {
    const char* input;
    const char* output;
  };
  // The three ways to leave at least one path empty. The filled paths are mere text, as the press
  // must stop before any file matters.
  for (const Case& c : {Case{"", ""}, Case{"", "/tmp/out.wav"}, Case{"/tmp/in.wav", ""}}) {
    messages.clear();
    window->txtInputPath().SetText(c.input);
    window->txtOutputPath().SetText(c.output);
    window->btnMasterSong().Press();
    // Comparing the whole list also proves that the message came once and alone.
    EXPECT_EQ(messages, std::vector<std::string>{"Please choose both a song file and a destination."});
    EXPECT_EQ(window->txtOutputPath().Text(), c.output);
    EXPECT_EQ(window->lblStatus().Text(), "Status");
    EXPECT_TRUE(logEntries.empty());
  }
}

// Nothing is trimmed: fields of blanks count as filled, and the run's own checks follow.
TEST_F(MainWindowTest, FieldsOfBlanksCountAsFilled) {
  testsupport::ScratchFolder resources("blanks");
  // The folder is empty, so a run fails at the search for FFmpeg. That message, in place of the
  // one about missing paths, shows that blanks passed the first check.
  platform::seams::SetResourceFolder(resources.Path().string());
  window->txtInputPath().SetText("  ");
  window->txtOutputPath().SetText(" ");
  window->btnMasterSong().Press();
  EXPECT_EQ(messages, std::vector<std::string>{
                          "The bundled FFmpeg executable was not found. Rebuild this platform's target so its Copy Files step runs."});
}

TEST_F(MainWindowTest, ReturnPressesMasterSongOnlyWhileItIsEnabled) {
  PressKey(*window, Qt::Key_Return);
  EXPECT_EQ(messages, std::vector<std::string>{"Please choose both a song file and a destination."});
  // With the button disabled the same key must do nothing, so the count of messages stays at one.
  window->btnMasterSong().SetEnabled(false);
  PressKey(*window, Qt::Key_Return);
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(MainWindowTest, LoadSongTakesWhatTheDialogGives) {
  testsupport::ScratchFolder folder("load");
  // A text file on purpose: unlike a drop, the dialog's choice is not filtered by type. Its
  // leading "03 - " is left out of the destination's name.
  const fs::path text = folder.Path() / "03 - Notes.txt";
  std::ofstream(text) << "not audio";

  // A null answer stands for a cancelled dialog.
  openAnswer = nullptr;
  window->btnLoadSong().Press();
  // A folder as the answer must be passed over just like a cancel.
  openAnswer = platform::FileItem::FromNativePath(folder.Path().string());
  window->btnLoadSong().Press();
  EXPECT_EQ(window->txtInputPath().Text(), "") << "cancel and folders change nothing";
  EXPECT_EQ(window->lblStatus().Text(), "Status");

  openAnswer = platform::FileItem::FromNativePath(text.string());
  window->btnLoadSong().Press();
  EXPECT_EQ(window->txtInputPath().Text(), text.string());
  EXPECT_EQ(window->txtOutputPath().Text(), (folder.Path() / "Notes_mastered.wav").string());
  EXPECT_EQ(window->lblStatus().Text(), "Ready to master.");
  EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindowTest, SaveAsOffersANameFromTheSongAndTakesTheChoice) {
  // A leading track number goes, but "Live - " stays because it is no number. Only the last
  // extension is cut, so "Song.final.aiff" keeps "Song.final", and a name without an extension is
  // used whole.
  const std::pair<const char*, const char*> offers[] = {
      {"", "mastered.wav"},
      {"/music/03 - Song.mp3", "Song_mastered.wav"},
      {"/music/Live - Set.flac", "Live - Set_mastered.wav"},
      {"/music/Song.final.aiff", "Song.final_mastered.wav"},
      {"/music/Song", "Song_mastered.wav"},
  };
  for (const auto& [source, offered] : offers) {
    saveOffers.clear();
    window->txtInputPath().SetText(source);
    // Set anew in each round, so that a cancelled dialog that still wrote to the field would be
    // noticed.
    window->txtOutputPath().SetText("/kept.wav");
    window->btnSaveAs().Press();
    ASSERT_EQ(saveOffers.size(), 1u);
    EXPECT_EQ(saveOffers[0].first, "");
    EXPECT_EQ(saveOffers[0].second, offered) << source;
    EXPECT_EQ(window->txtOutputPath().Text(), "/kept.wav") << "cancel keeps the destination";
  }
  // The choice is taken as it stands: the space stays and no extension is added.
  saveAnswer = platform::FileItem::FromNativePath("/tmp/chosen name");
  window->btnSaveAs().Press();
  EXPECT_EQ(window->txtOutputPath().Text(), "/tmp/chosen name");
  EXPECT_EQ(window->lblStatus().Text(), "Status");
}

TEST_F(MainWindowTest, NoRunWithoutAnExecutableBundledFFmpeg) {
  testsupport::ScratchFolder resources("resources");
  winMainTestPeer::LoadInputFile(*window, "/tmp/03 - Song.wav");
  // The folder holds nothing yet, so the first press ends with the message that FFmpeg was not
  // found.
  platform::seams::SetResourceFolder(resources.Path().string());
  window->btnMasterSong().Press();

  testsupport::InstallFakeFFmpeg(resources.Path(), "exit 0\n");
  // The file now exists but no one may execute it, which takes the second press past the first
  // message to the permission step.
  fs::permissions(resources.Path() / "FFmpeg-macOS-Intel" / "ffmpeg", fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                  fs::perm_options::remove);
  // Makes the folder count as not writable without touching the real file system, so the missing
  // permission cannot be repaired.
  platform::seams::ReplaceWriteTest([](const platform::FileItem&) { return false; });
  window->btnMasterSong().Press();

  EXPECT_EQ(messages, (std::vector<std::string>{
                          "The bundled FFmpeg executable was not found. Rebuild this platform's target so its Copy Files step runs.",
                          "The bundled FFmpeg executable could not be given execute permission."}));
  ASSERT_EQ(logEntries.size(), 1u) << "no command line is logged";
  // rfind with position 0 tests for a prefix: the entry must begin with this text, and what
  // follows depends on the scratch folder.
  EXPECT_EQ(logEntries[0].rfind("File is on a read-only filesystem and not executable: ", 0), 0u);
  // A refused start must leave the window as it was, ready for another try.
  EXPECT_TRUE(window->btnMasterSong().Enabled());
  EXPECT_EQ(window->lblStatus().Text(), "Ready to master.");
  EXPECT_FALSE(winMainTestPeer::Shell(*window));
}

// ffmpeg's -y would truncate the song while reading it: a destination that is the song
// itself, under whatever spelling or name (a link, a hard link), starts nothing.
TEST_F(MainWindowTest, TheSongItselfIsNoDestination) {
  testsupport::ScratchFolder folder("same");
  testsupport::InstallFakeFFmpeg(folder.Path(), "exit 0\n");
  const fs::path song = folder.Path() / "Song.wav";
  std::ofstream(song) << "precious";
  fs::create_symlink(song, folder.Path() / "link.wav");
  fs::create_hard_link(song, folder.Path() / "hard link.wav");
  winMainTestPeer::LoadInputFile(*window, song.string());
  // Four names for one file. Comparing text would catch only the first and tidying the path only
  // the last as well; the symbolic link must be followed, and the hard link is found only by
  // asking whether both are the same file.
  for (const std::string& spelling : {song.string(), (folder.Path() / "link.wav").string(),
                                      (folder.Path() / "hard link.wav").string(), folder.Path().string() + "//./Song.wav"}) {
    messages.clear();
    window->txtOutputPath().SetText(spelling);
    window->btnMasterSong().Press();
    EXPECT_EQ(messages, std::vector<std::string>{"The destination is the song file itself. Choose another destination."});
  }
  // No command was logged in any of the four rounds, so the refusal came before a run began.
  EXPECT_TRUE(logEntries.empty());
  EXPECT_TRUE(window->btnMasterSong().Enabled());
  EXPECT_EQ(window->lblStatus().Text(), "Ready to master.");
  EXPECT_FALSE(window->prgMastering().Indeterminate());
}

TEST_F(MainWindowTest, TheImplicitInstanceIsOneWindowWhileItIsOpen) {
  // winMain() here is the function, not the type. Two calls must yield the same pointer.
  auto first = winMain();
  auto second = winMain();
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, window) << "the open main window is found, not a second one made";
  // The window's own weak reference must lead back to it.
  EXPECT_EQ(first->ImplicitReference.lock(), first);
}

TEST_F(MainWindowTest, EveryCaptionShowsWholeAndALongStatusStaysOneLine) {
  for (int64_t i = 0; i < window->ControlCount(); ++i) {
    auto control = window->ControlAt(i);
    auto visual = std::dynamic_pointer_cast<platform::VisualControl>(control);
    // Only labels and check boxes are asked, because TextFits throws for any other kind of
    // control.
    if (std::dynamic_pointer_cast<platform::TextLabel>(control) || std::dynamic_pointer_cast<platform::TickBox>(control)) {
      EXPECT_TRUE(ui::TextFits(*visual)) << control->Name();
    }
  }
  // A path of 260 characters, meant to be far wider than the label, with a recognisable start and
  // end.
  const std::string path = "/" + std::string(40, 'a') + "/" + std::string(200, 'b') + "/Song_mastered.wav";
  window->lblStatus().SetText("Saved: " + path);
  const std::string shown = ui::DisplayedText(window->lblStatus());
  // Together with the next check this shows that the text is shortened in the middle: both the
  // start of the path and the file name remain readable.
  EXPECT_EQ(shown.rfind("Saved: /aaa", 0), 0u) << shown;
  EXPECT_NE(shown.find("Song_mastered.wav"), std::string::npos) << shown;
  EXPECT_EQ(shown.find('\n'), std::string::npos);
  // Shortening concerns only what is drawn; reading the label back must give the full path.
  EXPECT_EQ(window->lblStatus().Text(), "Saved: " + path) << "the label keeps its whole text";
}
