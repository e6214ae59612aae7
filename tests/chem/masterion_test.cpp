// The master-ion charge-balance scan and activity pass against values a
// chemist can check: the ion product of water, the solubility of BaSO4 and
// PbI2 with and without activity corrections, and the systems whose
// balance has no root.

#include <gtest/gtest.h>

#include <cmath>

#include "chem/davies.h"
#include "chem/masterion.h"
#include "state/module1.h"
#include "support/fixture.h"
#include "support/masterion_series.h"

namespace {

using namespace Module1;
using testing_support::MasterRow;
using testing_support::storeMaster;

class MasterIon : public testing_support::TarvoTest {};

chem::MasterIonAnswer solve(int s = 1) { return chem::solveMasterIon(chem::masterIonProblemFromState(s, s)); }

TEST_F(MasterIon, ScanFindsTheRootsOfKnownSystems) {
  struct Case {
    const char* master;
    MasterRow row;
    double pX;
    const char* why;
  } cases[] = {
      {"OH-", {"H+", "-14", "-1"}, 7.0, "pure water: [OH-] = [H+] = 1e-7"},
      {"SO4-2", {"Ba+2", "-9.96", "-1"}, 4.98, "BaSO4: [SO4] = sqrt(Ksp)"},
      {"I-", {"Pb+2", "-8.15", "-2"}, 2.616, "PbI2: [I-]^3 = 2 Ksp"},
      {"Cl-", {"Ag+", "-10", "-1"}, 5.0, "-[X] + 1e-10/[X] vanishes at pX 5"},
      {"Cl-", {"Ag+", "-9.75", "-1"}, 4.875, "half the pKsp"},
  };
  for (const Case& c : cases) {
    Module1::reset();
    storeMaster(1, c.master, {c.row});
    const chem::MasterIonAnswer a = solve();
    EXPECT_TRUE(a.found) << c.why;
    EXPECT_NEAR(a.pX, c.pX, 0.0006) << c.why;
  }
}

TEST_F(MasterIon, NoAnswerWhereTheBalanceHasNoRoot) {
  struct Case {
    const char* master;
    std::initializer_list<MasterRow> rows;
    const char* why;
  } cases[] = {
      // [H+] + 1e-10/[H+] is positive everywhere: its smallest value at
      // pX 5 is a minimum, not a root.
      {"H+", {{"Na+", "-10", "-1"}}, "interior minimum"},
      {"Cl-", {}, "no species: the balance is smallest at the last point"},
      {"NH3", {{"X", "-3", "1"}}, "nothing charged: no point is better than [X] = 1"},
      {"Cl-", {{"Ag+", "", "-1"}}, "a row without K is no species"},
  };
  for (const Case& c : cases) {
    Module1::reset();
    storeMaster(1, c.master, c.rows);
    EXPECT_FALSE(solve().found) << c.why;
  }
}

TEST_F(MasterIon, BalanceThatIsNotFiniteGivesNoAnswer) {
  chem::MasterIonProblem p;
  p.zX = -1;
  p.count = 1;
  p.rows[0] = {1, std::nan(""), -1};
  EXPECT_FALSE(chem::solveMasterIon(p).found);
  p.rows[0] = {1, INFINITY, -1};
  EXPECT_FALSE(chem::solveMasterIon(p).found);
}

TEST_F(MasterIon, TieKeepsTheSmallerPX) {
  // zX = 0 and a row whose term is the same at every point: every |g| ties
  // with the first point, which therefore stays the best (no answer).
  chem::MasterIonProblem p;
  p.zX = 0;
  p.count = 1;
  p.rows[0] = {1, 1e-3, 0};
  const chem::MasterIonAnswer a = chem::solveMasterIon(p);
  EXPECT_EQ(a.index, 0);
  EXPECT_FALSE(a.found);
}

TEST_F(MasterIon, GhostRowsAndTheConstantSpeciesEnterAsStored) {
  // Row 1 has no K: whatever its numbers hold, it is no species.
  storeMaster(1, "Cl-", {{"Ag+", "-10", "-1"}, {"Ca+2", "", "-2"}, {"K+", "-2", "0"}});
  Ks(1, 1, 1) = 1e5f;
  const chem::MasterIonProblem p = chem::masterIonProblemFromState(1, 1);
  ASSERT_EQ(p.count, 2);
  EXPECT_EQ(p.rows[1].z, 1);
  EXPECT_FLOAT_EQ(static_cast<float>(p.rows[1].K), 0.01f);

  // A constant-species power m multiplies K by C^m.
  constantspeciesvalue(1) = 0.01f;
  Ks(3, 0, 1) = 2;
  EXPECT_FLOAT_EQ(chem::masterIonEffectiveK(0, 1), 1e-14f);
}

TEST_F(MasterIon, ActivityPassCorrectsFromTheRawConstantOnce) {
  storeMaster(1, "Cl-", {{"Ag+", "-9.7", "-1"}, {"AgCl(aq)", "-6.4", "0"}});
  iDavies(1) = 1;
  ionicstrength(1) = 0.1f;
  const float f1 = static_cast<float>(chem::daviesCoefficient(1, 0.1));
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(chem::masterIonActivityPass(1, -1), "");
    // Ag+ with n = -1: K / f(1) · f(1)^-1 = K / f(1)².
    EXPECT_NEAR(Ks(1, 0, 1), Ksraw(0, 1) / (f1 * f1), Ksraw(0, 1) * 1e-5) << pass;
    // AgCl(aq): charge 0, power 0: unchanged.
    EXPECT_FLOAT_EQ(Ks(1, 1, 1), Ksraw(1, 1)) << pass;
  }
  // At I = 0 the coefficients are 1.
  ionicstrength(1) = 0;
  chem::masterIonActivityPass(1, -1);
  EXPECT_FLOAT_EQ(Ks(1, 0, 1), Ksraw(0, 1));
}

TEST_F(MasterIon, ActivityCorrectedBaSO4FallsByLogF2) {
  storeMaster(1, "SO4-2", {{"Ba+2", "-9.96", "-1"}});
  iDavies(1) = 1;
  ionicstrength(1) = 0.1f;
  EXPECT_EQ(chem::masterIonActivityPass(1, -2), "");
  const chem::MasterIonAnswer a = solve();
  ASSERT_TRUE(a.found);
  const double expected = 4.98 + std::log10(chem::daviesCoefficient(2, 0.1));
  EXPECT_NEAR(a.pX, expected, 0.0006);
  EXPECT_NEAR(a.pX, 4.55, 0.006);
}

TEST_F(MasterIon, ChargesBeyondTheTableSwitchTheSeriesOff) {
  storeMaster(1, "Cl-", {{"Ag+", "-9.7", "-1"}});
  storeMaster(2, "Cl-", {{"Th+11", "-9.7", "-1"}});
  for (int s : {1, 2}) {
    iDavies(s) = 1;
    ionicstrength(s) = 0.1f;
  }
  Ks(1, 0, 2) = 123;  // a correction of an earlier pass
  EXPECT_EQ(chem::masterIonActivityPass(2, -1), chem::kMasterIonChargesTooLarge);
  EXPECT_EQ(iDavies(1), 1);
  EXPECT_EQ(iDavies(2), 0);
  EXPECT_FLOAT_EQ(Ks(1, 0, 2), Ksraw(0, 2)) << "uncorrected";

  // The master ion's charge counts only for rows with a power of X.
  Module1::reset();
  storeMaster(1, "Y-11", {{"A+", "-3", "0"}});
  iDavies(1) = 1;
  EXPECT_EQ(chem::masterIonActivityPass(1, -11), "");
  storeMaster(1, "Y-11", {{"A+", "-3", "1"}});
  EXPECT_EQ(chem::masterIonActivityPass(1, -11), chem::kMasterIonChargesTooLarge);
}

// The species terms along a pX sweep: shares that cross where two species
// are equal, the logarithmic path where a term leaves the single range, and
// steps without fractions.
TEST_F(MasterIon, SweepTermsShareThePlotAmongTheSpecies) {
  // Ag+ (K / [Cl-]) and AgCl(aq) are equal at pCl = 9.7 - 6.4 = 3.3; the
  // row without a K takes no share.
  storeMaster(1, "Cl-", {{"Ag+", "-9.7", "-1"}, {"Ca+2", "", "-2"}, {"AgCl(aq)", "-6.4", "0"}});
  const int t = 10;
  const chem::MasterIonTerms terms(1, t);
  ASSERT_EQ(terms.last(), 2);
  EXPECT_FALSE(terms.used(1));
  chem::MasterIonTerms::Values a{};
  double sum = 0;
  ASSERT_TRUE(terms.at(33, a, sum));
  EXPECT_EQ(a[1], 0.0f);
  EXPECT_NEAR(a[0] / sum, 0.5, 1e-6);
  EXPECT_NEAR(a[2] / sum, 0.5, 1e-6);
  // A decade further on, Ag+ holds ten times the share of AgCl(aq).
  ASSERT_TRUE(terms.at(43, a, sum));
  EXPECT_NEAR(a[0] / a[2], 10.0, 1e-4);
}

TEST_F(MasterIon, SweepTermsBeyondTheSingleRangeComeFromTheirLogarithms) {
  // [X]^-40 at pX 2 is 10^80: no float holds it, yet its species holds
  // the whole share there and none at pX 0.
  storeMaster(1, "Cl-", {{"A", "0", "0"}, {"B", "0", "-40"}});
  const chem::MasterIonTerms terms(1, 4);
  chem::MasterIonTerms::Values a{};
  double sum = 0;
  ASSERT_TRUE(terms.at(8, a, sum));
  EXPECT_EQ(a[1] / sum, 1.0);
  EXPECT_EQ(a[0] / sum, 0.0);
  ASSERT_TRUE(terms.at(0, a, sum));
  EXPECT_EQ(a[0] / sum, 0.5);

  // No row with a term: no fractions at any step.
  storeMaster(2, "Cl-", {{"A", "", "0"}});
  const chem::MasterIonTerms none(2, 4);
  EXPECT_FALSE(none.at(0, a, sum));
}

}  // namespace
