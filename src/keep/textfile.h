#pragma once
// Keep records: the plain-text record of the inputs and results of a plot
// type, written through a save dialog.

#include <QString>

namespace keep {
class Record;

using Writer = void (*)(int kind, Record&);

// What the writer needs of the type table, which lives above this layer:
// the record writer of a kind (null for none), and the note slot the
// default file name of a type starts from (-1 for none). Start-up hands it
// in; without it no kind has a record.
struct TypeLink {
  Writer (*writerOf)(int kind) = nullptr;
  int (*noteSlot)(int type) = nullptr;
};
void setTypeLink(TypeLink link);

// The name the save dialog proposes: the current family's note (cleaned for
// use as a file name) or "Tarvo", followed by "_keep.txt".
QString defaultFileName();
// True when this build has a record for the kind.
bool hasRecord(int kind);
// Appends the record of kind to out; nothing for a kind without one. Throws
// when the shared state cannot be read (an index out of its bounds).
void buildRecord(int kind, Record& out);
}  // namespace keep

namespace Module1 {
// Writes the keep record of plot type kind (29 and 30 select the
// activity-coefficient and base-saturation records) to a file the user
// chooses. The file appears whole or not at all; a failure is reported in a
// message naming the file and the reason.
void textfile(int kind);
}  // namespace Module1
