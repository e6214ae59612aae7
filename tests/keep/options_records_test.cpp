// Keep records of the two calculators, kinds 29 and 30, against fixture
// files written by hand (the numbers checked by hand in the calculators'
// chemistry tests).

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "chem/basesaturation.h"
#include "chem/davies.h"
#include "keep/keep_support.h"
#include "keep/textfile.h"
#include "state/module1.h"

namespace {

using keep_testing::linesOf;
using keep_testing::sameRecord;

class KeepCalculatorRecord : public keep_testing::KeepTest {};

// The calculator's state for a base saturation and the log constants 6.5,
// 0.98 and (when given) logK3, as its computation leaves it.
void storeBaseSaturation(float cax2, std::optional<double> logK3) {
  using namespace Module1;
  KBS(1) = chem::exchangeConstant(6.5, true);
  KBS(2) = chem::exchangeConstant(0.98, true);
  if (logK3) KBS(3) = chem::exchangeConstant(*logK3, true);
  CaX(0) = cax2;
  const chem::BaseSaturation r = chem::baseSaturation(CaX(0), KBS(1), KBS(2), KBS(3), logK3.has_value());
  CaX(1) = r.hx;
  CaX(2) = r.alx3;
  CaX(3) = r.exponent;
}

struct RecordCase {
  const char* fixture;
  int kind;
  std::function<void()> setUp;
};

TEST_F(KeepCalculatorRecord, EveryRecordMatchesItsFixture) {
  using namespace Module1;
  const RecordCase cases[] = {
      // The calculator's series is 2; a plot has since drawn series 1 at
      // another ionic strength and left its coefficients in f: the record
      // writes those of series 2, whatever the plot type's title slot.
      {"calc_davies.txt", 29,
       [] {
         mytitle(2) = "Soil water";
         mytitle(0) = "Acetic acid";
         itype = 3;
         no = 2;
         no2 = 2;
         ionicstrength(2) = 0.1f;
         iDavies(1) = 1;
         ionicstrength(1) = 0.01f;
         davies(1);
       }},
      // A negative ionic strength stored by an input window has no
      // coefficients.
      {"calc_davies_negative.txt", 29, [] { ionicstrength(1) = -0.5f; }},
      // The peat soil example in log mode, as the calculator stores it.
      {"calc_base_saturation.txt", 30,
       [] {
         storeBaseSaturation(0.5f, 4.62);
         KBStext(0) = "not written";
       }},
      // Fully saturated, no third constant: AlX3 = 0 leaves the exponent
      // without a value.
      {"calc_base_saturated.txt", 30,
       [] { storeBaseSaturation(1.0f, std::nullopt); }},
  };
  for (const RecordCase& c : cases) {
    reset();
    c.setUp();
    const float f1Before = f(1);
    EXPECT_TRUE(sameRecord(keep(c.kind), c.fixture)) << c.fixture;
    EXPECT_EQ(f(1), f1Before) << c.fixture << ": the record leaves the table alone";
  }
}

TEST_F(KeepCalculatorRecord, NoCorrectionAtZeroAndTheNameFromThePlotType) {
  using namespace Module1;
  name(1) = "Cu ammine";
  itype = 13;
  const QStringList lines = linesOf(keep(29));
  ASSERT_EQ(lines.size(), 9);
  EXPECT_EQ(lines[2], "Chosen ionic strength = 0");
  for (int z = 1; z <= 5; ++z) EXPECT_EQ(lines[2 + z], QStringLiteral("f%1 = 1").arg(z));
  EXPECT_EQ(lines[8], "Kw = 1e-14");
  EXPECT_EQ(script->saveRequests().last(), "TEXT|Cu ammine_keep.txt");
}

}  // namespace
