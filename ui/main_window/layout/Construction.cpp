// The construction of the window: its frame, then its controls, each built by the same steps
// whatever its kind.

#include "ui/main_window/layout/Construction.h"

#include "platform/ColorGroup.h"
#include "platform/Errors.h"

namespace layout {
namespace {

// Colours are set before the record, which holds none: path fields black on white, labels
// black text. Each is a new colour group holding the one colour.
template <class Kind>
void SetColours(MainWindow&, const std::string&) {}

template <>
void SetColours<platform::EntryField>(MainWindow& window, const std::string& name) {
  ControlOfKind<platform::EntryField>(window, name).SetBackgroundColor(platform::ColorGroup::FromColor(platform::kWhite));
  ControlOfKind<platform::EntryField>(window, name).SetTextColor(platform::ColorGroup::FromColor(platform::kBlack));
}

template <>
void SetColours<platform::TextLabel>(MainWindow& window, const std::string& name) {
  ControlOfKind<platform::TextLabel>(window, name).SetTextColor(platform::ColorGroup::FromColor(platform::kBlack));
}

// Binding no handler would fail only later, when the event comes; the binding fails instead.
template <class Handler>
void RequireHandler(Handler handler, const char* event, const std::string& name) {
  if (!handler) throw platform::NilObjectError("The control " + name + " has no " + event + " handler.");
}

void BindEvent(MainWindow& window, const std::string& name, EventHandler<platform::ValueSlider> handler) {
  RequireHandler(handler, "ValueChanged", name);
  platform::BindValueChanged(ControlOfKind<platform::ValueSlider>(window, name), window, handler);
}

void BindEvent(MainWindow& window, const std::string& name, EventHandler<platform::PressButton> handler) {
  RequireHandler(handler, "Pressed", name);
  platform::BindPressed(ControlOfKind<platform::PressButton>(window, name), window, handler);
}

template <class Kind>
void BindDrop(MainWindow& window, const std::string& name, DropHandler<Kind> handler) {
  RequireHandler(handler, "DropObject", name);
  platform::BindDropObject(ControlOfKind<Kind>(window, name), window, handler);
}

// Handlers are bound only once the record stands, so applying it calls none of them.
template <class Row>
void BuildControl(MainWindow& window, const Row& row) {
  using Kind = typename Row::Kind;
  const std::string& name = row.at.name;
  window.AddControl(name, window.NewControl<Kind>());
  SetColours<Kind>(window, name);
  platform::SetProperties(ControlOfKind<Kind>(window, name), platform::PropertyRecord::Encode(RecordEntries(row)));
  if constexpr (requires { row.event; }) BindEvent(window, name, row.event);
  BindDrop<Kind>(window, name, row.drop);
}

}  // namespace

const Placement& PlacementOf(const ControlRow& row) {
  return std::visit([](const auto& kindRow) -> const Placement& { return kindRow.at; }, row);
}

Entries EntriesOf(const ControlRow& row) {
  return std::visit([](const auto& kindRow) { return RecordEntries(kindRow); }, row);
}

platform::PropertyRecord RecordOf(const ControlRow& row) {
  return platform::PropertyRecord::Encode(EntriesOf(row));
}

template <class Row>
std::vector<const Row*> RowsOfKind() {
  std::vector<const Row*> found;
  for (const auto* batch : {&FirstBatch(), &SecondBatch()}) {
    for (const ControlRow& row : *batch) {
      if (const Row* kindRow = std::get_if<Row>(&row)) found.push_back(kindRow);
    }
  }
  return found;
}

const std::vector<const SliderRow*>& SliderRows() {
  static const std::vector<const SliderRow*> ordered = [] {
    std::vector<const SliderRow*> sliders;
    for (const std::string& name : LabelOrder()) {
      for (const SliderRow* row : RowsOfKind<SliderRow>())
        if (row->at.name == name) sliders.push_back(row);
    }
    return sliders;
  }();
  return ordered;
}

const std::vector<const TickBoxRow*>& OptionRows() {
  static const std::vector<const TickBoxRow*> boxes = RowsOfKind<TickBoxRow>();
  return boxes;
}

platform::PropertyRecord WindowRecord() { return platform::PropertyRecord::Encode(WindowEntries()); }

void BuildControls(MainWindow& window, const std::vector<ControlRow>& rows) {
  for (const ControlRow& row : rows) {
    std::visit([&window](const auto& kindRow) { BuildControl(window, kindRow); }, row);
  }
}

}  // namespace layout

// The window's frame: white background, then its layout record.
void winMain::Layout() {
  SetBackgroundColor(platform::ColorGroup::FromColor(platform::kWhite));
  platform::SetProperties(*this, layout::WindowRecord());
}

// The second batch runs only when the first raised nothing.
void winMain::CreateControls() {
  CreateControls0();
  CreateControls1();
}

void winMain::CreateControls0() { layout::BuildControls(*this, layout::FirstBatch()); }
void winMain::CreateControls1() { layout::BuildControls(*this, layout::SecondBatch()); }
