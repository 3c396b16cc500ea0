// File types with their registry, and menu entries as data.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Errors.h"
#include "platform/FileKind.h"
#include "platform/Menus.h"
#include "platform/Runtime.h"

using platform::FileKind;
using platform::MenuEntry;

class FileKindTest : public ::testing::Test {
 protected:
  void SetUp() override { FileKind::ResetRegistryForTesting(); }
  void TearDown() override {
    FileKind::SetFailingPropertyForTesting("");
    FileKind::ResetRegistryForTesting();
  }

  static FileKind Kind(const std::string& name, const std::string& extensions) {
    FileKind kind;
    kind.SetName(name);
    kind.SetExtensions(extensions);
    return kind;
  }
};

TEST_F(FileKindTest, PropertiesReadBackAsSet) {
  FileKind kind;
  EXPECT_FALSE(kind.Imported());
  kind.SetName("Sound");
  kind.SetExtensions(".wav;.aiff");
  kind.SetMacType("WAVE");
  kind.SetMacCreator("ab  ");
  kind.SetMIMEType("audio/wav");
  kind.SetImported(true);
  kind.SetConformsTo(", public.data");
  kind.SetUTI("com.example.wav");
  EXPECT_EQ(kind.Name(), "Sound");
  EXPECT_EQ(kind.Extensions(), ".wav;.aiff");
  EXPECT_EQ(kind.MacType(), "WAVE");
  EXPECT_EQ(kind.MacCreator(), "ab  ");
  EXPECT_EQ(kind.MIMEType(), "audio/wav");
  EXPECT_TRUE(kind.Imported());
  EXPECT_EQ(kind.ConformsTo(), ", public.data");
  EXPECT_EQ(kind.UTI(), "com.example.wav");
}

TEST_F(FileKindTest, TextFormIsTheNameAndRegistersOnlyTheFirstTime) {
  FileKind kind = Kind("Sound", ".wav");
  EXPECT_FALSE(FileKind::IsRegistered("Sound"));
  EXPECT_FALSE(FileKind::Matches("Sound", "a.wav"));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(kind.ToText(), "Sound");
  EXPECT_TRUE(FileKind::IsRegistered("Sound"));
  EXPECT_EQ(FileKind::RegistrationCount("Sound"), 1);
  EXPECT_EQ(FileKind::RegistrationCount("Other"), 0);
}

TEST_F(FileKindTest, RegistrationTakesTheExtensionsOfThatMoment) {
  FileKind kind = Kind("Sound", ".wav");
  kind.ToText();
  kind.SetExtensions(".mp3");
  kind.ToText();
  EXPECT_TRUE(FileKind::Matches("Sound", "a.wav"));
  EXPECT_FALSE(FileKind::Matches("Sound", "a.mp3"));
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

TEST_F(FileKindTest, FailingSetterRaisesAndKeepsTheOldValue) {
  FileKind kind = Kind("Sound", ".wav");
  FileKind::SetFailingPropertyForTesting("Extensions");
  EXPECT_THROW(kind.SetExtensions(".mp3"), platform::RuntimeException);
  EXPECT_EQ(kind.Extensions(), ".wav");
  EXPECT_NO_THROW(kind.SetName("Other"));
  FileKind::SetFailingPropertyForTesting("");
  EXPECT_NO_THROW(kind.SetExtensions(".mp3"));
  EXPECT_EQ(kind.Extensions(), ".mp3");
}

class MenuEntryTest : public ::testing::Test {
 protected:
  void TearDown() override { MenuEntry::SetFaultForTesting(nullptr); }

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
  EXPECT_THROW(bar->AddMenu(nullptr), platform::NilObjectException);
  EXPECT_EQ(bar->Count(), 2u);
}

TEST_F(MenuEntryTest, FaultSeamSeesEveryOperationWithItsName) {
  std::vector<std::string> seen;
  MenuEntry::SetFaultForTesting([&](const std::string& operation, const std::string& name) {
    seen.push_back(operation + " " + name);
    if (operation == "add" && name == "Broken") throw platform::RuntimeException("injected");
  });
  auto bar = std::make_shared<platform::MenuBarBase>();
  auto menu = Entry("EditMenu");
  menu->SetText("&Edit");
  bar->AddMenu(menu);
  bar->Child("EditMenu");
  EXPECT_EQ(seen, (std::vector<std::string>{"create ", "create ", "set EditMenu", "set EditMenu", "add EditMenu",
                                            "child EditMenu"}));
  EXPECT_THROW(bar->AddMenu(Entry("Broken")), platform::RuntimeException);
  EXPECT_EQ(bar->Count(), 1u);
}

TEST_F(MenuEntryTest, PlainEntryDoesNothingAndQuitEntryAsksTheApplicationToQuit) {
  MenuEntry plain;
  plain.Action();
  EXPECT_FALSE(platform::Runtime::QuitRequested());
  platform::QuitMenuEntry quit;
  quit.Action();
  EXPECT_TRUE(platform::Runtime::QuitRequested());
}
