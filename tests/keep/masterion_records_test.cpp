// Keep records of the master-ion plots (21, 22) and the precipitation
// titrations (23, 24), against fixture files written by hand from the record
// layouts.

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <initializer_list>

#include "keep/keep_support.h"
#include "keep/textfile.h"
#include "platform/graphics.h"
#include "plot/display20.h"
#include "plot/metrics.h"
#include "state/module1.h"

namespace {

using keep_testing::linesOf;
using keep_testing::sameRecord;

// One equation row as the master-ion window stores its texts: weight,
// species, constant, power of the master ion, power of the constant species.
struct RowText {
  const char *weight, *species, *constant, *n, *m;
};

void storeRows(int s, std::initializer_list<RowText> rows) {
  int j = 0;
  for (const RowText& r : rows) {
    Module1::Ktext(1, j, s) = QString::fromUtf8(r.weight);
    Module1::Ktext(2, j, s) = QString::fromUtf8(r.species);
    Module1::Ktext(3, j, s) = QString::fromUtf8(r.constant);
    Module1::Ktext(4, j, s) = QString::fromUtf8(r.n);
    Module1::Ktext(5, j, s) = QString::fromUtf8(r.m);
    ++j;
  }
  Module1::nK(s) = j - 1;
}

void storePrecipitation(int s, const QString& note, int logForm, const QString& k, float c, float b, float v) {
  using namespace Module1;
  Kstext(0, s) = note;
  Kstext(4, s) = k;
  Kslog(s) = logForm;
  C(s) = c;
  B(s) = b;
  mL(s) = v;
}

class KeepMasterIonRecord : public keep_testing::KeepTest {};

struct RecordCase {
  const char* fixture;
  int kind;
  std::function<void()> setUp;
};

TEST_F(KeepMasterIonRecord, EveryLayoutMatchesItsFixture) {
  using namespace Module1;
  const RecordCase cases[] = {
      // Log form without a constant species (its power texts are not
      // written); plain form with one, corrected for activity, with an
      // empty row between filled rows.
      {"mi_distribution_overlay.txt", 21,
       [] {
         mytitle(2) = "Silver chloride";
         masterion(1) = "Cl-";
         Ktext(0, 0, 1) = "AgCl(s) with 0.01 M K+";
         Kslog(1) = 1;
         storeRows(1, {{"1", "Ag+", "-9.7", "-1", ""}, {"1", "AgCl(aq)", "-6.4", "0", "5"}});
         masterion(2) = "SO4-2";
         iDavies(2) = 1;
         Kslog(2) = 0;
         constantspeciesname(2) = "CO2(g)";
         constantspeciesvalue(2) = 0.01f;
         Ktext(0, 0, 2) = "Carbonate";
         storeRows(2, {{"1", "HCO3-", "4.0e-7", "-1", "1"}, {"", "", "", "", ""}, {"0", "CO3-2", "2.0e-17", "-2", "1"}});
         no = 2;
       }},
      // A name with both signs is cut at its "+"; the typed "-3.50" is
      // written as typed.
      {"mi_logconc_activity.txt", 22,
       [] {
         mytitle(2) = "Made-up system";
         masterion(1) = "A-B+2";
         iDavies(1) = 1;
         Kslog(1) = 1;
         Ktext(0, 0, 1) = "Made-up ion";
         storeRows(1, {{"1", "X1", "-2", "1", ""}, {"", "X2", "-3.50", "2", ""}, {"1", "X3", "0", "0", ""}});
         no = 1;
       }},
      {"precipitation_two_series.txt", 23,
       [] {
         mytitle(4) = "Silver halides";
         storePrecipitation(1, "0.1 M Ag+ titrated with 0.1 M Cl-", 1, "-9.75", 0.1f, 0.1f, 50);
         storePrecipitation(2, "Ag+ with I-", 0, "1.8e-10", 0.05f, 0.1f, 25);
         no = 2;
         imL = 1;
         ianalyte = 1;
         ititrant = 1;
       }},
      // Nothing typed, no curve chosen, fraction axis: two closing blanks.
      {"precipitation_empty.txt", 24,
       [] {
         Kslog(1) = 1;
         no = 1;
         imL = 0;
         ianalyte = 0;
         ititrant = 0;
       }},
  };
  for (const RecordCase& c : cases) {
    Module1::reset();
    c.setUp();
    const QString path = keep(c.kind);
    EXPECT_TRUE(sameRecord(path, QString::fromUtf8(c.fixture))) << c.fixture;
  }
}

TEST_F(KeepMasterIonRecord, HeaderNamesTheAxisByTheMasterIonStem) {
  using namespace Module1;
  struct Case {
    const char* ion;
    int corrected;
    const char* header;
  } cases[] = {{"SO4-2", 0, "Distribution diagram vs pSO4"},
               {"Fe OH", 0, "Distribution diagram vs pFe"},
               {"Cl", 1, "Distribution diagram vs -log[Cl]"},
               {"+2", 0, "Distribution diagram vs p"},
               {"", 0, "Distribution diagram vs pX"},
               {"", 1, "Distribution diagram vs -log[X]"}};
  for (const Case& c : cases) {
    Module1::reset();
    masterion(1) = QString::fromUtf8(c.ion);
    iDavies(1) = c.corrected;
    no = 1;
    const QStringList lines = linesOf(keep(21));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[1], QString::fromUtf8(c.header)) << c.ion;
    // A series without any constant still writes row 0 (in the log form
    // that a fresh series starts in).
    EXPECT_EQ(lines.mid(3), QStringList({"number in distribution: ", QStringLiteral("[] = 10^ x [") + c.ion + "]^", ""}));
  }
}

TEST_F(KeepMasterIonRecord, GhostRowCountStaysInsideTheTable) {
  using namespace Module1;
  masterion(1) = "Cl-";
  storeRows(1, {{"1", "Ag+", "-9.7", "-1", ""}});
  nK(1) = 25;  // left by another family
  no = 1;
  const QStringList lines = linesOf(keep(22));
  EXPECT_EQ(lines.size(), 3 + 10 + 1);
}

TEST_F(KeepMasterIonRecord, StackedRecordWritesTheFifteenDrawnSeries) {
  using namespace Module1;
  storePrecipitation(1, "Ag+ with I-", 1, "-16.08", 0.1f, 0.1f, 50);
  no = 1;
  itype = 24;
  plot::setCanvasMetrics(1000, 750);
  platform::Graphics g(1000, 750);
  display20(g);
  const QStringList lines = linesOf(keep(24));
  EXPECT_EQ(lines.count("Precipitation Titration, series 15"), 1);
  EXPECT_EQ(lines[1], "Precipitation Titration, series 1");
  EXPECT_EQ(lines[4], "Analyte, mol/L = 1");
  // A series the window never stored: an empty name and an empty constant.
  const qsizetype third = lines.indexOf("Precipitation Titration, series 3");
  ASSERT_GT(third, 0);
  EXPECT_EQ(lines.mid(third + 1, 4), QStringList({"", "Log Ks =  ", "Analyte, mol/L = 0.1", "Titrant, mol/L = 0.1"}));
}

}  // namespace
