#include <gtest/gtest.h>

#include "chem/text.h"
#include "support/fixture.h"

using namespace Module1;

class FormulaText : public testing_support::TarvoTest {};

TEST_F(FormulaText, CposTriesTheSetInOrder) {
  struct Case {
    const char* s;
    const char* set;
    int start;
    int pos;
  } cases[] = {
      {"SO4-2", "+-", 1, 4},
      {"H2PO4-+", "+-", 1, 7},  // a "+" anywhere wins over an earlier "-"
      {"NO3", "+-", 1, 0},
      {"NH3 ", "+- ", 1, 4},    // the appended blank ends a name without a sign
      {"Fe(OH)2", "h", 1, 5},   // case does not matter
      {"Fe(OH)2", "H", 1, 5},
      {"a-b-c", "-", 3, 4},     // searching from start
      {"a-b-c", "-", 5, 0},
      {"a-b-c", "-", 0, 2},     // a start before the text reads from its beginning
      {"", "+-", 1, 0},
      {"SO4-2", "", 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cpos(QString::fromUtf8(c.s), QString::fromUtf8(c.set), c.start), c.pos)
        << c.s << " / " << c.set << " from " << c.start;
}

TEST_F(FormulaText, FormulaChargeReadsSignThenMagnitude) {
  struct Case {
    const char* s;
    int charge;
  } cases[] = {
      {"SO4-2", -2}, {"H+", 1},   {"Fe+3", 3},   {"NO3", 0},   {"e-", -1},
      {"PO4-3", -3}, {"OH-", -1}, {"X+2.7", 2},  {"", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(formulacharge(QString::fromUtf8(c.s)), c.charge) << c.s;
}
