#pragma once
// Test support: drives windows and controls with the events a user would cause.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class AppWindow;
class VisualControl;
class ValueSlider;
class ProgressMeter;
}  // namespace platform

namespace platform::testing {

// Sends drag-enter, drag-move and drop events carrying these URLs ("file:///…" or any other
// URL) at a point of the window's content area.
void SimulateFileDrop(AppWindow& window, int64_t x, int64_t y, const std::vector<std::string>& urls);
// Mouse press and release at the centre of the control.
void SimulateClick(VisualControl& control);
// A key press and release sent to the focus widget of the window ("Return", "Enter",
// "Left", "Right", "Up", "Down", "PageUp", "PageDown", "Home", "End").
void SimulateKey(AppWindow& window, const std::string& key);
void FocusControl(VisualControl& control);
// Presses the slider's handle with the mouse, drags it to the given fraction of the track
// in the given number of moves, and releases it.
void SimulateSliderDrag(ValueSlider& slider, double toFraction, int moves);
// Clicks the slider's track at a fraction of its width (pages towards that point).
void SimulateTrackClick(ValueSlider& slider, double fraction);
// Pumps the event loop until the condition holds (true) or the safety limit passes (false).
bool ProcessEventsUntil(const std::function<bool()>& condition, int64_t safetyLimitMs = 120000);
void ProcessEvents();
// Runs the action from the event loop once it next processes events, e.g. once a test has
// entered the application's own event loop.
void RunSoon(std::function<void()> action);
// Renders the window into a PNG file.
bool SaveScreenshot(AppWindow& window, const std::string& path);
// The text the control shows on screen, after any fitting to its width.
std::string DisplayedText(VisualControl& control);
// Whether the text of a label or the caption of a check box is shown whole at the
// control's size.
bool TextFits(VisualControl& control);

// The colours a control draws its text and its background with in its present state
// (enabled or disabled, active or not), packed like a colour group's value (0xTTRRGGBB).
struct DrawnColors {
  uint32_t text;
  uint32_t background;
};
DrawnColors ColorsOf(VisualControl& control);
// The colour of one pixel of the window's content area as it renders now, packed alike.
uint32_t PixelAt(AppWindow& window, int64_t x, int64_t y);

// Whether the meter shows its busy state now: the block moving along it.
bool ShowsBusy(ProgressMeter& meter);
// The meter as it renders now, as PNG bytes, to compare two moments.
std::string RenderedImage(VisualControl& control);

// What the window's title bar offers, as realised by the toolkit.
struct TitleBar {
  std::string title;
  bool closeButton, minimizeButton, maximizeButton, fullScreenButton, resizeable;
};
TitleBar TitleBarOf(AppWindow& window);

// The window's menu bar as shown, one line per entry: the menu's and the entry's texts
// joined by "/", then a tab and the shortcut when there is one ("&File/&Quit\tCtrl+Q"); a
// separator reads "&Edit/-".
std::vector<std::string> MenuBarLines(AppWindow& window);
// Chooses an entry of a menu by their texts, as a click on it would; false when there is
// no such entry.
bool ChooseMenuItem(AppWindow& window, const std::string& menuText, const std::string& entryText);

}  // namespace platform::testing
