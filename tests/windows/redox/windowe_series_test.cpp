// The redox species window's series record: store and retrieve between the
// form and the shared state, the solid flag and the row count, emptyfields.

#include <gtest/gtest.h>

#include <limits>

#include "platform/numericfield.h"
#include "windowe_fixture.h"

using namespace Module1;
using testing_support::WindowETest;

namespace {

class WindowESeries : public WindowETest {};

TEST_F(WindowESeries, SolidFlagAndRowCount) {
  struct Case {
    std::vector<QString> species;
    int iMs, nK;
  } cases[] = {
      {{"Fe(s)", "Fe+2", "Fe+3"}, 1, 2},
      {{"mN(S)", "Mn+2"}, 1, 1},                  // any letter case
      {{"(s)Fe", "Fe+2"}, 0, 1},                  // "(s)" must follow a formula
      {{"Fe", "Fe+2"}, 0, 1},
      {{"", "V(s)"}, 0, 1},                       // only species 1 can be the solid
      {{"A", "B", "", "D"}, 0, 3},                // gaps are not detected
      {{"A", " "}, 0, 1},                         // a blank counts as named
      {{"1", "2", "3", "4", "5", "6", "7", "8", "9"}, 0, 7},  // species 9 takes no part
      {{"1", "2", "3", "4", "5", "6", "7", "", "9"}, 0, 6},
      {{}, 0, 0},
  };
  WindowE* w = open(31);
  for (const Case& c : cases) {
    setSpecies(w, c.species);
    w->store(1);
    const QString first = c.species.empty() ? QString() : c.species[0];
    EXPECT_EQ(iMs(1), c.iMs) << first.toStdString();
    EXPECT_EQ(nK(1), c.nK) << first.toStdString() << " " << c.species.size();
  }
}

TEST_F(WindowESeries, StoreThenRetrieveGivesBackTextsAsTypedAndNumbersAsStored) {
  WindowE* w = open(32);
  setSpecies(w, {"Mn(s)", "Mn+2", "MnO2", "", "", "", "", "X8", "X9"});
  setRow(w, 1, {"1", "2", "0", "1", "0", "-1.182"});
  setRow(w, 2, {"1", "abc", "4", "1", "2", ".90"});
  setRow(w, 7, {"1", "1", "", "1", "", "0.5"});
  setRow(w, 8, {"2", "3", "4", "5", "6", "7.0"});
  w->EditField5->setText("7.00");
  w->EditField6->setText(".5");
  w->EditField7->setText("1e-3");
  name(3) = "Manganese";
  EE(0, 8, 1) = 42;
  w->store(1);

  // Texts.
  EXPECT_EQ(EEtext(0, 0, 1), "Manganese");
  EXPECT_EQ(EEtext(1, 1, 1), "Mn(s)");
  EXPECT_EQ(EEtext(1, 9, 1), "X9");
  EXPECT_EQ(speciesname(0, 1), "Mn(s)");
  EXPECT_EQ(speciesname(8, 1), "X9") << "species 9 replaces the start value";
  EXPECT_EQ(speciesname(9, 1), "H2O") << "never written";
  const QString row2[] = {"abc", "4", ".90", "2", "1", "1"};  // slots 2..7
  for (int k = 2; k <= 7; ++k) EXPECT_EQ(EEtext(k, 2, 1), row2[k - 2]) << k;
  EXPECT_EQ(EEtext(4, 8, 1), "7.0");
  EXPECT_EQ(cursor_pos, ".5");

  // Numbers: E°, n, h, w, ox, red of rows 1..7; row 8 untouched.
  EXPECT_FLOAT_EQ(EE(0, 1, 1), -1.182f);
  EXPECT_FLOAT_EQ(EE(1, 1, 1), 2);
  EXPECT_FLOAT_EQ(EE(1, 2, 1), 0) << "a text that is no number stores 0";
  EXPECT_FLOAT_EQ(EE(2, 2, 1), 4);
  EXPECT_FLOAT_EQ(EE(3, 2, 1), 2);
  EXPECT_FLOAT_EQ(EE(0, 2, 1), 0.9f);
  EXPECT_FLOAT_EQ(EE(0, 7, 1), 0.5f) << "rows above nK are stored too";
  EXPECT_FLOAT_EQ(EE(0, 8, 1), 42);
  EXPECT_EQ(nK(1), 7);
  EXPECT_FLOAT_EQ(pH(1), 7);
  EXPECT_FLOAT_EQ(C(1), 1e-3f);

  // Away and back.
  no = no2 = 2;
  w->retrieve(2);
  EXPECT_EQ(w->EditField1(1)->text(), "");
  EXPECT_EQ(w->EditField5->text(), "0") << "a series never stored";
  EXPECT_EQ(w->EditField7->text(), "0");
  EXPECT_EQ(w->EditField6->text(), ".5") << "one chosen E for all series";
  EXPECT_EQ(name(3), "");
  w->retrieve(1);
  EXPECT_TRUE(doprocess);
  EXPECT_EQ(name(3), "Manganese");
  EXPECT_EQ(w->EditField1(9)->text(), "X9");
  EXPECT_EQ(rowTexts(w, 2), (std::vector<QString>{"1", "abc", "4", "1", "2", ".90"}));
  EXPECT_EQ(rowTexts(w, 8), (std::vector<QString>{"2", "3", "4", "5", "6", "7.0"}));
  EXPECT_EQ(w->EditField5->text(), "7") << "the stored number's text";
  EXPECT_EQ(w->EditField7->text(), "0.001");
}

TEST_F(WindowESeries, SeriesElevenToTwentyAndAnEmptySpeciesNine) {
  WindowE* w = open(31);
  for (int s : {11, 15, 20}) {
    setSpecies(w, {QString("S%1a").arg(s), "b", "c", "d", "e", "f", "g", "h", QString("S%1i").arg(s)});
    w->EditField7->setText(QString::number(s));
    w->store(s);
  }
  setSpecies(w, {"only"});
  w->store(12);
  for (int s : {11, 15, 20}) {
    w->retrieve(12);
    EXPECT_EQ(w->EditField1(9)->text(), "");
    w->retrieve(s);
    EXPECT_EQ(w->EditField1(1)->text(), QString("S%1a").arg(s));
    EXPECT_EQ(w->EditField1(9)->text(), QString("S%1i").arg(s));
    EXPECT_FLOAT_EQ(C(s), static_cast<float>(s));
    EXPECT_EQ(nK(s), 7);
  }
}

TEST_F(WindowESeries, EmptyfieldsChangesNoSeriesUntilTheNextStore) {
  WindowE* w = open(31);
  w->BevelButtonExample1->click();
  ASSERT_EQ(nK(1), 2);
  w->emptyfields();
  EXPECT_TRUE(doprocess);
  EXPECT_EQ(w->EditField1(1)->text(), "");
  EXPECT_EQ(w->EditField4(2)->text(), "");
  EXPECT_EQ(w->EditField5->text(), "0");
  EXPECT_EQ(w->EditField6->text(), "");
  EXPECT_EQ(w->EditField7->text(), "");
  EXPECT_EQ(name(3), "");
  EXPECT_EQ(mytitle(3), "");
  EXPECT_EQ(EEtext(1, 1, 1), "Fe(s)");
  EXPECT_EQ(nK(1), 2);
  w->store(1);
  EXPECT_EQ(nK(1), 0);
  EXPECT_EQ(iMs(1), 0);
  EXPECT_FLOAT_EQ(C(1), 0);
  EXPECT_EQ(EEtext(0, 0, 1), "");
}

TEST_F(WindowESeries, NumbersBeyondSinglePrecisionNeverShowAsText) {
  WindowE* w = open(32);
  w->EditField7->setText("1e39");
  w->EditField4(1)->setText("1e30");
  w->store(1);
  EXPECT_FLOAT_EQ(EE(0, 1, 1), 1e30f);
  w->retrieve(1);
  EXPECT_EQ(w->EditField4(1)->text(), "1e30");
  // Not stored: the series keeps its concentration, and the typed text
  // comes back into the field, marked out of range.
  EXPECT_FLOAT_EQ(C(1), 0.0f);
  EXPECT_EQ(w->EditField7->text(), "1e39");
  EXPECT_TRUE(platform::showsOutOfRange(w->EditField7));
  w->store(1);
  EXPECT_FLOAT_EQ(C(1), 0.0f);
}

}  // namespace
