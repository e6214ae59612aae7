// The activity-coefficient calculator: what it shows for a typed ionic
// strength, what it leaves alone, and its buttons.

#include <gtest/gtest.h>

#include <QTest>

#include "keep/keep_support.h"
#include "options_fixture.h"
#include "windows/common/formcontrols.h"

using namespace Module1;
using testing_support::MainPaints;
using testing_support::OptionsTest;

namespace {

class DaviesWindow : public OptionsTest {
 protected:
  static bool shown(const QWidget* label) { return label->isVisibleTo(label->parentWidget()); }
  static QStringList shown(WindowDavies* w) {
    QStringList out;
    for (QLineEdit* f : w->EditField1) out << f->text();
    out << w->EditField4->text();
    return out;
  }
};

// f1 = 10^−(0.51·√I/(1+√I) − 0.15·I): at I = 0.1, 10^−0.10753 = 0.78068, and
// f(z) = f1^(z²); Kw = 1e-14/f1² = 1.6408e-14. At I = 0.01: f1 = 0.90185,
// Kw = 1.2295e-14.
TEST_F(DaviesWindow, ShowsTheCoefficientsOfTheTypedIonicStrength) {
  const QStringList at0_1 = {"1", "0.7806762", "0.3714358", "0.1077056", "0.01903421", "0.002050092",
                             "1.6408094041702436e-14"};
  const QStringList at0_01 = {"1", "0.9018543", "0.6615238", "0.3946638", "0.1915058", "0.07558039",
                              "1.2294964011272772e-14"};
  const QStringList ones = {"1", "1", "1", "1", "1", "1", "1e-14"};
  const struct {
    const char* typed;
    float I;
    const QStringList& fields;
  } cases[] = {{"0.1", 0.1f, at0_1},   {"0.01", 0.01f, at0_01}, {"0.1 mol/L", 0.1f, at0_1},
               {"", 0.0f, ones},       {"abc", 0.0f, ones},     {"0", 0.0f, ones}};
  no2 = 3;
  WindowDavies* w = WindowDavies::instance();
  for (const auto& c : cases) {
    w->EditField3->setText("0.5");
    w->EditField3->setText(c.typed);
    EXPECT_EQ(shown(w), c.fields) << '"' << c.typed << '"';
    EXPECT_FLOAT_EQ(ionicstrength(3), c.I) << '"' << c.typed << '"';
  }
}

TEST_F(DaviesWindow, ComputesWithoutTouchingTypeFlagOrPlot) {
  chooseType(13);
  iDavies(1) = 0;
  MainPaints paints;
  WindowDavies* w = WindowDavies::instance();
  paints.take();
  QTest::keyClicks(w->EditField3, "0.1");
  EXPECT_EQ(w->EditField1[1]->text(), "0.7806762") << "computed with the series' corrections off";
  EXPECT_EQ(itype, 13);
  EXPECT_EQ(iDavies(1), 0);
  EXPECT_EQ(paints.take(), 0) << "the plot is not repainted";
}

// A negative ionic strength, or one whose coefficients overflow a Single
// (f10 from about I = 4.9), is not taken: the series and the table keep
// theirs and "out of range" shows beside the field. The coefficients of the
// typed strength still show wherever they are finite: at I = 10 the bracket
// 0.51·√10/(1+√10) − 1.5 = −1.11253, so f1 = 10^1.11253 = 12.958,
// f(z) = f1^(z²) up to f5 = 6.50e27, and Kw = 1e-14/f1² = 5.956e-17. Nothing
// reads "NaN" or "INF".
TEST_F(DaviesWindow, UnusableIonicStrengthsLeaveTheStateAloneAndSayWhy) {
  WindowDavies* w = WindowDavies::instance();
  w->EditField3->setText("0.1");
  const float f1 = f(1);
  EXPECT_FALSE(shown(w->LabelRangeI));
  const struct {
    const char* typed;
    std::vector<double> values;  // f0..f5, Kw; 0 where nothing is finite
  } cases[] = {
      {"10", {1, 12.957734, 28191.376, 1.0298207e10, 6.3163339e17, 6.5046912e27, 5.9558241e-17}},
      {"-1", {0, 0, 0, 0, 0, 0, 0}},
      {"1e30", {1, 0, 0, 0, 0, 0, 0}},
      {"1e39", {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    w->EditField3->setText(c.typed);
    EXPECT_FLOAT_EQ(ionicstrength(1), 0.1f) << c.typed;
    EXPECT_EQ(f(1), f1) << c.typed;
    EXPECT_TRUE(shown(w->LabelRangeI)) << c.typed;
    const QStringList texts = shown(w);
    for (int i = 0; i < texts.size(); ++i) {
      const double want = c.values[static_cast<size_t>(i)];
      if (want == 0) {
        EXPECT_TRUE(texts[i].isEmpty()) << c.typed << " field " << i << ": " << texts[i].toStdString();
      } else {
        EXPECT_NEAR(texts[i].toDouble() / want, 1.0, 1e-6) << c.typed << " field " << i;
      }
    }
  }
  w->EditField3->setText("-0");
  EXPECT_EQ(w->EditField4->text(), "1e-14") << "minus zero is zero";
  EXPECT_FALSE(shown(w->LabelRangeI));
}

TEST_F(DaviesWindow, OpensWithTheEditedSeriesBesideTheMainWindow) {
  no = 3;
  no2 = 2;
  for (int s = 1; s <= 3; ++s) ionicstrength(s) = 0.01f * s;
  doprocess = false;
  item("OptionDavies")->trigger();
  WindowDavies* w = WindowDavies::instance();
  EXPECT_TRUE(item("OptionDavies")->isChecked());
  EXPECT_EQ(w->EditField3->text(), "0.02");
  EXPECT_EQ(w->EditField1[1]->text(), platform::Str(f(1)));
  EXPECT_FLOAT_EQ(ionicstrength(1), 0.01f);
  EXPECT_FLOAT_EQ(ionicstrength(3), 0.03f);
  EXPECT_TRUE(doprocess) << "the opening leaves the guard open";
  const QSize display = platform::firstDisplaySize();
  const Window1* main = Window1::instance();
  EXPECT_EQ(w->Left(), std::min(main->Left() + main->Width(), display.width() - 250));
  EXPECT_EQ(w->Top(), std::min(main->Top() + main->Height() - 395, display.height() - 395));
  EXPECT_EQ(w->PushButton1->height(), 30);
  EXPECT_EQ(w->BevelButtonKeep->height(), 20);

  // While the guard is closed the value is taken but nothing shows.
  doprocess = false;
  w->EditField3->setText("0.1");
  EXPECT_FLOAT_EQ(ionicstrength(2), 0.1f);
  EXPECT_EQ(w->EditField1[1]->text(), "0.8705853") << "still the value at 0.02";
  doprocess = true;

  w->PushButton1->click();
  pump();
  EXPECT_FALSE(windowDaviesisopen);
  EXPECT_FALSE(item("OptionDavies")->isChecked());
}

TEST_F(DaviesWindow, ExampleClearAndKeep) {
  WindowDavies* w = WindowDavies::instance();
  w->BevelButtonExample->click();
  EXPECT_EQ(w->EditField3->text(), "0.1");
  EXPECT_EQ(w->EditField1[2]->text(), "0.3714358");
  EXPECT_TRUE(windows::showsWholeText(w->EditField4)) << "all the digits of the water constant show";
  w->BevelButtonClear->click();
  EXPECT_EQ(w->EditField3->text(), "0");
  EXPECT_EQ(w->EditField4->text(), "1e-14");

  QTemporaryDir dir;
  const QString path = dir.filePath("davies.txt");
  w->EditField3->setText("0.1");
  script->queueSaveFile(path);
  w->BevelButtonKeep->click();
  const QStringList lines = keep_testing::linesOf(path);
  ASSERT_EQ(lines.size(), 9);
  EXPECT_EQ(lines[1], "Davies Activity Corrections");
  EXPECT_EQ(lines.mid(3, 5), keep_testing::kCoefficientsAt0_1);
}

// The captions f0..f5 and Kw are drawn beside the fields: x = 27, y = B +
// 30·i with B the whole part of (text height + 152); the w of Kw 3 pixels
// lower, after the K.
TEST_F(DaviesWindow, PaintsTheCaptions) {
  WindowDavies* w = WindowDavies::instance();
  const auto ops = paintWindow(w);
  platform::Graphics probe(WindowDavies::kWidth, WindowDavies::kHeight);
  const double b = std::trunc(probe.textHeight() + 152);
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(textAlong(ops, b + 30 * i, 0.1), "f") << i;
  for (const auto& op : ops)
    if (op.kind == platform::DrawKind::Text && op.text == "w") {
      EXPECT_NEAR(op.y1, b + 183, 0.01);
      EXPECT_NEAR(op.x1, 27 + probe.textWidth("K"), 0.01);
    }
  EXPECT_TRUE(drewText(ops, "K"));
  EXPECT_FALSE(w->StaticText1[0]->isVisibleTo(w));
  EXPECT_FALSE(w->StaticText10->isVisibleTo(w));
}

}  // namespace
