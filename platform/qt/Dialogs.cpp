// The modal message box and the file dialogs, each replaceable by a test hook.

#include "platform/Dialogs.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <optional>

#include "platform/AppWindow.h"
#include "platform/qt/FileUrl.h"
#include "platform/qt/Native.h"

namespace platform {
namespace {

// A text longer than this (ffmpeg's output, typically) is shown in a scrolling view rather
// than in a message box that would grow taller than the screen.
constexpr int kLongTextLines = 20;
constexpr qsizetype kLongTextCharacters = 1500;
constexpr char kLongMessageName[] = "longMessage";

MessageHook& MessageHookSlot() {
  static MessageHook hook;
  return hook;
}
OpenFileHook& OpenFileHookSlot() {
  static OpenFileHook hook;
  return hook;
}
SaveFileHook& SaveFileHookSlot() {
  static SaveFileHook hook;
  return hook;
}

QString DialogTitle() { return QGuiApplication::applicationDisplayName(); }

// Every box and dialog belongs to the main window while one is open. Without a parent it
// would be a top-level window of its own, and closing it could end the application as its
// last window; the active window is no substitute, as there is none while another program
// holds the focus.
QWidget* DialogParent() {
  const std::vector<std::shared_ptr<AppWindow>> open = OpenWindows();
  if (!open.empty()) return open.front()->native().frame.get();
  return QApplication::activeWindow();
}

bool IsLongText(const QString& text) {
  return text.size() > kLongTextCharacters || text.count(QLatin1Char('\n')) > kLongTextLines;
}

QRect AvailableScreenArea(const QWidget* widget) {
  QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

void ShowShortMessage(const QString& text) {
  QMessageBox box(DialogParent());
  box.setWindowTitle(DialogTitle());
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

// The first line as the message, the whole text in a read-only view that scrolls, and an OK
// button below it; the dialog is sized to fit the screen so that the button stays reachable.
void ShowLongMessage(const QString& text) {
  QDialog dialog(DialogParent());
  dialog.setObjectName(kLongMessageName);
  dialog.setWindowTitle(DialogTitle());

  const QRect area = AvailableScreenArea(dialog.parentWidget());
  const QSize size(std::min(720, area.width() * 9 / 10), std::min(520, area.height() * 8 / 10));

  // One line, shortened to the dialog's width: the view below holds the whole text.
  auto* label = new QLabel(&dialog);
  label->setTextFormat(Qt::PlainText);
  const QString firstLine = text.section(QLatin1Char('\n'), 0, 0).trimmed();
  label->setText(label->fontMetrics().elidedText(firstLine, Qt::ElideRight, size.width() - 40));

  auto* view = new QPlainTextEdit(&dialog);
  view->setReadOnly(true);
  view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  view->setPlainText(text);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);

  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(label);
  layout->addWidget(view, 1);
  layout->addWidget(buttons);

  dialog.resize(size);
  dialog.exec();
}

// --- Test support -------------------------------------------------------------------------

bool Inside(const QRect& outer, const QWidget* widget) {
  return outer.contains(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

QAbstractButton* OkButton(QWidget* dialog) {
  auto* buttons = dialog->findChild<QDialogButtonBox*>();
  return buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
}

void Click(QAbstractButton* button) {
  const QPointF centre = QRectF(button->rect()).center();
  const QPointF global = button->mapToGlobal(centre);
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(button, &press);
  QApplication::sendEvent(button, &release);
}

ShownDialog Describe(QWidget* dialog) {
  ShownDialog shown;
  shown.title = dialog->windowTitle().toStdString();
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
  } else if (dialog->objectName() == QLatin1String(kLongMessageName)) {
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
    Click(ok);
  }
}

QPointer<QTimer>& AnswerTimer() {
  static QPointer<QTimer> timer;
  return timer;
}

}  // namespace

void ShowMessage(const std::string& text) {
  if (MessageHookSlot()) {
    MessageHookSlot()(text);
    return;
  }
  const QString message = QString::fromStdString(text);
  if (IsLongText(message))
    ShowLongMessage(message);
  else
    ShowShortMessage(message);
}

// The dialogs answer with a URL, from which the path is taken with its file name's bytes
// (where the dialog is the toolkit's own, it has already read the name as Unicode text).
const QStringList kLocalFiles{QStringLiteral("file")};

FileItemPtr OpenFilePrompt(const std::string& filter) {
  if (OpenFileHookSlot()) return OpenFileHookSlot()(filter);
  const QUrl chosen = QFileDialog::getOpenFileUrl(DialogParent(), QString(), QUrl(), QString::fromStdString(filter),
                                                  nullptr, {}, kLocalFiles);
  const std::optional<std::string> path = qt::LocalPathOf(chosen);
  return path ? FileItem::FromNativePath(*path) : nullptr;
}

FileItemPtr SaveFilePrompt(const std::string& filter, const std::string& defaultName) {
  if (SaveFileHookSlot()) return SaveFileHookSlot()(filter, defaultName);
  const QUrl chosen = QFileDialog::getSaveFileUrl(DialogParent(), QString(), QUrl::fromLocalFile(qt::ToQt(defaultName)),
                                                  QString::fromStdString(filter), nullptr, {}, kLocalFiles);
  const std::optional<std::string> path = qt::LocalPathOf(chosen);
  return path ? FileItem::FromNativePath(*path) : nullptr;
}

void SetMessageHookForTesting(MessageHook hook) { MessageHookSlot() = std::move(hook); }
void SetOpenFileHookForTesting(OpenFileHook hook) { OpenFileHookSlot() = std::move(hook); }
void SetSaveFileHookForTesting(SaveFileHook hook) { SaveFileHookSlot() = std::move(hook); }

// Polls for the dialog from the event loop that the dialog itself runs.
void AnswerNextDialogForTesting(std::function<void(const ShownDialog&)> inspect, const std::string& chosenPath) {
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

}  // namespace platform
