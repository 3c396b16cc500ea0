// A box shown while the application has no window open stands alone, with no window to belong
// to; closing it leaves the event loop running. (A quit lasts for the process, so this
// scenario has a process of its own.)

#include <gtest/gtest.h>

#include <QTimer>
#include <optional>

#include "platform/AppWindow.h"
#include "platform/Dialogs.h"
#include "platform/Runtime.h"
#include "support/DialogAnswers.h"
#include "support/Ui.h"

TEST(BoxWithoutWindow, ClosingItKeepsTheEventLoopRunning) {
  ASSERT_TRUE(platform::OpenWindows().empty());
  std::optional<ui::ShownDialog> seen;
  bool ranAfterTheBox = false;
  ui::RunSoon([&] {
    ui::AnswerNextDialog([&](const ui::ShownDialog& shown) { seen = shown; });
    platform::ShowMessage("No window is open.");
    // Had closing the box ended the application, the event loop would be gone before this runs.
    QTimer::singleShot(200, [&] {
      ranAfterTheBox = true;
      platform::Runtime::Quit(5);
    });
  });

  const testsupport::LoopDeadline deadline("the box to be answered and the event loop to be quit");
  EXPECT_EQ(platform::Runtime::RunEventLoop(), 5);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->label, "No window is open.");
  EXPECT_FALSE(seen->ownedByMainWindow);
  EXPECT_TRUE(ranAfterTheBox);
}
