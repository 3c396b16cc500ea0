#pragma once
// The application object: one per process, held by the framework until the process ends.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/FileItem.h"

namespace platform {

class MenuBarBase;

class AppBase {
 public:
  AppBase();
  virtual ~AppBase();

  // The name boxes and dialogs carry in their titles.
  void SetDisplayName(const std::string& name);

  // The version data, in this order; set once at start-up. The short version is also the
  // toolkit's application version.
  void SetVersionData(int64_t majorVersion, int64_t minorVersion, int64_t bugVersion,
                      int64_t nonReleaseVersion, int64_t stageCode, const std::string& longVersion,
                      const std::string& shortVersion, const std::string& packageInfo);
  int64_t MajorVersion() const { return majorVersion_; }
  int64_t MinorVersion() const { return minorVersion_; }
  int64_t BugVersion() const { return bugVersion_; }
  int64_t NonReleaseVersion() const { return nonReleaseVersion_; }
  int64_t StageCode() const { return stageCode_; }
  std::string LongVersion() const { return longVersion_; }
  std::string ShortVersion() const { return shortVersion_; }
  std::string PackageInfo() const { return packageInfo_; }

  void SetMenuBar(std::shared_ptr<MenuBarBase> menuBar);
  std::shared_ptr<MenuBarBase> MenuBar() const { return menuBar_; }

  // The application's own executable file.
  FileItemPtr ExecutableFile() const;

  // Events. Opening is raised once the event loop is about to run.
  virtual void Event_Opening() {}
  virtual bool IsEventImplemented(const std::string& eventName) const;
  void RaiseOpening();

 private:
  int64_t majorVersion_ = 0, minorVersion_ = 0, bugVersion_ = 0, nonReleaseVersion_ = 0, stageCode_ = 0;
  std::string longVersion_, shortVersion_, packageInfo_;
  std::shared_ptr<MenuBarBase> menuBar_;
};

// Hands the process's application object to the framework, which holds it from then on.
void RegisterApplication(std::shared_ptr<AppBase> app);
// The process's application object, or nothing before one was registered.
std::shared_ptr<AppBase> Application();

}  // namespace platform
