// Keep records of the redox species family against fixture files written by
// hand from the record layouts.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "keep/keep_support.h"
#include "keep/textfile.h"
#include "state/module1.h"
#include "support/redox_series.h"

namespace {

using keep_testing::linesOf;
using keep_testing::sameRecord;
using testing_support::storeRedox;
using testing_support::storeRedoxExample;

class KeepRedoxRecord : public keep_testing::KeepTest {};

struct RecordCase {
  const char* fixture;
  std::vector<int> kinds;
  std::function<void()> setUp;
};

TEST_F(KeepRedoxRecord, EveryLayoutMatchesItsFixture) {
  using namespace Module1;
  const RecordCase cases[] = {
      {"redox_distribution_iron.txt", {31},
       [] {
         storeRedoxExample(1, 1);
         mytitle(3) = "Iron";
       }},
      // An empty H+ and H2O text keeps every literal of the line.
      {"redox_logconc_two_series.txt", {32},
       [] {
         storeRedoxExample(1, 1);
         storeRedox(2, "Copper", {"Cu+", "Cu+2"}, {{"1", "1", "", "1", "", "0.153"}}, 2.5, 0.01);
         mytitle(3) = "Iron and copper";
         no = 2;
       }},
      // The Frost element as its place in the species list; a radio past the
      // last species names the last one, as the plot takes it.
      {"redox_frost_two_series.txt", {35},
       [] {
         storeRedoxExample(1, 5);
         storeRedox(2, "Lone", {"X"}, {}, 7, 0.1, 3);
         mytitle(3) = "Chlorine";
         no = 2;
       }},
  };
  for (const RecordCase& c : cases) {
    reset();
    c.setUp();
    for (int kind : c.kinds)
      EXPECT_TRUE(sameRecord(keep(kind, QStringLiteral("kind%1.txt").arg(kind)), c.fixture)) << c.fixture;
  }
}

// The fractions at the chosen potential, computed for series no alone: Fe+2
// nearly all of the iron 271 mV below the Fe+3/Fe+2 couple. Writing the
// record opens no window.
TEST_F(KeepRedoxRecord, FractionsAtTheChosenPotential) {
  using namespace Module1;
  for (int kind : {37, 38}) {
    reset();
    storeRedoxExample(1, 1);
    mytitle(3) = "Iron";
    cursor_pos = ".5";
    EXPECT_TRUE(sameRecord(keep(kind, QStringLiteral("kind%1.txt").arg(kind)), "redox_fractions_iron.txt"));
    EXPECT_FALSE(windowFractionisopen);
  }
  // Overlaid, with an empty potential: only series no, without values.
  reset();
  storeRedoxExample(1, 3);
  storeRedox(2, "Copper", {"Cu+", "Cu+2"}, {{"1", "1", "", "1", "", "0.153"}}, 2.5, 0.01);
  name(3) = "Copper";
  no = 2;
  EXPECT_EQ(linesOf(keep(37)), QStringList({"", "Solve redox fractions", "Copper", "E = ", "pH = 2.5", "Cu+ = ",
                                            "Cu+2 = "}));
}

}  // namespace
