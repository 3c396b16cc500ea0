#pragma once
// The application's menu bar: File, Edit and Help. Built once, by its accessor.

#include <memory>

#include "platform/Menus.h"

class MainMenuBar : public platform::MenuBarBase {
 public:
  // Builds the three menus, each by its builder called on the bar itself.
  virtual void Constructor();
  virtual void Untitled0();  // File
  virtual void Untitled1();  // Edit
  virtual void Untitled2();  // Help

  // The one bar, once the accessor has built it without error.
  static inline std::shared_ptr<MainMenuBar> _implicitInstance;
};

// The one menu bar, built on the first call. An error while it is built passes to the
// caller, and nothing is kept, so the next call builds a new bar from the beginning.
std::shared_ptr<class MainMenuBar> MainMenuBar();
