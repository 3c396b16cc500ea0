// Menu entries as plain data; the window turns a bar into the toolkit's menu bar.

#include "platform/Menus.h"

#include "platform/Errors.h"
#include "platform/Runtime.h"

namespace platform {
namespace {

std::function<void(const std::string&, const std::string&)>& Fault() {
  static std::function<void(const std::string&, const std::string&)> fault;
  return fault;
}

}  // namespace

void MenuEntry::SetFaultForTesting(std::function<void(const std::string& operation, const std::string& name)> fault) {
  Fault() = std::move(fault);
}

// Every operation on an entry is a user-interface operation: off the user-interface thread it
// raises ThreadAccessException.
void MenuEntry::NoteOperation(const std::string& operation, const std::string& name) {
  RequireUiThread();
  if (Fault()) Fault()(operation, name);
}

MenuEntry::MenuEntry() { NoteOperation("create", ""); }
MenuEntry::~MenuEntry() = default;

void MenuEntry::SetName(const std::string& name) {
  NoteOperation("set", name);
  name_ = name;
}

void MenuEntry::SetAutoEnabled(bool on) {
  NoteOperation("set", name_);
  autoEnabled_ = on;
}

void MenuEntry::SetText(const std::string& text) {
  NoteOperation("set", name_);
  text_ = text;
}

void MenuEntry::SetVisible(bool on) {
  NoteOperation("set", name_);
  visible_ = on;
}

void MenuEntry::SetShortcut(const std::string& shortcut) {
  NoteOperation("set", name_);
  shortcut_ = shortcut;
}

// The toolkit's "Ctrl" is the Command key on macOS and Ctrl elsewhere, so "Cmd" maps to
// "Ctrl" on every platform.
std::string MenuEntry::PlatformShortcut() const {
  if (!shortcut_ || shortcut_->empty()) return "";
  std::string result;
  size_t start = 0;
  while (start <= shortcut_->size()) {
    size_t end = shortcut_->find('+', start);
    if (end == std::string::npos) end = shortcut_->size();
    std::string key = shortcut_->substr(start, end - start);
    if (!result.empty()) result += '+';
    result += key == "Cmd" ? "Ctrl" : key;
    start = end + 1;
  }
  return result;
}

void MenuEntry::AddMenu(std::shared_ptr<MenuEntry> entry) {
  NoteOperation("add", entry ? entry->Name() : "");
  if (!entry) throw NilObjectException("No menu entry was given to add.");
  children_.push_back(std::move(entry));
}

std::shared_ptr<MenuEntry> MenuEntry::Child(const std::string& name) const {
  NoteOperation("child", name);
  for (const auto& child : children_)
    if (child && child->Name() == name) return child;
  return nullptr;
}

void QuitMenuEntry::Action() { Runtime::Quit(0); }

}  // namespace platform
