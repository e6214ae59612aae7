#pragma once
// Where dialogs open relative to the main window or to the window they serve.

namespace shell {

struct Rect {
  int left, top, width, height;
};

// Input windows: right of the main window, clipped to the display; same top.
int inputWindowLeft(const Rect& main, int ownWidth, int displayWidth);
// Side windows: left of window x, never beyond the display's left edge.
int sideWindowLeft(const Rect& x, int ownWidth, int gap);
// Help, about and update windows: right edge the gap inside the main window's.
int insideRightLeft(const Rect& main, int ownWidth, int gap);
// Windows placed under window x, clipped to the display.
int belowTop(const Rect& x, int ownHeight, int gap, int displayHeight);
// Windows whose bottom is level with the main window's, pulled up only at
// the display's bottom edge (a negative top stands).
int bottomLevelTop(const Rect& main, int ownHeight, int displayHeight);

}  // namespace shell
