// The line groups shared by the keep records: constants and activity
// coefficients of one series.

#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <functional>

#include "keep/keeplines.h"
#include "keep/record.h"
#include "state/module1.h"
#include "support/fixture.h"

namespace {

class KeepLines : public testing_support::TarvoTest {};

struct LinesCase {
  const char* what;
  std::function<void()> setup;
  void (*group)(int, keep::Record&);
  QStringList expected;
};

TEST_F(KeepLines, ConstantGroups) {
  using namespace Module1;
  const LinesCase cases[] = {
      {"no acid constant, log form", [] { nK(1) = 0; }, textfileKa, {"No valid Ka", "Log Kw = -14"}},
      {"no acid constant, K form", [] { nK(1) = 0; Kalog(1) = 0; }, textfileKa,
       {"No valid Ka", "Kw = 1e-14"}},
      {"any flag but 1 is the K form", [] { Kalog(1) = 2; nK(1) = 1; Ka(1, 1) = 1.8e-5f; }, textfileKa,
       {"Ka1 = 1.8e-5", "Kw = 1e-14"}},
      {"blank Ka1 below Ka2 logs as 0",
       [] { nK(1) = 2; Ka(2, 1) = 1e-4f; }, textfileKa,
       {"Log Ka1 = 0", "Log Ka2 = -4", "Log Kw = -14"}},
      {"a count past the table reads the six rows",
       [] { nK(1) = 9; for (int j = 1; j <= 6; ++j) Ka(j, 1) = static_cast<float>(std::pow(10.0, -j)); },
       textfileKa,
       {"Log Ka1 = -1", "Log Ka2 = -2", "Log Ka3 = -3", "Log Ka4 = -4", "Log Ka5 = -5", "Log Ka6 = -6",
        "Log Kw = -14"}},
      {"negative count means none", [] { nK(1) = -1; }, textfileKa, {"No valid Ka", "Log Kw = -14"}},
      {"no formation constant", [] { nK(1) = 0; }, textfileKf, {"No valid Kf"}},
      {"formation constants, log form", [] { nK(1) = 2; Kf(1, 1) = 1000; Kf(2, 1) = 1e5; }, textfileKf,
       {"Log Kf1 = 3", "Log Kf2 = 5"}},
      {"formation constants, K form", [] { nK(1) = 2; Kflog(1) = 0; Kf(1, 1) = 1000; Kf(2, 1) = 1e5; },
       textfileKf, {"Kf1 = 1000", "Kf2 = 100000"}},
      {"coefficients as the table holds them",
       [] { ionicstrength(1) = 0.05f; for (int z = 1; z <= 10; ++z) f(z) = 1.0f / static_cast<float>(z + 1); },
       textfileDavies,
       {"Chosen ionic strength = 0.05", "f1 = 0.5", "f2 = 0.3333333", "f3 = 0.25", "f4 = 0.2", "f5 = 0.1666667"}},
  };
  for (const LinesCase& c : cases) {
    reset();
    c.setup();
    keep::Record out;
    c.group(1, out);
    EXPECT_EQ(out.lines(), c.expected) << c.what;
  }
}

}  // namespace
