#pragma once
// Shared test fixtures: scratch folders, generated audio, ffmpeg probes.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <locale>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A byte string written out byte by byte.
inline std::string Bytes(std::initializer_list<unsigned char> bytes) { return std::string(bytes.begin(), bytes.end()); }

// A fresh folder under the system's temporary folder, removed with the object.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& nameHint = "orvane");
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  // A sub-folder (created) with a name that may hold any characters.
  std::filesystem::path Subfolder(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// A name full of characters the shell treats specially: blanks, quotes, $(...), a
// backquote, a backslash, and a leading "-". Its $(...) and backquoted commands would create
// a file named kHostileMarker in the shell's working folder if a shell ever ran them.
std::string HostileFolderName();
inline constexpr const char* kHostileMarker = "PWNED";
// Whether a marker file lies in the current folder or anywhere under root. Every marker found
// is removed, so that the next check starts without it.
bool HostileMarkerExists(const std::filesystem::path& root);
// Removes a marker from the current folder when each test starts and when it ends, so that one
// test's injection never shows in another's check. Installed once, before the tests run.
void RemoveHostileMarkerAroundEachTest();

// The machine's ffmpeg and ffprobe, found when the project was configured: they make and
// measure the tests' songs.
std::string FFmpegPath();
std::string FFprobePath();
// The ffmpeg the program bundles: the one that masters.
std::string BundledFFmpegPath();

// One stretch of a generated song: silence, or a 440 Hz tone that starts at zero (a sine) or
// at its peak (a cosine, loud from its first sample).
struct SongPart {
  enum Kind { kSilence, kSine, kCosine };
  Kind kind;
  double seconds;
  double amplitude = 0.0;
};
inline SongPart Silence(double seconds) { return {SongPart::kSilence, seconds}; }
inline SongPart Sine(double seconds, double amplitude) { return {SongPart::kSine, seconds, amplitude}; }
inline SongPart Cosine(double seconds, double amplitude) { return {SongPart::kCosine, seconds, amplitude}; }

// Writes a 44.1 kHz stereo WAV of the parts, one after the other.
void GenerateSong(const std::filesystem::path& path, const std::vector<SongPart>& parts);
// Leading silence, a sine tone, trailing silence.
void GenerateSong(const std::filesystem::path& path, double leadSilenceSeconds, double toneSeconds,
                  double trailSilenceSeconds, double toneAmplitude = 0.9);
double DurationSeconds(const std::filesystem::path& path);
// The largest sample level in dBFS (ffmpeg's volumedetect).
double PeakDB(const std::filesystem::path& path);
// The stretches below -40 dBFS (quiet beside a tone, even while filters ring out) that last at least minimumSeconds, as (start, end) in seconds
// (ffmpeg's silencedetect).
std::vector<std::pair<double, double>> SilentStretches(const std::filesystem::path& path, double minimumSeconds);

// Copies the bundled ffmpeg to folder/FFmpeg-macOS-Intel/ffmpeg and points the application's
// resources at folder. Returns the copy's path.
std::filesystem::path InstallBundledFFmpeg(const std::filesystem::path& resourcesFolder);
// Writes an executable shell script as folder/FFmpeg-macOS-Intel/ffmpeg (a stand-in ffmpeg)
// and points the resources there. "#!/bin/sh" is put in front unless the script starts with "#!".
std::filesystem::path InstallFakeFFmpeg(const std::filesystem::path& resourcesFolder, const std::string& script);

// Shell lines for a stand-in ffmpeg that waits until the file exists: a test creates it to
// let the run go on. The wait gives up after 10 s, so that no run outlives a failed test.
std::string ShellWaitUntilExists(const std::filesystem::path& file);

// Runs a command through /bin/sh and returns what it printed on standard output.
std::string RunShell(const std::string& command, int* exitCode = nullptr);

// Makes a comma-decimal locale the process's numeric locale for the scope; false (and
// nothing changed) when the machine has none.
class CommaLocale {
 public:
  CommaLocale();
  ~CommaLocale();
  bool Active() const { return active_; }

 private:
  bool active_ = false;
  std::string previous_;
  std::locale previousGlobal_;
};

}  // namespace testsupport
