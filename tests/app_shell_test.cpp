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
  void SetUp() override {
    FileKind::ResetRegistryForTesting();
    RunSystemInitialisers();
  }
  void TearDown() override { FileKind::SetFailingPropertyForTesting(""); }
};

TEST_F(FileTypeGroupTest, IsNothingAndEmptyBeforeInitialize) {
  EXPECT_EQ(FileTypeGroup1::InputAudio(), nullptr);
  EXPECT_TRUE(FileTypeGroup1::pAllFileTypes.empty());
  EXPECT_FALSE(FileKind::IsRegistered("All Audio"));
}

TEST_F(FileTypeGroupTest, InitializeBuildsAllAudioWithItsPropertiesAndListsItAlone) {
  FileTypeGroup1::_Initialize();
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

TEST_F(FileTypeGroupTest, IsRegisteredOnceHoweverOftenConvertedAndAcceptsItsExtensions) {
  FileTypeGroup1::_Initialize();
  EXPECT_EQ(FileKind::RegistrationCount("All Audio"), 1);
  for (int i = 0; i < 41; ++i) EXPECT_EQ(FileTypeGroup1::InputAudio()->ToText(), "All Audio");
  EXPECT_EQ(FileKind::RegistrationCount("All Audio"), 1);
  for (const std::string& extension : Split(kAllAudioExtensions, ';'))
    EXPECT_TRUE(FileKind::Matches("All Audio", "Song" + extension)) << extension;
  EXPECT_TRUE(FileKind::Matches("All Audio", "LOUD.FLAC"));
  EXPECT_FALSE(FileKind::Matches("All Audio", "notes.txt"));
}

// --- The menu bar ------------------------------------------------------------------------

class MenuBarTest : public ::testing::Test {
 protected:
  void SetUp() override { RunSystemInitialisers(); }
  void TearDown() override {
    MenuEntry::SetFaultForTesting(nullptr);
    RunSystemInitialisers();
  }
};

TEST_F(MenuBarTest, FirstCallBuildsTheTableAndLaterCallsReturnTheSameBar) {
  EXPECT_EQ(MainMenuBar::_implicitInstance, nullptr);
  std::shared_ptr<class MainMenuBar> bar = MainMenuBar();
  ASSERT_TRUE(bar);
  EXPECT_EQ(MainMenuBar::_implicitInstance, bar);
  ExpectCompleteBar(*bar);

  int operations = 0;
  MenuEntry::SetFaultForTesting([&](const std::string&, const std::string&) { ++operations; });
  EXPECT_EQ(MainMenuBar(), bar);
  EXPECT_EQ(operations, 0);
  EXPECT_EQ(bar->Count(), 3u);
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
  std::vector<std::string> operations;
  MenuEntry::SetFaultForTesting([&](const std::string& operation, const std::string& name) {
    if (operation == "add" || operation == "child") operations.push_back(operation + " " + name);
  });
  MainMenuBar();
  EXPECT_EQ(operations, (std::vector<std::string>{
                            "add FileMenu", "child FileMenu", "add FileQuit",
                            "add EditMenu", "child EditMenu", "add EditUndo", "child EditMenu", "add EditSeparator1",
                            "child EditMenu", "add EditCut", "child EditMenu", "add EditCopy", "child EditMenu",
                            "add EditPaste", "child EditMenu", "add EditClear", "child EditMenu",
                            "add EditSeparator2", "child EditMenu", "add EditSelectAll",
                            "add HelpMenu", "child HelpMenu", "add HelpAbout", "child HelpMenu",
                            "add HelpLicenseAgreement"}));
}

TEST_F(MenuBarTest, FailurePartWayKeepsNothingAndTheNextCallBuildsACompleteBar) {
  const std::pair<const char*, const char*> faults[] = {
      {"create", ""}, {"set", "EditPaste"}, {"add", "EditCut"}, {"child", "HelpMenu"}, {"add", "HelpLicenseAgreement"}};
  for (const auto& [step, entryName] : faults) {
    SCOPED_TRACE(std::string(step) + " " + entryName);
    bool fired = false;
    MenuEntry::SetFaultForTesting([&, step = std::string(step), entryName = std::string(entryName)](
                                      const std::string& operation, const std::string& name) {
      if (!fired && operation == step && name == entryName) {
        fired = true;
        throw platform::RuntimeException("injected");
      }
    });
    EXPECT_THROW(MainMenuBar(), platform::RuntimeException);
    EXPECT_TRUE(fired);
    EXPECT_EQ(MainMenuBar::_implicitInstance, nullptr);

    MenuEntry::SetFaultForTesting(nullptr);
    std::shared_ptr<class MainMenuBar> bar = MainMenuBar();
    ASSERT_TRUE(bar);
    ExpectCompleteBar(*bar);
    RunSystemInitialisers();
  }
}

TEST_F(MenuBarTest, AMenuThatCannotBeFoundAgainRaisesTheNilObjectErrorAndStopsTheBuild) {
  // The Edit menu loses its name just before the first lookup of it.
  auto bar = std::make_shared<class MainMenuBar>();
  MenuEntry::SetFaultForTesting([&](const std::string& operation, const std::string& name) {
    if (operation == "child" && name == "EditMenu") bar->Item(1)->SetName("Renamed");
  });
  EXPECT_THROW(bar->Constructor(), platform::NilObjectException);
  ASSERT_EQ(bar->Count(), 2u);          // Help was never built
  EXPECT_EQ(bar->Item(0)->Count(), 1u);  // File is complete
  EXPECT_EQ(bar->Item(1)->Count(), 0u);  // Edit stopped at its first item
}

TEST_F(MenuBarTest, OnlyQuitHasAnActionOfItsOwn) {
  std::shared_ptr<class MainMenuBar> bar = MainMenuBar();
  ASSERT_TRUE(bar->Child("HelpMenu"));
  // About and License Agreement start nothing: no window, message or quit request follows.
  bool messaged = false;
  platform::SetMessageHookForTesting([&](const std::string&) { messaged = true; });
  const size_t windows = platform::OpenWindows().size();
  for (size_t i = 0; i < bar->Child("HelpMenu")->Count(); ++i) bar->Child("HelpMenu")->Item(i)->Action();
  platform::SetMessageHookForTesting(nullptr);
  EXPECT_FALSE(messaged);
  EXPECT_EQ(platform::OpenWindows().size(), windows);
  EXPECT_FALSE(platform::Runtime::QuitRequested());
}

// --- The start-up chain ------------------------------------------------------------------
// The run time's quit request and start-up failure flag last for the process, so the
// successful runs come first and the failing one last.

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileKind::ResetRegistryForTesting();
    platform::SetMessageHookForTesting([this](const std::string& text) { messages.push_back(text); });
    platform::Runtime::SetUnhandledExceptionHandlerForTesting(
        [this](std::exception_ptr exception) { unhandled.push_back(platform::Runtime::DescribeException(exception)); });
  }

  void TearDown() override {
    FileKind::SetFailingPropertyForTesting("");
    if (auto window = platform::ImplicitWindow("winMain.winMain")) window->Close();
    platform::SetMessageHookForTesting(nullptr);
    platform::Runtime::SetUnhandledExceptionHandlerForTesting(nullptr);
  }

  // One run of the whole chain, with a finaliser that counts that it ran.
  int Run(std::vector<std::string> arguments) {
    platform::Runtime::AddFinaliser([this] { ++finalisersRun; });
    arguments.insert(arguments.begin(), "orvane-master");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    char* envp[] = {nullptr};
    return RunApplication(static_cast<int>(arguments.size()), argv.data(), envp);
  }

  std::vector<std::string> messages, unhandled;
  int finalisersRun = 0;
};

TEST_F(StartupTest, StartsTheApplicationWithItsVersionDataMenuBarFileTypeAndWindow) {
  // Arguments change nothing.
  for (const auto& arguments : {std::vector<std::string>{}, std::vector<std::string>{"--reset", "-psn_0_4711", "song.wav"}}) {
    SCOPED_TRACE(arguments.size());
    FileKind::ResetRegistryForTesting();
    // Asked for before the loop runs, the quit ends the event loop as soon as it starts.
    platform::Runtime::Quit(0);
    EXPECT_EQ(Run(arguments), 0);
    EXPECT_EQ(finalisersRun, 1);
    finalisersRun = 0;
    EXPECT_TRUE(unhandled.empty());
    EXPECT_TRUE(messages.empty());

    EXPECT_TRUE(platform::Runtime::HighResolutionEnabled());
    EXPECT_TRUE(platform::Runtime::DarkModeEnabled());
    EXPECT_NE(platform::Runtime::InstalledExceptionRoutine(), nullptr);
    EXPECT_EQ(FileKind::RegistrationCount("All Audio"), 1);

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

TEST_F(StartupTest, AnExceptionWhileTheFileTypeIsBuiltStopsTheStartUpButNotTheShutDown) {
  ASSERT_EQ(platform::ImplicitWindow("winMain.winMain"), nullptr);
  const std::shared_ptr<platform::AppBase> applicationBefore = platform::Application();
  FileKind::SetFailingPropertyForTesting("Extensions");

  EXPECT_EQ(Run({}), 1);

  ASSERT_EQ(unhandled.size(), 1u);
  EXPECT_EQ(unhandled[0], "RuntimeException: The file type's Extensions could not be set.");
  EXPECT_EQ(platform::Application(), applicationBefore);  // no application object was made
  EXPECT_EQ(MainMenuBar::_implicitInstance, nullptr);
  EXPECT_EQ(platform::ImplicitWindow("winMain.winMain"), nullptr);
  EXPECT_TRUE(platform::OpenWindows().empty());
  EXPECT_FALSE(FileKind::IsRegistered("All Audio"));
  EXPECT_EQ(finalisersRun, 1);

  // With the framework's own handler, the user is told what went wrong.
  platform::Runtime::SetUnhandledExceptionHandlerForTesting(nullptr);
  EXPECT_EQ(Run({}), 1);
  EXPECT_EQ(messages, (std::vector<std::string>{"RuntimeException: The file type's Extensions could not be set."}));
  EXPECT_EQ(MainMenuBar::_implicitInstance, nullptr);
  EXPECT_EQ(platform::ImplicitWindow("winMain.winMain"), nullptr);
  EXPECT_EQ(finalisersRun, 2);
}

TEST_F(StartupTest, AnExceptionFromTheUnhandledExceptionHandlerStillEndsThroughTheExitStep) {
  platform::Runtime::SetUnhandledExceptionHandlerForTesting([this](std::exception_ptr exception) {
    unhandled.push_back(platform::Runtime::DescribeException(exception));
    throw platform::RuntimeException("handler failed");
  });
  FileKind::SetFailingPropertyForTesting("Name");
  EXPECT_EQ(Run({}), 1);
  EXPECT_EQ(unhandled.size(), 1u);
  EXPECT_EQ(finalisersRun, 1);
  EXPECT_EQ(MainMenuBar::_implicitInstance, nullptr);
}

// The version data stand before the menu bar is built: when building the bar fails (off the
// user-interface thread the framework refuses it), the application object holds them already,
// and the start-up ends there.
TEST_F(StartupTest, VersionDataAreSetBeforeTheMenuBarIsBuilt) {
  int status = -1;
  std::thread([&] { status = Run({}); }).join();
  EXPECT_EQ(status, 1);
  ASSERT_EQ(unhandled.size(), 1u);
  EXPECT_EQ(unhandled[0].rfind("ThreadAccessException: ", 0), 0u) << unhandled[0];
  std::shared_ptr<class App> app = App();
  ASSERT_TRUE(app);
  EXPECT_EQ(app->MajorVersion(), 1);
  EXPECT_EQ(app->StageCode(), 3);
  EXPECT_EQ(app->LongVersion(), "Orvane Software");
  EXPECT_EQ(app->ShortVersion(), "1.0.0.0");
  EXPECT_EQ(app->MenuBar(), nullptr);
  EXPECT_EQ(MainMenuBar::_implicitInstance, nullptr);
  EXPECT_EQ(platform::ImplicitWindow("winMain.winMain"), nullptr);
  EXPECT_EQ(finalisersRun, 1);
}

// An error that the initialisers left pending reaches the unhandled-exception handler before
// _Main takes any step of its own.
TEST_F(StartupTest, AnErrorLeftByTheInitialisersStopsMainBeforeItsFirstStep) {
  RunSystemInitialisers();
  platform::Runtime::Quit(0);  // should the start-up run after all, its event loop ends at once
  platform::Runtime::RunInitialisers({[] { throw platform::RuntimeException("initialiser failed"); }});
  _Main();
  EXPECT_EQ(unhandled, std::vector<std::string>{"RuntimeException: initialiser failed"});
  EXPECT_EQ(FileTypeGroup1::InputAudio(), nullptr);
  EXPECT_FALSE(FileKind::IsRegistered("All Audio"));
  EXPECT_EQ(MainMenuBar::_implicitInstance, nullptr);
  EXPECT_EQ(platform::ImplicitWindow("winMain.winMain"), nullptr);
}
