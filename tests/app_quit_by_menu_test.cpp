// The menus of the running application: About and License Agreement do nothing, Quit ends
// the application with status 0. (A quit lasts for the process: this file is one scenario.)

#include <gtest/gtest.h>

#include <QTimer>

#include "support/ApplicationRun.h"
#include "platform/Seams.h"
#include "platform/AppWindow.h"
#include "platform/Dialogs.h"
#include "platform/Runtime.h"
#include "support/Ui.h"
#include "ui/main_window/winMain.h"

using ui::ChooseMenuItem;

TEST(QuitByMenu, HelpEntriesDoNothingAndQuitEndsTheApplication) {
  std::vector<std::string> messages;
  platform::seams::ReplaceMessageBox([&](const std::string& text) { messages.push_back(text); });
  bool helpChosen = false, quitChosen = false;
  size_t windowsAfterHelp = 0;
  std::string statusAfterHelp;
  std::vector<std::string> menuLines;
  ui::RunSoon([&] {
    auto window = winMain();
    menuLines = ui::MenuBarLines(*window);
    helpChosen = ChooseMenuItem(*window, "&Help", "About") && ChooseMenuItem(*window, "&Help", "License Agreement");
    ui::ProcessEvents();
    windowsAfterHelp = platform::OpenWindows().size();
    statusAfterHelp = window->lblStatus().Text();
    // Had a Help entry asked the application to quit, the event loop would be gone by then.
    QTimer::singleShot(100, [&, window] { quitChosen = ChooseMenuItem(*window, "&File", "&Quit"); });
  });

  EXPECT_EQ(RunTheApplication("the application to quit by its Quit entry"), 0);
  EXPECT_EQ(menuLines, (std::vector<std::string>{
                           "&File/&Quit\tCtrl+Q", "&Edit/&Undo\tCtrl+Z", "&Edit/-", "&Edit/Cu&t\tCtrl+X",
                           "&Edit/&Copy\tCtrl+C", "&Edit/&Paste\tCtrl+V", "&Edit/&Delete", "&Edit/-",
                           "&Edit/Select &All\tCtrl+A", "&Help/About", "&Help/License Agreement"}));
  EXPECT_TRUE(helpChosen);
  EXPECT_EQ(windowsAfterHelp, 1u);
  EXPECT_EQ(statusAfterHelp, "Status");
  EXPECT_TRUE(quitChosen);
  EXPECT_TRUE(messages.empty());
}
