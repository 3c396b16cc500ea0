// Property records in their byte form, and setting properties by name: encoding and reading
// back, the value encodings and their edge cases, malformed records, type and name errors,
// and what applying a record does to an object.

#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/AppWindow.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Property.h"

namespace {

using platform::PropertyEntry;
using platform::PropertyRecord;
using platform::PropertyType;
using platform::PropertyValue;

using testsupport::Bytes;

// Turns lists of named, typed values into byte records, reads them back and applies them to
// property holders. A record stores names and raw value bytes but no types, so decoding depends on
// a function that gives the type for each name: a small hand-written one here, or DeclaredType of
// a real control. The entry lists built by the helpers serve both the byte tests and the tests on
// controls. Entry order matters throughout, because encoding writes entries as listed and applying
// follows that order.
PropertyEntry Int(const char* name, int64_t value) { return {name, value}; }
PropertyEntry Flag(const char* name, bool value) { return {name, value}; }
// Taking a std::string turns a literal into text before the entry is built, so a character pointer
// has no chance to be converted to a bool.
PropertyEntry Text(const char* name, const std::string& value) { return {name, value}; }
// The parameter type picks the encoding: a caller's plain 12 becomes a float and is stored in four
// bytes, where Double stores eight.
PropertyEntry Single(const char* name, float value) { return {name, value}; }
PropertyEntry Double(const char* name, double value) { return {name, value}; }
// Stored as a single byte, unlike the eight of Int, even where both hold 0.
PropertyEntry Byte(const char* name, uint8_t value) { return {name, value}; }

// The lowest 32-bit value, held in 64 bits. The record therefore shows 00 00 00 80 followed by
// four FF bytes from the sign.
constexpr int64_t kNoIndex = -2147483648LL;

// The fourteen entries these control lists share, in stored order. The expected bytes and lengths
// in the tests depend on this order and on the exact names.
std::vector<PropertyEntry> Opening(const char* name, int64_t left, int64_t top, int64_t width, int64_t height, int64_t tabIndex) {
  return {Text("Name", name),        Int("Index", kNoIndex),
          Int("Left", left),         Int("Top", top),
          Int("Width", width),       Int("Height", height),
          Flag("LockLeft", true),    Flag("LockTop", true),
          Flag("LockRight", false),  Flag("LockBottom", false),
          Int("TabIndex", tabIndex), Int("TabPanelIndex", 0),
          Flag("TabStop", true),     Flag("AllowAutoDeactivate", true)};
}

std::vector<PropertyEntry> LabelEntries(const char* name, int64_t left, int64_t top, int64_t width, int64_t tabIndex,
                                        int64_t alignment, const std::string& text) {
  // Labels here have a fixed height of 22, so callers pass only the width.
  std::vector<PropertyEntry> entries = Opening(name, left, top, width, 22, tabIndex);
  // FontSize and FontUnit must stay last: the worked example compares the end of the record with
  // exactly these two.
  const std::vector<PropertyEntry> own = {Flag("Enabled", true),
                                          Text("Tooltip", ""),
                                          Flag("Multiline", false),
                                          Flag("Selectable", false),
                                          Int("TextAlignment", alignment),
                                          Flag("Transparent", false),
                                          Text("Text", text),
                                          Flag("Visible", true),
                                          Flag("Bold", false),
                                          Flag("Italic", false),
                                          Text("FontName", "System"),
                                          Flag("Underline", false),
                                          Single("FontSize", 12),
                                          Byte("FontUnit", 0)};
  entries.insert(entries.end(), own.begin(), own.end());
  return entries;
}

// The order is part of the tests: Cancel follows MacButtonStyle, Transparent follows Tooltip, and
// Bold follows FontUnit. The width test reads the first letter of each follower to see where the
// value before it ends.
std::vector<PropertyEntry> ButtonEntries() {
  std::vector<PropertyEntry> entries = Opening("btnMasterSong", 20, 560, 140, 38, 25);
  const std::vector<PropertyEntry> own = {Int("MacButtonStyle", 0),   Flag("Cancel", false),   Text("Caption", "Master Song"),
                                          Flag("Default", true),      Flag("Enabled", true),   Text("Tooltip", ""),
                                          Flag("Transparent", false), Flag("Visible", true),   Text("FontName", "System"),
                                          Single("FontSize", 14),     Byte("FontUnit", 0),     Flag("Bold", true),
                                          Flag("Italic", false),      Flag("Underline", false)};
  entries.insert(entries.end(), own.begin(), own.end());
  return entries;
}

std::vector<PropertyEntry> ProgressEntries() {
  // These fields come before Name, so a control has to accept them before its own name has been
  // set.
  std::vector<PropertyEntry> entries = {Int("PanelIndex", 0), Int("_mIndex", 0), Text("_mInitialParent", ""), Text("_mName", ""),
                                        Int("_mPanelIndex", 0)};
  for (PropertyEntry& entry : Opening("prgMastering", 175, 568, 525, 22, 26)) {
    // This list leaves out the shared TabStop and carries AllowTabStop at its end instead.
    if (entry.name != "TabStop") entries.push_back(entry);
  }
  // Value must stay ahead of MaximumValue, both for the width test, which expects an "M" after it,
  // and for the search in ValueBytesOf.
  const std::vector<PropertyEntry> own = {Flag("Enabled", true),    Text("Tooltip", ""),          Flag("Transparent", false),
                                          Flag("Visible", true),    Flag("Indeterminate", false), Double("Value", 0.0),
                                          Int("MaximumValue", 100), Text("InitialParent", ""),    Flag("AllowTabStop", true)};
  entries.insert(entries.end(), own.begin(), own.end());
  return entries;
}

std::vector<PropertyEntry> CheckBoxEntries() {
  std::vector<PropertyEntry> entries = Opening("chkRemoveInaudibleAudio", 400, 170, 290, 22, 35);
  // The caption and tooltip contain blanks. A text is read by its stored count, so they do not end
  // it.
  const std::vector<PropertyEntry> own = {Text("Caption", "Remove inaudible audio"),
                                          Flag("Enabled", true),
                                          Text("Tooltip", "Removes sustained near-silence within the song."),
                                          Flag("Transparent", false),
                                          Flag("Visible", true),
                                          Flag("Bold", false),
                                          Flag("Italic", false),
                                          Text("FontName", "System"),
                                          Single("FontSize", 12),
                                          Byte("FontUnit", 0),
                                          Flag("Underline", false),
                                          Int("VisualState", 1),
                                          Text("InitialParent", "")};
  entries.insert(entries.end(), own.begin(), own.end());
  return entries;
}

// A window that is never opened: it only gives controls a home, so that their kinds can
// answer for the declared types of their properties.
class HostWindow : public platform::AppWindow {
 public:
  std::string ClassName() const override { return "test.RecordHost"; }
};

// The bytes of one entry's value inside a record: the bytes after "Name " up to the width given.
std::string ValueBytesOf(const std::string& record, const std::string& name, size_t width) {
  // Finds the first place where the name and a blank occur, even inside a longer name: "Value "
  // also matches the end of "MaximumValue ". The entry wanted must therefore come before such a
  // name in the record.
  const size_t at = record.find(name + " ");
  // Without this, npos plus the name's length plus one would wrap round to a small offset and
  // return unrelated bytes.
  if (at == std::string::npos) return "";
  // The width may go past the value so that the first byte of the next entry shows. At the end of
  // the record substr simply returns less.
  return record.substr(at + name.size() + 1, width);
}

TEST(PropertyRecordBytes, CompressionValueLabelEncodesAsTheWorkedExample) {
  const PropertyRecord record =
      PropertyRecord::Encode(LabelEntries("lblCompressionValue", 598, 450, 122, 31, 1, "open 4.0 loud"));
  // A text is a four-byte count and its characters: 0x13 is 19, the length of the name. Integers
  // take eight bytes with the lowest first, so 598, which is 0x256, begins 56 02, and 450, which
  // is 0x1C2, begins C2 01.
  const std::string opening = "Name " + Bytes({0x13, 0, 0, 0}) + "lblCompressionValue" +            //
                              "Index " + Bytes({0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0xFF}) +  //
                              "Left " + Bytes({0x56, 0x02, 0, 0, 0, 0, 0, 0}) +                     //
                              "Top " + Bytes({0xC2, 0x01, 0, 0, 0, 0, 0, 0});
  // 12.0 as a four-byte float is 0x41400000, stored lowest byte first.
  const std::string ending = "FontSize " + Bytes({0x00, 0x00, 0x40, 0x41}) + "FontUnit " + Bytes({0x00});
  // Checked with ASSERT because the last comparison subtracts from this length, and a record
  // shorter than the ending would make that subtraction wrap.
  ASSERT_EQ(record.Length(), 384u);
  EXPECT_EQ(record.Bytes().substr(0, opening.size()), opening);
  EXPECT_EQ(record.Bytes().substr(record.Length() - ending.size()), ending);
}

TEST(PropertyRecordBytes, ValueEncodingsHaveTheirWidths) {
  // The button's values are followed by known names, so asking for one byte more than a value's
  // width shows that the next entry starts right there.
  const std::string button = PropertyRecord::Encode(ButtonEntries()).Bytes();
  EXPECT_EQ(ValueBytesOf(button, "FontSize", 4), Bytes({0x00, 0x00, 0x60, 0x41}));             // 14.0 as a single
  EXPECT_EQ(ValueBytesOf(button, "MacButtonStyle", 9), Bytes({0, 0, 0, 0, 0, 0, 0, 0, 'C'}));  // eight bytes, then Cancel
  EXPECT_EQ(ValueBytesOf(button, "Tooltip", 5), Bytes({0, 0, 0, 0, 'T'}));                     // an empty text is its count alone
  EXPECT_EQ(ValueBytesOf(button, "FontUnit", 2), Bytes({0x00, 'B'}));                          // one byte, then Bold
  const std::string meter = PropertyRecord::Encode(ProgressEntries()).Bytes();
  EXPECT_EQ(ValueBytesOf(meter, "Value", 9), Bytes({0, 0, 0, 0, 0, 0, 0, 0, 'M'}));  // the double 0.0
  // A flag is one byte, 1 or 0. The literal is split because "\x01Bold" would take the B as
  // another hex digit, and the final zero comes from Bytes because a character literal would end
  // at it.
  EXPECT_EQ(PropertyRecord::Encode({Flag("Visible", true), Flag("Bold", false)}).Bytes(),
            "Visible \x01" + std::string("Bold ") + Bytes({0}));
  // 1.0 is 0x3FF0000000000000 as a double. Unlike 0.0, it shows the byte order, with F0 3F at the
  // end.
  EXPECT_EQ(PropertyRecord::Encode({Double("Value", 1.0)}).Bytes(), "Value " + Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
}

// Each record read back with the declared types of its control's kind gives the entries it
// was made from, whatever its value bytes look like.
TEST(PropertyRecordBytes, RecordsReadBackWithTheirKindsDeclaredTypes) {
  auto host = std::make_shared<HostWindow>();
  struct Case {
    const char* what;
    std::shared_ptr<platform::Control> control;
    std::vector<PropertyEntry> entries;
    size_t length;
  };
  // The lengths can be worked out from the 384 bytes of the earlier label. The first case has a
  // name two characters longer and a text six shorter, giving 380. The second has a name seven
  // shorter and a text six shorter, giving 371.
  const Case cases[] = {
      // TabIndex 32: its first value byte is a blank, which ends nothing.
      {"TabIndex 32", host->NewControl<platform::TextLabel>(), LabelEntries("lblOutputCeilingValue", 598, 485, 122, 32, 1, "-4.0 dB"),
       380},
      // Top 380 and Width 122 are stored as 7C 01 ... and 7A 00 ...: bytes that read as letters.
      {"letter-like values", host->NewControl<platform::TextLabel>(), LabelEntries("lblMidsValue", 598, 380, 122, 29, 1, "+0.0 dB"),
       371},
      {"the button", host->NewControl<platform::PressButton>(), ButtonEntries(), 374},
      {"the progress bar", host->NewControl<platform::ProgressMeter>(), ProgressEntries(), 403},
      {"the check box", host->NewControl<platform::TickBox>(), CheckBoxEntries(), 440},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PropertyRecord record = PropertyRecord::Encode(c.entries);
    EXPECT_EQ(record.Length(), c.length);
    // The control only answers for types here and none of its properties is set. An entry its kind
    // did not declare would make Decode raise, so this also shows that each listed name is known.
    const auto decoded = record.Decode([&c](const std::string& name) { return c.control->DeclaredType(name); });
    // Entries compare by type as well as by value, so a flag read back as an integer would fail
    // even with the same number.
    EXPECT_EQ(decoded, c.entries);
  }
}

TEST(PropertyRecordBytes, EdgeValuesDecodeExactly) {
  // Written out by hand rather than by Encode, so a mistake shared by both directions cannot
  // cancel itself out.
  const PropertyRecord record(Bytes({'I', 'n', 'd', 'e', 'x', ' ', 0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0xFF}) +  //
                              "FontSize " + Bytes({0x00, 0x00, 0x40, 0x41}) +                                          //
                              "Value " + Bytes({0, 0, 0, 0, 0, 0, 0, 0}) + "Tooltip " + Bytes({0, 0, 0, 0}) +          //
                              "FontUnit " + Bytes({0x00}));
  // Gives the types that the bytes leave out. The last line stands for a name the object does not
  // have.
  auto typeOf = [](const std::string& name) -> std::optional<PropertyType> {
    if (name == "Index") return PropertyType::Integer;
    if (name == "FontSize") return PropertyType::Single;
    if (name == "Value") return PropertyType::Double;
    if (name == "Tooltip") return PropertyType::Text;
    if (name == "FontUnit") return PropertyType::ByteEnumeration;
    return std::nullopt;
  };
  const auto entries = record.Decode(typeOf);
  // Stops here on a wrong count, since the lines below index the five entries.
  ASSERT_EQ(entries.size(), 5u);
  // Eight bytes with their sign: the lower four alone, read without a sign, would give
  // +2147483648.
  EXPECT_EQ(entries[0].value, PropertyValue(int64_t{-2147483648LL}));
  EXPECT_EQ(entries[1].value, PropertyValue(12.0f));
  EXPECT_EQ(entries[2].value, PropertyValue(0.0));  // a double, not the integer with the same bytes
  EXPECT_EQ(entries[3].value, PropertyValue(std::string()));
  // One byte, compared as a uint8_t, because an integer 0 would not be equal to it.
  EXPECT_EQ(entries[4].value, PropertyValue(uint8_t{0}));
}

TEST(PropertyRecordBytes, MalformedRecordsRaise) {
  // Knows two names only, so the record with Top is well formed and fails for its name alone.
  auto typeOf = [](const std::string& name) -> std::optional<PropertyType> {
    if (name == "Left") return PropertyType::Integer;
    if (name == "Text") return PropertyType::Text;
    return std::nullopt;
  };
  const std::string left = PropertyRecord::Encode({Int("Left", 598)}).Bytes();
  const std::string text = PropertyRecord::Encode({Text("Text", "Status")}).Bytes();
  // The Left record has 13 bytes, five for the name and blank and eight for the value, so cutting
  // one leaves seven value bytes. The Text record announces six characters and, once cut, holds
  // five. The fourth record starts with a complete entry and must still raise for what follows it.
  const std::string malformed[] = {
      PropertyRecord::Encode({Int("Top", 1)}).Bytes(),  // a name the object does not have
      left.substr(0, left.size() - 1),                  // a value that runs past the end
      text.substr(0, text.size() - 1),                  // a text longer than what is left
      left + "Left",                                    // a name without its blank
      "Le ft " + left,                                  // no entry begins with a blank
  };
  for (const std::string& bytes : malformed) {
    SCOPED_TRACE(bytes);
    EXPECT_THROW(PropertyRecord(bytes).Decode(typeOf), platform::RunTimeError);
  }
  // No bytes at all is a valid record with no entries, not a malformed one.
  EXPECT_TRUE(PropertyRecord("").Decode(typeOf).empty());
}

// A holder with a small table that notes every apply step.
class Probe : public platform::PropertyHolder {
 public:
  const platform::PropertyTable& Properties() const override {
    // Built at the first call and shared by all probes, so its apply steps cannot hold a
    // particular object and get the holder as an argument instead. Count starts at 7. Caption has
    // no apply step, so setting it never shows in "applied".
    static const platform::PropertyTable table(nullptr,
                                               {
                                                   {"Count", PropertyType::Integer, Note("Count"), {}, int64_t{7}},
                                                   {"MultiLine", PropertyType::Boolean, Note("MultiLine"), {}, std::nullopt},
                                                   {"Caption", PropertyType::Text, {}, {}, std::nullopt},
                                               });
    return table;
  }
  struct Applied {
    std::string name;
    // Whether the step ran as part of a record or from a single SetProperty.
    bool duringRecord;
  };
  std::vector<Applied> applied;
  // The name whose apply step refuses, spelled as in the table. Empty, it matches none of them.
  std::string failOn;

 private:
  // Keeps only the pointer to the name, which is enough because the table passes literals, and
  // these last as long as the program.
  static std::function<void(platform::PropertyHolder&, const PropertyValue&)> Note(const char* name) {
    return [name](platform::PropertyHolder& holder, const PropertyValue&) {
      // The cast holds because this table is handed out by Probe alone, so the holder is a Probe.
      Probe& probe = static_cast<Probe&>(holder);
      // Thrown before the step is noted, so a refused step leaves no trace in "applied".
      if (probe.failOn == name) throw platform::RunTimeError("refused");
      // The mark is read at this moment, because it is already gone when the test looks at the
      // probe afterwards.
      probe.applied.push_back({name, probe.ApplyingRecord()});
    };
  }
};

TEST(PropertyByName, SetsByNameInAnyLetterCaseAndReadsBack) {
  Probe probe;
  EXPECT_EQ(probe.Property("Count"), PropertyValue(int64_t{7}));  // the initial value
  // Caption has no initial value in the table and reads as the empty value of its type.
  EXPECT_EQ(probe.Property("Caption"), PropertyValue(std::string()));
  probe.SetProperty("Multiline", true);  // declared as MultiLine
  probe.SetProperty("Caption", std::string("Files"));
  EXPECT_EQ(probe.Property("MultiLine"), PropertyValue(true));
  EXPECT_EQ(probe.Property("caption"), PropertyValue(std::string("Files")));
  // The type can be asked for in any letter case too, and an unknown name gives nothing here
  // instead of raising.
  EXPECT_EQ(probe.DeclaredType("MULTILINE"), PropertyType::Boolean);
  EXPECT_EQ(probe.DeclaredType("Nothing"), std::nullopt);
  // Two properties were set but only MultiLine has an apply step that leaves a note.
  ASSERT_EQ(probe.applied.size(), 1u);
  EXPECT_FALSE(probe.applied[0].duringRecord);
}

TEST(PropertyByName, UnknownNamesAndValuesOfAnotherTypeRaise) {
  Probe probe;
  EXPECT_THROW(probe.SetProperty("Width", int64_t{1}), platform::RunTimeError);
  EXPECT_THROW(probe.Property("Width"), platform::RunTimeError);
  // No conversion takes place, not even for 3.0, which is a whole number, or for true, which C++
  // would turn into 1.
  EXPECT_THROW(probe.SetProperty("Count", 3.0), platform::RunTimeError);
  EXPECT_THROW(probe.SetProperty("Count", true), platform::RunTimeError);
  EXPECT_THROW(probe.SetProperty("Caption", int64_t{3}), platform::RunTimeError);
  EXPECT_EQ(probe.Property("Count"), PropertyValue(int64_t{7}));
  // A refused value raises before the apply step runs, so neither the stored value nor the object
  // changes.
  EXPECT_TRUE(probe.applied.empty());
}

TEST(PropertyByName, SettingOffTheUserInterfaceThreadRaises) {
  Probe probe;
  bool threadAccess = false;
  // The exception has to be caught inside the thread, as one that leaves a thread's function ends
  // the whole program. After join() the flag can be read without a race.
  std::thread([&] {
    try {
      probe.SetProperty("Count", int64_t{1});
    } catch (const platform::ThreadAccessError&) {
      threadAccess = true;
    }
  }).join();
  EXPECT_TRUE(threadAccess);
  EXPECT_TRUE(probe.applied.empty());
}

TEST(PropertyByName, RecordAppliesInStoredOrderAndMarksTheHolderMeanwhile) {
  Probe probe;
  // The record says "Multiline", but the step is noted as "MultiLine", because the note carries
  // the table's spelling. Three entries leave two notes, since Caption has no step.
  platform::SetProperties(probe, PropertyRecord::Encode({Flag("Multiline", true), Int("Count", 32), Text("Caption", "Go")}));
  ASSERT_EQ(probe.applied.size(), 2u);
  EXPECT_EQ(probe.applied[0].name, "MultiLine");
  EXPECT_EQ(probe.applied[1].name, "Count");
  EXPECT_TRUE(probe.applied[0].duringRecord && probe.applied[1].duringRecord);
  // The mark lasts only while the record is applied, so a later single change is not taken for
  // part of it.
  EXPECT_FALSE(probe.ApplyingRecord());
  EXPECT_EQ(probe.Property("Count"), PropertyValue(int64_t{32}));

  // An entry that fails ends the record there; the earlier entries stand.
  probe.applied.clear();
  probe.failOn = "Count";
  // Caption is stored first, then Count raises, and MultiLine is never reached. It therefore keeps
  // the true that the first record gave it.
  EXPECT_THROW(platform::SetProperties(
                   probe, PropertyRecord::Encode({Text("Caption", "Stop"), Int("Count", 1), Flag("MultiLine", false)})),
               platform::RunTimeError);
  // The mark is cleared when the record ends in an exception as well. Otherwise the probe would
  // seem to be inside a record for good.
  EXPECT_FALSE(probe.ApplyingRecord());
  EXPECT_EQ(probe.Property("Caption"), PropertyValue(std::string("Stop")));
  EXPECT_EQ(probe.Property("MultiLine"), PropertyValue(true));
  // Empty for three reasons: Caption has no step, Count threw before its note, and MultiLine was
  // not reached.
  EXPECT_TRUE(probe.applied.empty());
}

// A record applied to a real control sets every entry; each reads back as stored, but for a
// label's alignment 0, which is the same alignment as 1 and reads back as 1.
TEST(PropertyByName, AppliedRecordsReadBackOnTheirControls) {
  auto host = std::make_shared<HostWindow>();
  struct Case {
    std::shared_ptr<platform::Control> control;
    std::vector<PropertyEntry> entries;
  };
  // The checks at the end reach the button, meter and check box as cases 1, 2 and 3, so the order
  // here has to stay. The label gets alignment 0 to cover the one value that reads back
  // differently.
  const Case cases[] = {
      {host->NewControl<platform::TextLabel>(), LabelEntries("lblStatus", 20, 620, 680, 27, 0, "Status")},
      {host->NewControl<platform::PressButton>(), ButtonEntries()},
      {host->NewControl<platform::ProgressMeter>(), ProgressEntries()},
      {host->NewControl<platform::TickBox>(), CheckBoxEntries()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->KindName());
    // Goes through the bytes rather than setting the entries directly, so encoding, the control's
    // declared types and the apply steps are tested together.
    platform::SetProperties(*c.control, PropertyRecord::Encode(c.entries));
    for (const PropertyEntry& entry : c.entries) {
      SCOPED_TRACE(entry.name);
      // The exception needs both the name and an integer 0. Any other alignment, and a 0 in any
      // other property, must read back unchanged.
      const PropertyValue expected =
          entry.name == "TextAlignment" && entry.value == PropertyValue(int64_t{0}) ? PropertyValue(int64_t{1}) : entry.value;
      EXPECT_EQ(c.control->Property(entry.name), expected);
    }
  }
  // The cases hold plain controls, and the cast gives access to the meter's own functions. These
  // show that the record reached the object's typed interface, not just its table of values.
  auto meter = std::dynamic_pointer_cast<platform::ProgressMeter>(cases[2].control);
  EXPECT_EQ(meter->Name(), "prgMastering");  // the hidden fields before Name change nothing
  EXPECT_FALSE(meter->Indeterminate());
  EXPECT_EQ(meter->MaximumValue(), 100);
  // The record holds VisualState 1 and no Value entry, so the tick must follow from the state.
  EXPECT_TRUE(std::dynamic_pointer_cast<platform::TickBox>(cases[3].control)->Value());
  // Set by the entry named Default, which the button reports through IsDefault().
  EXPECT_TRUE(std::dynamic_pointer_cast<platform::PressButton>(cases[1].control)->IsDefault());
}

}  // namespace
