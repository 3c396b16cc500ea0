// Closing the main window while the event loop runs ends the application with status 0.
// (A quit lasts for the process, so this scenario has a process of its own.)

#include <gtest/gtest.h>

#include "app/Startup.h"
#include "platform/AppWindow.h"
#include "platform/Dialogs.h"
#include "platform/Runtime.h"
#include "platform/Testing.h"
#include "ui/main_window/winMain.h"

TEST(QuitByClosing, ClosingTheMainWindowEndsTheApplicationWithStatusZero) {
  std::vector<std::string> messages;
  platform::SetMessageHookForTesting([&](const std::string& text) { messages.push_back(text); });
  int finalisersRun = 0;
  platform::Runtime::AddFinaliser([&] { ++finalisersRun; });
  bool closedFromTheLoop = false;
  platform::testing::RunSoon([&] {
    closedFromTheLoop = platform::Runtime::QuitRequested() == false;
    winMain()->Close();
  });

  char name[] = "orvane-master";
  char* argv[] = {name, nullptr};
  char* envp[] = {nullptr};
  EXPECT_EQ(RunApplication(1, argv, envp), 0);
  EXPECT_TRUE(closedFromTheLoop);
  EXPECT_EQ(finalisersRun, 1);
  EXPECT_TRUE(platform::OpenWindows().empty());
  EXPECT_TRUE(messages.empty());
}
