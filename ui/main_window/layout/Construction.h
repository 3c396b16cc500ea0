#pragma once
// The uniform construction of the window's controls from their table rows: create, add under
// the name, colours, layout record, then the handler bindings. Every step after the add
// fetches the control again by name and checks its kind.

#include <string>
#include <variant>
#include <vector>

#include "platform/Controls.h"
#include "platform/Errors.h"
#include "ui/main_window/layout/ControlRecords.h"
#include "ui/main_window/winMain.h"

namespace layout {

using ControlRow = std::variant<FrameRow, SliderRow, ButtonRow, FieldRow, TickBoxRow, LabelRow, MeterRow>;

// The window's control of that name as the kind: CastError for another kind,
// NilObjectError when there is none.
template <class Kind>
Kind& ControlOfKind(MainWindow& window, const std::string& name) {
  return platform::Deref(platform::CastControl<Kind>(window.ControlByName(name)));
}

// The window's own layout record.
platform::PropertyRecord WindowRecord();

const Placement& PlacementOf(const ControlRow& row);
Entries EntriesOf(const ControlRow& row);
platform::PropertyRecord RecordOf(const ControlRow& row);

// Builds the controls one after the other, each completely before the next; the first
// error ends the batch and passes on, leaving the controls added so far in the window. A
// row without one of its handlers fails at that binding with NilObjectError.
void BuildControls(MainWindow& window, const std::vector<ControlRow>& rows);

// The two batches: controls 1 to 30 and 31 to 40, in creation order.
const std::vector<ControlRow>& FirstBatch();
const std::vector<ControlRow>& SecondBatch();
// The window's record entries.
const Entries& WindowEntries();
// The names of the nine sliders in the order their labels are written.
const std::vector<std::string>& LabelOrder();

// The rows of the nine sliders, in the order their labels are written.
const std::vector<const SliderRow*>& SliderRows();
// The rows of the four option boxes, in creation order.
const std::vector<const TickBoxRow*>& OptionRows();

// A slider counts tenths of its setting.
inline double SettingOf(MainWindow& window, const SliderRow& slider) {
  return static_cast<double>(ControlOfKind<platform::ValueSlider>(window, slider.at.name).Value()) / 10.0;
}

}  // namespace layout
