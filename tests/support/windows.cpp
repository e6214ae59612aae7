#include "support/windows.h"

#include "shell/commands.h"
#include "shell/dialog.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "windows/acidbase/windowka.h"
#include "windows/metalligand/windowkf.h"
#include "windows/tables/windowalpha.h"
#include "windows/tables/windowbufferkf.h"

namespace testing_support {

void WindowTest::SetUp() {
  TarvoTest::SetUp();
  windows::registerAccessor<WindowKa>();
  windows::registerAccessor<WindowKf>();
  windows::registerAccessor<WindowAlpha>();
  windows::registerAccessor<WindowBufferKf>();
  Window1* main = Window1::instance();
  main->setWidth(mainWidth_);
  main->setHeight(mainHeight_);
  main->move(40, 30);
  Module1::screen();
  Module1::doprocess = true;  // as the plot-type commands leave it
}

void WindowTest::chooseType(int type) {
  Module1::itype = type;
  Module1::no = 1;
  Module1::no2 = 1;
}

std::vector<platform::DrawOp> WindowTest::paintMain() {
  platform::Graphics g(Module1::canvaswidth, Module1::canvasheight);
  g.startRecording();
  Window1::instance()->paintPlot(g);
  return g.ops();
}

std::set<QString> WindowTest::shownControls(const QWidget* w) {
  std::set<QString> out;
  for (QWidget* c : w->findChildren<QWidget*>())
    if (!c->objectName().isEmpty() && !c->objectName().startsWith("qt_") && c->isVisibleTo(w))
      out.insert(c->objectName());
  return out;
}

int WindowTest::count(const std::vector<platform::DrawOp>& ops, platform::DrawKind kind) {
  int n = 0;
  for (const auto& op : ops) n += op.kind == kind;
  return n;
}

bool WindowTest::drewText(const std::vector<platform::DrawOp>& ops, const QString& text) {
  for (const auto& op : ops)
    if (op.kind == platform::DrawKind::Text && op.text == text) return true;
  return false;
}

}  // namespace testing_support
