// Keep records of the metal-ligand plot types, against fixture files written
// by hand from the record layouts; the species fractions in them come from a
// separate calculation with the stepwise products, not from this program.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <vector>

#include "chem/davies.h"
#include "keep/keep_support.h"
#include "keep/textfile.h"
#include "platform/numtext.h"
#include "state/module1.h"
#include "support/series.h"

namespace {

using keep_testing::coefficientsAfter;
using keep_testing::kCoefficientsAt0_01;
using keep_testing::kCoefficientsAt0_1;
using keep_testing::linesOf;
using keep_testing::readFile;
using keep_testing::sameRecord;
using testing_support::storeMetal;

void correct(int s, float ionicStrength) {
  Module1::iDavies(s) = 1;
  Module1::ionicstrength(s) = ionicStrength;
}

const QString kNoAnswer = QStringLiteral(" No answer was found in plot range. Please check entered values.");

class KeepMetalLigandRecord : public keep_testing::KeepTest {};

// One record layout: the kinds that write it, the series as the window left
// them, and its fixture. The fractions of the solve and table records were
// summed through logarithms here and by plain products in the fixture's
// calculation, which may part in the 16th or 17th digit; any real fault
// (another series' coefficients, a single-precision step, a wrong term)
// shows at the 7th digit or earlier.
struct RecordCase {
  const char* fixture;
  std::vector<int> kinds;
  std::function<void()> setUp;
  double relative = 0;
};

TEST_F(KeepMetalLigandRecord, EveryLayoutMatchesItsFixture) {
  using namespace Module1;
  const RecordCase cases[] = {
      // Chloride as the other ligand, its second constant left blank.
      {"ml_distribution_overlay.txt", {11},
       [] {
         storeMetal(1, "Cu+2 with NH3", {4.04, 3.43, 2.80, 1.48}, 0.01, 0.1, 2, 0);
         storeMetal(2, "Cu+2 with NH3 in chloride", {4.04, 3.43, 2.80, 1.48}, 0.01, 0.1, 2, 0);
         correct(2, 0.1f);
         Kfbtext(0, 2) = "Chloride";
         Kfbtext(1, 2) = "0.1";
         Kfbtext(4, 2) = "0.40";
         Kfbtext(6, 2) = "-0.7";
         Kfbtext(10, 2) = "+2";
         Kfbtext(11, 2) = "-1";
         Kfbtext(12, 2) = "0.1";
         F0prime(2) = 1.251;
         mytitle(1) = "Copper ammine complexes";
         no = 2;
         no2 = 2;
       }},
      {"ml_logconc_k_form.txt", {12},
       [] {
         storeMetal(1, "Cu+2 with CH3COO-", {}, 0.01, 0.1, 2, -1);
         Kflog(1) = 0;
         Kf(1, 1) = 170;
         Kf(2, 1) = 25;
         nK(1) = 2;
         Kftext(2, 1) = "1.7e2";
         Kftext(3, 1) = "2.5e1";
         mytitle(1) = "Copper acetate";
       }},
      // Copper titrated with ethylenediamine in an acetate buffer at pH
      // 4.76, where acetate also binds copper and the titrant is mostly
      // protonated, and a series that uses neither.
      {"ml_titration_two_series.txt", {13, 14, 19},
       [] {
         storeMetal(1, "Cu+2 with H2NCH2CH2NH2", {10.66, 9.33}, 0.01, 0.1, 2, 0);
         correct(1, 0.1f);
         Kfbtext(0, 1) = "Acetate buffer";
         Kfbtext(1, 1) = "0.1";
         Kfbtext(2, 1) = "0.1";
         Kfbtext(3, 1) = "-4.76";
         Kfbtext(4, 1) = "2.23";
         Kfbtext(5, 1) = "1.40";
         Kfbtext(10, 1) = "+2";
         Kfbtext(11, 1) = "-1";
         Kfbtext(12, 1) = "0.1";
         H(1) = std::pow(10.0, -4.76);
         F0prime(1) = 60.64;  // 1 + 10^2.23 (0.1) + 10^3.63 (0.1)^2
         Katext(0, 1) = "Ethylenediamine";
         Ka(1, 1) = static_cast<float>(std::pow(10.0, -6.85));
         Ka(2, 1) = static_cast<float>(std::pow(10.0, -9.93));
         aN(1) = 5.4511e-8f;  // Ka1 Ka2 / ([H+]^2 + Ka1 [H+] + Ka1 Ka2) at pH 4.76
         storeMetal(2, "Co+2 with N(CH2COO)3-3", {10.38, 4.01}, 0.01, 0.01, 2, -3);
         mytitle(1) = "Copper and cobalt titrations";
         no = 2;
       }},
      // Copper (0.01 M) with 0.1 M acetate and with 0.1 M ammonia, each at
      // the free ligand that balances its total ligand. The solver last ran
      // on series 2; storing in the solve types gives both series its
      // activity settings.
      {"ml_solve_ligand.txt", {15, 16},
       [] {
         storeMetal(1, "Cu+2 with CH3COO-", {2.23, 1.40}, 0.01, 0.1, 2, -1, "1.068");
         storeMetal(2, "Cu+2 with NH3", {4.04, 3.43, 2.80, 1.48}, 0.01, 0.1, 2, 0, "1.197");
         for (int s : {1, 2}) correct(s, 0.1f);
         mytitle(1) = "Copper complexes";
         no = 2;
         no2 = 2;
         icursor = 1;
         cursor_pos = "1.197";
       },
       1e-13},
      // Copper ammines at the chosen pL; series 2 is not part of this record.
      {"ml_fractions_ammine.txt", {17, 18},
       [] {
         storeMetal(2, "Cu+2 with CH3COO-", {2.23, 1.40}, 0.02, 0.1, 2, -1, "2");
         storeMetal(1, "Cu+2 with NH3", {4.04, 3.43, 2.80, 1.48}, 0.01, 0.1, 2, 0, "3");
         Kftext(0, 1) = "stored before the note was edited";
         correct(1, 0.1f);
         mytitle(1) = "Copper ammine complexes";
         no = 2;
         no2 = 1;
         icursor = 1;
         cursor_pos = "3";
       },
       1e-13},
  };
  for (const RecordCase& c : cases) {
    for (int kind : c.kinds) {
      reset();
      c.setUp();
      itype = kind;
      EXPECT_TRUE(sameRecord(keep(kind, QStringLiteral("kind%1.txt").arg(kind)), c.fixture, c.relative))
          << "kind " << kind;
      EXPECT_FALSE(windowAlphaisopen) << "the record opens no species table";
    }
  }
}

TEST_F(KeepMetalLigandRecord, SolveWithoutAnswerWritesTheMessageInEverySection) {
  using namespace Module1;
  // 0.5 M ligand for 0.001 M metal: the free ligand exceeds 0.1 mol/L.
  storeMetal(1, "M+2 with L", {5}, 0.001, 0.5, 2, 0, "2");
  storeMetal(2, "M+2 with L", {5}, 0.001, 0.5, 2, 0, "2");
  itype = 15;
  no = 2;
  icursor = 2;
  cursor_pos = kNoAnswer;

  const QStringList lines = linesOf(keep(15));
  EXPECT_EQ(lines.filter(QRegularExpression("^Found ")),
            QStringList(2, "Found pL = No answer was found in plot range. Please check entered values."));
  EXPECT_EQ(lines.filter("Chosen").size(), 0);
  EXPECT_FALSE(windowAlphaisopen);
}

struct UndefinedCase {
  const char* what;
  int kind;
  std::function<void()> setup;
  QStringList expected;  // lines the record must hold
};

TEST_F(KeepMetalLigandRecord, ValuesWithoutMeaningAreWrittenAsUndefined) {
  using namespace Module1;
  const double inf = std::numeric_limits<double>::infinity();
  const UndefinedCase cases[] = {
      {"no deprotonated ligand", 15, [] { aN(1) = 0; },
       {"aN = 0", "Total L = undefined", "Uncomplexed L = undefined", "[L] = 0.001"}},
      {"no free ligand", 15, [] { L(1) = 0; },
       {"pL = undefined", "d0 1    ML0 0.009999999776482582", "Ligands gained = 0", "Total L = 0",
        "Uncomplexed L = 0", "[L] = 0"}},
      {"no free ligand and none deprotonated", 16, [] { L(1) = 0; aN(1) = 0; },
       {"pL = undefined", "Total L = undefined", "Uncomplexed L = undefined"}},
      {"negative free ligand", 15, [] { L(1) = -0.001f; },
       {"pL = undefined", "d0 1    ML0 0.009999999776482582", "Total L = undefined", "Uncomplexed L = undefined",
        "[L] = -0.001"}},
      {"chosen [L] of 0 typed with the pL box clear", 17,
       [] { pLog(1) = 0; L(1) = 0; cursor_pos = "0"; },
       {"pL = undefined", "Chosen pL = undefined", "Total L = 0"}},
      {"chosen pL 0 typed as a pL is a real 1 mol/L", 18,
       [] { L(1) = 1; cursor_pos = "0"; },
       {"pL = 0", "Chosen pL = 0", "[L] = 1"}},
      {"blank second constant", 17, [] { Kf(2, 1) = 0; },
       {"Log Kf1 = 4.04", "Log Kf2 = undefined", "Log Kf3 = 2.8", "d2 0    ML2 0"}},
      {"constant beyond double range", 15, [inf] { Kf(1, 1) = inf; },
       {"Log Kf1 = undefined", "Formation function = undefined"}},
      {"total metal beyond single range", 15, [] { CM(1) = std::numeric_limits<float>::infinity(); },
       {"CM = undefined", "Total L = undefined", "Uncomplexed L = 0.0010000000474974513"}},
      {"buffer [H+] of 0", 13, [] { H(1) = 0; }, {"Buffer -log[H+] = undefined"}},
      {"fraction deprotonated beyond single range", 13, [] { aN(1) = std::numeric_limits<float>::infinity(); },
       {"Fraction full deprotonated = undefined\n"}},
  };
  static const QRegularExpression nonFinite(R"(\b(-?INF|NaN|inf|nan)\b)");
  for (const UndefinedCase& c : cases) {
    reset();
    storeMetal(1, "Cu+2 with NH3", {4.04, 3.43, 2.80, 1.48}, 0.01, 0.1, 2, 0, "3");
    itype = c.kind;
    icursor = 1;
    cursor_pos = "3";
    c.setup();
    const QString path = keep(c.kind, QStringLiteral("undefined.txt"));
    const QString text = QString::fromUtf8(readFile(path));
    const QStringList lines = linesOf(path);
    for (const QString& line : c.expected) {
      if (line.endsWith('\n'))
        EXPECT_TRUE(text.contains(line + "\n")) << c.what << ": " << line.toStdString();
      else
        EXPECT_TRUE(lines.contains(line)) << c.what << ": " << line.toStdString() << "\n" << text.toStdString();
    }
    EXPECT_FALSE(text.contains(nonFinite)) << c.what << "\n" << text.toStdString();
    EXPECT_TRUE(takeMessages().isEmpty()) << c.what;
  }
}

TEST_F(KeepMetalLigandRecord, CountLeftByAnotherFamilyStaysInsideTheTables) {
  using namespace Module1;
  for (int kind : {15, 17}) {
    storeMetal(1, "Cu+2 with NH3", {4.04, 3.43, 2.80, 1.48, 0.5, 0.2}, 0.01, 0.1, 2, 0, "3");
    nK(1) = 9;  // master-ion rows reach 9; the formation constants are six
    itype = kind;
    cursor_pos = "3";
    const QStringList lines = linesOf(keep(kind));
    EXPECT_EQ(lines.filter(QRegularExpression("^Log Kf\\d = ")).size(), 6) << kind;
    EXPECT_EQ(lines.filter(QRegularExpression("^d\\d ")).size(), 7) << kind;
    EXPECT_TRUE(takeMessages().isEmpty()) << kind;
  }
}

// Formation function of copper acetate at free acetate Lfree and ionic
// strength I, from the stepwise constants and the Davies coefficients
// (M+2, L-, ML+, ML2): beta1' = K1 f2, beta2' = K1 K2 f2 f1^2.
double acetateFormationFunction(double Lfree, float I) {
  const double s = std::sqrt(static_cast<double>(I));
  const double bracket = 0.51 * s / (1 + s) - 0.15 * static_cast<double>(I);
  const double f1 = static_cast<float>(std::pow(10.0, -bracket));
  const double f2 = static_cast<float>(std::pow(10.0, -4 * bracket));
  const double K1 = std::pow(10.0, 2.23), K2 = std::pow(10.0, 1.40);
  return 1 + K1 * f2 * Lfree + K1 * K2 * f2 * f1 * f1 * Lfree * Lfree;
}

class KeepMetalLigandActivity : public keep_testing::KeepTest, public ::testing::WithParamInterface<int> {};

TEST_P(KeepMetalLigandActivity, EachSectionUsesTheCoefficientsOfItsOwnSeries) {
  using namespace Module1;
  const int kind = GetParam();
  for (int s : {1, 2}) storeMetal(s, "Cu+2 with CH3COO-", {2.23, 1.40}, 0.01, 0.1, 2, -1, "1.068");
  correct(1, 0.1f);
  correct(2, 0.01f);
  // The table holds the coefficients of a third series, as a paint or a
  // window might have left them.
  correct(3, 0.5f);
  davies(3);
  const float before = f(1);
  itype = kind;
  no = 2;
  cursor_pos = "1.068";

  const QStringList lines = linesOf(keep(kind));
  const int second = lines.indexOf(QStringLiteral("Chosen ionic strength = 0.01"));
  ASSERT_GT(second, 0);
  EXPECT_EQ(coefficientsAfter(lines, "0.1"), kCoefficientsAt0_1);
  EXPECT_LT(lines.indexOf(QStringLiteral("Chosen ionic strength = 0.1")), second);
  EXPECT_EQ(coefficientsAfter(lines, "0.01", second), kCoefficientsAt0_01);
  EXPECT_EQ(f(1), before) << "the coefficient table is left as it was";

  if (kind == 15) {
    // The species of each section are those of its own ionic strength.
    const QStringList functions = lines.filter(QRegularExpression("^Formation function = "));
    ASSERT_EQ(functions.size(), 2);
    const double Lfree = static_cast<double>(L(1));
    const float strengths[] = {0.1f, 0.01f};
    for (int k = 0; k < 2; ++k) {
      const double written = functions[k].mid(QStringLiteral("Formation function = ").size()).toDouble();
      EXPECT_NEAR(written, acetateFormationFunction(Lfree, strengths[k]), 1e-12 * written) << "series " << k + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(KeepKinds, KeepMetalLigandActivity, ::testing::Values(11, 12, 13, 15));

}  // namespace
