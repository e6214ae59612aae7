// Keep records of the redox titration types, against fixture files written
// by hand from the record layout.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "keep/keep_support.h"
#include "keep/textfile.h"
#include "platform/graphics.h"
#include "plot/display30.h"
#include "plot/metrics.h"
#include "state/module1.h"
#include "support/windowstore.h"
#include "windows/redoxtitration/windowr.h"

namespace {

using keep_testing::linesOf;
using keep_testing::sameRecord;

struct Row {
  const char *electrons, *protons, *water, *potential;
};

// A series typed into the redox titration window and stored by its own
// store; the name becomes the family's note, which the window stores as the
// series' name.
void storeTitration(int s, const char* name, std::array<const char*, 8> species, std::vector<Row> rows, float c,
                    float b, float pH, float ref, float volume) {
  rows.resize(6, Row{"", "", "", ""});
  testing_support::storeThroughWindow<WindowR>(s, [&](WindowR& w) {
    Module1::name(3) = QString::fromUtf8(name);
    for (size_t i = 0; i < 8; ++i) w.EditField1[i]->setText(QString::fromUtf8(species[i]));
    for (size_t k = 0; k < 6; ++k) {
      w.EditField2[k]->setText(QString::fromUtf8(rows[k].electrons));
      w.EditField3[k]->setText(QString::fromUtf8(rows[k].protons));
      w.EditField10[k]->setText(QString::fromUtf8(rows[k].water));
      w.EditField4[k]->setText(QString::fromUtf8(rows[k].potential));
    }
    w.EditField5->setText(QString::number(pH));
    w.EditField6->setText(QString::number(ref));
    w.EditField7->setText(QString::number(c));
    w.EditField8->setText(QString::number(b));
    w.EditField9->setText(QString::number(volume));
  });
}

void tinWithIron(int s) {
  storeTitration(s, "Titration of Sn+2 with Fe+3", {"Sn+2", "Sn+4", "", "", "Fe+3", "Fe+2", "", ""},
                 {{"2", "0", "0", "0.139"}, {}, {}, {"1", "0", "0", ".732"}}, 0.1f, 0.1f, 0, 0, 50);
}

class KeepRedoxTitrationRecord : public keep_testing::KeepTest {};

TEST_F(KeepRedoxTitrationRecord, EveryLayoutMatchesItsFixture) {
  using namespace Module1;
  struct Case {
    const char* fixture;
    std::vector<int> kinds;
    std::function<void()> setUp;
  } cases[] = {
      {"redox_titration_one.txt", {33, 34, 40},
       [] {
         tinWithIron(1);
         mytitle(5) = "Titration of Sn+2 with Fe+3";
       }},
      // The mL axis; the second oxidant has four species, written lowest
      // couple first.
      {"redox_titration_two_series.txt", {33, 34},
       [] {
         storeTitration(1, "Titration of V+2 with MnO4-", {"V+2", "V+3", "VO+2", "VO2+", "MnO4-", "Mn+2", "", ""},
                        {{"1", "0", "0", "-0.255"}, {"1", "2", "1", "0.337"}, {"1", "2", "1", "1.001"},
                         {"5", "8", "4", "1.507"}},
                        0.1f, 0.02f, 1, 0.241f, 25);
         storeTitration(2, "Titration of Cr+2 with VO2+", {"Cr+2", "Cr+3", "", "", "VO2+", "VO+2", "V+3", "V+2"},
                        {{"1", "0", "0", "-0.41"}, {}, {}, {"1", "0", "0", "-0.255"}, {"1", "2", "1", "0.337"},
                         {"1", "2", "1", "1.001"}},
                        0.05f, 0.05f, 0, 0, 10);
         mytitle(5) = "Vanadium titrations";
         no = 2;
         imL = 1;
       }},
  };
  for (const Case& c : cases)
    for (int kind : c.kinds) {
      reset();
      c.setUp();
      itype = kind;
      EXPECT_TRUE(sameRecord(keep(kind, QStringLiteral("kind%1.txt").arg(kind)), c.fixture)) << "kind " << kind;
    }
}

TEST_F(KeepRedoxTitrationRecord, StackedRecordWritesTheNineSeriesThePlotDrew) {
  using namespace Module1;
  storeTitration(1, "Titration of U+4 with Ce+4", {"U+4", "UO2+2", "", "", "Ce+4", "Ce+3", "", ""},
                 {{"2", "4", "2", "0.334"}, {}, {}, {"1", "0", "0", "1.44"}}, 0.1f, 0.1f, 3, 0, 50);
  mytitle(5) = "Titration of U+4 with Ce+4";
  itype = 40;
  plot::setCanvasMetrics(800, 600);
  platform::Graphics g(canvaswidth, canvasheight);
  g.startRecording();
  displayRedoxTitration(g);
  ASSERT_EQ(no, 9);
  EXPECT_TRUE(sameRecord(keep(40), "redox_titration_stacked.txt"));
}

TEST_F(KeepRedoxTitrationRecord, CountsOfOtherFamiliesStayInsideTheTable) {
  using namespace Module1;
  // A metal-ligand series leaves six constants in nK; the record lists only
  // the reductant's four species and three half reactions.
  tinWithIron(1);
  nK(1) = 6;
  nK2(1) = 7;
  const QStringList lines = linesOf(keep(33));
  EXPECT_EQ(lines.filter(" e- + ").size(), 3 + 1);
  EXPECT_EQ(lines.indexOf("Oxidant (gets reduced)") - lines.indexOf("Reductant (gets oxidized)"), 1 + 4 + 1 + 3 + 1);
}

}  // namespace
