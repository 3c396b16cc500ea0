// The application's menu bar, shown in a window's frame.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "platform/AppBase.h"
#include "platform/Menus.h"
#include "platform/Runtime.h"
#include "platform/qt/Native.h"

namespace platform::qt {
namespace {

// The application's menu entries are copied into Qt menus, submenus by recursion, with text,
// visibility and shortcut as they are at that moment. Later changes to an entry show only after
// InstallMenuBar runs again.
void FillMenu(QMenu& menu, const MenuEntry& parent) {
  for (size_t i = 0; i < parent.Count(); ++i) {
    const std::shared_ptr<MenuEntry> entry = parent.Item(i);
    if (entry->IsSeparator()) {
      menu.addSeparator();
      continue;
    }
    // An entry with children becomes a submenu only; its own shortcut and Action are not
    // connected.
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
    // The connection holds a shared pointer, so the entry lives at least as long as its action.
    QObject::connect(action, &QAction::triggered, action, [entry] { Runtime::InvokeHandler([&entry] { entry->Action(); }); });
  }
}

}  // namespace

void InstallMenuBar(AppWindow& window) {
  const std::shared_ptr<AppBase> application = Application();
  const std::shared_ptr<MenuBarBase> bar = application ? application->MenuBar() : nullptr;
  // Without an application or a bar, the frame's present menu bar stays as it is.
  if (!bar) return;
  QMenuBar* menuBar = window.native().frame->menuBar();
  // Emptied first, so that a repeated call does not add the menus twice.
  menuBar->clear();
  for (size_t i = 0; i < bar->Count(); ++i) {
    const std::shared_ptr<MenuEntry> entry = bar->Item(i);
    QMenu* menu = menuBar->addMenu(ToQt(entry->Text()));
    menu->menuAction()->setVisible(entry->Visible());
    FillMenu(*menu, *entry);
  }
}

}  // namespace platform::qt
