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
// Asks for an existing file; nothing when cancelled. An empty filter imposes no file type;
// another is the toolkit's filter text ("Audio (*.wav *.aiff)").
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

// Test support for the real dialogs: once the next modal dialog shows, it is described to
// inspect and then answered as a user would, a message by clicking its OK button, a file
// dialog by choosing chosenPath, or by cancelling when that is empty.
struct ShownDialog {
  std::string kind;           // "message", "long message", "open" or "save"
  std::string title;
  std::string label;          // a message's text; the first line of a long one
  std::string text;           // the whole text a long message shows in its scrolling view
  bool scrollable = false;    // that view holds more than it shows and can scroll
  bool okReachable = false;   // the OK button is shown, enabled and inside the screen's free area
  bool fitsOnScreen = false;  // the whole dialog lies inside the screen's free area
  std::string offeredName;    // the file name a save dialog proposes
};
void AnswerNextDialogForTesting(std::function<void(const ShownDialog&)> inspect, const std::string& chosenPath = "");

}  // namespace platform
