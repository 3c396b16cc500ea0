#pragma once
// The toolkit side of the framework layer: what its Qt sources share. Only they include it,
// and the test drivers.

#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QPalette>
#include <QPointer>
#include <QProgressBar>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/AppWindow.h"
#include "platform/ColorGroup.h"
#include "platform/Controls.h"
#include "platform/DropPayload.h"
#include "platform/Property.h"

class QDragMoveEvent;

namespace platform {

struct VisualControl::Native {
  explicit Native(QWidget* w) : widget(w), naturalFocus(w->focusPolicy()) {}
  QPointer<QWidget> widget;
  Qt::FocusPolicy naturalFocus;  // the widget's own focus policy, restored when it is a tab stop again
  bool tabStop = true;
  bool changingByProgram = false;  // set while the framework itself moves the widget's value
};

struct AppWindow::Native {
  explicit Native(AppWindow& owner);
  std::unique_ptr<QMainWindow> frame;
  QWidget* content;          // the central widget: the content area of Width x Height
  bool constructed = false;  // the framework's construction has finished
  bool dragRefused = false;  // the window's DragEnter refused the drag under way
};

namespace qt {

inline QString ToQt(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string FromQt(const QString& text) { return text.toStdString(); }
int ClampToInt(int64_t value);

// A property's current value, of the type it is declared with.
template <class T>
T Get(const PropertyHolder& holder, const char* name) {
  return std::get<T>(holder.Property(name));
}

// The colour of a colour group; its top byte is the transparency, 0 meaning opaque.
QColor ToQColor(const ColorGroup& color);
// Sets a role in the active, inactive and disabled groups alike, so the colour stands in
// every theme and on disabled widgets.
void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color);

// The widget behind a control; raises RunTimeError when its window is gone.
inline QWidget& WidgetOf(const VisualControl& control) {
  QWidget* widget = control.native().widget.data();
  if (!widget) throw RunTimeError("The control " + control.Name() + " has lost its window.");
  return *widget;
}
template <class Widget>
Widget& As(const VisualControl& control) {
  return static_cast<Widget&>(WidgetOf(control));
}
// Creates the widget of a new control as a child of the window's content area, which owns
// it from then on. It stays hidden until the control is added to the window.
template <class Widget>
std::unique_ptr<VisualControl::Native> NewNative(AppWindow& window) {
  RequireUiThread();
  auto* widget = new Widget(window.native().content);
  widget->hide();
  return std::make_unique<VisualControl::Native>(widget);
}

// A kind's own properties followed by the font's, for the kinds that show text.
std::vector<PropertyDescriptor> WithFont(std::vector<PropertyDescriptor> own);
// Horizontal alignment of a text: 0 (the default) and 1 left, 2 centre, 3 right.
Qt::Alignment HorizontalAlignment(int64_t value);

// The registered control whose widget this is, or nothing.
VisualControl* ControlOfWidget(const AppWindow& window, const QWidget* widget);
// Orders keyboard focus by TabIndex among the controls of each parent, equal values in
// the order the controls were added; a container's children follow the container.
void RefreshTabOrder(AppWindow& window);

// The path of a local file's URL with the bytes of its name, so that a name that is not
// valid UTF-8 keeps them; nothing for an empty URL, another scheme, a file on another host,
// a relative path, or a path with a NUL byte.
std::optional<std::string> LocalPathOf(const QUrl& url);

// ---- property tables ---------------------------------------------------------------------

// A property of a kind: how setting it acts on the widget, how it is read when not from
// what was stored, and what it reads before it is first set.
inline PropertyDescriptor Declare(const char* name, PropertyType type,
                                  std::function<void(PropertyHolder&, const PropertyValue&)> apply = {},
                                  std::function<PropertyValue(const PropertyHolder&)> read = {},
                                  std::optional<PropertyValue> initial = std::nullopt) {
  return {name, type, std::move(apply), std::move(read), std::move(initial)};
}

// A property that is only stored and read back.
inline PropertyDescriptor Stored(const char* name, PropertyType type, std::optional<PropertyValue> initial = std::nullopt) {
  return {name, type, {}, {}, std::move(initial)};
}

template <class Kind, class Value, class Function>
auto ApplyTo(Function function) {
  return [function](PropertyHolder& holder, const PropertyValue& value) {
    function(static_cast<Kind&>(holder), std::get<Value>(value));
  };
}

template <class Kind, class Function>
auto ReadFrom(Function function) {
  return [function](const PropertyHolder& holder) -> PropertyValue { return function(static_cast<const Kind&>(holder)); };
}

// ---- the layer's own widgets -----------------------------------------------------------

// The smallest text drawn when a text is made smaller to fit its control.
constexpr int kMinimumPixelSize = 9;
// The font at the largest pixel size, down to the minimum, at which the text fits the width.
QFont ShrunkToFit(QFont font, const QString& text, int width);

// A check box whose caption is drawn smaller when it would not fit at the font asked for.
class TickWidget : public QCheckBox {
 public:
  explicit TickWidget(QWidget* parent) : QCheckBox(parent), asked_(font()) {}
  void SetCaptionFont(const QFont& font);
  void SetCaption(const QString& text);
  bool CaptionFits() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int CaptionWidth() const;
  void Refit();
  QFont asked_;
};

// A label on one line: a text wider than the label is drawn in a smaller font, down to a
// readable minimum, and only then shortened in the middle. It is a QLabel underneath, so
// that assistive technology reads it as a label whose name is its whole text.
class LabelWidget : public QLabel {
 public:
  struct Fitted {
    QFont font;
    QString text;
  };

  explicit LabelWidget(QWidget* parent);
  void SetText(const QString& text) { setText(text); }
  QString Text() const { return text(); }
  void SetAlignment(Qt::Alignment alignment) { setAlignment(alignment); }
  Qt::Alignment Alignment() const { return alignment() & Qt::AlignHorizontal_Mask; }
  void SetMultiLine(bool on) { setWordWrap(on); }
  // The font and text as drawn at the label's present size.
  Fitted Fit() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A progress bar whose busy state costs almost nothing. The toolkit's own busy animation
// repaints at the screen's rate for as long as it lasts; here a block moves along the bar a
// few times a second, and only while the bar is busy and shown.
class MeterWidget : public QProgressBar {
 public:
  static constexpr int kStepMilliseconds = 250;
  static constexpr int kPositions = 12;  // places of the block from one end to the other

  explicit MeterWidget(QWidget* parent);
  // Busy, the bar has the range 0 to 0, as the toolkit's own busy bar; after it the owner
  // gives it its range and value again.
  void SetBusy(bool on);
  bool Busy() const { return busy_; }
  // Whether the block is moving now.
  bool Moving() const { return timer_.isActive(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void FollowVisibility();
  QRect BlockRect() const;
  QTimer timer_;
  bool busy_ = false;
  int step_ = 0;  // the block goes out and back: 2 * (kPositions - 1) steps
};

// ---- windows -----------------------------------------------------------------------------

// The toolkit's window: closing it delivers the window's Closing.
class WindowFrame : public QMainWindow {
 public:
  explicit WindowFrame(AppWindow& owner) : owner_(owner) {}

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  AppWindow& owner_;
};

// The content area: the window's Width x Height, it paints the window's background and takes
// every drop of the window.
class ContentArea : public QWidget {
 public:
  explicit ContentArea(AppWindow& owner) : owner_(owner) { setAcceptDrops(true); }
  void SetPreferredSize(const QSize& size) {
    preferred_ = size;
    updateGeometry();
  }
  QSize sizeHint() const override { return preferred_; }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Asks the window's DragEnter or DragOver; a true answer refuses the drag.
  void Offer(QDragMoveEvent& event, bool entering);

  AppWindow& owner_;
  QSize preferred_{600, 400};
};

// The frame as the window's record has it: its size, its buttons, and its place when shown.
void ApplySize(AppWindow& window);
void ApplyFlags(AppWindow& window);
void ShowWindow(AppWindow& window);

// Builds the toolkit's menu bar of the window from the application's menu bar.
void InstallMenuBar(AppWindow& window);

// What a drop at a point lands on: the innermost registered control under it that accepts
// one of the names, disabled or not, else the window when it accepts one; else nothing.
struct DropTarget {
  VisualControl* control = nullptr;
  bool window = false;
  explicit operator bool() const { return control || window; }
  bool Accepts(const AppWindow& owner, const std::string& name) const;
};
DropTarget FindDropTarget(const AppWindow& window, const QPoint& point, const std::vector<std::string>& names);

// The windows the framework holds until they close.
std::vector<std::shared_ptr<AppWindow>>& OpenList();
// Lets go of a window that has closed, once the toolkit has finished the event under way.
void ForgetWindow(AppWindow* window);

}  // namespace qt
}  // namespace platform
