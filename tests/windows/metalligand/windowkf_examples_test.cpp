// The five examples of the metal-ligand window: the data set each loads for
// the plot type, the note and its place, the title, and the plot drawn from
// it; with pictures of the window and the plot for a person to look at.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics.h"
#include "windowkf_fixture.h"

using namespace Module1;
using testing_support::WindowKfTest;

namespace {

class WindowKfExamples : public WindowKfTest {};

QPushButton* exampleButton(WindowKf* w, int k) {
  QPushButton* buttons[5] = {w->BevelButtonExample1, w->BevelButtonExample2, w->BevelButtonExample3,
                             w->BevelButtonExample4, w->BevelButtonExample5};
  return buttons[k - 1];
}

TEST_F(WindowKfExamples, FillTheFormAndDraw) {
  struct Case {
    int type;
    int button;
    bool logK, pL;
    std::vector<QString> constants;
    QString name, ligandCharge, chosen;
    int nameleft;
  } cases[] = {
      {13, 1, true, true, {"16.45"}, "Co+2 with {CH2N(CH2COO)2}2-4", "-4", "3", 4},
      {13, 1, false, true, {"2.8e16"}, "Co+2 with {CH2N(CH2COO)2}2-4", "-4", "3", 4},
      {11, 1, true, true, {"3.99", "3.34", "2.73", "1.97"}, "Cu+2 with NH3", "0", "3", 4},
      {12, 2, false, true, {"4.6e10", "2.1e9"}, "Cu+2 with H2NCH2CH2NH2", "0", "3", 77},
      {14, 2, true, false, {"10.38", "4.01"}, "Co+2 with N(CH2COO)3-3", "-3", "3", 77},
      {17, 3, true, false, {"2.23", "1.40"}, "Cu+2 with CH3COO-", "-1", "0.0010", 150},
      {19, 3, true, true, {"5.89", "4.83", "3.10"}, "Co+2 with H2NCH2CH2NH2", "0", "3", 150},
      {19, 4, true, true, {"18.0"}, "Pb+2 with CH2N(CH2COO)2}2-4", "-4", "3", 207},
      {11, 4, false, true, {"35.5", "4.47", "0.398", "0.457"}, "Pb+2 with Cl-", "-1", "3", 223},
      {13, 5, true, true, {"4.9", "1.9"}, "Pb+2 with C2O4-2", "-2", "3", 276},
      {16, 5, true, true, {"6.4", "4.5", "3.0", "2.4"}, "Pb+2 with OH-", "-1", "3", 296},
  };
  for (const Case& c : cases) {
    const std::string what = "type " + std::to_string(c.type) + " example " + std::to_string(c.button);
    dlc(1) = c.type == 16 ? 1 : -1;
    WindowKf* w = open(c.type);
    w->CheckboxLogK->setChecked(c.logK);
    w->CheckboxpL->setChecked(c.pL);
    setConstants(w, {"1", "2", "3", "4", "5", "6"});
    minx = maxx = -1;
    exampleButton(w, c.button)->click();

    std::vector<QString> expected = c.constants;
    expected.resize(6);
    EXPECT_EQ(constants(w), expected) << what;
    EXPECT_EQ(name(1), c.name) << what;
    EXPECT_EQ(mytitle(1), c.name) << what << ": no side reactions stored";
    EXPECT_EQ(nameleft(1), c.nameleft) << what;
    EXPECT_EQ(Kftext(16, 1), QString::number(c.nameleft)) << what << ": applied";
    EXPECT_EQ(w->EditField15->text(), c.ligandCharge) << what;
    EXPECT_EQ(w->EditField13->text(), c.chosen) << what;
    for (QLineEdit* field : {w->EditField1, w->EditField8}) EXPECT_EQ(field->text(), "0.1") << what;
    EXPECT_EQ(w->EditField9->text(), "1");
    EXPECT_EQ(w->EditField10->text(), "1");
    EXPECT_EQ(w->EditField12->text(), "50");
    EXPECT_EQ(w->EditField14->text(), "+2");
    EXPECT_EQ(w->EditField16->text(), "0.1");
    EXPECT_EQ(w->CheckboxLogK->isChecked(), c.logK) << what << ": the example follows the box";
    EXPECT_EQ(w->CheckboxpL->isChecked(), c.pL);
    EXPECT_EQ(nK(1), static_cast<int>(c.constants.size())) << what << ": stale constants are gone";
    EXPECT_EQ(itype, c.type) << what;
    EXPECT_DOUBLE_EQ(H(1), 1e-14);

    // The main window's paint draws the plot of the loaded data.
    const auto ops = paintMain();
    EXPECT_GT(count(ops, platform::DrawKind::Line), 50) << what;
    EXPECT_EQ(count(ops, platform::DrawKind::NonFinite), 0) << what;
    EXPECT_LT(minx, maxx) << what << ": the renderer set its range";
    w->Close();
    pump();
  }
}

TEST_F(WindowKfExamples, EquilibriumSetsFixTheLigandAcidPh) {
  WindowKf* w = open(17);
  WindowKa* ka = WindowKa::instance();
  ka->EditField11->setText("7");
  w->BevelButtonExample1->click();
  EXPECT_EQ(ka->EditField11->text(), "14.000");
  ka->EditField11->setText("7");
  w->Close();
  pump();
  w = open(13);
  w->BevelButtonExample1->click();
  EXPECT_EQ(ka->EditField11->text(), "7") << "a titration set leaves it";
}

TEST_F(WindowKfExamples, TitleReadsTheStoredSideReactions) {
  WindowKf* w = open(13);
  name(0) = "EDTA";
  name(5) = "NH3";
  aN(1) = 0.5f;
  F0prime(1) = 2;
  w->BevelButtonExample2->click();
  EXPECT_EQ(mytitle(1), "Co+2 with N(CH2COO)3-3, EDTA titrant protonation, NH3 buffer complexation");
  EXPECT_FLOAT_EQ(aN(1), 1) << "the example's fraction is stored by its Apply";
  w->Close();
  pump();
  w = open(11);
  F0prime(1) = 2;
  w->BevelButtonExample2->click();
  EXPECT_EQ(mytitle(1), "Cu+2 with H2NCH2CH2NH2, NH3 additional complexation");
}

TEST_F(WindowKfExamples, PicturesOfTheWindowAndThePlot) {
  // Type 13 in mL with two series: the example and a weaker complex.
  imL = 1;
  ind = 1;
  ndicator(1) = 5;
  WindowKf* w = open(13);
  w->BevelButtonExample2->click();
  no = 2;
  no2 = 2;
  io = 1;
  w->BevelButtonExample3->click();
  EXPECT_TRUE(w->grab().save(testing_support::outputDir() + "/metal_ligand_window_type13.png"));
  platform::Picture picture(Module1::canvaswidth, Module1::canvasheight);
  Window1::instance()->paintPlot(picture.graphics());
  picture.finish();
  EXPECT_TRUE(picture.savePng(testing_support::outputDir() + "/metal_ligand_titration_two_series.png"));
  w->Close();
  pump();

  // Type 17 with the species table beside it.
  w = open(17);
  w->BevelButtonExample1->click();
  w->PushButton7->click();
  EXPECT_TRUE(w->grab().save(testing_support::outputDir() + "/metal_ligand_window_type17.png"));
  EXPECT_TRUE(WindowAlpha::instance()->grab().save(testing_support::outputDir() + "/species_table_cu_nh3.png"));
}

// The copper-ammonia example in the smallest main window Preferences
// offers: every text of the plot whole inside the canvas.
TEST_F(WindowKfExamples, CopperAmmoniaPlotsInTheSmallestWindow) {
  Window1* main = Window1::instance();
  main->setWidth(640);
  main->setHeight(480);
  Module1::screen();
  for (const int type : {11, 12}) {
    WindowKf* w = open(type);
    w->BevelButtonExample1->click();
    ASSERT_EQ(name(1), "Cu+2 with NH3");
    for (const platform::DrawOp& op : paintMain())
      if (op.kind == platform::DrawKind::Text) {
        EXPECT_GE(op.x1, 0) << type << " " << op.text.toStdString();
        EXPECT_LE(op.x2, 640) << type << " " << op.text.toStdString();
      }
    platform::Picture picture(Module1::canvaswidth, Module1::canvasheight);
    Window1::instance()->paintPlot(picture.graphics());
    picture.finish();
    EXPECT_TRUE(picture.savePng(testing_support::outputDir() + "/metal_ligand_cu_nh3_640x480_type" +
                                QString::number(type) + ".png"));
    w->Close();
    pump();
  }
}

}  // namespace
