// The layout records of the controls, expanded from their table rows.

#include "ui/main_window/layout/ControlRecords.h"

#include <iterator>
#include <limits>

namespace layout {
namespace {

// The Index of a control that is not one of a numbered set: the least 32-bit value.
constexpr int64_t kNoIndex = std::numeric_limits<int32_t>::min();

struct Font {
  float size;
  bool bold;
};
constexpr Font kHeadingFont{14.0f, true};  // frames and push buttons
constexpr Font kBodyFont{12.0f, false};    // every other control that shows text

void Append(Entries& entries, Entries more) {
  entries.insert(entries.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Name to TabPanelIndex: the frame, its locks to the top-left corner, the focus order.
Entries PlacementEntries(const Placement& at) {
  return {Text("Name", at.name),        Integer("Index", kNoIndex),     Integer("Left", at.left),
          Integer("Top", at.top),       Integer("Width", at.width),     Integer("Height", at.height),
          Flag("LockLeft", true),       Flag("LockTop", true),          Flag("LockRight", false),
          Flag("LockBottom", false),    Integer("TabIndex", at.tabIndex), Integer("TabPanelIndex", 0)};
}

// The entries that open every record but the progress bar's.
Entries CommonEntries(const Placement& at) {
  Entries entries = PlacementEntries(at);
  Append(entries, {Flag("TabStop", true), Flag("AllowAutoDeactivate", true)});
  return entries;
}

Entries Shown(const std::string& tooltip) {
  return {Flag("Enabled", true), Text("Tooltip", tooltip), Flag("Transparent", false), Flag("Visible", true)};
}

// The font as frames and labels order it.
Entries StyleFirstFont(const Font& font) {
  return {Flag("Bold", font.bold),        Flag("Italic", false),           Text("FontName", "System"),
          Flag("Underline", false),       Single("FontSize", font.size),   ByteEnumeration("FontUnit", 0)};
}

// The font as push buttons and text fields order it.
Entries NameFirstFont(const Font& font) {
  return {Text("FontName", "System"),     Single("FontSize", font.size),   ByteEnumeration("FontUnit", 0),
          Flag("Bold", font.bold),        Flag("Italic", false),           Flag("Underline", false)};
}

}  // namespace

Entries RecordEntries(const FrameRow& row) {
  Entries entries = CommonEntries(row.at);
  entries.push_back(Text("Caption", row.caption));
  Append(entries, Shown(""));
  Append(entries, StyleFirstFont(kHeadingFont));
  return entries;
}

Entries RecordEntries(const SliderRow& row) {
  Entries entries = CommonEntries(row.at);
  Append(entries, Shown(row.tooltip));
  Append(entries, {Integer("Value", row.value), Integer("MinimumValue", row.minimum),
                   Integer("MaximumValue", row.maximum), Integer("LineStep", 1), Flag("AllowLiveScrolling", true),
                   Integer("PageStep", 20), Enumeration("TickMarkStyle", 0), Text("InitialParent", kSliderFrame)});
  return entries;
}

Entries RecordEntries(const ButtonRow& row) {
  Entries entries = CommonEntries(row.at);
  Append(entries, {Enumeration("MacButtonStyle", 0), Flag("Cancel", false), Text("Caption", row.caption),
                   Flag("Default", row.isDefault)});
  Append(entries, Shown(""));
  Append(entries, NameFirstFont(kHeadingFont));
  return entries;
}

// The path fields: disabled rather than read-only, so only the program sets their text.
Entries RecordEntries(const FieldRow& row) {
  Entries entries = CommonEntries(row.at);
  Append(entries, {Flag("HasBorder", true), Flag("Enabled", false), Text("Format", ""), Text("Tooltip", ""),
                   Flag("Password", false), Flag("Transparent", false), Flag("AllowFocusRing", true),
                   Flag("Visible", true)});
  Append(entries, NameFirstFont(kBodyFont));
  Append(entries, {Text("Hint", ""), Text("Text", ""), Flag("AllowTabs", false), Enumeration("TextAlignment", 0),
                   Flag("AllowSpellChecking", false), Integer("MaximumCharactersAllowed", 0),
                   Text("ValidationMask", ""), Flag("ReadOnly", false)});
  return entries;
}

// A box starts ticked (VisualState 1).
Entries RecordEntries(const TickBoxRow& row) {
  Entries entries = CommonEntries(row.at);
  entries.push_back(Text("Caption", row.caption));
  Append(entries, Shown(row.tooltip));
  Append(entries, {Flag("Bold", false), Flag("Italic", false), Text("FontName", "System"),
                   Single("FontSize", kBodyFont.size), ByteEnumeration("FontUnit", 0), Flag("Underline", false),
                   Enumeration("VisualState", 1)});
  if (row.namesParent) entries.push_back(Text("InitialParent", ""));
  return entries;
}

Entries RecordEntries(const LabelRow& row) {
  Entries entries = CommonEntries(row.at);
  Append(entries, {Flag("Enabled", true), Text("Tooltip", row.tooltip), Flag("Multiline", false),
                   Flag("Selectable", false), Enumeration("TextAlignment", row.textAlignment),
                   Flag("Transparent", false), Text("Text", row.text), Flag("Visible", true)});
  Append(entries, StyleFirstFont(kBodyFont));
  return entries;
}

// The progress bar's record opens with the control base's stored fields, has AllowTabStop
// in place of TabStop, and sets Indeterminate before the value and maximum it would ignore.
Entries RecordEntries(const MeterRow& row) {
  Entries entries = {Integer("PanelIndex", 0), Integer("_mIndex", 0), Text("_mInitialParent", ""),
                     Text("_mName", ""), Integer("_mPanelIndex", 0)};
  Append(entries, PlacementEntries(row.at));
  entries.push_back(Flag("AllowAutoDeactivate", true));
  Append(entries, Shown(""));
  Append(entries, {Flag("Indeterminate", false), Double("Value", 0.0), Integer("MaximumValue", 100),
                   Text("InitialParent", ""), Flag("AllowTabStop", true)});
  return entries;
}

}  // namespace layout
