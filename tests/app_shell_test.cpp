// The application shell: the accepted file type, the menu bar and the start-up chain.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/App.h"
#include "app/FileTypeGroup1.h"
#include "app/MainMenuBar.h"
#include "app/Startup.h"
#include "support/ApplicationRun.h"
#include "platform/Seams.h"
#include "platform/AppBase.h"
#include "platform/AppWindow.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/FileKind.h"
#include "platform/Menus.h"
#include "platform/Runtime.h"
#include "ui/main_window/winMain.h"

using platform::FileKind;
using platform::MenuEntry;

namespace {

const char kAllAudioExtensions[] =
    ".wav;.aiff;.aif;.aifc;.flac;.ogg;.oga;.opus;.mp3;.m4a;.aac;.wma;.alac;.caf;.au;.snd;.raw;.w64;"
    ".rf64;.sd2;.iff;.svx;.voc;.paf;.pvf;.htk;.mat;.mpc;.sf;.dss;.gsm;.ape;.tta;.wv";

void RunSystemInitialisers() {
  for (const auto& initialiser : SystemInitialisers()) initialiser();
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  return parts;
}

struct ExpectedEntry {
  const char* name;
  const char* text;
  const char* shortcut;  // nothing: none assigned
  bool quit = false;
};

struct ExpectedMenu {
  ExpectedEntry menu;
  std::vector<ExpectedEntry> items;
};

const std::vector<ExpectedMenu>& ExpectedMenus() {
  static const std::vector<ExpectedMenu> menus = {
      {{"FileMenu", "&File", ""}, {{"FileQuit", "&Quit", "Cmd+Q", true}}},
      {{"EditMenu", "&Edit", ""},
       {{"EditUndo", "&Undo", "Cmd+Z"},
        {"EditSeparator1", "-", nullptr},
        {"EditCut", "Cu&t", "Cmd+X"},
        {"EditCopy", "&Copy", "Cmd+C"},
        {"EditPaste", "&Paste", "Cmd+V"},
        {"EditClear", "&Delete", ""},
        {"EditSeparator2", "-", nullptr},
        {"EditSelectAll", "Select &All", "Cmd+A"}}},
      {{"HelpMenu", "&Help", ""},
       {{"HelpAbout", "About", ""}, {"HelpLicenseAgreement", "License Agreement", ""}}},
  };
  return menus;
}

void ExpectEntry(const MenuEntry& entry, const ExpectedEntry& expected) {
  SCOPED_TRACE(expected.name);
  EXPECT_EQ(entry.Name(), expected.name);
  EXPECT_EQ(entry.Text(), expected.text);
  EXPECT_EQ(entry.Shortcut(), expected.shortcut ? std::optional<std::string>(expected.shortcut) : std::nullopt);
  EXPECT_TRUE(entry.AutoEnabled());
  EXPECT_TRUE(entry.Visible());
  EXPECT_EQ(dynamic_cast<const platform::QuitMenuEntry*>(&entry) != nullptr, expected.quit);
}

// The whole bar against the table: three menus in order, each with its items.
void ExpectCompleteBar(const MenuEntry& bar) {
  const auto& menus = ExpectedMenus();
  ASSERT_EQ(bar.Count(), menus.size());
  for (size_t m = 0; m < menus.size(); ++m) {
    const MenuEntry& menu = *bar.Item(m);
    ExpectEntry(menu, menus[m].menu);
    ASSERT_EQ(menu.Count(), menus[m].items.size()) << menus[m].menu.name;
    for (size_t i = 0; i < menu.Count(); ++i) {
      ExpectEntry(*menu.Item(i), menus[m].items[i]);
      EXPECT_EQ(menu.Item(i)->Count(), 0u);
    }
  }
}

}  // namespace

// --- The accepted file type --------------------------------------------------------------

class FileTypeGroupTest : public ::testing::Test {
 protected:
  void SetUp() override { RunSystemInitialisers(); }
};

TEST_F(FileTypeGroupTest, IsNothingAndEmptyBeforeInitialize) {
  EXPECT_EQ(FileTypeGroup1::InputAudio(), nullptr);
  EXPECT_TRUE(FileTypeGroup1::pAllFileTypes.empty());
}

TEST_F(FileTypeGroupTest, InitializeBuildsAllAudioWithItsPropertiesAndListsItAlone) {
  FileTypeGroup1::Initialize();
  std::shared_ptr<FileKind> kind = FileTypeGroup1::InputAudio();
  ASSERT_TRUE(kind);
  ASSERT_EQ(FileTypeGroup1::pAllFileTypes.size(), 1u);
  EXPECT_EQ(FileTypeGroup1::pAllFileTypes[0], kind);
  EXPECT_EQ(FileTypeGroup1::InputAudio(), kind);

  EXPECT_EQ(kind->Name(), "All Audio");
  EXPECT_EQ(kind->Extensions(), kAllAudioExtensions);
  const std::vector<std::string> extensions = Split(kind->Extensions(), ';');
  EXPECT_EQ(extensions.size(), 34u);
  EXPECT_EQ(extensions.front(), ".wav");
  EXPECT_EQ(extensions.back(), ".wv");
  EXPECT_EQ(kind->MacType(), "");
  EXPECT_EQ(kind->MacCreator(), "");
  EXPECT_EQ(kind->MIMEType(), "");
  EXPECT_TRUE(kind->Imported());
  EXPECT_EQ(kind->ConformsTo(), ", public.data");
  EXPECT_EQ(kind->UTI(), "");
}

// Registered by its first conversion to text, the type accepts files of its extensions; the
// later conversions only yield its name.
TEST_F(FileTypeGroupTest, IsRegisteredByInitializeAndAcceptsItsExtensions) {
  FileTypeGroup1::Initialize();
  for (const std::string& extension : Split(kAllAudioExtensions, ';'))
    EXPECT_TRUE(FileKind::Matches("All Audio", "Song" + extension)) << extension;
  EXPECT_TRUE(FileKind::Matches("All Audio", "LOUD.FLAC"));
  EXPECT_FALSE(FileKind::Matches("All Audio", "notes.txt"));
  for (int i = 0; i < 41; ++i) EXPECT_EQ(FileTypeGroup1::InputAudio()->ToText(), "All Audio");
}

// --- The menu bar ------------------------------------------------------------------------

class MenuBarTest : public ::testing::Test {
 protected:
  void SetUp() override { RunSystemInitialisers(); }
  void TearDown() override { RunSystemInitialisers(); }
};

// A bar that records what its builders do on it, and can make its lookup of one menu fail.
class RecordingBar : public MainMenuBar {
 public:
  void AddMenu(std::shared_ptr<MenuEntry> entry) override {
    steps.push_back("add " + entry->Name());
    MainMenuBar::AddMenu(std::move(entry));
  }
  std::shared_ptr<MenuEntry> Child(const std::string& name) const override {
    std::shared_ptr<MenuEntry> menu = name == lost ? nullptr : MainMenuBar::Child(name);
    steps.push_back("child " + name + " holding " + std::to_string(menu ? menu->Count() : 0));
    if (name == failing) throw platform::FileError("the lookup failed");
    return menu;
  }
  std::string lost, failing;
  mutable std::vector<std::string> steps;
};

TEST_F(MenuBarTest, FirstCallBuildsTheTableAndLaterCallsReturnTheSameBar) {
  EXPECT_EQ(MainMenuBar::_implicitInstance, nullptr);
  std::shared_ptr<class MainMenuBar> bar = MainMenuBar();
  ASSERT_TRUE(bar);
  EXPECT_EQ(MainMenuBar::_implicitInstance, bar);
  ExpectCompleteBar(*bar);
  EXPECT_EQ(MainMenuBar(), bar);
  ExpectCompleteBar(*bar);  // still three menus, built once
}

TEST_F(MenuBarTest, OnlyQuitUndoCutCopyPasteAndSelectAllCarryAShortcut) {
  std::vector<std::string> withShortcut;
  std::shared_ptr<class MainMenuBar> bar = MainMenuBar();
  for (size_t m = 0; m < bar->Count(); ++m)
    for (size_t i = 0; i < bar->Item(m)->Count(); ++i)
      if (!bar->Item(m)->Item(i)->PlatformShortcut().empty())
        withShortcut.push_back(bar->Item(m)->Item(i)->Text() + "=" + bar->Item(m)->Item(i)->PlatformShortcut());
  EXPECT_EQ(withShortcut, (std::vector<std::string>{"&Quit=Ctrl+Q", "&Undo=Ctrl+Z", "Cu&t=Ctrl+X", "&Copy=Ctrl+C",
                                                    "&Paste=Ctrl+V", "Select &All=Ctrl+A"}));
}

TEST_F(MenuBarTest, EachMenuIsOnTheBarBeforeItsItemsAndLookedUpAgainForEveryItem) {
  auto bar = std::make_shared<RecordingBar>();
  bar->Constructor();
  ExpectCompleteBar(*bar);
  EXPECT_EQ(bar->steps, (std::vector<std::string>{
                            "add FileMenu", "child FileMenu holding 0",
                            "add EditMenu", "child EditMenu holding 0", "child EditMenu holding 1",
                            "child EditMenu holding 2", "child EditMenu holding 3", "child EditMenu holding 4",
                            "child EditMenu holding 5", "child EditMenu holding 6", "child EditMenu holding 7",
                            "add HelpMenu", "child HelpMenu holding 0", "child HelpMenu holding 1"}));
}

// Built off the user-interface thread, the bar fails at its first entry: the accessor keeps
// nothing, and the next call builds a complete bar.
TEST_F(MenuBarTest, AFailedBuildKeepsNothingAndTheNextCallBuildsACompleteBar) {
  bool raised = false;
  std::thread([&] {
    try {
      MainMenuBar();
    } catch (const platform::ThreadAccessError&) {
      raised = true;
    }
  }).join();
  EXPECT_TRUE(raised);
  EXPECT_EQ(MainMenuBar::_implicitInstance, nullptr);
  std::shared_ptr<class MainMenuBar> bar = MainMenuBar();
  ASSERT_TRUE(bar);
  ExpectCompleteBar(*bar);
}

// An error part-way ends the build there; the entries appended so far stay in the half-built
// bar, and no later builder runs.
TEST_F(MenuBarTest, AnErrorPartWayStopsTheBuildWhereItStands) {
  auto bar = std::make_shared<RecordingBar>();
  bar->failing = "HelpMenu";
  EXPECT_THROW(bar->Constructor(), platform::FileError);
  ASSERT_EQ(bar->Count(), 3u);
  EXPECT_EQ(bar->Item(0)->Count(), 1u);
  EXPECT_EQ(bar->Item(1)->Count(), 8u);
  EXPECT_EQ(bar->Item(2)->Count(), 0u);  // Help is on the bar, without its items
}

TEST_F(MenuBarTest, AMenuThatCannotBeFoundAgainRaisesTheNilObjectErrorAndStopsTheBuild) {
  auto bar = std::make_shared<RecordingBar>();
  bar->lost = "EditMenu";
  EXPECT_THROW(bar->Constructor(), platform::NilObjectError);
  ASSERT_EQ(bar->Count(), 2u);          // Help was never built
  EXPECT_EQ(bar->Item(0)->Count(), 1u);  // File is complete
  EXPECT_EQ(bar->Item(1)->Count(), 0u);  // Edit stopped at its first item
}

TEST_F(MenuBarTest, OnlyQuitHasAnActionOfItsOwn) {
  std::shared_ptr<class MainMenuBar> bar = MainMenuBar();
  ASSERT_TRUE(bar->Child("HelpMenu"));
  // About and License Agreement start nothing: no window or message follows.
  bool messaged = false;
  platform::seams::ReplaceMessageBox([&](const std::string&) { messaged = true; });
  const size_t windows = platform::OpenWindows().size();
  for (size_t i = 0; i < bar->Child("HelpMenu")->Count(); ++i) bar->Child("HelpMenu")->Item(i)->Action();
  platform::seams::ReplaceMessageBox(nullptr);
  EXPECT_FALSE(messaged);
  EXPECT_EQ(platform::OpenWindows().size(), windows);
}

// --- The start-up chain ------------------------------------------------------------------
// The run time's quit request and start-up failure flag last for the process, so the
// successful runs come first and the failing ones last. What reaches the unhandled-exception
// handler shows in a message box.

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::seams::ReplaceMessageBox([this](const std::string& text) { messages.push_back(text); });
  }

  void TearDown() override {
    if (auto window = platform::ImplicitWindow("winMain.winMain")) window->Close();
    platform::seams::ReplaceMessageBox(nullptr);
  }

  // One run of the whole chain.
  static int Run(std::vector<std::string> arguments) {
    return RunTheApplication("the start-up to end", std::move(arguments));
  }

  std::vector<std::string> messages;
};

TEST_F(StartupTest, StartsTheApplicationWithItsVersionDataMenuBarFileTypeAndWindow) {
  // Arguments change nothing.
  for (const auto& arguments : {std::vector<std::string>{}, std::vector<std::string>{"--reset", "-psn_0_4711", "song.wav"}}) {
    SCOPED_TRACE(arguments.size());
    // Asked for before the loop runs, the quit ends the event loop as soon as it starts.
    platform::Runtime::Quit(0);
    EXPECT_EQ(Run(arguments), 0);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(FileKind::Matches("All Audio", "Song.wav"));

    std::shared_ptr<class App> app = App();
    ASSERT_TRUE(app);
    EXPECT_EQ(app->MajorVersion(), 1);
    EXPECT_EQ(app->MinorVersion(), 0);
    EXPECT_EQ(app->BugVersion(), 0);
    EXPECT_EQ(app->NonReleaseVersion(), 0);
    EXPECT_EQ(app->StageCode(), 3);
    EXPECT_EQ(app->LongVersion(), "Orvane Software");
    EXPECT_EQ(app->ShortVersion(), "1.0.0.0");
    EXPECT_EQ(app->PackageInfo(), "");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Orvane Master") << "the name boxes carry";
    EXPECT_EQ(QCoreApplication::applicationVersion(), "1.0.0.0");
    ASSERT_TRUE(app->MenuBar());
    EXPECT_EQ(app->MenuBar(), MainMenuBar::_implicitInstance);
    ExpectCompleteBar(*app->MenuBar());

    std::shared_ptr<platform::AppWindow> window = platform::ImplicitWindow("winMain.winMain");
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(std::static_pointer_cast<platform::AppWindow>(winMain()), window);
    EXPECT_EQ(platform::OpenWindows().size(), 1u);
    window->Close();
  }
}

// An exception in a start-up step ends the start-up there, and the exit step still yields the
// status. Off the user-interface thread, the framework refuses to build the menu bar: the
// accepted file type was built before the application object, the application object holds
// its version data already (they come first), and no menu bar or window comes into being;
// the user is told what went wrong.
TEST_F(StartupTest, AnExceptionWhileTheMenuBarIsBuiltStopsTheStartUpAfterTheVersionData) {
  int status = -1;
  std::thread([&] { status = Run({}); }).join();
  EXPECT_EQ(status, 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("ThreadAccessError: ", 0), 0u) << messages[0];
  ASSERT_TRUE(FileTypeGroup1::InputAudio()) << "the application object came before the file type";
  EXPECT_EQ(FileTypeGroup1::InputAudio()->Name(), "All Audio");
  std::shared_ptr<class App> app = App();
  ASSERT_TRUE(app);
  EXPECT_EQ(app->MajorVersion(), 1);
  EXPECT_EQ(app->StageCode(), 3);
  EXPECT_EQ(app->LongVersion(), "Orvane Software");
  EXPECT_EQ(app->ShortVersion(), "1.0.0.0");
  EXPECT_EQ(app->MenuBar(), nullptr);
  EXPECT_EQ(MainMenuBar::_implicitInstance, nullptr);
  EXPECT_EQ(platform::ImplicitWindow("winMain.winMain"), nullptr);
}

// Should the unhandled-exception handler itself raise (here its message box), the start-up
// still ends through the exit step.
TEST_F(StartupTest, AnExceptionFromTheUnhandledExceptionHandlerStillEndsThroughTheExitStep) {
  platform::seams::ReplaceMessageBox([this](const std::string& text) {
    messages.push_back(text);
    throw platform::RunTimeError("handler failed");
  });
  int status = -1;
  std::thread([&] { status = Run({}); }).join();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(MainMenuBar::_implicitInstance, nullptr);
}

// An error that the initialisers left pending reaches the unhandled-exception handler before
// MainRoutine takes any step of its own.
TEST_F(StartupTest, AnErrorLeftByTheInitialisersStopsMainBeforeItsFirstStep) {
  RunSystemInitialisers();
  platform::Runtime::Quit(0);  // should the start-up run after all, its event loop ends at once
  platform::Runtime::RunInitialisers({[] { throw platform::RunTimeError("initialiser failed"); }});
  MainRoutine();
  EXPECT_EQ(messages, std::vector<std::string>{"RunTimeError: initialiser failed"});
  EXPECT_EQ(FileTypeGroup1::InputAudio(), nullptr);
  EXPECT_EQ(MainMenuBar::_implicitInstance, nullptr);
  EXPECT_EQ(platform::ImplicitWindow("winMain.winMain"), nullptr);
}
