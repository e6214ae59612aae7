#include "plot/families.h"

#include <climits>

#include "keep/acidbase_records.h"
#include "keep/cyclic_records.h"
#include "keep/masterion_records.h"
#include "keep/metalligand_records.h"
#include "keep/options_records.h"
#include "keep/pourbaix_records.h"
#include "keep/redox_records.h"
#include "keep/redoxtitration_records.h"
#include "plot/display.h"
#include "plot/display10.h"
#include "plot/display20.h"
#include "plot/display30.h"
#include "state/module1.h"

namespace plot {

namespace {

// The renderers, one per group of families.
constexpr Renderer kAcidBaseRenderer = &Module1::display;
constexpr Renderer kMetalLigandRenderer = &Module1::display10;
constexpr Renderer kMasterIonRenderer = &Module1::display20;  // master ion and precipitation
constexpr Renderer kRedoxRenderer = &Module1::display30;  // redox, Frost, Pourbaix; hands voltammetry on

constexpr TypeSet kNone;
constexpr std::array<SolvePair, 2> kNoSolves{};

constexpr std::array<FamilyRow, 12> kFamilies = {{
    {Family::AcidBase, "acid-base", TypeSet::range(1, 10), WindowKind::Ka, kAcidBaseRenderer,
     HelpPage::AcidBase, &keep::acidBaseRecord, TypeSet::range(1, 10), 0,
     /*overlay*/ TypeSet::range(1, 8) | TypeSet{10}, /*overlayRepaint*/ TypeSet::range(1, 10),
     /*sharesActivity*/ {5, 6}, /*indicator*/ {3, 4, 9, 10}, {{{5, 6}, {7, 8}}}},
    {Family::MetalLigand, "metal-ligand", TypeSet::range(11, 19), WindowKind::Kf, kMetalLigandRenderer,
     HelpPage::MetalLigand, &keep::metalLigandRecord, TypeSet::range(11, 19), 1,
     /*overlay*/ TypeSet::range(11, 14), /*overlayRepaint*/ TypeSet::range(11, 18),
     /*sharesActivity*/ {15, 16}, /*indicator*/ {13, 14, 19}, {{{15, 16}, {17, 18}}}},
    {Family::Tables, "species table and buffer", kNone, std::nullopt, nullptr, HelpPage::None, nullptr,
     kNone, -1, kNone, kNone, kNone, kNone, kNoSolves},
    {Family::MasterIon, "master ion", {21, 22, 25, 26, 27, 28}, WindowKind::K, kMasterIonRenderer,
     HelpPage::Closes, &keep::masterIonRecord, {21, 22, 25, 26, 27, 28}, 2,
     /*overlay*/ {21, 22, 26}, /*overlayRepaint*/ {21, 22, 26},
     /*sharesActivity*/ {25, 26}, /*indicator*/ kNone, {{{25, 26}, {27, 28}}}},
    {Family::Precipitation, "precipitation", {23, 24}, WindowKind::Ks, kMasterIonRenderer,
     HelpPage::Solubility, &keep::precipitationRecord, {23, 24}, 4,
     /*overlay*/ {23}, /*overlayRepaint*/ {23}, kNone, /*indicator*/ {23, 24}, kNoSolves},
    {Family::Redox, "redox", {31, 32, 35, 37, 38}, WindowKind::E, kRedoxRenderer, HelpPage::Redox,
     &keep::redoxRecord, {31, 32, 35, 37, 38}, 3,
     /*overlay*/ {31, 32, 35}, /*overlayRepaint*/ {31, 32, 35, 37, 38}, kNone, kNone, {{{37, 38}, {}}}},
    {Family::RedoxTitration, "redox titration", {33, 34, 40}, WindowKind::R, kRedoxRenderer, HelpPage::Redox,
     &keep::redoxTitrationRecord, {33, 34, 40}, 5,
     /*overlay*/ {33, 34}, /*overlayRepaint*/ {33, 34}, kNone, /*indicator*/ {33, 34, 40}, kNoSolves},
    {Family::Pourbaix, "Pourbaix", {39}, WindowKind::P, kRedoxRenderer, HelpPage::Redox, &keep::pourbaixRecord,
     {39}, 7,
     /*overlay*/ {39}, /*overlayRepaint*/ {39}, kNone, kNone, kNoSolves},
    {Family::Cyclic, "cyclic voltammetry", {36}, WindowKind::Cyclic, kRedoxRenderer, HelpPage::Redox,
     &keep::cyclicRecord,
     {36}, 6,
     /*overlay*/ {36}, /*overlayRepaint*/ {36}, kNone, kNone, kNoSolves},
    // Type 29 stands only while the activity calculator computes; 29 and 30
    // are the keep codes of the two calculators.
    {Family::Options, "options", {29}, std::nullopt, nullptr, HelpPage::Closes, &keep::optionsRecord, {29, 30},
     -1, kNone, kNone, kNone, kNone, kNoSolves},
    {Family::Preferences, "preferences", kNone, std::nullopt, nullptr, HelpPage::None, nullptr, kNone, -1, kNone,
     kNone, kNone, kNone, kNoSolves},
    {Family::Definitions, "Definitions", TypeSet::range(41, 54), std::nullopt, nullptr, HelpPage::None, nullptr,
     kNone, -1, kNone, kNone, kNone, kNone, kNoSolves},
}};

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

constexpr DrawRow kPaint[] = {
    {0, 0, Drawing::StartText, nullptr},
    {1, 10, Drawing::Plot, kAcidBaseRenderer},
    {11, 19, Drawing::Plot, kMetalLigandRenderer},
    {20, 28, Drawing::Plot, kMasterIonRenderer},
    {29, 30, Drawing::StartText, nullptr},
    {31, 40, Drawing::Plot, kRedoxRenderer},
    {41, 59, Drawing::Picture, nullptr},
};

// Printing and export start at type 1: nothing prints or exports without a
// plot type.
constexpr DrawRow kOutput[] = {
    {1, 10, Drawing::Plot, kAcidBaseRenderer},
    {11, 19, Drawing::Plot, kMetalLigandRenderer},
    {20, 29, Drawing::Plot, kMasterIonRenderer},
    {30, 40, Drawing::Plot, kRedoxRenderer},
    {41, INT_MAX, Drawing::Picture, nullptr},
};

template <size_t N>
DrawRow drawingIn(const DrawRow (&rows)[N], int type) {
  for (const DrawRow& r : rows)
    if (type >= r.first && type <= r.last) return r;
  return {type, type, Drawing::Nothing, nullptr};
}

}  // namespace

std::span<const FamilyRow> families() { return kFamilies; }
std::span<const WindowRow> familyWindows() { return kWindows; }

const FamilyRow* familyOf(int type) {
  for (const FamilyRow& f : kFamilies)
    if (f.types.contains(type)) return &f;
  return nullptr;
}

bool inFamily(int type, Family family) {
  const FamilyRow* f = familyOf(type);
  return f != nullptr && f->family == family;
}

const FamilyRow& familyRow(Family family) {
  for (const FamilyRow& f : kFamilies)
    if (f.family == family) return f;
  return kFamilies.front();  // every family has a row
}

const FamilyRow* keepFamilyOf(int kind) {
  for (const FamilyRow& f : kFamilies)
    if (f.keepKinds.contains(kind)) return &f;
  return nullptr;
}

const SolvePair* solvePairOf(int type) {
  if (const FamilyRow* f = familyOf(type))
    for (const SolvePair& p : f->solves)
      if (p.distribution != 0 && (type == p.distribution || type == p.log)) return &p;
  return nullptr;
}

int titleSlot(int type) {
  const FamilyRow* family = familyOf(type);
  return family != nullptr ? family->titleSlot : -1;
}

HelpPage helpPageOf(int type) {
  const FamilyRow* f = familyOf(type);
  return f != nullptr ? f->help : HelpPage::None;
}

DrawRow paintDrawing(int type) { return drawingIn(kPaint, type); }
DrawRow outputDrawing(int type) { return drawingIn(kOutput, type); }

bool exportable(int type) { return outputDrawing(type).what == Drawing::Plot; }

bool printable(int type) { return exportable(type) || inFamily(type, Family::Definitions); }

}  // namespace plot
