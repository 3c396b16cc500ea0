/*
 * Gives a test a freshly constructed winMain whose message boxes, file dialogs and log entries end
 * up in the fixture's own members. SetUp installs the seams before it constructs the window, so
 * whatever construction reports is recorded too. TearDown closes the window while they are still
 * in place and then clears them. The application object and the file types outlive a single test
 * and are shared by later ones.
 */
#pragma once
// A main window opened for a test, with the dialogs, the message box and the debug log
// replaced by recorders.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/FileTypeGroup1.h"
#include "platform/Seams.h"
#include "platform/AppBase.h"
#include "platform/CommandShell.h"
#include "platform/DebugLog.h"
#include "platform/Dialogs.h"
#include "platform/FileItem.h"
#include "platform/ResourceFolder.h"
#include "tests/support/Ui.h"
#include "tests/support/TestSupport.h"
#include "ui/main_window/winMain.h"

// Reaches the window's private run state.
class winMainTestPeer {
 public:
  static std::shared_ptr<MasterSettings> CurrentSettings(class winMain& window) { return window.CurrentSettings(); }
  // This and Output return references to the window's own members, so they show later changes but
  // must not outlive the window.
  static const platform::CommandShellPtr& Shell(class winMain& window) { return window.mFFmpeg; }
  static const std::string& Output(class winMain& window) { return window.mFFmpegOutput; }
  static void LoadInputFile(class winMain& window, const std::string& path) {
    window.LoadInputFile(platform::FileItem::FromNativePath(path));
  }
};

class MainWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The guards make this repeatable: gtest calls it once for each suite that uses the fixture,
    // within one process.
    if (!platform::Application()) platform::RegisterApplication(std::make_shared<class App>());
    if (!FileTypeGroup1::InputAudio()) FileTypeGroup1::Initialize();
  }

  void SetUp() override {
    // The seam callbacks capture this, so TearDown must clear them before the fixture object is
    // destroyed. The dialog answers are read at call time, so a test can set them after SetUp.
    platform::seams::ReplaceMessageBox([this](const std::string& text) { messages.push_back(text); });
    platform::seams::ReplaceOpenFileDialog([this](const std::string&) { return openAnswer; });
    platform::seams::ReplaceSaveFileDialog([this](const std::string& filter, const std::string& name) {
      saveOffers.push_back({filter, name});
      return saveAnswer;
    });
    platform::seams::SetDebugLogSink([this](const std::string& entry) { logEntries.push_back(entry); });
    window = std::make_shared<class winMain>();
    window->Constructor();
  }

  void TearDown() override {
    if (window) window->Close();
    window.reset();
    platform::seams::ReplaceMessageBox(nullptr);
    platform::seams::ReplaceOpenFileDialog(nullptr);
    platform::seams::ReplaceSaveFileDialog(nullptr);
    platform::seams::SetDebugLogSink(nullptr);
    // SetUp does not install this seam or the ones below; resetting them keeps one test's override
    // out of the next.
    platform::seams::InterceptCommands(nullptr);
    platform::seams::SetShellProgram("");
    platform::seams::ReplaceWriteTest(nullptr);
    platform::seams::SetResourceFolder("");
  }

  // Drops the files at the centre of the named control, or of the window when name is empty.
  void DropOn(const std::string& controlName, const std::vector<std::string>& urls) {
    int64_t x = 370, y = 610;
    if (!controlName.empty()) {
      auto control = std::dynamic_pointer_cast<platform::VisualControl>(window->ControlByName(controlName));
      // A failed ASSERT leaves this helper but not the test body, which goes on with nothing
      // dropped.
      ASSERT_TRUE(control) << controlName;
      x = control->Left() + control->Width() / 2;
      y = control->Top() + control->Height() / 2;
    }
    ui::DropFiles(*window, x, y, urls);
  }

  // A file URL with every byte outside the unreserved set percent-encoded.
  static std::string Url(const std::filesystem::path& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    // The bytes must be unsigned: a negative char would be invalid for isalnum and would index
    // outside hex.
    for (unsigned char c : path.string()) {
      if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
        url += static_cast<char>(c);
      } else {
        // The high four bits come first: a blank, 0x20, becomes %20, and the UTF-8 bytes of é
        // become %C3%A9.
        url += {'%', hex[c >> 4], hex[c & 15]};
      }
    }
    return url;
  }

  std::shared_ptr<class winMain> window;
  std::vector<std::string> messages;
  std::vector<std::string> logEntries;
  std::vector<std::pair<std::string, std::string>> saveOffers;
  platform::FileItemPtr openAnswer;
  platform::FileItemPtr saveAnswer;
};
