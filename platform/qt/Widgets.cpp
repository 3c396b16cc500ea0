/*
 * Fits captions and labels to the width they have, and animates a busy progress bar cheaply. The
 * check box stores its fitted font whenever its caption, font or size changes, while the label
 * works out its fit afresh at each painting. Both shrink through the same function, and the label
 * alone shortens its text as a last resort. The meter's timer only advances a step counter and
 * asks for a repaint; painting turns the step into a position.
 */
#include "platform/qt/Native.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

namespace platform::qt {

// ---- fitting texts ------------------------------------------------------------------------

QFont ShrunkToFit(QFont font, const QString& text, int width) {
  // QFontInfo gives a pixel size even for a font set in points, where QFont itself would say -1.
  // The last pass sets the minimum without measuring it, so the result may still be too wide; a
  // font already at or below the minimum comes back unchanged.
  for (int pixels = QFontInfo(font).pixelSize(); pixels > kMinimumPixelSize; --pixels) {
    if (QFontMetrics(font).horizontalAdvance(text) <= width) break;
    font.setPixelSize(pixels - 1);
  }
  return font;
}

void TickWidget::SetCaptionFont(const QFont& font) {
  // The font asked for is kept apart from the one in use, so that shrinking never builds on an
  // earlier shrinking.
  asked_ = font;
  Refit();
}

void TickWidget::SetCaption(const QString& text) {
  setText(text);
  Refit();
}

bool TickWidget::CaptionFits() const { return QFontMetrics(font()).horizontalAdvance(text()) <= CaptionWidth(); }

void TickWidget::resizeEvent(QResizeEvent* event) {
  QCheckBox::resizeEvent(event);
  Refit();
}

int TickWidget::CaptionWidth() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  // The style knows how much room the tick mark takes, so the caption's width is asked of it.
  return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).width();
}

// Starting from the font asked for lets the caption grow back when the box widens.
void TickWidget::Refit() { setFont(ShrunkToFit(asked_, text(), CaptionWidth())); }

// ---- LabelWidget ------------------------------------------------------------------------

LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent) {
  // Plain text keeps a caption with angle brackets from being read as markup.
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft);
}

LabelWidget::Fitted LabelWidget::Fit() const {
  const int available = contentsRect().width();
  if (wordWrap()) return {font(), text()};
  const QFont font = ShrunkToFit(this->font(), text(), available);
  // Text that fits comes back unchanged; shortening happens only when the smallest font is still
  // too wide.
  return {font, QFontMetrics(font).elidedText(text(), Qt::ElideMiddle, available)};
}

void LabelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled : isActiveWindow() ? QPalette::Active : QPalette::Inactive;
  painter.setPen(palette().color(group, QPalette::WindowText));
  const Fitted fitted = Fit();
  painter.setFont(fitted.font);
  const Qt::Alignment vertical = wordWrap() ? Qt::AlignTop : Qt::AlignVCenter;
  const int flags = static_cast<int>(Alignment() | vertical) | (wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
  painter.drawText(contentsRect(), flags, fitted.text);
}

// ---- MeterWidget ------------------------------------------------------------------------

MeterWidget::MeterWidget(QWidget* parent) : QProgressBar(parent) {
  setTextVisible(false);
  timer_.setInterval(kStepMilliseconds);
  timer_.setTimerType(Qt::CoarseTimer);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] {
    // Steps run from 0 to 21 and start over: 11 out and 11 back.
    step_ = (step_ + 1) % (2 * (kPositions - 1));
    update();
  });
}

// The range 0 to 0 is how assistive technology tells a busy bar.
void MeterWidget::SetBusy(bool on) {
  busy_ = on;
  step_ = 0;
  if (on) setRange(0, 0);
  FollowVisibility();
  update();
}

void MeterWidget::FollowVisibility() {
  if (busy_ && isVisible()) {
    // Starting a running timer would restart its interval and delay the next step.
    if (!timer_.isActive()) timer_.start();
  } else {
    timer_.stop();
  }
}

void MeterWidget::showEvent(QShowEvent* event) {
  QProgressBar::showEvent(event);
  FollowVisibility();
}

void MeterWidget::hideEvent(QHideEvent* event) {
  QProgressBar::hideEvent(event);
  FollowVisibility();
}

QRect MeterWidget::BlockRect() const {
  const QRect track = rect().adjusted(2, 2, -2, -2);
  const int width = std::max(4, track.width() / 5);
  // The second half of the steps runs backwards: step 15 gives position 22 - 15 = 7. On a bar 104
  // wide the track is 100 and the block 20, so position 11 puts it 80 from the track's left, flush
  // with the right end.
  const int position = step_ < kPositions ? step_ : 2 * (kPositions - 1) - step_;
  const int left = track.left() + (track.width() - width) * position / (kPositions - 1);
  return QRect(left, track.top(), width, track.height());
}

// Busy: a framed empty track with the block on it, drawn directly. (The style's own groove
// costs far more for each picture, as it has the toolkit's worker threads help draw it.)
void MeterWidget::paintEvent(QPaintEvent* event) {
  if (!busy_) {
    QProgressBar::paintEvent(event);
    return;
  }
  const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
  QPainter painter(this);
  painter.setPen(palette().color(group, QPalette::Mid));
  painter.setBrush(palette().color(group, QPalette::Base));
  // An outline drawn with a one-pixel pen reaches one pixel past its rectangle, so it is drawn one
  // smaller to stay inside.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.fillRect(BlockRect(), palette().color(group, QPalette::Highlight));
}

}  // namespace platform::qt
