// The master-ion window: its form and opening by plot type, the series
// record (store and retrieve), the solver and activity pass as the window
// runs them, the example, clear, the width switch, the plot-style pair,
// paging, and the row layout the paint relies on.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <cmath>

#include "chem/davies.h"
#include "chem/masterion.h"
#include "masterion_fixture.h"
#include "platform/graphics.h"
#include "platform/numericfield.h"
#include "platform/system.h"

using namespace Module1;
using platform::Val;
using testing_support::MasterIonWindowTest;

namespace {

class WindowKTest : public MasterIonWindowTest {
 protected:
  // Flush right of the main window, pulled left only as far as the display
  // requires.
  static int besideMain(int width) {
    const Window1* main = Window1::instance();
    return std::min(main->Left() + main->Width(), platform::firstDisplaySize().width() - width);
  }
};

TEST_F(WindowKTest, OpensBesideTheMainWindowLaidOutForItsType) {
  struct Case {
    int type;
    int dlcBefore;
    int typeAfter;
    bool weights, style, chosen;
  } cases[] = {
      {21, 0, 21, true, false, false},  {22, 0, 22, false, false, false}, {25, 0, 25, true, true, false},
      {26, 1, 26, false, true, false},  {27, 0, 27, true, true, true},    {28, 1, 28, false, true, true},
      // The style of the series decides the variant of a solve type.
      {25, 1, 26, false, true, false},  {28, -1, 27, true, true, true},
  };
  for (const Case& c : cases) {
    Module1::reset();
    Module1::doprocess = true;
    dlc(1) = c.dlcBefore;
    WindowK* w = open(c.type);
    const std::string at = "type " + std::to_string(c.type) + " dlc " + std::to_string(c.dlcBefore);
    EXPECT_EQ(itype, c.typeAfter) << at;
    EXPECT_EQ(w->Width(), WindowK::kNarrow) << at;
    EXPECT_EQ(w->Height(), WindowK::kHeight) << at;
    EXPECT_EQ(w->Left(), besideMain(WindowK::kNarrow)) << at;
    EXPECT_EQ(w->Top(), Window1::instance()->Top()) << at;
    EXPECT_EQ(visible(w, w->EditField1[9]), c.weights) << at;
    EXPECT_EQ(visible(w, w->StaticText1), c.weights) << at;
    EXPECT_EQ(visible(w, w->GroupBox1), c.style) << at;
    EXPECT_EQ(visible(w, w->EditField10), c.chosen) << at;
    EXPECT_EQ(visible(w, w->PushButton6), c.chosen) << at;
    EXPECT_EQ(w->RadioButton1[1]->isChecked(), c.dlcBefore == 1) << at;
    EXPECT_TRUE(windowKisopen);
    EXPECT_EQ(w->PushButton4->height(), 30);
    EXPECT_EQ(w->LabelEnter->y(), w->PushButton4->y() + 30);
    w->Close();
    pump();
    EXPECT_FALSE(windowKisopen);
  }
}

TEST_F(WindowKTest, FormHasTheDesignedFieldsAndTabOrder) {
  WindowK* w = open(21);
  EXPECT_EQ(w->windowTitle(), "Master ion equilibria");
  for (int i = 0; i < WindowK::kRows; ++i) {
    EXPECT_EQ(w->EditField1[static_cast<size_t>(i)]->y(), i == 0 ? 90 : 91 + 35 * i);
    EXPECT_EQ(w->EditField4[static_cast<size_t>(i)]->y(), 80 + 35 * i);
    EXPECT_FALSE(visible(w, w->EditField8[static_cast<size_t>(i)]));
    EXPECT_FALSE(visible(w, w->StaticText2[static_cast<size_t>(i)]));
  }
  EXPECT_EQ(w->Editfield9->text(), "0");
  EXPECT_TRUE(w->CheckboxExp->isChecked());
  EXPECT_FALSE(w->Checkboxf->isChecked());
  EXPECT_TRUE(w->PushButton4->isDefault());
  // Tab from row 1's K goes to its power of X, then row 2's weight.
  EXPECT_EQ(w->EditField3[1]->nextInFocusChain(), w->EditField4[1]);
  EXPECT_EQ(w->EditField4[1]->nextInFocusChain(), w->EditField8[1]);
  EXPECT_EQ(w->EditField8[9]->nextInFocusChain(), w->Editfield9);
  EXPECT_EQ(w->Editfield9->nextInFocusChain(), w->EditField10);
  // Numeric fields are marked while their text is not a number in full.
  w->EditField3[0]->setText("-4,7");
  EXPECT_TRUE(platform::showsNotANumber(w->EditField3[0]));
  w->EditField3[0]->setText("-4.7");
  EXPECT_FALSE(platform::showsNotANumber(w->EditField3[0]));
  EXPECT_FALSE(platform::showsNotANumber(w->EditField2[0])) << "a formula is no number";
  w->EditField2[0]->setText("Ag+");
  EXPECT_FALSE(platform::showsNotANumber(w->EditField2[0]));
}

TEST_F(WindowKTest, StoreAndRetrieveKeepEveryTextAsTyped) {
  WindowK* w = open(21);
  no = 3;
  w->EditField5->setText("Cl-");
  typeRow(w, 0, "Ag+", "-9.7", "-1", "", "");
  typeRow(w, 1, "", "-6.4", "0", "", "2");
  typeRow(w, 2, "K+", "-2", "0", "", "0");
  typeRow(w, 4, "AgCl2-", "-4.40", "1");
  name(2) = "silver";
  w->Editfield9->setText("0.10");
  w->store(2);

  EXPECT_EQ(nK(2), 4);
  for (int s : {1, 2, 3}) EXPECT_EQ(masterion(s), "Cl-") << "one master ion for all series";
  EXPECT_EQ(Ktext(0, 0, 2), "silver");
  EXPECT_EQ(w->EditField1[0]->text(), "1") << "an empty weight of a row in use becomes 1";
  EXPECT_EQ(Ktext(1, 0, 2), "1");
  EXPECT_EQ(Ktext(2, 1, 2), "Eqn \\2") << "default name, field left empty";
  EXPECT_EQ(w->EditField2[1]->text(), "");
  EXPECT_EQ(speciesname(1, 2), "Eqn \\2");
  EXPECT_EQ(speciesname(2, 2), "") << "weight 0 in a distribution type: no legend";
  EXPECT_FLOAT_EQ(Ks(1, 0, 2), static_cast<float>(std::pow(10.0, -9.7)));
  EXPECT_FLOAT_EQ(Ks(0, 1, 2), 2);
  EXPECT_FLOAT_EQ(Ks(2, 4, 2), 1);
  EXPECT_EQ(Ktext(3, 4, 2), "-4.40");
  EXPECT_FLOAT_EQ(ionicstrength(2), 0.1f);

  // Plain K: the same text is the constant itself.
  w->CheckboxExp->setChecked(false);
  EXPECT_EQ(Kslog(no2), 0);
  no2 = 2;
  w->CheckboxExp->setChecked(true);
  w->CheckboxExp->setChecked(false);
  w->store(2);
  EXPECT_FLOAT_EQ(Ks(1, 2, 2), -2);

  // Another series and back: the rows as typed, the numbers as stored.
  w->retrieve(1);
  EXPECT_EQ(w->EditField3[4]->text(), "");
  w->retrieve(2);
  EXPECT_EQ(w->EditField3[4]->text(), "-4.40");
  EXPECT_EQ(w->EditField2[1]->text(), "Eqn \\2");
  EXPECT_EQ(w->Editfield9->text(), "0.1");
  EXPECT_EQ(name(2), "silver");

  // In a log-concentration type a weight of 0 keeps the legend.
  itype = 22;
  w->store(2);
  EXPECT_EQ(speciesname(2, 2), "K+");
}

TEST_F(WindowKTest, SolveTypesShareTheActivitySettingsOfTheEditedSeries) {
  for (int type : {25, 21}) {
    Module1::reset();
    Module1::doprocess = true;
    dlc(1) = -1;
    WindowK* w = open(type);
    no = 3;
    no2 = 2;
    iDavies(2) = 1;
    w->Editfield9->setText("0.05");
    w->store(2);
    for (int s : {1, 3}) {
      EXPECT_EQ(iDavies(s), type == 25 ? 1 : 0) << type << " series " << s;
      EXPECT_FLOAT_EQ(ionicstrength(s), type == 25 ? 0.05f : 0.0f) << type << " series " << s;
    }
    w->Close();
    pump();
  }
}

TEST_F(WindowKTest, RowsWithoutKAndADeletedConstantSpeciesLeaveNothingBehind) {
  WindowK* w = open(22);
  w->EditField5->setText("Cl-");
  w->EditField6->setText("Ag+");
  w->EditField7->setText("0.001");
  typeRow(w, 0, "AgCl(aq)", "3", "1", "1");
  typeRow(w, 1, "Na+", "-1", "0", "2");
  typeRow(w, 2, "Ca+2", "-2", "0");
  w->PushButton4->click();
  EXPECT_FLOAT_EQ(Ks(3, 1, 1), 2);
  EXPECT_FLOAT_EQ(constantspeciesvalue(1), 0.001f);

  // Row 1 loses its K: a ghost of its numbers and legend would still act.
  w->EditField3[1]->setText("");
  // The constant species is deleted: its value and powers stay typed but
  // act through nothing.
  w->EditField6->setText("");
  w->PushButton4->click();
  EXPECT_EQ(nK(1), 2);
  EXPECT_FLOAT_EQ(Ks(1, 1, 1), 0);
  EXPECT_EQ(speciesname(1, 1), "");
  EXPECT_FLOAT_EQ(constantspeciesvalue(1), 0);
  for (int j = 0; j < 10; ++j) EXPECT_FLOAT_EQ(Ks(3, j, 1), 0) << j;
  EXPECT_EQ(Ktext(5, 0, 1), "1") << "texts kept as typed";
  EXPECT_EQ(w->EditField7->text(), "0.001");
}

TEST_F(WindowKTest, ConstantSpeciesWidensAndNarrowsTheWindow) {
  WindowK* w = open(21);
  w->EditField6->setText("C");
  EXPECT_EQ(w->Width(), WindowK::kWidth);
  EXPECT_EQ(w->Left(), besideMain(WindowK::kWidth));
  for (QWidget* c : {static_cast<QWidget*>(w->EditField7), static_cast<QWidget*>(w->StaticText37),
                     static_cast<QWidget*>(w->StaticText38), static_cast<QWidget*>(w->EditField8[9])})
    EXPECT_TRUE(visible(w, c));
  w->EditField6->setText("");
  EXPECT_EQ(w->Width(), WindowK::kNarrow);
  EXPECT_FALSE(visible(w, w->EditField8[0]));
  EXPECT_FALSE(visible(w, w->EditField7));

  // Near the screen's right edge the window is pulled left.
  const int screen = platform::firstDisplaySize().width();
  Window1::instance()->move(screen - 600, 30);
  w->EditField6->setText("CO2(g)");
  EXPECT_EQ(w->Left(), screen - WindowK::kWidth);
}

TEST_F(WindowKTest, SolverResultsThroughTheWindow) {
  struct Case {
    const char* master;
    const char* row;
    const char* logK;
    const char* n;
    QString expected;
    int icursor;
  } cases[] = {
      {"OH-", "H+", "-14", "-1", "7", 1},
      {"SO4-2", "Ba+2", "-9.96", "-1", "4.98", 1},
      {"I-", "Pb+2", "-8.15", "-2", "2.616", 1},
      {"H+", "Na+", "-10", "-1", QString::fromLatin1(chem::kNoMasterIonAnswer), 2},
  };
  for (const Case& c : cases) {
    Module1::reset();
    Module1::doprocess = true;
    WindowK* w = open(25);
    w->EditField5->setText(c.master);
    typeRow(w, 0, c.row, c.logK, c.n);
    w->PushButton4->click();
    EXPECT_EQ(icursor, c.icursor) << c.master;
    if (c.icursor == 1) {
      EXPECT_NEAR(Val(cursor_pos), Val(c.expected), 0.0006) << c.master;
    } else {
      EXPECT_EQ(cursor_pos, c.expected);
    }
    EXPECT_FLOAT_EQ(maxx, 14);
    w->Close();
    pump();
  }
}

TEST_F(WindowKTest, ActivityCorrectionsThroughTheWindow) {
  WindowK* w = open(25);
  w->EditField5->setText("SO4-2");
  typeRow(w, 0, "Ba+2", "-9.96", "-1");
  w->Editfield9->setText("0.1");
  w->Checkboxf->setChecked(true);  // processes
  EXPECT_EQ(iDavies(1), 1);
  EXPECT_TRUE(visible(w, w->Editfield9));
  EXPECT_NEAR(Val(cursor_pos), 4.98 + std::log10(chem::daviesCoefficient(2, 0.1)), 0.0006);
  EXPECT_EQ(w->StaticText40->text(), "Chosen -log[SO4]");

  // Apply twice: the same constants.
  const float once = Ks(1, 0, 1);
  w->PushButton4->click();
  EXPECT_FLOAT_EQ(Ks(1, 0, 1), once);

  // At I = 0 the corrections change nothing.
  w->Editfield9->setText("0");
  w->PushButton4->click();
  EXPECT_FLOAT_EQ(Ks(1, 0, 1), Ksraw(0, 1));
  EXPECT_NEAR(Val(cursor_pos), 4.98, 0.0006);
}

TEST_F(WindowKTest, IonicStrengthBeyondTheCoefficientsIsNotStored) {
  WindowK* w = open(25);
  w->EditField5->setText("SO4-2");
  typeRow(w, 0, "Ba+2", "-9.96", "-1");
  w->Editfield9->setText("0.1");
  w->Checkboxf->setChecked(true);
  EXPECT_FALSE(visible(w, w->LabelRangeI));
  w->Editfield9->setText("1e30");
  w->PushButton4->click();
  EXPECT_FLOAT_EQ(ionicstrength(1), 0.1f) << "the series keeps the strength it had";
  EXPECT_TRUE(visible(w, w->LabelRangeI));
  EXPECT_EQ(w->Editfield9->text(), "1e30") << "the text stays as typed";
  EXPECT_EQ(icursor, 1);
  EXPECT_TRUE(std::isfinite(Ks(1, 0, 1)));
}

TEST_F(WindowKTest, ChargesAboveTenSwitchCorrectionsOffWithAMessage) {
  WindowK* w = open(21);
  w->EditField5->setText("Cl-");
  typeRow(w, 0, "Th+11", "-9.7", "-1");
  w->Editfield9->setText("0.1");
  w->Checkboxf->setChecked(true);
  EXPECT_EQ(takeMessages(), QStringList{chem::kMasterIonChargesTooLarge});
  EXPECT_EQ(iDavies(1), 0);
  EXPECT_FALSE(w->Checkboxf->isChecked());
  EXPECT_FALSE(visible(w, w->Editfield9));
  EXPECT_FLOAT_EQ(Ks(1, 0, 1), static_cast<float>(std::pow(10.0, -9.7)));
}

TEST_F(WindowKTest, PlotStylePairSwitchesTheSolveType) {
  WindowK* w = open(25);
  w->RadioButton1[1]->setChecked(true);
  EXPECT_EQ(itype, 26);
  EXPECT_EQ(dlc(1), 1);
  EXPECT_FALSE(visible(w, w->EditField1[0]));
  w->RadioButton1[0]->setChecked(true);
  EXPECT_EQ(itype, 25);
  EXPECT_EQ(dlc(1), -1);
  EXPECT_TRUE(visible(w, w->StaticText1));

  // The style is written at no, the last series.
  no = 3;
  no2 = 1;
  w->RadioButton1[1]->setChecked(true);
  EXPECT_EQ(dlc(3), 1);
  EXPECT_EQ(dlc(1), -1);
}

TEST_F(WindowKTest, ExampleInBothFormsThenAPlot) {
  for (bool logMode : {true, false}) {
    Module1::reset();
    Module1::doprocess = true;
    dlc(1) = -1;
    WindowK* w = open(25);
    w->EditField6->setText("CO2(g)");
    w->EditField3[8]->setText("5");
    w->CheckboxExp->setChecked(logMode);
    w->BevelButtonExample->click();
    EXPECT_EQ(w->Width(), WindowK::kNarrow);
    EXPECT_EQ(nameleft(2), 208);
    EXPECT_EQ(name(2), "AgCl(s) with 0.01 M K+");
    EXPECT_EQ(mytitle(2), name(2));
    EXPECT_EQ(w->EditField3[0]->text(), logMode ? "-9.7" : "1.8e-10");
    EXPECT_EQ(w->EditField3[5]->text(), logMode ? "-2" : ".01");
    EXPECT_EQ(w->EditField3[8]->text(), "");
    EXPECT_EQ(w->Editfield9->text(), "0.1");
    EXPECT_EQ(nK(1), 5);
    EXPECT_EQ(speciesname(5, 1), "") << "K+ has weight 0";
    // The 0.01 M K+ balances the chloride: [Cl-] is close to 0.01.
    EXPECT_EQ(icursor, 1);
    EXPECT_NEAR(Val(cursor_pos), 2.0, 0.05) << logMode;
    EXPECT_FALSE(paintMain().empty());
    w->Close();
    pump();
  }
}

TEST_F(WindowKTest, ClearKeepsTheMasterIonAndTheOptions) {
  dlc(1) = -1;
  WindowK* w = open(27);
  w->BevelButtonExample->click();
  w->EditField6->setText("C");
  w->Checkboxf->setChecked(true);
  w->BevelButtonClear->click();
  EXPECT_EQ(w->Width(), WindowK::kNarrow);
  for (int i = 0; i < WindowK::kRows; ++i) {
    EXPECT_EQ(w->EditField3[static_cast<size_t>(i)]->text(), "");
    EXPECT_FLOAT_EQ(Ks(1, i, 1), 0);
    EXPECT_EQ(speciesname(i, 1), "");
  }
  EXPECT_EQ(w->EditField10->text(), "");
  EXPECT_EQ(name(2), "");
  EXPECT_EQ(mytitle(2), "");
  EXPECT_EQ(w->EditField5->text(), "Cl-");
  EXPECT_EQ(w->Editfield9->text(), "0.1");
  EXPECT_EQ(iDavies(1), 1);
  EXPECT_EQ(itype, 27);
}

TEST_F(WindowKTest, PagingShowsTheShownSeriesFlags) {
  WindowK* w = open(21);
  w->BevelButtonExample->click();
  // Series 2 is added by Overlay with K typed as K and corrections on.
  no = 2;
  no2 = 2;
  io = 1;
  w->CheckboxExp->setChecked(false);
  iDavies(2) = 1;
  w->Refresh();
  EXPECT_FALSE(w->CheckboxExp->isChecked());
  EXPECT_TRUE(w->Checkboxf->isChecked());
  EXPECT_EQ(w->LabelOverlay->text(), "Overlay series 2 of 2");
  EXPECT_TRUE(visible(w, w->PushButton2));
  EXPECT_FALSE(visible(w, w->PushButton3));

  w->PushButton2->click();
  EXPECT_EQ(no2, 1);
  EXPECT_TRUE(w->CheckboxExp->isChecked()) << "series 1 was typed as log K";
  EXPECT_FALSE(w->Checkboxf->isChecked());
  EXPECT_FALSE(visible(w, w->Editfield9));
  EXPECT_EQ(Kslog(2), 0);
  EXPECT_EQ(iDavies(2), 1);
  w->PushButton3->click();
  EXPECT_FALSE(w->CheckboxExp->isChecked());
  EXPECT_TRUE(w->Checkboxf->isChecked());
}

TEST_F(WindowKTest, RowsAreLaidOutForTheEntryModeBeforeThePaint) {
  WindowK* w = open(21);
  w->EditField5->setText("SO4-2");
  for (bool logMode : {true, false}) {
    w->CheckboxExp->setChecked(logMode);
    for (int i : {0, 9}) {
      const QLineEdit* K = w->EditField3[static_cast<size_t>(i)];
      EXPECT_EQ(K->y(), (logMode ? 82 : 93) + 35 * i);
      EXPECT_EQ(K->width(), logMode ? 65 : 70);
      EXPECT_EQ(w->EditField2[static_cast<size_t>(i)]->y(), 93 + 35 * i);
      EXPECT_GT(w->EditField4[static_cast<size_t>(i)]->x(), K->x() + K->width());
    }
    const auto ops = paintWindow(w);
    EXPECT_EQ(drewText(ops, logMode ? "] = 10" : "] ="), true);
  }
  EXPECT_EQ(w->StaticText40->text(), "Chosen pSO4");
  // The paint changes no control.
  const QRect before = w->EditField3[3]->geometry();
  paintWindow(w);
  EXPECT_EQ(w->EditField3[3]->geometry(), before);
}

TEST_F(WindowKTest, ShowTableOpensTheSpeciesTableLeftOfTheWindow) {
  WindowK* w = open(27);
  w->BevelButtonExample->click();
  w->PushButton6->click();
  ASSERT_TRUE(windowFractionisopen);
  WindowFraction* t = WindowFraction::ifOpen();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Left(), std::max(w->Left() - t->Width() - windowgapside, 0));
  EXPECT_EQ(t->Top(), w->Top());
  EXPECT_EQ(t->EditField3->text(), "2");
  EXPECT_EQ(icursor, 1);
  EXPECT_EQ(cursor_pos, "2");
}

// Every label shown is read whole: its text as the label lays it out fits
// the label, and the label lies inside its window.
void expectLabelsWhole(const QWidget* window) {
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(window) || label->text().isEmpty()) continue;
    int flags = static_cast<int>(label->alignment());
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    const QRect needed =
        QFontMetrics(label->font()).boundingRect(QRect(0, 0, label->width(), 10000), flags, label->text());
    const std::string what = label->objectName().toStdString() + ": [" + label->text().toStdString() + "]";
    EXPECT_LE(needed.width(), label->width()) << what;
    EXPECT_LE(needed.height(), label->height()) << what;
    EXPECT_TRUE(window->rect().contains(QRect(label->mapTo(window, QPoint(0, 0)), label->size()))) << what;
    EXPECT_GE(QFontInfo(label->font()).pixelSize(), 9) << what;
  }
}

TEST_F(WindowKTest, LabelsShowTheirWholeText) {
  WindowK* w = open(21);
  w->BevelButtonExample->click();
  w->EditField6->setText("CO2(g)");
  w->Checkboxf->setChecked(true);
  no = 20;
  no2 = 20;
  io = 1;
  w->Refresh();
  ASSERT_EQ(w->LabelOverlay->text(), "Overlay series 20 of 20");
  expectLabelsWhole(w);
  w->Close();
  pump();

  dlc(1) = -1;
  no = no2 = 1;
  io = 0;
  w = open(27);
  w->BevelButtonExample->click();
  w->Checkboxf->setChecked(true);
  w->PushButton6->click();
  expectLabelsWhole(w);
  expectLabelsWhole(WindowFraction::instance());
}

}  // namespace
