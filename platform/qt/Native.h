#pragma once
// The toolkit side of windows and controls, shared by the framework layer's Qt sources.

#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QPalette>
#include <QPointer>
#include <QProgressBar>
#include <QSlider>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/AppWindow.h"
#include "platform/ColorGroup.h"
#include "platform/Controls.h"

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

// A property of a kind: how setting it acts on the widget, how it is read when not from
// what was stored, and what it reads before it is first set.
inline PropertyDescriptor Declare(const char* name, PropertyType type,
                                  std::function<void(PropertyHolder&, const PropertyValue&)> apply = {},
                                  std::function<PropertyValue(const PropertyHolder&)> read = {},
                                  std::optional<PropertyValue> initial = std::nullopt) {
  return {name, type, std::move(apply), std::move(read), std::move(initial)};
}

// The colour of a colour group; its top byte is the transparency, 0 meaning opaque.
QColor ToQColor(const ColorGroup& color);
// Sets a role in the active, inactive and disabled groups alike, so the colour stands in
// every theme and on disabled widgets.
void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color);

// The widget behind a control; raises RuntimeException when its window is gone.
QWidget& WidgetOf(const VisualControl& control);
// The registered control whose widget this is, or nothing.
VisualControl* ControlOfWidget(const AppWindow& window, const QWidget* widget);
// Orders keyboard focus by TabIndex among the controls of each parent, equal values in
// the order the controls were added; a container's children follow the container.
void RefreshTabOrder(AppWindow& window);

class SliderWidget : public QSlider {
 public:
  explicit SliderWidget(QWidget* parent);
  QRect HandleRect() const;
  QRect GrooveRect() const;
  // The centre of the handle when the slider stands at that fraction of its range.
  QPoint HandleCentreAt(double fraction) const;
};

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

}  // namespace qt
}  // namespace platform
