#include "tests/support/DialogAnswers.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "platform/AppWindow.h"
#include "platform/qt/Native.h"
#include "tests/support/Deadlines.h"

namespace ui {
namespace {

QRect AvailableScreenArea(const QWidget* widget) {
  QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

bool Inside(const QRect& outer, const QWidget* widget) {
  return outer.contains(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

QAbstractButton* OkButton(QWidget* dialog) {
  auto* buttons = dialog->findChild<QDialogButtonBox*>();
  return buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
}

ShownDialog Describe(QWidget* dialog) {
  ShownDialog shown;
  shown.title = dialog->windowTitle().toStdString();
  const std::vector<std::shared_ptr<platform::AppWindow>> open = platform::OpenWindows();
  shown.ownedByMainWindow = !open.empty() && dialog->parentWidget() == open.front()->native().frame.get();
  const QRect area = AvailableScreenArea(dialog);
  shown.fitsOnScreen = area.contains(dialog->frameGeometry());
  if (auto* fileDialog = qobject_cast<QFileDialog*>(dialog)) {
    shown.kind = fileDialog->acceptMode() == QFileDialog::AcceptSave ? "save" : "open";
    shown.offeredName = QFileInfo(fileDialog->selectedFiles().value(0)).fileName().toStdString();
    return shown;
  }
  if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
    shown.kind = "message";
    shown.label = box->text().toStdString();
  } else if (dialog->findChild<QPlainTextEdit*>()) {
    shown.kind = "long message";
    if (auto* label = dialog->findChild<QLabel*>()) shown.label = label->text().toStdString();
    if (auto* view = dialog->findChild<QPlainTextEdit*>()) {
      shown.text = view->toPlainText().toStdString();
      shown.scrollable = view->isVisible() && view->verticalScrollBar()->maximum() > 0;
    }
  }
  QAbstractButton* ok = OkButton(dialog);
  shown.okReachable = ok && ok->isVisible() && ok->isEnabled() && Inside(area, ok) && Inside(dialog->geometry(), ok);
  return shown;
}

// As a user answers: a file dialog by typing the path into its file name field and pressing
// its Open/Save button (or by Cancel), a message by a click on its OK button. selectFile
// alone would not do: it leaves the name field as it is while that field has the focus,
// and the dialog then has nothing to accept.
void Answer(QWidget* dialog, const std::string& chosenPath) {
  if (auto* fileDialog = qobject_cast<QFileDialog*>(dialog)) {
    if (chosenPath.empty()) {
      fileDialog->reject();
      return;
    }
    const QString path = QString::fromStdString(chosenPath);
    fileDialog->selectFile(path);  // goes to its folder
    if (auto* nameField = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) nameField->setText(path);
    static_cast<QDialog*>(fileDialog)->accept();  // as the dialog's own Open/Save button does
  } else if (QAbstractButton* ok = OkButton(dialog)) {
    QTest::mouseClick(ok, Qt::LeftButton);
  }
}

// "the message dialog "Title" (its text's first 60 bytes...)", for a failure message.
std::string Named(QWidget* dialog) {
  const ShownDialog shown = Describe(dialog);
  const std::string label = shown.label.size() > 60 ? shown.label.substr(0, 60) + "..." : shown.label;
  return "the " + shown.kind + " dialog \"" + shown.title + "\"" + (label.empty() ? "" : " (" + label + ")");
}

void CloseIt(QWidget* dialog) {
  if (auto* modal = qobject_cast<QDialog*>(dialog))
    modal->done(QDialog::Rejected);
  else
    dialog->close();
}

QWidget* ShownModal() {
  QWidget* dialog = QApplication::activeModalWidget();
  return dialog && dialog->isVisible() ? dialog : nullptr;
}

// One dialog to answer: looked for from the event loop that the dialog itself runs, and
// answered again until it has closed. A dialog that does not show, or does not close, by the
// deadline fails the test; one that stays open is then closed here, so that the test goes on.
class PendingAnswer {
 public:
  PendingAnswer(std::function<void(const ShownDialog&)> inspect, std::string chosenPath)
      : inspect_(std::move(inspect)), chosenPath_(std::move(chosenPath)) {
    clock_.start();
  }

  // False once there is nothing left to do.
  bool Step() {
    if (!answered_) return AnswerWhenShown();
    if (!dialog_ || !dialog_->isVisible()) return false;
    if (clock_.hasExpired(testsupport::kDeadline.count())) {
      ADD_FAILURE() << Named(dialog_) << " was answered but had not closed after " << testsupport::kDeadline.count()
                    << " ms; it is closed without an answer.";
      CloseIt(dialog_);
      return false;
    }
    if (QWidget* over = ShownModal(); over && over != dialog_) {
      ADD_FAILURE() << Named(dialog_) << " showed " << Named(over) << " when answered; that one is closed.";
      CloseIt(over);
      return true;
    }
    if (clock_.elapsed() >= nextTryMs_) {
      Answer(dialog_, chosenPath_);
      nextTryMs_ += kRetryMs;
    }
    return true;
  }

 private:
  static constexpr qint64 kRetryMs = 100;

  bool AnswerWhenShown() {
    QWidget* shown = ShownModal();
    if (!shown) {
      if (!clock_.hasExpired(testsupport::kDeadline.count())) return true;
      ADD_FAILURE() << "Waited " << testsupport::kDeadline.count() << " ms for a dialog to show; none did.";
      return false;
    }
    answered_ = true;
    dialog_ = shown;
    if (inspect_) inspect_(Describe(shown));
    clock_.restart();
    nextTryMs_ = kRetryMs;
    Answer(shown, chosenPath_);
    return true;
  }

  std::function<void(const ShownDialog&)> inspect_;
  std::string chosenPath_;
  QPointer<QWidget> dialog_;
  bool answered_ = false;
  QElapsedTimer clock_;
  qint64 nextTryMs_ = 0;
};

QPointer<QTimer>& AnswerTimer() {
  static QPointer<QTimer> timer;
  return timer;
}

}  // namespace

void AnswerNextDialog(std::function<void(const ShownDialog&)> inspect, const std::string& chosenPath) {
  delete AnswerTimer().data();
  auto* timer = new QTimer(qApp);
  AnswerTimer() = timer;
  timer->setInterval(10);
  auto pending = std::make_shared<PendingAnswer>(std::move(inspect), chosenPath);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, pending] {
    if (pending->Step()) return;
    timer->stop();
    timer->deleteLater();
  });
  timer->start();
}

}  // namespace ui
