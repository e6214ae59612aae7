// Keep records of the master-ion solve types (25-28) against fixture files
// written by hand from the record layouts: the found pX or the solver's
// message, and the species table computed from the shared state.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "chem/masterion.h"
#include "keep/keep_support.h"
#include "keep/masterion_solve_records.h"
#include "keep/record.h"
#include "platform/numtext.h"
#include "state/module1.h"
#include "support/fixture.h"
#include "support/masterion_series.h"

using namespace Module1;
using keep_testing::sameRecord;
using testing_support::storeMaster;

namespace {

class KeepMasterIonSolve : public testing_support::TarvoTest {
 protected:
  // The record of a kind written as the keep writer writes it: each line
  // followed by LF.
  QString write(int kind) {
    keep::Record record;
    keep::masterIonSolveRecord(kind, record);
    const QString path = dir.filePath("record.txt");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    for (const QString& line : record.lines()) file.write((line + "\n").toUtf8());
    return path;
  }
  QStringList lines(int kind) {
    keep::Record record;
    keep::masterIonSolveRecord(kind, record);
    return record.lines();
  }
  QTemporaryDir dir;
};

TEST_F(KeepMasterIonSolve, FoundPXWithThreeDecimals) {
  for (int kind : {25, 26}) {
    itype = kind;
    storeMaster(1, "SO4-2", {{"Ba+2", "-9.96", "-1"}});
    mytitle(2) = "BaSO4 in water";
    name(2) = "BaSO4 saturated";
    const chem::MasterIonAnswer a = chem::solveMasterIon(chem::masterIonProblemFromState(1, 1));
    ASSERT_TRUE(a.found);
    cursor_pos = platform::Str(a.pX);
    EXPECT_TRUE(sameRecord(write(kind), "mi_solve_baso4.txt")) << kind;
  }
}

TEST_F(KeepMasterIonSolve, NoAnswerWritesTheSolversMessage) {
  storeMaster(1, "H+", {{"Na+", "-10", "-1"}});
  cursor_pos = QString::fromLatin1(chem::kNoMasterIonAnswer);
  EXPECT_EQ(lines(25).value(4), "Found pH = No answer found.");
  // An empty master ion: "Found p" directly followed by the equals sign.
  masterion(1) = "";
  cursor_pos = "5";
  const QStringList out = lines(26);
  EXPECT_EQ(out.value(1), "Solve master ion, ");
  EXPECT_EQ(out.value(4), "Found p = 5.000");
  EXPECT_EQ(out.value(5), "");
  EXPECT_EQ(out.size(), 6);
}

TEST_F(KeepMasterIonSolve, OnlyTheLastSeriesIsWritten) {
  no = 2;
  storeMaster(1, "Cl-", {{"Ag+", "-9.7", "-1"}});
  storeMaster(2, "Cl-", {{"AgCl2-", "-4.4", "1"}, {"AgCl(aq)", "-6.4", "0"}});
  cursor_pos = "2";
  const QStringList out = lines(25);
  EXPECT_EQ(out.mid(3, 2), (QStringList{"[AgCl2-] = 10^-4.4 x [Cl-]^1", "[AgCl(aq)] = 10^-6.4 x [Cl-]^0"}));
  EXPECT_EQ(out.size(), 7);
}

TEST_F(KeepMasterIonSolve, SpeciesTableWithoutOpeningIt) {
  itype = 27;
  storeMaster(1, "Cl-", {{"AgCl(aq)", "1000", "1", "1"}, {"Na+", "", "0"}, {"K+", "0.1", "0"}}, false);
  constantspeciesname(1) = "Ag+";
  constantspeciesvalue(1) = 0.001f;
  mytitle(2) = "Silver chloride";
  name(2) = "AgCl(s) in 1 mM Ag+";
  cursor_pos = "3";
  EXPECT_TRUE(sameRecord(write(27), "mi_species_constant.txt"));
  EXPECT_FALSE(windowFractionisopen);
}

TEST_F(KeepMasterIonSolve, SpeciesTableCaptionFollowsTheActivityScale) {
  itype = 28;
  storeMaster(1, "SO4-2", {{"Ba+2", "-9.96", "-1"}});
  iDavies(1) = 1;
  cursor_pos = "4";
  const QStringList out = lines(28);
  EXPECT_EQ(out.value(5), "Chosen -log[SO4] = 4");
  EXPECT_EQ(out.value(7), "[SO4-2] = 0.0001");
  EXPECT_EQ(out.size(), 8);
}

}  // namespace
