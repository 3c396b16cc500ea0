// File items over std::filesystem: no call here throws for a missing or unreadable path.

#include "platform/FileItem.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/Seams.h"

namespace platform {
namespace {

// An item holds one absolute path, and its queries ask the disk afresh each time. FromNativePath
// cleans the path and may replace a link by its target, and Child goes back through it. Parent
// cuts the path directly, since a clean path stays clean when shortened. Name and Parent rely on
// that form: a leading slash, and no trailing one except for the root.
bool (*writeTestOverride)(const FileItem&) = nullptr;

// The absolute form of path with empty and "." components dropped and ".." resolved
// lexically; ".." at the root stays at the root.
std::string CleanAbsolutePath(const std::string& path) {
  std::string absolute = path;
  // A relative path is taken from the current directory; if that cannot be read, the prefix is
  // empty and the path counts from the root.
  if (absolute.empty() || absolute.front() != '/') {
    std::error_code error;
    absolute = std::filesystem::current_path(error).string() + "/" + absolute;
  }
  std::vector<std::string> components;
  size_t start = 0;
  // The bound includes the end, where a trailing slash yields one last empty component that is
  // dropped: "/a/./b/../c/" becomes "/a/c".
  while (start <= absolute.size()) {
    size_t end = absolute.find('/', start);
    if (end == std::string::npos) end = absolute.size();
    std::string component = absolute.substr(start, end - start);
    if (component == "..") {
      if (!components.empty()) components.pop_back();
    } else if (!component.empty() && component != ".") {
      components.push_back(component);
    }
    start = end + 1;
  }
  std::string clean;
  for (const std::string& component : components) clean += "/" + component;
  return clean.empty() ? "/" : clean;
}

bool IsSingleComponent(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

FileItemPtr FileItem::FromNativePath(const std::string& path, bool followAliases) {
  if (path.empty()) return nullptr;
  std::string clean = CleanAbsolutePath(path);
  std::error_code error;
  // A link whose target is missing keeps its own path. Only a link in the last place starts the
  // resolving, but canonical then resolves links in the parent folders too.
  if (followAliases && std::filesystem::is_symlink(clean, error) && std::filesystem::exists(clean, error)) {
    std::filesystem::path target = std::filesystem::canonical(clean, error);
    if (!error) clean = target.string();
  }
  return std::make_shared<FileItem>(clean);
}

std::string FileItem::ShellPath() const {
  std::string quoted = "'";
  for (char c : path_) {
    // A single quote cannot stand inside single quotes, so the quoting is closed, an escaped quote
    // added and the quoting reopened: it's becomes 'it'\''s'.
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

std::string FileItem::Name() const {
  if (path_ == "/") return path_;
  return path_.substr(path_.rfind('/') + 1);
}

FileItemPtr FileItem::Parent() const {
  if (path_ == "/") return nullptr;
  size_t lastSlash = path_.rfind('/');
  return std::make_shared<FileItem>(lastSlash == 0 ? "/" : path_.substr(0, lastSlash));
}

FileItemPtr FileItem::Child(const std::string& name, bool followAliases) const {
  if (!IsSingleComponent(name) || !IsFolder()) return nullptr;
  return FromNativePath(path_ + "/" + name, followAliases);
}

bool FileItem::Exists() const {
  std::error_code error;
  return std::filesystem::exists(path_, error);
}

bool FileItem::IsFolder() const {
  std::error_code error;
  return std::filesystem::is_directory(path_, error);
}

bool FileItem::IsWriteable() const {
  if (writeTestOverride) return writeTestOverride(*this);
  return access(path_.c_str(), W_OK) == 0;
}

void seams::ReplaceWriteTest(bool (*writeTest)(const FileItem&)) { writeTestOverride = writeTest; }

}  // namespace platform
