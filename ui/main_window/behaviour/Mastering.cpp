// Choosing the two files and running ffmpeg on them.

#include <filesystem>
#include <string>

#include "engine/FFmpegMastering.h"
#include "platform/DebugLog.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "ui/main_window/layout/Construction.h"
#include "ui/main_window/winMain.h"

namespace {

// A press of btnMasterSong becomes one asynchronous ffmpeg run, whose result is judged when it
// ends. StartFFmpegMastering makes its checks, builds the command from the path fields and the
// current settings, and returns while ffmpeg works. FFmpegDataAvailable gathers the text in
// mFFmpegOutput, and FFmpegCompleted reads that text with the exit code to report success or
// failure. The run's state is held in mFFmpeg, mFFmpegOutput and mRunDestination, which have room
// for one run at a time.
constexpr const char* kLineEnd = "\n";

// ffmpeg succeeds, yet writes a file without audio, when the silence trim has removed the
// whole song; it says so in this line.
constexpr const char* kEmptyOutputReport = "Output file is empty, nothing was encoded";
constexpr const char* kEmptyMasterExplanation =
    "The mastered file holds no audio. Trimming dead space removed the whole song, because all of it "
    "is quieter than the trim threshold. Lower the trim threshold, or turn off trimming dead space, "
    "and master the song again. (A song that holds no audio at all gives the same result.)";

// The search needs the whole collected output, since the line may arrive split over two chunks and
// would be found in neither alone.
bool IsEmptyOutputReport(const std::string& ffmpegOutput) {
  return ffmpegOutput.find(kEmptyOutputReport) != std::string::npos;
}

// With "-y", ffmpeg would truncate the song while reading it when the destination names the
// same file under another spelling (a link, "//", "./").
bool IsSameFile(const platform::FileItem& source, const platform::FileItem& destination) {
  // With an error code the call does not throw. A destination that does not exist yet gives false,
  // so a new file passes the check.
  std::error_code error;
  return std::filesystem::equivalent(source.NativePath(), destination.NativePath(), error);
}

}  // namespace

// Each call reads the controls afresh into a new object, so later changes to a slider do not touch
// settings already taken.
std::shared_ptr<MasterSettings> winMain::CurrentSettings() {
  auto settings = std::make_shared<MasterSettings>();
  // The arrow binds tighter than the member-pointer operator: box->setting is fetched first, then
  // names the field to fill.
  for (const layout::TickBoxRow* box : layout::OptionRows())
    (*settings).*box->setting = layout::ControlOfKind<TickBox>(*this, box->at.name).Value();
  // A slider standing at -125 gives the setting -12.5.
  for (const layout::SliderRow* slider : layout::SliderRows()) (*settings).*slider->setting = layout::SettingOf(*this, *slider);
  return settings;
}

void winMain::btnLoadSong_Pressed(PressButton&) { LoadInputFile(platform::OpenFilePrompt("")); }

void winMain::btnSaveAs_Pressed(PressButton&) {
  std::string proposedName = "mastered.wav";
  if (!txtInputPath().Text().empty()) {
    proposedName = FFmpegMastering::SuggestedOutputName(platform::FileItem::FromNativePath(txtInputPath().Text()));
  }
  platform::FileItemPtr chosen = platform::SaveFilePrompt("", proposedName);
  // Without a chosen file the earlier destination stays.
  if (chosen) txtOutputPath().SetText(chosen->NativePath());
}

void winMain::btnMasterSong_Pressed(PressButton&) {
  // Both fields start empty, so a press before a song is loaded ends here.
  if (txtInputPath().Text().empty() || txtOutputPath().Text().empty()) {
    platform::ShowMessage("Please choose both a song file and a destination.");
    return;
  }
  StartFFmpegMastering();
}

// Every check returns before the button, the bar or the run's state is touched, so after a refusal
// the user can simply try again.
void winMain::StartFFmpegMastering() {
  platform::FileItemPtr executable = FFmpegMastering::Executable();
  if (!executable || !executable->Exists()) {
    platform::ShowMessage(
        "The bundled FFmpeg executable was not found. Rebuild this platform's target so its Copy Files step runs.");
    return;
  }
  if (!FFmpegMastering::SetExecutablePermission(executable)) {
    platform::ShowMessage("The bundled FFmpeg executable could not be given execute permission.");
    return;
  }
  platform::FileItemPtr source = platform::FileItem::FromNativePath(txtInputPath().Text());
  platform::FileItemPtr destination = platform::FileItem::FromNativePath(txtOutputPath().Text());
  if (IsSameFile(*source, *destination)) {
    platform::ShowMessage("The destination is the song file itself. Choose another destination.");
    return;
  }

  // The shell is kept in a member because the run outlasts this method.
  mFFmpeg = platform::CommandShell::Create();
  mFFmpeg->SetExecuteMode(platform::CommandShell::kAsynchronous);
  mFFmpeg->SetTimeOut(-1);
  // Text left from an earlier run could otherwise make this one look empty or failed.
  mFFmpegOutput.clear();
  // Both handlers are set before Execute, so no output or completion can come before them. They
  // capture the window, which must outlive the run.
  mFFmpeg->SetCompletedHandler([this](const platform::CommandShellPtr& shell) { FFmpegCompleted(shell); });
  mFFmpeg->SetDataAvailableHandler([this](const platform::CommandShellPtr& shell) { FFmpegDataAvailable(shell); });
  // Disabled until FFmpegCompleted, so a second press cannot replace the shell and mix the
  // outputs.
  btnMasterSong().SetEnabled(false);
  // The value is set first because an indeterminate bar ignores it.
  prgMastering().SetValue(0);
  prgMastering().SetIndeterminate(true);
  lblStatus().SetText("Mastering audio...");

  const std::string command = FFmpegMastering::Quote(executable->NativePath()) + " " +
                              FFmpegMastering::Arguments(source, destination, CurrentSettings());
  // Kept apart from the path field, which may change before the run ends, so the final status
  // names the file this run wrote.
  mRunDestination = destination->NativePath();
  platform::LogDebugLine(command);
  mFFmpeg->Execute(command);
}

void winMain::FFmpegDataAvailable(const platform::CommandShellPtr& shell) {
  const std::string chunk = shell->ReadAll();
  if (chunk.empty()) return;
  mFFmpegOutput += chunk;
  lblStatus().SetText("Mastering audio...");
}

// Shared by both kinds of failure; the caller enables the button again.
void winMain::ReportFailedRun(const std::string& explanation) {
  prgMastering().SetValue(0);
  lblStatus().SetText("Mastering failed.");
  platform::ShowMessage(std::string("Could not master this file.") + kLineEnd + kLineEnd + explanation);
}

void winMain::FFmpegCompleted(const platform::CommandShellPtr& shell) {
  prgMastering().SetIndeterminate(false);
  const int64_t code = shell->ExitCode();
  // Exit code 0 alone does not prove success, so the empty report is tested first. Code 1 with no
  // output at all is explained as "FFmpeg returned exit code 1."
  if (code == 0 && IsEmptyOutputReport(mFFmpegOutput)) {
    ReportFailedRun(kEmptyMasterExplanation);
  } else if (code == 0) {
    prgMastering().SetValue(100);
    lblStatus().SetText("Saved: " + mRunDestination);
    platform::ShowMessage("Mastered file saved successfully.");
  } else {
    if (mFFmpegOutput.empty()) mFFmpegOutput = "FFmpeg returned exit code " + platform::IntegerText(code) + ".";
    ReportFailedRun(mFFmpegOutput);
  }
  btnMasterSong().SetEnabled(true);
  mFFmpeg = nullptr;
}
