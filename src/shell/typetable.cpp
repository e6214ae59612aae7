#include "shell/typetable.h"

#include <array>

#include "keep/acidbase_records.h"
#include "keep/cyclic_records.h"
#include "keep/masterion_records.h"
#include "keep/metalligand_records.h"
#include "keep/options_records.h"
#include "keep/pourbaix_records.h"
#include "keep/redox_records.h"
#include "keep/redoxtitration_records.h"
#include "keep/textfile.h"
#include "plot/display.h"
#include "plot/display10.h"
#include "plot/display20.h"
#include "plot/display30.h"
#include "state/module1.h"

namespace types {

namespace {

using YAxis = FrameOptions::YAxis;
using LogLegend = FrameOptions::LogLegend;

// One row, written as its family's start and what sets the type apart.
struct Row : TypeRow {
  constexpr Row(int t, Family f, const char* n, Drawing onScreen, Drawing onPage, Renderer d) {
    type = t;
    family = f;
    name = n;
    paint = onScreen;
    output = onPage;
    draw = d;
  }
  constexpr Row window(WindowKind kind, HelpPage page, KeepWriter writer) const {
    Row r = *this;
    r.inputWindow = kind;
    r.help = page;
    r.keep = writer;
    return r;
  }
  // Its mytitle slot, note slot, and indicator band slot and half width.
  constexpr Row places(int title, int note, int band, double bandHalfWidth) const {
    Row r = *this;
    r.frame.titleSlot = title;
    r.noteSlot = note;
    r.frame.indicatorSlot = band;
    r.frame.indicatorHalfWidth = bandHalfWidth;
    return r;
  }
  constexpr Row axes(YAxis y, LogLegend legend) const {
    Row r = *this;
    r.frame.yAxis = y;
    r.frame.logLegend = legend;
    return r;
  }
  constexpr Row styled(PlotStyle s, int partner) const {
    Row r = *this;
    r.style = s;
    r.stylePartner = partner;
    return r;
  }
  constexpr Row menu(bool offersOverlay, bool repaints, bool shares, bool band) const {
    Row r = *this;
    r.overlay = offersOverlay;
    r.overlayRepaint = repaints;
    r.sharesActivity = shares;
    r.indicator = band;
    return r;
  }
  template <typename Change>
  constexpr Row with(Change change) const {
    Row r = *this;
    change(r);
    return r;
  }
};

constexpr double kPotentialBand = 0.05916;  // one pH unit's worth of potential, in V
constexpr Drawing kPlot = Drawing::Plot;

constexpr Row startText(int t, Family f, const char* n, Renderer onPage) {
  return Row(t, f, n, Drawing::StartText, onPage != nullptr ? kPlot : Drawing::Nothing, onPage);
}

// What every plotted type of a family shares: its draw function, window,
// help page and record, slots, and the y side of its frame.
struct Member {
  Family family;
  const char* name;
  Renderer draw;
  WindowKind window;
  HelpPage help;
  KeepWriter keep;
  int title, note, band;
  double half;
  YAxis yAxis;
  LogLegend logLegend;
};

constexpr Row member(int t, const Member& m) {
  return Row(t, m.family, m.name, kPlot, kPlot, m.draw)
      .window(m.window, m.help, m.keep)
      .places(m.title, m.note, m.band, m.half)
      .axes(m.yAxis, m.logLegend);
}

constexpr Member kAcidBase{Family::AcidBase, "acid-base", &Module1::display, WindowKind::Ka,
                           HelpPage::AcidBase, &keep::acidBaseRecord, 0, 0, 0, 1.0,
                           YAxis::IndexedFractions, LogLegend::None};
constexpr Member kMetalLigand{Family::MetalLigand, "metal-ligand", &Module1::display10, WindowKind::Kf,
                              HelpPage::MetalLigand, &keep::metalLigandRecord, 1, 1, 1, 1.0,
                              YAxis::IndexedFractions, LogLegend::None};
constexpr Member kMasterIon{Family::MasterIon, "master ion", &Module1::display20, WindowKind::K,
                            HelpPage::Closes, &keep::masterIonRecord, 2, 2, 2, 1.0,
                            YAxis::SpeciesFractions, LogLegend::MasterIonThenSpecies};
// The precipitation files are named after the master-ion note.
constexpr Member kPrecipitation{Family::Precipitation, "precipitation", &Module1::display20, WindowKind::Ks,
                                HelpPage::Solubility, &keep::precipitationRecord, 4, 2, 2, 1.0,
                                YAxis::Precipitation, LogLegend::MasterIonThenSpecies};
constexpr Member kRedox{Family::Redox, "redox", &Module1::displayRedoxPotential, WindowKind::E,
                        HelpPage::Redox, &keep::redoxRecord, 3, 3, 3, kPotentialBand,
                        YAxis::SpeciesFractions, LogLegend::Species};
constexpr Member kRedoxTitration{Family::RedoxTitration, "redox titration", &Module1::displayRedoxTitration,
                                 WindowKind::R, HelpPage::Redox, &keep::redoxTitrationRecord, 5, 3, 3,
                                 kPotentialBand, YAxis::Range, LogLegend::Species};
constexpr Member kCyclic{Family::Cyclic, "cyclic voltammetry", &Module1::displayVoltammetry, WindowKind::Cyclic,
                         HelpPage::Redox, &keep::cyclicRecord, 6, 3, 3, kPotentialBand,
                         YAxis::Range, LogLegend::Species};
constexpr Member kPourbaix{Family::Pourbaix, "Pourbaix", &Module1::displayPourbaix, WindowKind::P,
                           HelpPage::Redox, &keep::pourbaixRecord, 7, 3, 3, kPotentialBand,
                           YAxis::Range, LogLegend::Species};

constexpr Row metalLigand(int t) {
  return member(t, kMetalLigand).with([](TypeRow& r) {
    r.frame.bufferRow = true;
    r.ligandClauses = LigandClauses::ComplexationAndProtonation;
  });
}

constexpr Row definition(int t, int pages = 1) {
  return Row(t, Family::Definitions, "Definitions", Drawing::Picture, Drawing::Picture, nullptr)
      .places(-1, t / 10, t / 10, kPotentialBand)
      .with([pages](TypeRow& r) { r.picturePages = pages; });
}

// Metal-ligand types without a titrant: no protonation clause.
constexpr void noTitrant(TypeRow& r) { r.ligandClauses = LigandClauses::Complexation; }

// The Frost diagram and the Pourbaix plot scale their y axis in halves and
// have no fraction scale beside their legend.
constexpr void halfUnitScale(TypeRow& r) {
  r.frame.halfUnitTicks = true;
  r.frame.rightFractionScale = false;
}

const std::array<TypeRow, 55> kRows = {{
    Row(0, Family::None, "", Drawing::StartText, Drawing::Nothing, nullptr).places(-1, 0, 0, 1.0),

    member(1, kAcidBase).menu(true, true, false, false),
    member(2, kAcidBase).menu(true, true, false, false),
    member(3, kAcidBase).menu(true, true, false, true),
    member(4, kAcidBase).menu(true, true, false, true),
    member(5, kAcidBase).menu(true, true, true, false).styled(PlotStyle::Distribution, 6),
    member(6, kAcidBase).menu(true, true, true, false).styled(PlotStyle::Log, 5),
    member(7, kAcidBase).menu(true, true, false, false).styled(PlotStyle::Distribution, 8),
    member(8, kAcidBase).menu(true, true, false, false).styled(PlotStyle::Log, 7),
    member(9, kAcidBase).menu(false, true, false, true),
    // The two-half plot: ticks twice as far apart, the stamp under its left
    // half, and the indicator band of the next slot.
    member(10, kAcidBase).menu(true, true, false, true).places(0, 0, 1, 1.0).with([](TypeRow& r) {
      r.frame.doubleTickStep = true;
      r.stampCentred = true;
    }),

    metalLigand(11).menu(true, true, false, false).with(noTitrant),
    metalLigand(12).menu(true, true, false, false).with(noTitrant),
    metalLigand(13).menu(true, true, false, true),
    metalLigand(14).menu(true, true, false, true),
    metalLigand(15).menu(false, true, true, false).styled(PlotStyle::Distribution, 16),
    metalLigand(16).menu(false, true, true, false).styled(PlotStyle::Log, 15),
    metalLigand(17).menu(false, true, false, false).styled(PlotStyle::Distribution, 18),
    metalLigand(18).menu(false, true, false, false).styled(PlotStyle::Log, 17),
    metalLigand(19).menu(false, false, false, true),

    Row(20, Family::None, "", kPlot, kPlot, &Module1::display20).places(-1, 2, 2, 1.0),

    member(21, kMasterIon).menu(true, true, false, false),
    member(22, kMasterIon).menu(true, true, false, false),
    member(23, kPrecipitation).menu(true, true, false, true).with([](TypeRow& r) {
      r.frame.blueAnalyteTitle = true;
    }),
    member(24, kPrecipitation).menu(false, false, false, true),
    member(25, kMasterIon).menu(false, false, true, false).styled(PlotStyle::Distribution, 26),
    member(26, kMasterIon).menu(true, true, true, false).styled(PlotStyle::Log, 25),
    member(27, kMasterIon).menu(false, false, false, false).styled(PlotStyle::Distribution, 28),
    member(28, kMasterIon).menu(false, false, false, false).styled(PlotStyle::Log, 27),

    // 29 and 30 are the keep codes of the activity and base-saturation
    // calculators; neither is a plot of its own.
    startText(29, Family::Options, "options", &Module1::display20)
        .places(-1, 2, 2, 1.0)
        .axes(YAxis::SpeciesFractions, LogLegend::MasterIonThenSpecies)
        .with([](TypeRow& r) {
          r.help = HelpPage::Closes;
          r.keep = &keep::optionsRecord;
        }),
    startText(30, Family::None, "", &Module1::display30)
        .places(-1, 3, 3, 1.0)
        .axes(YAxis::SpeciesFractions, LogLegend::Species)
        .with([](TypeRow& r) { r.keep = &keep::optionsRecord; }),

    member(31, kRedox).menu(true, true, false, false),
    member(32, kRedox).menu(true, true, false, false),
    member(33, kRedoxTitration).menu(true, true, false, true),
    member(34, kRedoxTitration).menu(true, true, false, true).with([](TypeRow& r) {
      r.frame.rightTicks = false;
    }),
    member(35, kRedox)
        .menu(true, true, false, false)
        .axes(YAxis::Range, LogLegend::Species)
        .with([](TypeRow& r) {
          r.draw = &Module1::displayFrost;
          halfUnitScale(r);
          r.frame.doubleTickStep = true;
          r.frame.legendRows = 9;
        }),
    member(36, kCyclic)
        .menu(true, true, false, false)
        .with([](TypeRow& r) {
          r.frame.potentialFromRight = true;
          r.frame.currentScale = true;
        }),
    member(37, kRedox).menu(false, true, false, false).styled(PlotStyle::Distribution, 38),
    member(38, kRedox).menu(false, true, false, false).styled(PlotStyle::Log, 37),
    // A Pourbaix series has at most seven species rows, each region in the
    // colour of its own row.
    member(39, kPourbaix)
        .menu(true, true, false, false)
        .with([](TypeRow& r) {
          halfUnitScale(r);
          r.frame.legendRows = 8;
          r.frame.legendRowsOfSeries = true;
          r.frame.legendColourOfRow = true;
        }),
    member(40, kRedoxTitration).menu(false, false, false, true).places(5, 4, 4, kPotentialBand),

    // The two longest topics continue on a second page below the first.
    definition(41), definition(42), definition(43, 2), definition(44), definition(45),
    definition(46), definition(47), definition(48), definition(49, 2), definition(50),
    definition(51), definition(52), definition(53), definition(54),
}};

// Past the table: nothing on the screen; a page would show the (missing)
// picture of its number.
const Row kBeyond(0, Family::None, "", Drawing::Nothing, Drawing::Picture, nullptr);
const Row kBelow(0, Family::None, "", Drawing::Nothing, Drawing::Nothing, nullptr);

constexpr std::array<WindowRow, 18> kWindows = {{
    {WindowKind::Ka, Family::AcidBase, &Module1::windowKaisopen, nullptr},
    {WindowKind::Kf, Family::MetalLigand, &Module1::windowKfisopen, nullptr},
    {WindowKind::BufferKf, Family::Tables, &Module1::windowBufferKfisopen, nullptr},
    {WindowKind::Alpha, Family::Tables, &Module1::windowAlphaisopen, nullptr},
    {WindowKind::K, Family::MasterIon, &Module1::windowKisopen, nullptr},
    {WindowKind::Ks, Family::Precipitation, &Module1::windowKsisopen, nullptr},
    {WindowKind::Fraction, Family::Precipitation, &Module1::windowFractionisopen, nullptr},
    {WindowKind::E, Family::Redox, &Module1::windowEisopen, nullptr},
    {WindowKind::R, Family::RedoxTitration, &Module1::windowRisopen, nullptr},
    {WindowKind::P, Family::Pourbaix, &Module1::windowPisopen, nullptr},
    {WindowKind::Cyclic, Family::Cyclic, &Module1::windowCyclicisopen, nullptr},
    {WindowKind::EData, Family::Cyclic, &Module1::WindowEDataisopen, nullptr},
    {WindowKind::Title, Family::Options, &Module1::windowTitleisopen, nullptr},
    {WindowKind::Indicator, Family::Options, &Module1::windowIndicatorisopen, "OptionIndicatorRange"},
    {WindowKind::Davies, Family::Options, &Module1::windowDaviesisopen, "OptionDavies"},
    {WindowKind::BaseSaturation, Family::Options, &Module1::windowBaseSaturationisopen, "OptionBaseSaturation"},
    {WindowKind::Preferences, Family::Preferences, &Module1::windowPreferencesisopen, "OptionPreferences"},
    {WindowKind::Color, Family::Preferences, &Module1::windowColorisopen, nullptr},
}};

const plot::FrameOptions* frameOf(int type) { return &row(type).frame; }

plot::OutputOptions outputOf(int type) {
  const TypeRow& r = row(type);
  return {r.output, r.draw, r.noteSlot, r.stampCentred};
}

int noteSlotOf(int type) { return row(type).noteSlot; }

}  // namespace

std::span<const TypeRow> rows() { return kRows; }
std::span<const WindowRow> familyWindows() { return kWindows; }

const TypeRow& row(int type) {
  if (type < 0) return kBelow;
  if (type >= static_cast<int>(kRows.size())) return kBeyond;
  return kRows[static_cast<size_t>(type)];
}

bool inFamily(int type, Family family) { return family != Family::None && row(type).family == family; }

KeepWriter keepWriter(int kind) {
  // Only the table's own rows have records: the fallbacks have none.
  return row(kind).keep;
}

int inStyle(int type, PlotStyle style, Family family) {
  const TypeRow& r = row(type);
  const bool switches = r.family == family && r.style != PlotStyle::None && r.style != style;
  return switches && r.stylePartner != 0 ? r.stylePartner : type;
}

bool exportable(int type) { return row(type).output == Drawing::Plot; }

bool printable(int type) { return exportable(type) || inFamily(type, Family::Definitions); }

void drawPlot(platform::Graphics& g) {
  const TypeRow& r = row(Module1::itype);
  if (r.paint == Drawing::Plot && r.draw != nullptr) r.draw(g);
}

void connectLayers() {
  plot::setTypeLink({&frameOf, &outputOf});
  keep::setTypeLink({&keepWriter, &noteSlotOf});
}

}  // namespace types
