// The species table: concentrations at the chosen pX beside the master-ion
// window (types 27, 28), redox fractions at the chosen E beside the redox
// species window (37, 38), its live fields, captions and placement.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

#include "chem/masterion.h"
#include "keep/keep_support.h"
#include "masterion_fixture.h"
#include "platform/system.h"
#include "shell/commands.h"
#include "shell/dialog.h"
#include "shell/typetable.h"
#include "support/masterion_series.h"
#include "support/redox_series.h"
#include "windows/common/fieldcopy.h"
#include "windows/common/inputwindow.h"

using namespace Module1;
using platform::Val;
using testing_support::MasterIonWindowTest;
using testing_support::MasterRow;
using testing_support::storeMaster;

namespace {

class WindowFractionTest : public MasterIonWindowTest {
 protected:
  static QString row(const WindowFraction* t, int i) { return t->EditField2[static_cast<size_t>(i)]->text(); }
};

// A stand-in for the redox species window: its kind, open flag and the two
// fields the table writes, found by name as the table finds them.
class RedoxStandIn : public windows::InputWindow {
 public:
  RedoxStandIn() : InputWindow(shell::DialogKind::E, &Module1::windowEisopen, "Reduction equilibria", 370, 500) {
    pH = new QLineEdit(this);
    pH->setObjectName("EditField5");
    E = new QLineEdit(this);
    E->setObjectName("EditField6");
  }
  void process() override {}
  // Takes the table's pH and chosen potential, as the redox window does.
  void follow(const windows::FieldNotice& notice) override {
    if (notice.field == windows::SharedField::Ph) windows::copyText(pH, notice.text);
    else if (notice.field == windows::SharedField::Chosen) windows::copyText(E, notice.text);
  }
  QLineEdit* pH;
  QLineEdit* E;
};

TEST_F(WindowFractionTest, ConcentrationsAtTheChosenPX) {
  chooseType(27);
  storeMaster(1, "Cl-", {{"A+", "2", "1"}, {"B", "-3", "0"}, {"C", "-1", "-1"}, {"D", "", "2"}, {"E", "0", "2"}});
  // A ghost row (D, no K) whose numbers would still act.
  Ks(1, 3, 1) = 5;
  cursor_pos = "3";
  WindowFraction* t = WindowFraction::instance();
  EXPECT_EQ(t->windowTitle(), "Species Concentrations");
  EXPECT_EQ(Val(row(t, 0)), 0.1) << "K 100, [X] 0.001, n 1";
  EXPECT_EQ(Val(row(t, 1)), 0.001) << "n 0: K itself";
  EXPECT_NEAR(Val(row(t, 2)), 100, 1e-9) << "0.1 / 0.001";
  EXPECT_EQ(row(t, 3), "") << "a row without K is no species";
  EXPECT_NEAR(Val(row(t, 4)), 1e-6, 1e-18);
  EXPECT_EQ(Val(row(t, 5)), 0.001) << "the master ion";
  for (int i = 6; i < WindowFraction::kRows; ++i) EXPECT_EQ(row(t, i), "") << i;
  EXPECT_EQ(t->StaticText3->text(), "Chosen pCl");
  EXPECT_FALSE(visible(t, t->EditField1)) << "no activity corrections";
  EXPECT_EQ(icursor, 1);

  // Ten rows: [X] in the last row.
  storeMaster(1, "Cl-",
              {{"a", "0", "0"}, {"b", "0", "0"}, {"c", "0", "0"}, {"d", "0", "0"}, {"e", "0", "0"},
               {"f", "0", "0"}, {"g", "0", "0"}, {"h", "0", "0"}, {"i", "0", "0"}, {"j", "0", "0"}});
  t->process();
  EXPECT_EQ(row(t, 9), "1");
  EXPECT_EQ(Val(row(t, 10)), 0.001);
}

// PbI2: [Pb+2] = Ksp / [I-]^2. At pI 3 with Ksp 1e-8 it is 0.01; at pI 1e30
// it has no finite value: its field stays empty and "out of range" shows
// beside the chosen pI, while [I-] = 10^-1e30 shows as 0.
TEST_F(WindowFractionTest, AChosenPXWhoseConcentrationOverflowsSaysSoBesideItsField) {
  chooseType(27);
  storeMaster(1, "I-", {{"Pb+2", "-8", "-2"}});
  cursor_pos = "3";
  WindowFraction* t = WindowFraction::instance();
  EXPECT_NEAR(Val(row(t, 0)), 0.01, 1e-12);
  EXPECT_NEAR(Val(row(t, 1)), 1e-3, 1e-15);
  EXPECT_FALSE(visible(t, t->LabelRange3));
  t->EditField3->setText("1e30");
  EXPECT_EQ(row(t, 0), "");
  EXPECT_EQ(row(t, 1), "0");
  EXPECT_TRUE(visible(t, t->LabelRange3));
  for (int i = 0; i < WindowFraction::kRows; ++i) {
    EXPECT_FALSE(row(t, i).contains("inf", Qt::CaseInsensitive)) << i;
    EXPECT_FALSE(row(t, i).contains("nan", Qt::CaseInsensitive)) << i;
  }
  t->EditField3->setText("3");
  EXPECT_FALSE(visible(t, t->LabelRange3));
  EXPECT_NEAR(Val(row(t, 0)), 0.01, 1e-12);
}

// A constant species of 0.01 with power 2 folded into K.
TEST_F(WindowFractionTest, AConstantSpeciesIsFoldedIntoK) {
  chooseType(28);
  storeMaster(1, "Cl-", {{"A", "0", "1", "2"}}, true, "C", "0.01");
  cursor_pos = "1";
  EXPECT_NEAR(Val(row(WindowFraction::instance(), 0)), 1e-5, 1e-12);
}

TEST_F(WindowFractionTest, LiveFieldsMoveTheChosenPXEverywhere) {
  dlc(1) = -1;
  WindowK* k = open(27);
  k->BevelButtonExample->click();
  k->Checkboxf->setChecked(true);
  k->PushButton6->click();
  WindowFraction* t = WindowFraction::ifOpen();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->StaticText3->text(), "Chosen -log[Cl]");
  EXPECT_TRUE(visible(t, t->EditField1));
  EXPECT_EQ(t->EditField1->text(), "0.1");

  t->EditField3->setText("3.5");
  EXPECT_EQ(cursor_pos, "3.5");
  EXPECT_EQ(k->EditField10->text(), "3.5");
  EXPECT_NEAR(Val(row(t, 6)), std::pow(10.0, -3.5), 1e-12) << "[Cl-]";
  EXPECT_EQ(icursor, 1);

  t->EditField1->setText("0.05");
  EXPECT_FLOAT_EQ(ionicstrength(1), 0.05f);
  EXPECT_EQ(k->Editfield9->text(), "0.05");

  // The master-ion window's Apply refreshes the open table.
  k->EditField10->setText("2.5");
  k->PushButton4->click();
  EXPECT_EQ(t->EditField3->text(), "2.5");
  EXPECT_NEAR(Val(row(t, 6)), std::pow(10.0, -2.5), 1e-12);
}

TEST_F(WindowFractionTest, RedoxFractionsBesideTheRedoxWindow) {
  chooseType(37);
  // Fe+2 / Fe+3, E° 0.771 V, one electron, no protons; then a solid
  // lowest species.
  nK(1) = 1;
  iMs(1) = 0;
  speciesname(0, 1) = "Fe+2";
  speciesname(1, 1) = "Fe+3";
  EE(0, 1, 1) = 0.771f;
  EE(1, 1, 1) = 1;
  pH(1) = 0;
  cursor_pos = "0.771";
  auto* e = new RedoxStandIn;
  windowEisopen = true;
  e->setGeometry(600, 40, 370, 500);
  WindowFraction* t = WindowFraction::instance();
  EXPECT_EQ(t->windowTitle(), "Species Fractions");
  EXPECT_EQ(t->StaticText3->text(), "Chosen E");
  EXPECT_EQ(t->StaticText1->text(), "Chosen pH");
  EXPECT_TRUE(visible(t, t->EditField1));
  EXPECT_EQ(t->LabelExample->text(), "See menu Definitions/Redox fractions for details.");
  EXPECT_EQ(t->Left(), std::max(e->Left() - t->Width() - windowgapside, 0));
  EXPECT_EQ(t->Top(), e->Top());
  EXPECT_NEAR(Val(row(t, 0)), 0.5, 1e-6) << "equal fractions at E°";
  EXPECT_NEAR(Val(row(t, 1)), 0.5, 1e-6);
  EXPECT_EQ(row(t, 2), "");

  // Live fields: written into the shared state and the redox window.
  t->EditField3->setText("2");
  EXPECT_EQ(cursor_pos, "2");
  EXPECT_EQ(e->E->text(), "2");
  EXPECT_NEAR(Val(row(t, 1)), 1, 1e-9) << "far above E°: the highest species";
  t->EditField1->setText("3");
  EXPECT_FLOAT_EQ(pH(1), 3);
  EXPECT_EQ(e->pH->text(), "3");

  // A solid lowest species: "solid" in row 0, the fractions from row 1 on.
  speciesname(0, 1) = "Fe(s)";
  speciesname(2, 1) = "Fe+3";
  speciesname(1, 1) = "Fe+2";
  nK(1) = 2;
  iMs(1) = 1;
  EE(0, 2, 1) = 0.771f;
  EE(1, 2, 1) = 1;
  t->EditField3->setText("0.771");
  EXPECT_EQ(row(t, 0), "solid");
  EXPECT_NEAR(Val(row(t, 1)) + Val(row(t, 2)), 1, 1e-9);
  EXPECT_NEAR(Val(row(t, 1)), 0.5, 1e-6);
  delete e;
}

TEST_F(WindowFractionTest, TheKeepButtonsWriteWhatTheWindowsShow) {
  // The master-ion window's keep processes first: its solver's answer.
  dlc(1) = -1;
  WindowK* w = open(25);
  w->EditField5->setText("SO4-2");
  typeRow(w, 0, "Ba+2", "-9.96", "-1");
  name(2) = "BaSO4 saturated";
  mytitle(2) = "BaSO4 in water";
  QTemporaryDir dir;
  const QString path = dir.filePath("keep.txt");
  script->queueSaveFile(path);
  w->BevelButtonKeep->click();
  EXPECT_TRUE(keep_testing::sameRecord(path, "mi_solve_baso4.txt"));

  // The table's keep: each row as its field shows it, for both families.
  chooseType(27);
  cursor_pos = "3";
  WindowFraction* t = WindowFraction::instance();
  script->queueSaveFile(path);
  t->BevelButtonKeep->click();
  QStringList lines = keep_testing::linesOf(path);
  EXPECT_EQ(lines.mid(5), QStringList({"Chosen pSO4 = 3", "[Ba+2] = " + row(t, 0), "[SO4-2] = " + row(t, 1)}));
  EXPECT_EQ(row(t, 1), "0.001");

  t->Close();
  chooseType(37);
  testing_support::storeRedoxExample(1, 1);  // iron
  cursor_pos = "0.771";
  t = WindowFraction::instance();
  script->queueSaveFile(path);
  t->BevelButtonKeep->click();
  lines = keep_testing::linesOf(path);
  EXPECT_EQ(lines.mid(5), QStringList({"Fe(s) = solid", "Fe+2 = " + row(t, 1), "Fe+3 = " + row(t, 2)}));
  EXPECT_NEAR(Val(row(t, 1)), 0.5, 1e-4);
}

TEST_F(WindowFractionTest, PaintDrawsTheRowCaptionsAndChangesNoControl) {
  chooseType(28);
  storeMaster(1, "SO4-2", {{"Ba+2", "-9.96", "-1"}, {"BaSO4(aq)", "-2", "0"}});
  iDavies(1) = 1;
  cursor_pos = "4";
  WindowFraction* t = WindowFraction::instance();
  icursor = 0;
  const QString caption = t->StaticText3->text();
  const auto ops = paintWindow(t);
  EXPECT_EQ(icursor, 0) << "the layout step, not the paint, sets the marker flag";
  EXPECT_EQ(t->StaticText3->text(), caption);
  EXPECT_EQ(caption, "Chosen -log[SO4]");
  EXPECT_EQ(t->StaticText1->text(), "Ionic strength");
  EXPECT_TRUE(visible(t, t->EditField1));
  // "[" + name + "]" per row, then the master ion, one row pitch apart.
  std::vector<double> rows;
  for (const auto& op : ops)
    if (op.kind == platform::DrawKind::Text && op.x1 == 10 && op.text.startsWith("[")) rows.push_back(op.y1);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_NEAR(rows[1] - rows[0], 30, 0.5);
  EXPECT_NEAR(rows[2] - rows[1], 30, 0.5);
}

TEST_F(WindowFractionTest, OpensBesideTheMainWindowWithoutAnInputWindow) {
  chooseType(27);
  WindowFraction* t = WindowFraction::instance();
  const Window1* main = Window1::instance();
  EXPECT_EQ(t->Left(), std::min(main->Left() + main->Width(), platform::firstDisplaySize().width() - t->Width()));
  EXPECT_EQ(t->LabelExample->text(), "");
  EXPECT_EQ(t->Width(), 250);
  EXPECT_EQ(t->Height(), 450);
  EXPECT_EQ(t->PushButton1->height(), 30);
}

TEST_F(WindowFractionTest, OverlayCarriesTheEntryModeIntoTheNewSeries) {
  dlc(1) = -1;
  WindowK* k = open(21);
  k->CheckboxExp->setChecked(false);
  k->BevelButtonExample->click();
  shell::commands::overlay();
  EXPECT_EQ(no, 2);
  EXPECT_EQ(no2, 2);
  EXPECT_EQ(Kslog(2), 0) << "the K texts carried over are plain K";
  EXPECT_FALSE(k->CheckboxExp->isChecked());
  k->PushButton4->click();
  EXPECT_FLOAT_EQ(Ks(1, 0, 2), 1.8e-10f);
}

}  // namespace
