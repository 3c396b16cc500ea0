// The byte form of every layout record, written out here value by value and encoded by a
// small encoder of this file's own, against what the layout code produces: the window's
// record and the records of all 40 controls, in creation order, each also read back with the
// types its control declares.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <QRect>
#include <QWidget>
#include <memory>

#include "platform/qt/Native.h"
#include "ui/main_window/layout/Construction.h"
#include "ui/main_window/winMain.h"

namespace {

// One expected entry: the property's name and its value already in bytes.
struct Entry {
  std::string name;
  std::string value;
  bool isText = false;  // a 4-byte count, then the UTF-8 bytes
  // Name, one space, value, with no type code and nothing between entries. Flag("Visible", true)
  // gives the seven letters, 0x20 and 0x01, nine bytes in all, so a reader has to know each
  // property's type to find where its value ends.
  std::string Bytes() const { return name + ' ' + value; }
};
using Record = std::vector<Entry>;

// Takes the bytes from the lowest up by shifting, so the result doesn't depend on the host's byte
// order: 740 is 0x2E4 and at width 8 gives E4 02 and six zero bytes. The width must not exceed 8,
// as a shift of 64 bits or more is undefined.
std::string LittleEndian(uint64_t bits, int width) {
  std::string bytes;
  for (int i = 0; i < width; ++i) bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
  return bytes;
}

// A 64-bit integer or enumeration.
Entry Int(const char* name, int64_t value) { return {name, LittleEndian(static_cast<uint64_t>(value), 8)}; }
// The string is built from a count and a character; a literal "\x00" would end at its own zero and
// give an empty value.
Entry Flag(const char* name, bool value) { return {name, std::string(1, value ? '\x01' : '\x00')}; }
Entry Byte(const char* name, uint8_t value) { return {name, std::string(1, static_cast<char>(value))}; }
// bit_cast takes the float's own bit pattern, where a numeric cast would turn it into a whole
// number: 14.0f is 0x41600000 and is written as 00 00 60 41.
Entry Single(const char* name, float value) { return {name, LittleEndian(std::bit_cast<uint32_t>(value), 4)}; }
Entry Double(const char* name, double value) { return {name, LittleEndian(std::bit_cast<uint64_t>(value), 8)}; }
// The count is in bytes, not characters. "Files" gives 05 00 00 00 and five letters; an empty text
// is just four zero bytes, so its entry still stands in the record.
Entry Text(const char* name, const std::string& value) { return {name, LittleEndian(value.size(), 4) + value, true}; }

constexpr char kHexDigits[] = "0123456789ABCDEF";

std::string Hex(const std::string& bytes) {
  std::string hex;
  // The loop variable is unsigned so that a byte above 0x7F can't become a negative index. Each
  // byte gives two digits and a space.
  for (unsigned char byte : bytes) hex += {kHexDigits[byte >> 4], kHexDigits[byte & 0xF], ' '};
  return hex;
}

// Bytes as text: printable ASCII as it stands, anything else as \xNN.
std::string Escaped(const std::string& bytes) {
  std::string shown;
  for (unsigned char byte : bytes) {
    // A backslash is escaped as well, to \x5C, so a literal one in the bytes can't be taken for
    // the start of an escape.
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      shown += static_cast<char>(byte);
    } else {
      shown += {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
    }
  }
  return shown;
}

// An entry's bytes laid out like the expected entry: the name, then a text's count in hex
// and its characters, or any other value in hex.
std::string Shown(const std::string& bytes, const Entry& like) {
  const std::string head = like.name + ' ';
  // When the actual run doesn't start with the expected name, its value has no known form, so the
  // whole run is shown escaped and whatever stands there can be read.
  if (bytes.compare(0, head.size(), head) != 0) return Escaped(bytes);
  const std::string value = bytes.substr(head.size());
  // A text run cut short before its four count bytes are complete falls through to plain hex,
  // since substr(4) on fewer than four bytes would throw.
  if (like.isText && value.size() >= 4) return head + Hex(value.substr(0, 4)) + '"' + Escaped(value.substr(4)) + '"';
  return head + Hex(value);
}

// Walks the expected entries over the actual bytes and reports the first entry that
// differs, by its place, name and offset, with both byte runs.
void ExpectRecord(const std::string& owner, const Record& expected, const std::string& actual) {
  size_t offset = 0;
  for (size_t i = 0; i < expected.size(); ++i) {
    const std::string want = expected[i].Bytes();
    // substr stops at the end of the actual bytes, so a record that ends early gives a shorter
    // run, which differs from want and is reported as that entry.
    const std::string got = actual.substr(std::min(offset, actual.size()), want.size());
    if (got != want) {
      ADD_FAILURE() << owner << ": entry " << i + 1 << " (" << expected[i].name << ") at byte " << offset
                    << "\n  expected: " << Shown(want, expected[i]) << "\n  actual:   " << Shown(got, expected[i]);
      // Nothing separates the entries, so after one wrong length the later offsets would be off
      // too. Stopping here keeps the report to the first cause.
      return;
    }
    offset += want.size();
  }
  // Reached only when each expected entry matched in full, so offset is at most the actual size
  // and substr can't throw. A surplus entry at the end of the record is caught here.
  EXPECT_EQ(actual.size(), offset) << owner << ": bytes after the last entry: " << Escaped(actual.substr(offset));
}

// Returns the first row of that name in creation order, or nullptr. The pointer leads into the
// batch itself, so it holds only while that batch is left unchanged.
const layout::ControlRow* RowNamed(const std::string& name) {
  for (const auto* batch : {&layout::FirstBatch(), &layout::SecondBatch()}) {
    for (const layout::ControlRow& row : *batch) {
      if (layout::PlacementOf(row).name == name) return &row;
    }
  }
  return nullptr;
}

// The record as bytes, and read back with the types that the built control declares for its
// properties: each value is read at its own width, so encoding what was read gives the same
// bytes.
void ExpectControlRecord(const platform::AppWindow& built, const std::string& name, const Record& expected) {
  const layout::ControlRow* row = RowNamed(name);
  const std::shared_ptr<platform::Control> control = built.ControlByName(name);
  if (row == nullptr || control == nullptr) {
    ADD_FAILURE() << "no control row or built control named " << name;
    return;
  }
  const platform::PropertyRecord record = layout::RecordOf(*row);
  ExpectRecord(name, expected, record.Bytes());
  // The bytes carry no types, so Decode asks for each property's type by name. A wrong declared
  // width would shift the reading of the entries after it.
  const auto decoded = record.Decode([control](const std::string& property) { return control->DeclaredType(property); });
  EXPECT_EQ(decoded.size(), expected.size()) << name;
  EXPECT_EQ(platform::PropertyRecord::Encode(decoded).Bytes(), record.Bytes()) << name << " read back by declared type";
}

// Takes head by value, so a record passed in by name stays as it was in the caller. The order of
// tail is kept, which matters because ExpectRecord compares by position.
Record Then(Record head, std::initializer_list<Entry> tail) {
  head.insert(head.end(), tail);
  return head;
}

// ---- The window ----

const Record kWindowRecord = {
    Int("Width", 740),           Int("Height", 682),
    Int("MinimumWidth", 700),    Int("MinimumHeight", 720),
    Int("MaximumWidth", 32000),  Int("MaximumHeight", 32000),
    Int("Type", 0),              Text("Title", "Orvane Master"),
    Flag("HasCloseButton", true),    Flag("HasMaximizeButton", false),
    Flag("HasMinimizeButton", true), Flag("HasFullScreenButton", false),
    Flag("HasTitleBar", true),   Flag("Resizeable", false),
    Flag("FullScreen", false),   Int("DefaultLocation", 2),
    Flag("Visible", true),       Flag("HasBackgroundColor", false),
};

// ---- What every control record holds ----

struct At {
  const char* name;
  // The order of the initialisers in the tables below: GroupBox2 with 10, 140, 710, 408, 34 has
  // its left edge at 10 and its top at 140, is 710 wide and 408 high, and has TabIndex 34.
  // Positions are in window coordinates, also for the sliders inside a frame.
  int64_t left, top, width, height, tabIndex;
};

// Negative, so the upper half is filled with ones: 0xFFFFFFFF80000000, written as 00 00 00 80 FF
// FF FF FF.
constexpr int64_t kNoIndex = -2147483648LL;  // the least 32-bit value, in the 64-bit field

// Name to TabPanelIndex, shared by all kinds; every kind but the progress bar follows it
// with TabStop and AllowAutoDeactivate.
Record Placed(const At& at) {
  // Twelve entries in a fixed order. Index, the four locks and TabPanelIndex are the same for all
  // 40 controls, so they aren't in At.
  return {Text("Name", at.name),    Int("Index", kNoIndex),       Int("Left", at.left),
          Int("Top", at.top),       Int("Width", at.width),       Int("Height", at.height),
          Flag("LockLeft", true),   Flag("LockTop", true),        Flag("LockRight", false),
          Flag("LockBottom", false), Int("TabIndex", at.tabIndex), Int("TabPanelIndex", 0)};
}

Record Opening(const At& at) { return Then(Placed(at), {Flag("TabStop", true), Flag("AllowAutoDeactivate", true)}); }

// ---- Per kind: the rows and the record each row stands for ----

struct Frame {
  At at;
  const char* caption;
};
const Frame kFrames[] = {
    {{"GroupBox2", 10, 140, 710, 408, 34}, "Mastering Settings"},
    {{"GroupBox1", 10, 20, 710, 108, 33}, "Files"},
};
// One overload for each row type; ExpectControlRecords picks it from the table's element type. A
// new kind needs a struct, a table and an overload here, and a place in AllPlacements.
Record ExpectedRecord(const Frame& c) {
  // The font entries stand in a different order in different kinds: here Bold comes before
  // FontName, in a button after FontUnit. The order is part of what is checked, so a list can't be
  // copied from one kind to another.
  return Then(Opening(c.at), {Text("Caption", c.caption), Flag("Enabled", true), Text("Tooltip", ""),
                              Flag("Transparent", false), Flag("Visible", true), Flag("Bold", true),
                              Flag("Italic", false), Text("FontName", "System"), Flag("Underline", false),
                              Single("FontSize", 14.0f), Byte("FontUnit", 0)});
}

struct Slider {
  At at;
  // Whole numbers at ten times the figure in the matching value label: sldTrimThreshold's -260
  // goes with "-26.0 dB" in lblTrimThresholdValue, and sldBass's 15 with "+1.5 dB".
  int64_t value, minimum, maximum;
  const char* tooltip;
};
// The TabIndex values 0 to 8 count within GroupBox2, the parent named in each slider's record, so
// they may repeat those of controls placed directly in the window, such as btnLoadSong's 1.
const Slider kSliders[] = {
    {{"sldInaudibleThreshold", 485, 205, 150, 22, 0}, -650, -900, -400,
     "Audio below this level for at least 0.5 seconds is removed."},
    {{"sldTrimThreshold", 121, 248, 465, 22, 1}, -260, -360, -200, ""},
    {{"sldClickSensitivity", 121, 283, 465, 22, 2}, 50, 10, 100, ""},
    {{"sldNoiseGate", 121, 318, 465, 22, 3}, -600, -800, -300, ""},
    {{"sldBass", 121, 353, 465, 22, 4}, 15, -80, 80, ""},
    {{"sldMids", 121, 388, 465, 22, 5}, 0, -80, 80, ""},
    {{"sldTreble", 121, 423, 465, 22, 6}, 10, -80, 80, ""},
    {{"sldCompression", 121, 458, 465, 22, 7}, 40, 0, 100, ""},
    {{"sldOutputCeiling", 121, 490, 465, 22, 8}, -40, -60, -1, ""},
};
Record ExpectedRecord(const Slider& c) {
  return Then(Opening(c.at), {Flag("Enabled", true), Text("Tooltip", c.tooltip), Flag("Transparent", false),
                              Flag("Visible", true), Int("Value", c.value), Int("MinimumValue", c.minimum),
                              Int("MaximumValue", c.maximum), Int("LineStep", 1), Flag("AllowLiveScrolling", true),
                              Int("PageStep", 20), Int("TickMarkStyle", 0), Text("InitialParent", "GroupBox2")});
}

struct Button {
  At at;
  const char* caption;
  bool isDefault;
};
const Button kButtons[] = {
    {{"btnLoadSong", 20, 48, 120, 30, 1}, "Load Song...", false},
    {{"btnSaveAs", 20, 88, 120, 30, 3}, "Save As...", false},
    {{"btnMasterSong", 20, 560, 140, 38, 25}, "Master Song", true},
};
Record ExpectedRecord(const Button& c) {
  return Then(Opening(c.at), {Int("MacButtonStyle", 0), Flag("Cancel", false), Text("Caption", c.caption),
                              Flag("Default", c.isDefault), Flag("Enabled", true), Text("Tooltip", ""),
                              Flag("Transparent", false), Flag("Visible", true), Text("FontName", "System"),
                              Single("FontSize", 14.0f), Byte("FontUnit", 0), Flag("Bold", true),
                              Flag("Italic", false), Flag("Underline", false)});
}

struct Field {
  At at;
};
const Field kFields[] = {
    {{"txtInputPath", 150, 48, 550, 30, 2}},
    {{"txtOutputPath", 150, 88, 550, 30, 4}},
};
Record ExpectedRecord(const Field& c) {
  // Five texts here are empty, yet each still takes its name, a space and four zero bytes, so none
  // can be left out of the list.
  return Then(Opening(c.at), {Flag("HasBorder", true), Flag("Enabled", false), Text("Format", ""),
                              Text("Tooltip", ""), Flag("Password", false), Flag("Transparent", false),
                              Flag("AllowFocusRing", true), Flag("Visible", true), Text("FontName", "System"),
                              Single("FontSize", 12.0f), Byte("FontUnit", 0), Flag("Bold", false),
                              Flag("Italic", false), Flag("Underline", false), Text("Hint", ""), Text("Text", ""),
                              Flag("AllowTabs", false), Int("TextAlignment", 0), Flag("AllowSpellChecking", false),
                              Int("MaximumCharactersAllowed", 0), Text("ValidationMask", ""),
                              Flag("ReadOnly", false)});
}

struct Option {
  At at;
  const char* caption;
  const char* tooltip;
  bool endsWithInitialParent;  // an empty one
};
const Option kOptions[] = {
    {{"chkRemoveClicks", 20, 170, 242, 22, 6}, "Remove pops and clicks", "", false},
    {{"chkTrimDeadSpace", 20, 200, 242, 22, 7}, "Trim dead space at beginning and end", "", false},
    {{"chkNormalize", 20, 519, 300, 22, 8}, "Normalize to output ceiling", "", false},
    {{"chkRemoveInaudibleAudio", 400, 170, 290, 22, 35}, "Remove inaudible audio",
     "Removes sustained near-silence within the song.", true},
};
Record ExpectedRecord(const Option& c) {
  Record record = Then(Opening(c.at), {Text("Caption", c.caption), Flag("Enabled", true), Text("Tooltip", c.tooltip),
                                       Flag("Transparent", false), Flag("Visible", true), Flag("Bold", false),
                                       Flag("Italic", false), Text("FontName", "System"), Single("FontSize", 12.0f),
                                       Byte("FontUnit", 0), Flag("Underline", false), Int("VisualState", 1)});
  // Adds an entry for one row only: that record has 27 entries, the other three 26. Even empty,
  // the entry takes 18 bytes, fourteen for the name and space and four for the count.
  if (c.endsWithInitialParent) record.push_back(Text("InitialParent", ""));
  return record;
}

struct Label {
  At at;
  const char* tooltip;
  // 0 for the captions and lblStatus, 1 for the labels whose name ends in Value.
  int64_t textAlignment;
  const char* text;
};
const Label kLabels[] = {
    {{"lblTrimThreshold", 20, 240, 89, 22, 17}, "", 0, "Trim Threshold"},
    {{"lblClickSensitivity", 20, 275, 89, 22, 18}, "", 0, "Click Sensitivity"},
    {{"lblNoiseGate", 20, 310, 89, 22, 19}, "", 0, "Noise Gate"},
    {{"lblBass", 20, 345, 89, 22, 20}, "", 0, "Bass"},
    {{"lblMids", 20, 380, 89, 22, 21}, "", 0, "Mids"},
    {{"lblTreble", 20, 415, 89, 22, 22}, "", 0, "Treble"},
    {{"lblCompression", 20, 450, 89, 22, 23}, "", 0, "Compression"},
    {{"lblOutputCeiling", 20, 485, 89, 22, 24}, "", 0, "Output Ceiling"},
    {{"lblTrimThresholdValue", 598, 240, 122, 22, 25}, "", 1, "-26.0 dB"},
    {{"lblClickSensitivityValue", 598, 275, 122, 22, 26}, "", 1, "gentle 5.0 strong"},
    {{"lblNoiseGateValue", 598, 310, 122, 22, 27}, "", 1, "off -60.0 more"},
    {{"lblBassValue", 598, 345, 122, 22, 28}, "", 1, "+1.5 dB"},
    {{"lblMidsValue", 598, 380, 122, 22, 29}, "", 1, "+0.0 dB"},
    {{"lblTrebleValue", 598, 415, 122, 22, 30}, "", 1, "+1.0 dB"},
    {{"lblCompressionValue", 598, 450, 122, 22, 31}, "", 1, "open 4.0 loud"},
    {{"lblOutputCeilingValue", 598, 485, 122, 22, 32}, "", 1, "-4.0 dB"},
    {{"lblStatus", 20, 620, 680, 42, 27}, "", 0, "Status"},
    {{"lblInaudibleThreshold", 400, 200, 86, 22, 37}, "The level used to identify inaudible audio.", 0,
     "Silence below"},
    {{"lblInaudibleThresholdValue", 645, 200, 68, 22, 38}, "The current inaudible-audio threshold.", 1, "-65.0 dB"},
};
// The multi-line flag is stored as "Multiline", in that letter case.
Record ExpectedRecord(const Label& c) {
  return Then(Opening(c.at), {Flag("Enabled", true), Text("Tooltip", c.tooltip), Flag("Multiline", false),
                              Flag("Selectable", false), Int("TextAlignment", c.textAlignment),
                              Flag("Transparent", false), Text("Text", c.text), Flag("Visible", true),
                              Flag("Bold", false), Flag("Italic", false), Text("FontName", "System"),
                              Flag("Underline", false), Single("FontSize", 12.0f), Byte("FontUnit", 0)});
}

// The progress bar opens with the control base's stored fields, has no TabStop, and ends
// with AllowTabStop; its Value is a double.
struct Meter {
  At at;
};
const Meter kMeters[] = {
    {{"prgMastering", 175, 568, 525, 22, 26}},
};
Record ExpectedRecord(const Meter& c) {
  Record record = {Int("PanelIndex", 0), Int("_mIndex", 0), Text("_mInitialParent", ""), Text("_mName", ""),
                   Int("_mPanelIndex", 0)};
  // Placed and not Opening, since Opening would put a TabStop after TabPanelIndex. With the ten
  // entries added below, the record has 5 + 12 + 10 = 27.
  const Record placed = Placed(c.at);
  record.insert(record.end(), placed.begin(), placed.end());
  return Then(record, {Flag("AllowAutoDeactivate", true), Flag("Enabled", true), Text("Tooltip", ""),
                       Flag("Transparent", false), Flag("Visible", true), Flag("Indeterminate", false),
                       Double("Value", 0.0), Int("MaximumValue", 100), Text("InitialParent", ""),
                       Flag("AllowTabStop", true)});
}

template <class Row, size_t N>
void ExpectControlRecords(const Row (&rows)[N]) {
  // One window serves the whole table, as the checks only read from it.
  auto built = std::make_shared<class winMain>();
  built->CreateControls();
  for (const Row& row : rows) ExpectControlRecord(*built, row.at.name, ExpectedRecord(row));
}

// ---- Tests ----

TEST(LayoutRecords, ControlsComeInCreationOrder) {
  const std::vector<std::string> first = {
      "GroupBox2",        "sldInaudibleThreshold", "sldTrimThreshold",      "sldClickSensitivity",
      "sldNoiseGate",     "sldBass",               "sldMids",               "sldTreble",
      "sldCompression",   "sldOutputCeiling",      "GroupBox1",             "btnLoadSong",
      "txtInputPath",     "btnSaveAs",             "txtOutputPath",         "chkRemoveClicks",
      "chkTrimDeadSpace", "chkNormalize",          "lblTrimThreshold",      "lblClickSensitivity",
      "lblNoiseGate",     "lblBass",               "lblMids",               "lblTreble",
      "lblCompression",   "lblOutputCeiling",      "lblTrimThresholdValue", "lblClickSensitivityValue",
      "lblNoiseGateValue", "lblBassValue",
  };
  const std::vector<std::string> second = {
      "lblMidsValue", "lblTrebleValue",        "lblCompressionValue",        "lblOutputCeilingValue",
      "btnMasterSong", "prgMastering",         "lblStatus",                  "lblInaudibleThreshold",
      "lblInaudibleThresholdValue", "chkRemoveInaudibleAudio",
  };
  const auto names = [](const std::vector<layout::ControlRow>& rows) {
    std::vector<std::string> result;
    for (const layout::ControlRow& row : rows) result.push_back(layout::PlacementOf(row).name);
    return result;
  };
  EXPECT_EQ(names(layout::FirstBatch()), first);
  EXPECT_EQ(names(layout::SecondBatch()), second);
}

TEST(LayoutRecords, WindowRecord) { ExpectRecord("window", kWindowRecord, layout::WindowRecord().Bytes()); }

TEST(LayoutRecords, FrameRecords) { ExpectControlRecords(kFrames); }
TEST(LayoutRecords, SliderRecords) { ExpectControlRecords(kSliders); }
TEST(LayoutRecords, PressButtonRecords) { ExpectControlRecords(kButtons); }
TEST(LayoutRecords, EntryFieldRecords) { ExpectControlRecords(kFields); }
TEST(LayoutRecords, TickBoxRecords) { ExpectControlRecords(kOptions); }
TEST(LayoutRecords, LabelRecords) { ExpectControlRecords(kLabels); }
TEST(LayoutRecords, ProgressMeterRecord) { ExpectControlRecords(kMeters); }

// The place of every control, from the tables above, in creation order of the kinds.
std::vector<At> AllPlacements() {
  std::vector<At> all;
  // A generic lambda, because each table has its own row type; all it needs is a member named at.
  const auto add = [&all](const auto& rows) {
    for (const auto& row : rows) all.push_back(row.at);
  };
  // 2 + 9 + 3 + 2 + 4 + 19 + 1 rows make the 40 controls. The comma operator runs the calls from
  // left to right.
  add(kFrames), add(kSliders), add(kButtons), add(kFields), add(kOptions), add(kLabels), add(kMeters);
  return all;
}

// The built window: every control stands where its record puts it, in window coordinates
// (the sliders, children of their frame, included), with its place in the focus order.
TEST(LayoutRecords, BuiltControlsStandWhereTheirRecordsPutThem) {
  auto window = std::make_shared<class winMain>();
  window->CreateControls();
  const std::vector<At> placements = AllPlacements();
  // Stops a control that was left out of a table from going unchecked without notice.
  ASSERT_EQ(placements.size(), 40u);
  QWidget* content = window->native().content;
  for (const At& at : placements) {
    auto control = std::dynamic_pointer_cast<platform::VisualControl>(window->ControlByName(at.name));
    ASSERT_TRUE(control) << at.name;
    const QWidget* widget = control->native().widget.data();
    // A widget's own position is relative to its parent widget, which for a slider isn't the
    // content widget. mapTo carries its top left corner up through the parents to content, which
    // must be one of its ancestors.
    const QRect onScreen(widget->mapTo(content, QPoint(0, 0)), widget->size());
    EXPECT_EQ(onScreen, QRect(static_cast<int>(at.left), static_cast<int>(at.top), static_cast<int>(at.width),
                              static_cast<int>(at.height)))
        << at.name;
    EXPECT_EQ(control->Property("TabIndex"), platform::PropertyValue(at.tabIndex)) << at.name;
  }
}

}  // namespace
