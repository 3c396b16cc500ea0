// Finding the bundled ffmpeg among the resources and giving it execute permission. Every
// test works on a copy of ffmpeg in a scratch folder, never on the system's.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/FFmpegMastering.h"
#include "platform/Seams.h"
#include "platform/AppBase.h"
#include "platform/CommandShell.h"
#include "platform/DebugLog.h"
#include "platform/Errors.h"
#include "platform/FileItem.h"
#include "platform/ResourceFolder.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using FFmpegMastering::BundledExecutable;
using FFmpegMastering::Executable;
using FFmpegMastering::SetExecutablePermission;
using platform::CommandShell;
using platform::FileItem;

namespace {

// Checks how the bundled ffmpeg is found under the resource folder and how SetExecutablePermission
// makes it executable. The fixture hooks into the command and log seams, so a test can compare the
// exact commands run and lines logged, and can answer a command itself through interceptor.
// Commands that are not answered run for real on the scratch copy, and this helper reads the
// file's mode afterwards. The seams outlive a single test, so TearDown has to reset them.
bool HasExecutePermission(const fs::path& path) {
  const fs::perms perms = fs::status(path).permissions();
  return (perms & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec)) != fs::perms::none;
}

void RemoveExecutePermission(const fs::path& path) {
  // All three bits have to go. For root, test -x succeeds as long as any one of them is set.
  fs::permissions(path, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                  fs::perm_options::remove);
}

// Passed to ReplaceWriteTest to make every item look unwritable, which imitates a read-only
// filesystem without mounting one.
bool NeverWriteable(const FileItem&) {
  return false;
}

class BundledFFmpegTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Executable raises NilObjectError when no application object is registered, so one has to
    // exist before the first lookup.
    if (!platform::Application()) platform::RegisterApplication(std::make_shared<class App>());
  }

  void SetUp() override {
    platform::seams::SetDebugLogSink([this](const std::string& entry) { logEntries.push_back(entry); });
    platform::seams::InterceptCommands([this](const std::string& command) -> std::optional<int64_t> {
      // The command is recorded before interceptor decides, so one that makes it throw still
      // appears in the list. A returned number becomes the exit code without a run, and nullopt
      // lets the shell run the command.
      commands.push_back(command);
      if (interceptor) return interceptor(command);
      return std::nullopt;
    });
  }

  void TearDown() override {
    // The command and log hooks capture this fixture. Left in place, they would be called after it
    // is destroyed.
    platform::seams::InterceptCommands(nullptr);
    platform::seams::SetShellProgram("");
    platform::seams::ReplaceWriteTest(nullptr);
    platform::seams::SetDebugLogSink(nullptr);
    platform::seams::SetResourceFolder("");
  }

  // A copy of ffmpeg at <scratch>/<hostile name>/FFmpeg-macOS-Intel/ffmpeg, found by Executable.
  platform::FileItemPtr InstalledCopy() {
    // The folder name is full of characters special to the shell, so each command on this copy
    // also tests the quoting.
    copy = testsupport::InstallBundledFFmpeg(scratch.Subfolder(testsupport::HostileFolderName()));
    return Executable();
  }

  // The installed copy's path as the commands must give it to /bin/sh: in single quotes, with
  // each ' of the folder name written as '\''.
  std::string QuotedCopy() const {
    // The folder name is written out here and has to match HostileFolderName(), or the command
    // comparisons fail.
    return "'" + scratch.Path().string() +
           "/-Café \"quoted\" it'\\''s $(touch PWNED) `touch PWNED` back\\slash $HOME; a&b|c */FFmpeg-macOS-Intel/ffmpeg'";
  }

  testsupport::ScratchFolder scratch{"orvane-executable"};
  fs::path copy;
  std::vector<std::string> commands;
  std::vector<std::string> logEntries;
  // Decides the fate of each command; nothing lets it run.
  std::function<std::optional<int64_t>(const std::string&)> interceptor;
};

}  // namespace

TEST_F(BundledFFmpegTest, ExecutableIsTheCopyInTheResources) {
  const auto item = InstalledCopy();
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->Exists());
  EXPECT_EQ(fs::path(item->NativePath()), copy);
  // The file name is simply looked up next to ffmpeg. A name with no file behind it gives an item
  // that does not exist, not null.
  const auto other = BundledExecutable("ffprobe");
  ASSERT_TRUE(other);
  EXPECT_EQ(fs::path(other->NativePath()), copy.parent_path() / "ffprobe");
  EXPECT_FALSE(other->Exists());
}

TEST_F(BundledFFmpegTest, NothingWhenTheFFmpegFolderIsMissing) {
  // The scratch folder has no FFmpeg-macOS-Intel folder in it. A missing folder gives null, while
  // a missing file in an existing folder gives an item, as the next test shows.
  platform::seams::SetResourceFolder(scratch.Path().string());
  EXPECT_EQ(Executable(), nullptr);
  // The resources folder itself missing.
  platform::seams::SetResourceFolder((scratch.Path() / "missing").string());
  EXPECT_EQ(Executable(), nullptr);
  // The lookup creates nothing.
  EXPECT_TRUE(fs::is_empty(scratch.Path()));
  EXPECT_TRUE(commands.empty());
  EXPECT_TRUE(logEntries.empty());
}

TEST_F(BundledFFmpegTest, AnItemThatDoesNotExistWhenFFmpegIsMissing) {
  fs::create_directories(scratch.Path() / "FFmpeg-macOS-Intel");
  platform::seams::SetResourceFolder(scratch.Path().string());
  const auto item = Executable();
  ASSERT_TRUE(item);
  EXPECT_FALSE(item->Exists());
  EXPECT_EQ(item->Name(), "ffmpeg");
  // A missing file is refused before any command is run, which the empty command list confirms.
  EXPECT_FALSE(SetExecutablePermission(item));
  EXPECT_TRUE(commands.empty());
  EXPECT_TRUE(logEntries.empty());
}

TEST_F(BundledFFmpegTest, ExecutableItemRunsOneTest) {
  const auto item = InstalledCopy();
  ASSERT_TRUE(item);
  EXPECT_TRUE(SetExecutablePermission(item));
  // When test -x succeeds the work is done, so no chmod follows.
  EXPECT_EQ(commands, std::vector<std::string>{"test -x " + QuotedCopy()});
  EXPECT_TRUE(logEntries.empty());
  EXPECT_FALSE(testsupport::HostileMarkerExists(scratch.Path()));
}

TEST_F(BundledFFmpegTest, MissingPermissionIsGranted) {
  const auto item = InstalledCopy();
  ASSERT_TRUE(item);
  RemoveExecutePermission(copy);
  ASSERT_FALSE(HasExecutePermission(copy));

  EXPECT_TRUE(SetExecutablePermission(item));
  // The order is fixed: chmod is run only after test -x has failed.
  EXPECT_EQ(commands, (std::vector<std::string>{"test -x " + QuotedCopy(), "/bin/chmod +x " + QuotedCopy()}));
  EXPECT_TRUE(HasExecutePermission(copy));
  EXPECT_TRUE(logEntries.empty());
  EXPECT_FALSE(testsupport::HostileMarkerExists(scratch.Path()));
}

TEST_F(BundledFFmpegTest, NothingOrAMissingItemRunsNoCommand) {
  EXPECT_FALSE(SetExecutablePermission(nullptr));
  EXPECT_FALSE(SetExecutablePermission(FileItem::FromNativePath((scratch.Path() / "ffmpeg").string())));
  EXPECT_TRUE(commands.empty());
  EXPECT_TRUE(logEntries.empty());
}

TEST_F(BundledFFmpegTest, ReadOnlyFileIsNotChanged) {
  const auto item = InstalledCopy();
  ASSERT_TRUE(item);
  // The permission has to be gone first. Otherwise test -x would succeed and the write test would
  // not matter.
  RemoveExecutePermission(copy);
  platform::seams::ReplaceWriteTest(&NeverWriteable);

  EXPECT_FALSE(SetExecutablePermission(item));
  // The refusing write test stops the work between the two commands, so chmod is missing from the
  // list and one line is logged.
  EXPECT_EQ(commands, std::vector<std::string>{"test -x " + QuotedCopy()});
  EXPECT_EQ(logEntries,
            std::vector<std::string>{"File is on a read-only filesystem and not executable: " + item->NativePath()});
  EXPECT_FALSE(HasExecutePermission(copy));
}

TEST_F(BundledFFmpegTest, FailingChmodGivesFalseAndLogsNothing) {
  const auto item = InstalledCopy();
  ASSERT_TRUE(item);
  RemoveExecutePermission(copy);
  interceptor = [](const std::string& command) -> std::optional<int64_t> {
    // Only chmod is answered, with exit code 1. The test -x before it really runs and fails
    // because the bits were removed, which is how chmod is reached.
    if (command.rfind("/bin/chmod ", 0) == 0) return 1;
    return std::nullopt;
  };

  EXPECT_FALSE(SetExecutablePermission(item));
  EXPECT_EQ(commands.size(), 2u);
  EXPECT_TRUE(logEntries.empty());
}

TEST_F(BundledFFmpegTest, ShellThatCannotBeCreatedGivesFalseAndOneLogLine) {
  const auto item = InstalledCopy();
  ASSERT_TRUE(item);
  const std::string prefix = "Unable to set FFmpeg execute permission: ";

  // The exception leaves the interceptor while the command is being started.
  // SetExecutablePermission turns it into false and a log line that ends with the exception's
  // message.
  interceptor = [](const std::string&) -> std::optional<int64_t> {
    throw platform::RunTimeError("no shell for you");
  };
  EXPECT_FALSE(SetExecutablePermission(item));
  EXPECT_EQ(logEntries, std::vector<std::string>{prefix + "no shell for you"});

  // A shell program that does not exist fails the same way.
  logEntries.clear();
  // Without an interceptor the command is passed on, so the missing shell program set below is
  // really tried.
  interceptor = nullptr;
  platform::seams::SetShellProgram((scratch.Path() / "no-such-shell").string());
  EXPECT_FALSE(SetExecutablePermission(item));
  ASSERT_EQ(logEntries.size(), 1u);
  // Only the prefix is compared, because the rest of the line is not fixed by this test.
  EXPECT_EQ(logEntries[0].rfind(prefix, 0), 0u) << logEntries[0];
}

TEST_F(BundledFFmpegTest, WithoutAnApplicationObjectTheNilObjectErrorReachesTheCaller) {
  testsupport::InstallBundledFFmpeg(scratch.Path());
  const std::shared_ptr<platform::AppBase> registered = platform::Application();
  platform::RegisterApplication(nullptr);
  // EXPECT_THROW lets the test go on after a failure, so the application object is always
  // registered again for the tests that follow.
  EXPECT_THROW(Executable(), platform::NilObjectError);
  platform::RegisterApplication(registered);
  EXPECT_TRUE(Executable());
}
