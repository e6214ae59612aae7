#pragma once
// System services: debug log, display size, dark mode, date and time.

#include <QLoggingCategory>
#include <QSize>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcTarvo)

namespace platform {

// One line to the system debug log.
void trace(const QString& line);
// Size of the first display in the system's list; 1600 x 1000 when there is none.
QSize firstDisplaySize();
// True when the desktop draws light text on dark windows.
bool isDarkMode();
// The current date and time as text.
QString dateTimeText();
// The base name a save dialog proposes for a file of a plot whose data note
// is `note`: the note without path separators and control characters, and
// without the leading ":" that switches its formatting off; "Tarvo" when
// nothing is left.
QString fileBaseOfNote(const QString& note);

}  // namespace platform
