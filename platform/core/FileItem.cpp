// File items over std::filesystem: no call here throws for a missing or unreadable path.

#include "platform/FileItem.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/Seams.h"

namespace platform {
namespace {

bool (*writeTestOverride)(const FileItem&) = nullptr;

// The working folder a relative path is taken in; the root folder when there is none (it
// was deleted), so that the path still comes out absolute.
std::filesystem::path WorkingFolder() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::current_path(error);
  return error || folder.is_relative() ? std::filesystem::path("/") : folder;
}

// The absolute form of the path, cleaned as the system reads it: no empty or "." components
// and no trailing "/". A ".." leads to the parent of the folder that the path so far names
// once its links are resolved, as it does for the system: after a link to another folder, that
// is the other folder's parent, which the text alone cannot tell. Where the path so far names
// no folder, the ".." stays for the system to refuse. At the root, ".." stays at the root.
std::string CleanAbsolutePath(const std::string& path) {
  const std::filesystem::path absolute = path.front() == '/' ? std::filesystem::path(path) : WorkingFolder() / path;
  std::filesystem::path clean = "/";
  for (const std::filesystem::path& component : absolute.relative_path()) {
    if (component.empty() || component == ".") continue;
    if (component != "..") {
      clean /= component;
      continue;
    }
    std::error_code error;
    std::filesystem::path folder;
    if (std::filesystem::is_directory(clean, error)) folder = std::filesystem::canonical(clean, error);
    if (!folder.empty() && !error) {
      clean = folder.parent_path();
    } else {
      clean /= component;
    }
  }
  return clean.string();
}

bool IsSingleComponent(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

FileItemPtr FileItem::FromNativePath(const std::string& path, bool followAliases) {
  if (path.empty()) return nullptr;
  std::string clean = CleanAbsolutePath(path);
  std::error_code error;
  if (followAliases && std::filesystem::is_symlink(clean, error) && std::filesystem::exists(clean, error)) {
    std::filesystem::path target = std::filesystem::canonical(clean, error);
    if (!error) clean = target.string();
  }
  return std::make_shared<FileItem>(clean);
}

std::string FileItem::ShellPath() const {
  std::string quoted = "'";
  for (char c : path_) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

std::string FileItem::Name() const {
  if (path_ == "/") return path_;
  return std::filesystem::path(path_).filename().string();
}

FileItemPtr FileItem::Parent() const {
  if (path_ == "/") return nullptr;
  return std::make_shared<FileItem>(std::filesystem::path(path_).parent_path().string());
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
