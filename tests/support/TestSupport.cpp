#include "tests/support/TestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Seams.h"
#include "platform/ResourceFolder.h"

namespace fs = std::filesystem;

namespace testsupport {

namespace {

// One word of /bin/sh: single quotes, with each ' written as '\''.
std::string ShellWord(const std::string& text) {
  // The shell expands nothing between single quotes, so the quote itself is the one character to
  // treat: it closes the word, adds an escaped quote and opens it again. The text it's becomes
  // 'it'\''s', and an empty text still yields a word, ''.
  std::string word = "'";
  for (char character : text) {
    if (character == '\'') {
      word += "'\\''";
    } else {
      word += character;
    }
  }
  return word + "'";
}

std::string ShellWord(const fs::path& path) {
  return ShellWord(path.string());
}

template <class Number>
std::string NumberText(Number value) {
  // to_chars ignores the locale, so a CommaLocale in force cannot put a decimal comma into an
  // ffmpeg argument.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

double ParseNumber(const std::string& text, const std::string& what) {
  // from_chars does not skip leading blanks, so the start is found first. It stops after the
  // number, which lets callers pass text with more behind it.
  std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string::npos) throw std::runtime_error("No number in the output of " + what);
  if (text.compare(start, 4, "-inf") == 0) return -std::numeric_limits<double>::infinity();
  double value = 0.0;
  const auto result = std::from_chars(text.data() + start, text.data() + text.size(), value);
  if (result.ec != std::errc()) throw std::runtime_error("No number in the output of " + what + ": " + text);
  return value;
}

// Runs the command and returns its standard output; a non-zero exit is a test failure.
std::string RunChecked(const std::string& command) {
  int exitCode = 0;
  std::string output = RunShell(command, &exitCode);
  if (exitCode != 0) {
    throw std::runtime_error("Command failed with exit code " + NumberText(exitCode) + ": " + command +
                             "\n" + output);
  }
  return output;
}

fs::path BundledFolder(const fs::path& resourcesFolder) {
  return resourcesFolder / "FFmpeg-macOS-Intel";
}

// This replaces the mode with 0755 instead of adding to it, whatever the file had when it was
// copied or written.
void MakeExecutable(const fs::path& path) {
  fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
}

}  // namespace

ScratchFolder::ScratchFolder(const std::string& nameHint) {
  // mkdtemp overwrites the six X in place, so it needs a mutable string, and path_ is taken from
  // it only after success.
  std::string pattern = (fs::temp_directory_path() / (nameHint + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) {
    throw std::runtime_error("mkdtemp failed for " + pattern + ": " + std::strerror(errno));
  }
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  // The error_code overload reports a failed removal without throwing; an exception leaving a
  // destructor would end the process.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path ScratchFolder::Subfolder(const std::string& name) const {
  // The name must be relative: joining an absolute path would replace path_ and create a folder
  // outside the scratch folder.
  fs::path folder = path_ / name;
  fs::create_directories(folder);
  return folder;
}

// The name holds no slash, so it stays one path component. Its two kinds of quote would each end a
// matching careless quotation, exposing the commands to the shell.
std::string HostileFolderName() {
  return std::string("-Café \"quoted\" it's $(touch ") + kHostileMarker + ") `touch " + kHostileMarker +
         "` back\\slash $HOME; a&b|c *";
}

namespace {

bool RemoveIfThere(const fs::path& marker) {
  std::error_code ignored;
  return fs::remove(marker, ignored);
}

// gtest sends the start event before it creates the fixture and the end event after destroying it,
// so markers made in SetUp or TearDown are covered too.
class MarkerRemoval : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { RemoveIfThere(fs::current_path() / kHostileMarker); }
  void OnTestEnd(const ::testing::TestInfo&) override { RemoveIfThere(fs::current_path() / kHostileMarker); }
};

}  // namespace

bool HostileMarkerExists(const fs::path& root) {
  bool found = RemoveIfThere(fs::current_path() / kHostileMarker);
  // Markers are collected first and removed after the walk, so the folders do not change under the
  // iterator. An error ends the walk, but markers found by then still count.
  std::vector<fs::path> markers;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    if (it->path().filename() == kHostileMarker) markers.push_back(it->path());
  }
  // The removal stands left of ||, so it runs for the remaining markers even once found is true.
  for (const fs::path& marker : markers) found = RemoveIfThere(marker) || found;
  return found;
}

void RemoveHostileMarkerAroundEachTest() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new MarkerRemoval);
}

std::string FFmpegPath() {
  return ORVANE_FFMPEG;
}

std::string FFprobePath() {
  return ORVANE_FFPROBE;
}

std::string BundledFFmpegPath() {
  return ORVANE_BUNDLED_FFMPEG;
}

// Each part becomes one ffmpeg input and one filter chain, joined by concat. Silence(1) and
// Sine(2, 0.9) give
// [0:a]anull[s0];[1:a]volume=7.2,pan=stereo|c0=c0|c1=c0[s1];[s0][s1]concat=n=2:v=0:a=1[song],
// where 7.2 times 1/8 restores the amplitude 0.9.
void GenerateSong(const fs::path& path, const std::vector<SongPart>& parts) {
  // ffmpeg's sine source is mono at an amplitude of 1/8; pan copies it into both channels
  // (an automatic upmix would lower it by 3 dB). A cosine is evaluated directly.
  std::string inputs, graph, joined;
  int count = 0;
  for (const SongPart& part : parts) {
    // Skipped parts do not advance count, so the indexes in the graph keep matching ffmpeg's input
    // numbers.
    if (part.seconds <= 0.0) continue;
    const std::string seconds = NumberText(part.seconds);
    std::string source = "anullsrc=r=44100:cl=stereo:d=" + seconds;
    std::string shaping = "anull";
    if (part.kind == SongPart::kSine) {
      source = "sine=f=440:r=44100:d=" + seconds;
      shaping = "volume=" + NumberText(part.amplitude * 8.0) + ",pan=stereo|c0=c0|c1=c0";
    } else if (part.kind == SongPart::kCosine) {
      source = "aevalsrc=" + NumberText(part.amplitude) + "*cos(2*PI*440*t):s=44100:c=stereo:d=" + seconds;
    }
    const std::string index = NumberText(count);
    inputs += " -f lavfi -i " + ShellWord(source);
    graph += "[" + index + ":a]" + shaping + "[s" + index + "];";
    joined += "[s" + index + "]";
    ++count;
  }
  if (count == 0) throw std::invalid_argument("GenerateSong needs at least one part longer than zero");
  graph += joined + "concat=n=" + NumberText(count) + ":v=0:a=1[song]";

  RunChecked(ShellWord(FFmpegPath()) + " -hide_banner -nostdin -loglevel error -y" + inputs + " -filter_complex " +
             ShellWord(graph) + " -map '[song]' -c:a pcm_s16le -ar 44100 -ac 2 " + ShellWord(path) + " 2>&1");
}

void GenerateSong(const fs::path& path, double leadSilenceSeconds, double toneSeconds, double trailSilenceSeconds,
                  double toneAmplitude) {
  GenerateSong(path, {Silence(leadSilenceSeconds), Sine(toneSeconds, toneAmplitude), Silence(trailSilenceSeconds)});
}

double DurationSeconds(const fs::path& path) {
  // Standard error is left out here, so that a warning cannot come before the bare number that
  // ParseNumber expects.
  const std::string output =
      RunChecked(ShellWord(FFprobePath()) + " -v error -show_entries format=duration -of default=noprint_wrappers=1:nokey=1 " +
                 ShellWord(path));
  return ParseNumber(output, "ffprobe");
}

double PeakDB(const fs::path& path) {
  // ffmpeg logs the filter's result on standard error, hence 2>&1. A tone of amplitude 0.9 shows
  // as max_volume: -0.9 dB, and parsing stops before the unit.
  const std::string output = RunChecked(ShellWord(FFmpegPath()) + " -hide_banner -nostdin -i " + ShellWord(path) +
                                        " -af volumedetect -f null - 2>&1");
  const std::string label = "max_volume:";
  const std::size_t at = output.find(label);
  if (at == std::string::npos) throw std::runtime_error("volumedetect reported no max_volume:\n" + output);
  return ParseNumber(output.substr(at + label.size()), "volumedetect");
}

std::vector<std::pair<double, double>> SilentStretches(const fs::path& path, double minimumSeconds) {
  const std::string output =
      RunChecked(ShellWord(FFmpegPath()) + " -hide_banner -nostdin -i " + ShellWord(path) +
                 " -af silencedetect=n=-40dB:d=" + NumberText(minimumSeconds) + " -f null - 2>&1");
  std::vector<std::pair<double, double>> stretches;
  const std::string startLabel = "silence_start: ", endLabel = "silence_end: ";
  // Moving at past the label lets the next search find the following start. Each start is paired
  // with the first end after it, so silence_start: 0 followed by silence_end: 1.5 gives (0, 1.5).
  for (std::size_t at = output.find(startLabel); at != std::string::npos; at = output.find(startLabel, at)) {
    at += startLabel.size();
    const std::size_t endAt = output.find(endLabel, at);
    if (endAt == std::string::npos) throw std::runtime_error("silencedetect gave a start without an end:\n" + output);
    stretches.emplace_back(ParseNumber(output.substr(at), "silencedetect"),
                           ParseNumber(output.substr(endAt + endLabel.size()), "silencedetect"));
  }
  return stretches;
}

fs::path InstallBundledFFmpeg(const fs::path& resourcesFolder) {
  const fs::path copy = BundledFolder(resourcesFolder) / "ffmpeg";
  fs::create_directories(copy.parent_path());
  fs::copy_file(BundledFFmpegPath(), copy, fs::copy_options::overwrite_existing);
  MakeExecutable(copy);
  platform::seams::SetResourceFolder(resourcesFolder.string());
  return copy;
}

fs::path InstallFakeFFmpeg(const fs::path& resourcesFolder, const std::string& script) {
  const fs::path fake = BundledFolder(resourcesFolder) / "ffmpeg";
  fs::create_directories(fake.parent_path());
  {
    // The block closes the stream before the script can be run: buffered text must reach the file,
    // and a system may refuse to execute a file still open for writing.
    std::ofstream file(fake, std::ios::binary | std::ios::trunc);
    if (script.rfind("#!", 0) != 0) file << "#!/bin/sh\n";
    file << script;
    if (!file) throw std::runtime_error("Could not write " + fake.string());
  }
  MakeExecutable(fake);
  platform::seams::SetResourceFolder(resourcesFolder.string());
  return fake;
}

std::string ShellWaitUntilExists(const fs::path& file) {
  // The limit is 500 rounds of 0.02 s. The script goes on after the loop whether the file appeared
  // or the time ran out.
  return "waited=0; while [ ! -e " + ShellWord(file) + " ] && [ $waited -lt 500 ]; do sleep 0.02; waited=$((waited + 1)); done\n";
}

// The output is read to its end before pclose, since a command that fills the pipe would otherwise
// block. A background process that keeps the output open therefore delays the return.
std::string RunShell(const std::string& command, int* exitCode) {
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("popen failed for: " + command);
  std::string output;
  char buffer[4096];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, count);
  const int status = pclose(pipe);
  // An exit code exists only after a normal exit; a shell ended by a signal, or a failed pclose,
  // gives -1.
  if (exitCode) *exitCode = (status != -1 && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
  return output;
}

CommaLocale::CommaLocale() : previousGlobal_(std::locale()) {
  const char* current = std::setlocale(LC_ALL, nullptr);
  // The name is copied because later setlocale calls may overwrite the string behind the pointer.
  previous_ = current ? current : "C";
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8"}) {
    try {
      // Also the C++ global locale, so that streams made in the scope write commas too.
      std::locale::global(std::locale(name));
    } catch (const std::runtime_error&) {
      continue;
    }
    if (std::setlocale(LC_ALL, name) && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
      active_ = true;
      return;
    }
  }
  // The loop may already have switched locales before a candidate failed the comma check, so both
  // are put back. The C locale comes last because setting the C++ global locale can change it as
  // well.
  std::locale::global(previousGlobal_);
  std::setlocale(LC_ALL, previous_.c_str());
}

CommaLocale::~CommaLocale() {
  // Without an active comma locale, the constructor has already restored everything.
  if (!active_) return;
  std::locale::global(previousGlobal_);
  std::setlocale(LC_ALL, previous_.c_str());
}

}  // namespace testsupport
