#pragma once
// The metal-ligand window under test: opened through its accessor beside a
// main window of known size, as the Plot and Solve commands open it, with
// the acid-base, species-table and buffer windows reachable as in the
// program.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <set>
#include <vector>

#include "platform/graphics.h"
#include "shell/commands.h"
#include "shell/dialog.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/fixture.h"
#include "windows/acidbase/windowka.h"
#include "windows/metalligand/windowkf.h"
#include "windows/tables/windowalpha.h"
#include "windows/tables/windowbufferkf.h"

namespace testing_support {

class WindowKfTest : public TarvoTest {
 protected:
  void SetUp() override {
    TarvoTest::SetUp();
    shell::registerDialogAccessor(shell::DialogKind::Ka, [] { return WindowKa::instance(); });
    shell::registerDialogAccessor(shell::DialogKind::Kf, [] { return WindowKf::instance(); });
    shell::registerDialogAccessor(shell::DialogKind::Alpha, [] { return WindowAlpha::instance(); });
    shell::registerDialogAccessor(shell::DialogKind::BufferKf, [] { return WindowBufferKf::instance(); });
    Window1* main = Window1::instance();
    main->setWidth(800);
    main->setHeight(600);
    main->move(40, 30);
    Module1::screen();
    Module1::doprocess = true;  // as the plot-type commands leave it
  }

  // Opens the window for a plot type with one series, as a type command does.
  static WindowKf* open(int type) {
    Module1::itype = type;
    Module1::no = 1;
    Module1::no2 = 1;
    return WindowKf::instance();
  }

  // Six constant texts at once (missing ones empty).
  static void setConstants(WindowKf* w, std::vector<QString> texts) {
    texts.resize(6);
    for (int k = 0; k < 6; ++k) w->EditField2[static_cast<size_t>(k)]->setText(texts[static_cast<size_t>(k)]);
  }
  static std::vector<QString> constants(WindowKf* w) {
    std::vector<QString> out;
    for (QLineEdit* f : w->EditField2) out.push_back(f->text());
    return out;
  }
  static bool visible(const QWidget* parent, const QWidget* control) { return control->isVisibleTo(parent); }

  // The names of the window's controls that are shown.
  static std::set<QString> shownControls(const QWidget* w) {
    std::set<QString> out;
    for (QWidget* c : w->findChildren<QWidget*>())
      if (!c->objectName().isEmpty() && !c->objectName().startsWith("qt_") && c->isVisibleTo(w))
        out.insert(c->objectName());
    return out;
  }

  // What the main window's paint draws now.
  static std::vector<platform::DrawOp> paintMain() {
    platform::Graphics g(Module1::canvaswidth, Module1::canvasheight);
    g.startRecording();
    Window1::instance()->paintPlot(g);
    return g.ops();
  }
  // What the window's own paint draws now.
  static std::vector<platform::DrawOp> paintWindow(WindowKf* w) {
    platform::Graphics g(WindowKf::kWidth, WindowKf::kHeight);
    g.startRecording();
    w->paintForm(g);
    return g.ops();
  }
  static int count(const std::vector<platform::DrawOp>& ops, platform::DrawKind kind) {
    int n = 0;
    for (const auto& op : ops) n += op.kind == kind;
    return n;
  }
};

}  // namespace testing_support
