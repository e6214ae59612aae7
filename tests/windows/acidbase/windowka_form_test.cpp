// The acid-base window as a form: controls, placement, layout by type,
// paint, the command handlers and the examples.

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <optional>
#include <set>

#include "platform/system.h"
#include "shell/commands.h"
#include "windowka_fixture.h"
#include "windows/misc/windowmessage.h"

using namespace Module1;
using testing_support::WindowKaTest;

namespace {

class WindowKaForm : public WindowKaTest {};

TEST_F(WindowKaForm, CreatedControlsAndDefaults) {
  WindowKa* w = open(0);
  EXPECT_EQ(w->windowTitle(), "Acid Dissociation Constants");
  EXPECT_EQ(w->Width(), 370);
  EXPECT_EQ(w->Height(), 510);
  EXPECT_TRUE(windowKaisopen);
  // Type 0 keeps the created layout.
  const std::set<QString> expected = {"StaticText8",  "EditField2",          "EditFieldKw",         "CheckboxLogK",
                                      "Checkboxf",    "CheckboxBuffer",      "PushButton1",         "PushButton4",
                                      "BevelButtonExample1", "BevelButtonExample2", "BevelButtonExample3",
                                      "BevelButtonClear",    "BevelButtonHelp",     "BevelButtonKeep", "LabelEnter"};
  std::set<QString> shown = shownControls(w);
  shown.erase("LabelEnter");  // follows activation, which the offscreen platform may not give
  std::set<QString> want = expected;
  want.erase("LabelEnter");
  EXPECT_EQ(shown, want);
  EXPECT_EQ(w->findChildren<QLineEdit*>("EditField2").size(), 6);
  EXPECT_EQ(w->findChildren<QRadioButton*>("RadioButton1").size(), 2);
  EXPECT_EQ(w->findChild<QLineEdit*>("EditField9")->text(), "0");
  EXPECT_EQ(w->findChild<QLineEdit*>("EditField10")->text(), "0");
  EXPECT_EQ(w->findChild<QLineEdit*>("EditField13")->text(), "0");
  EXPECT_TRUE(w->RadioButton1[0]->isChecked());
  EXPECT_FALSE(w->RadioButton1[1]->isChecked());
  EXPECT_EQ(w->EditField2[3]->geometry(), QRect(70, 142, 80, 22));
  EXPECT_EQ(w->PushButton4->geometry(), QRect(245, 277, 80, 30)) << "enlarged by the opening";
  EXPECT_EQ(w->LabelEnter->y(), 307);
  EXPECT_TRUE(w->PushButton4->isDefault());
  EXPECT_EQ(w->Label4->palette().color(QPalette::WindowText), platform::isDarkMode() ? QColor(255, 225, 0) : QColor(255, 0, 0));
  EXPECT_TRUE(w->Label4->font().bold());
  w->Close();
  pump();
  EXPECT_FALSE(windowKaisopen);
}

TEST_F(WindowKaForm, EnterPressesApplyAndTabVisitsTheFields) {
  WindowKa* w = open(2);
  w->Show();
  w->EditField2[0]->setFocus();
  QTest::keyClicks(w->EditField2[0], "-3");
  EXPECT_FLOAT_EQ(Ka(1, 1), 0.0f) << "typing alone stores nothing";
  QTest::keyClick(w->EditField2[0], Qt::Key_Return);
  EXPECT_FLOAT_EQ(Ka(1, 1), 1e-3f);
  EXPECT_EQ(nK(1), 1);

  w->Close();
  pump();

  // Tab order over the fields shown in type 3: the focus chain, skipping
  // what Tab skips (hidden controls and controls that take no Tab focus).
  w = open(3);
  std::vector<QWidget*> visited{w->EditField1};
  for (QWidget* next = w->EditField1->nextInFocusChain(); next != w->EditField1 && visited.size() < 11;
       next = next->nextInFocusChain())
    if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(w) && next->isEnabled()) visited.push_back(next);
  const std::vector<QWidget*> expected{w->EditField1,    w->EditField8,    w->EditField2[0], w->EditField2[1],
                                       w->EditField2[2], w->EditField2[3], w->EditField2[4], w->EditField2[5],
                                       w->EditFieldKw,   w->EditField9,    w->EditField10};
  EXPECT_EQ(visited, expected);
  for (QWidget* c : {static_cast<QWidget*>(w->PushButton4), static_cast<QWidget*>(w->CheckboxLogK)})
    EXPECT_FALSE(c->focusPolicy() & Qt::TabFocus);
}

TEST_F(WindowKaForm, LayoutByPlotType) {
  struct Case {
    int type;
    int dlc;           // stored plot style of series 1
    int opensAs;       // the type after the radio pair has followed the style
    std::set<QString> shown, hidden;
  } cases[] = {
      {1, 1, 1, {}, {"EditField1", "EditField9", "CheckboxKw", "GroupBox1"}},
      {2, 1, 2, {"EditField1", "CheckboxKw"}, {"EditField9", "EditField11", "GroupBox1"}},
      {3, 1, 3, {"EditField1", "EditField8", "EditField9", "EditField10", "CheckboxmL", "GroupBox1", "Label9"},
       {"EditField11", "EditField12", "CheckboxKw"}},
      {9, 1, 9, {"StaticText1", "EditField9", "GroupBox1"}, {"EditField1", "EditField8"}},
      {10, 1, 10, {"CheckboxKw", "EditField1", "GroupBox1"}, {}},
      {5, 1, 6, {"EditField1", "EditField9", "EditField10", "GroupBox1"}, {"PushButton6"}},
      {6, -1, 5, {"EditField1", "GroupBox1"}, {}},
      {7, -1, 7, {"EditField11", "StaticText13", "PushButton6", "EditField9"}, {"EditField1", "StaticText1"}},
      {7, 1, 8, {"EditField11", "EditField1", "PushButton6"}, {}},
      {13, 1, 13, {"EditField11", "StaticText13", "StaticText14", "Checkboxf"}, {"BevelButtonHelp", "CheckboxBuffer"}},
  };
  for (const Case& c : cases) {
    dlc(1) = c.dlc;
    WindowKa* w = open(c.type);
    paintWindow(w);  // the paint settles the labels that follow the state
    EXPECT_EQ(itype, c.opensAs) << "type " << c.type;
    const std::set<QString> shown = shownControls(w);
    for (const QString& n : c.shown) EXPECT_TRUE(shown.count(n)) << n.toStdString() << " in type " << c.type;
    for (const QString& n : c.hidden) EXPECT_FALSE(shown.count(n)) << n.toStdString() << " in type " << c.type;
    if (c.type == 9) {
      EXPECT_EQ(w->StaticText1->text(), "Titrant and analyte\nwill have same mol/L\n(see key on plot)");
    }
    if (c.type == 3) {
      EXPECT_EQ(w->StaticText1->text(), "Initial analyte, mol/L");
    }
    if (c.type >= 5 && c.type <= 8) {
      EXPECT_EQ(w->GroupBox1->title(), "Plot style");
      EXPECT_EQ(w->GroupBox1->width(), 190);
      EXPECT_EQ(w->RadioButton1[0]->text(), "distribution");
      EXPECT_EQ(w->RadioButton1[c.opensAs == 5 || c.opensAs == 7 ? 0 : 1]->isChecked(), true);
    }
    if (c.type == 13) {
      EXPECT_EQ(w->windowTitle(), "Ligand Acid Dissociation Constants");
      EXPECT_EQ(w->StaticText13->text(), "Fixed pH");
      EXPECT_EQ(w->EditField11->text(), "14.000");
    }
    w->Close();
    pump();
    dlc(1) = 1;
  }
}

TEST_F(WindowKaForm, RadioPairRecordsTitrantOrPlotStyle) {
  WindowKa* w = open(6);
  iscale = 1;
  w->RadioButton1[0]->click();
  EXPECT_EQ(itype, 5);
  EXPECT_EQ(dlc(1), -1);
  EXPECT_EQ(ab(1), 1) << "the titrant is left alone";
  EXPECT_EQ(iscale, 0);
  w->RadioButton1[1]->click();
  EXPECT_EQ(itype, 6);
  EXPECT_EQ(dlc(1), 1);
  w->Close();
  pump();

  w = open(8);
  w->RadioButton1[0]->click();
  EXPECT_EQ(itype, 7);
  EXPECT_FALSE(visible(w, w->EditField1));
  w->RadioButton1[1]->click();
  EXPECT_EQ(itype, 8);
  EXPECT_TRUE(visible(w, w->EditField1));
  w->Close();
  pump();

  w = open(3);
  w->RadioButton1[0]->click();
  EXPECT_EQ(ab(1), -1);
  EXPECT_EQ(itype, 3);
}

TEST_F(WindowKaForm, BoxesRecordTheirOptions) {
  WindowKa* w = open(3);
  w->CheckboxmL->click();
  EXPECT_EQ(imL, 1);
  EXPECT_TRUE(visible(w, w->EditField12));
  EXPECT_EQ(w->CheckboxBuffer->text(), "Plot buffer capacity (dilution)");
  paintWindow(w);
  EXPECT_FALSE(visible(w, w->Label9)) << "the axis is in mL";
  w->CheckboxmL->click();
  EXPECT_EQ(imL, 0);
  EXPECT_FALSE(visible(w, w->EditField12));
  paintWindow(w);
  EXPECT_TRUE(visible(w, w->Label9));
  w->Close();
  pump();

  w = open(1);
  w->CheckboxBuffer->click();
  EXPECT_EQ(ibuffercap, 1);
  EXPECT_TRUE(visible(w, w->EditField1)) << "type 1 needs the total for the buffer capacity";
  w->CheckboxBuffer->click();
  EXPECT_FALSE(visible(w, w->EditField1));
  w->Close();
  pump();

  w = open(2);
  doprocess = false;
  w->CheckboxKw->setChecked(false);
  EXPECT_EQ(iKw, 0) << "recorded while the form is filled";
  doprocess = true;
}

TEST_F(WindowKaForm, PagingAndTheNavigator) {
  WindowKa* w = open(2);
  setConstants(w, {"-3"});
  w->PushButton4->click();
  paintWindow(w);
  EXPECT_FALSE(visible(w, w->LabelOverlay)) << "one series";

  shell::commands::overlay();
  ASSERT_EQ(no2, 2);
  paintWindow(w);
  EXPECT_EQ(w->LabelOverlay->text(), "Equilibrium series 2 of 2");
  EXPECT_TRUE(visible(w, w->GroupBox2));
  EXPECT_TRUE(visible(w, w->PushButton2));
  EXPECT_FALSE(visible(w, w->PushButton3));
  setConstants(w, {"-5"});

  w->PushButton2->click();  // "<"
  EXPECT_EQ(no2, 1);
  EXPECT_FLOAT_EQ(Ka(1, 2), 1e-5f) << "the page left is stored";
  EXPECT_EQ(w->EditField2[0]->text(), "-3");
  EXPECT_EQ(w->LabelOverlay->text(), "Equilibrium series 1 of 2");
  EXPECT_FALSE(visible(w, w->PushButton2));
  EXPECT_TRUE(visible(w, w->PushButton3));
  w->PushButton3->click();  // ">"
  EXPECT_EQ(no2, 2);
  EXPECT_EQ(w->EditField2[0]->text(), "-5");
  w->PushButton3->click();  // already the last series
  EXPECT_EQ(no2, 2);
  EXPECT_EQ(w->EditField2[0]->text(), "-5");

  itype = 9;  // the stacked titration draws one series family only
  paintWindow(w);
  EXPECT_FALSE(visible(w, w->LabelOverlay));
  EXPECT_FALSE(visible(w, w->GroupBox2));
}

TEST_F(WindowKaForm, ShowTableLeavesTheNavigatorsRowWhileTheNavigatorShows) {
  // Types 7 and 8 show "Show Table" where the navigator stands; with the
  // navigator shown it stands above Close, in its own column, clear of the
  // chosen pH above and Close below, and goes back when Run ends the overlay.
  for (int type : {7, 8}) {
    SCOPED_TRACE(type);
    WindowKa* w = open(type);
    const QRect own(235, 442, 100, 30);
    EXPECT_EQ(w->PushButton6->geometry(), own);
    shell::commands::overlay();
    pump();
    ASSERT_TRUE(visible(w, w->GroupBox2));
    const QRect above(235, 208, 100, 30);
    EXPECT_EQ(w->PushButton6->geometry(), above);
    EXPECT_GT(above.top(), w->EditField11->geometry().bottom());
    EXPECT_LT(above.bottom(), w->PushButton1->geometry().top());
    EXPECT_FALSE(above.intersects(w->GroupBox2->geometry()));
    w->PushButton2->click();  // "<": the navigator stays
    EXPECT_EQ(w->PushButton6->geometry(), above);
    shell::commands::run();
    pump();
    EXPECT_FALSE(visible(w, w->GroupBox2));
    EXPECT_EQ(w->PushButton6->geometry(), own);
    w->Close();
    pump();
  }
}

TEST_F(WindowKaForm, PaintDrawsCaptionsKeyAndNote) {
  WindowKa* w = open(2);
  // Captions: seven rows at x 15, each beginning "Log " in log mode.
  auto firstLetters = [](const std::vector<platform::DrawOp>& ops) {
    QString out;
    for (const auto& op : ops)
      if (op.kind == platform::DrawKind::Text && op.x1 == 15) out += op.text;
    return out;
  };
  EXPECT_EQ(firstLetters(paintWindow(w)), "LLLLLLL");
  w->CheckboxLogK->setChecked(false);
  EXPECT_EQ(firstLetters(paintWindow(w)), "KKKKKKK");

  // Type 2 shows the Kw box, captioned "Plot K" with a lowered w.
  auto ops = paintWindow(w);
  bool lowered = false;
  for (const auto& op : ops) lowered = lowered || (op.text == "w" && op.y1 == 295);
  EXPECT_TRUE(lowered);
  EXPECT_FALSE(drewText(ops, "0,0")) << "no examples key in type 2";

  // The note sits at the x the example button stored, just above the bottom.
  w->BevelButtonExample2->click();
  ops = paintWindow(w);
  double noteX = -1, noteY = -1;
  for (const auto& op : ops)
    if (op.kind == platform::DrawKind::Text && op.text == "C" && noteX < 0) {
      noteX = op.x1;
      noteY = op.y1;
    }
  EXPECT_EQ(noteX, 80);
  EXPECT_GT(noteY, 490);
  EXPECT_LT(noteY, 510);
  w->Close();
  pump();

  w = open(3);
  ops = paintWindow(w);
  for (const char* numbers : {"0,0", "0,2", "1,-1", "1,0", "0,-1", "0,1"}) EXPECT_TRUE(drewText(ops, numbers)) << numbers;
  w->Close();
  pump();

  // Activity corrections turn the chosen-pH caption into -log[H+].
  iDavies(1) = 1;
  w = open(7);
  ops = paintWindow(w);
  EXPECT_TRUE(drewText(ops, symbol_minus));
  EXPECT_FALSE(visible(w, w->StaticText13));
  EXPECT_TRUE(drewText(ops, "0")) << "one number per compound in the key";
  w->Checkboxf->click();
  ops = paintWindow(w);
  EXPECT_FALSE(drewText(ops, symbol_minus));
  EXPECT_TRUE(visible(w, w->StaticText13));
}

TEST_F(WindowKaForm, ClearEmptiesTheFormAndSwitchesCorrectionsOff) {
  struct Case {
    int type;
    bool logK;
    QString pHBefore, pHAfter;
  } cases[] = {{2, true, "5", "5"}, {3, false, "5", "5"}, {13, true, "", "14.000"}, {13, true, "6.5", "6.5"}};
  for (const Case& c : cases) {
    WindowKa* w = open(c.type);
    w->CheckboxLogK->setChecked(c.logK);
    w->BevelButtonExample1->click();
    w->EditField13->setText("0.2");
    w->Checkboxf->click();
    ASSERT_EQ(iDavies(1), 1);
    w->CheckboxKw->setChecked(false);
    w->EditField11->setText(c.pHBefore);
    name(1) = "Cu+2";
    name(5) = "NH3";
    F0prime(1) = 1.5;

    w->BevelButtonClear->click();
    EXPECT_EQ(constants(w), std::vector<QString>(6));
    for (QLineEdit* f : {w->EditField1, w->EditField8, w->EditField9, w->EditField10, w->EditField12})
      EXPECT_EQ(f->text(), "") << f->objectName().toStdString();
    EXPECT_EQ(w->EditFieldKw->text(), c.logK ? "-14" : "1e-14");
    EXPECT_EQ(w->EditField11->text(), c.pHAfter);
    EXPECT_EQ(w->EditField13->text(), "0.2");
    EXPECT_TRUE(w->CheckboxKw->isChecked());
    EXPECT_EQ(iKw, 1);
    EXPECT_FALSE(w->Checkboxf->isChecked());
    EXPECT_EQ(iDavies(1), 0) << "the box and the series agree";
    EXPECT_FALSE(visible(w, w->EditField13));
    EXPECT_EQ(name(0), "");
    EXPECT_EQ(mytitle(0), "");
    if (c.type == 13) {
      EXPECT_EQ(mytitle(1), "Cu+2, NH3 buffer complexation");
    }
    EXPECT_EQ(nK(1), 0) << "the empty form was applied";
    w->Close();
    pump();
    F0prime(1) = 1;
  }
}

TEST_F(WindowKaForm, KeepAppliesThenAsksForTheFile) {
  WindowKa* w = open(2);
  setConstants(w, {"-4.76"});
  script->queueSaveFile(std::nullopt);  // cancelled: nothing is written
  w->BevelButtonKeep->click();
  EXPECT_NEAR(Ka(1, 1), std::pow(10.0, -4.76), 1e-9) << "Apply ran first";
  ASSERT_EQ(script->saveRequests().size(), 1);
  EXPECT_TRUE(script->saveRequests()[0].startsWith("TEXT|"));
}

TEST_F(WindowKaForm, HelpOpensTheHelpWindow) {
  WindowKa* w = open(2);
  w->BevelButtonHelp->click();
  EXPECT_TRUE(windowMessageisopen);
}

class WindowKaExamples : public WindowKaTest {};

TEST_F(WindowKaExamples, FillTheFormAndDraw) {
  struct Case {
    int type;
    int button;
    bool logK;
    std::vector<QString> constants;
    QString kw, total, charge, formula;
    int radio;  // selected member afterwards; -1 when the pair is left alone
  } cases[] = {
      {2, 1, true, {"-4.76"}, "-14", "0.1", "0", "CH3COOH", -1},
      {2, 1, false, {"1.75e-5"}, "1e-14", "0.1", "0", "CH3COOH", -1},
      {1, 2, true, {"-2.88", "-4.75", "-7.13"}, "-14", "0.1", "0", "C6H3(COOH)3", -1},
      {3, 2, false, {"1.32e-3", "1.78e-5", "7.4e-8"}, "1e-14", "0.1", "0", "C6H3(COOH)3", 1},
      {3, 3, true, {"-6.848", "-9.928"}, "-14", "0.1", "+2", "H2NCH2CH2NH2", 0},
      {4, 3, false, {"1.42e-7", "1.18e-10"}, "1e-14", "0.1", "+2", "H2NCH2CH2NH2", 0},
      {9, 1, true, {"-4.76"}, "-14", "3.16", "0", "CH3COOH", 1},
      {10, 1, true, {"-4.76"}, "-14", "0.1", "0", "CH3COOH", 1},
      {5, 3, true, {"-6.848", "-9.928"}, "-14", "0.1", "+2", "H2NCH2CH2NH2", -1},
  };
  for (const Case& c : cases) {
    const std::string what = "type " + std::to_string(c.type) + " example " + std::to_string(c.button) +
                             (c.logK ? " log" : " K");
    WindowKa* w = open(c.type);
    w->CheckboxLogK->setChecked(c.logK);
    setConstants(w, {"-1", "-2", "-3", "-4", "-5", "-6"});
    w->EditFieldKw->setText("7");
    // The other member, so that a selection shows.
    const int before = c.radio == 1 ? 0 : 1;
    w->RadioButton1[static_cast<size_t>(before)]->setChecked(true);
    const int typeBefore = itype;
    QPushButton* button = c.button == 1 ? w->BevelButtonExample1
                          : c.button == 2 ? w->BevelButtonExample2 : w->BevelButtonExample3;
    minx = maxx = -1;
    button->click();

    std::vector<QString> expected = c.constants;
    expected.resize(6);
    EXPECT_EQ(constants(w), expected) << what;
    EXPECT_EQ(w->EditFieldKw->text(), c.kw) << what;
    EXPECT_EQ(w->EditField1->text(), c.total) << what;
    EXPECT_EQ(w->EditField8->text(), c.total) << what;
    EXPECT_EQ(w->EditField9->text(), c.charge) << what;
    EXPECT_EQ(w->EditField11->text(), "6") << what;
    EXPECT_EQ(w->EditField12->text(), "50") << what;
    EXPECT_EQ(w->EditField13->text(), "0.1") << what;
    EXPECT_EQ(w->CheckboxLogK->isChecked(), c.logK) << what << ": the example follows the box";
    EXPECT_EQ(name(0), c.formula) << what;
    EXPECT_EQ(mytitle(0), c.formula) << what;
    EXPECT_EQ(nameleft(0), button->x() + 2) << what;
    EXPECT_FLOAT_EQ(ionicstrength(1), 0.1f) << what;
    EXPECT_EQ(nK(1), static_cast<int>(c.constants.size())) << what << ": stale constants are gone";
    const int selected = c.radio >= 0 ? c.radio : before;
    EXPECT_TRUE(w->RadioButton1[static_cast<size_t>(selected)]->isChecked()) << what;
    EXPECT_EQ(itype, typeBefore) << what;

    // The main window's paint draws the plot of the loaded data.
    const auto ops = paintMain();
    EXPECT_GT(count(ops, platform::DrawKind::Line), 50) << what;
    EXPECT_LT(minx, maxx) << what << ": the renderer set its range";
    w->Close();
    pump();
  }
}

TEST_F(WindowKaExamples, LigandAcidTypesComposeTheMetalLigandTitle) {
  struct Case {
    int type;
    int button;
    double F0;
    std::vector<QString> constants;
    QString charge, formula, title;
  } cases[] = {
      {13, 1, 1.0, {"0.00", "-1.5", "-2.00", "-2.69", "-6.13", "-10.37"}, "+2", "{CH2NH(CH2COOH)2}2+2",
       ", {CH2NH(CH2COOH)2}2+2 titrant protonation"},
      {14, 2, 1.5, {"-1.1", "-1.650", "-2.490", "-10.334"}, "+1", "HN(CH2COOH)3+",
       ", HN(CH2COOH)3+ titrant protonation, en buffer complexation"},
      {19, 3, 1.0, {"-6.848", "-9.928"}, "+2", "H3NCH2CH2NH3+2", ", H3NCH2CH2NH3+2 titrant protonation"},
      {16, 2, 1.0, {"-9.244"}, "+1", "NH3", ", NH3 titrant protonation"},
  };
  for (const Case& c : cases) {
    WindowKa* w = open(c.type);
    name(5) = "en";
    F0prime(1) = c.F0;
    w->EditField1->setText("0.02");
    w->EditField11->setText("7.5");
    w->EditFieldKw->setText("-13");
    mytitle(0) = "kept";
    w->findChildren<QPushButton*>(QString("BevelButtonExample%1").arg(c.button)).first()->click();
    std::vector<QString> expected = c.constants;
    expected.resize(6);
    EXPECT_EQ(constants(w), expected);
    EXPECT_EQ(w->EditField9->text(), c.charge);
    EXPECT_EQ(name(0), c.formula);
    EXPECT_EQ(mytitle(1), c.title);
    EXPECT_EQ(mytitle(0), "kept");
    EXPECT_EQ(w->EditField1->text(), "0.02") << "the metal-ligand types keep the other fields";
    EXPECT_EQ(w->EditField11->text(), "7.5");
    EXPECT_EQ(w->EditFieldKw->text(), "-13");
    w->Close();
    pump();
    F0prime(1) = 1;
  }
}

}  // namespace
