#include "app/MainMenuBar.h"

#include <span>

#include "platform/Errors.h"

namespace {

enum class EntryKind { Plain, Quit };

// One menu or item. A null shortcut is none assigned at all (the separators); "" is set empty.
struct EntryRow {
  EntryKind kind;
  const char* name;
  const char* text;
  const char* shortcut;
};

struct MenuTable {
  EntryRow menu;
  std::span<const EntryRow> items;
};

constexpr EntryRow kFileItems[] = {
    {EntryKind::Quit, "FileQuit", "&Quit", "Cmd+Q"},
};

constexpr EntryRow kEditItems[] = {
    {EntryKind::Plain, "EditUndo", "&Undo", "Cmd+Z"},
    {EntryKind::Plain, "EditSeparator1", "-", nullptr},
    {EntryKind::Plain, "EditCut", "Cu&t", "Cmd+X"},
    {EntryKind::Plain, "EditCopy", "&Copy", "Cmd+C"},
    {EntryKind::Plain, "EditPaste", "&Paste", "Cmd+V"},
    {EntryKind::Plain, "EditClear", "&Delete", ""},
    {EntryKind::Plain, "EditSeparator2", "-", nullptr},
    {EntryKind::Plain, "EditSelectAll", "Select &All", "Cmd+A"},
};

constexpr EntryRow kHelpItems[] = {
    {EntryKind::Plain, "HelpAbout", "About", ""},
    {EntryKind::Plain, "HelpLicenseAgreement", "License Agreement", ""},
};

const MenuTable kFileMenu = {{EntryKind::Plain, "FileMenu", "&File", ""}, kFileItems};
const MenuTable kEditMenu = {{EntryKind::Plain, "EditMenu", "&Edit", ""}, kEditItems};
const MenuTable kHelpMenu = {{EntryKind::Plain, "HelpMenu", "&Help", ""}, kHelpItems};

std::shared_ptr<platform::MenuEntry> NewEntry(EntryKind kind) {
  if (kind == EntryKind::Quit) return std::make_shared<platform::QuitMenuEntry>();
  return std::make_shared<platform::MenuEntry>();
}

// Sets the row's properties in this order: Name, AutoEnabled, Text, Visible, Shortcut.
void Apply(platform::MenuEntry& entry, const EntryRow& row) {
  entry.SetName(row.name);
  entry.SetAutoEnabled(true);
  entry.SetText(row.text);
  entry.SetVisible(true);
  if (row.shortcut) entry.SetShortcut(row.shortcut);
}

// Attaches the menu to the bar first, then each item to the menu, which is looked up on the
// bar by its name anew for every item.
void BuildMenu(platform::MenuEntry& bar, const MenuTable& table) {
  std::shared_ptr<platform::MenuEntry> menu = NewEntry(table.menu.kind);
  Apply(*menu, table.menu);
  bar.AddMenu(std::move(menu));
  for (const EntryRow& row : table.items) {
    std::shared_ptr<platform::MenuEntry> item = NewEntry(row.kind);
    Apply(*item, row);
    std::shared_ptr<platform::MenuEntry> found = bar.Child(table.menu.name);
    if (!found) throw platform::NilObjectError(std::string("The menu ") + table.menu.name + " is not on the menu bar.");
    found->AddMenu(std::move(item));
  }
}

}  // namespace

void MainMenuBar::Constructor() {
  Untitled0();
  Untitled1();
  Untitled2();
}

void MainMenuBar::Untitled0() { BuildMenu(*this, kFileMenu); }
void MainMenuBar::Untitled1() { BuildMenu(*this, kEditMenu); }
void MainMenuBar::Untitled2() { BuildMenu(*this, kHelpMenu); }

std::shared_ptr<class MainMenuBar> MainMenuBar() {
  if (MainMenuBar::_implicitInstance) return MainMenuBar::_implicitInstance;
  auto bar = std::make_shared<class MainMenuBar>();
  bar->Constructor();
  MainMenuBar::_implicitInstance = bar;
  return bar;
}
