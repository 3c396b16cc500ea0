// The resources folder: "Resources" beside the executable, unless a test points elsewhere.

#include "platform/ResourceFolder.h"

#include "platform/qt/ExecutablePath.h"

namespace platform {
namespace {

std::string& LocationOverride() {
  static std::string location;
  return location;
}

std::string DefaultLocation() {
  FileItemPtr executable = FileItem::FromNativePath(ExecutablePath());
  FileItemPtr folder = executable ? executable->Parent() : nullptr;
  return folder ? folder->NativePath() + "/Resources" : std::string();
}

}  // namespace

FileItemPtr ResourceFolder::Folder() {
  const std::string location = LocationOverride().empty() ? DefaultLocation() : LocationOverride();
  FileItemPtr folder = FileItem::FromNativePath(location);
  return folder && folder->IsFolder() ? folder : nullptr;
}

FileItemPtr ResourceFolder::Item(const std::string& name) {
  FileItemPtr folder = Folder();
  return folder ? folder->Child(name) : nullptr;
}

void ResourceFolder::SetLocationForTesting(const std::string& path) { LocationOverride() = path; }

}  // namespace platform
