// The voltammetry plots through the recording drawing context: ranges,
// conventions, overlays, profiles, the inset, and what a paint leaves for
// the slider, its label, the species captions and the data window.

#include <gtest/gtest.h>

#include <QLabel>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "chem/cyclic_simulation.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include "plot/cyclic.h"
#include "plot/frame.h"
#include "plot/metrics.h"
#include "plot/output.h"
#include "plot/sweep.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/fixture.h"
#include "support/renderer.h"

using namespace Module1;
using platform::DrawKind;
using platform::DrawOp;

namespace {

constexpr platform::Color kInk = platform::RGB(1, 1, 1);

// Example 1: two one-electron couples, 0.337 V and -0.255 V, swept from
// -0.7 V up to 1 V, down to -1 V and back at 0.1 V/s.
const char* const kExample[17] = {"",  ".337", "1",   "-.255", "1", "0.01", "0.0314", "0.00001", "1",
                                  "0", "1",    "0",   "0.1",   "-0.7", "1", "-1",    "rising"};
// One reversible couple at 0 V, from 0.5 V down to -0.5 V and back.
const char* const kReversible[17] = {"",  "0", "1",   "",    "",    "0.01", "0.0314", "0.00001", "1",
                                     "0", "1", "0",   "0.1", "0.5", "0.5",  "-0.5",   "falling"};

void setSeries(int s, const char* const (&texts)[17]) {
  for (int k = 0; k <= 16; ++k) Module1::cyclic(k, s) = QString::fromUtf8(texts[k]);
}

class CyclicPlot : public testing_support::RendererTest {
 protected:
  void SetUp() override {
    RendererTest::SetUp();
    itype = 36;
    setSeries(1, kExample);
  }
  static std::vector<DrawOp> draw() { return record(displaycyclic); }
  static std::vector<DrawOp> curve(const std::vector<DrawOp>& ops, platform::Color c, double minPen) {
    std::vector<DrawOp> out;
    for (const DrawOp& o : ops)
      if (o.kind == DrawKind::Line && o.color == c && o.pen >= minPen) out.push_back(o);
    return out;
  }
  static void expectFinite(const std::vector<DrawOp>& ops, const char* what) {
    EXPECT_EQ(count(ops, DrawKind::NonFinite), 0) << what;
  }
};

// ---------------------------------------------------------------- i(V)

TEST_F(CyclicPlot, CurrentRangeRoundsOutwardAtItsOwnDecade) {
  struct Case {
    float value;
    bool up;
    float expected;
  } cases[] = {
      {83.2f, true, 90},   {12.3f, true, 20},   {10001, true, 20000}, {0.25f, true, 0.3f},
      {0.037f, true, 0.04f}, {-0.37f, false, -0.4f}, {0.1f, true, 0.2f}, {1.0f, true, 1.0f},
      {9e-8f, true, 9e-8f}, {-5e-8f, false, -5e-8f}, {1e-7f, true, 2e-7f}, {-83.2f, false, -90}, {-83.2f, true, -80},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(cyclic::roundCurrent(c.value, c.up), c.expected) << c.value;
}

TEST_F(CyclicPlot, VoltammogramRangesTitlesAndConventions) {
  for (int iupac : {1, 0}) {
    IUPAC = iupac;
    const auto ops = draw();
    expectFinite(ops, "i(V)");
    EXPECT_FLOAT_EQ(minx, -1);
    EXPECT_FLOAT_EQ(maxx, 1);
    const cyclic::CyclicResult r = cyclic::simulateCyclic(cyclic::CyclicInput{[] {
      std::array<QString, 17> t;
      for (int k = 0; k <= 16; ++k) t[static_cast<size_t>(k)] = QString::fromUtf8(kExample[k]);
      return t;
    }(), 1});
    const float hi = *std::max_element(r.vi.data(), r.vi.data() + r.N + 1);
    const float lo = *std::min_element(r.vi.data(), r.vi.data() + r.N + 1);
    EXPECT_FLOAT_EQ(maxy, cyclic::roundCurrent(hi, true));
    EXPECT_FLOAT_EQ(miny, cyclic::roundCurrent(lo, false));
    EXPECT_GT(maxy, 0);
    EXPECT_LT(miny, 0);
    // The frame's current title is in microamperes, by the convention.
    bool titled = false;
    for (const DrawOp& o : ops)
      if (o.kind == DrawKind::Shape)
        titled = titled || o.text == (iupac ? QStringLiteral("Oxidation Current, µA")
                                            : QStringLiteral("Reduction Current, µA"));
    EXPECT_TRUE(titled) << iupac;
    // The curve: N - 1 segments and the start mark, in the near-black ink
    // with the wide pen.
    const auto lines = curve(ops, kInk, linethickness * pf + 1);
    ASSERT_EQ(lines.size(), 1u + 399u) << iupac;
    // Step 1 on the canvas: potential to the right with IUPAC axes (and the
    // oxidation current up), to the left without (reduction current up).
    const float u = (r.vv(1) - minx) / (maxx - minx);
    const float v = (maxy - r.vi(1)) / (maxy - miny);
    EXPECT_NEAR(lines[1].x1, xw(iupac ? u : 1 - u), 0.01) << iupac;
    EXPECT_NEAR(lines[1].y1, yh(iupac ? 1 - v : v), 0.01) << iupac;
  }
}

TEST_F(CyclicPlot, OverlaysTakePaletteColoursModuloSixteenAndSeriesOnesScale) {
  no = 20;
  for (int s = 2; s <= 20; ++s) setSeries(s, kReversible);
  const auto ops = draw();
  expectFinite(ops, "20 series");
  // The potential axis spans every series' window.
  EXPECT_FLOAT_EQ(minx, -1);
  EXPECT_FLOAT_EQ(maxx, 1);
  for (int s = 2; s <= 20; ++s) {
    const platform::Color c = kolor(s % 16);
    EXPECT_GE(curve(ops, c, linethickness * pf + 1).size(), 400u) << "series " << s;
  }
  // Series 16..20 share the colours of 0..4 with other series; every series
  // is drawn, none in an undefined colour.
  EXPECT_EQ(curve(ops, kInk, linethickness * pf + 1).size() % 400, 0u);
}

TEST_F(CyclicPlot, AnUnsteppedFirstSeriesDrawsNoCurveAndScalesToTen) {
  Module1::cyclic(13, 1) = QStringLiteral("3");  // initial far outside the window
  const auto ops = draw();
  EXPECT_FLOAT_EQ(maxy, 10);
  EXPECT_FLOAT_EQ(miny, -10);
  EXPECT_TRUE(curve(ops, kInk, linethickness * pf + 1).empty());
  iscale = 1;
  draw();
  EXPECT_FLOAT_EQ(maxy, 7.5f);
  EXPECT_FLOAT_EQ(miny, -7.5f);
  EXPECT_TRUE(takeMessages().isEmpty()) << "not stepping is not an error";
}

TEST_F(CyclicPlot, AnInvalidSeriesIsReportedOnceAndTheOthersDraw) {
  no = 2;
  setSeries(2, kReversible);
  Module1::cyclic(7, 1) = QStringLiteral("-1e-5");  // D <= 0
  auto ops = draw();
  pump();
  EXPECT_EQ(takeMessages(), QStringList{QStringLiteral("Error in cyclic ")});
  expectFinite(ops, "invalid series 1");
  EXPECT_TRUE(curve(ops, kInk, linethickness * pf + 1).empty());
  EXPECT_GE(curve(ops, kolor(2), linethickness * pf + 1).size(), 400u);
  // Repaints with the same inputs (resize, expose, slider) say nothing more.
  draw();
  draw();
  pump();
  EXPECT_TRUE(takeMessages().isEmpty());
  // Corrected and broken again: reported again.
  Module1::cyclic(7, 1) = QStringLiteral("0.00001");
  draw();
  Module1::cyclic(14, 1) = QStringLiteral("-2");  // upper below lower while v > 0
  ops = draw();
  pump();
  EXPECT_EQ(takeMessages(), QStringList{QStringLiteral("Error in cyclic ")});
  expectFinite(ops, "upper below lower");
}

TEST_F(CyclicPlot, HostileInputsDrawNothingUndefined) {
  const char* hostile[][2] = {{"5", ""},   {"7", "0"},   {"14", "1"}, {"15", "1"},  {"12", "0"},
                              {"12", "-1"}, {"2", "20"}, {"8", "1e30"}, {"5", "1e38"}, {"13", ""}};
  for (int kind = 0; kind <= 2; ++kind)
    for (const auto& h : hostile) {
      setSeries(1, kExample);
      icyclic = kind;
      Module1::cyclic(QString::fromLatin1(h[0]).toInt(), 1) = QString::fromLatin1(h[1]);
      const auto ops = draw();
      expectFinite(ops, h[0]);
      EXPECT_TRUE(std::isfinite(minx) && std::isfinite(maxx) && std::isfinite(miny) && std::isfinite(maxy))
          << kind << " " << h[0];
      pump();
      takeMessages();
    }
}

TEST_F(CyclicPlot, EqualLimitsDrawTheFrameWithoutACurve) {
  Module1::cyclic(14, 1) = QStringLiteral("0.5");
  Module1::cyclic(15, 1) = QStringLiteral("0.5");
  Module1::cyclic(13, 1) = QStringLiteral("0.5");
  const auto ops = draw();
  EXPECT_FLOAT_EQ(minx, -1.5f);
  EXPECT_FLOAT_EQ(maxx, 1.5f);
  EXPECT_TRUE(curve(ops, kInk, linethickness * pf + 1).empty());
  EXPECT_GT(count(ops, DrawKind::Line), 0);
}

// ---------------------------------------------------------------- V(t)

TEST_F(CyclicPlot, PotentialTimeSpansTheLongestSweep) {
  icyclic = 1;
  no = 2;
  setSeries(2, kReversible);
  Module1::cyclic(12, 2) = QStringLiteral("0.01");  // 200 s
  const auto ops = draw();
  expectFinite(ops, "V(t)");
  // Series 1's potentials set the scale: -1 .. 1.
  EXPECT_FLOAT_EQ(miny, -1);
  EXPECT_FLOAT_EQ(maxy, 1);
  // Series 1 lasts 40 s of the 200 s span: its last point at a fifth of the box.
  const auto first = curve(ops, kInk, linethickness * pf);
  ASSERT_EQ(first.size(), 400u);
  EXPECT_NEAR(first.back().x2, xw(0.2f), 0.01);
  const auto second = curve(ops, kolor(2), linethickness * pf);
  ASSERT_EQ(second.size(), 400u);
  EXPECT_NEAR(second.back().x2, xw(1.0f), 0.01);
}

TEST_F(CyclicPlot, PotentialTimeOfAConstantPotentialHasAUnitRange) {
  icyclic = 1;
  Module1::cyclic(14, 1) = QStringLiteral("0.2");
  Module1::cyclic(15, 1) = QStringLiteral("0.2");
  Module1::cyclic(13, 1) = QStringLiteral("0.2");
  const auto ops = draw();
  expectFinite(ops, "frozen");
  EXPECT_FLOAT_EQ(maxy - miny, 1.0f);
}

// ---------------------------------------------------------------- C(x)

class CyclicProfiles : public CyclicPlot {
 protected:
  void SetUp() override {
    CyclicPlot::SetUp();
    icyclic = 2;
  }
  static std::vector<DrawOp> profileLines(const std::vector<DrawOp>& ops) {
    std::vector<DrawOp> out;
    for (const DrawOp& o : ops)
      if (o.kind == DrawKind::Line && o.color.r + o.color.g + o.color.b >= 128 && !(o.color == kInk)) out.push_back(o);
    return out;
  }
  // The profiles as drawn: runs of joined segments of one colour and pen.
  struct Drawn {
    platform::Color color;
    double pen = 0;
    std::vector<double> xs, ys;
    size_t segments() const { return xs.size() - 1; }
  };
  static std::vector<Drawn> drawnProfiles(const std::vector<DrawOp>& ops) {
    std::vector<Drawn> out;
    for (const DrawOp& o : profileLines(ops)) {
      if (out.empty() || !(out.back().color == o.color) || out.back().pen != o.pen || out.back().xs.back() != o.x1 ||
          out.back().ys.back() != o.y1)
        out.push_back(Drawn{o.color, o.pen, {o.x1}, {o.y1}});
      out.back().xs.push_back(o.x2);
      out.back().ys.push_back(o.y2);
    }
    return out;
  }
  // Example 1 as the paint simulates it.
  static cyclic::CyclicResult example() {
    cyclic::CyclicInput in;
    for (int k = 0; k <= 16; ++k) in.text[static_cast<size_t>(k)] = QString::fromUtf8(kExample[k]);
    in.ires = ires;
    return cyclic::simulateCyclic(in);
  }
  // Every point of profile t of `a` (squeezed and shifted across the box as
  // the offset mode does) lies within half a pixel of the drawn polyline,
  // which starts and ends at the profile's ends: thinning the segments
  // changes nothing visible.
  static void expectTraces(const Drawn& d, const cyclic::CyclicResult& r, const state::Array2<float>& a, int t,
                           float squeeze, float shift) {
    const float depth = static_cast<float>(double(r.M) * r.dx * 0.5);
    const float top = 1000 * r.C;
    const float* c = a.data() + static_cast<size_t>(t) * (r.M + 1);
    auto px = [&](int j) { return double(xw(j * r.dx / depth * squeeze + shift)); };
    auto py = [&](int j) { return double(yh((top - 1000 * c[j]) / top)); };
    EXPECT_DOUBLE_EQ(d.xs.front(), px(0));
    EXPECT_DOUBLE_EQ(d.ys.front(), py(0));
    EXPECT_DOUBLE_EQ(d.xs.back(), px(r.M - 1));
    EXPECT_DOUBLE_EQ(d.ys.back(), py(r.M - 1));
    for (int j = 0; j < r.M; ++j) {
      const double x = px(j), y = py(j);
      double nearest = HUGE_VAL;
      for (size_t k = 0; k + 1 < d.xs.size(); ++k) {
        const double ax = d.xs[k], ay = d.ys[k], bx = d.xs[k + 1] - ax, by = d.ys[k + 1] - ay;
        const double len2 = bx * bx + by * by;
        const double f = len2 > 0 ? std::clamp(((x - ax) * bx + (y - ay) * by) / len2, 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, std::hypot(x - ax - f * bx, y - ay - f * by));
      }
      ASSERT_LE(nearest, 0.5) << "step " << t << ", point " << j;
    }
  }
};

TEST_F(CyclicProfiles, OneProfilePerTenStepsBrighteningWithTime) {
  IUPAC = 0;
  icxbutton = 2;  // Red2 with IUPAC off: the bulk species of example 1 (state 3)
  const auto ops = draw();
  expectFinite(ops, "C(x)");
  const auto drawn = drawnProfiles(ops);
  // 41 profiles of 40 points, in green from level 128 to 255.
  ASSERT_EQ(drawn.size(), 41u);
  EXPECT_EQ(drawn.front().color, platform::RGB(0, 128, 0));
  EXPECT_EQ(drawn.back().color, platform::RGB(0, 255, 0));
  const cyclic::CyclicResult r = example();
  ASSERT_EQ(r.M, 40);
  size_t segments = 0;
  for (size_t p = 0; p < drawn.size(); ++p) {
    expectTraces(drawn[p], r, r.dcr2, static_cast<int>(p) * 10, 1, 0);
    segments += drawn[p].segments();
  }
  EXPECT_EQ(drawn.front().segments(), 1u) << "the bulk at the start is one straight line";
  EXPECT_LT(segments, 41u * 39u / 2) << "straight stretches are merged";
  // Bulk Red2 at 10 mmol/L: the top of the box; maxy is the inset's range now.
  EXPECT_NEAR(drawn.front().ys.back(), yh(0.0f), 0.01);
  // The inset spans the profile depth and the sweep window.
  EXPECT_FLOAT_EQ(minx, -1);
  EXPECT_FLOAT_EQ(maxx, 1);
  EXPECT_EQ(count(ops, DrawKind::OvalOutline), 1) << "the chosen time on the inset";
}

TEST_F(CyclicProfiles, OffsetModeDrawsThreeSpeciesInTheirHues) {
  icxbutton = 3;
  const auto ops = draw();
  const auto drawn = drawnProfiles(ops);
  ASSERT_EQ(drawn.size(), 3u * 41u);
  EXPECT_TRUE(hasText(ops, QStringLiteral("Distance from electrode")));
  EXPECT_TRUE(hasText(ops, QStringLiteral("10"))) << "the top tick reads the bulk concentration";
  // Each step draws Ox1 (blue), Red1 (red), Red2 (green), each in its third
  // of the box: its place counted from the left, reversed with IUPAC on.
  const cyclic::CyclicResult r = example();
  const state::Array2<float>* arrays[3] = {&r.dco, &r.dco2, &r.dcr2};  // state 3: Red1 is in dco2
  for (size_t p = 0; p < drawn.size(); ++p) {
    const int s = static_cast<int>(p % 3);
    const platform::Color c = drawn[p].color;
    EXPECT_EQ((c.b > 0) + (c.r > 0) + (c.g > 0), 1) << p;
    EXPECT_GT(s == 0 ? c.b : s == 1 ? c.r : c.g, 0) << p;
    const int place = IUPAC != 0 ? 2 - s : s;
    expectTraces(drawn[p], r, *arrays[s], static_cast<int>(p / 3) * 10, 1.0f / 3, 0.25f * place);
  }
}

TEST_F(CyclicProfiles, TheSlidersStepIsDrawnThickAndLabelledAfterTheScreenPaint) {
  Window1* main = Window1::instance();
  main->setWidth(1000);
  main->setHeight(750);
  main->Slider1()->setRange(0, 400);
  main->Slider1()->setValue(13);  // between profiles: the nearest is step 10
  windowCyclicisopen = false;
  const auto ops = draw();
  const auto drawn = drawnProfiles(ops);
  ASSERT_EQ(drawn.size(), 41u);
  const double thin = drawn.front().pen;
  int thick = 0;
  for (const Drawn& d : drawn) thick += d.pen > thin;
  EXPECT_EQ(thick, 1) << "one profile drawn thick";
  EXPECT_EQ(drawn[1].pen, thin + 2 * pf) << "the second profile (step 10)";
  // Nothing changed during the paint; the event loop applies it.
  const cyclic::ScreenState* pending = cyclic::pendingScreenState();
  ASSERT_NE(pending, nullptr);
  EXPECT_TRUE(pending->slider);
  pump();
  QSlider* slider = main->Slider1();
  EXPECT_EQ(slider->maximum(), 400);
  EXPECT_EQ(slider->pageStep(), 10);
  EXPECT_EQ(slider->value(), 13);
  EXPECT_EQ(slider->x(), static_cast<int>(0.65 * main->Width()));
  EXPECT_EQ(slider->width(), static_cast<int>(0.25 * main->Width()));
  // 13 of 400 steps of 40 s: 1.3 s, shown as 1; the potential of step 10.
  const cyclic::CyclicResult r = cyclic::simulateCyclic([] {
    cyclic::CyclicInput in;
    for (int k = 0; k <= 16; ++k) in.text[static_cast<size_t>(k)] = QString::fromUtf8(kExample[k]);
    return in;
  }());
  EXPECT_EQ(main->Label1()->text(),
            QStringLiteral("1 seconds, ") + platform::Str(r.vv(10)) + QStringLiteral(" volts"));
  EXPECT_EQ(main->Label1()->y(), slider->y() + slider->height());
}

TEST_F(CyclicProfiles, TheMainWindowIsReachedThroughTheLinkAlone) {
  // A stand-in link: the main window's slider at step 27 on an 800-pixel
  // window, or no main window at all.
  const plot::MainWindowLink saved = plot::mainWindowLink();
  plot::ScopeExit restore{[&] {
    plot::setMainWindowLink(saved);
    WindowEDataisopen = false;
  }};
  WindowEDataisopen = true;  // the data window's flag: the paint lists its rows
  const cyclic::CyclicResult r = example();
  for (const bool mainWindow : {true, false}) {
    std::optional<plot::TimeSlider> placed;
    std::optional<size_t> blocks;
    plot::MainWindowLink link;
    link.sliderValue = [&]() -> std::optional<int> {
      if (mainWindow) return 27;
      return std::nullopt;
    };
    link.width = [&]() -> std::optional<int> {
      if (mainWindow) return 800;
      return std::nullopt;
    };
    link.placeSlider = [&](const plot::TimeSlider& s) { placed = s; };
    link.dataTable = [&](cyclic::Table t) { blocks = t.size(); };
    plot::setMainWindowLink(link);
    const auto drawn = drawnProfiles(draw());
    EXPECT_FALSE(placed.has_value() || blocks.has_value()) << "nothing reaches a widget during the paint";
    pump();
    ASSERT_TRUE(placed.has_value()) << mainWindow;
    EXPECT_EQ(blocks, std::optional<size_t>(1)) << "the one series of the profiles";
    // Step 27 shows the profile of step 30 thick; without a main window, step 0.
    const int step = mainWindow ? 30 : 0;
    ASSERT_EQ(drawn.size(), 41u);
    size_t thick = 0;
    for (size_t k = 1; k < drawn.size(); ++k)
      if (drawn[k].pen > drawn[thick].pen) thick = k;
    EXPECT_EQ(thick, static_cast<size_t>(step / 10)) << mainWindow;
    const int width = mainWindow ? 800 : canvaswidth;
    EXPECT_EQ(placed->left, static_cast<int>(0.65 * width));
    EXPECT_EQ(placed->width, static_cast<int>(0.25 * width));
    EXPECT_EQ(placed->steps, 400);
    EXPECT_EQ(placed->stride, 10);
    // 27 of 400 steps of 40 s: 2.7 s, shown as 3.
    EXPECT_EQ(placed->label, (mainWindow ? QStringLiteral("3 seconds, ") : QStringLiteral("0 seconds, ")) +
                                 platform::Str(r.vv(step)) + QStringLiteral(" volts"));
  }
}

TEST_F(CyclicProfiles, AnExportLeavesTheSliderAndLabelAlone) {
  Window1* main = Window1::instance();
  main->Slider1()->setGeometry(1, 2, 3, 23);
  main->Label1()->setText(QStringLiteral("untouched"));
  pf = 2;
  draw();
  pf = 1;
  EXPECT_EQ(cyclic::pendingScreenState(), nullptr);
  pump();
  EXPECT_EQ(main->Slider1()->x(), 1);
  EXPECT_EQ(main->Label1()->text(), QStringLiteral("untouched"));
}

TEST_F(CyclicProfiles, TheConcentrationTitleEndsShortOfTheBox) {
  // "mmol/L" with a blank before it is wider than the margin left of the box
  // at every canvas size; with the larger font steps even without it.
  for (int font : {-2, 0, 2})
    for (int button : {0, 3}) {
      SCOPED_TRACE("font step " + std::to_string(font) + ", species button " + std::to_string(button));
      ifont = font;
      plot::setCanvasMetrics(800, 600);
      icxbutton = button;
      // In the plot's text size, as the main window's paint sets it.
      platform::Graphics g(canvaswidth, canvasheight);
      g.setFontSize(textfontsize);
      g.startRecording();
      displaycyclic(g);
      const auto ops = g.ops();
      int titles = 0;
      for (const DrawOp& op : ops) {
        if (op.kind != DrawKind::Text || op.text.trimmed() != QLatin1String("mmol/L")) continue;
        ++titles;
        platform::Graphics m(100, 100);
        m.setFontSize(op.fontSize);
        EXPECT_GE(op.x1, x0);
        // The box's left edge is drawn with a pen of 1 pixel centred on xw(0).
        EXPECT_LT(op.x1 + m.textWidth(op.text), xw(0) - 1);
        EXPECT_GE(op.fontSize, textfontsize - 2) << "still the plot's text, not a footnote";
      }
      EXPECT_EQ(titles, 1);
    }
  pump();
  takeMessages();
}

TEST_F(CyclicProfiles, CaptionsFollowTheStartingStateAndConvention) {
  struct Case {
    int state;
    bool iupac;
    const char* captions[3];
  } cases[] = {
      {0, false, {"Initial", "Reduced", "Twice reduced"}},
      {0, true, {"Twice reduced", "Reduced", "Initial"}},
      {2, false, {"Oxidized", "Initial", "Reduced"}},
      {3, false, {"Twice oxidized", "Oxidized", "Initial"}},
      {3, true, {"Initial", "Oxidized", "Twice oxidized"}},
  };
  for (const Case& c : cases) {
    const auto got = cyclic::speciesCaptions(c.state, c.iupac);
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(got[k], QString::fromLatin1(c.captions[k])) << c.state;
  }
  EXPECT_TRUE(cyclic::speciesCaptions(4, false)[0].isEmpty());
}

TEST_F(CyclicProfiles, NoBulkConcentrationOrDepthStillDrawsAFrame) {
  for (const auto& [k, text] : {std::pair{5, "0"}, std::pair{7, "0"}, std::pair{14, "-1"}}) {
    setSeries(1, kExample);
    Module1::cyclic(k, 1) = QString::fromLatin1(text);
    for (int button : {0, 3}) {
      icxbutton = button;
      const auto ops = draw();
      expectFinite(ops, text);
      EXPECT_TRUE(std::isfinite(maxy) && std::isfinite(miny)) << k;
    }
  }
  pump();
  takeMessages();
}

}  // namespace
