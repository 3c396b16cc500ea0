// Started with its standard error closed, as some launchers start programs, the program
// finds /dev/null there, so that nothing it writes to standard error (the run's debug line
// among it) lands in a file that the toolkit opened in its place. Once as the program itself
// starts, and once as this test program started again in its place, which then masters a
// song with the bundled ffmpeg and quits from its menu.

#include <gtest/gtest.h>

#include <spawn.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/StandardStreams.h"
#include "support/ApplicationRun.h"
#include "support/DialogAnswers.h"
#include "support/OwnProcess.h"
#include "support/TestSupport.h"
#include "support/Ui.h"
#include "ui/main_window/winMain.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgramMode = "--master-without-standard-error";

std::string StandardErrorOf(const std::string& process) {
  std::error_code error;
  const fs::path target = fs::read_symlink("/proc/" + process + "/fd/2", error);
  return error ? "(closed)" : target.string();
}

// The program's side: the entry point's sequence, then a song loaded through the open
// dialog, mastered, its box answered, and the quit chosen from the menu. The report says
// where standard error led once the toolkit had started, and what the box said.
int RunTheProgram(const fs::path& folder) {
  platform::OpenMissingStandardStreams();
  testsupport::InstallBundledFFmpeg(folder / "resources");
  std::string standardError, box = "(none)";
  bool quitChosen = false;
  ui::RunSoon([&] {
    auto window = winMain();
    standardError = StandardErrorOf("self");
    ui::AnswerNextDialog([](const ui::ShownDialog&) {}, (folder / "Song.wav").string());
    window->btnLoadSong().Press();
    ui::AnswerNextDialog([&](const ui::ShownDialog& shown) { box = shown.label; });
    window->btnMasterSong().Press();
    if (ui::WaitFor([&] { return box != "(none)" && window->btnMasterSong().Enabled(); }, "the box at the end of the run"))
      quitChosen = ui::ChooseMenuItem(*window, "&File", "&Quit");
  });
  const int status = RunTheApplication("the run to end and the quit to be chosen", {}, 2 * testsupport::kDeadline);
  std::ofstream(folder / "report") << "standard error: " << standardError << "\nbox: " << box
                                   << "\nquit chosen: " << quitChosen << "\n";
  return status;
}

// Starts the program with descriptor 2 closed.
pid_t StartWithoutStandardError(std::vector<std::string> arguments) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, 2);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t process = 0;
  const int failed = posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed ? 0 : process;
}

}  // namespace

TEST(WithoutStandardError, TheProgramFindsDevNullAsItsStandardError) {
  const pid_t program = StartWithoutStandardError({ORVANE_PROGRAM});
  ASSERT_NE(program, 0) << "could not start " << ORVANE_PROGRAM;
  const std::string process = std::to_string(program);
  const bool found = ui::WaitFor([&] { return StandardErrorOf(process) == "/dev/null"; }, "/dev/null at descriptor 2");
  const std::string seen = StandardErrorOf(process);
  kill(program, SIGKILL);
  (void)testsupport::ExitStatusWithin(program, testsupport::kDeadline);
  EXPECT_TRUE(found) << "descriptor 2 of the program leads to " << seen;
}

TEST(WithoutStandardError, ASongIsMasteredAndTheProgramEndsNormally) {
  testsupport::ScratchFolder scratch("no-stderr");
  testsupport::GenerateSong(scratch.Path() / "Song.wav", 0.5, 1.0, 0.5);
  const pid_t program = StartWithoutStandardError(
      {fs::read_symlink("/proc/self/exe").string(), kProgramMode, scratch.Path().string()});
  ASSERT_NE(program, 0);
  const std::optional<int> status = testsupport::ExitStatusWithin(program, 3 * testsupport::kDeadline);
  ASSERT_TRUE(status) << "the program did not end within " << (3 * testsupport::kDeadline).count() << " ms";
  EXPECT_EQ(*status, 0);
  EXPECT_EQ(testsupport::FileContents(scratch.Path() / "report"),
            "standard error: /dev/null\nbox: Mastered file saved successfully.\nquit chosen: 1\n");
  EXPECT_TRUE(fs::exists(scratch.Path() / "Song_mastered.wav"));
}

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], kProgramMode) == 0) return RunTheProgram(argv[2]);
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::StopAnyTestThatRunsLongerThan(std::chrono::seconds(60));
  return RUN_ALL_TESTS();
}
