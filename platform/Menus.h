#pragma once
// Menu entries and the menu bar. A bar is plain data until a window shows it; building it is
// a user-interface operation all the same, done on the user-interface thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class MenuEntry : public std::enable_shared_from_this<MenuEntry> {
 public:
  MenuEntry();
  virtual ~MenuEntry();

  void SetName(const std::string& name);
  void SetAutoEnabled(bool on);
  // "&" stands before the access-key letter; "-" makes the entry a separator.
  void SetText(const std::string& text);
  void SetVisible(bool on);
  // Texts such as "Cmd+Q": Cmd is the platform's command key (Ctrl on Linux).
  void SetShortcut(const std::string& shortcut);

  std::string Name() const { return name_; }
  bool AutoEnabled() const { return autoEnabled_; }
  std::string Text() const { return text_; }
  bool Visible() const { return visible_; }
  // Nothing when no shortcut was ever assigned; empty text when none was set explicitly.
  std::optional<std::string> Shortcut() const { return shortcut_; }
  bool IsSeparator() const { return text_ == "-"; }
  // The toolkit's key sequence text for the shortcut: "Cmd" becomes "Ctrl", which the toolkit
  // reads as the Command key on macOS and as Ctrl elsewhere; empty for none.
  std::string PlatformShortcut() const;

  // Appends the entry as the last child; nothing to add raises the nil-object error.
  virtual void AddMenu(std::shared_ptr<MenuEntry> entry);
  // The child whose Name is that text, or nothing.
  virtual std::shared_ptr<MenuEntry> Child(const std::string& name) const;
  size_t Count() const { return children_.size(); }
  std::shared_ptr<MenuEntry> Item(size_t index) const { return children_.at(index); }

  // What choosing the entry does; plain entries do nothing.
  virtual void Action() {}

 private:
  std::string name_, text_;
  bool autoEnabled_ = false, visible_ = true;
  std::optional<std::string> shortcut_;
  std::vector<std::shared_ptr<MenuEntry>> children_;
};

// The framework's quit entry: choosing it quits the application.
class QuitMenuEntry : public MenuEntry {
 public:
  void Action() override;
};

// The menu bar: an entry whose children are the menus.
class MenuBarBase : public MenuEntry {};

}  // namespace platform
