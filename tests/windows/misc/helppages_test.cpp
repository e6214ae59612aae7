#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/graphics.h"
#include "shell/resources.h"
#include "state/module1.h"
#include "support/environment.h"
#include "support/fixture.h"
#include "support/picture.h"
#include "windows/misc/helppages.h"
#include "windows/misc/windowmessage.h"

namespace {

using platform::DrawKind;
using platform::DrawOp;

class HelpPageTest : public testing_support::TarvoTest {
 protected:
  // Draws the page of itype the way the help window does, recording.
  std::vector<DrawOp> draw(int itype) {
    platform::Graphics g(475, 700);
    g.setFontName(font_);
    g.setFontSize(WindowMessage::kPageFontSize);
    g.startRecording();
    help::drawPage(g, itype);
    EXPECT_FALSE(g.italic()) << itype;
    EXPECT_FALSE(g.bold()) << itype;
    return g.ops();
  }

  // An independent context in the page font, for expected widths.
  struct Metrics {
    platform::Graphics g{475, 700};
    Metrics() { g.setFontSize(WindowMessage::kPageFontSize); }
    void setFontName(const QString& name) { g.setFontName(name); }
    double th(bool italic = false) {
      g.setItalic(italic);
      const double h = g.textHeight();
      g.setItalic(false);
      return h;
    }
    int pitch() { return static_cast<int>(std::trunc(g.textHeight() + 1)); }
    double baseline(double k) { return k * pitch() + 16; }
    double width(const QString& s, bool italic = false) {
      g.setItalic(italic);
      const double w = g.textWidth(s);
      g.setItalic(false);
      return w;
    }
  };

  static std::optional<DrawOp> findText(const std::vector<DrawOp>& ops, const QString& text) {
    for (const DrawOp& op : ops)
      if (op.kind == DrawKind::Text && op.text == text) return op;
    return std::nullopt;
  }

  // The text op drawn at (x, y), within rounding of the measured widths.
  static std::optional<DrawOp> findAt(const std::vector<DrawOp>& ops, const QString& text,
                                      double x, double y) {
    for (const DrawOp& op : ops)
      if (op.kind == DrawKind::Text && op.text == text && std::abs(op.x1 - x) < 1e-6 &&
          std::abs(op.y1 - y) < 1e-6)
        return op;
    return std::nullopt;
  }

  // Draws the pages in a face whose italic advances differ from its upright
  // ones, so that a piece measured upright would land elsewhere.
  ::testing::AssertionResult useItalicFont() {
    const auto ok = testing_support::installed(testing_support::need(testing_support::kItalicFont));
    if (!ok) return ok;
    font_ = QString::fromUtf8(testing_support::kItalicFont);
    m.setFontName(font_);
    return ::testing::AssertionSuccess();
  }

  Metrics m;
  QString font_;
};

// Rows land on k * P + 16, with the steps that the shown rows add up to;
// rows hidden for a type leave no gap.
TEST_F(HelpPageTest, HelpPageBaselinesFollowThePitch) {
  const QString example = "Example will supply some typical values.";
  const struct {
    int itype;
    const char* text;
    double k;
  } cases[] = {
      {1, "Uncheck Log K to enter values in scientific notation.", 17.25},
      {1, "The plotted lines will show the relative amount of each species as", 18.75},
      {1, "Example will supply some typical values.", 22.25},
      {1, "acids or bases are added. See menu/Definitions/Buffer capacity.", 30.25},
      {2, "Total acid is the moles/liter for the mass balance equation.", 18.75},
      {2, "The plotted lines will show log(concentration) of each species as", 20.25},
      {2, "acids or bases are added. See menu/Definitions/Buffer capacity.", 31.75},
      {4, "acids or bases are added. See menu/Definitions/Buffer capacity.", 39.75},
      {10, "acids or bases are added. See menu/Definitions/Buffer capacity.", 39.75},
      {9, "The plotted lines will show the pH of the solution as a", 22.25},
      {9, "acids or bases are added. See menu/Definitions/Buffer capacity.", 33.75},
      {7, "The fraction of each species at the chosen pH will be calculated.", 21.25},
      {11, "Uncheck Log K to enter values in scientific notation.", 8.5},
      {11, "The plotted lines will show the relative amount of each species as", 10},
      {17, "The fraction of each species at the chosen pL will be calculated.", 10},
      {18, "The plotted lines will show log(concentration) of each species as", 13},
      {19, "Example will supply some typical values.", 18.5},
      {19, "Click on   to modify the concentrations in equilibria due to ionic", 20},
      {13, "Use the CALC buttons if these assumptions are not true.", 21.5},
      {14, "activity corrections,  . See menu/Definitions/Ionic strength.", 29.5},
      {16, "activity corrections,  . See menu/Definitions/Ionic strength.", 28.5},
      {23, "Click on mL to instead show mL titrant added on the x-axis.", 10.5},
      {24, "Uncheck Log K to enter values in scientific notation.", 5.5},
      {31, "List species from lowest to highest oxidation state.", 7},
      {33, "list species from highest to lowest oxidation state.", 10.5},
      {33, "pH is a constant from added strong acid, strong base or buffer.", 15.5},
      {34, "species during the titration.", 27.5},
      {35, "see changes in relative stabilities between acid and base.", 21.5},
      {36, "The voltage is varied according to the scan settings. ", 7},
      {37, "The fraction of each species at the chosen voltage will be calculated.", 13},
      {38, "Moles/liter is the total for the mass balance equation.", 13},
      {38, "species occur at the right.", 19},
      {39, "Name the element and the species to be plotted. The order", 7},
  };
  for (const auto& c : cases) {
    const auto op = findText(draw(c.itype), QString::fromUtf8(c.text));
    ASSERT_TRUE(op) << c.itype << " " << c.text;
    EXPECT_DOUBLE_EQ(op->y1, m.baseline(c.k)) << c.itype << " " << c.text;
  }
  // The closing bold row of the redox page, for every type of that page.
  const double closing[] = {16.5, 19, 26.5, 29, 23, 33.5, 18, 20.5, 15, 26.5};
  for (int t = 31; t <= 40; ++t) {
    const auto op = findText(draw(t), example);
    ASSERT_TRUE(op) << t;
    EXPECT_DOUBLE_EQ(op->y1, m.baseline(closing[t - 31])) << t;
    EXPECT_TRUE(op->bold) << t;
  }
}

// A type that hides a paragraph draws the rows below it higher by exactly the
// hidden steps, and the rows above it where they were.
TEST_F(HelpPageTest, HelpPageHiddenRowsLeaveNoGap) {
  // Type 1 hides the 1.5-pitch "Total acid" row that type 2 shows; both then
  // have a three-row plot paragraph of the same steps.
  const auto one = draw(1), two = draw(2);
  const QString tail[] = {
      "Example will supply some typical values.",
      "strength effects. This program does not solve for ionic strength",
      "acids or bases are added. See menu/Definitions/Buffer capacity.",
  };
  for (const QString& s : tail) {
    const auto a = findText(one, s), b = findText(two, s);
    ASSERT_TRUE(a && b) << s.toStdString();
    EXPECT_DOUBLE_EQ(b->y1 - a->y1, 1.5 * m.pitch()) << s.toStdString();
  }
  const auto headA = findText(one, "Uncheck Log K to enter values in scientific notation.");
  const auto headB = findText(two, "Uncheck Log K to enter values in scientific notation.");
  ASSERT_TRUE(headA && headB);
  EXPECT_DOUBLE_EQ(headA->y1, headB->y1);

  // Types 33 and 40 are type 34 without its two rows on the titration species.
  const auto with = findText(draw(34), "Example will supply some typical values.");
  const auto without = findText(draw(33), "Example will supply some typical values.");
  ASSERT_TRUE(with && without);
  EXPECT_DOUBLE_EQ(with->y1 - without->y1, 2.5 * m.pitch());
  EXPECT_FALSE(findText(draw(33), "species during the titration."));
  EXPECT_FALSE(findText(draw(40), "species during the titration."));
}

// Subscripts and superscripts sit a quarter of the text height off their
// row's baseline and start at the width of the row's text before them.
TEST_F(HelpPageTest, HelpPageRaisedAndLoweredPieces) {
  const QString blanks(19, u' ');
  const double th = m.th();
  const auto acid = draw(1);
  const double y2 = m.baseline(2), y35 = m.baseline(3.5);
  // HA = H^{+} + A^{-} at position 2, and its constant K_{a1} at 325.
  EXPECT_TRUE(findAt(acid, blanks + "HA = H", 100, y2));
  EXPECT_TRUE(findAt(acid, "+", 100 + m.width(blanks + "HA = H"), y2 - th / 4));
  EXPECT_TRUE(findAt(acid, " + A", 100 + m.width(blanks + "HA = H+"), y2));
  EXPECT_TRUE(findAt(acid, "-", 100 + m.width(blanks + "HA = H+ + A"), y2 - th / 4));
  EXPECT_TRUE(findAt(acid, "K", 325, y2));
  EXPECT_TRUE(findAt(acid, "a1", 325 + m.width("K"), y2 + th / 4));
  // H_{2}A = H^{+} + HA^{-} at 3.5.
  EXPECT_TRUE(findAt(acid, "2", 100 + m.width(blanks + "H"), y35 + th / 4));
  EXPECT_TRUE(findAt(acid, "-", 100 + m.width(blanks + "H2A = H+ + HA"), y35 - th / 4));
  // A symbol in the gap of a stored line: K_{a} of the first row.
  EXPECT_TRUE(findAt(acid, "a", 100 + m.width("K"), m.baseline(1) + th / 4));

  // The metal-ligand plus signs share one column, set by "ML2 ".
  const auto ml = draw(12);
  const double column = 100 + m.width(blanks + "ML2 ");
  for (double k : {2.0, 3.0})
    EXPECT_TRUE(findAt(ml, "+ L = ML", column, m.baseline(k))) << k;
  EXPECT_TRUE(findAt(ml, "2", 100 + m.width(blanks + "ML2 + L = ML"), m.baseline(3) + th / 4));

  // The solubility product's final exponent follows the whole stored line.
  const QString reaction = "PbCl  (s) = Pb     + 2 Cl      so K   = [Pb    ][Cl ]";
  const auto sol = draw(23);
  EXPECT_TRUE(findAt(sol, reaction, 100, m.baseline(4)));
  EXPECT_TRUE(findAt(sol, "2", 100 + m.width(reaction), m.baseline(4) - th / 4));
  EXPECT_TRUE(findAt(sol, "+2", 100 + m.width("PbCl  (s) = Pb"), m.baseline(4) - th / 4));

  // The rate-constant subscripts of the cyclic page hang a fifth of a pitch
  // below their rows, not a quarter of the text height.
  const auto cv = draw(36);
  const int p = m.pitch();
  EXPECT_TRUE(findAt(cv, "e", 40 + m.width("k"), (27 + 0.2) * p + 16));
  EXPECT_TRUE(findAt(
      cv, "c",
      40 + m.width("k   is the first-order rate of chemical decomposition with half-life (ln 2)/k"),
      (28 + 0.2) * p + 16));
}

// Italic symbols are drawn in italic and placed by the italic width of the
// text before them; the stored lines around them stay upright.
TEST_F(HelpPageTest, HelpPageItalicPiecesMeasuredInItalic) {
  ASSERT_TRUE(useItalicFont());
  ASSERT_NE(m.width("Click on ", true), m.width("Click on "));
  ASSERT_NE(m.width("E = E  -  ", true), m.width("E = E  -  "));
  for (int t : {1, 15}) {
    const auto ops = draw(t);
    const auto line = findText(ops, "Click on   to modify the concentrations in equilibria due to ionic");
    ASSERT_TRUE(line) << t;
    EXPECT_FALSE(line->italic);
    const auto f = findAt(ops, "f", 50 + m.width("Click on ", true), line->y1);
    ASSERT_TRUE(f) << t;
    EXPECT_TRUE(f->italic);
    const auto f2 = findAt(ops, "f", 50 + m.width("activity corrections, ", true),
                           line->y1 + 4 * m.pitch());
    ASSERT_TRUE(f2) << t;
    EXPECT_TRUE(f2->italic);
  }
  // RT of the Nernst row, and the y of its denominator.
  const auto redox = draw(32);
  const double y = m.baseline(4.5), th = m.th(), thItalic = m.th(true);
  const auto rt = findAt(redox, "RT", 100 + m.width("E = E  -  ", true), y - thItalic / 2);
  ASSERT_TRUE(rt);
  EXPECT_TRUE(rt->italic);
  const auto yexp = findAt(redox, "y", 100 + m.width("E = E   -      ln [O][H  ]", true),
                           y + 0.3 * thItalic);
  ASSERT_TRUE(yexp);
  EXPECT_TRUE(yexp->italic);
  const auto plus = findAt(redox, "+", 100 + m.width("E = E   -      ln [O][H"), y + 0.3 * th);
  ASSERT_TRUE(plus);
  EXPECT_FALSE(plus->italic);
  // Whole italic rows are italic; the bold example row is bold and upright.
  const auto italicRow = findText(redox, "species occur at the right.");
  const auto example = findText(redox, "Example will supply some typical values.");
  ASSERT_TRUE(italicRow && example);
  EXPECT_TRUE(italicRow->italic);
  EXPECT_TRUE(example->bold);
  EXPECT_FALSE(example->italic);
}

// The four fraction bars of the Nernst row are the only lines of any page.
TEST_F(HelpPageTest, HelpPageNernstFractionBars) {
  // The first bar is measured in italic.
  ASSERT_TRUE(useItalicFont());
  ASSERT_NE(m.width("E = E  -  ", true), m.width("E = E  -  "));
  const QString ln = "E = E   -      ln ";
  const QString eq = "E = E   -      ln [O][H  ]y = E   - ";
  const struct {
    QString from, to;
    bool italic;
  } bars[] = {
      {"E = E  -  ", "E = E  - RT ", true},
      {ln, ln + "[O][H+]y", false},
      {eq, eq + "0.05916", false},
      {eq + "0.05916 log ", eq + "0.05916 log [O][H+]y", false},
  };
  for (int t = 31; t <= 40; ++t) {
    std::vector<DrawOp> lines;
    for (const DrawOp& op : draw(t))
      if (op.kind == DrawKind::Line) lines.push_back(op);
    ASSERT_EQ(lines.size(), 4U) << t;
    for (size_t i = 0; i < 4; ++i) {
      const double y = m.baseline(4.5) - 0.3 * m.th(bars[i].italic);
      EXPECT_DOUBLE_EQ(lines[i].y1, y) << t << " bar " << i;
      EXPECT_DOUBLE_EQ(lines[i].y2, y) << t << " bar " << i;
      EXPECT_DOUBLE_EQ(lines[i].x1, 100 + m.width(bars[i].from, bars[i].italic)) << i;
      EXPECT_DOUBLE_EQ(lines[i].x2, 100 + m.width(bars[i].to, bars[i].italic)) << i;
    }
  }
  for (int t : {2, 14, 23})
    for (const DrawOp& op : draw(t)) EXPECT_NE(op.kind, DrawKind::Line) << t;
}

TEST_F(HelpPageTest, HelpPageTypesWithoutPageDrawNothing) {
  for (int t : {0, 20, 21, 22, 25, 28, 29, 30, 41, 54, 60, -1, 1000})
    EXPECT_TRUE(draw(t).empty()) << t;
  EXPECT_FALSE(draw(10).empty());
  EXPECT_FALSE(draw(40).empty());
}

// Quoted lines are drawn as they stand, blanks and joined symbols included.
TEST_F(HelpPageTest, HelpPageQuotedLinesVerbatim) {
  const QString deg = Module1::symbol_degree;
  ASSERT_EQ(deg, QString(QChar(0x00B0)));
  const struct {
    int itype;
    QString text;
    double x;
    bool bold, italic;
  } cases[] = {
      {13, "is the moles/liter in the buret. ", 50, false, false},
      {3, "Analyte is the moles/liter in the flask and titrant is the moles/liter ", 50, false,
       false},
      {36, " species is the primary one based on the distribution diagram. ", 40, true, false},
      {36, "(The difference means the graph is rotated 180" + deg + " to change conventions.)",
       40, false, false},
      {36, "height as the forward scan. E" + deg + " is halfway between the two peaks.", 40,
       false, false},
      {35, "The slope of the line connecting any two points is E" + deg + " for", 40, false,
       true},
      {36, "The current depends on the Nernst equation and the rate constants.", 40, false, true},
      {31, "E = E   -      ln ", 100, false, false},
      {24, "PbCl    is an example:", 100, false, false},
      {16, "K   are the metal ligand equilibrium formation constants", 100, false, false},
  };
  for (const auto& c : cases) {
    const auto op = findText(draw(c.itype), c.text);
    ASSERT_TRUE(op) << c.itype << " [" << c.text.toStdString() << "]";
    EXPECT_EQ(op->x1, c.x) << c.text.toStdString();
    EXPECT_EQ(op->bold, c.bold) << c.text.toStdString();
    EXPECT_EQ(op->italic, c.italic) << c.text.toStdString();
  }
}

// The cyclic page replaces the redox paragraphs; the solubility types share
// one page.
TEST_F(HelpPageTest, HelpPageVariantsOfOnePage) {
  const auto cv = draw(36);
  EXPECT_FALSE(findText(cv, "List species from lowest to highest oxidation state."));
  EXPECT_FALSE(findText(cv, "Name the element and the species to be plotted. The order"));
  EXPECT_FALSE(findText(draw(31), "The voltage is varied according to the scan settings. "));
  EXPECT_TRUE(findText(draw(33), "Special note for I"));
  EXPECT_FALSE(findText(draw(31), "Special note for I"));

  const auto a = draw(23), b = draw(24);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].text, b[i].text);
    EXPECT_EQ(a[i].x1, b[i].x1);
    EXPECT_EQ(a[i].y1, b[i].y1);
  }
}

// Every page of every type fits the window: nothing runs past its right
// edge, and the last row stays above the Close button.
TEST_F(HelpPageTest, HelpPageFitsTheWindow) {
  for (int t = 1; t <= 40; ++t)
    for (const DrawOp& op : draw(t)) {
      const double right = op.kind == DrawKind::Text ? op.x2 : std::max(op.x1, op.x2);
      EXPECT_LE(right, 475 - 8) << t << " [" << op.text.toStdString() << "]";
      EXPECT_LT(op.y1, 650) << t << " [" << op.text.toStdString() << "]";
    }
}

// One picture per page, drawn as the window draws it, for a person to look
// at: the program's icon at the top left, every text of the page inked where
// the page laid it out, and nothing painted below the last row.
TEST_F(HelpPageTest, HelpPagePictures) {
  const struct {
    int itype;
    const char* name;
  } pages[] = {{2, "help_acidbase.png"}, {12, "help_metalligand.png"}, {23, "help_solubility.png"},
               {31, "help_redox.png"},   {36, "help_cyclic.png"}};
  const platform::Color background = platform::RGB(236, 236, 236);
  for (const auto& p : pages) {
    SCOPED_TRACE(p.name);
    platform::Picture picture(475, 700, background);
    platform::Graphics& g = picture.graphics();
    g.setDrawingColor(platform::RGB(1, 1, 1));
    g.setFontSize(WindowMessage::kPageFontSize);
    const QImage icon = shell::_x_tarvo64();
    ASSERT_FALSE(icon.isNull());
    const QSizeF size = icon.deviceIndependentSize();
    g.drawPicture(icon, 20, 16, 64, 64, 0, 0, size.width(), size.height());
    g.startRecording();
    help::drawPage(g, p.itype);
    const std::vector<DrawOp> ops = g.ops();
    const QImage image = testing_support::savedPicture(picture, QString::fromLatin1(p.name));
    ASSERT_EQ(image.size(), QSize(475, 700));
    EXPECT_TRUE(testing_support::inkIn(image, QRectF(20, 16, 64, 64), 200)) << "the icon";
    double lastBaseline = 0;
    int texts = 0;
    for (const DrawOp& op : ops) {
      if (op.kind != DrawKind::Text || op.text.trimmed().isEmpty()) continue;
      // The lower half of the letters' height above the baseline: every
      // glyph but punctuation reaches into it.
      const QRectF letters(op.x1, op.y1 - 0.5 * op.fontSize, op.x2 - op.x1, 0.5 * op.fontSize);
      EXPECT_TRUE(testing_support::inkIn(image, letters, 160)) << "[" << op.text.toStdString() << "]";
      lastBaseline = std::max(lastBaseline, op.y1);
      ++texts;
    }
    EXPECT_GT(texts, 10);
    const double below = lastBaseline + m.pitch();
    EXPECT_FALSE(testing_support::inkIn(image, QRectF(0, below, 475, 700 - below), 200)) << "below the last row";
  }
}

}  // namespace
