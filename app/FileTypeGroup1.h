#pragma once
// The file types the application accepts: the one type "All Audio", the filter for songs
// dropped onto the main window.

#include <memory>
#include <vector>

#include "platform/FileKind.h"

namespace FileTypeGroup1 {

// "All Audio"; nothing until Initialize has run.
extern std::shared_ptr<platform::FileKind> pInputAudio;
// Every type of the group in the order of creation.
extern std::vector<std::shared_ptr<platform::FileKind>> pAllFileTypes;

std::shared_ptr<platform::FileKind> InputAudio();
// Builds the types and registers them; run once at start-up.
void Initialize();

}  // namespace FileTypeGroup1
