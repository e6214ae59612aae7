// The type table: which family, window, draw function, help page, keep
// record, menu flags and frame options each type has; the style switches;
// and what a type that stands in no family does everywhere the table is read.

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "keep/textfile.h"
#include "platform/graphics.h"
#include "plot/display.h"
#include "plot/display10.h"
#include "plot/display20.h"
#include "plot/display30.h"
#include "plot/frameoptions.h"
#include "plot/metrics.h"
#include "plot/output.h"
#include "shell/commands.h"
#include "shell/typetable.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/fixture.h"

using types::Drawing;
using types::Family;
using types::HelpPage;
using types::PlotStyle;
using types::WindowKind;
using YAxis = plot::FrameOptions::YAxis;
using LogLegend = plot::FrameOptions::LogLegend;

namespace {

TEST(TypeTable, EachRowSitsAtItsType) {
  int expected = 0;
  for (const types::TypeRow& r : types::rows()) {
    EXPECT_EQ(r.type, expected) << "row " << expected;
    EXPECT_EQ(&types::row(r.type), &r);
    ++expected;
  }
  EXPECT_EQ(expected, 55) << "types 0-40 and the Definitions pictures 41-54";
}

TEST(TypeTable, EachTypeHasItsFamilyWindowHelpPageAndSlots) {
  struct Case {
    int type;
    Family family;
    std::optional<WindowKind> window;
    HelpPage help;
    int titleSlot, noteSlot;
  } cases[] = {
      {0, Family::None, {}, HelpPage::None, -1, 0},
      {1, Family::AcidBase, WindowKind::Ka, HelpPage::AcidBase, 0, 0},
      {10, Family::AcidBase, WindowKind::Ka, HelpPage::AcidBase, 0, 0},
      {11, Family::MetalLigand, WindowKind::Kf, HelpPage::MetalLigand, 1, 1},
      {19, Family::MetalLigand, WindowKind::Kf, HelpPage::MetalLigand, 1, 1},
      {20, Family::None, {}, HelpPage::None, -1, 2},
      {21, Family::MasterIon, WindowKind::K, HelpPage::Closes, 2, 2},
      // The precipitation files are named after the master-ion note.
      {23, Family::Precipitation, WindowKind::Ks, HelpPage::Solubility, 4, 2},
      {24, Family::Precipitation, WindowKind::Ks, HelpPage::Solubility, 4, 2},
      {28, Family::MasterIon, WindowKind::K, HelpPage::Closes, 2, 2},
      {29, Family::Options, {}, HelpPage::Closes, -1, 2},
      {30, Family::None, {}, HelpPage::None, -1, 3},
      {31, Family::Redox, WindowKind::E, HelpPage::Redox, 3, 3},
      {33, Family::RedoxTitration, WindowKind::R, HelpPage::Redox, 5, 3},
      {35, Family::Redox, WindowKind::E, HelpPage::Redox, 3, 3},
      {36, Family::Cyclic, WindowKind::Cyclic, HelpPage::Redox, 6, 3},
      {38, Family::Redox, WindowKind::E, HelpPage::Redox, 3, 3},
      {39, Family::Pourbaix, WindowKind::P, HelpPage::Redox, 7, 3},
      {40, Family::RedoxTitration, WindowKind::R, HelpPage::Redox, 5, 4},
      {41, Family::Definitions, {}, HelpPage::None, -1, 4},
      {54, Family::Definitions, {}, HelpPage::None, -1, 5},
      {55, Family::None, {}, HelpPage::None, -1, -1},
      {60, Family::None, {}, HelpPage::None, -1, -1},
      {-1, Family::None, {}, HelpPage::None, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type);
    const types::TypeRow& r = types::row(c.type);
    EXPECT_EQ(r.family, c.family);
    EXPECT_EQ(r.inputWindow, c.window);
    EXPECT_EQ(r.help, c.help);
    EXPECT_EQ(r.frame.titleSlot, c.titleSlot);
    EXPECT_EQ(r.noteSlot, c.noteSlot);
  }
}

TEST(TypeTable, PaintAndPageDrawEachTypeWithItsOwnFunction) {
  // The paint leaves 29 and 30 to the start text; a printed page and the
  // exports draw them with the renderer of their neighbours.
  struct Case {
    int type;
    Drawing paint;
    Drawing output;
    types::Renderer draw;
  } cases[] = {
      {0, Drawing::StartText, Drawing::Nothing, nullptr},
      {1, Drawing::Plot, Drawing::Plot, &Module1::display},
      {10, Drawing::Plot, Drawing::Plot, &Module1::display},
      {11, Drawing::Plot, Drawing::Plot, &Module1::display10},
      {19, Drawing::Plot, Drawing::Plot, &Module1::display10},
      {20, Drawing::Plot, Drawing::Plot, &Module1::display20},
      {24, Drawing::Plot, Drawing::Plot, &Module1::display20},
      {28, Drawing::Plot, Drawing::Plot, &Module1::display20},
      {29, Drawing::StartText, Drawing::Plot, &Module1::display20},
      {30, Drawing::StartText, Drawing::Plot, &Module1::display30},
      {31, Drawing::Plot, Drawing::Plot, &Module1::displayRedoxPotential},
      {34, Drawing::Plot, Drawing::Plot, &Module1::displayRedoxTitration},
      {35, Drawing::Plot, Drawing::Plot, &Module1::displayFrost},
      {36, Drawing::Plot, Drawing::Plot, &Module1::displayVoltammetry},
      {38, Drawing::Plot, Drawing::Plot, &Module1::displayRedoxPotential},
      {39, Drawing::Plot, Drawing::Plot, &Module1::displayPourbaix},
      {40, Drawing::Plot, Drawing::Plot, &Module1::displayRedoxTitration},
      {41, Drawing::Picture, Drawing::Picture, nullptr},
      {54, Drawing::Picture, Drawing::Picture, nullptr},
      {60, Drawing::Nothing, Drawing::Picture, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type);
    const types::TypeRow& r = types::row(c.type);
    EXPECT_EQ(r.paint, c.paint);
    EXPECT_EQ(r.output, c.output);
    EXPECT_EQ(r.draw, c.draw);
  }
  EXPECT_TRUE(types::exportable(1) && types::exportable(40) && !types::exportable(0) && !types::exportable(41));
  EXPECT_TRUE(types::printable(41) && types::printable(54) && !types::printable(55) && !types::printable(0));
}

TEST(TypeTable, FlagsKeepsAndWindowsBelongToTheirFamilies) {
  std::set<WindowKind> closing;
  for (const types::WindowRow& w : types::familyWindows()) EXPECT_TRUE(closing.insert(w.kind).second);
  for (const types::TypeRow& r : types::rows()) {
    SCOPED_TRACE(::testing::Message() << "type " << r.type);
    // A type of no family offers no menu item and opens no window.
    if (r.family == Family::None || r.family == Family::Definitions) {
      EXPECT_FALSE(r.overlay || r.overlayRepaint || r.sharesActivity || r.indicator);
      EXPECT_FALSE(r.inputWindow.has_value());
    }
    // Every input window closes with the others.
    if (r.inputWindow) {
      EXPECT_TRUE(closing.count(*r.inputWindow));
    }
    // Records only for the types whose family writes them, and the two
    // calculator codes.
    EXPECT_EQ(r.keep != nullptr, r.inputWindow.has_value() || r.type == 29 || r.type == 30);
    EXPECT_EQ(types::keepWriter(r.type), r.keep);
  }
}

TEST(TypeTable, StylePartnersSwitchBothWaysWithinTheirFamily) {
  std::set<int> paired;
  for (const types::TypeRow& r : types::rows()) {
    SCOPED_TRACE(::testing::Message() << "type " << r.type);
    if (r.stylePartner == 0) {
      EXPECT_EQ(types::inStyle(r.type, PlotStyle::Log, r.family), r.type);
      EXPECT_EQ(types::inStyle(r.type, PlotStyle::Distribution, r.family), r.type);
      continue;
    }
    paired.insert(r.type);
    const types::TypeRow& partner = types::row(r.stylePartner);
    EXPECT_EQ(partner.stylePartner, r.type);
    EXPECT_EQ(partner.family, r.family);
    ASSERT_NE(r.style, PlotStyle::None);
    EXPECT_NE(partner.style, r.style);
    EXPECT_EQ(types::inStyle(r.type, r.style, r.family), r.type);
    EXPECT_EQ(types::inStyle(r.type, partner.style, r.family), partner.type);
    // Another family's window leaves the type alone.
    EXPECT_EQ(types::inStyle(r.type, partner.style, Family::Pourbaix), r.type);
  }
  EXPECT_EQ(paired, (std::set<int>{5, 6, 7, 8, 15, 16, 17, 18, 25, 26, 27, 28, 37, 38}));
}

TEST(TypeTable, MenuFlags) {
  struct Case {
    int type;
    bool overlay, repaint, shares, indicator;
  } cases[] = {
      {1, true, true, false, false},   {5, true, true, true, false},    {8, true, true, false, false},
      {9, false, true, false, true},   {10, true, true, false, true},   {14, true, true, false, true},
      {16, false, true, true, false},  {18, false, true, false, false}, {19, false, false, false, true},
      {23, true, true, false, true},   {24, false, false, false, true}, {26, true, true, true, false},
      {27, false, false, false, false}, {35, true, true, false, false}, {37, false, true, false, false},
      {40, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type);
    const types::TypeRow& r = types::row(c.type);
    EXPECT_EQ(r.overlay, c.overlay);
    EXPECT_EQ(r.overlayRepaint, c.repaint);
    EXPECT_EQ(r.sharesActivity, c.shares);
    EXPECT_EQ(r.indicator, c.indicator);
  }
}

TEST(TypeTable, FrameOptionsOfEachKindOfPlot) {
  struct Case {
    int type;
    YAxis yAxis;
    LogLegend logLegend;
    int band;      // indicator slot
    double half;   // band half width
  } cases[] = {
      {0, YAxis::IndexedFractions, LogLegend::None, 0, 1.0},
      {3, YAxis::IndexedFractions, LogLegend::None, 0, 1.0},
      {10, YAxis::IndexedFractions, LogLegend::None, 1, 1.0},
      {14, YAxis::IndexedFractions, LogLegend::None, 1, 1.0},
      {20, YAxis::IndexedFractions, LogLegend::None, 2, 1.0},
      {22, YAxis::SpeciesFractions, LogLegend::MasterIonThenSpecies, 2, 1.0},
      {23, YAxis::Precipitation, LogLegend::MasterIonThenSpecies, 2, 1.0},
      {29, YAxis::SpeciesFractions, LogLegend::MasterIonThenSpecies, 2, 1.0},
      {30, YAxis::SpeciesFractions, LogLegend::Species, 3, 1.0},
      {32, YAxis::SpeciesFractions, LogLegend::Species, 3, 0.05916},
      {33, YAxis::Range, LogLegend::Species, 3, 0.05916},
      {35, YAxis::Range, LogLegend::Species, 3, 0.05916},
      {36, YAxis::Range, LogLegend::Species, 3, 0.05916},
      {39, YAxis::Range, LogLegend::Species, 3, 0.05916},
      {40, YAxis::Range, LogLegend::Species, 4, 0.05916},
      {45, YAxis::IndexedFractions, LogLegend::None, 4, 0.05916},
      {60, YAxis::IndexedFractions, LogLegend::None, -1, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type);
    const plot::FrameOptions& f = types::row(c.type).frame;
    EXPECT_EQ(f.yAxis, c.yAxis);
    EXPECT_EQ(f.logLegend, c.logLegend);
    EXPECT_EQ(f.indicatorSlot, c.band);
    EXPECT_EQ(f.indicatorHalfWidth, c.half);
  }
  // The few types that set themselves apart on the frame.
  for (const types::TypeRow& r : types::rows()) {
    SCOPED_TRACE(::testing::Message() << "type " << r.type);
    const plot::FrameOptions& f = r.frame;
    EXPECT_EQ(f.doubleTickStep, r.type == 10 || r.type == 35);
    EXPECT_EQ(r.stampCentred, r.type == 10);
    EXPECT_EQ(f.bufferRow, r.family == Family::MetalLigand);
    EXPECT_EQ(f.potentialFromRight && f.currentScale, r.type == 36);
    EXPECT_EQ(f.rightTicks, r.type != 34);
    EXPECT_EQ(f.halfUnitTicks && !f.rightFractionScale, r.type == 35 || r.type == 39);
    EXPECT_EQ(f.legendRows, r.type == 35 ? 9 : r.type == 39 ? 8 : 11);
    EXPECT_EQ(f.legendRowsOfSeries && f.legendColourOfRow, r.type == 39);
    EXPECT_EQ(f.blueAnalyteTitle, r.type == 23);
  }
}

class TypeTableLinks : public testing_support::TarvoTest {};

TEST_F(TypeTableLinks, TheFrameAndTheKeepWriterReadTheCurrentTypesRow) {
  Module1::itype = 39;
  EXPECT_EQ(&plot::frameOptions(), &types::row(39).frame);
  EXPECT_EQ(plot::outputOptions().draw, &Module1::displayPourbaix);
  Module1::name(3) = QStringLiteral(":Iron/water");
  EXPECT_EQ(keep::defaultFileName(), QStringLiteral("Ironwater_keep.txt"));
  EXPECT_EQ(plot::defaultFileBase(), QStringLiteral("Ironwater"));
  Module1::itype = 0;
}

TEST_F(TypeTableLinks, TypesOfNoFamilyDrawBlankAndOpenNothing) {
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
