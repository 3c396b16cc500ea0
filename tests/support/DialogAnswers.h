#pragma once
// Answers the real modal dialogs as a user would, once they show, and describes them.

#include <functional>
#include <string>

namespace ui {

struct ShownDialog {
  std::string kind;           // "message", "long message", "open" or "save"
  std::string title;
  std::string label;          // a message's text; the first line of a long one
  std::string text;           // the whole text a long message shows in its scrolling view
  bool scrollable = false;    // that view holds more than it shows and can scroll
  bool okReachable = false;   // the OK button is shown, enabled and inside the screen's free area
  bool fitsOnScreen = false;  // the whole dialog lies inside the screen's free area
  std::string offeredName;    // the file name a save dialog proposes
  bool ownedByMainWindow = false;  // its parent is the frame of the first open window
};

// Once the next modal dialog shows, it is described to inspect and then answered, again and
// again until it has closed: a message by a click on its OK button, a file dialog by choosing
// chosenPath, or by Cancel when that is empty. A dialog that does not show, or does not close,
// within the deadline fails the test; one still open is then closed without an answer.
void AnswerNextDialog(std::function<void(const ShownDialog&)> inspect, const std::string& chosenPath = "");

}  // namespace ui
