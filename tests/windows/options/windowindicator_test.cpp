// The indicator range window: its state (ind and the slot's centre), its
// placement under the family's input window, and the band it moves on the
// twelve titration types.

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "options_fixture.h"
#include "platform/numericfield.h"
#include "plot/frame.h"
#include "shell/typetable.h"
#include "support/series.h"

using namespace Module1;
using testing_support::closeAllDialogs;
using testing_support::MainPaints;
using testing_support::OptionsTest;

namespace {

class IndicatorWindow : public OptionsTest {
 protected:
  // Chooses the type and ticks the menu item, as the user does.
  static WindowIndicator* openFor(int type) {
    chooseType(type);
    shell::updateMenuEnabling();
    item("OptionIndicatorRange")->trigger();
    return static_cast<WindowIndicator*>(shell::Dialog::live(shell::DialogKind::Indicator));
  }
  static int indicatorWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<WindowIndicator*>(w) != nullptr;
    return n;
  }
  static void typeInto(QLineEdit* field, const QString& text) {
    field->selectAll();
    if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
    else QTest::keyClicks(field, text);
  }
};

TEST_F(IndicatorWindow, OpensUnderTheInputWindowWithTheStoredCentre) {
  const struct {
    int type;
    const char* caption;
    const char* range;
    const char* value;
    shell::DialogKind input;
  } cases[] = {
      {3, "Indicator pH", "range = \u00b11 p-units", "5", shell::DialogKind::Ka},
      {13, "Indicator pM", "range = \u00b11 p-units", "5", shell::DialogKind::Kf},
      {10, "Indicator pH", "range = \u00b11 p-units", "5", shell::DialogKind::Ka},
  };
  for (const auto& c : cases) {
    // The family's input window is closed: the indicator opens it and sits
    // windowgaptop under it.
    ind = 0;
    WindowIndicator* w = openFor(c.type);
    ASSERT_NE(w, nullptr);
    shell::Dialog* input = shell::Dialog::live(c.input);
    ASSERT_NE(input, nullptr) << "type " << c.type;
    const QSize display = platform::firstDisplaySize();
    const Window1* main = Window1::instance();
    EXPECT_EQ(w->Left(), std::min(main->Left() + main->Width(), display.width() - WindowIndicator::kWidth));
    EXPECT_EQ(w->Top(), std::min(input->Top() + input->Height() + 20, display.height() - WindowIndicator::kHeight));
    EXPECT_EQ(w->StaticText1->text(), QString::fromUtf8(c.caption));
    EXPECT_EQ(w->StaticText2->text(), QString::fromUtf8(c.range));
    EXPECT_EQ(w->EditField1->text(), c.value);
    EXPECT_EQ(ind, 1);
    EXPECT_EQ(indicatorWindows(), 1) << "the field's handler reached the window being opened";
    EXPECT_TRUE(w->PushButton1->isDefault());
    EXPECT_EQ(w->PushButton1->height(), 30);
    EXPECT_EQ(w->LabelEnter->y(), 74);
    closeAllDialogs();
    clearmenucheck(nullptr, false);
  }
}

TEST_F(IndicatorWindow, PulledOntoTheDisplay) {
  const QSize display = platform::firstDisplaySize();
  chooseType(3);
  Window1::instance()->move(display.width() - 100, 30);
  WindowKa* ka = WindowKa::instance();
  ka->setTop(display.height() - ka->Height() + 10);
  WindowIndicator* w = openFor(3);
  EXPECT_EQ(w->Left(), display.width() - WindowIndicator::kWidth);
  EXPECT_EQ(w->Top(), display.height() - WindowIndicator::kHeight);
}

TEST_F(IndicatorWindow, EveryKeystrokeMovesShowsOrHidesTheBand) {
  WindowIndicator* w = openFor(13);
  MainPaints paints;
  paints.take();
  const struct {
    const char* typed;
    int ind;
    float centre;
  } steps[] = {{"7.5", 1, 7.5f}, {"", 0, 7.5f}, {"6", 1, 6.0f}, {"abc", 1, 0.0f}, {"12 pM", 1, 12.0f}};
  for (const auto& s : steps) {
    typeInto(w->EditField1, s.typed);
    EXPECT_EQ(ind, s.ind) << '"' << s.typed << '"';
    EXPECT_FLOAT_EQ(ndicator(1), s.centre) << '"' << s.typed << '"';
    EXPECT_GT(paints.take(), 0) << "each change repaints the plot";
  }
  // One slot per titration family: 10 shares 13's, 40 has its own.
  w->Close();
  pump();
  clearmenucheck(nullptr, false);
  EXPECT_EQ(openFor(10)->EditField1->text(), "12");
  closeAllDialogs();
  clearmenucheck(nullptr, false);
  typeInto(openFor(33)->EditField1, "0.7");
  closeAllDialogs();
  clearmenucheck(nullptr, false);
  EXPECT_EQ(openFor(40)->EditField1->text(), "0.5");
  EXPECT_FLOAT_EQ(ndicator(3), 0.7f);
}

TEST_F(IndicatorWindow, ClosingByItselfLeavesTheMarkAndIndAtTwo) {
  const struct {
    const char* how;
    std::function<void(WindowIndicator*)> close;
  } ways[] = {
      {"Close", [](WindowIndicator* w) { w->PushButton1->click(); }},
      {"Enter", [](WindowIndicator* w) { QTest::keyClick(w->EditField1, Qt::Key_Return); }},
      {"close box", [](WindowIndicator* w) { w->close(); }},
  };
  for (const auto& way : ways) {
    WindowIndicator* w = openFor(3);
    way.close(w);
    pump();
    EXPECT_FALSE(windowIndicatorisopen) << way.how;
    EXPECT_EQ(ind, 2) << way.how;
    EXPECT_TRUE(item("OptionIndicatorRange")->isChecked()) << way.how;
    clearmenucheck(nullptr, false);
  }
  // An empty field closes with the band off.
  WindowIndicator* w = openFor(3);
  typeInto(w->EditField1, "");
  w->Close();
  pump();
  EXPECT_EQ(ind, 0);
}

// Outside the five slots (a Definitions type, for one) the window neither
// reads nor writes a centre.
TEST_F(IndicatorWindow, NoSlotOutsideTheFamilies) {
  chooseType(52);
  WindowIndicator* w = WindowIndicator::instance();
  EXPECT_TRUE(w->EditField1->text().isEmpty());
  typeInto(w->EditField1, "3");
  EXPECT_EQ(ind, 1);
  for (int s = 0; s <= 4; ++s) EXPECT_FLOAT_EQ(ndicator(s), s < 3 ? 5.0f : 0.5f);
}

// The band on each of the twelve titration types, where the window's value
// puts it: through the plot's own renderer where the family has one, else
// through the band routine at a given range.
TEST_F(IndicatorWindow, BandFollowsTheFieldOnTheTwelveTitrationTypes) {
  const platform::Color pale = platform::RGB(255, 255, 150);
  for (int type : {3, 4, 9, 10, 13, 14, 19, 23, 24, 33, 34, 40}) {
    reset();
    doprocess = true;
    testing_support::setAcid(1, {4.76}, 0.1);
    testing_support::setMetal(1, {8.8}, 0.01, 0.01);
    WindowIndicator* w = openFor(type);
    const bool volts = type > 30;
    const double half = volts ? 0.05916 : 1.0;
    // A centre single precision cannot hold, or one it holds but so far out
    // that the band's edges round to the centre, is marked and keeps the
    // last band drawn.
    using Step = std::pair<const char*, double>;
    const double kept = volts ? 0.9 : 6.5;
    std::vector<Step> steps = volts ? std::vector<Step>{{"0.4", 0.4}, {"0.9", 0.9}}
                                    : std::vector<Step>{{"4", 4.0}, {"6.5", 6.5}};
    for (const char* far : {"1e39", "1e37", "1e38", "3e38", "-1e38"}) steps.emplace_back(far, kept);
    for (const auto& [typed, centre] : steps) {
      typeInto(w->EditField1, typed);
      EXPECT_EQ(platform::showsOutOfRange(w->EditField1), centre != platform::Val(typed)) << typed;
      std::vector<platform::DrawOp> ops = paintMain();
      const bool drawsNothing = std::none_of(ops.begin(), ops.end(), [](const platform::DrawOp& op) {
        return op.kind == platform::DrawKind::Line;
      });
      if (types::row(type).draw == nullptr || drawsNothing) {
        // The family draws nothing yet: the band routine alone.
        miny = volts ? -1.0f : 0.0f;
        maxy = volts ? 1.5f : 14.0f;
        platform::Graphics g(canvaswidth, canvasheight);
        g.startRecording();
        indicator(g);
        ops = g.ops();
      }
      EXPECT_EQ(count(ops, platform::DrawKind::NonFinite), 0) << "type " << type << " at " << typed;
      auto height = [](double v) { return yh(static_cast<float>(1.0 - (v - miny) / (maxy - miny))); };
      int bands = 0;
      for (const auto& op : ops) {
        if (op.kind != platform::DrawKind::Rect || !(op.color == pale)) continue;
        ++bands;
        EXPECT_NEAR(op.y1, height(centre + half), 0.01) << "type " << type << " at " << typed;
        EXPECT_NEAR(op.y1 + op.y2 - 1, height(centre - half), 0.01) << "type " << type << " at " << typed;
      }
      EXPECT_EQ(bands, type == 10 ? 2 : 1) << "type " << type << ": type 10 draws it in both halves";
    }
    typeInto(w->EditField1, "");
    for (const auto& op : paintMain())
      EXPECT_FALSE(op.kind == platform::DrawKind::Rect && op.color == pale) << "type " << type << ": band off";
    closeAllDialogs();
    clearmenucheck(nullptr, false);
  }
}

}  // namespace
