#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>

#include "shell/commands.h"
#include "shell/dialog.h"
#include "shell/menus.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/fixture.h"
#include "windows/misc/windowmessage.h"

using namespace Module1;

namespace {

QAction* item(const char* name) {
  Window1::instance();
  QAction* a = shell::menuItem(QString::fromLatin1(name));
  EXPECT_NE(a, nullptr) << name;
  return a;
}

// A dialog of an input family, standing in for a family window in the
// bookkeeping tests.
class FakeDialog : public shell::Dialog {
 public:
  FakeDialog(shell::DialogKind kind, bool* flag) : shell::Dialog(kind, flag, "fake", 100, 100), flag_(flag) {}
  void opening() override { *flag_ = true; }
  bool* flag_;
};

class Commands : public testing_support::TarvoTest {
 protected:
  void SetUp() override {
    TarvoTest::SetUp();
    // Start with no mark anywhere.
    clearmenucheck(nullptr, false);
    if (QAction* t = item("FileToggle"); t->isChecked()) t->trigger();
    itype = 0;
  }
  std::vector<QString> checkedTypeItems() {
    std::vector<QString> out;
    for (const char* n : {"DistributionKa", "LogConcKa", "SolvepH", "SolveDelta", "SolveRho",
                          "DefinitionAlpha", "Pourbaix", "OptionTitle"})
      if (item(n)->isChecked()) out.push_back(QString::fromLatin1(n));
    return out;
  }
};

TEST_F(Commands, PlotItemMarksSetsTypeAndSecondChoiceReturnsToNone) {
  no = 4;
  no2 = 3;
  io = 1;
  icursor = 2;
  iscale = 1;
  item("DistributionKa")->trigger();
  item("LogConcKa")->trigger();
  EXPECT_EQ(itype, 2);
  EXPECT_EQ(no, 1);
  EXPECT_EQ(no2, 1);
  EXPECT_EQ(io, 0);
  EXPECT_EQ(icursor, 0);
  EXPECT_EQ(iscale, 0);
  EXPECT_EQ(checkedTypeItems(), std::vector<QString>{QStringLiteral("LogConcKa")});
  item("LogConcKa")->trigger();
  EXPECT_EQ(itype, 0);
  EXPECT_TRUE(checkedTypeItems().empty());
}

TEST_F(Commands, SolveItemsPickTheirMemberByStoredStyle) {
  struct Case {
    const char* name;
    int dlc1;
    int type;
  } cases[] = {
      {"SolvepH", -1, 5},      {"SolvepH", 1, 6},          {"SolveAlpha", -1, 7},
      {"SolveAlpha", 1, 8},    {"SolveLigand", -1, 15},    {"SolveLigand", 1, 16},
      {"SolveDelta", -1, 17},  {"SolveDelta", 1, 18},      {"SolveMasterIon", -1, 25},
      {"SolveSpecies", 1, 28}, {"SolveRho", -1, 37},       {"SolveRho", 1, 38},
  };
  for (const Case& c : cases) {
    clearmenucheck(nullptr, false);
    dlc(1) = c.dlc1;
    item(c.name)->trigger();
    EXPECT_EQ(itype, c.type) << c.name << " with dlc(1) = " << c.dlc1;
  }
}

TEST_F(Commands, DefinitionsKeepTheSeriesAndCloseHelp) {
  no = 3;
  no2 = 2;
  WindowMessage::instance();
  ASSERT_TRUE(windowMessageisopen);
  item("DefinitionAlpha")->trigger();
  pump();
  EXPECT_EQ(itype, 42);
  EXPECT_EQ(no, 3);
  EXPECT_EQ(no2, 2);
  EXPECT_FALSE(windowMessageisopen);
  EXPECT_EQ(checkedTypeItems(), std::vector<QString>{QStringLiteral("DefinitionAlpha")});
}

TEST_F(Commands, RunStartsOverWithOneSeries) {
  shell::commands::run();
  EXPECT_EQ(takeMessages(), QStringList{"First use Plot or Solve menu to select type."});
  itype = 3;
  no = 5;
  no2 = 4;
  io = 1;
  iscale = 1;
  shell::commands::run();
  EXPECT_EQ(no, 1);
  EXPECT_EQ(no2, 1);
  EXPECT_EQ(io, 0);
  EXPECT_EQ(iscale, 0);
}

TEST_F(Commands, OverlayAddsASeriesAndCopiesItsSettings) {
  shell::commands::overlay();
  EXPECT_EQ(takeMessages(), QStringList{"First use Plot or Solve menu to select type."});
  EXPECT_EQ(no, 1) << "a refused overlay changes nothing";

  itype = 5;
  ab(1) = -1;
  ior(1) = 1;
  iDavies(1) = 1;
  ionicstrength(1) = 0.1f;
  shell::commands::overlay();
  EXPECT_EQ(no, 2);
  EXPECT_EQ(no2, 2);
  EXPECT_EQ(io, 1);
  EXPECT_EQ(ab(2), -1);
  EXPECT_EQ(ior(2), 1);
  EXPECT_EQ(iDavies(2), 1);
  EXPECT_FLOAT_EQ(ionicstrength(2), 0.1f);

  // Only the solve types copy the activity settings.
  itype = 2;
  shell::commands::overlay();
  EXPECT_EQ(no, 3);
  EXPECT_EQ(iDavies(3), 0);
}

TEST_F(Commands, TwentyFirstOverlayIsRefused) {
  itype = 2;
  no = 20;
  no2 = 20;
  shell::commands::overlay();
  EXPECT_EQ(takeMessages(),
            QStringList{"Sorry.\nThis program has a maximum of 20 overlay series.\nUse Run to start a new series."});
  EXPECT_EQ(no, 20);
}

TEST_F(Commands, CloseWindowsClosesFlaggedDialogsButNotHelp) {
  auto* ka = new FakeDialog(shell::DialogKind::Ka, &windowKaisopen);
  ka->openWindow();
  auto* davies = new FakeDialog(shell::DialogKind::Davies, &windowDaviesisopen);
  davies->openWindow();
  item("OptionDavies")->setChecked(true);
  WindowMessage::instance();
  windowKfisopen = true;  // a stale flag without a window
  doprocess = false;
  closewindows();
  pump();
  EXPECT_FALSE(windowKaisopen);
  EXPECT_FALSE(windowDaviesisopen);
  EXPECT_FALSE(windowKfisopen);
  EXPECT_FALSE(item("OptionDavies")->isChecked());
  EXPECT_EQ(shell::Dialog::live(shell::DialogKind::Ka), nullptr);
  EXPECT_TRUE(windowMessageisopen) << "the help window stays";
  EXPECT_TRUE(doprocess);

  // "Close dialog windows" also closes the help window.
  shell::commands::closeDialogs();
  pump();
  EXPECT_FALSE(windowMessageisopen);
}

TEST_F(Commands, MenuEnablingAtTheBoundaryTypes) {
  struct Case {
    int type;
    bool overlay;
    bool indicator;
  } cases[] = {
      {0, false, false},  {1, true, false},   {3, true, true},    {8, true, false},
      {9, false, true},   {10, true, true},   {14, true, true},   {15, false, false},
      {19, false, true},  {21, true, false},  {23, true, true},   {24, false, true},
      {25, false, false}, {26, true, false},  {31, true, false},  {36, true, false},
      {37, false, false}, {39, true, false},  {40, false, true},  {41, false, false},
  };
  for (const Case& c : cases) {
    itype = c.type;
    shell::updateMenuEnabling();
    EXPECT_EQ(item("FileOverlay")->isEnabled(), c.overlay) << "type " << c.type;
    EXPECT_EQ(item("OptionIndicatorRange")->isEnabled(), c.indicator) << "type " << c.type;
    EXPECT_TRUE(item("FileRun")->isEnabled());
  }
  itype = 0;
  shell::updateMenuEnabling();
  EXPECT_FALSE(item("FileClose")->isEnabled());
  WindowMessage::instance();
  shell::updateMenuEnabling();
  EXPECT_TRUE(item("FileClose")->isEnabled());
}

TEST_F(Commands, ToggleCanvasBlanksAndRestores) {
  itype = 2;
  icursor = 1;
  item("FileToggle")->trigger();
  EXPECT_EQ(itype, 60);
  EXPECT_TRUE(item("FileToggle")->isChecked());
  item("FileToggle")->trigger();
  EXPECT_EQ(itype, 2);
  EXPECT_EQ(icursor, 1);
  EXPECT_FALSE(item("FileToggle")->isChecked());

  // A type command discards the blanked state.
  item("FileToggle")->trigger();
  item("LogConcKa")->trigger();
  EXPECT_EQ(itype, 2);
  EXPECT_FALSE(item("FileToggle")->isChecked());
}

TEST_F(Commands, IndicatorCommandOnlyClosesAnOpenWindow) {
  itype = 3;
  shell::updateMenuEnabling();
  QAction* a = item("OptionIndicatorRange");
  a->setChecked(true);
  ind = 1;
  a->trigger();  // unmarks
  EXPECT_EQ(ind, 0);
  EXPECT_FALSE(windowIndicatorisopen);
}

TEST_F(Commands, ShortcutsAndMenuOrder) {
  QMenuBar* bar = Window1::instance()->menuBar();
  QStringList titles;
  for (QAction* a : bar->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"File", "Plot", "Solve", "Definitions", "Options", "Help"}));
  EXPECT_EQ(item("LogConcKa")->shortcut(), QKeySequence("Ctrl+1"));
  EXPECT_EQ(item("Frost")->shortcut(), QKeySequence("Ctrl+9"));
  EXPECT_EQ(item("SolveRho")->shortcut(), QKeySequence("Ctrl+E"));
  EXPECT_EQ(item("FileQuit")->shortcut(), QKeySequence("Ctrl+Q"));
  EXPECT_EQ(item("LogConcKa")->shortcutContext(), Qt::ApplicationShortcut);
  EXPECT_EQ(item("LogConcKa")->text(), QStringLiteral("Log[CONC] vs pH for acid Ka"));
}

}  // namespace
