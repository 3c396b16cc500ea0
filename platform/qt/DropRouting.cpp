// The routing of file drops: the window's content area takes every drag, finds the control
// under it that accepts the dragged files (disabled controls included; a disabled text field
// receives no drag events of its own), builds the payload of the files it accepts, and
// delivers the drag to the window's handlers and the drop to that control or the window.

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/FileItem.h"
#include "platform/Runtime.h"
#include "platform/qt/Native.h"

namespace platform::qt {
namespace {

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

// The registered controls under a point of the content area, innermost first.
std::vector<VisualControl*> ControlsUnder(const AppWindow& window, const QPoint& point) {
  std::vector<VisualControl*> chain;
  QWidget* content = window.native().content;
  for (QWidget* widget = content->childAt(point); widget && widget != content; widget = widget->parentWidget()) {
    if (VisualControl* control = ControlOfWidget(window, widget)) chain.push_back(control);
  }
  return chain;
}

}  // namespace

bool DropTarget::Accepts(const AppWindow& owner, const std::string& name) const {
  return control ? control->AcceptsFileDropOf(name) : owner.AcceptsFileDropOf(name);
}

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

namespace {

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
    std::optional<std::string> path = LocalPathOf(url);
    if (!path) continue;
    while (path->size() > 1 && path->back() == '/') path->pop_back();  // a folder's URL
    files.push_back({*path, std::filesystem::path(*path).filename().string()});
  }
  return files;
}

std::vector<std::string> NamesOf(const std::vector<DraggedFile>& files) {
  std::vector<std::string> names;
  for (const DraggedFile& file : files) names.push_back(file.name);
  return names;
}

}  // namespace

namespace {

// The payload for a target: the dragged files whose names it accepts, folders included, as
// items of exactly the dragged paths.
std::vector<FileItemPtr> AcceptedItems(const AppWindow& window, const DropTarget& target, const std::vector<DraggedFile>& files) {
  std::vector<FileItemPtr> items;
  for (const DraggedFile& file : files) {
    if (target.Accepts(window, file.name)) items.push_back(FileItem::FromNativePath(file.path, false));
  }
  return items;
}

// What a drop here lands on, with the payload it carries.
struct Drop {
  DropTarget target;
  DropPayload payload;
};

// The drop here; nothing when nothing here accepts the drag's files.
std::optional<Drop> DropAt(const AppWindow& window, const QPoint& point, const QMimeData* data) {
  const std::vector<DraggedFile> files = DraggedFiles(data);
  const DropTarget target = FindDropTarget(window, point, NamesOf(files));
  if (!target) return std::nullopt;
  return Drop{target, DropPayload(AcceptedItems(window, target, files))};
}

}  // namespace

void ContentArea::dragEnterEvent(QDragEnterEvent* event) {
  owner_.native().dragRefused = false;
  Offer(*event, true);
}

void ContentArea::dragMoveEvent(QDragMoveEvent* event) { Offer(*event, false); }

void ContentArea::dropEvent(QDropEvent* event) {
  std::optional<Drop> drop = DropAt(owner_, event->position().toPoint(), event->mimeData());
  if (owner_.native().dragRefused || !drop) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  owner_.DeliverDrop(drop->target.control, drop->payload, ActionOf(event->dropAction()));
}

void ContentArea::Offer(QDragMoveEvent& event, bool entering) {
  const QPoint point = event.position().toPoint();
  std::optional<Drop> drop = DropAt(owner_, point, event.mimeData());
  if (owner_.native().dragRefused || !drop) {
    event.ignore();
    return;
  }
  DropPayload& payload = drop->payload;
  const int64_t action = ActionOf(event.proposedAction());
  const bool refused =
      entering ? owner_.DeliverDragEnter(payload, action) : owner_.DeliverDragOver(point.x(), point.y(), payload, action);
  if (refused) {
    if (entering) owner_.native().dragRefused = true;
    event.ignore();
    return;
  }
  event.acceptProposedAction();
}

}  // namespace platform::qt

namespace platform {

void AppWindow::DeliverDrop(VisualControl* target, DropPayload& payload, int64_t action) {
  if (target) {
    target->RaiseDropObject(payload, action);
    return;
  }
  const EventTable& events = Handlers();
  if (events.DropObject) Runtime::InvokeHandler([&] { events.DropObject(&payload, action); });
}

bool AppWindow::DeliverDragEnter(DropPayload& payload, int64_t action) {
  const EventTable& events = Handlers();
  bool refused = false;
  if (events.DragEnter) Runtime::InvokeHandler([&] { refused = events.DragEnter(&payload, action); });
  payload.MoveFirst();
  return refused;
}

bool AppWindow::DeliverDragOver(int64_t x, int64_t y, DropPayload& payload, int64_t action) {
  const EventTable& events = Handlers();
  bool refused = false;
  if (events.DragOver) Runtime::InvokeHandler([&] { refused = events.DragOver(x, y, &payload, action); });
  payload.MoveFirst();
  return refused;
}

}  // namespace platform
