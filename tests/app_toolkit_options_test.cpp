// The application started with the toolkit's own command-line options: it takes no
// arguments, so none of them changes it. The application starts the framework itself here,
// hence this test's own entry point.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <fstream>
#include <string>
#include <vector>

#include "support/ApplicationRun.h"
#include "platform/AppWindow.h"
#include "platform/Runtime.h"
#include "support/Ui.h"
#include "platform/qt/Native.h"
#include "support/TestSupport.h"
#include "ui/main_window/winMain.h"

// What the running application shows, looked at from inside its event loop.
struct Seen {
  std::string platform, styleSheet, style, title;
  Qt::LayoutDirection direction = Qt::RightToLeft, windowDirection = Qt::RightToLeft;
  int64_t bassAfterRight = 0;
  std::string bassLabel;
};
Seen seen;

void LookOnceRunning() {
  QTimer::singleShot(0, [] {
    seen.platform = QGuiApplication::platformName().toStdString();
    seen.styleSheet = qApp->styleSheet().toStdString();
    seen.style = QApplication::style()->name().toStdString();
    seen.direction = QGuiApplication::layoutDirection();
    auto window = winMain();
    seen.title = window->native().frame->windowHandle()->title().toStdString();
    seen.windowDirection = window->native().frame->layoutDirection();
    ui::Focus(window->sldBass());
    ui::PressKey(*window, Qt::Key_Right);
    seen.bassAfterRight = window->sldBass().Value();
    seen.bassLabel = window->lblBassValue().Text();
    platform::Runtime::Quit(0);
  });
}

TEST(ToolkitOptions, ChangeNothing) {
  testsupport::ScratchFolder scratch("options");
  const std::string styleSheet = (scratch.Path() / "red.qss").string();
  std::ofstream(styleSheet) << "* { background: red; }\n";
  const std::vector<std::string> arguments = {"-qwindowtitle", "Hijacked", "-reverse", "-style", "windows",
                                              "-stylesheet", styleSheet, "-platform", "minimal"};

  // The application makes the toolkit's application instance itself, from these arguments.
  qAddPreRoutine(LookOnceRunning);
  ASSERT_EQ(RunTheApplication("the application to look at itself and quit", arguments), 0);

  EXPECT_EQ(seen.platform, "offscreen");
  EXPECT_EQ(seen.styleSheet, "");
  EXPECT_NE(seen.style, "windows");
  EXPECT_EQ(seen.direction, Qt::LeftToRight);
  EXPECT_EQ(seen.title, "Orvane Master");
  EXPECT_EQ(seen.windowDirection, Qt::LeftToRight);
  EXPECT_EQ(seen.bassAfterRight, 16) << "Right moves a slider up";
  EXPECT_EQ(seen.bassLabel, "+1.6 dB");
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::StopAnyTestThatRunsLongerThan(std::chrono::seconds(60));
  return RUN_ALL_TESTS();
}
