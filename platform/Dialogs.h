#pragma once
// Modal message box and file dialogs (tests put their own in their place: platform/Seams.h).

#include <string>

#include "platform/FileItem.h"

namespace platform {

// Shows text in a modal message box and returns when the user has closed it. A long text is
// shown scrollable.
void ShowMessage(const std::string& text);
// Asks for an existing file; nothing when cancelled. An empty filter imposes no file type;
// another is the toolkit's filter text ("Audio (*.wav *.aiff)").
FileItemPtr OpenFilePrompt(const std::string& filter);
// Asks for a file to write, offering defaultName; nothing when cancelled.
FileItemPtr SaveFilePrompt(const std::string& filter, const std::string& defaultName);

}  // namespace platform
