// The modal message box and the file dialogs, each replaceable by a test hook.

#include "platform/Dialogs.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <optional>

#include "platform/AppWindow.h"
#include "platform/Seams.h"
#include "platform/qt/Native.h"

namespace platform {
namespace {

// A text longer than this (ffmpeg's output, typically) is shown in a scrolling view rather
// than in a message box that would grow taller than the screen.
constexpr int kLongTextLines = 20;
constexpr qsizetype kLongTextCharacters = 1500;

seams::MessageBox& MessageHookSlot() {
  static seams::MessageBox hook;
  return hook;
}
seams::OpenFileDialog& OpenFileHookSlot() {
  static seams::OpenFileDialog hook;
  return hook;
}
seams::SaveFileDialog& SaveFileHookSlot() {
  static seams::SaveFileDialog hook;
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

namespace seams {
void ReplaceMessageBox(MessageBox box) { MessageHookSlot() = std::move(box); }
void ReplaceOpenFileDialog(OpenFileDialog dialog) { OpenFileHookSlot() = std::move(dialog); }
void ReplaceSaveFileDialog(SaveFileDialog dialog) { SaveFileHookSlot() = std::move(dialog); }
}  // namespace seams

}  // namespace platform
