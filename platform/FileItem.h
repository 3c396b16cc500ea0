#pragma once
// A handle on a file or folder, which need not exist.

#include <memory>
#include <string>

namespace platform {

class FileItem;
using FileItemPtr = std::shared_ptr<FileItem>;

class FileItem {
 public:
  // An item for a native path text, made absolute and cleaned ("//", "./", "../").
  // With followAliases, a symbolic link that exists is replaced by what it finally names.
  // Nothing for an empty text.
  static FileItemPtr FromNativePath(const std::string& path, bool followAliases = true);

  std::string NativePath() const { return path_; }
  // The full path as one word of the POSIX shell: single-quoted, with ' written as '\''.
  std::string ShellPath() const;
  // The last component of the path, extension included; "/" for the root folder.
  std::string Name() const;

  // The folder that holds this item; nothing for the root folder.
  FileItemPtr Parent() const;
  // The item of that name inside this folder, whether it exists or not; nothing when this
  // item is not an existing folder or the name is no single path component.
  FileItemPtr Child(const std::string& name, bool followAliases = true) const;

  bool Exists() const;
  bool IsFolder() const;
  bool IsWriteable() const;

  explicit FileItem(std::string absolutePath) : path_(std::move(absolutePath)) {}

 private:
  std::string path_;
};

}  // namespace platform
