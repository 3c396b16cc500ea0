#pragma once
// The controls a window is built from. Each kind's typed accessors act on its widget; its
// property table, through which a record sets properties by name, calls those accessors.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ColorGroup.h"
#include "platform/DropPayload.h"
#include "platform/FileKind.h"
#include "platform/Errors.h"
#include "platform/Property.h"

namespace platform {

class AppWindow;

// The control base: a named member of one window.
class Control : public PropertyHolder {
 public:
  explicit Control(AppWindow& window) : window_(&window) {}
  ~Control() override;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  virtual const char* KindName() const = 0;
  std::string Name() const { return name_; }
  AppWindow& Window() const { return *window_; }

  const PropertyTable& Properties() const override;

 private:
  AppWindow* window_;
  std::string name_;
};

// The base of every visible control. The toolkit widget behind it lives in Native.
class VisualControl : public Control {
 public:
  using DropObjectHandler = std::function<void(DropPayload* payload, int64_t action)>;
  struct Native;

  VisualControl(AppWindow& window, std::unique_ptr<Native> native);
  ~VisualControl() override;

  int64_t Left() const { return left_; }
  int64_t Top() const { return top_; }
  int64_t Width() const { return width_; }
  int64_t Height() const { return height_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  std::string Tooltip() const { return tooltip_; }

  // From now on a drag of files of the named kind onto this control raises DropObject.
  void AcceptFileDrop(const std::string& kindName);
  bool AcceptsFileDropOf(const std::string& fileName) const;
  void SetDropObjectHandler(DropObjectHandler handler);
  void RaiseDropObject(DropPayload& payload, int64_t action);

  const PropertyTable& Properties() const override;
  Native& native() const { return *native_; }

 protected:
  // Raises an event of this control from the event loop, unless a record is being applied.
  void RaiseEvent(const std::function<void()>& event);

 private:
  std::unique_ptr<Native> native_;
  // The frame in window coordinates, whatever the parent.
  int64_t left_ = 0, top_ = 0, width_ = 80, height_ = 22;
  bool enabled_ = true, visible_ = true;
  std::string tooltip_;
  FileKindSet acceptedKinds_;
  DropObjectHandler dropObject_;
};

class FrameBox : public VisualControl {
 public:
  explicit FrameBox(AppWindow& window);
  const char* KindName() const override { return "FrameBox"; }
  std::string Caption() const { return caption_; }
  const PropertyTable& Properties() const override;

 private:
  std::string caption_;
};

class ValueSlider : public VisualControl {
 public:
  explicit ValueSlider(AppWindow& window);
  const char* KindName() const override { return "ValueSlider"; }
  int64_t Value() const;
  // Keeps the value asked for even while the range does not hold it yet, so that a record
  // may set Value before MinimumValue and MaximumValue.
  void SetValue(int64_t value);
  int64_t MinimumValue() const;
  int64_t MaximumValue() const;
  int64_t LineStep() const;
  int64_t PageStep() const;
  void SetValueChangedHandler(std::function<void()> handler);
  const PropertyTable& Properties() const override;

 private:
  void SetMinimumValue(int64_t minimum);
  void SetMaximumValue(int64_t maximum);
  int64_t requestedValue_ = 0;
  std::function<void()> valueChanged_;
};

class PressButton : public VisualControl {
 public:
  explicit PressButton(AppWindow& window);
  const char* KindName() const override { return "PressButton"; }
  std::string Caption() const { return caption_; }
  bool IsDefault() const;
  bool IsCancel() const { return cancel_; }
  // Presses the button as a click would; nothing happens while it is disabled.
  void Press();
  void SetPressedHandler(std::function<void()> handler);
  const PropertyTable& Properties() const override;

 private:
  std::string caption_;
  bool cancel_ = false;
  std::function<void()> pressed_;
};

class EntryField : public VisualControl {
 public:
  explicit EntryField(AppWindow& window);
  const char* KindName() const override { return "EntryField"; }
  std::string Text() const { return text_; }
  void SetText(const std::string& text);
  void SetBackgroundColor(const ColorGroup& color);
  void SetTextColor(const ColorGroup& color);
  const PropertyTable& Properties() const override;

 private:
  std::string text_;  // kept whole, whatever the widget's own length limit
};

class TickBox : public VisualControl {
 public:
  explicit TickBox(AppWindow& window);
  const char* KindName() const override { return "TickBox"; }
  std::string Caption() const { return caption_; }
  bool Value() const;
  void SetValue(bool ticked);
  const PropertyTable& Properties() const override;

 private:
  std::string caption_;
};

class TextLabel : public VisualControl {
 public:
  explicit TextLabel(AppWindow& window);
  const char* KindName() const override { return "TextLabel"; }
  std::string Text() const { return text_; }
  void SetText(const std::string& text);
  void SetTextColor(const ColorGroup& color);
  const PropertyTable& Properties() const override;

 private:
  std::string text_;
};

// A progress bar. A Value or MaximumValue set while it is indeterminate is ignored, and so
// is setting Indeterminate to the state it already has.
class ProgressMeter : public VisualControl {
 public:
  explicit ProgressMeter(AppWindow& window);
  const char* KindName() const override { return "ProgressMeter"; }
  double Value() const { return value_; }
  void SetValue(double value);
  int64_t MaximumValue() const { return maximum_; }
  void SetMaximumValue(int64_t maximum);
  bool Indeterminate() const { return indeterminate_; }
  void SetIndeterminate(bool on);
  const PropertyTable& Properties() const override;

 private:
  void Show();
  double value_ = 0;
  int64_t maximum_ = 100;
  bool indeterminate_ = false;
};

// The checked conversion of a control to a kind: CastError for another kind.
template <class Kind>
std::shared_ptr<Kind> CastControl(const std::shared_ptr<Control>& control) {
  if (!control) return nullptr;
  auto typed = std::dynamic_pointer_cast<Kind>(control);
  if (!typed) throw CastError("The control " + control->Name() + " is a " + control->KindName() + ".");
  return typed;
}

// Binds a method of a receiver (the window) to a control's event.
template <class Receiver, class Kind>
void BindDropObject(Kind& control, Receiver& receiver, void (Receiver::*handler)(Kind&, DropPayload*, int64_t)) {
  control.SetDropObjectHandler(
      [&receiver, &control, handler](DropPayload* payload, int64_t action) { (receiver.*handler)(control, payload, action); });
}
template <class Receiver>
void BindValueChanged(ValueSlider& control, Receiver& receiver, void (Receiver::*handler)(ValueSlider&)) {
  control.SetValueChangedHandler([&receiver, &control, handler] { (receiver.*handler)(control); });
}
template <class Receiver>
void BindPressed(PressButton& control, Receiver& receiver, void (Receiver::*handler)(PressButton&)) {
  control.SetPressedHandler([&receiver, &control, handler] { (receiver.*handler)(control); });
}

}  // namespace platform
