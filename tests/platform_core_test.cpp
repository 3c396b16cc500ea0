// File items, the debug log, number texts, the resources folder and the application object.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Seams.h"
#include "platform/AppBase.h"
#include "platform/DebugLog.h"
#include "platform/Errors.h"
#include "platform/FileItem.h"
#include "platform/NumberText.h"
#include "platform/ResourceFolder.h"
#include "platform/Runtime.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using platform::FileItem;
using platform::FileItemPtr;

namespace {

// Runs the platform layer against the real system: scratch folders with real links, a real shell,
// the captured standard error stream and the running executable. Expected paths are mostly worked
// out apart from FileItem, by the standard filesystem library, so the two can disagree. Tests that
// swap a process-wide hook through platform::seams put it back afterwards, since later tests in
// the same process would otherwise meet the replacement. The number expectations sit in two
// helpers that run under the usual locale and again under a comma-decimal one.
void WriteFile(const fs::path& path) { std::ofstream(path) << "x"; }

// Resolves links in the whole path, so a scratch folder that itself lies behind a link still
// compares equal. The path must exist, because fs::canonical throws otherwise.
std::string Canonical(const fs::path& path) { return fs::canonical(path).string(); }

// --- FileItem ---

TEST(FileItemTest, NativePathIsAbsoluteAndClean) {
  const std::string cwd = fs::current_path().string();
  // Doubled slashes and "." components drop out, so "/a//b/./c" gives "/a/b/c", and ".." at the
  // root stays at the root. The two ".." cases at the end count on the machine having no folder
  // /a.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/a//b/./c", "/a/b/c"}, {"/a/b/", "/a/b"},     {"//", "/"},           {"/..", "/"},
      {"/./a/.", "/a"},        {"x/./y", cwd + "/x/y"}, {".", cwd},           {"./x//", cwd + "/x"},
      {"/Café 1/é", "/Café 1/é"},
      // No folder /a/b: the system refuses the path, so ".." stays for it to refuse.
      {"/a/b/../c", "/a/b/../c"}, {"/a/../..", "/a/../.."},
  };
  for (const auto& [input, expected] : cases) {
    // With false the item does not follow a final link, so the result shows the cleaning alone.
    FileItemPtr item = FileItem::FromNativePath(input, false);
    ASSERT_TRUE(item) << input;
    EXPECT_EQ(item->NativePath(), expected) << input;
  }
  // An empty text gives no item at all, unlike ".", which names the working folder.
  EXPECT_FALSE(FileItem::FromNativePath(""));
}

// ".." leads where it leads the system: after a link to another folder, to that folder's
// parent, not back to the folder that holds the link; after a song, nowhere.
TEST(FileItemTest, DotDotAfterALinkLeadsToTheParentOfItsTarget) {
  testsupport::ScratchFolder scratch("dotdot");
  const fs::path real = scratch.Subfolder("real");
  fs::create_directory(real / "inner");
  // Both folders get a song.wav, so a wrongly resolved ".." would still reach an existing file.
  // Only comparing the paths tells the two apart.
  WriteFile(real / "song.wav");
  WriteFile(scratch.Path() / "song.wav");
  // The link sits in the scratch folder but its target lies one level deeper, in "real". Dropping
  // "link/.." as text would give the scratch folder, where the system arrives at "real".
  fs::create_directory_symlink(real / "inner", scratch.Path() / "link");
  const std::string root = Canonical(scratch.Path());
  // In the second case the link leads to real/inner, the first ".." to real and the second to the
  // scratch folder, hence root + "/song.wav". The last case goes through a file, which the system
  // refuses, so the path is expected back exactly as given.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {(scratch.Path() / "link/../song.wav").string(), root + "/real/song.wav"},
      {(scratch.Path() / "link/./../../song.wav").string(), root + "/song.wav"},
      {(real / "inner/../song.wav").string(), root + "/real/song.wav"},
      {(real / "song.wav/../song.wav").string(), (real / "song.wav/../song.wav").string()},
  };
  for (const auto& [input, expected] : cases) {
    FileItemPtr item = FileItem::FromNativePath(input, false);
    ASSERT_TRUE(item) << input;
    EXPECT_EQ(item->NativePath(), expected) << input;
  }
}

// A process whose working folder was deleted has none: a relative path is then taken from
// the root folder, and the item is absolute all the same.
TEST(FileItemTest, StaysAbsoluteWhenTheWorkingFolderIsGone) {
  testsupport::ScratchFolder scratch("gone");
  const fs::path before = fs::current_path();
  const fs::path working = scratch.Subfolder("working");
  // The working folder belongs to the whole process, not to this test, so it has to be put back
  // below.
  fs::current_path(working);
  fs::remove(working);
  FileItemPtr item = FileItem::FromNativePath("-y.wav", false);
  // The parent is asked for while the working folder is still missing, so this step too is shown
  // to manage without one.
  FileItemPtr parent = item ? item->Parent() : nullptr;
  // Restored before the first ASSERT: a failing ASSERT leaves the test at once and would strand
  // later tests in a deleted folder, where fs::current_path() throws.
  fs::current_path(before);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->NativePath(), "/-y.wav");
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->NativePath(), "/");
}

TEST(FileItemTest, FollowsSymbolicLinksToTheirFinalTarget) {
  testsupport::ScratchFolder scratch("fileitem");
  const fs::path target = scratch.Path() / "target file.wav";
  WriteFile(target);
  fs::create_symlink(target, scratch.Path() / "first link");
  // A link to a link: stopping after one step would give "first link" instead of the target.
  fs::create_symlink(scratch.Path() / "first link", scratch.Path() / "second link");
  fs::create_symlink(scratch.Path() / "missing", scratch.Path() / "dangling");

  const std::string link = (scratch.Path() / "second link").string();
  // Without a second argument the item follows the whole chain.
  EXPECT_EQ(FileItem::FromNativePath(link)->NativePath(), Canonical(target));
  EXPECT_EQ(FileItem::FromNativePath(link, false)->NativePath(), link);
  const std::string dangling = (scratch.Path() / "dangling").string();
  // A link whose target is missing cannot be resolved, so the item keeps the link's own path, and
  // Exists() then answers for the absent target.
  EXPECT_EQ(FileItem::FromNativePath(dangling)->NativePath(), dangling);
  EXPECT_FALSE(FileItem::FromNativePath(dangling)->Exists());
}

TEST(FileItemTest, NameAndParent) {
  FileItem song("/music/03 - Song.mp3");
  EXPECT_EQ(song.Name(), "03 - Song.mp3");
  ASSERT_TRUE(song.Parent());
  EXPECT_EQ(song.Parent()->NativePath(), "/music");
  EXPECT_EQ(song.Parent()->Parent()->NativePath(), "/");
  // The root ends the chain of parents with a null pointer, so a loop that climbs by Parent() has
  // to test for it.
  EXPECT_FALSE(FileItem("/").Parent());
  EXPECT_EQ(FileItem("/").Name(), "/");
}

TEST(FileItemTest, ChildOnlyOfAnExistingFolderAndOnlyForOneComponent) {
  testsupport::ScratchFolder scratch("fileitem");
  const fs::path folder = scratch.Subfolder("Resources");
  WriteFile(scratch.Path() / "file");
  FileItemPtr item = FileItem::FromNativePath(folder.string());

  // A missing child of an existing folder is still an item. Callers learn from Exists(), not from
  // a null pointer, that nothing is there.
  FileItemPtr missingChild = item->Child("ffmpeg");
  ASSERT_TRUE(missingChild);
  EXPECT_EQ(missingChild->NativePath(), item->NativePath() + "/ffmpeg");
  EXPECT_FALSE(missingChild->Exists());
  // The root already ends in a slash, and joining must not make "//tmp".
  EXPECT_EQ(FileItem("/").Child("tmp")->NativePath(), "/tmp");

  // These names would stay at the folder, leave it, or go down more than one level, so none of
  // them yields an item.
  for (const std::string name : {"", ".", "..", "a/b", "/"}) EXPECT_FALSE(item->Child(name)) << name;
  // A plain file and a missing folder can have no children, so here the answer is null rather than
  // an item that does not exist.
  EXPECT_FALSE(FileItem::FromNativePath((scratch.Path() / "file").string())->Child("x"));
  EXPECT_FALSE(FileItem::FromNativePath((scratch.Path() / "missing").string())->Child("x"));
}

TEST(FileItemTest, ChildFollowsALinkOnlyWhenAsked) {
  testsupport::ScratchFolder scratch("fileitem");
  const fs::path target = scratch.Path() / "real";
  WriteFile(target);
  fs::create_symlink(target, scratch.Path() / "alias");
  FileItemPtr folder = FileItem::FromNativePath(scratch.Path().string());

  EXPECT_EQ(folder->Child("alias")->NativePath(), Canonical(target));
  // Unresolved, the child is the folder's path plus the name, which is how the link itself can be
  // addressed.
  EXPECT_EQ(folder->Child("alias", false)->NativePath(), folder->NativePath() + "/alias");
}

TEST(FileItemTest, ShellPathIsOneShellWord) {
  const std::vector<std::string> names = {
      "plain",        "with blanks",  "it's",      "\"double\"",   "$(touch gotcha)",  "`touch gotcha`",
      "back\\slash",  "line\nend",    "Café é",    "-leading",     "''",               "a;b&c|d *?",
      "$HOME",        "tab\there",    "'\\''",     testsupport::HostileFolderName(),
  };
  for (const std::string& name : names) {
    FileItem item("/tmp/folder " + name);
    // Starts at a value that fails the check below, in case the run never sets it.
    int exitCode = -1;
    // "set --" turns the words the shell sees into positional parameters, and printf shows their
    // number and the first one. Unquoted, "/tmp/folder with blanks" would print "3|/tmp/folder".
    // Correctly quoted, it prints "1|" and the whole path. The "--" keeps words from being read as
    // options of set.
    const std::string output = testsupport::RunShell("set -- " + item.ShellPath() + "; printf '%s|%s' \"$#\" \"$1\"", &exitCode);
    EXPECT_EQ(exitCode, 0) << name;
    EXPECT_EQ(output, "1|" + item.NativePath()) << name;
  }
}

TEST(FileItemTest, ExistenceAndFolderTests) {
  testsupport::ScratchFolder scratch("fileitem");
  WriteFile(scratch.Path() / "file");
  struct Case {
    fs::path path;
    bool exists, folder;
  };
  // The last case goes on below a plain file, which the system reports as an error of its own
  // kind. Both questions must still answer false.
  for (const Case& c : {Case{scratch.Path(), true, true}, Case{scratch.Path() / "file", true, false},
                        Case{scratch.Path() / "missing", false, false}, Case{scratch.Path() / "file" / "below", false, false}}) {
    FileItem item(c.path.string());
    EXPECT_EQ(item.Exists(), c.exists) << c.path;
    EXPECT_EQ(item.IsFolder(), c.folder) << c.path;
  }
}

TEST(FileItemTest, WriteTestUsesAccessUnlessReplaced) {
  testsupport::ScratchFolder scratch("fileitem");
  WriteFile(scratch.Path() / "file");
  FileItem file((scratch.Path() / "file").string());
  EXPECT_TRUE(file.IsWriteable());
  // Nothing can be written where the parent folder is missing.
  EXPECT_FALSE(FileItem((scratch.Path() / "missing" / "x").string()).IsWriteable());

  // The replacement is asked at each call and not stored in the item, so the existing "file"
  // changes its answer here and changes back after the reset.
  platform::seams::ReplaceWriteTest([](const FileItem&) { return false; });
  EXPECT_FALSE(file.IsWriteable());
  platform::seams::ReplaceWriteTest(nullptr);
  EXPECT_TRUE(file.IsWriteable());
}

// --- Debug log ---

TEST(DebugLogTest, OneStandardErrorLinePerEntryAndTheEntryUnchangedForTheSink) {
  std::vector<std::string> entries;
  // The sink holds a reference to the local "entries", so it must be removed before this test
  // returns.
  platform::seams::SetDebugLogSink([&](const std::string& entry) { entries.push_back(entry); });
  ::testing::internal::CaptureStderr();
  platform::LogDebugLine("'/x/ffmpeg' -i \"a b\"");
  platform::LogDebugLine("two\nlines\r\n");
  const std::string written = ::testing::internal::GetCapturedStderr();
  platform::seams::SetDebugLogSink(nullptr);

  // Line breaks inside an entry are written as the two characters \n or \r, and one real line
  // break ends the entry. The second entry thus stays on one line of the stream, while the sink
  // receives its raw characters.
  EXPECT_EQ(written, "'/x/ffmpeg' -i \"a b\"\ntwo\\nlines\\r\\n\n");
  EXPECT_EQ(entries, (std::vector<std::string>{"'/x/ffmpeg' -i \"a b\"", "two\nlines\r\n"}));
}

// --- Number texts ---

struct DefaultCase {
  double value;
  const char* text;
};
// Whole values carry no ".0", 0.001 stays in plain notation while 1e-05 takes an exponent, and the
// 16-digit value needs all its digits to read back as the same double.
const DefaultCase kDefaultCases[] = {
    {-56, "-56"}, {6, "6"}, {0.001, "0.001"}, {1.5, "1.5"}, {0, "0"}, {-17.2, "-17.2"},
    {0.6309573444801932, "0.6309573444801932"}, {1e-05, "1e-05"}, {-6.5 / 10.0, "-0.65"}, {1e21, "1e+21"},
};

void ExpectDefaultTexts() {
  for (const DefaultCase& c : kDefaultCases) EXPECT_EQ(platform::DefaultNumberText(c.value), c.text) << c.text;
}

// std::to_chars ignores the locale, so the expected text stays right while the comma locale is
// active. Sixteen characters hold any 32-bit int, which needs at most eleven.
std::string IntegerText(int value) {
  char buffer[16];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// The label text of a slider position, worked out in whole tenths.
std::string ExpectedPatternText(int tenths, const std::string& pattern) {
  // The digits come from the magnitude because % keeps the sign in C++: -26 % 10 is -6. With 26
  // the parts are 2 and 6, and the minus is put in front once, giving "-2.6".
  const int magnitude = tenths < 0 ? -tenths : tenths;
  const std::string digits = IntegerText(magnitude / 10) + "." + IntegerText(magnitude % 10);
  // Zero keeps a plus only when "+0.0" is the whole pattern. In "+0.0;-0.0;0.0" the third section
  // is used for zero and has no sign.
  if (tenths == 0) return pattern == "+0.0" ? "+0.0" : "0.0";
  if (tenths < 0) return "-" + digits;
  // A leading minus in the pattern does not show on a positive value: 5 tenths under "-0.0" reads
  // "0.5".
  return pattern.front() == '+' ? "+" + digits : digits;
}

// Every slider position of every pattern, and beyond the sliders' ranges.
void ExpectPatternTextsAtEveryPosition() {
  for (const std::string pattern : {"-0.0", "0.0", "+0.0;-0.0;0.0", "+0.0"}) {
    // Counting in whole tenths and dividing each time keeps rounding errors from adding up, as
    // they would by stepping a double by 0.1.
    for (int tenths = -1000; tenths <= 1000; ++tenths) {
      const std::string text = platform::PatternNumberText(tenths / 10.0, pattern);
      // ASSERT leaves this helper at the first wrong position instead of reporting up to thousands
      // of them.
      ASSERT_EQ(text, ExpectedPatternText(tenths, pattern)) << pattern << " at " << tenths;
    }
  }
}

TEST(NumberTextTest, DefaultTextIsTheShortestRoundTrip) { ExpectDefaultTexts(); }

TEST(NumberTextTest, PatternTextAtEverySliderPosition) { ExpectPatternTextsAtEveryPosition(); }

TEST(NumberTextTest, PatternRules) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  };
  // The value is rounded before its sign counts: -0.04 becomes "0.0" without a minus, and 0.96
  // carries to "1.0". Zeros before the point set the least number of digits, so "00.0" gives
  // "05.0" and ".0" gives ".5". With one section a negative value gets a minus in front of
  // everything, "-(3.0)". A second section brings its own marking, "(3.0)", and a third stands for
  // zero. Other characters are copied as they are.
  const Case cases[] = {
      {-2.6, "-0.0", "-2.6"},           {1.5, "+0.0;-0.0;0.0", "+1.5"},   {0.0, "+0.0;-0.0;0.0", "0.0"},
      {-0.1, "-0.0", "-0.1"},           {-0.04, "-0.0", "0.0"},           {-0.04, "+0.0;-0.0;0.0", "0.0"},
      {0.04, "+0.0;-0.0;0.0", "0.0"},   {-0.0, "-0.0", "0.0"},            {0.96, "0.0", "1.0"},
      {-1.5, "0.0", "-1.5"},            {1.5, "0.0 dB", "1.5 dB"},        {5, "gentle 0.0 strong", "gentle 5.0 strong"},
      {5, "00.0", "05.0"},              {2.6, "0", "3"},                  {0.5, ".0", ".5"},
      {1.006, "0.00", "1.01"},          {12345.67, "0.0", "12345.7"},     {-3, "(0.0)", "-(3.0)"},
      {-3, "0.0;(0.0)", "(3.0)"},       {0, "0.0;(0.0);zero", "zero"},    {-1e22, "-0.0", "-10000000000000000000000.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::PatternNumberText(c.value, c.pattern), c.text) << c.pattern << " " << c.value;
}

TEST(NumberTextTest, TextsDoNotFollowACommaLocale) {
  testsupport::CommaLocale commaLocale;
  // Without such a locale the checks would pass and prove nothing, so the test reports itself as
  // skipped.
  if (!commaLocale.Active()) GTEST_SKIP() << "no comma-decimal locale on this machine";
  ExpectDefaultTexts();
  ExpectPatternTextsAtEveryPosition();
  // The decimal point must be recognised even while the C library would expect a comma.
  EXPECT_TRUE(platform::IsNumericText("1.5"));
}

TEST(NumberTextTest, NumericText) {
  // Blanks and tabs around the number are allowed, and digits on one side of the point are enough.
  for (const std::string text : {"03", "12", "0", "-1.5", "+2", " 7 ", "\t3", "1e5", "1.5E-3", ".5", "5.", "-.5e+2"})
    EXPECT_TRUE(platform::IsNumericText(text)) << text;
  // An exponent needs digits, and the whole text must be one decimal number. "0x10" is refused
  // although strtod would read it.
  for (const std::string text : {"Live", "Track 03", "", " ", ".", "-", "+", "1e", "1e+", "1 2", "0x10", "03a", "1,5", "--1", "e5"})
    EXPECT_FALSE(platform::IsNumericText(text)) << text;
}

// --- Resources folder ---

class ResourceFolderTest : public ::testing::Test {
 protected:
  // Runs after a failed test too, so a location set by one test does not reach the next, and the
  // default test finds the default.
  void TearDown() override { platform::seams::SetResourceFolder(""); }
};

TEST_F(ResourceFolderTest, DefaultIsResourcesBesideTheExecutable) {
  const fs::path resources = fs::read_symlink("/proc/self/exe").parent_path() / "Resources";
  // True only when the folder was not there before, so the removal below spares a Resources folder
  // that was already present.
  const bool made = fs::create_directory(resources);
  FileItemPtr folder = platform::ResourceFolder::Folder();
  FileItemPtr item = platform::ResourceFolder::Item("FFmpeg-macOS-Intel");
  // Removed before the first ASSERT, which could otherwise leave the folder behind. The items stay
  // comparable, since only their paths are read from here on.
  if (made) fs::remove(resources);

  ASSERT_TRUE(folder);
  // Only the parent is resolved, because the folder itself may be gone by now and fs::canonical
  // would throw.
  EXPECT_EQ(folder->NativePath(), Canonical(resources.parent_path()) + "/Resources");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->NativePath(), folder->NativePath() + "/FFmpeg-macOS-Intel");
}

TEST_F(ResourceFolderTest, ItemsOfAnotherLocation) {
  testsupport::ScratchFolder scratch("resources");
  scratch.Subfolder("FFmpeg-macOS-Intel");
  platform::seams::SetResourceFolder(scratch.Path().string());

  ASSERT_TRUE(platform::ResourceFolder::Folder());
  EXPECT_EQ(platform::ResourceFolder::Folder()->NativePath(), Canonical(scratch.Path()));
  EXPECT_TRUE(platform::ResourceFolder::Item("FFmpeg-macOS-Intel")->IsFolder());
  // In an existing folder a missing item is an item whose Exists() is false. Only when the folder
  // itself is unusable is the result null, as the next test shows.
  FileItemPtr missing = platform::ResourceFolder::Item("nothing here");
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->Exists());
}

TEST_F(ResourceFolderTest, NothingWhenTheFolderIsMissingOrAFile) {
  testsupport::ScratchFolder scratch("resources");
  WriteFile(scratch.Path() / "file");
  for (const fs::path& location : {scratch.Path() / "missing", scratch.Path() / "file"}) {
    platform::seams::SetResourceFolder(location.string());
    EXPECT_FALSE(platform::ResourceFolder::Folder()) << location;
    EXPECT_FALSE(platform::ResourceFolder::Item("FFmpeg-macOS-Intel")) << location;
  }
}

// --- Application object ---

class OpeningApp : public platform::AppBase {
 public:
  void Event_Opening() override {
    // Counted before the throw, so an opening that raises still counts.
    ++openings;
    if (raise) throw platform::NilObjectError();
  }
  int openings = 0;
  bool raise = false;
};

// Each datum keeps its own place (a value apiece, so that two swapped places show), and the
// short version is the toolkit's application version.
TEST(AppBaseTest, EachVersionDatumKeepsItsPlace) {
  platform::AppBase app;
  app.SetVersionData(2, 3, 4, 5, 6, "long text", "7.8.9.10", "package");
  // Compared as one list, so a failure shows the five numbers together and a swap is plain to see.
  EXPECT_EQ((std::vector<int64_t>{app.MajorVersion(), app.MinorVersion(), app.BugVersion(), app.NonReleaseVersion(),
                                  app.StageCode()}),
            (std::vector<int64_t>{2, 3, 4, 5, 6}));
  EXPECT_EQ(app.LongVersion(), "long text");
  EXPECT_EQ(app.ShortVersion(), "7.8.9.10");
  EXPECT_EQ(app.PackageInfo(), "package");
  EXPECT_EQ(QCoreApplication::applicationVersion().toStdString(), "7.8.9.10");
}

TEST(AppBaseTest, ExecutableFileIsTheRunningProgram) {
  // The AppBase is a temporary that ends with this statement. The returned item has to outlive it.
  FileItemPtr executable = platform::AppBase().ExecutableFile();
  ASSERT_TRUE(executable);
  EXPECT_EQ(executable->NativePath(), Canonical("/proc/self/exe"));
  EXPECT_TRUE(executable->Exists());
}

TEST(AppBaseTest, TheBaseImplementsNoEvent) {
  platform::AppBase app;
  for (const std::string name : {"Opening", "Closing", "UnhandledException", ""}) EXPECT_FALSE(app.IsEventImplemented(name)) << name;
}

TEST(AppBaseTest, RaiseOpeningRoutesWhatTheHandlerRaises) {
  std::vector<std::string> unhandled;  // the unhandled-exception handler shows each in a box
  // Takes the place of the real message box, which would wait for a user, and notes the text
  // instead.
  platform::seams::ReplaceMessageBox([&](const std::string& text) { unhandled.push_back(text); });
  OpeningApp app;
  app.RaiseOpening();
  app.raise = true;
  // The exception must not reach the caller: RaiseOpening hands it to the unhandled-exception
  // handler.
  EXPECT_NO_THROW(app.RaiseOpening());
  platform::seams::ReplaceMessageBox(nullptr);

  EXPECT_EQ(app.openings, 2);
  // One text for two openings: the first run, which raised nothing, must not report anything.
  ASSERT_EQ(unhandled.size(), 1u);
  // Searching backwards from position 0 can only match at the very start, so this is a test for
  // the prefix.
  EXPECT_EQ(unhandled[0].rfind("NilObjectError: ", 0), 0u) << unhandled[0];
}

TEST(AppBaseTest, TheFrameworkHoldsTheRegisteredApplication) {
  auto first = std::make_shared<OpeningApp>();
  std::weak_ptr<OpeningApp> watch = first;
  platform::RegisterApplication(first);
  // Drops the test's own owning reference. The object lives on only if the framework owns it, and
  // the weak pointer can tell without keeping it alive.
  first.reset();
  EXPECT_FALSE(watch.expired());
  EXPECT_EQ(platform::Application(), watch.lock());
  EXPECT_EQ(platform::Application(), platform::Application());

  auto second = std::make_shared<OpeningApp>();
  platform::RegisterApplication(second);
  // A later registration takes the place of the earlier one.
  EXPECT_EQ(platform::Application(), second);
}

}  // namespace
