#include <gtest/gtest.h>

#include <QGroupBox>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <vector>

#include "platform/radioset.h"
#include "support/fixture.h"

namespace {

class RadioSets : public testing_support::TarvoTest {};

TEST_F(RadioSets, EveryChoiceIsReportedOnceForTheChosenMember) {
  QWidget window;
  window.resize(300, 200);
  // Members in two parents still form one set.
  QGroupBox left(&window);
  left.setGeometry(0, 0, 150, 100);
  QGroupBox right(&window);
  right.setGeometry(150, 0, 150, 100);
  platform::RadioSet set(&window);
  QRadioButton* buttons[3] = {new QRadioButton("a", &left), new QRadioButton("b", &left),
                              new QRadioButton("c", &right)};
  for (int i = 0; i < 3; ++i) {
    buttons[i]->setGeometry(10, 10 + 30 * (i % 2), 100, 20);
    set.add(buttons[i], i);
  }
  window.show();
  std::vector<int> reports;
  QObject::connect(&set, &platform::RadioSet::choice, [&reports](int i) { reports.push_back(i); });

  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<int> reported;
    int chosen;
  };
  const Step steps[] = {
      {"click an unchosen member", [&] { QTest::mouseClick(buttons[1], Qt::LeftButton, {}, QPoint(6, 10)); }, {1}, 1},
      {"click the chosen member again", [&] { QTest::mouseClick(buttons[1], Qt::LeftButton, {}, QPoint(6, 10)); }, {1}, 1},
      {"click by code", [&] { buttons[1]->click(); }, {1}, 1},
      {"select a member of the other parent", [&] { set.select(2); }, {2}, 2},
      {"select the chosen member", [&] { set.select(2); }, {2}, 2},
      {"check a member by code", [&] { buttons[0]->setChecked(true); }, {0}, 0},
      {"press and leave without releasing on it", [&] {
         QTest::mousePress(buttons[0], Qt::LeftButton, {}, QPoint(6, 10));
         QTest::mouseRelease(buttons[0], Qt::LeftButton, {}, QPoint(-50, -50));
       }, {}, 0},
      {"select an index the set lacks", [&] { set.select(7); }, {}, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    reports.clear();
    s.act();
    EXPECT_EQ(reports, s.reported);
    EXPECT_EQ(set.chosen(), s.chosen);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(buttons[i]->isChecked(), i == s.chosen) << "member " << i;
  }
}

}  // namespace
