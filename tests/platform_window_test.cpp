// A window with a few controls, driven by the events a user causes: construction without
// handler calls, the slider's value and live changes, the progress meter's rules, colours,
// file drops and their routing, the default button, fitted labels, the menu bar, closing and
// a failing construction.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/AppBase.h"
#include "platform/AppWindow.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/FileKind.h"
#include "platform/Menus.h"
#include "platform/Property.h"
#include "support/Ui.h"
#include "support/TestSupport.h"

namespace {

using platform::PropertyEntry;
using platform::PropertyRecord;

// The file kind registered in SetUpTestSuite and the windows' AcceptFileDrop calls are tied
// together by this text alone, so both must use the same constant.
const char* const kKind = "Test Audio";
constexpr uint32_t kWhite = platform::kWhite;
constexpr uint32_t kBlack = platform::kBlack;

// These helpers fix the type that a property value is stored as, whatever literal the caller
// writes: Int("Width", 740) stores an int64_t, not an int. Reading a property back compares typed
// values, as with int64_t{720} for MinimumHeight.
PropertyEntry Int(const char* name, int64_t value) { return {name, value}; }
PropertyEntry Flag(const char* name, bool value) { return {name, value}; }
PropertyEntry Text(const char* name, const std::string& value) { return {name, value}; }
PropertyEntry Single(const char* name, float value) { return {name, value}; }

// Gives the entries that the control records share. Left and Top are in window coordinates, even
// for a control that a frame holds.
std::vector<PropertyEntry> Frame(const char* name, int64_t left, int64_t top, int64_t width, int64_t height, int64_t tabIndex) {
  return {Text("Name", name),  Int("Index", -2147483648LL), Int("Left", left),         Int("Top", top),
          Int("Width", width), Int("Height", height),       Int("TabIndex", tabIndex), Flag("TabStop", true)};
}

// Takes its first list by value, so a shared list such as kFont12 is left unchanged. Order is
// kept, with the added entries last; that matters for records where one entry affects the next,
// such as a value and its range.
std::vector<PropertyEntry> Plus(std::vector<PropertyEntry> entries, const std::vector<PropertyEntry>& more) {
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

const std::vector<PropertyEntry> kFont12 = {
    Text("FontName", "System"), Single("FontSize", 12), Flag("Bold", false), {"FontUnit", uint8_t{0}}};

// A window built like the main window: a white background and a window record, then its
// controls, each added, coloured, given its record and bound in that order.
class TestWindow : public platform::AppWindow {
 public:
  // One delivered drop. The paths are copied out as text during the handler call, so a test can
  // check them later without touching the payload.
  struct Drop {
    std::string target;
    std::vector<std::string> paths;
  };

  std::string ClassName() const override { return "test.Window"; }

  // The handlers capture a plain this and so do not keep the window alive;
  // ClosingRaisesClosingOnceAndReleasesTheWindow depends on that. An event left unset here counts
  // as not handled, which the construction test checks with Paint.
  EventTable Events() override {
    ++eventTables;
    EventTable events;
    events.Layout = [this] { Layout(); };
    events.CreateControls = [this] { CreateAll(); };
    events.Opening = [this] { Opening(); };
    events.Closing = [this] { log.push_back("Closing"); };
    // The answer true refuses the drag, so the drop handler is then not called. The counter goes
    // up either way.
    events.DragEnter = [this](platform::DropPayload*, int64_t) {
      ++dragEnters;
      return refuseDrags;
    };
    events.DragOver = [this](int64_t, int64_t, platform::DropPayload*, int64_t) {
      ++dragOvers;
      return false;
    };
    // Takes drops on bare window area. A drop on a control goes to the handler that Build gives
    // that control, and is not reported here as well.
    events.DropObject = [this](platform::DropPayload* payload, int64_t) { Record("window", payload); };
    return events;
  }

  // Raises CastError if the control is of another kind. The reference does not keep the control
  // alive, so it is good only while the window holds the control.
  template <class Kind>
  Kind& Get(const std::string& name) {
    return *platform::CastControl<Kind>(ControlByName(name));
  }

  // Events in the order they happened, as "Opening", "Closing", "ValueChanged" or "Pressed:" and a
  // button's name. WindowTest::Log picks entries out by how they start.
  std::vector<std::string> log;
  std::vector<Drop> drops;
  std::vector<int64_t> sliderValues;
  int dragEnters = 0, dragOvers = 0;
  int eventTables = 0;  // how often the window asked for its event table
  bool refuseDrags = false;
  // Run at the end of CreateAll, while the window is still under construction. A test uses it to
  // add controls or to make construction fail.
  std::function<void()> extraControls;

 private:
  // Two entries disagree with the rest on purpose of the checks in
  // FixedWindowRealisesItsStoredSize: the minimum height of 720 is above the height of 682, and
  // HasBackgroundColor is false although a white background has just been set.
  void Layout() {
    SetBackgroundColor(platform::ColorGroup::FromColor(kWhite));
    platform::SetProperties(
        *this,
        PropertyRecord::Encode({Int("Width", 740), Int("Height", 682), Int("MinimumWidth", 700), Int("MinimumHeight", 720),
                                Int("MaximumWidth", 32000), Int("MaximumHeight", 32000), Int("Type", 0),
                                Text("Title", "Test Window"), Flag("HasCloseButton", true), Flag("HasMaximizeButton", false),
                                Flag("HasMinimizeButton", true), Flag("HasFullScreenButton", false), Flag("HasTitleBar", true),
                                Flag("Resizeable", false), Flag("FullScreen", false), Int("DefaultLocation", 2),
                                Flag("Visible", true), Flag("HasBackgroundColor", false)}));
  }

  // The control must be added first, because the colouring step and the record both find it by
  // name. The drop handler comes last, once the record has been applied.
  template <class Kind>
  Kind& Build(const std::string& name, const std::vector<PropertyEntry>& entries, const std::function<void(Kind&)>& colour = {}) {
    AddControl(name, NewControl<Kind>());
    if (colour) colour(Get<Kind>(name));
    platform::SetProperties(Get<Kind>(name), PropertyRecord::Encode(entries));
    Kind& control = Get<Kind>(name);
    // The name is captured by value: the parameter is a reference, and the handler runs long after
    // the caller's string may be gone.
    control.SetDropObjectHandler([this, name](platform::DropPayload* payload, int64_t) { Record(name, payload); });
    return control;
  }

  void CreateAll() {
    using namespace platform;
    // The frame has to come before the slider, whose record names it as InitialParent. A record
    // that names a parent the window does not hold raises RunTimeError.
    Build<FrameBox>("Frame", Plus(Frame("Frame", 10, 140, 710, 408, 34), {Text("Caption", "Settings"), Flag("Bold", true)}));
    // Value comes before the range, as in the layout's records.
    auto& slider = Build<ValueSlider>("Slider", Plus(Frame("Slider", 121, 248, 465, 22, 0),
                                                     {Int("Value", -260), Int("MinimumValue", -360), Int("MaximumValue", -200),
                                                      Int("LineStep", 1), Flag("AllowLiveScrolling", true), Int("PageStep", 20),
                                                      Int("TickMarkStyle", 0), Text("InitialParent", "Frame")}));
    // Bound after the record, and looks the slider up again at each call, so the logged value is
    // the one the slider holds at that moment.
    slider.SetValueChangedHandler([this] {
      log.push_back("ValueChanged");
      sliderValues.push_back(Get<ValueSlider>("Slider").Value());
    });
    Build<EntryField>("Field",
                      Plus(Frame("Field", 150, 48, 550, 30, 2),
                           Plus(kFont12, {Flag("Enabled", false), Text("Text", ""), Int("MaximumCharactersAllowed", 0)})),
                      [](EntryField& field) {
                        field.SetBackgroundColor(ColorGroup::FromColor(kWhite));
                        field.SetTextColor(ColorGroup::FromColor(kBlack));
                      });
    // Both buttons get TabIndex 25, so between them the tab order falls back on the order they are
    // made in: Default, then Other.
    for (const auto& [name, top, isDefault] : {std::tuple{"Default", 560, true}, std::tuple{"Other", 88, false}}) {
      // A copy the handler below can own. In C++17 a lambda cannot capture a structured binding
      // such as name.
      const std::string buttonName = name;
      auto& button = Build<PressButton>(
          buttonName, Plus(Frame(name, 20, top, 140, 38, 25), {Text("Caption", buttonName), Flag("Default", isDefault)}));
      button.SetPressedHandler([this, buttonName] { log.push_back("Pressed:" + buttonName); });
    }
    auto black = [](TextLabel& label) { label.SetTextColor(ColorGroup::FromColor(kBlack)); };
    Build<TextLabel>("Caption",
                     Plus(Frame("Caption", 20, 240, 89, 22, 17),
                          Plus(kFont12, {Flag("Multiline", false), Int("TextAlignment", 0), Text("Text", "Trim Threshold")})),
                     std::function<void(TextLabel&)>(black));
    Build<TextLabel>(
        "Status", Plus(Frame("Status", 20, 620, 680, 42, 27), Plus(kFont12, {Int("TextAlignment", 0), Text("Text", "Status")})),
        std::function<void(TextLabel&)>(black));
    // Value is written as a double here, unlike the slider's int64_t, and it reads back by name as
    // a double too (40.0 in the meter test).
    Build<ProgressMeter>(
        "Meter", Plus(Frame("Meter", 175, 568, 525, 22, 26),
                      {Flag("Indeterminate", false), {"Value", 0.0}, Int("MaximumValue", 100), Text("InitialParent", "")}));
    Build<TickBox>("Tick", Plus(Frame("Tick", 20, 170, 242, 22, 6),
                                Plus(kFont12, {Text("Caption", "Remove clicks"), Int("VisualState", 1)})));
    // Nine controls exist by now, so the tests that add more count on from nine.
    if (extraControls) extraControls();
  }

  // As the main window does when it opens: the window and every control take the kind.
  void Opening() {
    log.push_back("Opening");
    AcceptFileDrop(kKind);
    // Runs over the controls present at opening, extra ones included. One added later would not
    // accept the kind unless told to. Entries that are not visual controls are passed over by the
    // cast.
    for (int64_t i = 0; i < ControlCount(); ++i) {
      if (auto control = std::dynamic_pointer_cast<platform::VisualControl>(ControlAt(i))) control->AcceptFileDrop(kKind);
    }
  }

  // A null or empty payload still adds a Drop, with no paths, so the number of drops equals the
  // number of handler calls.
  void Record(const std::string& target, platform::DropPayload* payload) {
    Drop drop{target, {}};
    if (payload) {
      // The payload already stands on its first item, so that one is read before NextItem is
      // called. The Count check keeps an empty payload from being read. With two files the loop
      // reads, moves on, reads, and stops when NextItem returns false.
      for (bool more = payload->Count() > 0; more; more = payload->NextItem())
        drop.paths.push_back(payload->CurrentItem()->NativePath());
    }
    drops.push_back(drop);
  }
};

// An entry of the test menu that counts how often it is chosen.
class CountingEntry : public platform::MenuEntry {
 public:
  void Action() override { ++chosen; }
  int chosen = 0;
};

// The file kind, application and menu bar are set up once for the suite, while each test gets its
// own window and scratch folder.
class WindowTest : public ::testing::Test {
 protected:
  // The kind must be known before a window opens, since Opening refers to it by name, and the
  // application must exist before it can take the menu bar.
  static void SetUpTestSuite() {
    platform::FileKind kind;
    kind.SetName(kKind);
    kind.SetExtensions(".wav;.aiff");
    kind.ToText();
    // Another suite in the same program may have registered an application already; that one is
    // then kept.
    if (!platform::Application()) platform::RegisterApplication(std::make_shared<platform::AppBase>());
    auto bar = std::make_shared<platform::MenuBarBase>();
    auto file = std::make_shared<platform::MenuEntry>();
    file->SetText("&File");
    // Kept in a static member as well as in the menu, so that a test can read its count after
    // choosing it.
    openEntry = std::make_shared<CountingEntry>();
    openEntry->SetText("&Open");
    openEntry->SetShortcut("Cmd+O");
    auto separator = std::make_shared<platform::MenuEntry>();
    separator->SetText("-");
    auto plain = std::make_shared<platform::MenuEntry>();
    plain->SetText("&Plain");
    file->AddMenu(openEntry);
    file->AddMenu(separator);
    file->AddMenu(plain);
    bar->AddMenu(file);
    platform::Application()->SetMenuBar(bar);
  }
  // The application outlives the suite, so the bar is taken off it here, and the static pointer is
  // let go so that the entry does not last until the program ends.
  static void TearDownTestSuite() {
    platform::Application()->SetMenuBar(nullptr);
    openEntry.reset();
  }

  void SetUp() override { Open(); }

  // Closes what OpenWindows lists, not just the current window: a test that calls Open again
  // leaves the SetUp window open with the member pointing at the new one. Events are processed
  // last, after the fixture has given up its own hold.
  void TearDown() override {
    for (const auto& open : platform::OpenWindows()) open->Close();
    window.reset();
    ui::ProcessEvents();
  }

  // The member is set before Constructor runs, because extraControls reaches the new window
  // through it. It also means that after a failed construction the member still points at the
  // half-built window, which the last test inspects.
  void Open(std::function<void()> extraControls = {}) {
    window = std::make_shared<TestWindow>();
    window->extraControls = std::move(extraControls);
    window->Constructor();
    ui::ProcessEvents();
  }

  // The name goes into the URL as it stands, without percent-encoding, so tests should use plain
  // file names. PathOf gives the form a drop is expected to deliver for the same name.
  std::string FileUrl(const std::string& name) const { return "file://" + (folder.Path() / name).string(); }
  std::string PathOf(const std::string& name) const { return (folder.Path() / name).string(); }

  // Drops at the centre of the named control, or at a bare point of the window.
  void DropOn(const std::string& name, const std::vector<std::string>& urls) {
    // The bare point lies between controls: the meter ends at y = 568 + 22 = 590 and the status
    // label starts at 620, so y = 600 hits neither.
    int64_t x = 370, y = 600;
    if (!name.empty()) {
      auto& control = window->Get<platform::VisualControl>(name);
      // Whole-number division is close enough for a centre. The slider gives x = 121 + 232 = 353
      // and y = 248 + 11 = 259. No frame offset is added, since Left and Top are window
      // coordinates.
      x = control.Left() + control.Width() / 2;
      y = control.Top() + control.Height() / 2;
    }
    ui::DropFiles(*window, x, y, urls);
  }

  // Matches the start of an entry: "Pressed" finds the presses of both buttons, "Pressed:Other"
  // those of one.
  std::vector<std::string> Log(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& entry : window->log) {
      if (entry.rfind(prefix, 0) == 0) found.push_back(entry);
    }
    return found;
  }

  // Shared by the whole suite, so its count carries over from test to test. The menu test expects
  // exactly 1, and another test that chose Open would upset it.
  static inline std::shared_ptr<CountingEntry> openEntry;
  // Declared before the window, so it is destroyed after it.
  testsupport::ScratchFolder folder{"platform-window"};
  std::shared_ptr<TestWindow> window;
};

TEST_F(WindowTest, ConstructionAppliesRecordsWithoutRaisingEventsThenOpens) {
  // The whole log is compared, so a ValueChanged or Pressed entry from construction would fail the
  // test, not just a missing Opening.
  EXPECT_EQ(window->log, std::vector<std::string>{"Opening"});
  auto& slider = window->Get<platform::ValueSlider>("Slider");
  EXPECT_EQ(slider.Value(), -260);  // set before its range, and kept
  EXPECT_EQ(slider.MinimumValue(), -360);
  EXPECT_EQ(slider.MaximumValue(), -200);
  EXPECT_EQ(slider.Left(), 121);  // window coordinates, though the frame holds it
  EXPECT_EQ(slider.Top(), 248);
  EXPECT_EQ(window->Get<platform::TickBox>("Tick").Value(), true);
  EXPECT_FALSE(window->Get<platform::EntryField>("Field").Enabled());

  // Creation order, which is also the order of ControlAt. A control added to CreateAll has to be
  // added here too.
  const std::vector<std::string> names = {"Frame", "Slider", "Field", "Default", "Other", "Caption", "Status", "Meter", "Tick"};
  ASSERT_EQ(window->ControlCount(), static_cast<int64_t>(names.size()));
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(window->ControlAt(static_cast<int64_t>(i))->Name(), names[i]);
  // A missing name is an ordinary answer, null, while a name used twice or a cast to the wrong
  // kind raises an exception.
  EXPECT_EQ(window->ControlByName("Missing"), nullptr);
  EXPECT_THROW(window->AddControl("Slider", window->NewControl<platform::ValueSlider>()), platform::RunTimeError);
  EXPECT_THROW(platform::CastControl<platform::TextLabel>(window->ControlByName("Slider")), platform::CastError);

  // The window is found by the text its ClassName returns.
  EXPECT_EQ(platform::ImplicitWindow("test.Window"), window);
  EXPECT_EQ(platform::OpenWindows(), std::vector<std::shared_ptr<platform::AppWindow>>{window});
  EXPECT_TRUE(platform::IsEventHandled(*window, "Closing"));
  EXPECT_FALSE(platform::IsEventHandled(*window, "Paint"));
}

// The content area is exactly Width x Height though the stored minimum height is larger;
// both read back as stored, and the white background is painted.
TEST_F(WindowTest, FixedWindowRealisesItsStoredSize) {
  EXPECT_EQ(window->Width(), 740);
  EXPECT_EQ(window->Height(), 682);
  EXPECT_EQ(window->Property("MinimumHeight"), platform::PropertyValue(int64_t{720}));
  EXPECT_EQ(window->Property("HasBackgroundColor"), platform::PropertyValue(false));
  EXPECT_EQ(window->Title(), "Test Window");
  EXPECT_FALSE(window->Resizeable());
  EXPECT_EQ(window->RealisedWidth(), 740);
  EXPECT_EQ(window->RealisedHeight(), 682);
  // Two points near opposite corners and clear of every control: the frame ends at x = 720 and the
  // status label at y = 662, so both show the window's own background.
  EXPECT_EQ(ui::PixelAt(*window, 3, 3), kWhite);
  EXPECT_EQ(ui::PixelAt(*window, 730, 670), kWhite);
}

TEST_F(WindowTest, SliderReportsKeyboardDragAndTrackChangesAsTheyHappen) {
  auto& slider = window->Get<platform::ValueSlider>("Slider");
  // The keys below are sent to the window, so the slider needs the focus to receive them.
  ui::Focus(slider);
  ui::PressKey(*window, Qt::Key_Right);
  // One LineStep to the right: -260 + 1.
  EXPECT_EQ(slider.Value(), -259);
  ui::PressKey(*window, Qt::Key_Home);
  EXPECT_EQ(slider.Value(), -360);
  EXPECT_EQ(window->sliderValues, (std::vector<int64_t>{-259, -360}));

  window->sliderValues.clear();
  ui::DragSlider(slider, 1.0, 8);
  // A lower bound, not an exact count of the reports. The order check beside it allows
  // neighbouring values to be equal.
  EXPECT_GE(window->sliderValues.size(), 4u);  // intermediate positions are reported too
  EXPECT_TRUE(std::is_sorted(window->sliderValues.begin(), window->sliderValues.end()));
  EXPECT_EQ(slider.Value(), -200);

  window->sliderValues.clear();
  ui::ClickTrack(slider, 0.0);
  // The slider stands at -200 after the drag and PageStep is 20, so a click at the low end gives
  // -220 and not the minimum of -360.
  EXPECT_EQ(window->sliderValues, std::vector<int64_t>{-220});  // one page towards the click

  slider.SetValue(-300);  // code that changes a slider after construction reports it too
  EXPECT_EQ(window->sliderValues.back(), -300);
}

TEST_F(WindowTest, SliderKeepsARequestedValueUntilTheRangeHoldsIt) {
  auto& slider = window->Get<platform::ValueSlider>("Slider");
  // 50 lies outside the old range of -360 to -200 when it is set. If it were clamped for good at
  // that point it would become -200, and then 0 once the range was 0 to 100.
  platform::SetProperties(slider, PropertyRecord::Encode({Int("Value", 50), Int("MinimumValue", 0), Int("MaximumValue", 100)}));
  EXPECT_EQ(slider.Value(), 50);
  EXPECT_TRUE(window->sliderValues.empty());  // nothing is reported while a record is applied
}

// What a typed setter changes, the property of that name reads back, and the other way round.
TEST_F(WindowTest, TypedAccessorsAndPropertiesByNameShowOneState) {
  auto& slider = window->Get<platform::ValueSlider>("Slider");
  slider.SetValue(-300);
  EXPECT_EQ(slider.Property("Value"), platform::PropertyValue(int64_t{-300}));
  // The value asked for is -300. A minimum of -250 pushes the visible value up to -250 without
  // forgetting the -300, so lowering the minimum again brings it back.
  slider.SetProperty("MinimumValue", int64_t{-250});
  EXPECT_EQ(slider.MinimumValue(), -250);
  EXPECT_EQ(slider.Value(), -250);
  slider.SetProperty("MinimumValue", int64_t{-360});
  EXPECT_EQ(slider.Value(), -300);  // back to the value asked for

  auto& field = window->Get<platform::EntryField>("Field");
  field.SetText("/music/song.wav");
  EXPECT_EQ(field.Property("Text"), platform::PropertyValue(std::string("/music/song.wav")));
  field.SetEnabled(true);
  EXPECT_EQ(field.Property("Enabled"), platform::PropertyValue(true));
  field.SetProperty("Enabled", false);
  EXPECT_FALSE(field.Enabled());
  // Checks the widget itself, so the stored property and what the user sees cannot drift apart
  // unnoticed.
  EXPECT_FALSE(ui::WidgetOf(field).isEnabled());

  auto& status = window->Get<platform::TextLabel>("Status");
  status.SetText("Ready to master.");
  EXPECT_EQ(status.Property("Text"), platform::PropertyValue(std::string("Ready to master.")));

  auto& tick = window->Get<platform::TickBox>("Tick");
  tick.SetValue(false);
  // The tick box's state is a number by name and a bool through the typed accessor: 0 for false, 1
  // for true.
  EXPECT_EQ(tick.Property("VisualState"), platform::PropertyValue(int64_t{0}));
  tick.SetProperty("VisualState", int64_t{1});
  EXPECT_TRUE(tick.Value());

  auto& button = window->Get<platform::PressButton>("Other");
  button.SetProperty("Left", int64_t{30});
  EXPECT_EQ(button.Left(), 30);
  EXPECT_EQ(button.Caption(), "Other");
  EXPECT_FALSE(button.IsDefault());
}

TEST_F(WindowTest, ProgressMeterIgnoresValuesWhileIndeterminate) {
  auto& meter = window->Get<platform::ProgressMeter>("Meter");
  meter.SetValue(40);
  meter.SetIndeterminate(true);
  // Values set in this mode are dropped, not saved for later: once the mode is off the meter shows
  // 40, not 70, and its maximum is still 100.
  meter.SetValue(70);
  meter.SetMaximumValue(500);
  meter.SetIndeterminate(true);  // already so: nothing changes
  EXPECT_TRUE(meter.Indeterminate());
  EXPECT_EQ(meter.Value(), 40);
  EXPECT_EQ(meter.MaximumValue(), 100);
  meter.SetIndeterminate(false);
  EXPECT_EQ(meter.Value(), 40);
  EXPECT_EQ(meter.Property("Value"), platform::PropertyValue(40.0));

  // A record that turns the mode off first sets its value and maximum whatever the state.
  meter.SetIndeterminate(true);
  platform::SetProperties(meter,
                           PropertyRecord::Encode({Flag("Indeterminate", false), {"Value", 0.0}, Int("MaximumValue", 100)}));
  EXPECT_FALSE(meter.Indeterminate());
  EXPECT_EQ(meter.Value(), 0);
}

// The busy state is a block that moves along the bar, and only while the bar is busy and shown.
TEST_F(WindowTest, ProgressMeterShowsItsBusyStateOnlyWhileBusyAndShown) {
  auto& meter = window->Get<platform::ProgressMeter>("Meter");
  EXPECT_FALSE(ui::ShowsBusy(meter));
  meter.SetIndeterminate(true);
  EXPECT_TRUE(ui::ShowsBusy(meter));
  // Movement is checked by comparing drawn images. WaitFor leaves time for the animation to
  // advance, so the test does not depend on a fixed delay.
  const std::string before = ui::RenderedImage(meter);
  EXPECT_TRUE(ui::WaitFor([&] { return ui::RenderedImage(meter) != before; }, "the busy block to move"));
  // Hiding stops the busy display but does not end the mode, so showing the meter again brings the
  // display back with no new SetIndeterminate call.
  meter.SetProperty("Visible", false);
  EXPECT_FALSE(ui::ShowsBusy(meter));
  meter.SetProperty("Visible", true);
  EXPECT_TRUE(ui::ShowsBusy(meter));
  meter.SetIndeterminate(false);
  EXPECT_FALSE(ui::ShowsBusy(meter));
}

TEST_F(WindowTest, PathFieldAndLabelsDrawBlackOnWhiteEnabledOrNot) {
  auto& field = window->Get<platform::EntryField>("Field");
  auto& label = window->Get<platform::TextLabel>("Caption");
  // Qt palettes have separate colours for disabled widgets, so both states are checked; a colour
  // set for the enabled state alone would fail the first round.
  for (bool enabled : {false, true}) {
    SCOPED_TRACE(enabled ? "enabled" : "disabled");
    field.SetEnabled(enabled);
    label.SetEnabled(enabled);
    ui::ProcessEvents();
    EXPECT_EQ(ui::ColorsOf(field).text, kBlack);
    EXPECT_EQ(ui::ColorsOf(field).background, kWhite);
    EXPECT_EQ(ui::ColorsOf(label).text, kBlack);
    EXPECT_EQ(ui::PixelAt(*window, 650, 63), kWhite);  // inside the field, right of any text
  }
}

TEST_F(WindowTest, FieldKeepsAProgramSetTextWhole) {
  auto& field = window->Get<platform::EntryField>("Field");
  // The path is 1 + 40000 + 4 = 40005 characters long. A QLineEdit cuts text at 32767 unless its
  // limit is raised, so a shorter path would not show the loss.
  const std::string path = "/" + std::string(40000, 'p') + ".wav";
  field.SetText(path);
  EXPECT_EQ(field.Text(), path);
  EXPECT_EQ(ui::DisplayedText(field), path);
}

TEST_F(WindowTest, DropsReachTheControlUnderThePointDisabledOrInsideAFrame) {
  const std::string song = FileUrl("song.wav");
  struct Case {
    const char* dropOn;
    const char* reaches;
  };
  // The frame's centre is (10 + 355, 140 + 204) = (365, 344), well below the slider, which ends at
  // y = 270, so the drop meets the frame itself.
  const Case cases[] = {
      {"Field", "Field"},    // disabled
      {"Slider", "Slider"},  // inside the frame
      {"Frame", "Frame"},    // its free area: the frame's centre lies between controls
      {"Status", "Status"}, {"Meter", "Meter"}, {"Default", "Default"}, {"", "window"},  // the bare window
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dropOn);
    // Cleared for each case, so a size of one proves that a single target got the drop and that it
    // did not go on to the window as well.
    window->drops.clear();
    DropOn(c.dropOn, {song});
    ASSERT_EQ(window->drops.size(), 1u);
    EXPECT_EQ(window->drops[0].target, c.reaches);
    EXPECT_EQ(window->drops[0].paths, std::vector<std::string>{PathOf("song.wav")});
  }
  EXPECT_EQ(window->Get<platform::EntryField>("Field").Text(), "");  // no URL typed into the field
  EXPECT_TRUE(Log("Pressed").empty());                               // a drop presses no button
}

TEST_F(WindowTest, DropsWithoutAnAcceptedLocalFileAreIgnored) {
  // The first has the wrong extension and the second the right one but no local file. In the
  // third, "song.wav.txt" is judged by its last extension, and the other entry is again remote.
  const std::vector<std::vector<std::string>> ignored = {
      {FileUrl("notes.txt")},
      {"https://example.com/song.wav"},
      {FileUrl("song.wav.txt"), "ftp://example.com/b.aiff"},
  };
  for (const auto& urls : ignored) {
    SCOPED_TRACE(urls.front());
    DropOn("Field", urls);
    DropOn("", urls);
  }
  EXPECT_TRUE(window->drops.empty());
  // Such a drag is turned away before the window's own DragEnter handler is asked.
  EXPECT_EQ(window->dragEnters, 0);
}

TEST_F(WindowTest, SeveralFilesArriveInTheirOrderWithoutTheOthers) {
  // A folder counts as a file of the kind if its name has an accepted extension. Extensions are
  // compared without regard to case, and the slash that ends the folder's URL is not part of the
  // delivered path.
  std::filesystem::create_directory(folder.Path() / "Album.AIFF");
  DropOn("Caption", {FileUrl("a.wav"), FileUrl("notes.txt"), FileUrl("B.WAV"), "https://x/c.wav", FileUrl("Album.AIFF") + "/"});
  ASSERT_EQ(window->drops.size(), 1u);
  EXPECT_EQ(window->drops[0].target, "Caption");
  EXPECT_EQ(window->drops[0].paths, (std::vector<std::string>{PathOf("a.wav"), PathOf("B.WAV"), PathOf("Album.AIFF")}));
}

TEST_F(WindowTest, WindowDragHandlersAreAskedAndATrueAnswerRefusesTheDrag) {
  DropOn("Tick", {FileUrl("song.wav")});
  // The tick box has a drop handler but no drag handlers, so the window is asked on its behalf.
  EXPECT_EQ(window->dragEnters, 1);
  EXPECT_EQ(window->dragOvers, 1);
  EXPECT_EQ(window->drops.size(), 1u);

  window->refuseDrags = true;
  DropOn("Tick", {FileUrl("song.wav")});
  EXPECT_EQ(window->dragEnters, 2);
  EXPECT_EQ(window->drops.size(), 1u);
  EXPECT_EQ(window->eventTables, 1);  // taken once, at construction, for every delivery after it
}

TEST_F(WindowTest, ReturnPressesTheDefaultButtonOnlyWhileItIsEnabled) {
  ui::PressKey(*window, Qt::Key_Return);
  // Qt has separate codes for the main Return key and the keypad's Enter, so each is tried.
  ui::PressKey(*window, Qt::Key_Enter);
  EXPECT_EQ(Log("Pressed"), (std::vector<std::string>{"Pressed:Default", "Pressed:Default"}));

  window->Get<platform::PressButton>("Default").SetEnabled(false);
  ui::PressKey(*window, Qt::Key_Return);
  // A disabled button ignores a press made from code as well as the key, so the count stays at
  // two.
  window->Get<platform::PressButton>("Default").Press();
  EXPECT_EQ(Log("Pressed").size(), 2u);

  ui::Click(window->Get<platform::PressButton>("Other"));
  window->Get<platform::PressButton>("Other").Press();
  EXPECT_EQ(Log("Pressed:Other").size(), 2u);
}

// Tab follows TabIndex, not the order the controls were made in, and a control that takes no
// focus (the label between the two extra buttons, the meter, the frame) does not break it.
TEST_F(WindowTest, TabFollowsTabIndexPastControlsThatTakeNoFocus) {
  // Opens a second window in place of the SetUp one. The function runs inside Open, when the
  // member already points at the new window.
  Open([this] {
    const auto add = [this](const char* name, std::shared_ptr<platform::VisualControl> control, int64_t left,
                            int64_t tabIndex, const PropertyEntry& text) {
      window->AddControl(name, control);
      platform::SetProperties(*control, PropertyRecord::Encode(Plus(Frame(name, left, 88, 100, 30, tabIndex), {text})));
    };
    // Made in the reverse of their TabIndex order, 42, 41, 40, so creation order and tab order
    // give different results.
    add("Late", window->NewControl<platform::PressButton>(), 540, 42, Text("Caption", "Late"));
    add("Between", window->NewControl<platform::TextLabel>(), 420, 41, Text("Text", "Between"));
    add("Early", window->NewControl<platform::PressButton>(), 300, 40, Text("Caption", "Early"));
  });
  ui::Focus(window->Get<platform::TickBox>("Tick"));
  // The slider's own TabIndex of 0 counts within its frame, and the frame's 34 places it among the
  // window's controls, after the buttons at 25 and before Early at 40. The field, with TabIndex 2,
  // is absent because it is disabled.
  EXPECT_EQ(ui::TabCycle(*window),
            (std::vector<std::string>{"Tick", "Default", "Other", "Slider", "Early", "Late", "Tick"}));
}

TEST_F(WindowTest, LabelsAndTickBoxesShrinkALongTextToOneLineBeforeShorteningIt) {
  auto& tick = window->Get<platform::TickBox>("Tick");
  tick.SetProperty("Caption", std::string("Trim dead space at beginning and end"));
  EXPECT_TRUE(ui::TextFits(tick));
  EXPECT_EQ(ui::DisplayedText(tick), "Trim dead space at beginning and end");

  auto& caption = window->Get<platform::TextLabel>("Caption");
  // The label is just 89 wide, so the text has to be drawn smaller to stay whole.
  caption.SetText("Trim threshold dB");
  EXPECT_TRUE(ui::TextFits(caption));
  EXPECT_EQ(ui::DisplayedText(caption), "Trim threshold dB");
  EXPECT_EQ(caption.Property("TextAlignment"), platform::PropertyValue(int64_t{1}));  // 0 is the same as 1

  auto& status = window->Get<platform::TextLabel>("Status");
  const std::string saved = "Saved: /home/someone/Music/Projects/2024/Album sessions/final mixes/Track 07_mastered.wav";
  status.SetText(saved);
  EXPECT_TRUE(ui::TextFits(status));

  // Too long for the 680-wide label even when shrunk. The start and the end of the text stay
  // visible, and Text still returns the full string.
  const std::string endless = "Saved: /" + std::string(300, 'x') + "/Track 07_mastered.wav";
  status.SetText(endless);
  EXPECT_FALSE(ui::TextFits(status));
  const std::string shown = ui::DisplayedText(status);
  EXPECT_EQ(shown.rfind("Saved: /", 0), 0u);
  EXPECT_NE(shown.find("\xE2\x80\xA6"), std::string::npos);  // shortened in the middle
  EXPECT_EQ(shown.substr(shown.size() - 3), "wav");
  EXPECT_EQ(status.Text(), endless);
}

TEST_F(WindowTest, MenuBarShowsTheApplicationsMenus) {
  // Each line is the path through the menus, then a tab and the shortcut if there is one. The
  // "Cmd+O" set in SetUpTestSuite appears as Ctrl+O here.
  EXPECT_EQ(ui::MenuBarLines(*window), (std::vector<std::string>{"&File/&Open\tCtrl+O", "&File/-", "&File/&Plain"}));
  EXPECT_TRUE(ui::ChooseMenuItem(*window, "&File", "&Open"));
  EXPECT_EQ(openEntry->chosen, 1);
  EXPECT_TRUE(ui::ChooseMenuItem(*window, "&File", "&Plain"));  // does nothing
  EXPECT_FALSE(ui::ChooseMenuItem(*window, "&File", "&Missing"));
}

TEST_F(WindowTest, ClosingRaisesClosingOnceAndReleasesTheWindow) {
  // A weak pointer does not hold the window, so it can show at the end whether anything else still
  // does.
  std::weak_ptr<TestWindow> weak = window;
  window->Close();
  window->Close();
  EXPECT_EQ(Log("Closing").size(), 1u);
  EXPECT_FALSE(window->IsOpen());
  EXPECT_TRUE(platform::OpenWindows().empty());
  EXPECT_EQ(platform::ImplicitWindow("test.Window"), nullptr);
  window.reset();
  ui::ProcessEvents();
  EXPECT_TRUE(weak.expired());
}

TEST_F(WindowTest, AFailingConstructionReachesTheCallerAndKeepsNoWindow) {
  // The SetUp window has the same class name, so it must be gone first; otherwise the checks for
  // no open window and no implicit window would find that one.
  window->Close();
  window.reset();
  ui::ProcessEvents();

  // A control whose record names a parent that does not exist.
  EXPECT_THROW(Open([this] {
                 // Adding the control succeeds and applying its record fails, so the orphan is
                 // counted: nine from CreateAll plus one.
                 window->AddControl("Orphan", window->NewControl<platform::TextLabel>());
                 platform::SetProperties(window->Get<platform::TextLabel>("Orphan"),
                                          PropertyRecord::Encode({Text("InitialParent", "Nowhere")}));
               }),
               platform::RunTimeError);
  EXPECT_EQ(window->ControlCount(), 10);  // the controls added so far stay
  EXPECT_TRUE(Log("Opening").empty());
  EXPECT_TRUE(platform::OpenWindows().empty());

  // A second control under a name the window holds already.
  EXPECT_THROW(Open([this] { window->AddControl("Slider", window->NewControl<platform::TextLabel>()); }),
               platform::RunTimeError);
  // Here AddControl itself refuses the name, even for a control of another kind, so nothing is
  // added to the nine.
  EXPECT_EQ(window->ControlCount(), 9);
  EXPECT_TRUE(Log("Opening").empty());
  EXPECT_TRUE(platform::OpenWindows().empty());
  EXPECT_EQ(platform::ImplicitWindow("test.Window"), nullptr);
}

}  // namespace
