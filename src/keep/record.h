#pragma once
// The lines of one keep record, gathered in memory before the file is
// touched: a record that fails half-way (a series number out of range, a
// value that cannot be read) then leaves no file at all, and the file itself
// is written in one pass.

#include <QString>
#include <QStringList>

namespace keep {

class Record {
 public:
  // One line; the line end (LF) is added when the file is written.
  void line(const QString& text) { lines_ << text; }
  const QStringList& lines() const { return lines_; }
  bool isEmpty() const { return lines_.isEmpty(); }

 private:
  QStringList lines_;
};

}  // namespace keep
