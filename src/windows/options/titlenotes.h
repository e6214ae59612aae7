#pragma once
// Titles and notes, as the title and note editor reads and writes them: a
// plot title per family (mytitle), a data note per input window (name), and
// the ":" in front of a text that switches its formula formatting off.
// Plain routines over the shared state; the editor's window only carries the
// texts in and the repaints out.

#include <QString>
#include <span>
#include <vector>

#include "shell/typetable.h"

namespace options {

// The title slot of a plot type, its family's; -1 for a type without one
// (0, 20, 29, 30, 41 and above).
int titleSlot(int itype);

// The note slot the editor shows for a plot type: the note of its family's
// input window (all redox types share slot 3); 0 for a type without one.
int noteSlotShown(int itype);
// True for the metal-ligand types, whose title takes the protonation and
// complexation clauses and whose editor shows the two extra fields.
bool hasLigandClauses(int itype);

// An input window that carries a note, and the note slot it shows.
struct NoteWindow {
  types::WindowKind kind;
  int slot;
};
// The nine note windows in the order Apply writes them.
std::span<const NoteWindow> noteWindows();
bool isOpen(types::WindowKind kind);
bool anyNoteWindowOpen();

// The editor's texts: the main field, the "Complexation" field (the buffer
// window's note), the "Protonation" field (the acid-base window's note, the
// titrant's acid in the metal-ligand types) and the formatting-off box.
struct TitleForm {
  QString main;
  QString complexation;
  QString protonation;
  bool plain = false;
};

// The text without one leading ":".
QString withoutColon(const QString& text);

// Apply: the notes of the open note windows (while plotnote) and the title
// of the current family (while plottitle). A closed window is skipped, and
// never created.
struct Applied {
  std::vector<types::WindowKind> notesWritten;  // windows to repaint, in order
  bool repaintMain = false;
};
Applied applyTitleForm(const TitleForm& form);

// The editor's reload: the fields take the notes without their leading
// ":", and the shown note slot's prefix follows the formatting-off box.
void reloadTitleForm(TitleForm& form);

}  // namespace options
