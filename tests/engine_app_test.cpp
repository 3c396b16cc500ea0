// The application object and its accessor.
#include <gtest/gtest.h>

#include <memory>

#include "app/App.h"
#include "platform/AppBase.h"
#include "platform/Errors.h"

namespace {

// Checks that App() returns the registered application object as the App class: null when none is
// registered, platform::CastError when the object is of another class, such as this empty one. The
// registration is shared by the whole process, so the test that replaces it saves the current
// object first and puts it back last.
class OtherApplication : public platform::AppBase {};

}  // namespace

TEST(AppAccessor, NothingWithoutAnApplicationAndACastErrorForAnotherClass) {
  const std::shared_ptr<platform::AppBase> registered = platform::Application();
  platform::RegisterApplication(nullptr);
  EXPECT_EQ(App(), nullptr);
  platform::RegisterApplication(std::make_shared<OtherApplication>());
  EXPECT_THROW(App(), platform::CastError);
  platform::RegisterApplication(registered);
}

TEST(AppAccessor, GivesTheRegisteredApplicationObject) {
  // App names both the class and the accessor function, so the type needs the class keyword
  // wherever it is meant.
  if (!platform::Application()) platform::RegisterApplication(std::make_shared<class App>());
  const std::shared_ptr<class App> first = App();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, App());
  EXPECT_EQ(first, platform::Application());
}

TEST(AppObject, ImplementsOnlyTheOpeningEvent) {
  const class App app;
  EXPECT_TRUE(app.IsEventImplemented("Opening"));
  for (const char* other : {"Closing", "UnhandledException", "Activated", "opening", ""}) {
    EXPECT_FALSE(app.IsEventImplemented(other)) << other;
  }
}
