// Keep record of the Pourbaix diagram (kind 39): the sulfur example against
// a fixture written by hand, and the rows the record writes when species
// are missing, absent or counted by another family.

#include <gtest/gtest.h>

#include "keep/keep_support.h"
#include "keep/pourbaix_records.h"
#include "keep/record.h"
#include "state/module1.h"
#include "windows/pourbaix/pourbaixrows.h"

namespace {

using namespace Module1;
using keep_testing::linesOf;
using keep_testing::sameRecord;

class KeepPourbaixRecord : public keep_testing::KeepTest {
 protected:
  void SetUp() override {
    KeepTest::SetUp();
    itype = 39;
    no = 1;
    no2 = 1;
  }
  static QStringList record() {
    keep::Record out;
    keep::pourbaixRecord(39, out);
    return out.lines();
  }
};

TEST_F(KeepPourbaixRecord, SulfurExampleMatchesItsFixture) {
  pourbaix::storeSeries(1, pourbaix::exampleTexts(pourbaix::sulfurExample()));
  mytitle(7) = "Sulfur";
  EXPECT_TRUE(sameRecord(keep(39), "pourbaix_sulfur.txt"));
}

TEST_F(KeepPourbaixRecord, NoSpeciesGapsAndForeignCounts) {
  // Nothing named: the headings follow one another.
  pourbaix::SeriesTexts t;
  t.names[0] = "S(s)";
  t.emax = "1.5";
  t.emin = "-1";
  pourbaix::storeSeries(1, t);
  EXPECT_EQ(record(), (QStringList{"", "EH vs pH (Pourbaix diagrams)", "", "Element = S(s)",
                                   "Other species containing that element", "Master ion = ", "Other = ",
                                   "Balanced redox equations ", "Emax, V = 1.5", "Emin, V = -1"}));

  // Species in rows 1 and 3: row 2 is an empty name and an empty right side.
  t.names[1] = "A";
  t.names[3] = "C";
  t.names[8] = "H+";
  t.names[9] = "H2O";
  t.rows[2] = {"", "1.0", "", "abc"};
  pourbaix::storeSeries(1, t);
  const QStringList lines = record();
  ASSERT_EQ(lines.size(), 16);
  EXPECT_EQ(lines.mid(5, 3), (QStringList{"A", "", "C"}));
  EXPECT_EQ(lines[12], "S(s) + 0 H2O + 1 H+ + 0 e- = , Reduction half reaction Eo = 0");

  // A count of nine left by another family: seven rows at the most.
  nK(1) = 9;
  speciesname(8, 1) = "H+";
  EXPECT_EQ(record().size(), 10 + 2 * 7);
}

TEST_F(KeepPourbaixRecord, SeriesOneWithTheRangeLastStored) {
  pourbaix::storeSeries(1, pourbaix::exampleTexts(pourbaix::ironExample()));
  pourbaix::SeriesTexts second = pourbaix::exampleTexts(pourbaix::sulfurExample());
  second.emax = "1";
  second.emin = "-0.5";
  pourbaix::storeSeries(2, second);
  no = 2;
  no2 = 2;
  const QStringList lines = record();
  EXPECT_EQ(lines[3], "Element = Fe(s)");
  EXPECT_EQ(lines[14], "Fe(s) + 0 H2O + 0 H+ + -3 e- = Fe+3, Reduction half reaction Eo = -0.0363");
  EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{"Emax, V = 1", "Emin, V = -0.5"}));
}

}  // namespace
