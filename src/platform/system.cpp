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

QString fileBaseOfNote(const QString& note) {
  QString base;
  base.reserve(note.size());
  for (const QChar c : note) {
    if (c == QLatin1Char('/') || c == QLatin1Char('\\')) continue;
    const QChar::Category cat = c.category();
    if (cat == QChar::Other_Control || cat == QChar::Separator_Line ||
        cat == QChar::Separator_Paragraph)
      continue;
    base += c;
  }
  base = base.trimmed();
  // A note that starts with ":" is drawn without the colon; the file name
  // follows what the user sees.
  if (base.startsWith(QLatin1Char(':'))) base = base.mid(1).trimmed();
  return base.isEmpty() ? QStringLiteral("Tarvo") : base;
}

}  // namespace platform
