// The window's properties: what its record's entries do to the frame.

#include "platform/AppWindow.h"
#include "platform/qt/Native.h"

namespace platform {
namespace {

using qt::ApplySize;
using qt::ApplyFlags;
using qt::Declare;
using qt::Get;
using qt::ShowWindow;
using qt::ToQt;

// How setting one of the window's own properties acts on it.
template <class Value, class Function>
auto ApplyTo(Function function) {
  // Fixing the owner type to AppWindow lets an entry name only the type of its value; the table
  // pairs int64_t with Integer, bool with Boolean and std::string with Text.
  return qt::ApplyTo<AppWindow, Value>(function);
}

// The setter ignores the value it is handed, because ApplySize works from the window's record.
// Width, Height and the four limits therefore share one setter, and each change applies them
// together.
PropertyDescriptor SizeEntry(const char* name, int64_t initial) {
  return {name, PropertyType::Integer, ApplyTo<int64_t>([](AppWindow& w, int64_t) { ApplySize(w); }), {}, initial};
}

// As with the sizes, the value itself goes unused: ApplyFlags takes the title bar and the buttons
// together from the record, whichever entry changed.
PropertyDescriptor FlagEntry(const char* name, bool initial) {
  return {name, PropertyType::Boolean, ApplyTo<bool>([](AppWindow& w, bool) { ApplyFlags(w); }), {}, initial};
}

const PropertyTable& WindowTable() {
  // Built on the first call and shared by all windows, so the setters take the window as an
  // argument and capture nothing. The null first argument means that there is no base table, where
  // a control's table names that of its base class.
  static const PropertyTable table(
      nullptr, {
                   SizeEntry("Width", 600),
                   SizeEntry("Height", 400),
                   SizeEntry("MinimumWidth", 64),
                   SizeEntry("MinimumHeight", 64),
                   SizeEntry("MaximumWidth", 32000),
                   SizeEntry("MaximumHeight", 32000),
                   Declare("Type", PropertyType::Enumeration),
                   Declare("Title", PropertyType::Text, ApplyTo<std::string>([](AppWindow& w, const std::string& title) {
                             w.native().frame->setWindowTitle(ToQt(title));
                           })),
                   FlagEntry("HasCloseButton", true),
                   FlagEntry("HasMaximizeButton", true),
                   FlagEntry("HasMinimizeButton", true),
                   FlagEntry("HasFullScreenButton", false),
                   FlagEntry("HasTitleBar", true),
                   Declare("Resizeable", PropertyType::Boolean, ApplyTo<bool>([](AppWindow& w, bool) {
                             // Both calls are needed, since being resizable bears on the frame's
                             // size as well as on its flags.
                             ApplySize(w);
                             ApplyFlags(w);
                           }),
                           {}, true),
                   Declare("FullScreen", PropertyType::Boolean),
                   Declare("DefaultLocation", PropertyType::Enumeration),
                   Declare("Visible", PropertyType::Boolean, ApplyTo<bool>([](AppWindow& w, bool on) {
                             // Until construction is finished this entry does nothing to the
                             // frame, so a record with Visible set cannot show a half-built
                             // window.
                             if (!w.native().constructed) return;  // the construction shows the window at its end
                             if (on) {
                               ShowWindow(w);
                             } else {
                               // Hiding is not closing: the toolkit sends no close event for it,
                               // so the window's Closing is not delivered.
                               w.native().frame->hide();
                             }
                           }),
                           {}, true),
                   // The background colour is painted whatever this says (see SetBackgroundColor).
                   Declare("HasBackgroundColor", PropertyType::Boolean),
               });
  return table;
}

}  // namespace

const PropertyTable& AppWindow::Properties() const { return WindowTable(); }

// These readers look entries up by name in the window's record, so the name and the type given
// here must match the table above. Width, for example, is declared as an Integer starting at 600
// and is read as int64_t.
int64_t AppWindow::Width() const { return Get<int64_t>(*this, "Width"); }
int64_t AppWindow::Height() const { return Get<int64_t>(*this, "Height"); }
std::string AppWindow::Title() const { return Get<std::string>(*this, "Title"); }
bool AppWindow::Resizeable() const { return Get<bool>(*this, "Resizeable"); }
}  // namespace platform
