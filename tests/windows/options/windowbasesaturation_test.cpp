// The base-saturation calculator: its live computation from the four
// fields, what it paints, its own log mode, and its texts across openings.

#include <gtest/gtest.h>

#include <QTest>

#include "keep/keep_support.h"
#include "options_fixture.h"

using namespace Module1;
using testing_support::OptionsTest;

namespace {

class BaseSaturationWindow : public OptionsTest {
 protected:
  static WindowBaseSaturation* open() {
    item("OptionBaseSaturation")->trigger();
    return WindowBaseSaturation::instance();
  }
  static void fill(WindowBaseSaturation* w, const char* cax2, const char* k1, const char* k2, const char* k3) {
    w->EditField1->setText(cax2);
    w->EditField3->setText(k1);
    w->EditField4->setText(k2);
    w->EditField5->setText(k3);
  }
  // The baseline of the results and of the calcium relation.
  static double lineHeight() { return std::trunc(platform::Graphics(10, 10).textHeight()); }
};

TEST_F(BaseSaturationWindow, EmptyFormShowsNoExchangeYet) {
  WindowBaseSaturation* w = open();
  EXPECT_TRUE(windowBaseSaturationisopen);
  EXPECT_TRUE(item("OptionBaseSaturation")->isChecked());
  EXPECT_FALSE(w->StaticText26->isVisibleTo(w));
  const auto ops = paintWindow(w);
  EXPECT_TRUE(drewText(ops, "0.000"));
  EXPECT_TRUE(drewText(ops, "1.000"));
  EXPECT_TRUE(drewText(ops, "+0.000"));
  EXPECT_EQ(textAlong(ops, lineHeight() + 35, 0.5), "LogK");
  EXPECT_EQ(w->StaticText8->text(), "Log K values (leave blank if no value)");
  const QSize display = platform::firstDisplaySize();
  const Window1* main = Window1::instance();
  EXPECT_EQ(w->Left(), std::min(main->Left() + main->Width(), display.width() - 370));
  EXPECT_EQ(w->Top(), std::min(main->Top() + main->Height() - 420, display.height() - 420));
}

// The peat soil example in both modes (the same constants written two ways;
// the numbers are checked by hand in the calculation's own tests).
TEST_F(BaseSaturationWindow, ExampleInBothModes) {
  WindowBaseSaturation* w = open();
  const struct {
    bool log;
    const char *k1, *hx, *alx3, *exponent;
  } cases[] = {{true, "6.5", "0.417", "0.083", "+5.079"}, {false, "3e6", "0.420", "0.080", "+5.076"}};
  for (const auto& c : cases) {
    w->CheckboxLogK->setChecked(c.log);
    w->BevelButtonExample->click();
    EXPECT_EQ(w->EditField1->text(), ".5");
    EXPECT_EQ(w->EditField3->text(), c.k1);
    EXPECT_EQ(w->LabelExample->text(), "Peat soil, O Horizon. See menu Definitions/Base saturation for details.");
    const auto ops = paintWindow(w);
    EXPECT_TRUE(drewText(ops, c.hx)) << c.k1;
    EXPECT_TRUE(drewText(ops, c.alx3)) << c.k1;
    EXPECT_TRUE(drewText(ops, c.exponent)) << c.k1;
    EXPECT_NEAR(CaX(0) + CaX(1) + CaX(2), 1.0f, 1e-6);
  }
  w->BevelButtonClear->click();
  EXPECT_TRUE(w->EditField3->text().isEmpty());
  EXPECT_EQ(w->LabelExample->text(), "See menu Definitions/Base saturation for details.");
  EXPECT_FLOAT_EQ(KBS(1), 3e6f) << "clear keeps the constants";
  EXPECT_EQ(CaX(1), 0.0f);
  EXPECT_EQ(CaX(2), 1.0f);
  EXPECT_EQ(CaX(3), 0.0f);
}

// The calculator's "Log K" box is its own: it leaves the metal-ligand
// series' flag alone, and the example and the computation follow it.
TEST_F(BaseSaturationWindow, LogBoxIsTheCalculatorsOwn) {
  no2 = 2;
  Kflog(2) = 1;
  WindowBaseSaturation* w = open();
  fill(w, "0.5", "6.5", "0.98", "");
  EXPECT_NEAR(CaX(3), 4.5597, 2e-4);
  w->CheckboxLogK->setChecked(false);
  EXPECT_EQ(KBSlog, 0);
  EXPECT_EQ(Kflog(2), 1);
  EXPECT_FLOAT_EQ(KBS(1), 6.5f) << "the same text read as a plain constant";
  EXPECT_EQ(w->EditField3->text(), "6.5");
  EXPECT_EQ(w->StaticText8->text(), "K values (may use E notation, leave blank if no value)");
  EXPECT_EQ(textAlong(paintWindow(w), lineHeight() + 35, 0.5), "K");

  // Reopened in plain mode: the box, the heading and the captions say so,
  // and the four texts come back exactly as typed.
  fill(w, " .25 ", "3e6", "9.6abc", "   ");
  w->Close();
  pump();
  EXPECT_FALSE(item("OptionBaseSaturation")->isChecked());
  w = open();
  EXPECT_FALSE(w->CheckboxLogK->isChecked());
  EXPECT_EQ(w->StaticText8->text(), "K values (may use E notation, leave blank if no value)");
  EXPECT_EQ(w->EditField1->text(), " .25 ");
  EXPECT_EQ(w->EditField4->text(), "9.6abc");
  EXPECT_EQ(w->EditField5->text(), "   ");
  EXPECT_EQ(KBS(3), 0.0f) << "blanks read 0 in plain mode";
  w->CheckboxLogK->setChecked(true);
  EXPECT_EQ(KBS(3), 1.0f) << "and K = 1 in log mode";
}

TEST_F(BaseSaturationWindow, PercentageWarnsAndStillComputes) {
  WindowBaseSaturation* w = open();
  fill(w, "50", "6.5", "0.98", "4.62");
  EXPECT_TRUE(w->StaticText26->isVisibleTo(w));
  EXPECT_EQ(w->StaticText26->text(), "Use decimal not %.");
  EXPECT_TRUE(std::isfinite(CaX(1)));
  EXPECT_LT(CaX(2), 0);
  w->EditField1->setText("1");
  EXPECT_FALSE(w->StaticText26->isVisibleTo(w));
  EXPECT_EQ(CaX(1), 0.0f) << "fully saturated: no hydrogen exchange";
  EXPECT_EQ(CaX(2), 0.0f);
}

// Values without a number show "undefined" in their place, and the
// relation's last part stands clear of it.
TEST_F(BaseSaturationWindow, UndefinedResults) {
  WindowBaseSaturation* w = open();
  w->CheckboxLogK->setChecked(false);
  fill(w, "0.5", "0", "9.6", "4.2e4");
  const auto ops = paintWindow(w);
  const double t = lineHeight();
  EXPECT_EQ(textAlong(ops, t + 356, 0.5), "HX=undefinedAlX=undefined");
  double exponentEnd = 0;
  double bracket = 0;
  double lineEnd = 0;
  platform::Graphics probe(10, 10);
  auto end = [&probe](const platform::DrawOp& op) {
    probe.setFontSize(op.fontSize);
    probe.setBold(op.bold);
    return op.x1 + probe.textWidth(op.text);
  };
  for (const auto& op : ops) {
    if (op.kind != platform::DrawKind::Text) continue;
    if (op.text == "undefined" && std::abs(op.y1 - (t + 380)) < 0.5) exponentEnd = end(op);
    if (op.text == "[" && op.x1 > 60) bracket = op.x1;
    if (op.y1 > t + 370) lineEnd = std::max(lineEnd, end(op));
    EXPECT_FALSE(op.text.contains("inf", Qt::CaseInsensitive) || op.text.contains("nan", Qt::CaseInsensitive));
  }
  EXPECT_GT(exponentEnd, 0) << "the exponent reads undefined";
  EXPECT_GT(bracket, exponentEnd);
  EXPECT_LT(lineEnd, w->BevelButtonExample->x()) << "the relation stays clear of the buttons";
}

TEST_F(BaseSaturationWindow, KeepWritesTheCurrentResults) {
  WindowBaseSaturation* w = open();
  w->BevelButtonExample->click();
  QTemporaryDir dir;
  const QString path = dir.filePath("soil.txt");
  script->queueSaveFile(path);
  w->BevelButtonKeep->click();
  EXPECT_TRUE(keep_testing::sameRecord(path, "calc_base_saturation.txt"));
}

}  // namespace
