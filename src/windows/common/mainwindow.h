#pragma once
// What the windows need of the main window: where it stands (their
// placement rules start from it), its size (the preferences choose it),
// showing it and whether it is shown. A repaint of the plot goes through the
// notifier (windows/common/notifier.h).

#include "shell/placement.h"

namespace windows {

// The main window's canvas rectangle in screen coordinates.
shell::Rect mainWindowRect();
// Sets the canvas size; the frame follows.
void resizeMainWindow(int width, int height);
void showMainWindow();
bool mainWindowShown();

}  // namespace windows
