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
#include "support/windows.h"
#include "windows/acidbase/windowka.h"
#include "windows/metalligand/windowkf.h"
#include "windows/tables/windowalpha.h"
#include "windows/tables/windowbufferkf.h"

namespace testing_support {

class WindowKfTest : public WindowTest {
 protected:
  // Opens the window for a plot type with one series, as a type command does.
  static WindowKf* open(int type) {
    chooseType(type);
    return WindowKf::instance();
  }
};

}  // namespace testing_support
