// The family table: which family, window, renderer and help page each type
// has, the two dispatch ranges of the paint and of the printer, and what a
// type whose family is not built yet does everywhere the table is read.

#include <gtest/gtest.h>

#include <set>

#include "keep/textfile.h"
#include "platform/graphics.h"
#include "plot/display.h"
#include "plot/display10.h"
#include "plot/families.h"
#include "plot/metrics.h"
#include "plot/output.h"
#include "shell/commands.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/fixture.h"
#include "windows/misc/windowmessage.h"

using plot::Drawing;
using plot::Family;
using plot::HelpPage;
using plot::WindowKind;

namespace {

constexpr plot::Renderer kAcidBase = &Module1::display;
constexpr plot::Renderer kMetalLigand = &Module1::display10;

TEST(FamilyTable, EachTypeHasItsFamilyWindowAndHelpPage) {
  struct Case {
    int type;
    std::optional<Family> family;
    std::optional<WindowKind> window;
    HelpPage help;
    int titleSlot;
  } cases[] = {
      {0, {}, {}, HelpPage::None, -1},
      {1, Family::AcidBase, WindowKind::Ka, HelpPage::AcidBase, 0},
      {10, Family::AcidBase, WindowKind::Ka, HelpPage::AcidBase, 0},
      {11, Family::MetalLigand, WindowKind::Kf, HelpPage::MetalLigand, 1},
      {19, Family::MetalLigand, WindowKind::Kf, HelpPage::MetalLigand, 1},
      {20, {}, {}, HelpPage::None, -1},
      {21, Family::MasterIon, WindowKind::K, HelpPage::Closes, 2},
      {23, Family::Precipitation, WindowKind::Ks, HelpPage::Solubility, 4},
      {24, Family::Precipitation, WindowKind::Ks, HelpPage::Solubility, 4},
      {28, Family::MasterIon, WindowKind::K, HelpPage::Closes, 2},
      {29, Family::Options, {}, HelpPage::Closes, -1},
      {30, {}, {}, HelpPage::None, -1},
      {31, Family::Redox, WindowKind::E, HelpPage::Redox, 3},
      {33, Family::RedoxTitration, WindowKind::R, HelpPage::Redox, 5},
      {35, Family::Redox, WindowKind::E, HelpPage::Redox, 3},
      {36, Family::Cyclic, WindowKind::Cyclic, HelpPage::Redox, 6},
      {38, Family::Redox, WindowKind::E, HelpPage::Redox, 3},
      {39, Family::Pourbaix, WindowKind::P, HelpPage::Redox, 7},
      {40, Family::RedoxTitration, WindowKind::R, HelpPage::Redox, 5},
      {41, Family::Definitions, {}, HelpPage::None, -1},
      {54, Family::Definitions, {}, HelpPage::None, -1},
      {55, {}, {}, HelpPage::None, -1},
      {60, {}, {}, HelpPage::None, -1},
  };
  for (const Case& c : cases) {
    const plot::FamilyRow* f = plot::familyOf(c.type);
    ASSERT_EQ(f != nullptr, c.family.has_value()) << "type " << c.type;
    EXPECT_EQ(plot::helpPageOf(c.type), c.help) << "type " << c.type;
    if (f == nullptr) continue;
    EXPECT_EQ(f->family, *c.family) << "type " << c.type;
    EXPECT_EQ(f->inputWindow, c.window) << "type " << c.type;
    EXPECT_EQ(f->titleSlot, c.titleSlot) << "type " << c.type;
  }
}

TEST(FamilyTable, PaintAndPrinterKeepTheirOwnRanges) {
  // The paint leaves 29 and 30 to the start text and hands 20-28 and 31-40
  // to the master-ion and redox renderers; the printer and the exports hand
  // them 20-29 and 30-40.
  struct Case {
    int type;
    Drawing paint;
    Drawing output;
    bool sameRendererAsType;  // both reach the renderer of `like`
    int like;
  } cases[] = {
      {0, Drawing::StartText, Drawing::Nothing, false, 0},
      {1, Drawing::Plot, Drawing::Plot, true, 1},
      {10, Drawing::Plot, Drawing::Plot, true, 1},
      {11, Drawing::Plot, Drawing::Plot, true, 11},
      {19, Drawing::Plot, Drawing::Plot, true, 11},
      {20, Drawing::Plot, Drawing::Plot, true, 21},
      {28, Drawing::Plot, Drawing::Plot, true, 21},
      {29, Drawing::StartText, Drawing::Plot, false, 21},
      {30, Drawing::StartText, Drawing::Plot, false, 31},
      {31, Drawing::Plot, Drawing::Plot, true, 31},
      {40, Drawing::Plot, Drawing::Plot, true, 31},
      {41, Drawing::Picture, Drawing::Picture, false, 0},
      {59, Drawing::Picture, Drawing::Picture, false, 0},
      {60, Drawing::Nothing, Drawing::Picture, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plot::paintDrawing(c.type).what, c.paint) << "type " << c.type;
    EXPECT_EQ(plot::outputDrawing(c.type).what, c.output) << "type " << c.type;
    if (c.sameRendererAsType) {
      EXPECT_EQ(plot::paintDrawing(c.type).renderer, plot::familyOf(c.like)->renderer) << "type " << c.type;
    }
    if (c.output == Drawing::Plot) {
      EXPECT_EQ(plot::outputDrawing(c.type).renderer, plot::familyOf(c.like)->renderer) << "type " << c.type;
    }
  }
  EXPECT_EQ(plot::paintDrawing(3).renderer, kAcidBase);
  EXPECT_EQ(plot::outputDrawing(17).renderer, kMetalLigand);
}

TEST(FamilyTable, FamiliesDoNotShareTypesWindowsOrKeepKinds) {
  std::set<int> types, kinds;
  std::set<WindowKind> windows;
  for (const plot::FamilyRow& f : plot::families()) {
    for (int t = 0; t < 64; ++t) {
      if (f.types.contains(t)) {
        EXPECT_TRUE(types.insert(t).second) << f.name << " type " << t;
      }
      if (f.keepKinds.contains(t)) {
        EXPECT_TRUE(kinds.insert(t).second) << f.name << " keep kind " << t;
      }
      // Every menu flag of a family is about its own types.
      for (const plot::TypeSet* flags : {&f.overlay, &f.overlayRepaint, &f.sharesActivity, &f.indicator}) {
        if (flags->contains(t)) {
          EXPECT_TRUE(f.types.contains(t)) << f.name << " flag on type " << t;
        }
      }
      // Its types are drawn by its renderer wherever the paint draws a plot.
      if (f.types.contains(t) && plot::paintDrawing(t).what == Drawing::Plot) {
        EXPECT_EQ(plot::paintDrawing(t).renderer, f.renderer) << f.name << " type " << t;
      }
    }
    if (f.inputWindow) {
      EXPECT_TRUE(windows.insert(*f.inputWindow).second) << f.name;
    }
  }
  // Each window closes once, and the input windows are among them.
  std::set<WindowKind> closing;
  for (const plot::WindowRow& w : plot::familyWindows()) EXPECT_TRUE(closing.insert(w.kind).second);
  for (WindowKind k : windows) EXPECT_TRUE(closing.count(k)) << static_cast<int>(k);
}

TEST(FamilyTable, SolvePairsAndMenuFlags) {
  struct Case {
    int type;
    int distribution, log;  // its Solve pair; 0 for none
    bool overlay, repaint, shares, indicator;
  } cases[] = {
      {1, 0, 0, true, true, false, false},     {5, 5, 6, true, true, true, false},
      {8, 7, 8, true, true, false, false},     {9, 0, 0, false, true, false, true},
      {10, 0, 0, true, true, false, true},     {14, 0, 0, true, true, false, true},
      {16, 15, 16, false, true, true, false},  {18, 17, 18, false, true, false, false},
      {19, 0, 0, false, false, false, true},   {23, 0, 0, true, true, false, true},
      {24, 0, 0, false, false, false, true},   {26, 25, 26, true, true, true, false},
      {27, 27, 28, false, false, false, false}, {35, 0, 0, true, true, false, false},
      {37, 37, 38, false, true, false, false}, {40, 0, 0, false, false, false, true},
  };
  for (const Case& c : cases) {
    const plot::SolvePair* pair = plot::solvePairOf(c.type);
    EXPECT_EQ(pair != nullptr, c.distribution != 0) << "type " << c.type;
    if (pair != nullptr) {
      EXPECT_EQ(pair->distribution, c.distribution) << "type " << c.type;
      EXPECT_EQ(pair->log, c.log) << "type " << c.type;
    }
    const plot::FamilyRow* f = plot::familyOf(c.type);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->overlay.contains(c.type), c.overlay) << "type " << c.type;
    EXPECT_EQ(f->overlayRepaint.contains(c.type), c.repaint) << "type " << c.type;
    EXPECT_EQ(f->sharesActivity.contains(c.type), c.shares) << "type " << c.type;
    EXPECT_EQ(f->indicator.contains(c.type), c.indicator) << "type " << c.type;
  }
  EXPECT_TRUE(plot::exportable(1) && plot::exportable(40) && !plot::exportable(0) && !plot::exportable(41));
  EXPECT_TRUE(plot::printable(41) && plot::printable(54) && !plot::printable(55) && !plot::printable(0));
}

class UnbuiltFamilies : public testing_support::TarvoTest {};

TEST_F(UnbuiltFamilies, TheirTypesDrawBlankAndOpenNothing) {
  // Types that stand in no family's plot (20 between two families, 29 and
  // 30 the calculators' codes): every place that reads the table must cope,
  // not crash and not draw.
  Window1* main = Window1::instance();
  main->setWidth(640);
  main->setHeight(480);
  Module1::screen();
  for (int t : {20, 29, 30}) {
    Module1::itype = t;
    Module1::no = Module1::no2 = 1;
    platform::Graphics screen(Module1::canvaswidth, Module1::canvasheight);
    screen.startRecording();
    main->paintPlot(screen);
    // The white canvas, and the start text for 29 and 30.
    ASSERT_FALSE(screen.ops().empty()) << t;
    EXPECT_EQ(screen.ops().front().kind, platform::DrawKind::Rect) << t;
    for (size_t i = 1; i < screen.ops().size(); ++i)
      EXPECT_EQ(screen.ops()[i].kind, platform::DrawKind::Text) << "type " << t << " op " << i;
    EXPECT_EQ(screen.ops().size() > 1, t == 29 || t == 30) << t;

    platform::Graphics page(Module1::canvaswidth, Module1::canvasheight);
    page.startRecording();
    plot::drawForOutput(page);
    EXPECT_TRUE(page.ops().empty()) << t;

    // 29 and 30 are also the keep codes of the calculators, which have
    // their records.
    EXPECT_EQ(keep::hasRecord(t), t == 29 || t == 30) << t;
    if (!keep::hasRecord(t)) Module1::textfile(t);  // asks for no file: the script would fail on a dialog
    shell::commands::run();
    shell::commands::overlay();
    EXPECT_FALSE(Module1::windowKisopen || Module1::windowKsisopen || Module1::windowEisopen ||
                 Module1::windowRisopen || Module1::windowPisopen || Module1::windowCyclicisopen)
        << t;
  }
  Module1::itype = 0;
}

}  // namespace
