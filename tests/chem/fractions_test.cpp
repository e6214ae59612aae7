#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "chem/davies.h"
#include "chem/fractions.h"
#include "state/module1.h"
#include "support/fixture.h"
#include "support/series.h"

using namespace Module1;
using testing_support::setAcid;

namespace {

float pHtoH(double pH) { return static_cast<float>(std::pow(10.0, -pH)); }

double sumOf(const state::Array1<double>& x, int n) {
  double s = 0;
  for (int j = 0; j <= n; ++j) s += x(j);
  return s;
}

}  // namespace

class Fractions : public testing_support::TarvoTest {};

TEST_F(Fractions, Log10OfZeroAndNaNIsZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Module1::log10(0.0), 0.0f);
  EXPECT_EQ(Module1::log10(nan), 0.0f);
  EXPECT_FLOAT_EQ(Module1::log10(100.0), 2.0f);
  EXPECT_FLOAT_EQ(Module1::log10(1e-14), -14.0f);
  EXPECT_TRUE(std::isnan(Module1::log10(-1.0)));
}

TEST_F(Fractions, AceticAcidIsHalfDissociatedAtItsPKa) {
  setAcid(1, {-4.76}, 0.1, 0.1);
  EXPECT_EQ(alpha(pHtoH(4.76), 1), QString());
  EXPECT_NEAR(a(0), 0.5, 1e-6);
  EXPECT_NEAR(a(1), 0.5, 1e-6);
  EXPECT_NEAR(D0, 2.0, 1e-5);  // 1 + Ka/h, unnormalised
  EXPECT_NEAR(nH(1), 0.5f, 1e-6);
}

TEST_F(Fractions, PhosphoricAcidAcrossThePHScale) {
  setAcid(1, {-2.15, -7.20, -12.35}, 0.1, 0.1);
  for (int k = 0; k <= 56; ++k) {
    EXPECT_EQ(alpha(pHtoH(k * 0.25), 1), QString());
    EXPECT_NEAR(sumOf(a, 3), 1.0, 1e-12) << "pH " << k * 0.25;
  }
  EXPECT_EQ(alpha(pHtoH(7.20), 1), QString());
  EXPECT_NEAR(a(1), 0.5, 1e-4);  // H2PO4-
  EXPECT_NEAR(a(2), 0.5, 1e-4);  // HPO4 2-
  EXPECT_NEAR(a(0), 0.5 * std::pow(10.0, -5.05), 1e-8);  // H3PO4, about 4.5e-6
  EXPECT_NEAR(a(3), 0.5 * std::pow(10.0, -5.15), 1e-8);  // PO4 3-, about 3.5e-6
  EXPECT_NEAR(nH(1), 1.5f, 1e-4);
}

TEST_F(Fractions, ProtonsReleasedLessTheSpectatorCharge) {
  struct Case {
    const char* what;
    double pH;
    int chargeH, counter;
    float nH;
  } cases[] = {
      {"acetic acid, fully deprotonated", 14, 0, 0, 1.0f},
      {"acetic acid, fully protonated", 0, 0, 0, 0.0f},
      {"ammonium at high pH", 14, 1, 0, 0.0f},
      {"ammonium at low pH", 0, 1, 0, -1.0f},
      {"sodium acetate, Na+ as counter-ion", 14, 0, 1, 0.0f},
  };
  for (const Case& c : cases) {
    setAcid(1, {c.chargeH == 1 ? -9.24 : -4.76}, 0.1, 0.1, c.chargeH);
    counter(1) = c.counter;
    EXPECT_EQ(alpha(pHtoH(c.pH), 1), QString());
    EXPECT_NEAR(nH(1), c.nH, 1e-4) << c.what;
  }
}

TEST_F(Fractions, ActivityCorrectionsShiftTheApparentPKa) {
  // The half-dissociation point moves to pKa - log f(acid) + log f(H+) +
  // log f(base); with I = 0.1 log f1 is about -0.1075.
  struct Case {
    int chargeH;
    double shiftInLogF1;
  } cases[] = {{0, 2}, {1, 0}, {-1, 4}};
  for (const Case& c : cases) {
    setAcid(1, {-4.76}, 0.1, 0.1, c.chargeH);
    iDavies(1) = 1;
    ionicstrength(1) = 0.1f;
    davies(1);
    const double logf1 = std::log10(f(1));
    EXPECT_EQ(alpha(pHtoH(4.76 + c.shiftInLogF1 * logf1), 1), QString());
    EXPECT_NEAR(a(0), 0.5, 1e-5) << "chargeH " << c.chargeH;
    EXPECT_NEAR(a(1), 0.5, 1e-5) << "chargeH " << c.chargeH;
  }
  EXPECT_NEAR(2 * std::log10(f(1)), -0.215, 0.001);
}

TEST_F(Fractions, AcidChargesBeyondTheTableSwitchCorrectionsOff) {
  // chargeH 11: the first step already needs f(11). chargeH -5 with six
  // constants: the last step needs f(11).
  for (int charge : {11, -5}) {
    if (charge == 11) setAcid(1, {-4.76}, 0.1, 0.1, charge);
    else setAcid(1, {-2, -3, -4, -5, -6, -7}, 0.1, 0.1, charge);
    iDavies(1) = 1;
    ionicstrength(1) = 0.1f;
    davies(1);
    EXPECT_EQ(alpha(pHtoH(4.5), 1), "Ion charges are too large for activity corrections!") << charge;
    EXPECT_EQ(iDavies(1), 0) << charge;
    EXPECT_NEAR(sumOf(a, nK(1)), 1.0, 1e-12);
  }
  // Once off, the series computes uncorrected values without a new message.
  setAcid(1, {-4.76}, 0.1, 0.1, 11);
  EXPECT_EQ(alpha(pHtoH(4.76), 1), QString());
  EXPECT_NEAR(a(1), 0.5, 1e-6);
}

TEST_F(Fractions, OneComplexHalfFormedAndTheBufferShare) {
  struct Case {
    int series;
    double f0prime;
    double d0, d1, F0;
  } cases[] = {{1, 1, 0.5, 0.5, 2}, {1, 2, 1.0 / 3, 1.0 / 3, 3}, {0, 1, 0.5, 0.5, 2}};
  for (const Case& c : cases) {
    Kf(1, c.series) = 1000;
    nK(c.series) = 1;
    F0prime(c.series) = c.f0prime;
    EXPECT_EQ(delta(0.001f, c.series), QString());
    EXPECT_NEAR(d(0), c.d0, 1e-6) << "F0prime " << c.f0prime;
    EXPECT_NEAR(d(1), c.d1, 1e-6) << "F0prime " << c.f0prime;
    EXPECT_NEAR(F0, c.F0, 1e-5) << "F0prime " << c.f0prime;
    EXPECT_NEAR(nL(c.series), c.d1, 1e-6);
  }
}

TEST_F(Fractions, ComplexChargeBeyondTheTableLeavesLaterTermsUncorrected) {
  // M2+ with L3-: ML4 has charge -10 (corrected), ML5 -13 (not).
  const double logKf[] = {5, 4, 3, 2, 1, 0.5};
  for (int i = 1; i <= 6; ++i) Kf(i, 2) = std::pow(10.0, logKf[i - 1]);
  nK(2) = 6;
  chargeM(2) = 2;
  chargeL(2) = -3;
  iDavies(2) = 1;
  ionicstrength(2) = 0.1f;
  davies(2);
  const float ligand = 0.01f;
  auto f_ = [](int z) { return static_cast<double>(f(std::abs(z))); };
  EXPECT_EQ(delta(ligand, 2), "ML5 complex charge of -13  is too large for activity corrections!");
  EXPECT_EQ(iDavies(2), 0);
  double beta = 1;
  for (int i = 1; i <= 6; ++i) {
    beta *= Kf(i, 2) * ligand;
    const double correction = i <= 4 ? f_(2) * std::pow(f_(3), i) / f_(2 - 3 * i) : 1.0;
    EXPECT_NEAR(d(i) / d(0), beta * correction, 1e-9 * beta * correction) << "ML" << i;
  }
  EXPECT_NEAR(sumOf(d, 6), 1.0, 1e-12);

  // A metal charge out of range cannot be corrected in any complex.
  chargeM(2) = 11;
  chargeL(2) = -1;
  iDavies(2) = 1;
  davies(2);
  EXPECT_EQ(delta(ligand, 2), "Ion charges are too large for activity corrections!");
  EXPECT_EQ(iDavies(2), 0);
}

TEST_F(Fractions, RedoxCoupleFollowsNernst) {
  // Fe3+ + e- = Fe2+, E° 0.771 V; a two-electron couple for the slope.
  struct Case {
    float n;
    double dE;
    double ratio;  // p(1) / p(0)
  } cases[] = {{1, 0, 1}, {1, 0.05916, 10}, {1, -2 * 0.05916, 0.01}, {2, 0.05916 / 2, 10}};
  for (const Case& c : cases) {
    nK(1) = 1;
    EE(0, 1, 1) = 0.771f;
    EE(1, 1, 1) = c.n;
    rhoE(static_cast<float>(0.771 + c.dE), 1);
    EXPECT_NEAR(p(1) / p(0), c.ratio, 1e-5 * c.ratio) << "n " << c.n << " dE " << c.dE;
    EXPECT_NEAR(p(0) + p(1), 1.0, 1e-12);
  }
}

TEST_F(Fractions, RedoxPHTermAndSolidFirstSpecies) {
  // Species 0 a solid (iMs 1): the couple of row 2 gives p(0..1); p(2) is
  // left as it was. Row 2 carries -1 H+ per electron: at pH 2 the ratio is
  // 10^(-2) at E = E°.
  nK(1) = 2;
  iMs(1) = 1;
  pH(1) = 2;
  EE(0, 2, 1) = 0.5f;
  EE(1, 2, 1) = 1;
  EE(2, 2, 1) = -1;
  p(2) = 0.25;
  rhoE(0.5f, 1);
  EXPECT_NEAR(p(1) / p(0), 0.01, 1e-8);
  EXPECT_NEAR(p(0) + p(1), 1.0, 1e-12);
  EXPECT_EQ(p(2), 0.25);
}

TEST_F(Fractions, ExtremeInputsStayFiniteAndSumToOne) {
  auto finiteAndWhole = [](const state::Array1<double>& x, int n, const char* what) {
    double s = 0;
    for (int j = 0; j <= n; ++j) {
      EXPECT_TRUE(std::isfinite(x(j))) << what << " species " << j;
      EXPECT_GE(x(j), 0.0) << what << " species " << j;
      s += x(j);
    }
    EXPECT_NEAR(s, 1.0, 1e-12) << what;
  };
  const float inf = std::numeric_limits<float>::infinity();

  // Acids: constants that overflow single precision, h far out of range, a
  // missing middle constant.
  setAcid(1, {30, 30, 30}, 0.1, 0.1);
  EXPECT_EQ(alpha(1e-30f, 1), QString());
  finiteAndWhole(a, 3, "log Ka 30 at h 1e-30");
  EXPECT_NEAR(a(3), 1.0, 1e-12);
  EXPECT_NEAR(std::log10(D0), 180, 1e-6);  // unnormalised, on its usual scale
  setAcid(1, {-4.76}, 0.1, 0.1);
  Ka(1, 1) = inf;  // log Ka 40 typed into a Single
  EXPECT_EQ(alpha(1e-30f, 1), QString());
  finiteAndWhole(a, 1, "infinite Ka");
  EXPECT_NEAR(a(1), 1.0, 1e-12);
  setAcid(1, {-2, -7, -12}, 0.1, 0.1);
  EXPECT_EQ(alpha(0.0f, 1), QString());
  finiteAndWhole(a, 3, "h = 0");
  EXPECT_NEAR(a(3), 1.0, 1e-12);
  Ka(2, 1) = 0;  // absent constant inside 1..nK
  EXPECT_EQ(alpha(1e-14f, 1), QString());
  finiteAndWhole(a, 3, "Ka2 = 0");
  EXPECT_NEAR(a(1), 1.0, 1e-11);
  EXPECT_EQ(a(2), 0.0);
  EXPECT_EQ(a(3), 0.0);

  // Metal-ligand: log Kf 40 at a large free ligand.
  for (int i = 1; i <= 6; ++i) Kf(i, 1) = 1e40;
  nK(1) = 6;
  EXPECT_EQ(delta(1e10f, 1), QString());
  finiteAndWhole(d, 6, "log Kf 40");
  EXPECT_NEAR(d(6), 1.0, 1e-12);
  EXPECT_NEAR(nL(1), 6.0f, 1e-5);
  EXPECT_EQ(delta(0.0f, 1), QString());
  finiteAndWhole(d, 6, "L = 0");
  EXPECT_EQ(d(0), 1.0);

  // Redox: potentials far from E°.
  nK(1) = 3;
  for (int k = 1; k <= 3; ++k) {
    EE(0, k, 1) = 0.1f * k;
    EE(1, k, 1) = 2;
  }
  for (float E : {-1000.0f, 1000.0f, inf}) {
    rhoE(E, 1);
    finiteAndWhole(p, 3, "far potential");
  }
  EXPECT_NEAR(p(3), 1.0, 1e-12);
}

namespace {

// One titration row: E°, electrons, H+.
void setRow(int r, float E0, float n, float h = 0) {
  ER(0, r, 1) = E0;
  ER(1, r, 1) = n;
  ER(2, r, 1) = h;
}

// The plain product formula for one family, for comparison where it is finite.
std::vector<double> plainFamily(float E, const std::vector<int>& rows) {
  std::vector<double> t{1.0};
  for (int r : rows) {
    const float proton = pH(1) * ER(2, r, 1);
    const float electrons = (E - ER(0, r, 1)) * ER(1, r, 1);
    t.push_back(t.back() * std::pow(10.0, proton + electrons / 0.05916));
  }
  double sum = 0;
  for (double v : t) sum += v;
  for (double& v : t) v /= sum;
  return t;
}

}  // namespace

TEST_F(Fractions, TitrationFamiliesAreNormalisedApart) {
  // Fe2+/Fe3+ (row 1) with Ce4+/Ce3+ (row 4); the MnO4-/Mn2+ couple carries
  // H+ for the pH term. At each couple's own E° its two forms are equal.
  setRow(1, 0.771f, 1);
  setRow(4, 1.44f, 1);
  nK(1) = 1;
  nK2(1) = 1;
  for (int i = 0; i <= 7; ++i) p(i) = -1;
  rhoR(0.771f, 1);
  EXPECT_NEAR(p(0), 0.5, 1e-6);
  EXPECT_NEAR(p(1), 0.5, 1e-6);
  EXPECT_NEAR(p(5) / p(4), std::pow(10.0, (0.771 - 1.44) / 0.05916), 1e-4 * p(5) / p(4));
  EXPECT_NEAR(p(4) + p(5), 1.0, 1e-12);
  for (int i : {2, 3, 6, 7}) EXPECT_EQ(p(i), -1) << "untouched " << i;

  rhoR(static_cast<float>(0.771 + 0.05916), 1);
  EXPECT_NEAR(p(1) / p(0), 10, 1e-4);

  // Every case against the plain formula where it is finite: three
  // reductant rows, three oxidant rows with H+, and a pH.
  setRow(2, 1.0f, 2, 0);
  setRow(3, 1.2f, 1, 0);
  setRow(5, 1.3f, 2, 2);
  setRow(6, 1.5f, 3, 4);
  nK(1) = 3;
  nK2(1) = 3;
  pH(1) = 1.5f;
  for (float E : {-0.5f, 0.3f, 0.9f, 1.25f, 1.7f}) {
    rhoR(E, 1);
    const auto red = plainFamily(E, {1, 2, 3});
    const auto ox = plainFamily(E, {4, 5, 6});
    // Small fractions to the same relative accuracy as large ones.
    for (int i = 0; i <= 3; ++i) {
      const double r = red[static_cast<size_t>(i)], o = ox[static_cast<size_t>(i)];
      EXPECT_NEAR(p(i), r, 1e-12 * r) << "E " << E << " red " << i;
      EXPECT_NEAR(p(4 + i), o, 1e-12 * o) << "E " << E << " ox " << i;
    }
  }
}

TEST_F(Fractions, TitrationFractionsEdgeCases) {
  setRow(1, 0.5f, 1);
  setRow(2, 0.9f, 1);
  setRow(4, 1.0f, 1);
  for (int i = 0; i <= 7; ++i) p(i) = -1;

  // No reductant row: only p(0) = 1; no oxidant row: p(4..7) untouched.
  nK(1) = 0;
  nK2(1) = 0;
  rhoR(0.5f, 1);
  EXPECT_EQ(p(0), 1.0);
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(p(i), -1) << i;

  // A solid reductant with one row: only p(0) = 1.
  nK(1) = 1;
  iMs(1) = 1;
  p(1) = -1;
  rhoR(0.5f, 1);
  EXPECT_EQ(p(0), 1.0);
  EXPECT_EQ(p(1), -1);

  // A solid reductant with two rows: row 1 is skipped, row 2 splits p(0..1).
  nK(1) = 2;
  rhoR(0.9f, 1);
  EXPECT_NEAR(p(0), 0.5, 1e-6);
  EXPECT_NEAR(p(1), 0.5, 1e-6);
  EXPECT_EQ(p(2), -1);

  // Counts past the table stay inside it.
  iMs(1) = 0;
  nK(1) = 9;
  nK2(1) = 9;
  rhoR(0.7f, 1);
  EXPECT_NEAR(p(0) + p(1) + p(2) + p(3), 1.0, 1e-12);
  EXPECT_NEAR(p(4) + p(5) + p(6) + p(7), 1.0, 1e-12);
}

TEST_F(Fractions, TitrationFractionsFarFromEveryCouple) {
  // Thousands of volts away the plain powers overflow; the fractions stay
  // numbers, each family summing to 1, the extreme form taking all.
  setRow(1, 0.2f, 2);
  setRow(2, 0.6f, 3);
  setRow(4, 1.0f, 5, 8);
  setRow(5, 1.4f, 1);
  nK(1) = 2;
  nK2(1) = 2;
  const float inf = std::numeric_limits<float>::infinity();
  for (float E : {-5000.0f, 5000.0f, -inf, inf}) {
    rhoR(E, 1);
    for (int i : {0, 1, 2, 4, 5, 6}) {
      EXPECT_TRUE(std::isfinite(p(i))) << "E " << E << " p " << i;
      EXPECT_GE(p(i), 0.0);
    }
    EXPECT_NEAR(p(0) + p(1) + p(2), 1.0, 1e-12) << E;
    EXPECT_NEAR(p(4) + p(5) + p(6), 1.0, 1e-12) << E;
    const bool high = E > 0;
    EXPECT_NEAR(p(high ? 2 : 0), 1.0, 1e-12) << E;
    EXPECT_NEAR(p(high ? 6 : 4), 1.0, 1e-12) << E;
  }
}
