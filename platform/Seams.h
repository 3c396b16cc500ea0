#pragma once
// What a test may put in the place of the framework layer's own behaviour, and nothing else:
// the modal dialogs, which no one could answer in an unattended run; the resources folder;
// the commands that a command shell would run, and the shell that runs them; where the debug
// log's entries go besides standard error; and the write test of file items (as root, every
// file may be written). Every setter given nothing restores the framework's own behaviour.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/FileItem.h"

namespace platform::seams {

using MessageBox = std::function<void(const std::string& text)>;
using OpenFileDialog = std::function<FileItemPtr(const std::string& filter)>;
using SaveFileDialog = std::function<FileItemPtr(const std::string& filter, const std::string& defaultName)>;
void ReplaceMessageBox(MessageBox box);
void ReplaceOpenFileDialog(OpenFileDialog dialog);
void ReplaceSaveFileDialog(SaveFileDialog dialog);

// The resources folder at another path; an empty text restores the one beside the program.
void SetResourceFolder(const std::string& path);

// The interceptor sees every command line about to run; when it gives a code, the command
// does not run and that code is its exit code. It may also throw.
using CommandInterceptor = std::function<std::optional<int64_t>(const std::string& command)>;
void InterceptCommands(CommandInterceptor interceptor);
// Another program in the place of /bin/sh, e.g. one that does not exist; empty restores it.
void SetShellProgram(const std::string& program);

// Every debug-log entry is also handed to the sink, unchanged.
void SetDebugLogSink(std::function<void(const std::string& entry)> sink);

// Replaces the write test of file items; nothing restores access(2).
void ReplaceWriteTest(bool (*writeTest)(const FileItem& item));

}  // namespace platform::seams
