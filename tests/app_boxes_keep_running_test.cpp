// Boxes and dialogs shown while another window holds the focus, from inside the running
// application: closing one never ends the application. (A quit lasts for the process, so
// this scenario has a process of its own.)

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/DialogAnswers.h"
#include "support/ApplicationRun.h"
#include "platform/AppWindow.h"
#include "platform/Dialogs.h"
#include "platform/Runtime.h"
#include "support/Ui.h"
#include "platform/qt/Native.h"
#include "support/TestSupport.h"
#include "ui/main_window/winMain.h"

namespace fs = std::filesystem;
using ui::ShownDialog;

namespace {

// Stands in for another program's window: it takes the focus, so that the application has
// no active window, and it does not count among the application's own windows.
std::unique_ptr<QWindow> TakeTheFocusAway(class winMain& window) {
  auto other = std::make_unique<QWindow>();
  other->setTransientParent(window.native().frame->windowHandle());
  other->resize(200, 100);
  other->show();
  other->requestActivate();
  EXPECT_TRUE(ui::WaitFor([&] { return QGuiApplication::focusWindow() == other.get(); }, "another window to take the focus"));
  return other;
}

}  // namespace

TEST(BoxesKeepTheApplicationRunning, EveryKindOfBoxAndDialogAndTheEndOfARun) {
  testsupport::ScratchFolder scratch("boxes");
  std::vector<ShownDialog> shown;
  bool focusWasElsewhere = false, stillRunning = false, windowOpen = false, masterSongEnabled = false;
  std::unique_ptr<QWindow> other;

  ui::RunSoon([&] {
    auto window = winMain();
    other = TakeTheFocusAway(*window);
    focusWasElsewhere = QGuiApplication::focusWindow() == other.get();
    const auto record = [&](const ShownDialog& dialog) { shown.push_back(dialog); };

    ui::AnswerNextDialog(record);
    window->btnMasterSong().Press();  // both fields empty
    ui::AnswerNextDialog(record);
    platform::ShowMessage(std::string(3000, 'x'));
    ui::AnswerNextDialog(record, "");
    window->btnLoadSong().Press();
    ui::AnswerNextDialog(record, "");
    window->btnSaveAs().Press();

    // The end of a run, once a success and once a failure.
    window->txtInputPath().SetText((scratch.Path() / "Song.wav").string());
    window->txtOutputPath().SetText((scratch.Path() / "Song_mastered.wav").string());
    for (const char* script : {"exit 0\n", "exit 3\n"}) {
      testsupport::InstallFakeFFmpeg(scratch.Path(), script);
      const size_t before = shown.size();
      ui::AnswerNextDialog(record);
      window->btnMasterSong().Press();
      EXPECT_TRUE(ui::WaitFor([&] { return shown.size() > before && window->btnMasterSong().Enabled(); },
                              std::string("the box at the end of the run of ") + script));
    }

    // Had a box ended the application, the event loop would be gone before this runs.
    QTimer::singleShot(200, [&] {
      stillRunning = true;
      auto open = platform::ImplicitWindow("winMain.winMain");
      windowOpen = open && open->IsOpen();
      masterSongEnabled = windowOpen && winMain()->btnMasterSong().Enabled();
      platform::Runtime::Quit(7);
    });
  });

  EXPECT_EQ(RunTheApplication("the boxes to be answered and the application to quit"), 7);
  EXPECT_TRUE(focusWasElsewhere);
  EXPECT_TRUE(stillRunning);
  EXPECT_TRUE(windowOpen);
  EXPECT_TRUE(masterSongEnabled);

  std::vector<std::string> kinds, labels;
  for (const ShownDialog& dialog : shown) {
    kinds.push_back(dialog.kind);
    if (dialog.kind == "message") labels.push_back(dialog.label);
    if (dialog.kind != "open" && dialog.kind != "save") {
      EXPECT_EQ(dialog.title, "Orvane Master") << dialog.kind;
    }
    // With no active window of its own, the box still belongs to the main window.
    EXPECT_TRUE(dialog.ownedByMainWindow) << dialog.kind << " " << dialog.label;
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"message", "long message", "open", "save", "message", "message"}));
  EXPECT_EQ(labels, (std::vector<std::string>{"Please choose both a song file and a destination.",
                                              "Mastered file saved successfully.",
                                              "Could not master this file.\n\nFFmpeg returned exit code 3."}));
}
