// The species-table rows against values a chemist can check: the saturated
// solutions of BaSO4 and PbI2 at their own pX, a constant species folded
// into K, and the Nernst ratios of the iron and vanadium couples at a chosen
// potential and pH.

#include <gtest/gtest.h>

#include <cmath>

#include "chem/tablerows.h"
#include "chem/text.h"
#include "platform/numtext.h"
#include "state/module1.h"
#include "support/fixture.h"
#include "support/masterion_series.h"
#include "support/redox_series.h"

namespace {

using namespace Module1;
using testing_support::storeMaster;
using testing_support::storeRedox;
using testing_support::storeRedoxExample;

class SpeciesTable : public testing_support::TarvoTest {};

const chem::SpeciesTableRow& row(const chem::SpeciesTable& t, int i) { return t.rows[static_cast<size_t>(i)]; }

TEST_F(SpeciesTable, ChosenCaptionCutsTheMasterIonBeforeItsCharge) {
  struct Case {
    const char* master;
    const char* plain;
    const char* activity;
  } cases[] = {{"Cl-", "Chosen pCl", "Chosen -log[Cl]"}, {"SO4-2", "Chosen pSO4", "Chosen -log[SO4]"},
               {"Fe+3", "Chosen pFe", "Chosen -log[Fe]"}, {"NH3", "Chosen pNH3", "Chosen -log[NH3]"},
               {"Cu en+2", "Chosen pCu en", "Chosen -log[Cu en]"}, {"Cu en", "Chosen pCu", "Chosen -log[Cu]"},
               {"A-B+2", "Chosen pA-B", "Chosen -log[A-B]"}, {"+1", "Chosen p", "Chosen -log[]"},
               {"", "Chosen pX", "Chosen -log[X]"}};
  for (const Case& c : cases) {
    EXPECT_EQ(chem::masterIonChosenCaption(c.master, false), c.plain) << c.master;
    EXPECT_EQ(chem::masterIonChosenCaption(c.master, true), c.activity) << c.master;
  }
}

TEST_F(SpeciesTable, ConstantsWithoutAValueShowZeroOrNothing) {
  struct Case {
    float K;
    float m;
    float C;
    QString expected;
    const char* why;
  } cases[] = {
      {0, 0, 0, "0", "K = 0"},
      {1, 2, 0, "0", "0 to a positive power"},
      {-2, 0, 0, "", "a negative plain K"},
      {1, -1, 0, "", "0 to a negative power is infinite"},
      {INFINITY, 0, 0, "", "log K above 38"},
      {1, 2, 0.01f, "1e-5", "C^2 = 1e-4, then [X] = 0.1"},
  };
  for (const Case& c : cases) {
    const float effectiveK = c.m == 0 ? c.K : static_cast<float>(std::pow(static_cast<double>(c.C), c.m) * c.K);
    EXPECT_EQ(chem::resultText(chem::masterIonConcentration(effectiveK, 1, 1)), c.expected) << c.why;
  }
}

// A saturated solution of BaSO4 (pKsp 9.96) holds [Ba+2] = [SO4-2] =
// 10^-4.98; of PbI2 (pKsp 8.15) [Pb+2] = [I-]/2 at pI 2.616.
TEST_F(SpeciesTable, SaturatedSolutionsAtTheirOwnPX) {
  struct Case {
    const char* master;
    testing_support::MasterRow species;
    const char* pX;
    double ratio;  // [species] / [X]
  } cases[] = {{"SO4-2", {"Ba+2", "-9.96", "-1"}, "4.98", 1}, {"I-", {"Pb+2", "-8.15", "-2"}, "2.616", 0.5}};
  for (const auto& c : cases) {
    reset();
    storeMaster(1, c.master, {c.species});
    const chem::SpeciesTable t = chem::masterIonSpeciesTable(1, 1, c.pX);
    ASSERT_EQ(t.count, 2) << c.master;
    EXPECT_EQ(row(t, 0).species, c.species.name);
    EXPECT_EQ(row(t, 1).species, c.master);
    const double X = std::pow(10.0, -platform::Val(c.pX));
    EXPECT_DOUBLE_EQ(row(t, 1).value, X);
    EXPECT_NEAR(row(t, 0).value / X, c.ratio, 2e-3) << c.master;
    EXPECT_EQ(row(t, 0).text, platform::Str(row(t, 0).value));
    EXPECT_FALSE(t.unshown);
  }
}

TEST_F(SpeciesTable, ConstantSpeciesAndRowsWithoutK) {
  // AgCl(aq) = 1000 [Cl-][Ag+] with [Ag+] held at 1 mM; a row without K
  // between two species.
  storeMaster(1, "Cl-", {{"AgCl(aq)", "1000", "1", "1"}, {"Na+", "", "0"}, {"K+", "0.1", "0"}}, false, "Ag+",
              "0.001");
  const chem::SpeciesTable t = chem::masterIonSpeciesTable(1, 1, "3");
  ASSERT_EQ(t.count, 4);
  EXPECT_EQ(row(t, 0).text, "0.001") << "1000 x 0.001 x 0.001";
  EXPECT_EQ(row(t, 1).text, "") << "a row without K is no species";
  EXPECT_TRUE(std::isnan(row(t, 1).value));
  EXPECT_EQ(row(t, 2).text, "0.1") << "no power of X: K itself";
  EXPECT_EQ(row(t, 3).species, "Cl-");
  EXPECT_EQ(row(t, 3).text, "0.001");
  EXPECT_FALSE(t.unshown) << "an empty row without K is not a value that cannot be shown";
  for (int i = t.count; i < chem::kSpeciesTableRows; ++i) EXPECT_EQ(row(t, i).text, "") << i;

  // Without a chosen pX: the captions alone.
  const chem::SpeciesTable captions = chem::masterIonSpeciesTable(1, 1, "");
  EXPECT_EQ(captions.count, 4);
  EXPECT_EQ(row(captions, 0).species, "AgCl(aq)");
  for (const chem::SpeciesTableRow& r : captions.rows) EXPECT_EQ(r.text, "");
}

// PbI2 at pI 1e30: [Pb+2] = Ksp·10^(2e30) has no finite value, [I-] reads 0.
TEST_F(SpeciesTable, AConcentrationThatOverflowsShowsNothing) {
  storeMaster(1, "I-", {{"Pb+2", "-8", "-2"}});
  const chem::SpeciesTable t = chem::masterIonSpeciesTable(1, 1, "1e30");
  EXPECT_EQ(row(t, 0).text, "");
  EXPECT_TRUE(std::isnan(row(t, 0).value));
  EXPECT_EQ(row(t, 1).text, "0");
  EXPECT_TRUE(t.unshown);
}

// Fe+3 + e- = Fe+2, E° 0.771 V: [Fe+3]/[Fe+2] = 10^((E - 0.771)/0.05916).
// The solid Fe(s) takes no fraction.
TEST_F(SpeciesTable, IronFractionsFollowTheNernstEquation) {
  storeRedoxExample(1, 1);
  for (const double E : {0.5, 0.771, 0.8}) {
    const chem::SpeciesTable t = chem::redoxSpeciesTable(1, platform::Str(E));
    ASSERT_EQ(t.count, 3) << E;
    EXPECT_EQ(row(t, 0).species, "Fe(s)");
    EXPECT_EQ(row(t, 0).text, "solid");
    const double fe2 = row(t, 1).value, fe3 = row(t, 2).value;
    EXPECT_NEAR(fe3 / fe2, std::pow(10.0, (E - 0.771) / 0.05916), 1e-5 * fe3 / fe2) << E;
    EXPECT_NEAR(fe2 + fe3, 1, 1e-12) << E;
    EXPECT_EQ(row(t, 2).text, platform::Str(fe3)) << E;
  }
}

// VO+2 + 2 H+ + e- = V+3 + H2O, E° 0.337 V: at pH 1 the two meet
// 2 x 59.16 mV lower, far from the neighbouring couples.
TEST_F(SpeciesTable, ProtonsShiftTheVanadiumCoupleWithThePH) {
  storeRedoxExample(1, 2);
  pH(1) = 1;
  const chem::SpeciesTable t = chem::redoxSpeciesTable(1, "0.21868");
  ASSERT_EQ(t.count, 5);
  EXPECT_EQ(row(t, 2).species, "V+3");
  EXPECT_NEAR(row(t, 2).value, 0.5, 1e-3);
  EXPECT_NEAR(row(t, 3).value, 0.5, 1e-3);
}

TEST_F(SpeciesTable, WithoutAChosenPotentialNothingIsComputed) {
  storeRedox(1, "Copper", {"Cu+", "Cu+2"}, {{"1", "1", "", "1", "", "0.153"}}, 2.5, 0.01);
  p(0) = 0.25;
  const chem::SpeciesTable t = chem::redoxSpeciesTable(1, "");
  EXPECT_EQ(t.count, 2);
  EXPECT_EQ(row(t, 1).species, "Cu+2");
  for (const chem::SpeciesTableRow& r : t.rows) EXPECT_EQ(r.text, "");
  EXPECT_EQ(p(0), 0.25) << "the work array keeps what the plot left there";
}

}  // namespace
