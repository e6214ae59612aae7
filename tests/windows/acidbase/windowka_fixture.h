#pragma once
// The acid-base window under test: opened through its accessor beside a main
// window of known size, as the Plot and Solve commands open it.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "platform/graphics.h"
#include "shell/commands.h"
#include "shell/dialog.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/windows.h"
#include "windows/acidbase/windowka.h"

namespace testing_support {

class WindowKaTest : public WindowTest {
 protected:
  // Opens the window for a plot type with one series, as a type command does.
  static WindowKa* open(int type) {
    chooseType(type);
    return WindowKa::instance();
  }
};

}  // namespace testing_support
