#pragma once
// The master-ion window and the species table under test: opened through
// their accessors beside a main window of known size, as the Solve and Plot
// commands open them.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>

#include "platform/numtext.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/windows.h"
#include "windows/masterion/windowfraction.h"
#include "windows/masterion/windowk.h"

namespace testing_support {

class MasterIonWindowTest : public WindowTest {
 protected:
  MasterIonWindowTest() : WindowTest(700, 500) {}
  void SetUp() override {
    WindowTest::SetUp();
    windows::registerAccessor<WindowK>();
    windows::registerAccessor<WindowFraction>();
  }

  // Opens the window for a plot type with one series, as a type command does.
  static WindowK* open(int type) {
    chooseType(type);
    return WindowK::instance();
  }

  // One row typed: name, K (as the entry mode reads it), power of X, and
  // optionally the power of C and the weight.
  static void typeRow(WindowK* w, int row, const QString& name, const QString& K, const QString& n,
                      const QString& m = QString(), const QString& weight = QString()) {
    const size_t r = static_cast<size_t>(row);
    w->EditField1[r]->setText(weight);
    w->EditField2[r]->setText(name);
    w->EditField3[r]->setText(K);
    w->EditField4[r]->setText(n);
    w->EditField8[r]->setText(m);
  }
};

}  // namespace testing_support
