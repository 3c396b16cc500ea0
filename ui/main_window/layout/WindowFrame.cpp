// The window's frame: white background, then its layout record.

#include "platform/ColorGroup.h"
#include "platform/Property.h"
#include "ui/main_window/layout/Construction.h"
#include "ui/main_window/layout/ControlRecords.h"
#include "ui/main_window/winMain.h"

namespace {

// A fixed-size window that can be closed and minimised. MinimumHeight is stored as given,
// above Height; which height the window takes is the framework's choice.
const layout::Entries& WindowEntries() {
  using namespace layout;
  static const Entries entries = {
      Integer("Width", 740),           Integer("Height", 682),
      Integer("MinimumWidth", 700),    Integer("MinimumHeight", 720),
      Integer("MaximumWidth", 32000),  Integer("MaximumHeight", 32000),
      Enumeration("Type", 0),          Text("Title", "Orvane Master"),
      Flag("HasCloseButton", true),    Flag("HasMaximizeButton", false),
      Flag("HasMinimizeButton", true), Flag("HasFullScreenButton", false),
      Flag("HasTitleBar", true),       Flag("Resizeable", false),
      Flag("FullScreen", false),       Enumeration("DefaultLocation", 2),
      Flag("Visible", true),           Flag("HasBackgroundColor", false),
  };
  return entries;
}

}  // namespace

platform::PropertyRecord layout::WindowRecord() { return platform::PropertyRecord::Encode(WindowEntries()); }

void winMain::_Layout() {
  SetBackgroundColor(platform::ColorGroup::FromColor(platform::kWhite));
  platform::_SetProperties(*this, layout::WindowRecord());
}
