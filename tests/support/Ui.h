#pragma once
// Drives the real windows and controls as a user would, with Qt Test, and reads back what
// they show.

#include <gtest/gtest.h>

#include <QWidget>
#include <Qt>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/Deadlines.h"

namespace platform {
class AppWindow;
class VisualControl;
class ValueSlider;
class ProgressMeter;
}  // namespace platform

namespace ui {

// The toolkit's widget behind a control, for Qt Test.
QWidget& WidgetOf(platform::VisualControl& control);

// A drag of these URLs ("file:///…" or any other URL) onto a point of the window's content
// area, dropped there: enter, move and drop events, as the window system sends them (Qt Test
// has no drags).
void DropFiles(platform::AppWindow& window, int64_t x, int64_t y, const std::vector<std::string>& urls);
// A click with the left button at the centre of the control.
void Click(platform::VisualControl& control);
// Makes the window active and gives the control the keyboard focus.
void Focus(platform::VisualControl& control);
// A key pressed and released on the widget that has the window's focus.
void PressKey(platform::AppWindow& window, Qt::Key key);
// The names of the controls that hold the keyboard focus, starting with the one that holds it
// now, as Tab is pressed until the focus is back where it started (at most 40 presses).
std::vector<std::string> TabCycle(platform::AppWindow& window);
// Presses the slider's handle, drags it to that fraction of the track in that many moves,
// and lets go.
void DragSlider(platform::ValueSlider& slider, double toFraction, int moves);
// A click into the slider's track at that fraction of its range.
void ClickTrack(platform::ValueSlider& slider, double fraction);

// Runs the event loop until the condition holds. When the deadline passes first, the result
// is a failure that says what was waited for.
[[nodiscard]] ::testing::AssertionResult WaitFor(const std::function<bool()>& condition, const std::string& waitedFor,
                                                 std::chrono::milliseconds deadline = testsupport::kDeadline);
void ProcessEvents();
// Runs the action from the event loop the next time it runs, e.g. once the application's own
// event loop has started.
void RunSoon(std::function<void()> action);

// The text the control shows on screen, after any fitting to its width.
std::string DisplayedText(platform::VisualControl& control);
// Whether the text of a label or the caption of a check box shows whole at its size.
bool TextFits(platform::VisualControl& control);

// The colours a control draws its text and its background with in its present state
// (enabled or not, active or not), packed like a colour group's value (0xTTRRGGBB).
struct DrawnColors {
  uint32_t text;
  uint32_t background;
};
DrawnColors ColorsOf(platform::VisualControl& control);
// The colour of one pixel of the window's content area as it renders now, packed alike.
uint32_t PixelAt(platform::AppWindow& window, int64_t x, int64_t y);
// The control as it renders now, as PNG bytes, to compare two moments.
std::string RenderedImage(platform::VisualControl& control);
// Whether the meter shows its busy state now: the block moving along it.
bool ShowsBusy(platform::ProgressMeter& meter);

// What the window's title bar offers, as the toolkit realises it.
struct TitleBar {
  std::string title;
  bool closeButton, minimizeButton, maximizeButton, fullScreenButton, resizeable;
};
TitleBar TitleBarOf(platform::AppWindow& window);

// The window's menu bar as shown, one line per entry: the menu's and the entry's texts
// joined by "/", then a tab and the shortcut when there is one ("&File/&Quit\tCtrl+Q"); a
// separator reads "&Edit/-".
std::vector<std::string> MenuBarLines(platform::AppWindow& window);
// Chooses an entry of a menu by their texts, as a click on it would; false when there is
// no such entry.
bool ChooseMenuItem(platform::AppWindow& window, const std::string& menuText, const std::string& entryText);

}  // namespace ui
