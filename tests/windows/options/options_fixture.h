#pragma once
// The option windows under test beside a main window of known size, with
// the acid-base and metal-ligand windows they reach, a count of the main
// window's paints, and the text a paint drew along one baseline.

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "shell/commands.h"
#include "shell/dialog.h"
#include "shell/menus.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/windows.h"
#include "windows/acidbase/windowka.h"
#include "windows/metalligand/windowkf.h"
#include "windows/options/windowbasesaturation.h"
#include "windows/options/windowdavies.h"
#include "windows/options/windowindicator.h"
#include "windows/options/windowtitle.h"
#include "windows/tables/windowbufferkf.h"

namespace testing_support {

class OptionsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    windows::registerAccessor<WindowTitle>();
    windows::registerAccessor<WindowIndicator>();
    windows::registerAccessor<WindowDavies>();
    windows::registerAccessor<WindowBaseSaturation>();
    Module1::clearmenucheck(nullptr, false);
  }

  static QAction* item(const char* name) { return shell::menuItem(QString::fromLatin1(name)); }

  // The texts drawn with their baseline within a quarter line of y, joined
  // from left to right (the formula routine draws some texts letter by
  // letter).
  static QString textAlong(const std::vector<platform::DrawOp>& ops, double y, double tolerance = 4) {
    std::vector<const platform::DrawOp*> on;
    for (const auto& op : ops)
      if (op.kind == platform::DrawKind::Text && std::abs(op.y1 - y) <= tolerance) on.push_back(&op);
    std::stable_sort(on.begin(), on.end(), [](auto* a, auto* b) { return a->x1 < b->x1; });
    QString s;
    for (const auto* op : on) s += op->text;
    return s;
  }
};

// Counts the main window's paints while it lives; the main window shows
// meanwhile, so that a repaint request is served.
class MainPaints : public QObject {
 public:
  MainPaints() {
    Window1::instance()->show();
    settle();
    Window1::instance()->canvas()->installEventFilter(this);
  }
  ~MainPaints() override {
    Window1::instance()->canvas()->removeEventFilter(this);
    Window1::instance()->hide();
  }
  // Paints since the last call, once the queued events have run.
  int take() {
    settle();
    const int n = count_;
    count_ = 0;
    return n;
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++count_;
    return false;
  }

 private:
  static void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  int count_ = 0;
};

}  // namespace testing_support
