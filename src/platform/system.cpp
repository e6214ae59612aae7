#include "platform/system.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

Q_LOGGING_CATEGORY(lcTarvo, "tarvo")

namespace platform {

void trace(const QString& line) { qCDebug(lcTarvo).noquote() << line; }

QSize firstDisplaySize() {
  if (QGuiApplication::instance() != nullptr) {
    const auto screens = QGuiApplication::screens();
    if (!screens.isEmpty() && screens.first() != nullptr) return screens.first()->geometry().size();
  }
  return QSize(1600, 1000);
}

bool isDarkMode() {
  if (QGuiApplication::instance() == nullptr) return false;
  // Qt 6.4 has no colour-scheme query; a dark theme shows as window text
  // lighter than the window background.
  const QPalette palette = QGuiApplication::palette();
  return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness();
}

QString dateTimeText() {
  return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace platform
