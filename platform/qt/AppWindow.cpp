// Windows on a QMainWindow: construction, the registry of controls, the default button and
// closing.

#include "platform/AppWindow.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <algorithm>

#include "platform/AppBase.h"
#include "platform/NumberText.h"
#include "platform/Runtime.h"
#include "platform/qt/Native.h"
#include "platform/core/Text.h"

namespace platform {

namespace qt {

std::vector<std::shared_ptr<AppWindow>>& OpenList() {
  static std::vector<std::shared_ptr<AppWindow>> list;
  return list;
}

// Drops the framework's reference once the toolkit has finished the event under way (a
// window may close from inside one of its own widgets' events).
void ForgetWindow(AppWindow* window) {
  auto& list = OpenList();
  auto found = std::find_if(list.begin(), list.end(), [window](const auto& open) { return open.get() == window; });
  if (found == list.end()) return;
  std::shared_ptr<AppWindow> held = std::move(*found);
  list.erase(found);
  QMetaObject::invokeMethod(
      qApp, [held] {}, Qt::QueuedConnection);
}

}  // namespace qt

AppWindow::AppWindow() {
  RequireUiThread();
  native_ = std::make_unique<Native>(*this);
}

// The frame owns every widget of the window's controls; they go with it.
AppWindow::~AppWindow() = default;

void AppWindow::Constructor() {
  RequireUiThread();
  if (open_) throw RunTimeError("The window " + ClassName() + " is already open.");
  std::shared_ptr<AppWindow> self = weak_from_this().lock();
  if (!self) throw RunTimeError("The window " + ClassName() + " must be held by a shared reference to open.");
  qt::OpenList().push_back(self);
  open_ = true;
  try {
    const EventTable& events = Handlers();
    if (events.Layout) events.Layout();
    if (events.CreateControls) events.CreateControls();
    qt::InstallMenuBar(*this);
    qt::ApplySize(*this);  // again, now that the menu bar takes its share of the frame
    qt::RefreshTabOrder(*this);
  } catch (...) {
    open_ = false;
    auto& list = qt::OpenList();
    list.erase(std::remove(list.begin(), list.end(), self), list.end());
    throw;
  }
  native_->constructed = true;
  const EventTable& events = Handlers();
  if (events.Opening) Runtime::InvokeHandler(events.Opening);
  if (open_ && qt::Get<bool>(*this, "Visible")) qt::ShowWindow(*this);
}

void AppWindow::AddControl(const std::string& name, std::shared_ptr<Control> control) {
  RequireUiThread();
  if (!control) throw NilObjectError();
  if (&control->Window() != this) throw RunTimeError("The control " + name + " was made for another window.");
  if (ControlByName(name)) throw RunTimeError("The window already has a control named " + name + ".");
  if (control->Name().empty()) control->SetProperty("Name", name);
  // A control's widget shows from the moment the window holds the control.
  if (auto* visual = dynamic_cast<VisualControl*>(control.get())) qt::WidgetOf(*visual).setVisible(visual->Visible());
  controls_.emplace_back(name, std::move(control));
}

// Names are found without regard to letter case.
std::shared_ptr<Control> AppWindow::ControlByName(const std::string& name) const {
  const std::string wanted = text::LowerCase(name);
  for (const auto& [controlName, control] : controls_) {
    if (text::LowerCase(controlName) == wanted) return control;
  }
  return nullptr;
}

std::shared_ptr<Control> AppWindow::ControlAt(int64_t index) const {
  if (index < 0 || index >= ControlCount())
    throw RunTimeError("There is no control at position " + IntegerText(index) + ".");
  return controls_[static_cast<size_t>(index)].second;
}

// The colour is painted although the window's record sets HasBackgroundColor to False: the
// labels' text is black, and it must stand on a light ground in every theme. The window's
// own text (frame captions, check boxes) takes a colour that stands out on it.
void AppWindow::SetBackgroundColor(const ColorGroup& color) {
  RequireUiThread();
  const QColor background = qt::ToQColor(color);
  qt::SetPaletteColor(*native_->content, QPalette::Window, background);
  qt::SetPaletteColor(*native_->content, QPalette::WindowText,
                      background.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black));
  native_->content->setAutoFillBackground(true);
}

void AppWindow::AcceptFileDrop(const std::string& kindName) {
  RequireUiThread();
  acceptedKinds_.Add(kindName);
}

bool AppWindow::AcceptsFileDropOf(const std::string& fileName) const { return acceptedKinds_.Matches(fileName); }

int64_t AppWindow::RealisedWidth() const { return native_->content->width(); }
int64_t AppWindow::RealisedHeight() const { return native_->content->height(); }

void AppWindow::Close() {
  RequireUiThread();
  if (!open_) return;
  native_->frame->close();
  DeliverClosing();  // for a window the toolkit sent no close event to
}

void AppWindow::PressDefaultButton() {
  RequireUiThread();
  for (const auto& entry : controls_) {
    auto* button = dynamic_cast<PressButton*>(entry.second.get());
    if (button && button->IsDefault() && button->Enabled()) {
      button->Press();
      return;
    }
  }
}

std::shared_ptr<AppWindow> ImplicitWindow(const std::string& className) {
  for (const auto& window : qt::OpenList()) {
    if (window->ClassName() == className) return window;
  }
  return nullptr;
}

std::vector<std::shared_ptr<AppWindow>> OpenWindows() { return qt::OpenList(); }

}  // namespace platform
