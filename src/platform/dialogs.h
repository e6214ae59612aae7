#pragma once
// The one place where the program asks the user something in a modal dialog.
// Tests install a DialogScript: answers come from its queue, messages are
// recorded, and a dialog the test did not queue an answer for is reported
// as a failure instead of blocking the test run.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QPrinter;
class QWidget;

namespace platform {

// Modal message box; lines are joined with LF by the caller.
void messageBox(const QString& text);
// A message raised while painting: shown once, after the paint has returned.
void messageBoxLater(const QString& text);
// Question with up to three buttons. Returns 1 for action, 2 for alternate,
// 3 for cancel and 0 when the dialog was closed without a button. The
// alternate and cancel buttons appear only when their caption is not empty.
int choiceBox(const QString& message, const QString& explanation, const QString& action,
              const QString& alternate, const QString& cancel);
// Save-file dialog. fileType is "TEXT", "image/png" or "pdf". Returns the
// chosen path (with the type's extension) or nothing on cancel.
std::optional<QString> saveFileDialog(const QString& fileType, const QString& defaultName);
// The save dialog that saveFileDialog shows, for a start folder and default
// name. Its file list shows names, kinds and sizes only: icons and type names
// come from the names, and no listed file is ever opened, so a folder such as
// /proc, where reading a file can block, lists at once.
std::unique_ptr<QFileDialog> makeSaveFileDialog(const QString& fileType, const QString& startPath);
// Page set-up and print dialogs on a printer; false when cancelled.
bool pageSetupDialog(QPrinter& printer);
bool printDialog(QPrinter& printer);

// The window dialogs are parented to (the main window); may be null.
void setDialogParent(QWidget* parent);

class DialogScript {
 public:
  DialogScript();
  ~DialogScript();
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;

  static DialogScript* active();

  void queueChoice(int answer) { choices_.push_back(answer); }
  void queueSaveFile(std::optional<QString> path) { saves_.push_back(std::move(path)); }
  void queuePageSetup(bool ok) { pageSetups_.push_back(ok); }
  void queuePrint(bool ok) { prints_.push_back(ok); }

  // Messages shown so far, oldest first; taking them clears the record.
  QStringList takeMessages();
  const QStringList& messages() const { return messages_; }
  // Save dialogs asked, as "type|default name".
  const QStringList& saveRequests() const { return saveRequests_; }
  // Everything still queued or recorded but not taken, for a test's tear-down check.
  QStringList leftovers() const;

  // Called with a description when a dialog arrives that nothing was queued for.
  std::function<void(const QString&)> onUnexpected;

 private:
  friend void messageBox(const QString&);
  friend void messageBoxLater(const QString&);
  friend int choiceBox(const QString&, const QString&, const QString&, const QString&,
                       const QString&);
  friend std::optional<QString> saveFileDialog(const QString&, const QString&);
  friend bool pageSetupDialog(QPrinter&);
  friend bool printDialog(QPrinter&);
  void unexpected(const QString& what);

  DialogScript* previous_ = nullptr;
  std::deque<int> choices_;
  std::deque<std::optional<QString>> saves_;
  std::deque<bool> pageSetups_;
  std::deque<bool> prints_;
  QStringList messages_;
  QStringList saveRequests_;
};

}  // namespace platform
