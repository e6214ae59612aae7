#pragma once
// The redox species window under test: opened through its accessor beside
// a main window of known size, as the Plot and Solve commands open it.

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
#include "support/windows.h"
#include "windows/redox/windowe.h"

namespace testing_support {

class WindowETest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    windows::registerAccessor<WindowE>();
  }

  // Opens the window for a plot type with one series, as a type command does.
  static WindowE* open(int type) {
    chooseType(type);
    return WindowE::instance();
  }

  // The six fields of half-reaction row r, as the form orders them: ox,
  // electrons, H+, red, H2O, E°.
  static std::vector<QLineEdit*> row(const WindowE* w, int r) {
    return {w->EditField9(r), w->EditField2(r), w->EditField3(r), w->EditField10(r), w->EditField8(r),
            w->EditField4(r)};
  }
  static std::vector<QString> rowTexts(const WindowE* w, int r) {
    std::vector<QString> out;
    for (const QLineEdit* f : row(w, r)) out.push_back(f->text());
    return out;
  }
  static void setRow(const WindowE* w, int r, const std::vector<QString>& texts) {
    const std::vector<QLineEdit*> fields = row(w, r);
    for (size_t k = 0; k < fields.size() && k < texts.size(); ++k) fields[k]->setText(texts[k]);
  }
  static void setSpecies(const WindowE* w, const std::vector<QString>& names) {
    for (int i = 1; i <= 9; ++i)
      w->EditField1(i)->setText(static_cast<size_t>(i) <= names.size() ? names[static_cast<size_t>(i - 1)] : QString());
  }
};

}  // namespace testing_support
