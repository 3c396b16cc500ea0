#pragma once
// The mastering engine: the ffmpeg command line for a song, the suggested output name, and
// the bundled ffmpeg executable.

#include <memory>
#include <string>

#include "engine/MasterSettings.h"
#include "platform/FileItem.h"

namespace FFmpegMastering {

// 10 to the power dB / 20.
double DBToAmplitude(double dB);

// The text as one double-quoted word of the POSIX shell: ", \, $ and ` get a backslash.
std::string Quote(const std::string& text);

// Everything that follows the executable on the ffmpeg command line: fixed options, the
// quoted source, the audio filter chain, the quoted destination. Nothing for an argument
// raises the nil-object error.
std::string Arguments(const platform::FileItemPtr& source, const platform::FileItemPtr& destination,
                      const std::shared_ptr<MasterSettings>& settings);

// The bare file name for the mastered version of a song: "03 - Song.mp3" gives
// "Song_mastered.wav".
std::string SuggestedOutputName(const platform::FileItemPtr& item);

// The item of that name in the resources folder "FFmpeg-macOS-Intel" (which need not
// exist), or nothing when the lookup fails.
platform::FileItemPtr BundledExecutable(const std::string& name);
platform::FileItemPtr Executable();

// True when the item exists and may be executed, granting the permission where it is
// missing and the file may be written.
bool SetExecutablePermission(const platform::FileItemPtr& item);

}  // namespace FFmpegMastering
