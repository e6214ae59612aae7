#include "platform/textstream.h"

#include <QSaveFile>

namespace platform {

std::unique_ptr<TextOutputStream> TextOutputStream::create(const QString& path, QString* error) {
  std::unique_ptr<TextOutputStream> stream(new TextOutputStream);
  stream->file_ = std::make_unique<QSaveFile>(path);
  if (!stream->file_->open(QIODevice::WriteOnly)) {
    if (error != nullptr) *error = stream->file_->errorString();
    return nullptr;
  }
  return stream;
}

TextOutputStream::~TextOutputStream() {
  if (file_ && file_->isOpen()) file_->cancelWriting();
}

bool TextOutputStream::writeLine(const QString& line) {
  if (failed_) return false;
  const QByteArray bytes = line.toUtf8() + '\n';
  if (file_->write(bytes) != bytes.size()) {
    failed_ = true;
    error_ = file_->errorString();
  }
  return !failed_;
}

bool TextOutputStream::close(QString* error) {
  if (!file_ || !file_->isOpen()) return !failed_;
  if (failed_) {
    file_->cancelWriting();
    file_->commit();
    if (error != nullptr) *error = error_;
    return false;
  }
  if (!file_->commit()) {
    if (error != nullptr) *error = file_->errorString();
    return false;
  }
  return true;
}

}  // namespace platform
