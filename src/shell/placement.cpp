#include "shell/placement.h"

#include <algorithm>

namespace shell {

int inputWindowLeft(const Rect& main, int ownWidth, int displayWidth) {
  return std::min(main.left + main.width, displayWidth - ownWidth);
}

int sideWindowLeft(const Rect& x, int ownWidth, int gap) {
  return std::max(x.left - ownWidth - gap, 0);
}

int insideRightLeft(const Rect& main, int ownWidth, int gap) {
  return std::max(main.left + main.width - ownWidth - gap, 0);
}

int belowTop(const Rect& x, int ownHeight, int gap, int displayHeight) {
  return std::min(x.top + x.height + gap, displayHeight - ownHeight);
}

int bottomLevelTop(const Rect& main, int ownHeight, int displayHeight) {
  return std::min(main.top + main.height - ownHeight, displayHeight - ownHeight);
}

}  // namespace shell
