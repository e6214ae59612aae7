// The metal-ligand window's series routines: store and retrieve, the
// free-ligand solve and the chosen pL of process, the navigator and the
// activity fields, and what never reaches a field: infinities and
// not-a-number values.

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <cmath>

#include "chem/fractions.h"
#include "chem/ligandsolver.h"
#include "keep/record.h"
#include "keep/textfile.h"
#include "platform/numtext.h"
#include "windowkf_fixture.h"

using namespace Module1;
using platform::Val;
using testing_support::WindowKfTest;

namespace {

class WindowKfSeries : public WindowKfTest {};

// Every text field of the open program windows holds a number or a text,
// never an infinity or not-a-number.
void expectNoNonFiniteText() {
  for (QWidget* top : QApplication::topLevelWidgets())
    for (QLineEdit* field : top->findChildren<QLineEdit*>()) {
      const QString t = field->text().toLower();
      EXPECT_FALSE(t.contains("inf") || t.contains("nan"))
          << top->windowTitle().toStdString() << " " << field->objectName().toStdString() << ": "
          << t.toStdString();
    }
}

TEST_F(WindowKfSeries, StoreThenRetrieveGivesBackEveryTextAsTyped) {
  WindowKf* w = open(13);
  w->CheckboxLogK->setChecked(true);
  setConstants(w, {"5.2", "", "3.1"});
  struct Field {
    QLineEdit* field;
    QString text;
    int slot;
  } fields[] = {{w->EditField1, "0.02", 1},  {w->EditField8, "0.05", 8},  {w->EditField9, "0.25", 9},
                {w->EditField10, "2.5", 10}, {w->EditField12, "25", 12},  {w->EditField13, "4", 13},
                {w->EditField14, "+2", 14},  {w->EditField15, "-2.7", 15}, {w->EditField16, "0.1", -1}};
  for (const Field& f : fields) f.field->setText(f.text);
  name(1) = "Ni+2 with CN-";
  nameleft(1) = 77;
  H(1) = 1e-9;
  w->store(1);

  EXPECT_EQ(Kflog(1), 1);
  EXPECT_DOUBLE_EQ(Kf(1, 1), std::pow(10.0, 5.2));
  EXPECT_DOUBLE_EQ(Kf(2, 1), 0);
  EXPECT_DOUBLE_EQ(Kf(3, 1), std::pow(10.0, 3.1));
  EXPECT_EQ(nK(1), 3);
  EXPECT_FLOAT_EQ(CM(1), 0.02f);
  EXPECT_FLOAT_EQ(CL(1), 0.05f);
  EXPECT_FLOAT_EQ(aN(1), 0.25f);
  EXPECT_DOUBLE_EQ(F0prime(1), 2.5);
  EXPECT_FLOAT_EQ(mL(1), 25);
  EXPECT_FLOAT_EQ(L(1), 1e-4f);
  EXPECT_EQ(chargeM(1), 2);
  EXPECT_EQ(chargeL(1), -2) << "truncated toward zero";
  EXPECT_FLOAT_EQ(ionicstrength(1), 0.1f);
  EXPECT_EQ(Kftext(0, 1), "Ni+2 with CN-");
  EXPECT_EQ(Kftext(11, 1), "9.000") << "the ligand pH of series no";
  EXPECT_EQ(Kftext(16, 1), "77");
  for (const Field& f : fields) {
    if (f.slot >= 0) {
      EXPECT_EQ(Kftext(f.slot, 1), f.text) << f.slot;
    }
  }

  // Another series, then back: every field as typed.
  no = 2;
  w->retrieve(2);
  EXPECT_EQ(name(1), "");
  EXPECT_EQ(nameleft(1), 0);
  EXPECT_EQ(w->EditField1->text(), "");
  EXPECT_EQ(w->EditField9->text(), "1");
  EXPECT_EQ(w->EditField10->text(), "1");
  EXPECT_EQ(w->EditField16->text(), "0");
  EXPECT_EQ(constants(w), std::vector<QString>(6));
  w->retrieve(1);
  EXPECT_EQ(constants(w), (std::vector<QString>{"5.2", "", "3.1", "", "", ""}));
  for (const Field& f : fields) EXPECT_EQ(f.field->text(), f.text) << f.field->objectName().toStdString();
  EXPECT_EQ(name(1), "Ni+2 with CN-");
  EXPECT_EQ(nameleft(1), 77);
  EXPECT_TRUE(doprocess);
}

TEST_F(WindowKfSeries, StoreReadsConstantsAndTheChosenLigandByTheirModes) {
  struct Case {
    bool logK;
    std::vector<QString> texts;
    std::vector<double> Kf;
    int nK;
  } cases[] = {
      {true, {"5.2", "", "3.1"}, {std::pow(10.0, 5.2), 0, std::pow(10.0, 3.1)}, 3},
      {false, {"1e5", "0", "-3"}, {1e5, 0, -3}, 1},
      {true, {"abc"}, {1}, 1},
      {true, {}, {}, 0},
  };
  WindowKf* w = open(11);
  for (const Case& c : cases) {
    w->CheckboxLogK->setChecked(c.logK);
    setConstants(w, c.texts);
    w->store(1);
    for (size_t j = 0; j < c.Kf.size(); ++j) EXPECT_DOUBLE_EQ(Kf(static_cast<int>(j) + 1, 1), c.Kf[j]);
    EXPECT_EQ(nK(1), c.nK);
  }

  // The chosen ligand: a pL or a concentration; empty, or beyond single
  // precision, keeps the value.
  struct Chosen {
    bool pL;
    QString text;
    float L;
  } chosen[] = {{false, "0.001", 0.001f}, {true, "3", 0.001f}, {true, "", 0.001f},
                {true, "-50", 0.001f},    {false, "1e40", 0.001f}, {true, "1e39", 0.001f},
                {false, "-2", -2}};
  for (const Chosen& c : chosen) {
    // The text first: the box processes when it changes.
    w->EditField13->setText(c.text);
    w->CheckboxpL->setChecked(c.pL);
    w->store(1);
    EXPECT_FLOAT_EQ(L(1), c.L) << c.text.toStdString();
  }
}

TEST_F(WindowKfSeries, ChargeBeyondTheActivityTableUnticksF) {
  struct Case {
    QString metal, ligand;
    QString message;
    int davies;
  } cases[] = {
      {"+11", "0", "A metal charge of +11  is too large for acitivity corrections!", 0},
      {"12", "-12", "A metal charge of 12  is too large for acitivity corrections!", 0},
      {"2", "-11", "A ligand charge of -11 is too large for activity corrections!", 0},
      {"+10", "-10", "", 1},
  };
  WindowKf* w = open(12);
  for (const Case& c : cases) {
    w->Checkboxf->setChecked(false);
    w->EditField14->setText(c.metal);
    w->EditField15->setText(c.ligand);
    // Ticking the box processes, and the store that follows checks the charges.
    w->Checkboxf->setChecked(true);
    const QStringList messages = takeMessages();
    EXPECT_LE(messages.size(), 1);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(messages.isEmpty()) << c.metal.toStdString();
    } else {
      ASSERT_FALSE(messages.isEmpty()) << c.metal.toStdString();
      EXPECT_EQ(messages.front(), c.message);
    }
    EXPECT_EQ(iDavies(1), c.davies) << c.metal.toStdString();
    EXPECT_EQ(w->Checkboxf->isChecked(), c.davies == 1);
    EXPECT_EQ(visible(w, w->EditField16), c.davies == 1) << "the fields follow the box";
  }
}

TEST_F(WindowKfSeries, SolveFindsTheFreeLigandOfTheLastSeries) {
  WindowKf* w = open(16);
  // One series, log K1 5, 0.001 M metal, 0.01 M ligand: the free ligand is
  // close to 0.01 - 0.001 * 0.99.
  setConstants(w, {"5"});
  w->EditField1->setText("0.001");
  w->EditField8->setText("0.01");
  w->PushButton4->click();
  EXPECT_EQ(icursor, 1);
  EXPECT_NEAR(Val(cursor_pos), 2.046, 0.002);
  EXPECT_EQ(Kftext(13, 1), cursor_pos);
  EXPECT_FLOAT_EQ(L(1), static_cast<float>(std::pow(10.0, -static_cast<double>(Val(cursor_pos)))))
      << "the series keeps the point found";
  EXPECT_FLOAT_EQ(maxx, 10);
  // The keep record shows the species at the point found.
  keep::Record record;
  keep::buildRecord(16, record);
  EXPECT_TRUE(record.lines().contains("Found pL = " + cursor_pos));
  EXPECT_TRUE(record.lines().contains("pL = " + cursor_pos)) << record.lines().join('\n').toStdString();
  EXPECT_FALSE(windowAlphaisopen) << "the record opens no table";

  // Free ligand above 0.1 M: no answer; the record keeps its last value.
  w->EditField8->setText("0.5");
  w->PushButton4->click();
  EXPECT_EQ(icursor, 2);
  EXPECT_EQ(cursor_pos, " No answer was found in plot range. Please check entered values.");

  // A first constant of 10^12 widens the search to pL 15.
  setConstants(w, {"12"});
  w->EditField1->setText("0.01");
  w->EditField8->setText("0.005");
  w->PushButton4->click();
  EXPECT_FLOAT_EQ(maxx, 15);
  EXPECT_EQ(icursor, 1);
  EXPECT_GT(Val(cursor_pos), 10);

  // The solve works on series no, whichever series the form shows, and in
  // concentration mode the found point goes into the record as [L].
  no = 2;
  no2 = 1;
  Kflog(2) = 1;
  Kf(1, 2) = 1e8;
  nK(2) = 1;
  CM(2) = 0.01f;
  CL(2) = 0.02f;
  aN(2) = 1;
  pLog(2) = 0;
  w->PushButton4->click();
  EXPECT_EQ(icursor, 1);
  EXPECT_NEAR(Val(cursor_pos), 2.0, 0.002);
  EXPECT_NEAR(Val(Kftext(13, 2)), 0.01, 1e-4);
  EXPECT_NEAR(L(2), 0.01, 1e-4);
}

TEST_F(WindowKfSeries, NegativeTotalIsSolvedToNoAnswer) {
  // A negative metal total beside 0.02 M ligand would balance near pL 1.5;
  // the solve and its record give the no-answer message instead.
  WindowKf* w = open(16);
  setConstants(w, {"8"});
  w->EditField1->setText("-0.01");
  w->EditField8->setText("0.02");
  w->PushButton4->click();
  EXPECT_TRUE(visible(w, w->Label4)) << "mol/L required";
  EXPECT_EQ(icursor, 2);
  EXPECT_EQ(cursor_pos, QString::fromLatin1(chem::kNoLigandAnswer));
  keep::Record record;
  keep::buildRecord(16, record);
  EXPECT_TRUE(record.lines().contains("Found pL = " + cursor_pos.trimmed()))
      << record.lines().join('\n').toStdString();
}

TEST_F(WindowKfSeries, NoAnswerAndNoNonFiniteValueWithoutDeprotonatedLigand) {
  WindowKf* w = open(15);
  WindowAlpha* table = WindowAlpha::instance();
  setConstants(w, {"8"});
  w->EditField1->setText("0.01");
  w->EditField8->setText("0.02");
  w->EditField9->setText("0");
  w->PushButton4->click();
  EXPECT_EQ(icursor, 2);
  EXPECT_TRUE(cursor_pos.startsWith(" No answer"));
  expectNoNonFiniteText();
  (void)table;

  // A plot is drawn without a non-finite coordinate.
  for (const auto& op : paintMain()) EXPECT_NE(op.kind, platform::DrawKind::NonFinite);
}

TEST_F(WindowKfSeries, ChosenLigandOfTheDeltaTypes) {
  struct Case {
    bool pL;
    QString text;
    int icursor;
    QString cursor;
  } cases[] = {
      {true, "3", 1, "3"},      {true, "", 1, ""},         {false, "0.001", 1, "3"},
      {false, "0.01", 1, "2"},  {false, "0", 0, "0"},      {false, "-0.5", 0, "0"},
      {false, "", 0, "0"},      {false, "1", 1, "0"},
  };
  WindowKf* w = open(17);
  w->EditField2[0]->setText("4");
  w->EditField1->setText("0.01");
  WindowAlpha* table = WindowAlpha::instance();
  for (const Case& c : cases) {
    const std::string what = (c.pL ? "pL " : "[L] ") + c.text.toStdString();
    w->CheckboxpL->setChecked(c.pL);
    w->EditField13->setText(c.text);
    w->PushButton4->click();
    EXPECT_EQ(icursor, c.icursor) << what;
    EXPECT_EQ(cursor_pos, c.cursor) << what;
    EXPECT_EQ(table->EditField3->text(), c.cursor) << what << ": the table shows the chosen pL";
    expectNoNonFiniteText();
  }
}

TEST_F(WindowKfSeries, NavigatorAndArrows) {
  WindowKf* w = open(11);
  w->EditField2[0]->setText("4");
  w->PushButton4->click();
  // Two more series, as Overlay same type leaves them.
  io = 1;
  no = 3;
  no2 = 3;
  struct Case {
    int no2;
    bool back, forward;
  } cases[] = {{1, false, true}, {2, true, true}, {3, true, false}};
  for (const Case& c : cases) {
    no2 = c.no2;
    w->overlay();
    EXPECT_TRUE(visible(w, w->LabelOverlay));
    EXPECT_EQ(w->LabelOverlay->text(), "Equilibrium series " + QString::number(c.no2) + " of 3");
    EXPECT_EQ(visible(w, w->PushButton2), c.back);
    EXPECT_EQ(visible(w, w->PushButton3), c.forward);
  }
  // The form goes into the series shown, the next one comes back.
  no2 = 3;
  w->EditField2[0]->setText("6");
  WindowBufferKf* buffer = WindowBufferKf::instance();
  Kfbtext(1, 2) = "0.3";
  w->PushButton2->click();
  EXPECT_EQ(no2, 2);
  EXPECT_EQ(Kftext(2, 3), "6");
  EXPECT_DOUBLE_EQ(Kf(1, 3), 1e6);
  EXPECT_EQ(w->EditField2[0]->text(), "");
  EXPECT_EQ(w->LabelOverlay->text(), "Equilibrium series 2 of 3");
  EXPECT_EQ(buffer->EditField1->text(), "0.3") << "the buffer window follows the series";
  w->PushButton3->click();
  w->PushButton3->click();
  EXPECT_EQ(no2, 3) << "stays at the last series";
  EXPECT_EQ(w->EditField2[0]->text(), "6");

  // Run same type hides the navigator; the stacked type never shows it.
  io = 0;
  w->overlay();
  EXPECT_FALSE(visible(w, w->GroupBox2));
  io = 1;
  itype = 19;
  w->overlay();
  EXPECT_FALSE(visible(w, w->LabelOverlay));
}

TEST_F(WindowKfSeries, ActivityFieldsFollowTheSeries) {
  WindowKf* w = open(13);
  iDavies(1) = 1;
  w->wDavies(1);
  for (QWidget* c : {static_cast<QWidget*>(w->StaticText17), static_cast<QWidget*>(w->StaticText18),
                     static_cast<QWidget*>(w->Label8), static_cast<QWidget*>(w->StaticText19),
                     static_cast<QWidget*>(w->EditField14), static_cast<QWidget*>(w->EditField15),
                     static_cast<QWidget*>(w->EditField16)})
    EXPECT_TRUE(visible(w, c)) << c->objectName().toStdString();
  EXPECT_TRUE(w->Checkboxf->isChecked());
  EXPECT_TRUE(doprocess);
  iDavies(1) = 0;
  w->EditField14->setText("3");
  w->wDavies(1);
  EXPECT_FALSE(visible(w, w->EditField14));
  EXPECT_EQ(w->EditField14->text(), "3") << "hidden, not emptied";
  EXPECT_FALSE(w->Checkboxf->isChecked());

  // In the solve types every series takes the edited series' settings.
  itype = 15;
  no = 3;
  no2 = 2;
  iDavies(2) = 1;
  w->wDavies(2);
  w->EditField16->setText("0.1");
  w->store(2);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_FLOAT_EQ(ionicstrength(k), 0.1f) << k;
    EXPECT_EQ(iDavies(k), 1) << k;
  }
}

TEST_F(WindowKfSeries, MirrorsCopyOnlyATextThatDiffers) {
  WindowKf* w = open(17);
  WindowAlpha* table = WindowAlpha::instance();
  QSignalSpy totals(table->EditField4, &QLineEdit::textChanged);
  QSignalSpy strengths(table->Editfield10, &QLineEdit::textChanged);
  QSignalSpy own(w->EditField1, &QLineEdit::textChanged);
  w->EditField1->setText("0.05");
  EXPECT_EQ(table->EditField4->text(), "0.05");
  EXPECT_FLOAT_EQ(CM(1), 0.05f) << "the table took it as the metal total";
  EXPECT_EQ(totals.count(), 1);
  EXPECT_EQ(own.count(), 1) << "the copy back found the same text";
  w->EditField16->setText("0.2");
  EXPECT_EQ(table->Editfield10->text(), "0.2");
  EXPECT_EQ(strengths.count(), 1);
  // Applying writes the same texts again: nothing changes in the table.
  w->PushButton4->click();
  EXPECT_EQ(totals.count(), 1);
  EXPECT_EQ(strengths.count(), 1);

  // The table's chosen pL reaches the chosen-ligand field, as a
  // concentration when the pL box is clear.
  table->EditField3->setText("3");
  EXPECT_EQ(w->EditField13->text(), "3");
  w->CheckboxpL->setChecked(false);
  table->EditField3->setText("2");
  EXPECT_EQ(w->EditField13->text(), "0.01");
}

}  // namespace

namespace {

// F0' = 1 + the sum of the metal's complexes with a buffer or second ligand:
// never below 1. One below 1 (a free-metal fraction above 1), or one that
// is not finite, gets the warning beside its field and is not used. With
// Kf1 = 10^4 and [L] = 10^-4 the free-metal fraction is 1/(F0' + 1): 1/3 at
// F0' = 2, 1/2 at F0' = 1.
TEST_F(WindowKfSeries, ASideReactionCoefficientBelowOneIsRefusedWithAWarning) {
  WindowKf* w = open(11);
  w->CheckboxLogK->setChecked(true);
  setConstants(w, {"4"});
  const struct {
    const char* typed;
    double used;
    bool warned;
  } cases[] = {{"2", 2, false}, {"0.5", 2, true}, {"1e-300", 2, true}, {"0", 2, true},
               {"1", 1, false}, {"0.999", 1, true}, {"1e400", 1, true}};
  for (const auto& c : cases) {
    w->EditField10->setText(c.typed);
    w->PushButton4->click();
    EXPECT_EQ(F0prime(1), c.used) << c.typed;
    EXPECT_EQ(visible(w, w->LabelRangeF0), c.warned) << c.typed;
    EXPECT_EQ(w->EditField10->text(), c.typed) << "the typed text stays";
    EXPECT_TRUE(delta(1e-4f, 1).isEmpty());
    EXPECT_NEAR(d(0), 1 / (c.used + 1), 1e-6) << c.typed;
  }
}

}  // namespace
