#pragma once
// The input windows that the species table and the buffer window serve,
// reached only while they are open: code here updates an open window and
// must never create one.

#include "shell/dialog.h"
#include "state/module1.h"

class WindowKa;

namespace tables {

// The open acid-base window, or null.
WindowKa* openKa();

// The open window of a kind whose open flag is set, or null; enough to read
// its position.
inline shell::Dialog* openDialog(shell::DialogKind kind, bool flag) {
  return flag ? shell::Dialog::live(kind) : nullptr;
}

// Left of window x, the gap apart, never beyond the display's left edge;
// same top.
void placeBeside(shell::Dialog& self, const shell::Dialog& x);
// Against the main window's right edge, inside the first display; same top.
void placeBesideMain(shell::Dialog& self);

// Requests a repaint of the title editor when it is open.
void refreshTitleWindow();

}  // namespace tables
