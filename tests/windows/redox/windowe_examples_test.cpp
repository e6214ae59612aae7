// The five examples of the redox species window: what each writes, the
// Frost reference it chooses, where its note stands, and what it leaves
// alone.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics.h"
#include "windowe_fixture.h"

using namespace Module1;
using testing_support::WindowETest;

namespace {

class WindowEExamples : public WindowETest {};

struct FieldText {
  int row;    // 0: species field `index`; 1..8: column `index` of the row (0 ox .. 5 E°)
  int index;
  const char* text;
};

struct ExampleCase {
  QPushButton* WindowE::*button;
  const char* name;
  int element;  // Frost reference
  int nameleft;
  int species;  // species fields filled
  int rows;     // rows filled
  int nK, iMs;
  std::vector<FieldText> texts;  // a sample, verbatim
};

QString textOf(const WindowE* w, const FieldText& t) {
  if (t.row == 0) return w->EditField1(t.index)->text();
  const QLineEdit* fields[] = {w->EditField9(t.row), w->EditField2(t.row), w->EditField3(t.row),
                               w->EditField10(t.row), w->EditField8(t.row), w->EditField4(t.row)};
  return fields[t.index]->text();
}

TEST_F(WindowEExamples, EachExampleWritesItsSystemVerbatim) {
  const ExampleCase cases[] = {
      {&WindowE::BevelButtonExample1, "Iron", 0, 7, 3, 2, 2, 1,
       {{0, 1, "Fe(s)"}, {0, 3, "Fe+3"}, {1, 1, "2"}, {1, 5, "-0.44"}, {2, 5, "0.771"}}},
      // "example 2" is the vanadium system, on the button named ...Example3.
      {&WindowE::BevelButtonExample3, "Vanadium", 0, 88, 5, 4, 4, 1,
       {{0, 1, "V(s)"}, {0, 5, "VO2+"}, {3, 2, "2"}, {3, 4, "1"}, {4, 5, "1.001"}}},
      {&WindowE::BevelButtonExample2, "Manganese", 0, 168, 6, 5, 5, 1,
       {{0, 4, "MnO2"}, {0, 6, "MnO4-"}, {3, 5, "0.90"}, {4, 1, "2"}, {4, 2, "4"}, {5, 5, "0.56"}}},
      {&WindowE::BevelButtonExample4, "Nitrogen", 3, 248, 9, 8, 7, 0,
       {{0, 1, "NH4+"}, {0, 9, "HNO3"}, {1, 0, "0.5"}, {1, 2, "1.5"}, {2, 5, "1.40"}, {3, 4, "-1"},
        {4, 2, ".5"}, {5, 2, ".1"}, {8, 5, ".798"}}},
      {&WindowE::BevelButtonExample5, "Chlorine", 1, 328, 7, 6, 6, 0,
       {{0, 2, "Cl2"}, {0, 7, "ClO4-"}, {1, 0, "0.5"}, {2, 5, "1.630"}, {2, 3, "0.5"}, {5, 2, ".2"},
        {5, 5, "1.130"}}},
  };
  WindowE* w = open(31);
  // Start from a full form each time, so that what an example leaves empty shows.
  for (const ExampleCase& c : cases) {
    w->BevelButtonExample4->click();
    // The example's reference already selected, the series on another one:
    // the example still gives the series the reference it shows.
    w->RadioButton2(c.element)->click();
    iel(1) = 8;
    iscale = 1;
    (w->*c.button)->click();
    EXPECT_EQ(name(3), c.name);
    EXPECT_EQ(mytitle(3), c.name);
    EXPECT_EQ(EEtext(0, 0, 1), c.name);
    EXPECT_EQ(nameleft(3), c.nameleft) << c.name;
    EXPECT_EQ(nameleft(3), (w->*c.button)->x() + 2);
    EXPECT_EQ(iel(1), c.element) << c.name;
    EXPECT_TRUE(w->RadioButton2(c.element)->isChecked()) << c.name;
    EXPECT_EQ(iscale, 0);
    EXPECT_TRUE(doprocess);
    EXPECT_EQ(nK(1), c.nK) << c.name;
    EXPECT_EQ(iMs(1), c.iMs) << c.name;
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(w->EditField1(i)->text().isEmpty(), i > c.species) << c.name << i;
    for (int r = 1; r <= 8; ++r)
      for (const QString& t : rowTexts(w, r)) EXPECT_EQ(t.isEmpty(), r > c.rows) << c.name << " row " << r;
    for (const FieldText& t : c.texts) EXPECT_EQ(textOf(w, t), t.text) << c.name << " " << t.row << "/" << t.index;
    EXPECT_EQ(w->EditField5->text(), "0");
    EXPECT_EQ(w->EditField6->text(), ".5");
    EXPECT_EQ(w->EditField7->text(), "0.1");
    EXPECT_FLOAT_EQ(C(1), 0.1f);
    EXPECT_FLOAT_EQ(pH(1), 0);
    EXPECT_EQ(cursor_pos, ".5");
  }
}

TEST_F(WindowEExamples, ChemistryOfTheStoredRows) {
  WindowE* w = open(31);
  // Vanadium: VO2+ + e- + 2 H+ = VO+2 + H2O, E° 1.001 V.
  w->BevelButtonExample3->click();
  EXPECT_FLOAT_EQ(EE(0, 4, 1), 1.001f);
  EXPECT_FLOAT_EQ(EE(1, 4, 1), 1);
  EXPECT_FLOAT_EQ(EE(2, 4, 1), 2);
  EXPECT_FLOAT_EQ(EE(3, 4, 1), 1);
  // The VO2+/VO+2 crossing moves 2 x 59.16 mV lower per pH unit.
  const double shift = 0.05916 * EE(2, 4, 1) / EE(1, 4, 1);
  EXPECT_NEAR(shift, 0.1183, 1e-4);
  // Nitrogen: nine species, rows 1..7 computed, row 8 text only.
  w->BevelButtonExample4->click();
  EXPECT_EQ(nK(1), 7);
  EXPECT_EQ(speciesname(8, 1), "HNO3");
  EXPECT_EQ(EEtext(4, 8, 1), ".798");
  EXPECT_FLOAT_EQ(EE(2, 5, 1), 0.1f);
}

TEST_F(WindowEExamples, AnExampleChangesOnlyTheEditedSeries) {
  WindowE* w = open(31);
  w->BevelButtonExample1->click();
  shell::commands::overlay();
  w->BevelButtonExample3->click();
  shell::commands::overlay();
  w->BevelButtonExample5->click();
  ASSERT_EQ(no, 3);
  w->PushButton2->click();
  ASSERT_EQ(no2, 2);
  w->BevelButtonExample2->click();
  EXPECT_EQ(EEtext(1, 1, 1), "Fe(s)");
  EXPECT_EQ(EEtext(1, 4, 2), "MnO2");
  EXPECT_EQ(EEtext(1, 1, 3), "Cl-");
  EXPECT_EQ(nK(1), 2);
  EXPECT_EQ(nK(3), 6);
  EXPECT_EQ(no, 3);
  EXPECT_EQ(io, 1);
  EXPECT_EQ(itype, 31);
}

TEST_F(WindowEExamples, TypeAndPlotStyleStay) {
  dlc(1) = -1;
  WindowE* w = open(37);
  w->BevelButtonExample2->click();
  EXPECT_EQ(itype, 37);
  EXPECT_TRUE(w->RadioButton1(0)->isChecked());
  EXPECT_EQ(icursor, 1);
  EXPECT_EQ(cursor_pos, ".5");
  w->RadioButton1(1)->click();
  ASSERT_EQ(itype, 38);
  w->BevelButtonExample5->click();
  EXPECT_EQ(itype, 38);
  EXPECT_EQ(dlc(1), 1);
}

TEST_F(WindowEExamples, PressingTwiceGivesTheSameAsOnce) {
  WindowE* w = open(35);
  w->BevelButtonExample4->click();
  std::vector<QString> once;
  for (int r = 1; r <= 8; ++r)
    for (const QString& t : rowTexts(w, r)) once.push_back(t);
  const float e = EE(0, 3, 1);
  w->BevelButtonExample4->click();
  std::vector<QString> twice;
  for (int r = 1; r <= 8; ++r)
    for (const QString& t : rowTexts(w, r)) twice.push_back(t);
  EXPECT_EQ(once, twice);
  EXPECT_FLOAT_EQ(EE(0, 3, 1), e);
  EXPECT_EQ(iel(1), 3);
  EXPECT_EQ(name(3), "Nitrogen");
}

TEST_F(WindowEExamples, NoteStandsTwoPixelsRightOfThePressedButton) {
  WindowE* w = open(31);
  w->BevelButtonExample3->click();  // "example 2"
  platform::Graphics g(WindowE::kWidth, WindowE::kHeight);
  g.setFontSize(12.5);
  g.startRecording();
  w->paintForm(g);
  bool found = false;
  for (const platform::DrawOp& op : g.ops())
    if (op.kind == platform::DrawKind::Text && op.text == "V" && op.y1 > 400) {
      found = true;
      EXPECT_DOUBLE_EQ(op.x1, 88);
      EXPECT_DOUBLE_EQ(op.fontSize, 10) << "two sizes under the whole size";
      EXPECT_LT(op.y1, WindowE::kHeight);
      EXPECT_GT(op.y1, WindowE::kHeight - 20);
    }
  EXPECT_TRUE(found);
  EXPECT_DOUBLE_EQ(g.fontSize(), 12);
}

}  // namespace
