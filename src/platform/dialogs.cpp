#include "platform/dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include "platform/system.h"

namespace platform {

namespace {
DialogScript* g_script = nullptr;
QPointer<QWidget> g_parent;

struct FileType {
  QString filter;
  QString extension;
};

// Icons and type names from the file's name and kind alone. The toolkit's
// own provider asks the MIME database, which opens files without a known
// extension to look at their first bytes: in /proc that read can wait
// forever (/proc/kmsg), and the dialog with it.
class NameOnlyIconProvider : public QFileIconProvider {
 public:
  QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
  QIcon icon(const QFileInfo& info) const override {
    if (info.isDir()) return QFileIconProvider::icon(Folder);
    return QFileIconProvider::icon(File);
  }
  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QStringLiteral("Folder");
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? QStringLiteral("File") : suffix + QStringLiteral(" File");
  }
};

FileType fileTypeFor(const QString& type) {
  if (type == QLatin1String("image/png") || type.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
    return {QStringLiteral("png (*.png)"), QStringLiteral(".png")};
  if (type.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
    return {QStringLiteral("PDF (*.pdf)"), QStringLiteral(".pdf")};
  return {QStringLiteral("Text (*.txt)"), QStringLiteral(".txt")};
}
}  // namespace

void setDialogParent(QWidget* parent) { g_parent = parent; }

DialogScript::DialogScript() : previous_(g_script) { g_script = this; }
DialogScript::~DialogScript() { g_script = previous_; }
DialogScript* DialogScript::active() { return g_script; }

QStringList DialogScript::takeMessages() {
  QStringList out = messages_;
  messages_.clear();
  return out;
}

QStringList DialogScript::leftovers() const {
  QStringList out;
  for (const QString& m : messages_) out << QStringLiteral("message not checked: ") + m;
  for (int c : choices_) out << QStringLiteral("choice answer not used: %1").arg(c);
  for (const auto& s : saves_) out << QStringLiteral("save answer not used: ") + s.value_or("<cancel>");
  for (bool b : pageSetups_) out << QStringLiteral("page set-up answer not used: %1").arg(b);
  for (bool b : prints_) out << QStringLiteral("print answer not used: %1").arg(b);
  return out;
}

void DialogScript::unexpected(const QString& what) {
  if (onUnexpected) onUnexpected(what);
}

void messageBox(const QString& text) {
  trace(QStringLiteral("Message: ") + text);
  if (g_script != nullptr) {
    g_script->messages_ << text;
    return;
  }
  QMessageBox box(g_parent.data());
  box.setWindowTitle(QStringLiteral("Tarvo"));
  box.setText(text);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

void messageBoxLater(const QString& text) {
  if (g_script != nullptr) {
    g_script->messages_ << text;
    return;
  }
  QTimer::singleShot(0, [text] { messageBox(text); });
}

int choiceBox(const QString& message, const QString& explanation, const QString& action,
              const QString& alternate, const QString& cancel) {
  if (g_script != nullptr) {
    if (g_script->choices_.empty()) {
      g_script->unexpected(QStringLiteral("unexpected question: ") + message);
      return 0;
    }
    const int answer = g_script->choices_.front();
    g_script->choices_.pop_front();
    return answer;
  }
  QMessageBox box(g_parent.data());
  box.setWindowTitle(QStringLiteral("Tarvo"));
  box.setText(message);
  box.setInformativeText(explanation);
  QAbstractButton* actionButton = box.addButton(action, QMessageBox::AcceptRole);
  QAbstractButton* alternateButton =
      alternate.isEmpty() ? nullptr : box.addButton(alternate, QMessageBox::ActionRole);
  QAbstractButton* cancelButton =
      cancel.isEmpty() ? nullptr : box.addButton(cancel, QMessageBox::RejectRole);
  box.setDefaultButton(static_cast<QPushButton*>(actionButton));
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  if (clicked == nullptr) return 0;
  if (clicked == actionButton) return 1;
  if (alternateButton != nullptr && clicked == alternateButton) return 2;
  if (cancelButton != nullptr && clicked == cancelButton) return 3;
  return 0;
}

std::optional<QString> saveFileDialog(const QString& fileType, const QString& defaultName) {
  const FileType type = fileTypeFor(fileType);
  if (g_script != nullptr) {
    g_script->saveRequests_ << fileType + QLatin1Char('|') + defaultName;
    if (g_script->saves_.empty()) {
      g_script->unexpected(QStringLiteral("unexpected save dialog: ") + defaultName);
      return std::nullopt;
    }
    const bool chosen = g_script->saves_.front().has_value();
    const QString path = chosen ? *g_script->saves_.front() : QString();
    g_script->saves_.pop_front();
    if (!chosen) return std::nullopt;
    return path;
  }
  QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (dir.isEmpty() || !QDir(dir).exists()) dir = QDir::homePath();
  const std::unique_ptr<QFileDialog> dialog = makeSaveFileDialog(fileType, QDir(dir).filePath(defaultName));
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog->selectedFiles();
  QString path = chosen.isEmpty() ? QString() : chosen.first();
  if (path.isEmpty()) return std::nullopt;
  if (!path.endsWith(type.extension, Qt::CaseInsensitive)) path += type.extension;
  return path;
}

std::unique_ptr<QFileDialog> makeSaveFileDialog(const QString& fileType, const QString& startPath) {
  const FileType type = fileTypeFor(fileType);
  auto dialog = std::make_unique<QFileDialog>(g_parent.data(), QString(), startPath, type.filter);
  // The toolkit's own dialog, so that the file list is the one below on
  // every desktop.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  // The list is filled on a worker thread that uses the provider: one
  // provider for the whole run, never destroyed.
  static NameOnlyIconProvider* const provider = new NameOnlyIconProvider;
  dialog->setIconProvider(provider);
  return dialog;
}

bool pageSetupDialog(QPrinter& printer) {
  if (g_script != nullptr) {
    if (g_script->pageSetups_.empty()) {
      g_script->unexpected(QStringLiteral("unexpected page set-up dialog"));
      return false;
    }
    const bool ok = g_script->pageSetups_.front();
    g_script->pageSetups_.pop_front();
    return ok;
  }
  QPageSetupDialog dialog(&printer, g_parent.data());
  return dialog.exec() == QDialog::Accepted;
}

bool printDialog(QPrinter& printer) {
  if (g_script != nullptr) {
    if (g_script->prints_.empty()) {
      g_script->unexpected(QStringLiteral("unexpected print dialog"));
      return false;
    }
    const bool ok = g_script->prints_.front();
    g_script->prints_.pop_front();
    return ok;
  }
  QPrintDialog dialog(&printer, g_parent.data());
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace platform
