#pragma once
// A text file written line by line that either lands whole or not at all:
// lines go to a temporary file that replaces the target only on a successful
// close, so a failed write never leaves a half-written file behind.

#include <QString>
#include <memory>

class QSaveFile;

namespace platform {

class TextOutputStream {
 public:
  // Opens path for writing; on failure returns null and sets error.
  static std::unique_ptr<TextOutputStream> create(const QString& path, QString* error);
  ~TextOutputStream();

  // Writes text and a line feed; false once anything has failed.
  bool writeLine(const QString& line);
  // Finishes the file; false (with error set) when any write failed or the
  // file could not be committed. The target is left untouched then.
  bool close(QString* error);

 private:
  TextOutputStream() = default;
  std::unique_ptr<QSaveFile> file_;
  bool failed_ = false;
  QString error_;
};

}  // namespace platform
