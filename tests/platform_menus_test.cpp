// File types with their registry, and menu entries as data and in the running application.

#include <gtest/gtest.h>

#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <thread>
#include <vector>

#include "platform/AppWindow.h"
#include "platform/Errors.h"
#include "platform/FileKind.h"
#include "platform/Menus.h"
#include "platform/Runtime.h"
#include "support/Ui.h"

using platform::FileKind;
using platform::MenuEntry;

// The registry lasts for the process: each test names its own kinds.
class FileKindTest : public ::testing::Test {
 protected:
  static FileKind Kind(const std::string& name, const std::string& extensions) {
    FileKind kind;
    kind.SetName(name);
    kind.SetExtensions(extensions);
    return kind;
  }
};

TEST_F(FileKindTest, EveryPropertyReadsBackAsSet) {
  FileKind kind = Kind("Sound", ".wav;.aiff");
  EXPECT_FALSE(kind.Imported());
  kind.SetMacType("WAVE");
  kind.SetMacCreator("ORVM");
  kind.SetMIMEType("audio/wav");
  kind.SetImported(true);
  kind.SetConformsTo(", public.data");
  kind.SetUTI("com.example.sound");
  EXPECT_EQ(kind.Name(), "Sound");
  EXPECT_EQ(kind.Extensions(), ".wav;.aiff");
  EXPECT_EQ(kind.MacType(), "WAVE");
  EXPECT_EQ(kind.MacCreator(), "ORVM");
  EXPECT_EQ(kind.MIMEType(), "audio/wav");
  EXPECT_TRUE(kind.Imported());
  EXPECT_EQ(kind.ConformsTo(), ", public.data");
  EXPECT_EQ(kind.UTI(), "com.example.sound");
}

// The text form is the name; the first conversion registers the kind, with the extensions of
// that moment, and later ones register nothing again.
TEST_F(FileKindTest, TheFirstConversionToTextRegistersTheKindWithItsExtensionsOfThatMoment) {
  FileKind kind = Kind("Registered once", ".wav");
  EXPECT_FALSE(FileKind::Matches("Registered once", "a.wav"));
  EXPECT_EQ(kind.ToText(), "Registered once");
  EXPECT_TRUE(FileKind::Matches("Registered once", "a.wav"));
  kind.SetExtensions(".mp3");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(kind.ToText(), "Registered once");
  EXPECT_TRUE(FileKind::Matches("Registered once", "a.wav"));
  EXPECT_FALSE(FileKind::Matches("Registered once", "a.mp3"));
  EXPECT_FALSE(FileKind::Matches("Other", "a.wav"));
}

TEST_F(FileKindTest, MatchesByExtensionInAnyLetterCase) {
  Kind("Sound", ".wav;.aiff;.wv;;.W64").ToText();
  const std::pair<const char*, bool> cases[] = {
      {"song.wav", true},           {"SONG.WAV", true},         {"/a b/Mix.Wav", true},
      {"x.W64", true},              {"x.w64", true},            {"track.wv", true},
      {".wav", true},               {"song.wave", false},       {"song.wav.txt", false},
      {"songwav", false},           {"song.mp3", false},        {"", false},
      {"Ärger.AIFF", true},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(FileKind::Matches("Sound", name), expected) << name;
  EXPECT_FALSE(FileKind::Matches("Unknown", "song.wav"));
}

class MenuEntryTest : public ::testing::Test {
 protected:
  static std::shared_ptr<MenuEntry> Entry(const std::string& name) {
    auto entry = std::make_shared<MenuEntry>();
    entry->SetName(name);
    return entry;
  }
};

TEST_F(MenuEntryTest, ShortcutIsNothingUntilAssignedAndEmptyWhenSetEmpty) {
  MenuEntry entry;
  EXPECT_FALSE(entry.Shortcut().has_value());
  EXPECT_EQ(entry.PlatformShortcut(), "");
  entry.SetShortcut("");
  ASSERT_TRUE(entry.Shortcut().has_value());
  EXPECT_EQ(*entry.Shortcut(), "");
  EXPECT_EQ(entry.PlatformShortcut(), "");
}

TEST_F(MenuEntryTest, CommandKeyMapsToTheToolkitsControlModifier) {
  const std::pair<const char*, const char*> cases[] = {
      {"Cmd+Q", "Ctrl+Q"}, {"Cmd+Shift+Z", "Ctrl+Shift+Z"}, {"Alt+F4", "Alt+F4"}, {"F1", "F1"}};
  for (const auto& [shortcut, expected] : cases) {
    MenuEntry entry;
    entry.SetShortcut(shortcut);
    EXPECT_EQ(*entry.Shortcut(), shortcut);
    EXPECT_EQ(entry.PlatformShortcut(), expected) << shortcut;
  }
}

TEST_F(MenuEntryTest, PropertiesAndSeparator) {
  MenuEntry entry;
  EXPECT_FALSE(entry.AutoEnabled());
  entry.SetAutoEnabled(true);
  entry.SetVisible(false);
  entry.SetText("Cu&t");
  EXPECT_TRUE(entry.AutoEnabled());
  EXPECT_FALSE(entry.Visible());
  EXPECT_EQ(entry.Text(), "Cu&t");
  EXPECT_FALSE(entry.IsSeparator());
  entry.SetText("-");
  EXPECT_TRUE(entry.IsSeparator());
}

TEST_F(MenuEntryTest, AddMenuAppendsAndChildFindsByNameAmongDirectChildrenOnly) {
  auto bar = std::make_shared<platform::MenuBarBase>();
  auto file = Entry("FileMenu");
  auto edit = Entry("EditMenu");
  bar->AddMenu(file);
  bar->AddMenu(edit);
  file->AddMenu(Entry("FileQuit"));
  ASSERT_EQ(bar->Count(), 2u);
  EXPECT_EQ(bar->Item(0), file);
  EXPECT_EQ(bar->Item(1), edit);
  EXPECT_EQ(bar->Child("EditMenu"), edit);
  EXPECT_EQ(bar->Child("FileQuit"), nullptr);
  EXPECT_EQ(bar->Child("editmenu"), nullptr);
  EXPECT_THROW(bar->AddMenu(nullptr), platform::NilObjectError);
  EXPECT_EQ(bar->Count(), 2u);
}

// Entries are user-interface objects: off the user-interface thread every operation raises.
TEST_F(MenuEntryTest, OperationsOffTheUserInterfaceThreadRaise) {
  auto bar = std::make_shared<platform::MenuBarBase>();
  auto entry = Entry("EditMenu");
  std::vector<std::string> raised;
  std::thread([&] {
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"create", [] { platform::MenuEntry entry; }},
        {"set", [&] { entry->SetText("&Edit"); }},
        {"add", [&] { bar->AddMenu(entry); }},
        {"child", [&] { (void)bar->Child("EditMenu"); }},
    };
    for (const auto& [name, operation] : operations) {
      try {
        operation();
      } catch (const platform::ThreadAccessError&) {
        raised.push_back(name);
      }
    }
  }).join();
  EXPECT_EQ(raised, (std::vector<std::string>{"create", "set", "add", "child"}));
  EXPECT_EQ(bar->Count(), 0u);
  EXPECT_EQ(entry->Text(), "");
}

class PlainWindow : public platform::AppWindow {
 public:
  std::string ClassName() const override { return "PlainWindow"; }
};

// A plain entry chosen in the running application neither ends the event loop nor closes the
// window. Quitting is for good in a process: this is the file's one run of the event loop,
// and the quit entry is left to the tests of the running application.
TEST_F(MenuEntryTest, PlainEntryDoesNothing) {
  auto window = std::make_shared<PlainWindow>();
  window->Constructor();
  MenuEntry plain;
  plain.SetText("&Plain");
  bool stillRunning = false, windowOpen = false;
  ui::RunSoon([&] {
    plain.Action();
    // Had the action ended the application, the event loop would be gone before this runs.
    QTimer::singleShot(200, [&] {
      stillRunning = true;
      windowOpen = window->IsOpen() && platform::OpenWindows().size() == 1;
      platform::Runtime::Quit(5);
    });
  });

  const testsupport::LoopDeadline deadline("the plain entry's action and the quit after it");
  EXPECT_EQ(platform::Runtime::RunEventLoop(), 5);
  EXPECT_TRUE(stillRunning);
  EXPECT_TRUE(windowOpen);
  EXPECT_EQ(plain.Text(), "&Plain");
  window->Close();
}
