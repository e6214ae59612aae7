#include "platform/desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

namespace {
ScriptedDesktop* g_active = nullptr;
}

QString desktopFolder() {
  const QString folder = g_active != nullptr
                             ? g_active->folder()
                             : QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (folder.isEmpty() || !QDir().mkpath(folder)) return QString();
  return QDir(folder).absolutePath();
}

bool openFile(const QString& path) {
  if (g_active != nullptr) {
    g_active->opened_.append(path);
    return true;
  }
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

ScriptedDesktop::ScriptedDesktop(QString folder) : previous_(g_active), folder_(std::move(folder)) {
  g_active = this;
}

ScriptedDesktop::~ScriptedDesktop() { g_active = previous_; }

ScriptedDesktop* ScriptedDesktop::active() { return g_active; }

}  // namespace platform
