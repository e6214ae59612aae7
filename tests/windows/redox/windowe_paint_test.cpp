// The redox species window's drawing of the half reactions, through the
// recording Graphics: which rows name species, the arrows, the note, and a
// paint that only draws.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "platform/graphics.h"
#include "support/trace.h"
#include "windowe_fixture.h"

using namespace Module1;
using testing_support::WindowETest;

namespace {

class WindowEPaint : public WindowETest {
 protected:
  struct Drawn {
    std::vector<platform::DrawOp> ops;
    int base;       // the baseline of row r is base + 35 r
    double arrowX;  // left end of the arrows
  };
  static Drawn paint(WindowE* w, double fontSize = 12) {
    platform::Graphics g(WindowE::kWidth, WindowE::kHeight);
    g.setFontSize(fontSize);
    const int base = static_cast<int>(g.textHeight() + 34);
    const double arrowX = std::trunc(g.textWidth("H+ ") + 194);
    g.startRecording();
    w->paintForm(g);
    return {g.ops(), base, arrowX};
  }
};

// Species named by one capital letter that "e-", "H+" and "H2O" do not
// hold: one text each.
const QString kNames = QStringLiteral("ABCDFGJKL");
using Placed = std::tuple<QString, double, double>;  // text, x, baseline
std::set<Placed> speciesTexts(const std::vector<platform::DrawOp>& ops) {
  std::set<Placed> out;
  for (const auto& op : ops)
    if (op.kind == platform::DrawKind::Text && op.text.size() == 1 && kNames.contains(op.text))
      out.insert({op.text, op.x1, op.y1});
  return out;
}

TEST_F(WindowEPaint, RowsNameTheirSpeciesOnlyWhenTheOxidisedOneIsNamed) {
  struct Case {
    std::vector<QString> species;
    std::vector<std::tuple<QString, int, int>> expected;  // text, x, row
  } cases[] = {
      {{}, {}},
      {{"A"}, {{"A", 259, 1}}},
      {{"A", "B"}, {{"B", 32, 1}, {"A", 259, 1}}},
      // A gap: row 2 names nothing, row 3 its oxidised species only.
      {{"A", "B", "", "D"}, {{"B", 32, 1}, {"A", 259, 1}, {"D", 32, 3}}},
      {{"A", "B", "C", "D", "F", "G", "J", "K", "L"},
       {{"B", 32, 1}, {"A", 259, 1}, {"C", 32, 2}, {"B", 259, 2}, {"D", 32, 3}, {"C", 259, 3},
        {"F", 32, 4}, {"D", 259, 4}, {"G", 32, 5}, {"F", 259, 5}, {"J", 32, 6}, {"G", 259, 6},
        {"K", 32, 7}, {"J", 259, 7}, {"L", 32, 8}, {"K", 259, 8}}},
  };
  WindowE* w = open(31);
  for (const Case& c : cases) {
    setSpecies(w, c.species);
    const Drawn d = paint(w);
    std::set<Placed> expected;
    for (const auto& [text, x, r] : c.expected) expected.insert({text, x, d.base + 35 * r});
    EXPECT_EQ(speciesTexts(d.ops), expected) << c.species.size() << " species";

    // "e-", "H+" and "H2O" on all eight rows, filled or not.
    for (double x : {131.0, 194.0, 353.0}) {
      std::set<double> rows;
      for (const auto& op : d.ops)
        if (op.kind == platform::DrawKind::Text && op.x1 == x) rows.insert(op.y1);
      EXPECT_EQ(rows.size(), 8u) << x;
      EXPECT_EQ(*rows.begin(), d.base + 35) << x;
    }
  }
}

TEST_F(WindowEPaint, AnEquilibriumArrowOnEveryRow) {
  WindowE* w = open(31);
  const Drawn d = paint(w);
  std::vector<platform::DrawOp> lines;
  for (const auto& op : d.ops)
    if (op.kind == platform::DrawKind::Line) lines.push_back(op);
  ASSERT_EQ(lines.size(), 32u);
  const double a = d.arrowX;
  for (int r = 1; r <= 8; ++r) {
    const double y = 35 * r + 43;
    const double expected[4][4] = {
        {a, y, a + 12, y}, {a + 8, y - 4, a + 12, y}, {a, y + 2, a + 12, y + 2}, {a, y + 2, a + 4, y + 6}};
    for (int k = 0; k < 4; ++k) {
      const platform::DrawOp& l = lines[static_cast<size_t>(4 * (r - 1) + k)];
      EXPECT_EQ(std::make_tuple(l.x1, l.y1, l.x2, l.y2),
                std::make_tuple(expected[k][0], expected[k][1], expected[k][2], expected[k][3]))
          << "row " << r << " line " << k;
    }
  }
  EXPECT_GT(a, 194 + 10) << "right of the text H+";
}

TEST_F(WindowEPaint, TheNoteIsSmallerAndTheFontSizeComesBack) {
  WindowE* w = open(31);
  // No note: the size is neither read nor changed.
  name(3) = "";
  platform::Graphics g(WindowE::kWidth, WindowE::kHeight);
  g.setFontSize(12.5);
  w->paintForm(g);
  EXPECT_DOUBLE_EQ(g.fontSize(), 12.5);

  name(3) = "Fe system";
  nameleft(3) = 170;
  const Drawn d = paint(w, 12.5);
  int notes = 0;
  for (const auto& op : d.ops)
    if (op.kind == platform::DrawKind::Text && op.y1 > 400) {
      ++notes;
      EXPECT_DOUBLE_EQ(op.fontSize, 10);
      EXPECT_GE(op.x1, 170);
      if (op.text == "F") {
        EXPECT_DOUBLE_EQ(op.x1, 170);
      }
    }
  EXPECT_EQ(notes, 8) << "the note's letters";
}

TEST_F(WindowEPaint, PaintOnlyDrawsAndTracesOnce) {
  WindowE* w = open(31);
  io = 1;
  no = 2;
  no2 = 2;
  {
    testing_support::TraceLines trace;
    paint(w);
    EXPECT_EQ(trace.only({"WindowE.Paint"}), QStringList({"WindowE.Paint"}));
  }
  EXPECT_FALSE(visible(w, w->GroupBox2)) << "the navigator is brought up to date by repaint requests";
  w->Refresh();
  EXPECT_TRUE(visible(w, w->GroupBox2));
  EXPECT_EQ(w->LabelOverlay->text(), "Overlay series 2 of 2");
}

TEST_F(WindowEPaint, TypingASpeciesNameRepaintsWithoutStoring) {
  WindowE* w = open(31);
  w->EditField1(1)->setText("A");
  EXPECT_EQ(EEtext(1, 1, 1), "") << "stored only by Apply";
  EXPECT_EQ(speciesTexts(paint(w).ops).size(), 1u);
}

}  // namespace
