// The resources folder: "Resources" beside the executable, unless a test points elsewhere.

#include "platform/ResourceFolder.h"

#include <QCoreApplication>

#include "platform/Seams.h"

namespace platform {
namespace {

// Empty means that no override is set.
std::string& LocationOverride() {
  static std::string location;
  return location;
}

// Qt can name the executable's directory only while an application object exists; before that the
// location is empty.
std::string DefaultLocation() {
  if (!QCoreApplication::instance()) return std::string();
  return QCoreApplication::applicationDirPath().toStdString() + "/Resources";
}

}  // namespace

// The location is worked out on each call, so a changed override takes effect at the next one.
// Null means there is no folder there.
FileItemPtr ResourceFolder::Folder() {
  const std::string location = LocationOverride().empty() ? DefaultLocation() : LocationOverride();
  FileItemPtr folder = FileItem::FromNativePath(location);
  return folder && folder->IsFolder() ? folder : nullptr;
}

FileItemPtr ResourceFolder::Item(const std::string& name) {
  FileItemPtr folder = Folder();
  return folder ? folder->Child(name) : nullptr;
}

void seams::SetResourceFolder(const std::string& path) { LocationOverride() = path; }

}  // namespace platform
