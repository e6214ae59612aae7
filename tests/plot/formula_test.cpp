#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/graphics.h"
#include "plot/frame.h"
#include "support/fixture.h"

using namespace Module1;
using platform::DrawKind;
using platform::DrawOp;

namespace {

std::vector<DrawOp> texts(const platform::Graphics& g) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : g.ops())
    if (op.kind == DrawKind::Text) out.push_back(op);
  return out;
}

}  // namespace

class Formula : public testing_support::TarvoTest {};

TEST_F(Formula, SubscriptLowersDigitsAndRaisesCharges) {
  // Each expected piece: its text, the text whose width puts it in place,
  // and its shift in quarter text heights (+1 lowered, -1 raised).
  struct Piece {
    const char* text;
    const char* before;
    int shift;
  };
  struct Case {
    const char* formula;
    std::vector<Piece> pieces;
  } cases[] = {
      {"Fe+3", {{"F", "", 0}, {"e", "F", 0}, {"+", "Fe", -1}, {"3", "Fe+", -1}}},
      {"SO4-2",
       {{"S", "", 0}, {"O", "S", 0}, {"4", "SO", 1}, {"-", "SO4", -1}, {"2", "SO4-", -1}}},
      {"H2O", {{"H", "", 0}, {"2", "H", 1}, {"O", "H2", 0}}},
      {"[H2A-]",
       {{"[", "", 0}, {"H", "[", 0}, {"2", "[H", 1}, {"A", "[H2", 0}, {"-", "[H2A", -1},
        {"]", "[H2A-", 0}}},
      {"-3.4", {{"-", "", -1}, {"3", "-", -1}, {".", "-3", 0}, {"4", "-3.", -1}}},
      {":Log C 1.5", {{"Log C 1.5", "", 0}}},
      {"\\+", {{"+", "", 0}}},
      {"\\0,0 e-", {{"0,0", "", 0}, {"e", "0,0 ", 0}, {"-", "0,0 e", -1}}},
      {"0.5 mL", {{"0.5", "", 0}, {"m", "0.5 ", 0}, {"L", "0.5 m", 0}}},
      {"H+  e-", {{"H", "", 0}, {"+", "H", -1}, {"e", "H+  ", 0}, {"-", "H+  e", -1}}},
      {"", {}},
  };
  const platform::Color blue = platform::RGB(0, 0, 255);
  for (const Case& c : cases) {
    platform::Graphics g(500, 300);
    g.setFontSize(18);
    g.setDrawingColor(blue);
    g.startRecording();
    const double x = 100, y = 50, quarter = g.textHeight() / 4;
    subscript(g, QString::fromUtf8(c.formula), x, y);

    const std::vector<DrawOp> ops = texts(g);
    ASSERT_EQ(ops.size(), c.pieces.size()) << c.formula;
    for (size_t i = 0; i < ops.size(); ++i) {
      const Piece& piece = c.pieces[i];
      EXPECT_EQ(ops[i].text, QString::fromUtf8(piece.text)) << c.formula;
      EXPECT_NEAR(ops[i].x1, x + g.textWidth(QString::fromUtf8(piece.before)), 1e-3)
          << c.formula << " piece " << piece.text;
      EXPECT_NEAR(ops[i].y1, y + piece.shift * quarter, 1e-3) << c.formula << " piece " << piece.text;
      EXPECT_EQ(ops[i].color, blue);
      EXPECT_EQ(ops[i].fontSize, 18);
    }
    EXPECT_EQ(g.drawingColor(), blue);
    EXPECT_EQ(g.fontSize(), 18);
  }
}

TEST_F(Formula, LabelDrawsNumberedAndBoldCaptions) {
  platform::Graphics g(500, 400);
  g.setFontSize(16);
  g.startRecording();
  label(g, "Ka", 6, "Kw", 1, 1);
  const double T = std::trunc(g.textHeight());
  const double quarter = g.textHeight() / 4;

  // Per row: "Log" "K" of the prefix, the lowered "a", the subscript number.
  const std::vector<DrawOp> ops = texts(g);
  auto find = [&](const QString& text, double y) -> const DrawOp* {
    for (const DrawOp& op : ops)
      if (op.text == text && std::fabs(op.y1 - y) < 1e-3) return &op;
    return nullptr;
  };
  EXPECT_FALSE(g.bold());
  for (int k = 1; k <= 7; ++k) {
    const double y = T + 35 * k;
    const bool bold = k == 7;
    g.setBold(bold);  // measure in the font each row was drawn in
    const DrawOp* letterL = find("L", y);
    const DrawOp* K = find("K", y);
    const DrawOp* second = find(bold ? "w" : "a", y + 3);
    ASSERT_TRUE(letterL && K && second) << "row " << k;
    EXPECT_NEAR(letterL->x1, 15, 1e-3);
    EXPECT_NEAR(K->x1, 15 + g.textWidth("Log "), 1e-3);
    EXPECT_NEAR(second->x1, 15 + g.textWidth("Log K"), 1e-3);
    EXPECT_EQ(letterL->bold, bold);
    EXPECT_EQ(second->bold, bold);
    if (!bold) {
      const DrawOp* number = find(QString::number(k), y + quarter);
      ASSERT_TRUE(number) << "row " << k;
      EXPECT_NEAR(number->x1, 15 + g.textWidth("Log Ka"), 1e-3);
    }
  }
  g.setBold(false);
  EXPECT_EQ(ops.size(), 6u * 6 + 5);  // L o g K a n per row, L o g K w for Kw
}

TEST_F(Formula, LabelRowCountsAndEmptyNames) {
  struct Case {
    const char* name1;
    int count1;
    const char* name2;
    int count2;
    int logflag;
    bool startBold;
    // (text, row) of every piece drawn, in order; row 0 means none.
    std::vector<std::pair<const char*, int>> rows;
  } cases[] = {
      {"Kf", 6, "", 0, 0, false,
       {{"K", 1}, {"f", 1}, {"1", 1}, {"K", 2}, {"f", 2}, {"2", 2}, {"K", 3}, {"f", 3},
        {"3", 3}, {"K", 4}, {"f", 4}, {"4", 4}, {"K", 5}, {"f", 5}, {"5", 5}, {"K", 6},
        {"f", 6}, {"6", 6}}},
      {"", 1, "Kf", 2, 0, false, {{"K", 2}, {"f", 2}, {"1", 2}, {"K", 3}, {"f", 3}, {"2", 3}}},
      {"Ka", 1, "", 0, 0, true, {{"K", 1}, {"a", 1}}},
      {"Ka", 0, "Kw", 1, 0, false, {{"K", 1}, {"w", 1}}},
  };
  for (const Case& c : cases) {
    platform::Graphics g(500, 400);
    g.setBold(c.startBold);
    g.startRecording();
    label(g, c.name1, c.count1, c.name2, c.count2, c.logflag);
    const double T = std::trunc(g.textHeight());
    const std::vector<DrawOp> ops = texts(g);
    ASSERT_EQ(ops.size(), c.rows.size()) << c.name1 << "/" << c.name2;
    for (size_t i = 0; i < ops.size(); ++i) {
      EXPECT_EQ(ops[i].text, QString::fromUtf8(c.rows[i].first));
      // Baseline of the row; the second letter and the number sit lower.
      EXPECT_GE(ops[i].y1, T + 35 * c.rows[i].second - 1e-3) << c.name1 << " piece " << i;
      EXPECT_LT(ops[i].y1, T + 35 * c.rows[i].second + 10) << c.name1 << " piece " << i;
    }
    EXPECT_EQ(g.bold(), c.startBold) << "bold state restored";
  }
}

TEST_F(Formula, PictureOfCaptionsAndFormulas) {
  platform::Picture picture(420, 400);
  platform::Graphics& g = picture.graphics();
  g.setFontSize(16);
  g.setDrawingColor(platform::RGB(1, 1, 1));
  label(g, "Ka", 6, "Kw", 1, 1);
  const char* formulas[] = {"Fe+3", "SO4-2", "H2PO4-", "[H2A-]", "Cu(NH3)4+2",
                            "H+  e-", "\\+ 0.05916", ":plain H2O"};
  float y = 40;
  for (const char* text : formulas) {
    subscript(g, QString::fromUtf8(text), 220, y);
    y += 40;
  }
  picture.finish();
  EXPECT_TRUE(picture.savePng(testing_support::outputDir() + "/formula_captions.png"));
}

// A long name: every piece where its beginning ends, and the cost in
// proportion to the length. Measuring every beginning anew made a name four
// times longer cost sixteen times as much (a 3,000-character name froze the
// windows for seconds).
TEST_F(Formula, LongNamesArePlacedAsShortOnesAndCostInProportionToTheirLength) {
  auto longName = [](int length) {
    QString text;
    while (text.size() < length - 2) text += QStringLiteral("Cu(NH3)4 AVAToWaye ");
    text.truncate(length - 2);
    return text + QStringLiteral("+2");
  };
  platform::Graphics g(500, 300);
  g.setFontSize(14);

  // Placement: the pieces of each field at the widths of its beginnings.
  const QString text = longName(600);
  g.startRecording();
  subscript(g, text, 10, 50);
  std::vector<DrawOp> ops = texts(g);
  const QStringList fields = text.split(QLatin1Char(' '));
  size_t piece = 0;
  QString drawn;
  for (const QString& field : fields) {
    for (qsizetype i = 0; i < field.size(); ++i, ++piece) {
      ASSERT_LT(piece, ops.size());
      EXPECT_EQ(ops[piece].text, field.mid(i, 1));
      EXPECT_NEAR(ops[piece].x1, 10 + g.textWidth(drawn) + g.textWidth(field.left(i)), 1e-6)
          << "piece " << piece;
    }
    drawn += field + QLatin1Char(' ');
  }
  EXPECT_EQ(piece, ops.size());

  // Cost: a name of one field grows in proportion to its length: 2,000
  // characters cost a small multiple of ten times 200 (measuring every
  // beginning anew made the long one cost about ten times as much again).
  // The fastest of a few drawings each, so that a busy machine does not
  // decide the ratio.
  auto nameOf = [](qsizetype length) {
    QString name;
    while (name.size() < length - 2) name += QStringLiteral("Cu(NH3)4");
    name.truncate(length - 2);
    return name + QStringLiteral("+2");
  };
  const QString longest = nameOf(2000);
  const QString shorter = nameOf(200);
  auto fastest = [](const std::function<void(platform::Graphics&)>& draw) {
    double best = 1e18;
    for (int run = 0; run < 3; ++run) {
      platform::Graphics quiet(500, 300);
      quiet.setFontSize(14);
      QElapsedTimer timer;
      timer.start();
      draw(quiet);
      best = std::min(best, static_cast<double>(timer.nsecsElapsed()));
    }
    return best;
  };
  const double shortOnes = fastest([&](platform::Graphics& q) {
    for (int k = 0; k < 10; ++k) subscript(q, shorter, 10, 50);
  });
  const double longOne = fastest([&](platform::Graphics& q) { subscript(q, longest, 10, 50); });
  EXPECT_LT(longOne, 4 * shortOnes) << "ten of 200 characters: " << shortOnes / 1e6 << " ms, one of 2,000: "
                                    << longOne / 1e6 << " ms";
}
