// The application object and the framework's hold on it.

#include "platform/AppBase.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <filesystem>
#include <system_error>

#include "platform/Runtime.h"

namespace platform {
namespace {

std::shared_ptr<AppBase>& RegisteredApplication() {
  static std::shared_ptr<AppBase> application;
  return application;
}

// The native path of the running program's executable file: the application instance's,
// else /proc/self/exe; empty when neither is known.
std::string ExecutablePath() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath().toStdString();
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

}  // namespace

AppBase::AppBase() = default;
AppBase::~AppBase() = default;

void AppBase::SetVersionData(int64_t majorVersion, int64_t minorVersion, int64_t bugVersion,
                             int64_t nonReleaseVersion, int64_t stageCode, const std::string& longVersion,
                             const std::string& shortVersion, const std::string& packageInfo) {
  majorVersion_ = majorVersion;
  minorVersion_ = minorVersion;
  bugVersion_ = bugVersion;
  nonReleaseVersion_ = nonReleaseVersion;
  stageCode_ = stageCode;
  longVersion_ = longVersion;
  shortVersion_ = shortVersion;
  packageInfo_ = packageInfo;
  if (QCoreApplication::instance()) QCoreApplication::setApplicationVersion(QString::fromStdString(shortVersion));
}

void AppBase::SetDisplayName(const std::string& name) {
  if (QCoreApplication::instance()) QGuiApplication::setApplicationDisplayName(QString::fromStdString(name));
}

void AppBase::SetMenuBar(std::shared_ptr<MenuBarBase> menuBar) { menuBar_ = std::move(menuBar); }

FileItemPtr AppBase::ExecutableFile() const { return FileItem::FromNativePath(ExecutablePath()); }

// The base class handles no event; a subclass answers for the events it handles.
bool AppBase::IsEventImplemented(const std::string&) const { return false; }

void AppBase::RaiseOpening() {
  Runtime::InvokeHandler([this] { Event_Opening(); });
}

// The application object lives in this holder until the process ends. A second registration
// replaces the first; only tests register more than one.
void RegisterApplication(std::shared_ptr<AppBase> app) { RegisteredApplication() = std::move(app); }

std::shared_ptr<AppBase> Application() { return RegisteredApplication(); }

}  // namespace platform
