#include "tests/support/DialogAnswers.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "platform/AppWindow.h"
#include "platform/qt/Native.h"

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

void Answer(QWidget* dialog, const std::string& chosenPath) {
  if (auto* fileDialog = qobject_cast<QFileDialog*>(dialog)) {
    if (chosenPath.empty()) {
      fileDialog->reject();
    } else {
      fileDialog->selectFile(QString::fromStdString(chosenPath));
      static_cast<QDialog*>(fileDialog)->accept();  // as the dialog's own Open/Save button does
    }
  } else if (QAbstractButton* ok = OkButton(dialog)) {
    QTest::mouseClick(ok, Qt::LeftButton);
  }
}

QPointer<QTimer>& AnswerTimer() {
  static QPointer<QTimer> timer;
  return timer;
}


}  // namespace

// Looks for the dialog from the event loop that the dialog itself runs.
void AnswerNextDialog(std::function<void(const ShownDialog&)> inspect, const std::string& chosenPath) {
  delete AnswerTimer().data();
  auto* timer = new QTimer(qApp);
  AnswerTimer() = timer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, inspect = std::move(inspect), chosenPath] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    if (inspect) inspect(Describe(dialog));
    Answer(dialog, chosenPath);
  });
  timer->start();
}

}  // namespace ui
