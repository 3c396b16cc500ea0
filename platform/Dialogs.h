#pragma once
// Modal message box and file dialogs. Each can be replaced for tests, which cannot answer a
// modal dialog.

#include <functional>
#include <string>

#include "platform/FileItem.h"

namespace platform {

// Shows text in a modal message box and returns when the user has closed it. A long text is
// shown scrollable.
void ShowMessage(const std::string& text);
// Asks for an existing file; nothing when cancelled. An empty filter imposes no file type.
FileItemPtr OpenFilePrompt(const std::string& filter);
// Asks for a file to write, offering defaultName; nothing when cancelled.
FileItemPtr SaveFilePrompt(const std::string& filter, const std::string& defaultName);

using MessageHook = std::function<void(const std::string& text)>;
using OpenFileHook = std::function<FileItemPtr(const std::string& filter)>;
using SaveFileHook = std::function<FileItemPtr(const std::string& filter, const std::string& defaultName)>;
// An empty hook restores the real dialog.
void SetMessageHookForTesting(MessageHook hook);
void SetOpenFileHookForTesting(OpenFileHook hook);
void SetSaveFileHookForTesting(SaveFileHook hook);

}  // namespace platform
