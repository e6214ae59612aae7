#pragma once
// Desktop services: the user's Desktop folder and opening a file with the
// desktop's default application. Tests install a ScriptedDesktop, which
// names the Desktop folder and records the files that would be opened.

#include <QString>
#include <QStringList>

namespace platform {

// The user's Desktop folder from the system's standard locations, created
// when missing; empty when there is none and it cannot be made.
QString desktopFolder();

// Opens the file with the desktop's default application; false when the
// desktop could not start one.
bool openFile(const QString& path);

class ScriptedDesktop {
 public:
  explicit ScriptedDesktop(QString folder);
  ~ScriptedDesktop();
  ScriptedDesktop(const ScriptedDesktop&) = delete;
  ScriptedDesktop& operator=(const ScriptedDesktop&) = delete;

  static ScriptedDesktop* active();

  const QString& folder() const { return folder_; }
  // Files opened so far, oldest first.
  const QStringList& openedFiles() const { return opened_; }

 private:
  friend bool openFile(const QString&);
  ScriptedDesktop* previous_ = nullptr;
  QString folder_;
  QStringList opened_;
};

}  // namespace platform
