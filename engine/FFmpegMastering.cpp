#include "engine/FFmpegMastering.h"

#include <cmath>
#include <vector>

#include "app/App.h"
#include "platform/CommandShell.h"
#include "platform/DebugLog.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "platform/ResourceFolder.h"

namespace FFmpegMastering {

using platform::DefaultNumberText;
using platform::Deref;
using platform::FileItemPtr;

namespace {

// The numbers of the filter chain. Each setting comes from the settings snapshot.
constexpr double kTrimBelowThresholdDB = -30.0;   // trim: silence is this far below the trim threshold
constexpr double kClickThresholdAtNone = 11.0;    // click threshold = this minus the click sensitivity
constexpr double kNoGateAtOrBelowDB = -80.0;      // the noise gate is left out at or below this setting
constexpr double kCompressorThresholdStepDB = -1.8;  // compressor threshold per step of compression...
constexpr double kCompressorThresholdAtNoneDB = -10.0;  // ...from this threshold at compression 0
constexpr double kCompressorRatioStep = 0.38;     // compressor ratio per step of compression...
constexpr double kCompressorRatioAtNone = 1.2;    // ...from this ratio at compression 0

// The filters that masters a song, in the order ffmpeg applies them. The end of the song is
// trimmed by reversing the audio, trimming its start again and reversing it back.
std::vector<std::string> FilterList(const MasterSettings& settings) {
  const std::string ceiling = DefaultNumberText(DBToAmplitude(settings.OutputCeilingDB));
  std::string startTrim;
  std::vector<std::string> filters;

  if (settings.TrimDeadSpace) {
    startTrim = "silenceremove=start_periods=1:start_duration=0.03:start_threshold=" +
                DefaultNumberText(settings.TrimThresholdDB + kTrimBelowThresholdDB) + "dB" + ":start_silence=0.12";
    filters.push_back(startTrim);
  }
  if (settings.RemoveClicks) {
    filters.push_back("adeclick=w=55:o=75:t=" + DefaultNumberText(kClickThresholdAtNone - settings.ClickSensitivity));
  }
  if (settings.NoiseGateDB > kNoGateAtOrBelowDB) {
    filters.push_back("agate=threshold=" + DefaultNumberText(DBToAmplitude(settings.NoiseGateDB)) +
                      ":ratio=2:attack=20:release=250");
  }
  if (settings.RemoveInaudibleAudio) {
    filters.push_back("silenceremove=stop_periods=-1:stop_duration=0.50:stop_threshold=" +
                      DefaultNumberText(settings.InaudibleThresholdDB) + "dB:stop_silence=0.10");
  }
  filters.push_back("highpass=f=25");
  filters.push_back("bass=g=" + DefaultNumberText(settings.BassDB) + ":f=140:w=0.7");
  filters.push_back("equalizer=f=1200:t=q:w=0.9:g=" + DefaultNumberText(settings.MidsDB));
  filters.push_back("treble=g=" + DefaultNumberText(settings.TrebleDB) + ":f=6500:w=0.7");
  filters.push_back("acompressor=threshold=" + DefaultNumberText(settings.Compression * kCompressorThresholdStepDB + kCompressorThresholdAtNoneDB) +
                    "dB:ratio=" + DefaultNumberText(settings.Compression * kCompressorRatioStep + kCompressorRatioAtNone) +
                    ":attack=15:release=100:detection=peak:link=maximum");
  filters.push_back("asoftclip=type=tanh:threshold=" + ceiling + ":output=" + ceiling);
  if (settings.Normalize) {
    filters.push_back("dynaudnorm=f=500:g=7:p=" + ceiling + ":m=8");
  }
  filters.push_back("alimiter=limit=" + ceiling + ":attack=5:release=50:level=disabled");
  if (settings.TrimDeadSpace) {
    filters.push_back("areverse");
    filters.push_back(startTrim);
    filters.push_back("areverse");
  }
  return filters;
}

std::string Join(const std::vector<std::string>& texts, const std::string& separator) {
  std::string joined;
  for (const std::string& text : texts) {
    if (!joined.empty()) joined += separator;
    joined += text;
  }
  return joined;
}

// Runs one command line to its end and gives its exit code.
int64_t RunSynchronously(const std::string& command) {
  platform::CommandShellPtr shell = platform::CommandShell::Create();
  shell->SetExecuteMode(platform::CommandShell::kSynchronous);
  shell->Execute(command);
  return shell->ExitCode();
}

}  // namespace

// 10 to the power dB / 20: the quotient first, then the power.
double DBToAmplitude(double dB) {
  return std::pow(10.0, dB / 20.0);
}

std::string Quote(const std::string& text) {
  std::string quoted = "\"";
  for (char character : text) {
    // The characters that keep a meaning of their own between double quotes.
    if (character == '"' || character == '\\' || character == '$' || character == '`') quoted += '\\';
    quoted += character;
  }
  return quoted + "\"";
}

std::string Arguments(const FileItemPtr& source, const FileItemPtr& destination,
                      const std::shared_ptr<MasterSettings>& settings) {
  const std::string sourcePath = Deref(source).NativePath();
  const std::string destinationPath = Deref(destination).NativePath();
  const std::string chain = Join(FilterList(Deref(settings)), ",");
  return "-hide_banner -nostdin -y -i " + Quote(sourcePath) + " -vn -af " + Quote(chain) + " " +
         Quote(destinationPath);
}

std::string SuggestedOutputName(const FileItemPtr& item) {
  std::string name = Deref(item).Name();

  const std::size_t lastDot = name.rfind('.');
  if (lastDot != std::string::npos && lastDot + 1 < name.size()) name.erase(lastDot);

  // A leading track number counts only before the first " - ".
  const std::string trackSeparator = " - ";
  const std::size_t separator = name.find(trackSeparator);
  if (separator != std::string::npos && platform::IsNumericText(name.substr(0, separator))) {
    name.erase(0, separator + trackSeparator.size());
  }
  return name + "_mastered.wav";
}

FileItemPtr BundledExecutable(const std::string& name) {
  const FileItemPtr executableFile = Deref(App()).ExecutableFile();
  if (!executableFile) return nullptr;
  try {
    // The parent is only a sign that the application lies in a folder at all.
    if (!executableFile->Parent()) return nullptr;
    const FileItemPtr folder = platform::ResourceFolder::Item("FFmpeg-macOS-Intel");
    if (!folder) return nullptr;
    return folder->Child(name);
  } catch (const platform::RunTimeError&) {
    return nullptr;
  }
}

FileItemPtr Executable() {
  return BundledExecutable("ffmpeg");
}

bool SetExecutablePermission(const FileItemPtr& item) {
  if (!item) return false;
  if (!item->Exists()) return false;
  try {
    if (RunSynchronously("test -x " + item->ShellPath()) == 0) return true;
    if (item->IsWriteable()) return RunSynchronously("/bin/chmod +x " + item->ShellPath()) == 0;
    platform::LogDebugLine("File is on a read-only filesystem and not executable: " + item->NativePath());
    return false;
  } catch (const platform::RunTimeError& error) {
    platform::LogDebugLine("Unable to set FFmpeg execute permission: " + error.Message());
    return false;
  }
}

}  // namespace FFmpegMastering
