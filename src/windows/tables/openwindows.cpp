#include "windows/tables/openwindows.h"

#include "platform/system.h"
#include "shell/placement.h"
#include "shell/window1.h"
#include "windows/acidbase/windowka.h"

namespace tables {

WindowKa* openKa() {
  return static_cast<WindowKa*>(openDialog(shell::DialogKind::Ka, Module1::windowKaisopen));
}

void placeBeside(shell::Dialog& self, const shell::Dialog& x) {
  self.setLeft(shell::sideWindowLeft(x.placementRect(), self.Width(), Module1::windowgapside));
  self.setTop(x.Top());
}

void placeBesideMain(shell::Dialog& self) {
  const shell::Rect main = Window1::instance()->placementRect();
  self.setLeft(shell::inputWindowLeft(main, self.Width(), platform::firstDisplaySize().width()));
  self.setTop(main.top);
}

void refreshTitleWindow() {
  if (shell::Dialog* title = openDialog(shell::DialogKind::Title, Module1::windowTitleisopen)) title->Refresh();
}

}  // namespace tables
