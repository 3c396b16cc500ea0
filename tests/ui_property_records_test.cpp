// The layout records as bytes: the second batch's lengths and worked example, reading every
// record back with its control's declared types, and each kind's order of entries.

#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include <memory>
#include <string>
#include <type_traits>

#include "platform/Property.h"
#include "ui/main_window/layout/Construction.h"
#include "ui/main_window/winMain.h"

namespace {

using layout::ControlRow;

// A fresh control of the row's kind, to ask for the declared types of its properties.
std::shared_ptr<platform::Control> ControlOfRowKind(class winMain& window, const ControlRow& row) {
  // The lambda spells out its return type because std::visit needs one result type from every
  // alternative, while NewControl is called here with a different kind for each row type.
  return std::visit(
      [&window](const auto& kindRow) -> std::shared_ptr<platform::Control> {
        return window.NewControl<typename std::decay_t<decltype(kindRow)>::Kind>();
      },
      row);
}

using testsupport::Bytes;

// Ties three things together for each row: its place in the batch, the byte length of its record,
// and a decode and re-encode that must give the same bytes back.
TEST(PropertyRecords, SecondBatchRecordsHaveTheirLengthsAndReadBackWhole) {
  struct Expected {
    // Must equal the name in the row at the same position, so reordering the batch fails here even
    // if no record changes.
    const char* name;
    // Length of the whole encoded record in bytes, names included: lblTrebleValue is two letters
    // longer than lblMidsValue, and its record is 373 bytes against 371.
    size_t length;
    // Number of name and value pairs decoded; a label has the 14 common entries and 14 of its own,
    // so 28.
    size_t entries;
  };
  const Expected expected[] = {
      {"lblMidsValue", 371, 28},          {"lblTrebleValue", 373, 28},
      {"lblCompressionValue", 384, 28},   {"lblOutputCeilingValue", 380, 28},
      {"btnMasterSong", 374, 28},         {"prgMastering", 403, 27},
      {"lblStatus", 367, 28},             {"lblInaudibleThreshold", 429, 28},
      {"lblInaudibleThresholdValue", 424, 28}, {"chkRemoveInaudibleAudio", 440, 27},
  };
  // The word class is needed because a function named winMain also exists and hides the type.
  auto window = std::make_shared<class winMain>();
  const auto& rows = layout::SecondBatch();
  // A fatal assertion, since the loop below indexes expected by the batch's size and would run
  // past its end if the batch grew.
  ASSERT_EQ(rows.size(), std::size(expected));
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(layout::PlacementOf(rows[i]).name, expected[i].name);
    const platform::PropertyRecord record = layout::RecordOf(rows[i]);
    EXPECT_EQ(record.Length(), expected[i].length);
    auto control = ControlOfRowKind(*window, rows[i]);
    // An entry holds its name and then the bare value with no type mark, so the decoder has to ask
    // a control of the right kind how to read each one.
    const auto decoded = record.Decode([&control](const std::string& name) { return control->DeclaredType(name); });
    EXPECT_EQ(decoded.size(), expected[i].entries);
    // A value read at the wrong width would shift the entries after it, and comparing the
    // re-encoded bytes catches what a matching entry count alone might miss.
    EXPECT_EQ(platform::PropertyRecord::Encode(decoded).Bytes(), record.Bytes()) << "each value read at its width";
  }
}

TEST(PropertyRecords, CompressionValueLabelMatchesTheWorkedExample) {
  const auto& rows = layout::SecondBatch();
  // Position 2 is lblCompressionValue, the third row in the order the test above checks.
  const std::string bytes = layout::RecordOf(rows[2]).Bytes();
  // Numbers stand low byte first. The name is preceded by its length in four bytes, 0x13 for 19
  // letters; Index is the eight-byte value -2147483648, Left is 0x0256 or 598, and Top is 0x01C2
  // or 450.
  const std::string opening = "Name " + Bytes({0x13, 0, 0, 0}) + "lblCompressionValue" +  //
                              "Index " + Bytes({0, 0, 0, 0x80, 0xFF, 0xFF, 0xFF, 0xFF}) +   //
                              "Left " + Bytes({0x56, 0x02, 0, 0, 0, 0, 0, 0}) +             //
                              "Top " + Bytes({0xC2, 0x01, 0, 0, 0, 0, 0, 0});
  // FontSize is a four-byte float, 0x41400000 or 12.0, while FontUnit takes a single byte.
  const std::string ending = "FontSize " + Bytes({0, 0, 0x40, 0x41}) + "FontUnit " + Bytes({0});
  // Checked before the tail is cut: with a record shorter than the ending, the unsigned
  // subtraction below would wrap and substr would throw.
  ASSERT_EQ(bytes.size(), 384u);
  EXPECT_EQ(bytes.substr(0, opening.size()), opening);
  EXPECT_EQ(bytes.substr(bytes.size() - ending.size()), ending);
}

// Joins the names with single spaces, so that one string comparison covers both which entries are
// present and their order: Name and Index give "Name Index".
std::string EntryNames(const layout::Entries& entries) {
  std::string names;
  for (const auto& entry : entries) names += (names.empty() ? "" : " ") + entry.name;
  return names;
}

const ControlRow& RowNamed(const std::string& name) {
  // The list holds pointers to the batches, not copies, so the returned reference still points
  // into the real batch after the loop ends.
  for (const auto* batch : {&layout::FirstBatch(), &layout::SecondBatch()}) {
    for (const ControlRow& row : *batch) {
      if (layout::PlacementOf(row).name == name) return row;
    }
  }
  // An unknown name has no row to refer to, so a mistyped case stops the test instead of comparing
  // the wrong record.
  throw std::out_of_range(name);
}

TEST(PropertyRecords, EachKindHoldsItsEntriesInTheirOrder) {
  // The trailing space matters, because each case appends its own names directly to this string.
  const std::string common =
      "Name Index Left Top Width Height LockLeft LockTop LockRight LockBottom TabIndex TabPanelIndex TabStop "
      "AllowAutoDeactivate ";
  // The progress bar does not start from the common names: five entries come before Name, and
  // TabStop is absent. The two tick boxes differ only in the closing InitialParent, so entries can
  // vary within one kind.
  const std::pair<const char*, std::string> cases[] = {
      {"GroupBox2", common + "Caption Enabled Tooltip Transparent Visible Bold Italic FontName Underline FontSize FontUnit"},
      {"sldBass", common + "Enabled Tooltip Transparent Visible Value MinimumValue MaximumValue LineStep "
                           "AllowLiveScrolling PageStep TickMarkStyle InitialParent"},
      {"btnLoadSong", common + "MacButtonStyle Cancel Caption Default Enabled Tooltip Transparent Visible FontName "
                               "FontSize FontUnit Bold Italic Underline"},
      {"txtInputPath", common + "HasBorder Enabled Format Tooltip Password Transparent AllowFocusRing Visible FontName "
                                "FontSize FontUnit Bold Italic Underline Hint Text AllowTabs TextAlignment "
                                "AllowSpellChecking MaximumCharactersAllowed ValidationMask ReadOnly"},
      {"chkRemoveClicks", common + "Caption Enabled Tooltip Transparent Visible Bold Italic FontName FontSize FontUnit "
                                   "Underline VisualState"},
      {"chkRemoveInaudibleAudio", common + "Caption Enabled Tooltip Transparent Visible Bold Italic FontName FontSize "
                                           "FontUnit Underline VisualState InitialParent"},
      {"lblBass", common + "Enabled Tooltip Multiline Selectable TextAlignment Transparent Text Visible Bold Italic "
                           "FontName Underline FontSize FontUnit"},
      {"prgMastering", "PanelIndex _mIndex _mInitialParent _mName _mPanelIndex Name Index Left Top Width Height "
                       "LockLeft LockTop LockRight LockBottom TabIndex TabPanelIndex AllowAutoDeactivate Enabled "
                       "Tooltip Transparent Visible Indeterminate Value MaximumValue InitialParent AllowTabStop"},
  };
  for (const auto& [name, order] : cases) {
    EXPECT_EQ(EntryNames(layout::EntriesOf(RowNamed(name))), order) << name;
  }
}

}  // namespace
