// Keep records of the acid-base plot types, against fixture files written by
// hand from the record layouts.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <functional>
#include <vector>

#include "chem/davies.h"
#include "keep/keep_support.h"
#include "keep/textfile.h"
#include "state/module1.h"
#include "support/environment.h"
#include "support/series.h"

namespace {

using keep_testing::coefficientsAfter;
using keep_testing::kCoefficientsAt0_01;
using keep_testing::kCoefficientsAt0_1;
using keep_testing::linesOf;
using keep_testing::sameRecord;
using testing_support::storeAcid;

class KeepAcidBaseRecord : public keep_testing::KeepTest {};

// A 1:1 acetate buffer; storing a series in the solve types gives every
// series the ionic strength and the switch of the stored one.
void storeAcetateBuffer() {
  using namespace Module1;
  storeAcid(1, "Acetic acid", {-4.76}, 0.1);
  storeAcid(2, "Sodium acetate", {-4.76}, 0.1, 0.1, 0, 1);
  for (int s : {1, 2}) {
    iDavies(s) = 1;
    ionicstrength(s) = 0.1f;
  }
  mytitle(0) = "Acetate buffer";
  no = 2;
  no2 = 2;
  icursor = 1;
  cursor_pos = "4.545";
}

// One record layout: the kinds that write it, the series as the window left
// them, and its fixture.
struct RecordCase {
  const char* fixture;
  std::vector<int> kinds;
  std::function<void()> setUp;
};

TEST_F(KeepAcidBaseRecord, EveryLayoutMatchesItsFixture) {
  using namespace Module1;
  const RecordCase cases[] = {
      {"distribution_overlay.txt", {1},
       [] {
         storeAcid(1, "Acetic acid", {-4.76}, 0.1);
         storeAcid(2, "Phosphoric acid", {-2.15, -7.20, -12.35}, 0.1);
         iDavies(2) = 1;
         ionicstrength(2) = 0.1f;
         mytitle(0) = "Acetic and phosphoric acid";
         no = 2;
         no2 = 2;
       }},
      {"logconc_k_form.txt", {2},
       [] {
         storeAcid(1, "Acetic acid", {}, 0.1);
         Kalog(1) = 0;
         Ka(1, 1) = 1.8e-5f;
         nK(1) = 1;
         Katext(2, 1) = "1.8e-5";
         Katext(13, 1) = "1e-14";
         mytitle(0) = "Acetic acid";
       }},
      {"titration_two_series.txt", {3, 4, 9, 10},
       [] {
         storeAcid(1, "Acetic acid with NaOH", {-4.76}, 0.1, 0.1, 0, 0, 25);
         storeAcid(2, "Ammonia with HCl", {-9.25}, 0.05, 0.1, 1, 0, 20);
         ab(2) = -1;
         mytitle(0) = "Titrations";
         no = 2;
         imL = 1;
       }},
      {"solve_buffer_davies.txt", {5, 6}, storeAcetateBuffer},
      // 2 M strong acid: its root lies below pH 0, so the solver has no
      // answer, and the record writes the message, not a pH of 0.
      {"solve_no_answer.txt", {5},
       [] {
         storeAcid(1, "2 M hydrochloric acid", {3}, 2);
         mytitle(0) = "2 M hydrochloric acid";
         icursor = 2;
         cursor_pos = " No answer found.";
       }},
      // Acetic acid at its pKa, before the species table was painted;
      // series 2 is not part of this record.
      {"fractions_acetic.txt", {7, 8},
       [] {
         storeAcid(1, "Acetic acid", {-4.76}, 0.1);
         storeAcid(2, "Formic acid", {-3.75}, 0.2);
         name(0) = "Acetic acid";
         mytitle(0) = "Acetic acid";
         no = 2;
         no2 = 1;
         icursor = 1;
         cursor_pos = "4.76";
         H(1) = std::pow(10.0, -4.76);
       }},
  };
  for (const RecordCase& c : cases) {
    for (int kind : c.kinds) {
      reset();
      c.setUp();
      itype = kind;
      EXPECT_TRUE(sameRecord(keep(kind, QStringLiteral("kind%1.txt").arg(kind)), c.fixture)) << "kind " << kind;
    }
  }
}

// A record written where the user's locale has a decimal comma reads the
// same, byte for byte: a keep file must read alike on every machine.
TEST_F(KeepAcidBaseRecord, RecordIsTheSameUnderACommaDecimalLocale) {
  const testing_support::ScopedLocale comma(testing_support::kCommaLocale);
  ASSERT_TRUE(comma.ok()) << testing_support::installed(
                                 testing_support::need(testing_support::kCommaLocale))
                                 .message();
  storeAcetateBuffer();
  Module1::itype = 5;
  EXPECT_TRUE(sameRecord(keep(5), "solve_buffer_davies.txt"));
}

TEST_F(KeepAcidBaseRecord, NoVolumeLinesWhenTheAxisIsTheFractionTitrated) {
  using namespace Module1;
  for (int kind : {3, 4, 9, 10}) {
    reset();
    storeAcid(1, "Acetic acid with NaOH", {-4.76}, 0.1, 0.1, 0, 0, 25);
    storeAcid(2, "Ammonia with HCl", {-9.25}, 0.05, 0.1, 1, 0, 20);
    no = 2;
    itype = kind;
    const QStringList lines = linesOf(keep(kind, QStringLiteral("kind%1.txt").arg(kind)));
    EXPECT_EQ(lines.filter("Initial volume").size(), 0) << kind;
    EXPECT_EQ(lines.size(), 21) << kind;
  }
}

TEST_F(KeepAcidBaseRecord, SolveWithoutAnswerUnderCorrections) {
  using namespace Module1;
  storeAcid(1, "2 M hydrochloric acid", {3}, 2);
  icursor = 2;
  cursor_pos = " No answer found.";
  iDavies(1) = 1;
  ionicstrength(1) = 0.1f;
  itype = 6;
  const QStringList corrected = linesOf(keep(6));
  ASSERT_FALSE(corrected.isEmpty());
  EXPECT_EQ(corrected.last(), "Found -log[H+] = No answer found.");
  EXPECT_EQ(coefficientsAfter(corrected, "0.1"), kCoefficientsAt0_1);
}

TEST_F(KeepAcidBaseRecord, FractionLabelsAreThoseOfSeriesOneWhateverTheTableLastDrew) {
  using namespace Module1;
  // Glycine from its cation: H2A+, HA (the zwitterion), A-.
  storeAcid(1, "Glycine", {-2.35, -9.78}, 0.1, 0.1, 1);
  for (int k = 0; k <= 8; ++k) HA(k, 1) = "H3A+2";  // labels of another acid
  itype = 7;
  cursor_pos = "6";
  H(1) = 1e-6;

  QStringList labels;
  static const QRegularExpression row(R"(^a(\d) = .*    \[(.*)\] = )");
  for (const QString& line : linesOf(keep(7))) {
    const QRegularExpressionMatch m = row.match(line);
    if (m.hasMatch()) labels << m.captured(1) + ":" + m.captured(2);
  }
  EXPECT_EQ(labels, QStringList({"0:H2A+", "1:HA", "2:A-"}));
}

TEST_F(KeepAcidBaseRecord, CountLeftByAnotherFamilyStaysInsideTheTables) {
  using namespace Module1;
  storeAcid(1, "Citric acid", {-3.13, -4.76, -6.40}, 0.1);
  nK(1) = 9;  // master-ion rows reach 9; the acid tables hold 6
  itype = 7;
  cursor_pos = "4";
  H(1) = 1e-4;

  const QStringList lines = linesOf(keep(7));
  EXPECT_EQ(lines.filter(QRegularExpression("^Log Ka\\d = ")).size(), 6);
  EXPECT_EQ(lines.filter(QRegularExpression("^a\\d = ")).size(), 7);
}

TEST_F(KeepAcidBaseRecord, ActivityLinesBelongToTheirOwnSeries) {
  using namespace Module1;
  storeAcid(1, "Acetic acid", {-4.76}, 0.1);
  storeAcid(2, "Acetic acid", {-4.76}, 0.1);
  for (int s : {1, 2}) iDavies(s) = 1;
  ionicstrength(1) = 0.1f;
  ionicstrength(2) = 0.01f;
  // The table holds the coefficients of a third series, as a paint or the
  // window might have left them.
  iDavies(3) = 1;
  ionicstrength(3) = 0.5f;
  davies(3);
  const float before = f(1);
  itype = 2;
  no = 2;

  const QStringList lines = linesOf(keep(2));
  EXPECT_EQ(coefficientsAfter(lines, "0.1"), kCoefficientsAt0_1);
  EXPECT_EQ(coefficientsAfter(lines, "0.01"), kCoefficientsAt0_01);
  EXPECT_EQ(f(1), before) << "the coefficient table is left as it was";
}

TEST_F(KeepAcidBaseRecord, FractionsWriteTheChosenValueBeforeTheActivityLines) {
  using namespace Module1;
  storeAcid(1, "Acetic acid", {-4.76}, 0.1);
  iDavies(1) = 1;
  ionicstrength(1) = 0.1f;
  itype = 8;
  cursor_pos = "4.5";
  H(1) = std::pow(10.0, -4.5);

  const QStringList lines = linesOf(keep(8));
  const int chosen = lines.indexOf("Chosen -log[H+] = 4.500");
  ASSERT_GE(chosen, 0);
  EXPECT_EQ(lines.value(chosen + 1), "Chosen ionic strength = 0.1");
  EXPECT_EQ(coefficientsAfter(lines, "0.1"), kCoefficientsAt0_1);
  EXPECT_EQ(lines.filter("Chosen pH").size(), 0);
}

}  // namespace
