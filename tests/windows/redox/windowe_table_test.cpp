// The redox species window with the species table beside it (types 37, 38):
// "Show Table" opens it to the left, Apply refreshes it, and its live pH and
// chosen-E fields write into this window's fields.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/numtext.h"
#include "windowe_fixture.h"
#include "windows/masterion/windowfraction.h"

using namespace Module1;
using platform::Val;
using testing_support::WindowETest;

namespace {

class WindowETable : public WindowETest {
 protected:
  void SetUp() override {
    WindowETest::SetUp();
    windows::registerAccessor<WindowFraction>();
  }
  // The fraction rows as numbers (row 0 "solid" reads 0).
  static std::vector<double> rows(const WindowFraction* t) {
    std::vector<double> out;
    for (const QLineEdit* f : t->EditField2)
      if (!f->text().isEmpty()) out.push_back(Val(f->text()));
    return out;
  }
};

TEST_F(WindowETable, ShowTableOpensItBesideAndApplyRefreshesIt) {
  dlc(1) = -1;
  WindowE* w = open(37);
  w->BevelButtonExample1->click();  // iron, chosen E ".5"
  ASSERT_FALSE(windowFractionisopen);
  w->PushButton6->click();
  ASSERT_TRUE(windowFractionisopen);
  WindowFraction* t = WindowFraction::ifOpen();
  ASSERT_NE(t, nullptr);
  EXPECT_LT(t->Left() + t->Width(), w->Left() + 1) << "to the left of the redox window";
  EXPECT_EQ(t->EditField2[0]->text(), "solid");
  EXPECT_EQ(t->EditField3->text(), ".5");

  // Fe+3/Fe+2 takes no protons: at E = E° the two read equal fractions,
  // and the rows sum to 1.
  w->EditField6->setText("0.771");
  w->PushButton4->click();
  EXPECT_EQ(t->EditField3->text(), "0.771");
  std::vector<double> f = rows(t);
  ASSERT_EQ(f.size(), 3u);
  EXPECT_NEAR(f[1], f[2], 1e-5);
  EXPECT_NEAR(f[0] + f[1] + f[2], 1, 1e-5);

  // Far above every couple: the highest species alone, nothing undefined.
  w->EditField6->setText("30");
  w->PushButton4->click();
  f = rows(t);
  ASSERT_EQ(f.size(), 3u);
  EXPECT_NEAR(f[2], 1, 1e-6);
  EXPECT_NEAR(f[1], 0, 1e-6);
  for (const QLineEdit* e : t->EditField2) {
    const QString text = e->text().toLower();
    EXPECT_FALSE(text.contains("nan") || text.contains("inf")) << text.toStdString();
  }

  // "Show Table" again with the table open only processes.
  w->PushButton6->click();
  EXPECT_EQ(WindowFraction::ifOpen(), t);
}

TEST_F(WindowETable, TheTablesLiveFieldsWriteIntoThisWindow) {
  dlc(1) = -1;
  WindowE* w = open(37);
  w->BevelButtonExample3->click();  // vanadium
  w->PushButton6->click();
  WindowFraction* t = WindowFraction::ifOpen();
  ASSERT_NE(t, nullptr);
  t->EditField3->setText("0.2");
  EXPECT_EQ(w->EditField6->text(), "0.2");
  EXPECT_EQ(cursor_pos, "0.2");
  t->EditField1->setText("2");
  EXPECT_EQ(w->EditField5->text(), "2");
  EXPECT_FLOAT_EQ(pH(1), 2);
  // The window's next Apply keeps what the table wrote.
  w->PushButton4->click();
  EXPECT_FLOAT_EQ(pH(1), 2);
  EXPECT_EQ(cursor_pos, "0.2");
}

}  // namespace
