// The main window as built: its frame, its 40 controls with their records, colours and
// bindings, the accessors, and construction that fails part-way.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "support/MainWindowFixture.h"
#include "platform/Errors.h"
#include "platform/FileItem.h"
#include "platform/qt/Native.h"
#include "support/Ui.h"
#include "ui/main_window/layout/Construction.h"
#include "ui/main_window/winMain.h"

namespace {

using platform::VisualControl;

// The inherited fixture holds an open window along with messages, openAnswer and saveOffers, which
// the tests read or set. gtest makes a new fixture for each test, so none of these carries over to
// the next.
class LayoutTest : public MainWindowTest {
 protected:
  // A window not built yet, in place of the fixture's open one.
  void UseFreshWindow() {
    // The old window is closed before the pointer is replaced. The new one has no controls until a
    // test has them built or adds one itself.
    window->Close();
    window = std::make_shared<class winMain>();
  }

  // ControlByName gives a null pointer for an unknown name, and the cast gives one for a control
  // that isn't visual. The reference belongs to the current window, so fetch it again after
  // UseFreshWindow.
  VisualControl& Control(const std::string& name) {
    return platform::Deref(std::dynamic_pointer_cast<VisualControl>(window->ControlByName(name)));
  }

  // Raises DropObject on the control with a song and tells whether a handler took it: a
  // handler loads the song into the source field or, in a window that lacks a control it
  // writes, fails with an error that reaches the unhandled-exception report.
  bool DropReachesHandler(VisualControl& control) {
    // Null in a window whose construction stopped before txtInputPath was added; then only the
    // error report can show that a handler ran.
    auto source = platform::CastControl<platform::EntryField>(window->ControlByName("txtInputPath"));
    // Cleared first, or the path left by an earlier drop would count as a success for a control
    // with no handler.
    if (source) source->SetText("");
    const size_t reportsBefore = messages.size();
    platform::DropPayload payload({platform::FileItem::FromNativePath(SongPath())});
    control.RaiseDropObject(payload, platform::kDropActionCopy);
    // Two signs count, since a handler may run and still fail: either the path arrives in the
    // field or the number of reports grows. A control with nothing bound leaves both unchanged.
    return (source && source->Text() == SongPath()) || messages.size() > reportsBefore;
  }

  // Only builds the path. Song.wav doesn't exist until a test writes it.
  std::string SongPath() const { return (scratch.Path() / "Song.wav").string(); }

  testsupport::ScratchFolder scratch;
};

// The rows of both batches, in creation order.
std::vector<layout::ControlRow> AllRows() {
  // A copy, so tests can edit or drop rows without touching the batches. The insert needs both
  // iterators from one vector, so SecondBatch has to return a reference to the same one at each
  // call.
  std::vector<layout::ControlRow> rows = layout::FirstBatch();
  rows.insert(rows.end(), layout::SecondBatch().begin(), layout::SecondBatch().end());
  return rows;
}

TEST_F(LayoutTest, WindowFrameIsAFixedSizeTitledWindow) {
  EXPECT_EQ(window->Title(), "Orvane Master");
  EXPECT_FALSE(window->Resizeable());
  // The record's height, 682, is below its own MinimumHeight of 720. The window must still be
  // realised at 682, so code that applied the minimum to the opening size would fail here.
  EXPECT_EQ(window->RealisedWidth(), 740);
  EXPECT_EQ(window->RealisedHeight(), 682);
  EXPECT_EQ(window->Property("Height"), platform::PropertyValue(int64_t{682}));
  EXPECT_EQ(window->Property("MinimumHeight"), platform::PropertyValue(int64_t{720}));
  EXPECT_EQ(window->Property("HasMaximizeButton"), platform::PropertyValue(false));
  EXPECT_EQ(window->Property("HasBackgroundColor"), platform::PropertyValue(false));

  const ui::TitleBar bar = ui::TitleBarOf(*window);
  EXPECT_EQ(bar.title, "Orvane Master");
  EXPECT_TRUE(bar.closeButton);
  EXPECT_TRUE(bar.minimizeButton);
  EXPECT_FALSE(bar.maximizeButton);
  EXPECT_FALSE(bar.fullScreenButton);
  EXPECT_FALSE(bar.resizeable);
  // The point lies right of both frames, which end at 10 + 710 = 720, and above GroupBox1's top of
  // 20, so nothing but the window's ground is there. The mask drops the alpha byte.
  EXPECT_EQ(ui::PixelAt(*window, 730, 5) & 0xFFFFFF, 0xFFFFFFu) << "the background is white";
}

// The window opens in the middle of its screen's free area: centred across it, and centred
// down it as far as the window fits, its top never above the area's top. The frame that the
// window system draws around it may shift it by as much as the frame is wide.
TEST_F(LayoutTest, WindowOpensCentredOnItsScreen) {
  const QMainWindow& frame = *window->native().frame;
  ASSERT_TRUE(frame.screen());
  const QRect area = frame.screen()->availableGeometry();
  const QRect placed = frame.frameGeometry();
  // frameGeometry includes the window system's frame and geometry doesn't, so the differences are
  // the frame's total width and height; both are 0 where no frame is drawn.
  const int frameWidth = placed.width() - frame.geometry().width(), frameHeight = placed.height() - frame.geometry().height();
  ASSERT_LT(placed.width(), area.width()) << "the screen is wide enough to show the centring";
  // Left space minus right space. QRect's right() is left + width - 1 for both rectangles, so the
  // ones cancel. An unframed window 740 wide on an area from 0 to 1919 stands at 590 and ends at
  // 1329, leaving 590 on either side.
  EXPECT_LE(std::abs((placed.left() - area.left()) - (area.right() - placed.right())), frameWidth)
      << "the same space left and right: " << placed.left() << " from the left edge, at " << placed.width() << " wide";
  // spaceBelow turns negative when the window is taller than the area: an unframed 682 on 600 free
  // pixels gives 0 above and 599 - 681 = -82 below.
  const int spaceAbove = placed.top() - area.top(), spaceBelow = area.bottom() - placed.bottom();
  if (spaceBelow >= 0) {
    EXPECT_LE(std::abs(spaceAbove - spaceBelow), frameHeight)
        << "the same space above and below: " << spaceAbove << " above, " << spaceBelow << " below";
  } else {
    EXPECT_EQ(spaceAbove, 0) << "a window taller than the area starts at its top";
  }
}

// Both path fields are disabled, yet show their path black on white like the window around them.
TEST_F(LayoutTest, PathFieldsShowAWhiteGround) {
  for (platform::EntryField* field : {&window->txtInputPath(), &window->txtOutputPath()}) {
    SCOPED_TRACE(field->Name());
    EXPECT_FALSE(field->Enabled());
    // The centre of txtInputPath is 150 + 550 / 2 = 425 across and 48 + 30 / 2 = 63 down. With no
    // text in the field yet, no letter can cover that pixel.
    const int64_t middleX = field->Left() + field->Width() / 2, middleY = field->Top() + field->Height() / 2;
    EXPECT_EQ(ui::PixelAt(*window, middleX, middleY) & 0xFFFFFF, 0xFFFFFFu) << "the empty field's ground";
    const ui::DrawnColors drawn = ui::ColorsOf(*field);
    EXPECT_EQ(drawn.background & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(drawn.text & 0xFFFFFF, 0x000000u);
  }
}

// Tab moves the keyboard focus by TabIndex among the controls of each parent; the sliders
// follow at their frame's place. Disabled fields, labels, frames and the meter take no focus.
TEST_F(LayoutTest, TabVisitsTheControlsInTheirTabIndexOrder) {
  ui::Focus(window->btnMasterSong());
  const std::vector<std::string> visited = ui::TabCycle(*window);
  // From btnMasterSong at 25 the next place is GroupBox2's 34, where its sliders follow by their
  // own 0 to 8, then chkRemoveInaudibleAudio at 35. After that the order wraps to btnLoadSong at
  // 1, btnSaveAs at 3 and the boxes at 6, 7 and 8. The disabled fields at 2 and 4 are passed over.
  EXPECT_EQ(visited, (std::vector<std::string>{
                         "btnMasterSong", "sldInaudibleThreshold", "sldTrimThreshold", "sldClickSensitivity",
                         "sldNoiseGate", "sldBass", "sldMids", "sldTreble", "sldCompression", "sldOutputCeiling",
                         "chkRemoveInaudibleAudio", "btnLoadSong", "btnSaveAs", "chkRemoveClicks", "chkTrimDeadSpace",
                         "chkNormalize", "btnMasterSong"}));
}

// The widgets show what the records give: bold 14-pixel captions on the two frames and the
// three buttons, regular text on every other control that shows text, and the four tooltips.
TEST_F(LayoutTest, WidgetsShowTheirFontsAndTooltips) {
  const std::set<std::string> bold = {"GroupBox1", "GroupBox2", "btnLoadSong", "btnSaveAs", "btnMasterSong"};
  const std::set<std::string> withoutText = {"sldInaudibleThreshold", "sldTrimThreshold", "sldClickSensitivity",
                                             "sldNoiseGate", "sldBass", "sldMids", "sldTreble", "sldCompression",
                                             "sldOutputCeiling", "prgMastering"};
  const std::map<std::string, std::string> tooltips = {
      {"sldInaudibleThreshold", "Audio below this level for at least 0.5 seconds is removed."},
      {"chkRemoveInaudibleAudio", "Removes sustained near-silence within the song."},
      {"lblInaudibleThreshold", "The level used to identify inaudible audio."},
      {"lblInaudibleThresholdValue", "The current inaudible-audio threshold."},
  };
  ASSERT_EQ(window->ControlCount(), 40);
  for (int64_t i = 0; i < window->ControlCount(); ++i) {
    auto& control = dynamic_cast<VisualControl&>(*window->ControlAt(i));
    const std::string name = control.Name();
    const QWidget& widget = ui::WidgetOf(control);
    EXPECT_EQ(widget.toolTip().toStdString(), tooltips.count(name) ? tooltips.at(name) : "") << name;
    // Controls without text skip the font check, but only after their tooltip has been compared.
    if (withoutText.count(name)) continue;
    EXPECT_EQ(widget.font().bold(), bold.count(name) == 1) << name;
    if (bold.count(name)) {
      EXPECT_EQ(widget.font().pixelSize(), 14) << name;
    }
  }
}

struct AccessorCase {
  std::string name;
  // The accessors return references to different kinds, so each is wrapped to give the shared base
  // pointer, which can be compared with what ControlAt returns.
  std::function<platform::Control*(class winMain&)> get;
};

template <class Kind>
AccessorCase Accessor(const char* name, Kind& (winMain::*accessor)()) {
  // The lambda stores the member pointer and applies it to whichever window it is given. Its
  // declared return type converts the address of a Kind to Control*.
  return {name, [accessor](class winMain& window) -> platform::Control* { return &(window.*accessor)(); }};
}

TEST_F(LayoutTest, AccessorsFindAllFortyControlsInCreationOrder) {
  using W = class winMain;
  const AccessorCase accessors[] = {
      Accessor("GroupBox2", &W::GroupBox2),
      Accessor("sldInaudibleThreshold", &W::sldInaudibleThreshold),
      Accessor("sldTrimThreshold", &W::sldTrimThreshold),
      Accessor("sldClickSensitivity", &W::sldClickSensitivity),
      Accessor("sldNoiseGate", &W::sldNoiseGate),
      Accessor("sldBass", &W::sldBass),
      Accessor("sldMids", &W::sldMids),
      Accessor("sldTreble", &W::sldTreble),
      Accessor("sldCompression", &W::sldCompression),
      Accessor("sldOutputCeiling", &W::sldOutputCeiling),
      Accessor("GroupBox1", &W::GroupBox1),
      Accessor("btnLoadSong", &W::btnLoadSong),
      Accessor("txtInputPath", &W::txtInputPath),
      Accessor("btnSaveAs", &W::btnSaveAs),
      Accessor("txtOutputPath", &W::txtOutputPath),
      Accessor("chkRemoveClicks", &W::chkRemoveClicks),
      Accessor("chkTrimDeadSpace", &W::chkTrimDeadSpace),
      Accessor("chkNormalize", &W::chkNormalize),
      Accessor("lblTrimThreshold", &W::lblTrimThreshold),
      Accessor("lblClickSensitivity", &W::lblClickSensitivity),
      Accessor("lblNoiseGate", &W::lblNoiseGate),
      Accessor("lblBass", &W::lblBass),
      Accessor("lblMids", &W::lblMids),
      Accessor("lblTreble", &W::lblTreble),
      Accessor("lblCompression", &W::lblCompression),
      Accessor("lblOutputCeiling", &W::lblOutputCeiling),
      Accessor("lblTrimThresholdValue", &W::lblTrimThresholdValue),
      Accessor("lblClickSensitivityValue", &W::lblClickSensitivityValue),
      Accessor("lblNoiseGateValue", &W::lblNoiseGateValue),
      Accessor("lblBassValue", &W::lblBassValue),
      Accessor("lblMidsValue", &W::lblMidsValue),
      Accessor("lblTrebleValue", &W::lblTrebleValue),
      Accessor("lblCompressionValue", &W::lblCompressionValue),
      Accessor("lblOutputCeilingValue", &W::lblOutputCeilingValue),
      Accessor("btnMasterSong", &W::btnMasterSong),
      Accessor("prgMastering", &W::prgMastering),
      Accessor("lblStatus", &W::lblStatus),
      Accessor("lblInaudibleThreshold", &W::lblInaudibleThreshold),
      Accessor("lblInaudibleThresholdValue", &W::lblInaudibleThresholdValue),
      Accessor("chkRemoveInaudibleAudio", &W::chkRemoveInaudibleAudio),
  };
  ASSERT_EQ(window->ControlCount(), 40);
  for (int64_t i = 0; i < 40; ++i) {
    const AccessorCase& accessor = accessors[i];
    // Compares addresses, so an accessor must return the very control held at that place, and not
    // another of the same kind.
    EXPECT_EQ(accessor.get(*window), window->ControlAt(i).get()) << accessor.name;
    EXPECT_EQ(window->ControlAt(i)->Name(), accessor.name);
  }
}

TEST_F(LayoutTest, AccessorRaisesCastErrorForAnotherKindAndNilErrorForNothing) {
  UseFreshWindow();
  // The window holds one control, a button under a label's name. lblStatus finds it by name and
  // fails on its kind, while btnMasterSong finds nothing at all.
  window->AddControl("lblStatus", window->NewControl<platform::PressButton>());
  EXPECT_THROW(window->lblStatus(), platform::CastError);
  EXPECT_THROW(window->btnMasterSong(), platform::NilObjectError);
}

// Built but not opened, so every control shows what its record and colours gave it. (Where
// each control stands is checked with the records.)
TEST_F(LayoutTest, RecordsStandAfterConstructionAndCalledNoHandler) {
  UseFreshWindow();
  window->CreateControls();

  struct SliderCase {
    platform::ValueSlider& slider;
    int64_t value, minimum, maximum;
  };
  const SliderCase sliders[] = {
      {window->sldInaudibleThreshold(), -650, -900, -400}, {window->sldTrimThreshold(), -260, -360, -200},
      {window->sldClickSensitivity(), 50, 10, 100},        {window->sldNoiseGate(), -600, -800, -300},
      {window->sldBass(), 15, -80, 80},                    {window->sldMids(), 0, -80, 80},
      {window->sldTreble(), 10, -80, 80},                  {window->sldCompression(), 40, 0, 100},
      {window->sldOutputCeiling(), -40, -60, -1},
  };
  for (const SliderCase& c : sliders) {
    SCOPED_TRACE(c.slider.Name());
    EXPECT_EQ(c.slider.Value(), c.value);
    EXPECT_EQ(c.slider.MinimumValue(), c.minimum);
    EXPECT_EQ(c.slider.MaximumValue(), c.maximum);
    EXPECT_EQ(c.slider.LineStep(), 1);
    EXPECT_EQ(c.slider.PageStep(), 20);
    EXPECT_EQ(c.slider.Property("InitialParent"), platform::PropertyValue(std::string("GroupBox2")));
  }

  EXPECT_EQ(window->GroupBox2().Caption(), "Mastering Settings");
  EXPECT_EQ(window->GroupBox1().Caption(), "Files");
  EXPECT_EQ(window->btnLoadSong().Caption(), "Load Song...");
  EXPECT_EQ(window->btnSaveAs().Caption(), "Save As...");
  EXPECT_EQ(window->btnMasterSong().Caption(), "Master Song");
  EXPECT_TRUE(window->btnMasterSong().IsDefault());
  EXPECT_FALSE(window->btnLoadSong().IsDefault() || window->btnSaveAs().IsDefault());
  EXPECT_FALSE(window->btnLoadSong().IsCancel() || window->btnSaveAs().IsCancel() || window->btnMasterSong().IsCancel());

  for (platform::EntryField* field : {&window->txtInputPath(), &window->txtOutputPath()}) {
    EXPECT_FALSE(field->Enabled()) << field->Name();
    EXPECT_EQ(field->Text(), "") << field->Name();
  }
  for (platform::TickBox* box : {&window->chkRemoveClicks(), &window->chkTrimDeadSpace(), &window->chkNormalize(),
                                 &window->chkRemoveInaudibleAudio()}) {
    EXPECT_TRUE(box->Value()) << box->Name();
  }
  EXPECT_EQ(window->chkTrimDeadSpace().Caption(), "Trim dead space at beginning and end");
  EXPECT_EQ(window->prgMastering().Value(), 0.0);
  EXPECT_EQ(window->prgMastering().MaximumValue(), 100);
  EXPECT_FALSE(window->prgMastering().Indeterminate());

  const std::map<std::string, std::string> tooltips = {
      {"sldInaudibleThreshold", "Audio below this level for at least 0.5 seconds is removed."},
      {"chkRemoveInaudibleAudio", "Removes sustained near-silence within the song."},
      {"lblInaudibleThreshold", "The level used to identify inaudible audio."},
      {"lblInaudibleThresholdValue", "The current inaudible-audio threshold."},
  };
  for (const layout::ControlRow& row : AllRows()) {
    const std::string& name = layout::PlacementOf(row).name;
    EXPECT_EQ(Control(name).Tooltip(), tooltips.count(name) ? tooltips.at(name) : "") << name;
  }

  // The designer texts stand where a slider handler would have written its own.
  EXPECT_EQ(window->lblTrimThreshold().Text(), "Trim Threshold");
  EXPECT_EQ(window->lblMidsValue().Text(), "+0.0 dB");
  EXPECT_EQ(window->lblStatus().Text(), "Status");
  // Handler errors are reported through messages, so an empty list shows that none ran and failed.
  // The texts above show the rest: a slider handler would have changed "Trim Threshold" to "Trim
  // threshold dB".
  EXPECT_TRUE(messages.empty());
}

TEST_F(LayoutTest, EveryControlEventReachesTheWindowsHandler) {
  for (const layout::ControlRow& row : AllRows()) {
    const std::string& name = layout::PlacementOf(row).name;
    EXPECT_TRUE(DropReachesHandler(Control(name))) << name;
  }

  // Takes out the path that the last drop left, so btnMasterSong finds no song to work on.
  window->txtInputPath().SetText("");
  window->btnMasterSong().Press();
  // The whole list is compared, so the 40 drops before must have added no message: each was
  // handled without an error.
  EXPECT_EQ(messages, std::vector<std::string>{"Please choose both a song file and a destination."});
  // The file that btnLoadSong's handler receives as the choice, so the test has no dialog to
  // operate.
  openAnswer = platform::FileItem::FromNativePath(SongPath());
  window->btnLoadSong().Press();
  EXPECT_EQ(window->txtInputPath().Text(), SongPath());
  window->btnSaveAs().Press();
  EXPECT_EQ(saveOffers.size(), 1u);

  // Any slider's handler writes the captions' opening texts.
  for (platform::ValueSlider* slider :
       {&window->sldInaudibleThreshold(), &window->sldTrimThreshold(), &window->sldClickSensitivity(),
        &window->sldNoiseGate(), &window->sldBass(), &window->sldMids(), &window->sldTreble(),
        &window->sldCompression(), &window->sldOutputCeiling()}) {
    // Emptied for each slider, so the text found afterwards can only come from this slider's
    // handler.
    window->lblTrimThreshold().SetText("");
    ui::Focus(*slider);
    // The value has to change for the handler to run. All nine sliders start above their minimum,
    // sldOutputCeiling for example at -40 over -60, so Left has room to lower each.
    ui::PressKey(*window, Qt::Key_Left);
    EXPECT_EQ(window->lblTrimThreshold().Text(), "Trim threshold dB") << slider->Name();
  }
}

// Records which handler each drop reaches, and with which control, then handles it as the
// window does.
class RecordingWindow : public winMain {
 public:
  std::vector<std::string> reached;

// Expands to one override for a control: #control spells the name and ## joins it to _DropObject.
// The entry is written before the call to winMain, so it stands even if that handler throws.
// target.Name() adds the control actually passed, which exposes a handler bound to the wrong one.
// override makes the build fail for a name or kind that winMain doesn't declare as virtual.
#define RECORD_DROP(control, Kind)                                                          \
  void control##_DropObject(Kind& target, DropPayload* payload, int64_t action) override { \
    reached.push_back(#control "_DropObject on " + target.Name());                          \
    winMain::control##_DropObject(target, payload, action);                                 \
  }
  RECORD_DROP(GroupBox2, FrameBox)
  RECORD_DROP(sldInaudibleThreshold, ValueSlider)
  RECORD_DROP(sldTrimThreshold, ValueSlider)
  RECORD_DROP(sldClickSensitivity, ValueSlider)
  RECORD_DROP(sldNoiseGate, ValueSlider)
  RECORD_DROP(sldBass, ValueSlider)
  RECORD_DROP(sldMids, ValueSlider)
  RECORD_DROP(sldTreble, ValueSlider)
  RECORD_DROP(sldCompression, ValueSlider)
  RECORD_DROP(sldOutputCeiling, ValueSlider)
  RECORD_DROP(GroupBox1, FrameBox)
  RECORD_DROP(btnLoadSong, PressButton)
  RECORD_DROP(txtInputPath, EntryField)
  RECORD_DROP(btnSaveAs, PressButton)
  RECORD_DROP(txtOutputPath, EntryField)
  RECORD_DROP(chkRemoveClicks, TickBox)
  RECORD_DROP(chkTrimDeadSpace, TickBox)
  RECORD_DROP(chkNormalize, TickBox)
  RECORD_DROP(lblTrimThreshold, TextLabel)
  RECORD_DROP(lblClickSensitivity, TextLabel)
  RECORD_DROP(lblNoiseGate, TextLabel)
  RECORD_DROP(lblBass, TextLabel)
  RECORD_DROP(lblMids, TextLabel)
  RECORD_DROP(lblTreble, TextLabel)
  RECORD_DROP(lblCompression, TextLabel)
  RECORD_DROP(lblOutputCeiling, TextLabel)
  RECORD_DROP(lblTrimThresholdValue, TextLabel)
  RECORD_DROP(lblClickSensitivityValue, TextLabel)
  RECORD_DROP(lblNoiseGateValue, TextLabel)
  RECORD_DROP(lblBassValue, TextLabel)
  RECORD_DROP(lblMidsValue, TextLabel)
  RECORD_DROP(lblTrebleValue, TextLabel)
  RECORD_DROP(lblCompressionValue, TextLabel)
  RECORD_DROP(lblOutputCeilingValue, TextLabel)
  RECORD_DROP(btnMasterSong, PressButton)
  RECORD_DROP(prgMastering, ProgressMeter)
  RECORD_DROP(lblStatus, TextLabel)
  RECORD_DROP(lblInaudibleThreshold, TextLabel)
  RECORD_DROP(lblInaudibleThresholdValue, TextLabel)
  RECORD_DROP(chkRemoveInaudibleAudio, TickBox)
#undef RECORD_DROP

  void Event_DropObject(DropPayload* payload, int64_t action) override {
    reached.push_back("Event_DropObject");
    winMain::Event_DropObject(payload, action);
  }
};

// A song dropped at the centre of a control reaches that control's own handler; a drop on a
// frame's free area reaches the frame's, one beside every control the window's.
TEST_F(LayoutTest, ADropReachesTheHandlerOfTheControlUnderIt) {
  struct DropCase {
    const char* control;
    // Window coordinates, at the centre for all but the frames: sldBass is at 121 + 465 / 2 = 353
    // across, cut to a whole number, and 353 + 22 / 2 = 364 down. A frame uses a point near its
    // lower right corner, clear of other controls: 700, 530 in GroupBox2, which ends at 720 and
    // 548.
    int64_t x, y;
  };
  const DropCase cases[] = {
      {"GroupBox2", 700, 530},           {"sldInaudibleThreshold", 560, 216},  {"sldTrimThreshold", 353, 259},
      {"sldClickSensitivity", 353, 294}, {"sldNoiseGate", 353, 329},            {"sldBass", 353, 364},
      {"sldMids", 353, 399},             {"sldTreble", 353, 434},               {"sldCompression", 353, 469},
      {"sldOutputCeiling", 353, 501},    {"GroupBox1", 710, 100},               {"btnLoadSong", 80, 63},
      {"txtInputPath", 425, 63},         {"btnSaveAs", 80, 103},                {"txtOutputPath", 425, 103},
      {"chkRemoveClicks", 141, 181},     {"chkTrimDeadSpace", 141, 211},        {"chkNormalize", 170, 530},
      {"lblTrimThreshold", 64, 251},     {"lblClickSensitivity", 64, 286},      {"lblNoiseGate", 64, 321},
      {"lblBass", 64, 356},              {"lblMids", 64, 391},                  {"lblTreble", 64, 426},
      {"lblCompression", 64, 461},       {"lblOutputCeiling", 64, 496},         {"lblTrimThresholdValue", 659, 251},
      {"lblClickSensitivityValue", 659, 286}, {"lblNoiseGateValue", 659, 321},  {"lblBassValue", 659, 356},
      {"lblMidsValue", 659, 391},        {"lblTrebleValue", 659, 426},          {"lblCompressionValue", 659, 461},
      {"lblOutputCeilingValue", 659, 496}, {"btnMasterSong", 90, 579},          {"prgMastering", 437, 579},
      {"lblStatus", 360, 641},           {"lblInaudibleThreshold", 443, 211},   {"lblInaudibleThresholdValue", 679, 211},
      {"chkRemoveInaudibleAudio", 545, 181},
  };
  window->Close();
  auto recording = std::make_shared<RecordingWindow>();
  window = recording;
  // Called after the object is complete, so virtual calls made from it reach RecordingWindow's
  // overrides; from a C++ constructor of winMain they wouldn't.
  window->Constructor();
  const std::string song = SongPath();
  // The temporary stream closes at the end of the statement, so the file is written out before the
  // first drop.
  std::ofstream(song) << "x";
  for (const DropCase& c : cases) {
    recording->reached.clear();
    ui::DropFiles(*window, c.x, c.y, {"file://" + song});
    // Equality with a one-entry list also rules out a drop that is handled twice, by a control and
    // then by its frame or the window.
    EXPECT_EQ(recording->reached, std::vector<std::string>{std::string(c.control) + "_DropObject on " + c.control});
  }
  recording->reached.clear();
  // Free ground between the controls: GroupBox2 ends at 548, btnMasterSong at 560 + 38 = 598, and
  // lblStatus begins at 620.
  ui::DropFiles(*window, 370, 605, {"file://" + song});
  EXPECT_EQ(recording->reached, std::vector<std::string>{"Event_DropObject"});
  EXPECT_EQ(window->txtInputPath().Text(), song);
}

// Both batches, with the named row as edit leaves it.
template <class Row, class Edit>
std::vector<layout::ControlRow> AllRowsWith(const std::string& name, Edit edit) {
  std::vector<layout::ControlRow> rows = AllRows();
  for (layout::ControlRow& row : rows) {
    // Row can't be deduced from the arguments and must be the named row's real kind, or std::get
    // throws std::bad_variant_access. A name that no row has leaves the list as it was.
    if (layout::PlacementOf(row).name == name) edit(std::get<Row>(row));
  }
  return rows;
}

std::vector<layout::ControlRow> WithoutDropHandler(const std::string& buttonName) {
  // Only the drop binding is taken away; the row keeps its Pressed handler, which the last test
  // relies on.
  return AllRowsWith<layout::ButtonRow>(buttonName, [](layout::ButtonRow& row) { row.drop = nullptr; });
}

std::vector<layout::ControlRow> WithoutValueChangedHandler(const std::string& sliderName) {
  // Only the value event is removed. The row still has its drop handler, which the failure at the
  // event keeps from being bound.
  return AllRowsWith<layout::SliderRow>(sliderName, [](layout::SliderRow& row) { row.event = nullptr; });
}

// A second GroupBox1 (row 10) in front of lblStatus (row 36): the window refuses to add it.
std::vector<layout::ControlRow> WithDuplicateBeforeStatus() {
  std::vector<layout::ControlRow> rows = AllRows();
  const layout::ControlRow groupBox1 = rows[10];
  // Pushes lblStatus to 37 and makes 41 rows. The first GroupBox1 at 10 is built as usual, and
  // rows 0 to 35 are complete when the copy at 36 is refused.
  rows.insert(rows.begin() + 36, groupBox1);
  return rows;
}

// The second batch, then the first without the frame its sliders name as their parent.
std::vector<layout::ControlRow> SlidersWithoutTheirFrame() {
  // The ten rows of the second batch come first, so the first slider lands at index 10 and ten
  // finished controls stand before the failure.
  std::vector<layout::ControlRow> rows = layout::SecondBatch();
  for (const layout::ControlRow& row : layout::FirstBatch()) {
    if (layout::PlacementOf(row).name != "GroupBox2") rows.push_back(row);
  }
  return rows;
}

// A broken row fails one step of its control: the controls before it stand complete, the
// failing one only as far as its steps got, nothing after it exists, and the error reaches
// the caller as raised.
TEST_F(LayoutTest, FailureAtOneControlLeavesTheEarlierOnesCompleteAndEndsConstruction) {
  struct FaultCase {
    std::string fault;
    std::vector<layout::ControlRow> rows;
    size_t failingRow;  // the rows before it are complete
    std::string failing;
    // False when adding itself fails; true when the control is in the window already and its
    // properties or bindings fail.
    bool failingOneAdded;
    std::string errorKind, message;
  };
  const FaultCase cases[] = {
      {"add: a name the window holds", WithDuplicateBeforeStatus(), 36, "GroupBox1", false, "RunTimeError",
       "The window already has a control named GroupBox1."},
      {"properties: a parent the window lacks", SlidersWithoutTheirFrame(), 10, "sldInaudibleThreshold", true,
       "RunTimeError", "The window has no control GroupBox2 that can hold sldInaudibleThreshold."},
      {"bind: no ValueChanged handler", WithoutValueChangedHandler("sldBass"), 5, "sldBass", true,
       "NilObjectError", "The control sldBass has no ValueChanged handler."},
      {"bind: no DropObject handler", WithoutDropHandler("btnMasterSong"), 34, "btnMasterSong", true,
       "NilObjectError", "The control btnMasterSong has no DropObject handler."},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.fault);
    // Guards the case table: if the batches are reordered, failingRow may point at another
    // control, and the test stops here.
    ASSERT_EQ(layout::PlacementOf(c.rows[c.failingRow]).name, c.failing);
    UseFreshWindow();
    try {
      layout::BuildControls(*window, c.rows);
      ADD_FAILURE() << "construction did not fail";
    } catch (const platform::RunTimeError& error) {
      // Both error kinds arrive through the RunTimeError reference, so KindName has to tell them
      // apart.
      EXPECT_EQ(error.KindName(), c.errorKind);
      EXPECT_EQ(error.Message(), c.message);
    }

    // 36 for the refused name, 10 + 1 = 11 for the missing parent, 5 + 1 = 6 for sldBass and 34 +
    // 1 = 35 for btnMasterSong.
    const size_t inWindow = c.failingRow + (c.failingOneAdded ? 1 : 0);
    ASSERT_EQ(window->ControlCount(), static_cast<int64_t>(inWindow));
    // A failing control that was added keeps what its record set before the fault: its frame.
    for (size_t i = 0; i < inWindow; ++i) {
      const layout::Placement& at = layout::PlacementOf(c.rows[i]);
      EXPECT_EQ(window->ControlAt(static_cast<int64_t>(i))->Name(), at.name);
      // Holds even for the slider without a parent: its record lists Left near the start and
      // InitialParent last.
      EXPECT_EQ(Control(at.name).Left(), at.left) << at.name;
      // For the failing control the answer must be false, since its DropObject binding either was
      // not reached or was the step that failed.
      EXPECT_EQ(DropReachesHandler(Control(at.name)), i < c.failingRow) << at.name;
    }
    // Starts after the failing row, because the refused name GroupBox1 does exist, built from row
    // 10.
    for (size_t i = c.failingRow + 1; i < c.rows.size(); ++i) {
      const std::string& name = layout::PlacementOf(c.rows[i]).name;
      EXPECT_FALSE(window->ControlByName(name)) << name;
    }
  }
}

// The button's Pressed handler is bound before its DropObject binding fails.
TEST_F(LayoutTest, ButtonKeepsItsPressedHandlerWhenItsDropBindingFails) {
  UseFreshWindow();
  EXPECT_THROW(layout::BuildControls(*window, WithoutDropHandler("btnMasterSong")), platform::NilObjectError);
  // Both path fields stand already, from rows 12 and 14, and are empty, so the handler gets as far
  // as its message. Seeing the message proves the Pressed binding.
  window->btnMasterSong().Press();
  EXPECT_EQ(messages, std::vector<std::string>{"Please choose both a song file and a destination."});
}

}  // namespace
