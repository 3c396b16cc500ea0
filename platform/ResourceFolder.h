#pragma once
// The application's resources: the folder "Resources" beside its executable.

#include <string>

#include "platform/FileItem.h"

namespace platform {

class ResourceFolder {
 public:
  // The item of that name in the resources folder, which need not exist; nothing when the
  // resources folder cannot be found.
  static FileItemPtr Item(const std::string& name);
  // The resources folder; nothing when it does not exist.
  static FileItemPtr Folder();
};

}  // namespace platform
