#include "windows/options/titlenotes.h"

#include <array>

#include "state/module1.h"

namespace options {

namespace {

using plot::WindowKind;

constexpr std::array<NoteWindow, 9> kNoteWindows = {{
    {WindowKind::Ka, 0},
    {WindowKind::Kf, 1},
    {WindowKind::BufferKf, 5},
    {WindowKind::K, 2},
    {WindowKind::E, 3},
    {WindowKind::R, 3},
    {WindowKind::Cyclic, 3},
    {WindowKind::P, 3},
    {WindowKind::Ks, 4},
}};

QString withPrefix(const QString& text, bool plain) {
  return plain ? QStringLiteral(":") + withoutColon(text) : text;
}

// The field whose text goes into a window's note. In the metal-ligand types
// the acid-base window serves as the ligand's acid, whose note the editor
// shows in the "Protonation" field: it comes back from there, never from the
// main field, which holds the metal-ligand note.
const QString& noteText(const NoteWindow& w, const TitleForm& form) {
  if (w.kind == WindowKind::BufferKf) return form.complexation;
  if (w.kind == WindowKind::Ka && hasLigandClauses(Module1::itype)) return form.protonation;
  return form.main;
}

QString composedTitle(const TitleForm& form) {
  using namespace Module1;
  QString title = form.plain ? withoutColon(form.main) : form.main;
  if (hasLigandClauses(itype)) {
    if (aN(no2) < 1)
      title += QStringLiteral(", ") + withoutColon(form.protonation) + QStringLiteral(" titrant protonation");
    if (F0prime(no2) > 1)
      title += QStringLiteral(", ") + withoutColon(form.complexation) + QStringLiteral(" buffer complexation");
  }
  return form.plain ? QStringLiteral(":") + title : title;
}

}  // namespace

int noteSlotShown(int itype) {
  const plot::FamilyRow* family = plot::familyOf(itype);
  if (family != nullptr && family->inputWindow)
    for (const NoteWindow& w : kNoteWindows)
      if (w.kind == *family->inputWindow) return w.slot;
  return 0;
}

bool hasLigandClauses(int itype) { return plot::inFamily(itype, plot::Family::MetalLigand); }

std::span<const NoteWindow> noteWindows() { return kNoteWindows; }

bool isOpen(plot::WindowKind kind) {
  for (const plot::WindowRow& row : plot::familyWindows())
    if (row.kind == kind) return *row.openFlag;
  return false;
}

bool anyNoteWindowOpen() {
  for (const NoteWindow& w : kNoteWindows)
    if (isOpen(w.kind)) return true;
  return false;
}

QString withoutColon(const QString& text) {
  return text.startsWith(QLatin1Char(':')) ? text.mid(1) : text;
}

Applied applyTitleForm(const TitleForm& form) {
  using namespace Module1;
  Applied applied;
  if (plotnote)
    for (const NoteWindow& w : kNoteWindows) {
      if (!isOpen(w.kind)) continue;
      name(w.slot) = withPrefix(noteText(w, form), form.plain);
      applied.notesWritten.push_back(w.kind);
    }
  if (!plottitle) return applied;
  const int k = plot::titleSlot(itype);
  if (k >= 0) mytitle(k) = composedTitle(form);
  // The plot repaints also for a type without a title of its own.
  applied.repaintMain = true;
  return applied;
}

void reloadTitleForm(TitleForm& form) {
  using namespace Module1;
  const int d = noteSlotShown(itype);
  if (hasLigandClauses(itype)) {
    form.protonation = withoutColon(name(0));
    form.complexation = withoutColon(name(5));
  }
  name(d) = withoutColon(name(d));
  form.main = name(d);
  if (form.plain) name(d) = QStringLiteral(":") + name(d);
}

}  // namespace options
