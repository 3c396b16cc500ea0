// Menu entries as plain data; the window turns a bar into the toolkit's menu bar.

#include "platform/Menus.h"

#include "platform/Errors.h"
#include "platform/Runtime.h"
#include "platform/core/Text.h"

namespace platform {
// Every operation on an entry is a user-interface operation: off the user-interface thread it
// raises ThreadAccessError.
MenuEntry::MenuEntry() { RequireUiThread(); }
MenuEntry::~MenuEntry() = default;

void MenuEntry::SetName(const std::string& name) {
  RequireUiThread();
  name_ = name;
}

void MenuEntry::SetAutoEnabled(bool on) {
  RequireUiThread();
  autoEnabled_ = on;
}

void MenuEntry::SetText(const std::string& text) {
  RequireUiThread();
  text_ = text;
}

void MenuEntry::SetVisible(bool on) {
  RequireUiThread();
  visible_ = on;
}

void MenuEntry::SetShortcut(const std::string& shortcut) {
  RequireUiThread();
  shortcut_ = shortcut;
}

// The toolkit's "Ctrl" is the Command key on macOS and Ctrl elsewhere, so "Cmd" maps to
// "Ctrl" on every platform.
std::string MenuEntry::PlatformShortcut() const {
  if (!shortcut_ || shortcut_->empty()) return "";
  std::string result;
  for (const std::string& key : text::Split(*shortcut_, '+')) result += (result.empty() ? "" : "+") + (key == "Cmd" ? std::string("Ctrl") : key);
  return result;
}

void MenuEntry::AddMenu(std::shared_ptr<MenuEntry> entry) {
  RequireUiThread();
  if (!entry) throw NilObjectError("No menu entry was given to add.");
  children_.push_back(std::move(entry));
}

std::shared_ptr<MenuEntry> MenuEntry::Child(const std::string& name) const {
  RequireUiThread();
  for (const auto& child : children_)
    if (child && child->Name() == name) return child;
  return nullptr;
}

void QuitMenuEntry::Action() { Runtime::Quit(0); }

}  // namespace platform
