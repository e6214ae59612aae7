#include <gtest/gtest.h>

#include "shell/placement.h"

TEST(Placement, RulesAgainstTheMainWindow) {
  const shell::Rect main{100, 50, 1024, 768};
  EXPECT_EQ(shell::insideRightLeft(main, 475, 4), 645);
  EXPECT_EQ(shell::insideRightLeft({0, 0, 400, 300}, 475, 4), 0);
  EXPECT_EQ(shell::inputWindowLeft(main, 400, 1600), 1124);
  EXPECT_EQ(shell::inputWindowLeft(main, 600, 1600), 1000) << "clipped to the display";
  EXPECT_EQ(shell::sideWindowLeft({500, 0, 400, 300}, 300, 4), 196);
  EXPECT_EQ(shell::sideWindowLeft({100, 0, 400, 300}, 300, 4), 0);
  EXPECT_EQ(shell::belowTop({0, 100, 400, 300}, 200, 20, 1000), 420);
  EXPECT_EQ(shell::belowTop({0, 700, 400, 300}, 200, 20, 1000), 800);
  // Preferences: bottom edges level, pulled up only at the display's bottom.
  EXPECT_EQ(shell::bottomLevelTop({0, 100, 800, 600}, 390, 1080), 310);
  EXPECT_EQ(shell::bottomLevelTop({0, 0, 1024, 768}, 390, 1024), 378);
  EXPECT_EQ(shell::bottomLevelTop({0, 20, 640, 300}, 390, 1024), -70) << "a negative top stands";
  EXPECT_EQ(shell::bottomLevelTop({0, 500, 1024, 768}, 390, 1000), 610) << "clipped to the display";
  EXPECT_EQ(shell::inputWindowLeft({0, 0, 1024, 768}, 275, 1280), 1005);
}
