#pragma once
// The rows of the control tables, one per control, and the layout record each row stands
// for: the entries every control shares, then its kind's own entries in their fixed order.
// A row may leave out the fields that have a default here.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/MasterSettings.h"
#include "platform/Controls.h"
#include "platform/Property.h"
#include "ui/main_window/winMain.h"

namespace layout {

// The window class (the plain name winMain also names its implicit-instance accessor).
using MainWindow = class winMain;

using Entries = std::vector<platform::PropertyEntry>;

// One entry of each value type a record holds.
inline platform::PropertyEntry Integer(const char* name, int64_t value) { return {name, value}; }
inline platform::PropertyEntry Enumeration(const char* name, int64_t value) { return {name, value}; }
inline platform::PropertyEntry ByteEnumeration(const char* name, uint8_t value) { return {name, value}; }
inline platform::PropertyEntry Flag(const char* name, bool value) { return {name, value}; }
inline platform::PropertyEntry Single(const char* name, float value) { return {name, value}; }
inline platform::PropertyEntry Double(const char* name, double value) { return {name, value}; }
inline platform::PropertyEntry Text(const char* name, std::string value) { return {name, std::move(value)}; }

template <class Kind>
using DropHandler = void (MainWindow::*)(Kind& control, platform::DropPayload* payload, int64_t action);
// A slider's ValueChanged or a button's Pressed handler.
template <class Kind>
using EventHandler = void (MainWindow::*)(Kind& control);

// Name and frame in window coordinates, with the place in the focus order.
struct Placement {
  std::string name;
  int64_t left, top, width, height, tabIndex;
};

struct FrameRow {
  using Kind = platform::FrameBox;
  Placement at;
  std::string caption;
  DropHandler<Kind> drop;
};

// A label of a slider and the text it is given when the window opens.
struct CaptionText {
  std::string label, text;
};

// A slider's value label, which reads prefix, the setting written by pattern, suffix.
struct ValueText {
  std::string label, prefix, pattern, suffix;
};

struct SliderRow {
  using Kind = platform::ValueSlider;
  Placement at;
  int64_t value, minimum, maximum;
  std::string tooltip = "";
  // The setting the slider gives, in tenths of its value, and its two labels.
  double MasterSettings::*setting;
  CaptionText caption;
  ValueText shown;
  EventHandler<Kind> event;
  DropHandler<Kind> drop;
};

struct ButtonRow {
  using Kind = platform::PressButton;
  Placement at;
  std::string caption;
  bool isDefault = false;
  EventHandler<Kind> event;
  DropHandler<Kind> drop;
};

struct FieldRow {
  using Kind = platform::EntryField;
  Placement at;
  DropHandler<Kind> drop;
};

struct TickBoxRow {
  using Kind = platform::TickBox;
  Placement at;
  std::string caption;
  std::string tooltip = "";
  bool namesParent = false;  // the record ends with an empty InitialParent
  bool MasterSettings::*setting;  // what the box switches
  DropHandler<Kind> drop;
};

struct LabelRow {
  using Kind = platform::TextLabel;
  Placement at;
  std::string tooltip = "";
  int64_t textAlignment;
  std::string text;
  DropHandler<Kind> drop;
};

struct MeterRow {
  using Kind = platform::ProgressMeter;
  Placement at;
  DropHandler<Kind> drop;
};

// The frame that every slider's record names as its parent.
extern const char* const kSliderFrame;

Entries RecordEntries(const FrameRow& row);
Entries RecordEntries(const SliderRow& row);
Entries RecordEntries(const ButtonRow& row);
Entries RecordEntries(const FieldRow& row);
Entries RecordEntries(const TickBoxRow& row);
Entries RecordEntries(const LabelRow& row);
Entries RecordEntries(const MeterRow& row);

}  // namespace layout
