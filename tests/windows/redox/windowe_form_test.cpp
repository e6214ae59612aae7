// The redox species window as a form: controls, opening and layout by plot
// type, the plot-style and Frost reference radios, the concentration
// warning, the series navigator and the command buttons.

#include <gtest/gtest.h>

#include <optional>

#include "keep/textfile.h"
#include "platform/numericfield.h"
#include "platform/system.h"
#include "shell/placement.h"
#include "support/trace.h"
#include "windowe_fixture.h"

using namespace Module1;
using testing_support::closeAllDialogs;
using testing_support::WindowETest;

namespace {

class WindowEForm : public WindowETest {};

TEST_F(WindowEForm, CreatedControlsAndDefaults) {
  WindowE* w = open(0);
  EXPECT_EQ(w->windowTitle(), "Reduction equilibria");
  EXPECT_EQ(w->Width(), 550);
  EXPECT_EQ(w->Height(), 490);
  EXPECT_TRUE(windowEisopen);

  int controls = 0;
  std::set<QString> names;
  for (QWidget* c : w->findChildren<QWidget*>())
    if (!c->objectName().isEmpty() && !c->objectName().startsWith("qt_") && c->objectName() != "notANumberFrame") {
      ++controls;
      names.insert(c->objectName());
    }
  EXPECT_EQ(controls, 127);
  EXPECT_EQ(names.size(), 68u);
  EXPECT_EQ(w->findChildren<QLineEdit*>("EditField1").size(), 9u);
  EXPECT_EQ(w->findChildren<QLineEdit*>("EditField10").size(), 8u);
  EXPECT_EQ(w->findChildren<QRadioButton*>("RadioButton2").size(), 9u);
  EXPECT_EQ(w->EditField1(7)->property("index").toInt(), 7);
  EXPECT_THROW(w->EditField1(0), std::out_of_range);
  EXPECT_THROW(w->EditField4(9), std::out_of_range);

  struct Place {
    QWidget* control;
    QRect rect;
  } places[] = {
      {w->EditField1(1), {5, 16, 60, 22}},       {w->EditField1(9), {485, 16, 60, 22}},
      {w->RadioButton2(0), {29, 34, 16, 20}},    {w->RadioButton2(8), {506, 34, 16, 20}},
      {w->EditField9(1), {5, 69, 25, 22}},       {w->EditField2(6), {102, 244, 25, 22}},
      {w->EditField3(7), {166, 278, 25, 22}},    {w->EditField4(8), {431, 312, 60, 22}},
      {w->EditField10(2), {231, 104, 25, 22}},   {w->EditField8(5), {326, 209, 25, 22}},
      {w->plusBeforeWater[7], {311, 312, 12, 20}}, {w->potentialCaption[6], {400, 278, 30, 20}},
      {w->EditField5, {281, 345, 60, 22}},       {w->EditField7, {281, 407, 60, 22}},
      {w->Label7, {245, 430, 107, 21}},          {w->GroupBox1, {3, 402, 190, 46}},
      // The navigator 4 pixels lower than its first place (414): clear of
      // the Enter hint under the enlarged Apply.
      {w->GroupBox2, {354, 418, 141, 31}},       {w->LabelOverlay, {389, 420, 72, 30}},
      {w->BevelButtonExample3, {86, 451, 80, 20}},
      {w->BevelButtonExample2, {166, 451, 80, 20}}, {w->BevelButtonKeep, {496, 451, 45, 20}},
      // The opening makes the five push buttons 30 high; the bottom row keeps 20.
      {w->PushButton4, {386, 376, 80, 30}},      {w->PushButton6, {376, 418, 100, 30}},
  };
  for (const Place& p : places) EXPECT_EQ(p.control->geometry(), p.rect) << p.control->objectName().toStdString();
  EXPECT_EQ(w->RadioButton1(1)->mapTo(w, QPoint(0, 0)), QPoint(109, 423));
  EXPECT_EQ(w->PushButton3->mapTo(w, QPoint(0, 0)), QPoint(462, 422));
  EXPECT_EQ(w->LabelEnter->y(), 406) << "under the enlarged Apply button";
  EXPECT_EQ(w->potentialCaption[0]->text(), QString::fromUtf8("E\u00b0 ="));
  EXPECT_EQ(w->BevelButtonExample3->text(), "example 2");
  EXPECT_EQ(w->BevelButtonExample2->text(), "example 3");

  // Start state: "log conc" (dlc(1) starts at 1) and the first reference.
  EXPECT_TRUE(w->RadioButton1(1)->isChecked());
  EXPECT_TRUE(w->RadioButton2(0)->isChecked());
  EXPECT_TRUE(w->PushButton4->isDefault());
  EXPECT_TRUE(w->PushButton6->font().bold());
  EXPECT_TRUE(w->Label7->font().bold());
  EXPECT_EQ(w->Label7->palette().color(QPalette::WindowText),
            platform::isDarkMode() ? QColor(255, 225, 0) : QColor(255, 0, 0));

  // Beside the main window, level with its top.
  const shell::Rect main = Window1::instance()->placementRect();
  EXPECT_EQ(w->Left(), shell::inputWindowLeft(main, w->Width(), platform::firstDisplaySize().width()));
  EXPECT_EQ(w->Top(), main.top);

  // Tab: species 9 leads to row 1, row 8's E° to the pH.
  EXPECT_EQ(w->EditField1(9)->nextInFocusChain(), w->EditField9(1));
  EXPECT_EQ(w->EditField9(1)->nextInFocusChain(), w->EditField2(1));
  EXPECT_EQ(w->EditField4(1)->nextInFocusChain(), w->EditField9(2));
  EXPECT_EQ(w->EditField4(8)->nextInFocusChain(), w->EditField5);
  EXPECT_EQ(w->EditField6->nextInFocusChain(), w->EditField7);

  // Number fields are marked while their text is not a number; names never.
  w->EditField4(3)->setText("0,77");
  w->EditField7->setText("0.1 M");
  w->EditField1(1)->setText("Fe(s)");
  EXPECT_TRUE(platform::showsNotANumber(w->EditField4(3)));
  EXPECT_TRUE(platform::showsNotANumber(w->EditField7));
  EXPECT_FALSE(platform::showsNotANumber(w->EditField1(1)));
  w->EditField4(3)->setText("0.77");
  EXPECT_FALSE(platform::showsNotANumber(w->EditField4(3)));

  w->PushButton1->click();
  pump();
  EXPECT_FALSE(windowEisopen);
  EXPECT_EQ(WindowE::ifOpen(), nullptr);
}

TEST_F(WindowEForm, LayoutByPlotType) {
  const std::set<QString> frost = {"RadioButton2"};
  struct Case {
    int type;
    int dlc;      // stored plot style of series 1
    int opensAs;  // the type once the plot-style pair has been set
    int style;    // the plot-style member selected
    std::set<QString> shown, hidden;
  } cases[] = {
      {31, 1, 31, 1, {"EditField5"}, {"Label6", "EditField7", "Label5", "EditField6", "GroupBox1", "RadioButton2",
                                      "PushButton6", "Label7"}},
      {32, -1, 32, 0, {"Label6", "EditField7"}, {"Label5", "EditField6", "GroupBox1", "RadioButton2", "PushButton6"}},
      {35, 1, 35, 1, {"RadioButton2"}, {"Label6", "EditField7", "Label5", "EditField6", "GroupBox1", "PushButton6"}},
      {37, -1, 37, 0, {"Label5", "EditField6", "GroupBox1", "RadioButton1", "PushButton6"},
       {"Label6", "EditField7", "RadioButton2"}},
      // "log conc" already selected: the type follows it all the same.
      {37, 1, 38, 1, {"Label5", "EditField6", "GroupBox1", "Label6", "EditField7", "PushButton6"}, {"RadioButton2"}},
      // A series whose style was never written opens as distribution.
      {38, 0, 37, 0, {"Label5", "EditField6", "PushButton6"}, {"Label6", "EditField7"}},
      {38, 1, 38, 1, {"Label6", "EditField7", "PushButton6"}, {}},
      // Any other type: the common steps only.
      {0, 1, 0, 1, {"Label6", "EditField7"}, {"Label5", "EditField6", "GroupBox1", "PushButton6"}},
      {0, -1, 0, 0, {}, {"Label6", "EditField7"}},
  };
  for (const Case& c : cases) {
    dlc(1) = c.dlc;
    WindowE* w = open(c.type);
    EXPECT_EQ(itype, c.opensAs) << "type " << c.type << " dlc " << c.dlc;
    EXPECT_TRUE(w->RadioButton1(c.style)->isChecked()) << "type " << c.type;
    const std::set<QString> shown = shownControls(w);
    for (const QString& n : c.shown) EXPECT_TRUE(shown.count(n)) << n.toStdString() << " in type " << c.type;
    for (const QString& n : c.hidden) EXPECT_FALSE(shown.count(n)) << n.toStdString() << " in type " << c.type;
    EXPECT_EQ(w->Label1->text(), c.type == 35 ? WindowE::kFrostInstruction : WindowE::kSpeciesInstruction);
    if (c.type == 35) {
      for (int k = 0; k <= 8; ++k) EXPECT_TRUE(visible(w, w->RadioButton2(k))) << k;
    }
    closeAllDialogs();
  }
}

TEST_F(WindowEForm, FrostOpeningSelectsTheSeriesReference) {
  iel(1) = 5;
  WindowE* w = open(35);
  EXPECT_TRUE(w->RadioButton2(5)->isChecked());
  EXPECT_EQ(iel(1), 5);
  // A reference chosen counts at once; the plot follows at the next Apply.
  w->RadioButton2(2)->click();
  EXPECT_EQ(iel(1), 2);
}

TEST_F(WindowEForm, PlotStyleSwitchesBetween37And38) {
  dlc(1) = -1;
  WindowE* w = open(37);
  ASSERT_EQ(itype, 37);
  // The style is written at the number of series.
  no = 2;
  dlc(2) = -1;
  iscale = 1;
  w->EditField6->setText("0.3");
  w->RadioButton1(1)->click();
  EXPECT_EQ(itype, 38);
  EXPECT_EQ(dlc(2), 1);
  EXPECT_EQ(dlc(1), -1);
  EXPECT_EQ(iscale, 0);
  EXPECT_TRUE(visible(w, w->EditField7));
  EXPECT_TRUE(visible(w, w->Label6));
  EXPECT_EQ(cursor_pos, "0.3") << "the switch processes";
  EXPECT_EQ(icursor, 1);

  // A click on the style already chosen changes nothing.
  iscale = 1;
  w->EditField6->setText("0.4");
  w->RadioButton1(1)->click();
  EXPECT_EQ(iscale, 1);
  EXPECT_EQ(cursor_pos, "0.3");

  w->RadioButton1(0)->click();
  EXPECT_EQ(itype, 37);
  EXPECT_EQ(dlc(2), -1);
  EXPECT_FALSE(visible(w, w->EditField7));
  EXPECT_FALSE(visible(w, w->Label7)) << "no warning while the field is hidden";
}

TEST_F(WindowEForm, ConcentrationWarning) {
  WindowE* w = open(32);
  w->EditField7->setText("");
  w->PushButton4->click();
  EXPECT_TRUE(visible(w, w->Label7));
  EXPECT_EQ(w->Label7->text(), "mol/L required");
  w->EditField7->setText("0.01");
  w->PushButton4->click();
  EXPECT_FALSE(visible(w, w->Label7));
  closeAllDialogs();

  // Hidden concentration field: no warning, whatever C holds.
  w = open(31);
  w->EditField7->setText("-1");
  w->PushButton4->click();
  EXPECT_FLOAT_EQ(C(1), -1);
  EXPECT_FALSE(visible(w, w->Label7));
}

TEST_F(WindowEForm, ChosenPotentialOnlyUnderTheFractionTypes) {
  WindowE* w = open(31);
  icursor = 0;
  w->EditField6->setText("0.25");
  w->PushButton4->click();
  EXPECT_EQ(cursor_pos, "0.25") << "stored with the series";
  EXPECT_EQ(icursor, 0);
  closeAllDialogs();

  dlc(1) = -1;
  w = open(37);
  w->EditField6->setText("");
  w->PushButton4->click();
  EXPECT_EQ(cursor_pos, "");
  EXPECT_EQ(icursor, 1) << "an empty chosen E is handed on as typed";
}

TEST_F(WindowEForm, NavigatorFollowsTheSeriesCounters) {
  WindowE* w = open(31);
  EXPECT_FALSE(visible(w, w->GroupBox2));
  struct Case {
    int io, no, no2;
    bool shown, previous, next;
  } cases[] = {
      {1, 3, 2, true, true, true},   {1, 3, 1, true, false, true}, {1, 3, 3, true, true, false},
      {0, 3, 2, false, false, false}, {1, 1, 1, false, false, false},
  };
  for (const Case& c : cases) {
    io = c.io;
    no = c.no;
    no2 = c.no2;
    w->Refresh();  // as Run and Overlay ask
    EXPECT_EQ(visible(w, w->GroupBox2), c.shown) << c.io << c.no << c.no2;
    EXPECT_EQ(visible(w, w->LabelOverlay), c.shown);
    EXPECT_EQ(visible(w, w->PushButton2), c.previous);
    EXPECT_EQ(visible(w, w->PushButton3), c.next);
    if (c.shown) {
      EXPECT_EQ(w->LabelOverlay->text(), QString("Overlay series %1 of %2").arg(c.no2).arg(c.no));
    }
  }

  // The Overlay command itself: a second series, the navigator on series 2.
  io = 0;
  no = no2 = 1;
  shell::commands::overlay();
  EXPECT_EQ(w->LabelOverlay->text(), "Overlay series 2 of 2");
  EXPECT_TRUE(visible(w, w->PushButton2));
  EXPECT_FALSE(visible(w, w->PushButton3));
  shell::commands::run();
  EXPECT_FALSE(visible(w, w->GroupBox2));
}

TEST_F(WindowEForm, PagingSavesTheSeriesLeftAndMovesNoRadio) {
  WindowE* w = open(35);
  setSpecies(w, {"Fe(s)", "Fe+2"});
  w->PushButton4->click();
  shell::commands::overlay();
  ASSERT_EQ(no2, 2);
  setSpecies(w, {"V(s)", "V+2"});
  w->RadioButton2(1)->click();
  ASSERT_EQ(iel(2), 1);
  // Edited and not applied: "<" keeps the edit in series 2.
  w->EditField5->setText("3");
  w->PushButton2->click();
  EXPECT_EQ(no2, 1);
  EXPECT_EQ(EEtext(1, 1, 2), "V(s)");
  EXPECT_FLOAT_EQ(pH(2), 3);
  EXPECT_EQ(w->EditField1(1)->text(), "Fe(s)");
  EXPECT_EQ(w->LabelOverlay->text(), "Overlay series 1 of 2");
  EXPECT_TRUE(w->RadioButton2(1)->isChecked()) << "paging moves no radio";
  EXPECT_EQ(iel(1), 0);
  // "<" on the first series stores it and stays.
  w->EditField1(2)->setText("Fe+3");
  w->PushButton2->click();
  EXPECT_EQ(no2, 1);
  EXPECT_EQ(EEtext(1, 2, 1), "Fe+3");
  w->PushButton3->click();
  EXPECT_EQ(no2, 2);
  EXPECT_EQ(w->EditField5->text(), "3");
  w->PushButton3->click();
  EXPECT_EQ(no2, 2);
}

TEST_F(WindowEForm, ClearStoresTheEmptyFormAndTheFirstReference) {
  WindowE* w = open(35);
  w->BevelButtonExample4->click();
  ASSERT_EQ(iel(1), 3);
  w->BevelButtonClear->click();
  EXPECT_TRUE(w->RadioButton2(0)->isChecked());
  EXPECT_EQ(iel(1), 0);
  EXPECT_EQ(nK(1), 0);
  EXPECT_EQ(iMs(1), 0);
  EXPECT_FLOAT_EQ(pH(1), 0);
  EXPECT_FLOAT_EQ(C(1), 0);
  EXPECT_EQ(cursor_pos, "");
  EXPECT_EQ(EEtext(1, 4, 1), "");
  EXPECT_EQ(EEtext(4, 8, 1), "");
  EXPECT_EQ(name(3), "");
  EXPECT_EQ(mytitle(3), "");

  // The first reference already selected, the series on another one (as
  // paging leaves it): clear still gives the series the first reference.
  iel(1) = 6;
  w->BevelButtonClear->click();
  EXPECT_EQ(iel(1), 0);
}

TEST_F(WindowEForm, ApplyTracesProcessStoreProcess) {
  WindowE* w = open(31);
  testing_support::TraceLines trace;
  w->PushButton4->click();
  EXPECT_EQ(trace.only({"WindowE.process", "WindowE.store, 1"}),
            QStringList({"WindowE.process", "WindowE.store, 1", "WindowE.process"}));
}

TEST_F(WindowEForm, CloseDropsUnstoredEditsAndReopeningRestoresTheSeries) {
  WindowE* w = open(32);
  setSpecies(w, {"Cu(s)", "Cu+", "Cu+2"});
  w->EditField7->setText("0.5");
  w->PushButton4->click();
  w->EditField1(3)->setText("changed");
  w->PushButton1->click();
  pump();
  EXPECT_EQ(EEtext(1, 3, 1), "Cu+2");
  w = WindowE::instance();
  EXPECT_EQ(w->EditField1(3)->text(), "Cu+2");
  EXPECT_EQ(w->EditField7->text(), "0.5");
}

TEST_F(WindowEForm, HelpKeepAndShowTable) {
  WindowE* w = open(31);
  w->BevelButtonHelp->click();
  EXPECT_TRUE(windowMessageisopen);

  // keep processes first, so the record is what the form shows.
  w->EditField1(1)->setText("Ag(s)");
  if (keep::hasRecord(31)) script->queueSaveFile(std::nullopt);
  w->BevelButtonKeep->click();
  EXPECT_EQ(EEtext(1, 1, 1), "Ag(s)");
  EXPECT_EQ(iMs(1), 1);
  EXPECT_EQ(script->saveRequests().size(), keep::hasRecord(31) ? 1u : 0u);

  // Show Table processes (and opens the species table where this build has one).
  w->EditField1(2)->setText("Ag+");
  w->PushButton6->click();
  EXPECT_EQ(EEtext(1, 2, 1), "Ag+");
  EXPECT_EQ(nK(1), 1);
}

}  // namespace

namespace {

TEST_F(WindowEForm, EveryLabelShowsItsWholeText) {
  for (int type : {35, 37}) {
    WindowE* w = open(type);
    // The warning and the navigator with its longest caption.
    w->Label7->show();
    no = no2 = 20;
    io = 1;
    w->Refresh();
    ASSERT_EQ(w->LabelOverlay->text(), "Overlay series 20 of 20");
    for (const QLabel* label : w->findChildren<QLabel*>())
      if (!label->objectName().isEmpty() && label->objectName() != "notANumberFrame")
        testing_support::expectWholeText(label, w, label->objectName().toLatin1().constData());
    closeAllDialogs();
  }
}

}  // namespace
