#pragma once
// A window taking a text that another window announced (ionic strength,
// chosen pH, totals) into one of its own fields. The write raises the
// field's change handler, which may announce the text on again; writing only
// a text that differs is what brings such chains to rest, and it leaves an
// identical field (and its cursor) untouched.

#include <QLineEdit>

namespace windows {

// Writes text into target when it differs; true when it wrote.
inline bool copyText(QLineEdit* target, const QString& text) {
  if (target == nullptr || target->text() == text) return false;
  target->setText(text);
  return true;
}

}  // namespace windows
