#include "keep/textfile.h"

#include <exception>
#include <optional>

#include "keep/record.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "platform/textstream.h"
#include "state/module1.h"

namespace keep {

namespace {

TypeLink& typeLink() {
  static TypeLink link;
  return link;
}

Writer writerOf(int kind) { return typeLink().writerOf != nullptr ? typeLink().writerOf(kind) : nullptr; }

}  // namespace

void setTypeLink(TypeLink link) { typeLink() = link; }

QString defaultFileName() {
  const int slot = typeLink().noteSlot != nullptr ? typeLink().noteSlot(Module1::itype) : -1;
  const QString note = slot >= 0 && slot <= Module1::name.upper() ? Module1::name(slot) : QString();
  return platform::fileBaseOfNote(note) + QStringLiteral("_keep.txt");
}

bool hasRecord(int kind) { return writerOf(kind) != nullptr; }

void buildRecord(int kind, Record& out) {
  if (const Writer write = writerOf(kind)) write(kind, out);
}

namespace {

void reportUnwritable(const QString& path, const QString& reason) {
  const QString& cr = Module1::CR;
  platform::messageBox(QStringLiteral("The keep file could not be saved as") + cr + path + cr + cr +
                       (reason.isEmpty() ? QStringLiteral("The file could not be written.") : reason));
}

}  // namespace

}  // namespace keep

namespace Module1 {

void textfile(int kind) {
  // Asking for a file that would then stay empty only confuses: a kind with
  // no record returns before the dialog and touches no file.
  if (!keep::hasRecord(kind)) return;

  const std::optional<QString> path =
      platform::saveFileDialog(QStringLiteral("TEXT"), keep::defaultFileName());
  if (!path) return;

  // The whole record is made before the file is opened, from the state as it
  // stands after the dialog: a record that cannot be made leaves no file.
  keep::Record record;
  try {
    keep::buildRecord(kind, record);
  } catch (const std::exception& e) {
    keep::reportUnwritable(*path, QString::fromUtf8(e.what()));
    return;
  }

  QString error;
  const std::unique_ptr<platform::TextOutputStream> stream = platform::TextOutputStream::create(*path, &error);
  if (!stream) {
    keep::reportUnwritable(*path, error);
    return;
  }
  for (const QString& line : record.lines())
    if (!stream->writeLine(line)) break;
  if (!stream->close(&error)) keep::reportUnwritable(*path, error);
}

}  // namespace Module1
