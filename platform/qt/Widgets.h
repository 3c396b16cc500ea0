#pragma once
// The framework layer's own widgets, where the toolkit's do not show a control as it must be
// shown.

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QProgressBar>
#include <QString>
#include <QTimer>

namespace platform::qt {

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

}  // namespace platform::qt
