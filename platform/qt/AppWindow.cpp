// Windows on a QMainWindow: construction, the registry of controls, the menu bar, the
// default button, closing, and the routing of file drops.

#include "platform/AppWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/AppBase.h"
#include "platform/FileKind.h"
#include "platform/Menus.h"
#include "platform/Runtime.h"
#include "platform/qt/FileUrl.h"
#include "platform/qt/Native.h"

namespace platform {

namespace {

using qt::ClampToInt;
using qt::Declare;
using qt::Get;
using qt::ToQt;

bool SameName(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// The windows the framework holds until they close. Never destroyed, so that no window is
// torn down after the toolkit at the end of the process.
std::vector<std::shared_ptr<AppWindow>>& OpenList() {
  static auto* list = new std::vector<std::shared_ptr<AppWindow>>();
  return *list;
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

AppWindow::ConstructionFault& ConstructionFaultHook() {
  static AppWindow::ConstructionFault fault;
  return fault;
}

int64_t ActionOf(Qt::DropAction action) {
  switch (action) {
    case Qt::CopyAction:
      return kDropActionCopy;
    case Qt::MoveAction:
      return kDropActionMove;
    case Qt::LinkAction:
      return kDropActionLink;
    default:
      return kDropActionDefault;
  }
}

// ---- drop routing -----------------------------------------------------------------------

// The registered controls under a point of the content area, innermost first.
std::vector<VisualControl*> ControlsUnder(const AppWindow& window, const QPoint& point) {
  std::vector<VisualControl*> chain;
  QWidget* content = window.native().content;
  for (QWidget* widget = content->childAt(point); widget && widget != content; widget = widget->parentWidget()) {
    if (VisualControl* control = qt::ControlOfWidget(window, widget)) chain.push_back(control);
  }
  return chain;
}

// What a drop at a point lands on: the innermost registered control under it that accepts
// one of the names, disabled or not, else the window when it accepts one; else nothing.
struct DropTarget {
  VisualControl* control = nullptr;
  bool window = false;
  explicit operator bool() const { return control || window; }
  bool Accepts(const AppWindow& owner, const std::string& name) const {
    return control ? control->AcceptsFileDropOf(name) : owner.AcceptsFileDropOf(name);
  }
};

DropTarget FindDropTarget(const AppWindow& window, const QPoint& point, const std::vector<std::string>& names) {
  auto acceptsOne = [&names](const auto& object) {
    return std::any_of(names.begin(), names.end(), [&object](const std::string& name) { return object.AcceptsFileDropOf(name); });
  };
  for (VisualControl* control : ControlsUnder(window, point)) {
    if (acceptsOne(*control)) return {control, false};
  }
  if (acceptsOne(window)) return {nullptr, true};
  return {};
}

struct DraggedFile {
  std::string path;
  std::string name;
};

// The local files a drag carries, in the drag's order; other URLs, files on other hosts
// included, are no files.
std::vector<DraggedFile> DraggedFiles(const QMimeData* data) {
  std::vector<DraggedFile> files;
  if (!data) return files;
  for (const QUrl& url : data->urls()) {
    std::optional<std::string> path = qt::LocalPathOf(url);
    if (!path) continue;
    while (path->size() > 1 && path->back() == '/') path->pop_back();  // a folder's URL
    files.push_back({*path, path->substr(path->rfind('/') + 1)});
  }
  return files;
}

std::vector<std::string> NamesOf(const std::vector<DraggedFile>& files) {
  std::vector<std::string> names;
  for (const DraggedFile& file : files) names.push_back(file.name);
  return names;
}

std::vector<std::string> NamesOf(DropPayload& payload) {
  std::vector<std::string> names;
  payload.MoveFirst();
  for (bool more = payload.Count() > 0; more; more = payload.NextItem()) {
    if (FileItemPtr item = payload.FolderItem()) names.push_back(item->Name());
  }
  payload.MoveFirst();
  return names;
}

// The payload for a target: the dragged files whose names it accepts, folders included, as
// items of exactly the dragged paths.
std::vector<FileItemPtr> AcceptedItems(const AppWindow& window, const DropTarget& target, const std::vector<DraggedFile>& files) {
  std::vector<FileItemPtr> items;
  for (const DraggedFile& file : files) {
    if (target.Accepts(window, file.name)) items.push_back(FileItem::FromNativePath(file.path, false));
  }
  return items;
}

// ---- the toolkit's window ---------------------------------------------------------------

class WindowFrame : public QMainWindow {
 public:
  explicit WindowFrame(AppWindow& owner) : owner_(owner) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->accept();
    owner_.DeliverClosing();
  }

 private:
  AppWindow& owner_;
};

// The content area: it paints the window's background and takes every drop of the window.
class ContentArea : public QWidget {
 public:
  explicit ContentArea(AppWindow& owner) : owner_(owner) { setAcceptDrops(true); }
  void SetPreferredSize(const QSize& size) {
    preferred_ = size;
    updateGeometry();
  }
  QSize sizeHint() const override { return preferred_; }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override {
    owner_.native().dragRefused = false;
    Offer(*event, true);
  }
  void dragMoveEvent(QDragMoveEvent* event) override { Offer(*event, false); }
  void dropEvent(QDropEvent* event) override {
    const QPoint point = event->position().toPoint();
    std::optional<DropPayload> payload = PayloadAt(point, event->mimeData());
    if (owner_.native().dragRefused || !payload) {
      event->ignore();
      return;
    }
    event->acceptProposedAction();
    owner_.DeliverDrop(point.x(), point.y(), *payload, ActionOf(event->dropAction()));
  }

 private:
  // The payload a drop here would carry; empty when nothing here accepts the drag's files.
  std::optional<DropPayload> PayloadAt(const QPoint& point, const QMimeData* data) const {
    const std::vector<DraggedFile> files = DraggedFiles(data);
    const DropTarget target = FindDropTarget(owner_, point, NamesOf(files));
    if (!target) return std::nullopt;
    return DropPayload(AcceptedItems(owner_, target, files));
  }

  // Asks the window's DragEnter or DragOver; a true answer refuses the drag.
  void Offer(QDragMoveEvent& event, bool entering) {
    const QPoint point = event.position().toPoint();
    std::optional<DropPayload> payload = PayloadAt(point, event.mimeData());
    if (owner_.native().dragRefused || !payload) {
      event.ignore();
      return;
    }
    const int64_t action = ActionOf(event.proposedAction());
    const bool refused =
        entering ? owner_.DeliverDragEnter(*payload, action) : owner_.DeliverDragOver(point.x(), point.y(), *payload, action);
    if (refused) {
      if (entering) owner_.native().dragRefused = true;
      event.ignore();
      return;
    }
    event.acceptProposedAction();
  }

  AppWindow& owner_;
  QSize preferred_{600, 400};
};

// ---- sizes, flags and showing -----------------------------------------------------------

void ApplySize(AppWindow& window) {
  AppWindow::Native& native = window.native();
  auto& content = static_cast<ContentArea&>(*native.content);
  QLayout& layout = *native.frame->layout();
  const QSize size(ClampToInt(window.Width()), ClampToInt(window.Height()));
  content.SetPreferredSize(size);
  if (!window.Resizeable()) {
    // A window that cannot be resized shows a content area of exactly Width x Height. Its
    // minimum and maximum stay stored as given but are not imposed: a stored minimum above
    // the height (720 over 682) would otherwise change the content size.
    content.setFixedSize(size);
    layout.setSizeConstraint(QLayout::SetFixedSize);
    return;
  }
  layout.setSizeConstraint(QLayout::SetDefaultConstraint);
  native.frame->setMinimumSize(0, 0);
  native.frame->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  content.setMinimumSize(ClampToInt(Get<int64_t>(window, "MinimumWidth")), ClampToInt(Get<int64_t>(window, "MinimumHeight")));
  content.setMaximumSize(std::min(QWIDGETSIZE_MAX, ClampToInt(Get<int64_t>(window, "MaximumWidth"))),
                         std::min(QWIDGETSIZE_MAX, ClampToInt(Get<int64_t>(window, "MaximumHeight"))));
  native.frame->resize(native.frame->sizeHint());
}

// The frame's buttons: close and minimise as asked; maximise and full screen only for a
// window that can be resized.
void ApplyFlags(AppWindow& window) {
  QMainWindow& frame = *window.native().frame;
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if (Get<bool>(window, "HasTitleBar")) {
    flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  } else {
    flags |= Qt::FramelessWindowHint;
  }
  if (Get<bool>(window, "HasCloseButton")) flags |= Qt::WindowCloseButtonHint;
  if (Get<bool>(window, "HasMinimizeButton")) flags |= Qt::WindowMinimizeButtonHint;
  if (window.Resizeable() && Get<bool>(window, "HasMaximizeButton")) flags |= Qt::WindowMaximizeButtonHint;
  if (window.Resizeable() && Get<bool>(window, "HasFullScreenButton")) flags |= Qt::WindowFullscreenButtonHint;
  if (frame.windowFlags() == flags) return;
  const bool shown = frame.isVisible();
  frame.setWindowFlags(flags);  // hides a shown window
  if (shown) frame.show();
}

// DefaultLocation 2 centres the window on its screen; the others leave the place to the
// window system.
void ShowWindow(AppWindow& window) {
  QMainWindow& frame = *window.native().frame;
  if (Get<int64_t>(window, "DefaultLocation") == 2) {
    if (QScreen* screen = frame.screen()) {
      const QRect available = screen->availableGeometry();
      const QSize size = frame.sizeHint().expandedTo(frame.size());
      const QPoint corner = available.center() - QPoint(size.width() / 2, size.height() / 2);
      frame.move(std::max(corner.x(), available.left()), std::max(corner.y(), available.top()));
    }
  }
  if (Get<bool>(window, "FullScreen")) {
    frame.showFullScreen();
  } else {
    frame.show();
  }
}

// ---- the menu bar -----------------------------------------------------------------------

void FillMenu(QMenu& menu, const MenuEntry& parent) {
  for (size_t i = 0; i < parent.Count(); ++i) {
    const std::shared_ptr<MenuEntry> entry = parent.Item(i);
    if (entry->IsSeparator()) {
      menu.addSeparator();
      continue;
    }
    if (entry->Count() > 0) {
      QMenu* submenu = menu.addMenu(ToQt(entry->Text()));
      submenu->menuAction()->setVisible(entry->Visible());
      FillMenu(*submenu, *entry);
      continue;
    }
    QAction* action = menu.addAction(ToQt(entry->Text()));
    action->setVisible(entry->Visible());
    const std::string keys = entry->PlatformShortcut();
    if (!keys.empty()) action->setShortcut(QKeySequence(ToQt(keys), QKeySequence::PortableText));
    QObject::connect(action, &QAction::triggered, action, [entry] { Runtime::InvokeHandler([&entry] { entry->Action(); }); });
  }
}

void InstallMenuBar(AppWindow& window) {
  const std::shared_ptr<AppBase> application = Application();
  const std::shared_ptr<MenuBarBase> bar = application ? application->MenuBar() : nullptr;
  if (!bar) return;
  QMenuBar* menuBar = window.native().frame->menuBar();
  menuBar->clear();
  for (size_t i = 0; i < bar->Count(); ++i) {
    const std::shared_ptr<MenuEntry> entry = bar->Item(i);
    QMenu* menu = menuBar->addMenu(ToQt(entry->Text()));
    menu->menuAction()->setVisible(entry->Visible());
    FillMenu(*menu, *entry);
  }
}

// ---- the window's properties ------------------------------------------------------------

template <class Value, class Function>
auto ApplyTo(Function function) {
  return [function](PropertyHolder& holder, const PropertyValue& value) {
    function(static_cast<AppWindow&>(holder), std::get<Value>(value));
  };
}

PropertyDescriptor SizeEntry(const char* name, int64_t initial) {
  return {name, PropertyType::Integer, ApplyTo<int64_t>([](AppWindow& w, int64_t) { ApplySize(w); }), {}, initial};
}

PropertyDescriptor FlagEntry(const char* name, bool initial) {
  return {name, PropertyType::Boolean, ApplyTo<bool>([](AppWindow& w, bool) { ApplyFlags(w); }), {}, initial};
}

const PropertyTable& WindowTable() {
  static const PropertyTable table(
      nullptr, {
                   SizeEntry("Width", 600),
                   SizeEntry("Height", 400),
                   SizeEntry("MinimumWidth", 64),
                   SizeEntry("MinimumHeight", 64),
                   SizeEntry("MaximumWidth", 32000),
                   SizeEntry("MaximumHeight", 32000),
                   Declare("Type", PropertyType::Enumeration),
                   Declare("Title", PropertyType::Text, ApplyTo<std::string>([](AppWindow& w, const std::string& title) {
                             w.native().frame->setWindowTitle(ToQt(title));
                           })),
                   FlagEntry("HasCloseButton", true),
                   FlagEntry("HasMaximizeButton", true),
                   FlagEntry("HasMinimizeButton", true),
                   FlagEntry("HasFullScreenButton", false),
                   FlagEntry("HasTitleBar", true),
                   Declare("Resizeable", PropertyType::Boolean, ApplyTo<bool>([](AppWindow& w, bool) {
                             ApplySize(w);
                             ApplyFlags(w);
                           }),
                           {}, true),
                   Declare("FullScreen", PropertyType::Boolean),
                   Declare("DefaultLocation", PropertyType::Enumeration),
                   Declare("Visible", PropertyType::Boolean, ApplyTo<bool>([](AppWindow& w, bool on) {
                             if (!w.native().constructed) return;  // the construction shows the window at its end
                             if (on) {
                               ShowWindow(w);
                             } else {
                               w.native().frame->hide();
                             }
                           }),
                           {}, true),
                   // The background colour is painted whatever this says (see SetBackgroundColor).
                   Declare("HasBackgroundColor", PropertyType::Boolean),
               });
  return table;
}

}  // namespace

// ---- AppWindow::Native ------------------------------------------------------------------

AppWindow::Native::Native(AppWindow& owner) : frame(std::make_unique<WindowFrame>(owner)), content(new ContentArea(owner)) {
  frame->setCentralWidget(content);
  // The window's Closing event decides whether the application quits, not the toolkit.
  frame->setAttribute(Qt::WA_QuitOnClose, false);
  for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* shortcut = new QShortcut(QKeySequence(key), frame.get());
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, frame.get(), [&owner] { owner.PressDefaultButton(); });
  }
}

namespace qt {

namespace {
void AppendTabChain(const AppWindow& window, QWidget* parent, std::vector<QWidget*>& chain) {
  std::vector<VisualControl*> children;
  for (int64_t i = 0; i < window.ControlCount(); ++i) {
    auto* control = dynamic_cast<VisualControl*>(window.ControlAt(i).get());
    if (control && control->native().widget && control->native().widget->parentWidget() == parent) children.push_back(control);
  }
  std::stable_sort(children.begin(), children.end(), [](const VisualControl* a, const VisualControl* b) {
    return Get<int64_t>(*a, "TabIndex") < Get<int64_t>(*b, "TabIndex");
  });
  for (VisualControl* child : children) {
    chain.push_back(child->native().widget.data());
    AppendTabChain(window, child->native().widget.data(), chain);
  }
}
}  // namespace

void RefreshTabOrder(AppWindow& window) {
  std::vector<QWidget*> chain;
  AppendTabChain(window, window.native().content, chain);
  for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

}  // namespace qt

// ---- AppWindow --------------------------------------------------------------------------

AppWindow::AppWindow() {
  RequireUiThread();
  native_ = std::make_unique<Native>(*this);
}

AppWindow::~AppWindow() {
  controls_.clear();  // their widgets go before the frame that holds them
}

void AppWindow::Constructor() {
  RequireUiThread();
  if (open_) throw RuntimeException("The window " + ClassName() + " is already open.");
  std::shared_ptr<AppWindow> self = weak_from_this().lock();
  if (!self) throw RuntimeException("The window " + ClassName() + " must be held by a shared reference to open.");
  OpenList().push_back(self);
  open_ = true;
  try {
    const EventTable events = Events();
    if (events._Layout) events._Layout();
    if (events.CreateControls) events.CreateControls();
    InstallMenuBar(*this);
    ApplySize(*this);  // again, now that the menu bar takes its share of the frame
    qt::RefreshTabOrder(*this);
  } catch (...) {
    open_ = false;
    auto& list = OpenList();
    list.erase(std::remove(list.begin(), list.end(), self), list.end());
    throw;
  }
  native_->constructed = true;
  const EventTable events = Events();
  if (events.Opening) Runtime::InvokeHandler(events.Opening);
  if (open_ && Get<bool>(*this, "Visible")) ShowWindow(*this);
}

bool AppWindow::HandlesEvent(const std::string& eventName) {
  const EventTable events = Events();
  const std::pair<const char*, bool> handled[] = {
      {"_Layout", static_cast<bool>(events._Layout)},       {"CreateControls", static_cast<bool>(events.CreateControls)},
      {"Opening", static_cast<bool>(events.Opening)},       {"Closing", static_cast<bool>(events.Closing)},
      {"DragEnter", static_cast<bool>(events.DragEnter)},   {"DragOver", static_cast<bool>(events.DragOver)},
      {"DropObject", static_cast<bool>(events.DropObject)},
  };
  for (const auto& [name, isHandled] : handled) {
    if (eventName == name) return isHandled;
  }
  return false;
}

void AppWindow::_AddControl(const std::string& name, std::shared_ptr<Control> control) {
  RequireUiThread();
  if (!control) throw NilObjectException();
  if (&control->Window() != this) throw RuntimeException("The control " + name + " was made for another window.");
  if (_ControlByName(name)) throw RuntimeException("The window already has a control named " + name + ".");
  if (control->Name().empty()) control->SetProperty("Name", name);
  controls_.emplace_back(name, std::move(control));
}

std::shared_ptr<Control> AppWindow::_ControlByName(const std::string& name) const {
  for (const auto& [controlName, control] : controls_) {
    if (SameName(controlName, name)) return control;
  }
  return nullptr;
}

std::shared_ptr<Control> AppWindow::ControlAt(int64_t index) const {
  if (index < 0 || index >= ControlCount())
    throw RuntimeException("There is no control at position " + QString::number(index).toStdString() + ".");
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

int64_t AppWindow::Width() const { return Get<int64_t>(*this, "Width"); }
int64_t AppWindow::Height() const { return Get<int64_t>(*this, "Height"); }
std::string AppWindow::Title() const { return Get<std::string>(*this, "Title"); }
bool AppWindow::Resizeable() const { return Get<bool>(*this, "Resizeable"); }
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

const PropertyTable& AppWindow::Properties() const { return WindowTable(); }

void AppWindow::DeliverDrop(int64_t x, int64_t y, DropPayload& payload, int64_t action) {
  const DropTarget target = FindDropTarget(*this, QPoint(ClampToInt(x), ClampToInt(y)), NamesOf(payload));
  if (target.control) {
    target.control->RaiseDropObject(payload, action);
    return;
  }
  const EventTable events = Events();
  if (target.window && events.DropObject) Runtime::InvokeHandler([&] { events.DropObject(&payload, action); });
}

bool AppWindow::DeliverDragEnter(DropPayload& payload, int64_t action) {
  const EventTable events = Events();
  bool refused = false;
  if (events.DragEnter) Runtime::InvokeHandler([&] { refused = events.DragEnter(&payload, action); });
  payload.MoveFirst();
  return refused;
}

bool AppWindow::DeliverDragOver(int64_t x, int64_t y, DropPayload& payload, int64_t action) {
  const EventTable events = Events();
  bool refused = false;
  if (events.DragOver) Runtime::InvokeHandler([&] { refused = events.DragOver(x, y, &payload, action); });
  payload.MoveFirst();
  return refused;
}

void AppWindow::DeliverClosing() {
  if (!open_) return;
  open_ = false;
  const EventTable events = Events();
  if (events.Closing) Runtime::InvokeHandler(events.Closing);
  native_->frame->hide();
  ForgetWindow(this);
}

void AppWindow::SetConstructionFaultForTesting(ConstructionFault fault) { ConstructionFaultHook() = std::move(fault); }

void AppWindow::NoteConstructionStep(const std::string& step, const std::string& controlName) {
  if (const ConstructionFault& fault = ConstructionFaultHook()) fault(step, controlName);
}

std::shared_ptr<AppWindow> ImplicitWindow(const std::string& className) {
  for (const auto& window : OpenList()) {
    if (window->ClassName() == className) return window;
  }
  return nullptr;
}

std::vector<std::shared_ptr<AppWindow>> OpenWindows() { return OpenList(); }

bool IsEventHandled(AppWindow& object, const std::string& /*className*/, const std::string& eventName, bool /*flag*/) {
  return object.HandlesEvent(eventName);
}

}  // namespace platform
