#include "windows/common/mainwindow.h"

#include "shell/window1.h"

namespace windows {

shell::Rect mainWindowRect() { return Window1::instance()->placementRect(); }

void resizeMainWindow(int width, int height) {
  Window1* main = Window1::instance();
  main->setWidth(width);
  main->setHeight(height);
}

void showMainWindow() { Window1::instance()->Show(); }

bool mainWindowShown() { return Window1::instance()->isVisible(); }

}  // namespace windows
