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
// Renders the window into a PNG file.
bool SaveScreenshot(AppWindow& window, const std::string& path);
// The text the control shows on screen, after any fitting to its width.
std::string DisplayedText(VisualControl& control);
// Whether the label's text is shown whole at the label's size.
bool TextFits(VisualControl& control);

}  // namespace platform::testing
