// The redox fractions record with the species table itself: the fractions
// as the table shows them at the chosen potential, the table opened by the
// record when it is not.

#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>

#include "keep/keep_support.h"
#include "keep/textfile.h"
#include "platform/numtext.h"
#include "shell/dialog.h"
#include "state/module1.h"
#include "support/redox_series.h"
#include "windows/common/inputwindow.h"
#include "windows/masterion/windowfraction.h"

namespace {

using keep_testing::linesOf;

class KeepRedoxWithTable : public keep_testing::KeepTest {};

TEST_F(KeepRedoxWithTable, FractionsComeFromTheSpeciesTable) {
  using namespace Module1;
  windows::registerAccessor<WindowFraction>();
  testing_support::storeRedoxExample(1, 1);  // iron
  mytitle(3) = "Iron";
  cursor_pos = ".5";
  itype = 37;
  no = no2 = 1;
  ASSERT_EQ(shell::Dialog::live(shell::DialogKind::Fraction), nullptr);
  const QStringList lines = linesOf(keep(37));
  EXPECT_NE(shell::Dialog::live(shell::DialogKind::Fraction), nullptr);
  ASSERT_EQ(lines.size(), 8);
  EXPECT_EQ(lines.mid(0, 6),
            QStringList({"Iron", "Solve redox fractions", "Iron", "E = .5", "pH = 0", "Fe(s) = solid"}));
  ASSERT_TRUE(lines[6].startsWith("Fe+2 = "));
  ASSERT_TRUE(lines[7].startsWith("Fe+3 = "));
  const double fe2 = platform::Val(lines[6].mid(7)), fe3 = platform::Val(lines[7].mid(7));
  // Fe+3/Fe+2 at 0.5 V: 10^((0.5 - 0.771) / 0.05916) = 2.62e-5.
  EXPECT_NEAR(fe3 / fe2, std::pow(10.0, (0.5 - 0.771) / 0.05916), 1e-3 * fe3 / fe2);
  EXPECT_NEAR(fe2 + fe3, 1.0, 1e-6);
}

}  // namespace
