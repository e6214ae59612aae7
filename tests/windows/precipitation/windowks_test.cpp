// The precipitation titration window: its form, the series record it keeps,
// opening by plot type, its boxes, paging, the examples and the keep button.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <set>

#include "keep/keep_support.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "shell/commands.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/windows.h"
#include "windows/options/windowindicator.h"
#include "windows/precipitation/windowks.h"

using namespace Module1;

namespace {

class WindowKsTest : public testing_support::WindowTest {
 protected:
  static WindowKs* open(int type) {
    chooseType(type);
    return WindowKs::instance();
  }
  static std::set<QString> shownNow(const QWidget* w) {
    std::set<QString> out = shownControls(w);
    out.erase("LabelEnter");  // follows activation, which the offscreen platform may not give
    return out;
  }
  static void type(WindowKs* w, const QString& k, const QString& analyte, const QString& titrant,
                   const QString& volume = QString()) {
    w->EditField2->setText(k);
    w->EditField1->setText(analyte);
    w->EditField8->setText(titrant);
    w->EditField12->setText(volume);
  }
};

TEST_F(WindowKsTest, FormAsBuiltAndPlacedBesideTheMainWindow) {
  WindowKs* w = open(23);
  EXPECT_EQ(w->windowTitle(), "Solubility Constant");
  EXPECT_EQ(w->Width(), 370);
  EXPECT_EQ(w->Height(), 275);
  EXPECT_TRUE(windowKsisopen);
  int controls = 0;
  int marks = 0;
  for (QWidget* c : w->findChildren<QWidget*>()) {
    if (c->objectName() == "notANumberFrame") ++marks;
    else controls += !c->objectName().isEmpty() && !c->objectName().startsWith("qt_");
  }
  EXPECT_EQ(controls, 28);
  EXPECT_EQ(marks, 4) << "the four fields are declared numeric";

  const shell::Rect main = Window1::instance()->placementRect();
  EXPECT_EQ(w->Left(), std::min(main.left + main.width, platform::firstDisplaySize().width() - 370));
  EXPECT_EQ(w->Top(), main.top);

  // Type 23 against the fraction titrated (imL 0), the analyte curve on.
  const std::set<QString> expected = {
      "EditField1",  "EditField8",      "EditField2",      "StaticText1",  "StaticText9",      "StaticText2",
      "StaticText4", "StaticText3",     "StaticText8",     "CheckboxLogK", "CheckboxmL",       "CheckboxAnalyte",
      "CheckboxTitrant", "PushButton1", "PushButton4",     "BevelButtonExample", "BevelButtonClear",
      "BevelButtonHelp", "BevelButtonKeep", "Label9"};
  EXPECT_EQ(shownNow(w), expected);
  EXPECT_TRUE(w->CheckboxLogK->isChecked()) << "a fresh series reads log K";
  EXPECT_EQ(w->StaticText2->text(), "Log K");
  EXPECT_EQ(w->StaticText8->text(), "Log K values");
  EXPECT_TRUE(w->CheckboxAnalyte->isChecked());
  EXPECT_FALSE(w->CheckboxTitrant->isChecked());

  struct Place {
    QWidget* control;
    QRect rect;
  } places[] = {{w->EditField2, {145, 35, 80, 22}},   {w->EditField12, {145, 130, 80, 22}},
                {w->StaticText2, {5, 35, 122, 19}},   {w->StaticText4, {5, 38, 130, 19}},
                {w->Label9, {20, 132, 204, 15}},      {w->CheckboxmL, {100, 163, 50, 20}},
                {w->BevelButtonKeep, {316, 237, 45, 20}}, {w->GroupBox2, {220, 205, 140, 28}},
                // The opening makes Close and Apply 30 high, the hint under Apply.
                {w->PushButton4, {251, 161, 80, 30}}, {w->LabelEnter, {238, 191, 109, 15}}};
  for (const Place& p : places) EXPECT_EQ(p.control->geometry(), p.rect) << p.control->objectName().toStdString();
  EXPECT_EQ(w->PushButton3->mapTo(w, QPoint(0, 0)), QPoint(327, 206));

  // Enter presses Apply; Tab runs constant, analyte, titrant.
  EXPECT_TRUE(w->PushButton4->isDefault());
  EXPECT_EQ(w->EditField2->nextInFocusChain(), w->EditField1);
  EXPECT_EQ(w->EditField1->nextInFocusChain(), w->EditField8);
}

TEST_F(WindowKsTest, StoreReadsTheConstantByTheSeriesFlagAndKeepsTheTexts) {
  WindowKs* w = open(23);
  struct Case {
    int logForm;
    const char* k;
    double expected;
  } cases[] = {{1, "-9.7", std::pow(10.0, -9.7)}, {0, "1.8e-10", 1.8e-10}, {1, "", 0}, {0, "", 0},
               {1, " ", 1},  // a blank reads as 0: 10^0
               {0, " ", 0}};
  for (const Case& c : cases) {
    Kslog(1) = c.logForm;
    ionicstrength(1) = 0.05f;
    name(4) = "AgCl";
    type(w, QString::fromUtf8(c.k), "0.10", "5e-2 M", "25");
    w->store(1);
    EXPECT_FLOAT_EQ(Ks(1, 1, 1), static_cast<float>(c.expected)) << c.k << " log " << c.logForm;
    EXPECT_FLOAT_EQ(C(1), 0.1f);
    EXPECT_FLOAT_EQ(B(1), 0.05f) << "the leading number";
    EXPECT_FLOAT_EQ(mL(1), 25);
    EXPECT_EQ(ionicstrength(1), 0.05f) << "the other families' ionic strength stays";
    type(w, "x", "x", "x", "x");
    name(4) = "other";
    w->retrieve(1);
    EXPECT_EQ(w->EditField2->text(), QString::fromUtf8(c.k));
    EXPECT_EQ(w->EditField1->text(), "0.10");
    EXPECT_EQ(w->EditField8->text(), "5e-2 M");
    EXPECT_EQ(w->EditField12->text(), "25");
    EXPECT_EQ(name(4), "AgCl");
    EXPECT_TRUE(doprocess);
  }
}

TEST_F(WindowKsTest, OpeningByTypeAndTheVolumeRow) {
  imL = 1;
  WindowKs* w = open(24);
  EXPECT_FALSE(visible(w, w->EditField1));
  EXPECT_FALSE(visible(w, w->EditField8));
  EXPECT_FALSE(visible(w, w->StaticText9));
  EXPECT_EQ(w->StaticText1->text(), "Titrant and analyte" + CR + "will have same mol/L" + CR + "(see key on plot)");
  EXPECT_TRUE(w->CheckboxmL->isChecked());
  EXPECT_TRUE(visible(w, w->EditField12));
  EXPECT_FALSE(visible(w, w->Label9));
  // Unticking hides the row (its text kept) and shows the note.
  w->EditField12->setText("40");
  w->CheckboxmL->click();
  EXPECT_EQ(imL, 0);
  EXPECT_FALSE(visible(w, w->EditField12));
  EXPECT_FALSE(visible(w, w->StaticText15));
  EXPECT_TRUE(visible(w, w->Label9));
  w->CheckboxmL->click();
  EXPECT_EQ(w->EditField12->text(), "40");
  EXPECT_FLOAT_EQ(mL(1), 40);
}

TEST_F(WindowKsTest, ExamplesInBothFormsThenAPlot) {
  for (int logForm : {1, 0}) {
    Kslog(1) = logForm;
    ianalyte = 0;
    WindowKs* w = open(23);
    w->BevelButtonExample->click();
    EXPECT_EQ(name(4), "0.1 M Ag+ titrated with 0.1 M Cl-");
    EXPECT_EQ(mytitle(4), name(4));
    EXPECT_EQ(nameleft(4), 163);
    EXPECT_EQ(w->EditField2->text(), logForm == 1 ? "-9.7" : "1.8e-10");
    EXPECT_NEAR(-std::log10(Ks(1, 1, 1)), logForm == 1 ? 9.7 : 9.745, 1e-3);
    EXPECT_FLOAT_EQ(C(1), 0.1f);
    EXPECT_FLOAT_EQ(B(1), 0.1f);
    EXPECT_FLOAT_EQ(mL(1), 50);
    EXPECT_EQ(ianalyte, 1);
    EXPECT_TRUE(w->CheckboxAnalyte->isChecked());
    const auto ops = paintMain();
    EXPECT_EQ(count(ops, platform::DrawKind::NonFinite), 0);
    EXPECT_GT(count(ops, platform::DrawKind::Line), 50) << "the curve is drawn";
    w->Close();
  }
  // The stacked example keeps the hidden concentrations as they were.
  WindowKs* w = open(24);
  w->EditField1->setText("0.3");
  w->BevelButtonExample->click();
  EXPECT_EQ(name(4), "Ag+ with I-");
  EXPECT_EQ(w->EditField2->text(), "8.3e-17") << "the form the box shows";
  EXPECT_EQ(w->EditField1->text(), "0.3");
}

TEST_F(WindowKsTest, ClearEmptiesTheFormAndKeepsTheBoxes) {
  WindowKs* w = open(23);
  w->BevelButtonExample->click();
  w->CheckboxTitrant->click();
  w->BevelButtonClear->click();
  for (QLineEdit* f : {w->EditField1, w->EditField2, w->EditField8, w->EditField12}) EXPECT_TRUE(f->text().isEmpty());
  EXPECT_TRUE(name(4).isEmpty());
  EXPECT_TRUE(mytitle(4).isEmpty());
  EXPECT_EQ(Ks(1, 1, 1), 0);
  EXPECT_EQ(C(1), 0);
  EXPECT_EQ(ititrant, 1);
  EXPECT_TRUE(w->CheckboxLogK->isChecked());
  EXPECT_EQ(count(paintMain(), platform::DrawKind::NonFinite), 0);
}

TEST_F(WindowKsTest, PagingShowsEachSeriesInItsOwnConstantForm) {
  WindowKs* w = open(23);
  type(w, "-9.7", "0.1", "0.1");
  w->PushButton4->click();
  // Overlay: the new series continues the form, in the same K form.
  w->CheckboxLogK->click();
  EXPECT_EQ(Kslog(1), 0);
  w->EditField2->setText("1.8e-10");
  w->PushButton4->click();
  shell::commands::overlay();
  EXPECT_EQ(no, 2);
  EXPECT_EQ(no2, 2);
  EXPECT_EQ(Kslog(2), 0);
  w->PushButton4->click();
  EXPECT_FLOAT_EQ(Ks(1, 1, 2), 1.8e-10f);
  EXPECT_TRUE(visible(w, w->LabelOverlay));
  EXPECT_EQ(w->LabelOverlay->text(), "Overlay series 2 of 2");
  EXPECT_TRUE(visible(w, w->PushButton2));
  EXPECT_FALSE(visible(w, w->PushButton3));

  // Series 2 switches to log K; series 1 keeps its plain K.
  w->CheckboxLogK->click();
  w->EditField2->setText("-12.5");
  w->PushButton4->click();
  EXPECT_EQ(Kslog(2), 1);
  EXPECT_EQ(Kslog(1), 0);
  w->PushButton2->click();
  EXPECT_EQ(no2, 1);
  EXPECT_EQ(w->EditField2->text(), "1.8e-10");
  EXPECT_FALSE(w->CheckboxLogK->isChecked()) << "the box shows series 1's form";
  EXPECT_EQ(w->StaticText2->text(), "K");
  w->PushButton4->click();
  EXPECT_FLOAT_EQ(Ks(1, 1, 1), 1.8e-10f);
  w->PushButton3->click();
  EXPECT_TRUE(w->CheckboxLogK->isChecked());
  EXPECT_FLOAT_EQ(Ks(1, 1, 2), static_cast<float>(std::pow(10.0, -12.5)));
  // At the end ">" stays on the last series.
  w->PushButton3->click();
  EXPECT_EQ(no2, 2);
  EXPECT_EQ(w->EditField2->text(), "-12.5");
}

TEST_F(WindowKsTest, CheckInputAsksOnlyAboveOne) {
  WindowKs* w = open(23);
  Ks(1, 1, 1) = 1;
  EXPECT_FALSE(w->CheckInput());
  Ks(1, 1, 1) = 2;
  script->queueChoice(1);
  EXPECT_TRUE(w->CheckInput());
  script->queueChoice(3);
  EXPECT_FALSE(w->CheckInput());
}

TEST_F(WindowKsTest, KeepWritesThePrecipitationRecordOfTheEditedSeries) {
  QTemporaryDir dir;
  WindowKs* w = open(23);
  w->BevelButtonExample->click();
  w->EditField2->setText("-9.75");
  const QString path = dir.filePath("keep.txt");
  script->queueSaveFile(path);
  w->BevelButtonKeep->click();
  const QStringList lines = keep_testing::linesOf(path);
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines[0], "0.1 M Ag+ titrated with 0.1 M Cl-");
  EXPECT_EQ(lines[3], "Log Ks =  -9.75");
  // The file is named by the master-ion family's note, which is empty here.
  EXPECT_EQ(script->saveRequests().value(0), "TEXT|Tarvo_keep.txt");
}

TEST_F(WindowKsTest, PaintDrawsTheNoteOnly) {
  WindowKs* w = open(23);
  name(4) = QString();
  EXPECT_TRUE(paintWindow(w).empty());
  name(4) = "AgCl";
  const auto ops = paintWindow(w);
  ASSERT_FALSE(ops.empty());
  EXPECT_NEAR(ops.front().x1, 163, 1e-9);
}

}  // namespace

namespace {

TEST_F(WindowKsTest, BoxesChangedWhileFillingStoreNothing) {
  WindowKs* w = open(23);
  type(w, "-9.7", "0.1", "0.1");
  w->PushButton4->click();
  w->EditField1->setText("0.5");
  doprocess = false;
  w->CheckboxTitrant->click();
  w->CheckboxLogK->click();
  doprocess = true;
  EXPECT_EQ(ititrant, 1) << "the flag follows the box";
  EXPECT_EQ(Kslog(1), 0);
  EXPECT_EQ(w->StaticText2->text(), "K");
  EXPECT_FLOAT_EQ(C(1), 0.1f) << "the series was not stored";
}

TEST_F(WindowKsTest, HelpCloseAndTheIndicatorWindowBelow) {
  chooseType(24);
  ind = 1;
  // The indicator window of the precipitation types stands under this
  // window, which it opens when it is closed.
  WindowIndicator* indicator = WindowIndicator::instance();
  WindowKs* w = WindowKs::ifOpen();
  ASSERT_NE(w, nullptr);
  EXPECT_GE(indicator->Top(), w->Top() + w->Height());
  w->BevelButtonHelp->click();
  EXPECT_TRUE(windowMessageisopen);
  w->PushButton1->click();
  pump();
  EXPECT_FALSE(windowKsisopen);
}

}  // namespace
