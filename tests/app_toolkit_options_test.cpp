// The application started with the toolkit's own command-line options: it takes no
// arguments, so none of them changes it. The application starts the framework itself here,
// hence this test's own entry point.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QStyle>
#include <QWindow>
#include <fstream>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "platform/AppWindow.h"
#include "platform/Runtime.h"
#include "support/Ui.h"
#include "platform/qt/Native.h"
#include "support/TestSupport.h"
#include "ui/main_window/winMain.h"

TEST(ToolkitOptions, ChangeNothing) {
  testsupport::ScratchFolder scratch("options");
  const std::string styleSheet = (scratch.Path() / "red.qss").string();
  std::ofstream(styleSheet) << "* { background: red; }\n";
  std::vector<std::string> arguments = {"orvane-master", "-qwindowtitle", "Hijacked", "-reverse",
                                        "-style", "windows", "-stylesheet", styleSheet,
                                        "-platform", "minimal"};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  char* envp[] = {nullptr};

  // Asked for before the loop runs, the quit ends the event loop as soon as it starts; the
  // main window stays open to be looked at.
  platform::Runtime::Quit(0);
  ASSERT_EQ(RunApplication(static_cast<int>(arguments.size()), argv.data(), envp), 0);

  EXPECT_EQ(QGuiApplication::platformName().toStdString(), "offscreen");
  EXPECT_EQ(qApp->styleSheet().toStdString(), "");
  EXPECT_NE(QApplication::style()->name().toStdString(), "windows");
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);

  auto window = winMain();
  EXPECT_EQ(window->native().frame->windowHandle()->title().toStdString(), "Orvane Master");
  EXPECT_EQ(window->native().frame->layoutDirection(), Qt::LeftToRight);
  ui::Focus(window->sldBass());
  ui::PressKey(*window, Qt::Key_Right);
  EXPECT_EQ(window->sldBass().Value(), 16) << "Right moves a slider up";
  EXPECT_EQ(window->lblBassValue().Text(), "+1.6 dB");
  window->Close();
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
