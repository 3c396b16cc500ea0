#pragma once
// The application object.

#include <memory>
#include <string>

#include "platform/AppBase.h"

class App : public platform::AppBase {
 public:
  void Constructor() {}
  void Event_Opening() override {}
  bool IsEventImplemented(const std::string& eventName) const override;
};

// The process's application object.
std::shared_ptr<class App> App();
