// The cyclic-voltammetry input window and its data window, driven through
// their controls as a user drives them.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableView>

#include "platform/graphics.h"
#include "shell/commands.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/windows.h"
#include "windows/cyclic/windowcyclic.h"
#include "windows/cyclic/windowedata.h"

using namespace Module1;

namespace {

class CyclicWindow : public testing_support::WindowTest {
 protected:
  CyclicWindow() : WindowTest(1000, 750) {}
  void SetUp() override {
    WindowTest::SetUp();
    windows::registerAccessor<WindowCyclic>();
    windows::registerAccessor<WindowEData>();
    chooseType(36);
  }
  // A screen paint of the main window and what the event loop applies after it.
  static void paintScreen() {
    paintMain();
    pump();
  }
  static QStringList fields(WindowCyclic* w) {
    QStringList out;
    for (int k = 1; k <= 15; ++k) out << w->field(k)->text();
    return out;
  }
};

TEST_F(CyclicWindow, StoreAndRetrieveGiveBackEveryTextAndTheDirection) {
  WindowCyclic* w = WindowCyclic::instance();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Electrochemical Parameters"));
  QStringList typed;
  for (int k = 1; k <= 15; ++k) typed << QStringLiteral("t%1 x").arg(k);  // stored as typed, even not numbers
  for (int k = 1; k <= 15; ++k) w->field(k)->setText(typed[k - 1]);
  w->RadioButton1[1]->click();
  name(3) = QStringLiteral("a note");
  w->store(3);
  EXPECT_EQ(Module1::cyclic(16, 3), QStringLiteral("falling"));
  EXPECT_EQ(Module1::cyclic(0, 3), QStringLiteral("a note"));
  w->retrieve(2);  // never stored
  EXPECT_TRUE(w->RadioButton1[0]->isChecked());
  EXPECT_EQ(name(3), QString()) << "the note travels with the series";
  Module1::cyclic(16, 3) = QStringLiteral("FALLING");
  w->retrieve(3);
  EXPECT_EQ(fields(w), typed);
  EXPECT_TRUE(w->RadioButton1[1]->isChecked());
  EXPECT_EQ(name(3), QStringLiteral("a note"));
  EXPECT_TRUE(doprocess);
}

TEST_F(CyclicWindow, TheFirstProblemOfTheStoredInputsIsShown) {
  struct Case {
    const char *rate, *initial, *upper, *lower, *e1, *e2;
    QString message;
  };
  const QString none;
  const QString closeToE = QStringLiteral("Initial volts should not be\nclose to a redox potential.");
  const Case cases[] = {
      {"", "0", "1", "-1", "", "", "Scan rate is required.\nTry 0.1 volts/sec."},
      {"0.0", "0", "1", "-1", "", "", "Scan rate is required.\nTry 0.1 volts/sec."},
      {"-0.1", "0", "1", "-1", "", "", none},
      {"0.1", "0", "-1", "1", "", "", "Upper must be more positive than lower volts."},
      {"0.1", "0.5", "0.5", "0.5", "", "", none},
      {"0.1", "", "1", "0.2", "", "", "Initial cannot be outside\nupper and lower range."},
      {"0.1", "", "0.5", "-0.5", "0", "", none},  // an empty initial is never compared
      {"0.1", "4", "3", "0", "", "", "Initial cannot be outside\nupper and lower range."},
      {"0.1", "0", "2", "-1", "", "", none},
      {"0.1", "0", "2.001", "-1", "", "", "Upper volts is too large\nfor a real solvent."},
      {"0.1", "0", "1", "-2.5", "", "", none},
      {"0.1", "0", "1", "-2.51", "", "", "Lower volts is too small\nfor a real solvent."},
      // 0.4 in single precision lies a little above 0.4.
      {"0.1", "0.4", "1", "0", "0.5", "", closeToE},
      {"0.1", "0.4", "1", "0", "0.3", "", none},
      {"0.1", "0.4", "1", "0", "", "0.45", closeToE},
  };
  for (const Case& c : cases) {
    Module1::cyclic(12, 1) = QString::fromLatin1(c.rate);
    Module1::cyclic(13, 1) = QString::fromLatin1(c.initial);
    Module1::cyclic(14, 1) = QString::fromLatin1(c.upper);
    Module1::cyclic(15, 1) = QString::fromLatin1(c.lower);
    Module1::cyclic(1, 1) = QString::fromLatin1(c.e1);
    Module1::cyclic(3, 1) = QString::fromLatin1(c.e2);
    EXPECT_EQ(WindowCyclic::checkInputs(1), c.message) << c.rate << " " << c.initial << " " << c.upper;
  }
  // The label follows the stored record at each refresh, not the fields.
  for (int k : {1, 3}) Module1::cyclic(k, 1) = QString();
  Module1::cyclic(13, 1) = QStringLiteral("0");
  WindowCyclic* w = WindowCyclic::instance();
  w->EditField12->setText(QStringLiteral("0"));
  EXPECT_FALSE(testing_support::WindowTest::visible(w, w->Label3)) << "typed, not stored";
  w->PushButton4->click();
  EXPECT_TRUE(visible(w, w->Label3));
  EXPECT_EQ(w->Label3->text(), QStringLiteral("Scan rate is required.\nTry 0.1 volts/sec."));
  w->EditField12->setText(QStringLiteral("0.1"));
  w->PushButton4->click();
  EXPECT_FALSE(visible(w, w->Label3));
  EXPECT_FLOAT_EQ(maxx, 1) << "the window leaves the series' limits";
}

TEST_F(CyclicWindow, PlotKindShowsItsControlsAndTheSlider) {
  WindowCyclic* w = WindowCyclic::instance();
  Window1* main = Window1::instance();
  EXPECT_TRUE(visible(w, w->Label11));
  EXPECT_FALSE(visible(w, w->GroupBox6)) << "kind 0 from the start";
  w->PushButton7->click();
  ASSERT_TRUE(WindowEDataisopen);
  w->RadioButton2[2]->click();
  EXPECT_EQ(icyclic, 2);
  for (QWidget* c : {static_cast<QWidget*>(w->Label5), static_cast<QWidget*>(w->GroupBox6),
                     static_cast<QWidget*>(w->RadioButton3[3])})
    EXPECT_TRUE(visible(w, c)) << c->objectName().toStdString();
  EXPECT_FALSE(visible(w, w->Label11));
  EXPECT_FALSE(visible(w, w->PushButton7));
  EXPECT_TRUE(main->Slider1()->isVisibleTo(main));
  EXPECT_TRUE(main->Label1()->isVisibleTo(main));
  pump();
  EXPECT_FALSE(WindowEDataisopen) << "C(x) closes the data window";
  w->RadioButton3[3]->click();
  EXPECT_EQ(icxbutton, 3);
  w->RadioButton2[0]->click();
  EXPECT_FALSE(main->Slider1()->isVisibleTo(main));
  EXPECT_TRUE(visible(w, w->PushButton7));
  EXPECT_FALSE(WindowEDataisopen) << "i(V) does not reopen it";
  // Reopened with C(x) stored: the kind's controls from the start.
  w->RadioButton2[2]->click();
  w->Close();
  pump();
  EXPECT_FALSE(main->Slider1()->isVisibleTo(main)) << "closing hides the slider";
  w = WindowCyclic::instance();
  EXPECT_TRUE(visible(w, w->GroupBox6));
  EXPECT_TRUE(w->RadioButton3[3]->isChecked());
  EXPECT_TRUE(main->Slider1()->isVisibleTo(main));
}

TEST_F(CyclicWindow, PagingStopsAtBothEnds) {
  no = 3;
  io = 1;
  for (int s = 1; s <= 3; ++s) Module1::cyclic(5, s) = QStringLiteral("0.00%1").arg(s);
  WindowCyclic* w = WindowCyclic::instance();
  EXPECT_EQ(w->LabelOverlay->text(), QStringLiteral("Overlay series 1 of 3"));
  EXPECT_FALSE(visible(w, w->PushButton2));
  EXPECT_TRUE(visible(w, w->PushButton3));
  EXPECT_TRUE(visible(w, w->Label8));
  w->PushButton2_Pressed();
  EXPECT_EQ(no2, 1);
  w->PushButton3->click();
  w->PushButton3->click();
  EXPECT_EQ(no2, 3);
  EXPECT_EQ(w->EditField5->text(), QStringLiteral("0.003"));
  EXPECT_EQ(w->GroupBox6->title(), QStringLiteral("Select series 3 species to appear in concentration plot"));
  EXPECT_FALSE(visible(w, w->PushButton3));
  w->EditField5->setText(QStringLiteral("0.5"));
  w->PushButton3_Pressed();
  EXPECT_EQ(no2, 3);
  EXPECT_EQ(Module1::cyclic(5, 3), QStringLiteral("0.5")) << "paging stores the series it leaves";
  io = 0;
  w->Refresh();
  EXPECT_FALSE(visible(w, w->GroupBox2));
  EXPECT_EQ(w->GroupBox6->title(), QStringLiteral("Select species to appear in concentration plot"));
}

TEST_F(CyclicWindow, AnOverlaySeriesStartsFromTheStartTexts) {
  WindowCyclic* w = WindowCyclic::instance();
  w->BevelButtonExample1->click();
  shell::commands::overlay();
  pump();
  ASSERT_EQ(no, 2);
  ASSERT_EQ(no2, 2);
  // The form keeps what was typed, to be edited into series 2; until it is
  // applied, series 2 plots from its start texts.
  EXPECT_EQ(w->EditField1->text(), QStringLiteral(".337"));
  EXPECT_EQ(w->LabelOverlay->text(), QStringLiteral("Overlay series 2 of 2"));
  EXPECT_EQ(Module1::cyclic(1, 2), QString());
  const auto ops = paintMain();
  EXPECT_EQ(count(ops, platform::DrawKind::NonFinite), 0);
  pump();
  EXPECT_TRUE(takeMessages().isEmpty());
}

TEST_F(CyclicWindow, ClearAndTheExamplesFillTheForm) {
  WindowCyclic* w = WindowCyclic::instance();
  w->BevelButtonExample1->click();
  EXPECT_EQ(fields(w), QStringList({".337", "1", "-.255", "1", "0.01", "0.0314", "0.00001", "1", "0", "1", "0",
                                    "0.1", "-0.7", "1", "-1"}));
  EXPECT_EQ(mytitle(6), QStringLiteral("V+2 as bulk solution, rising"));
  EXPECT_EQ(name(3), mytitle(6));
  EXPECT_EQ(Module1::cyclic(13, 1), QStringLiteral("-0.7")) << "applied";
  EXPECT_EQ(icxbutton, 0) << "IUPAC axes";
  w->CheckBoxIUPAC->click();
  EXPECT_EQ(IUPAC, 0);
  w->BevelButtonExample1->click();
  EXPECT_EQ(icxbutton, 2);
  w->BevelButtonExample2->click();
  EXPECT_EQ(icxbutton, 0);
  EXPECT_TRUE(w->RadioButton1[1]->isChecked());
  EXPECT_EQ(Module1::cyclic(16, 1), QStringLiteral("falling"));
  w->BevelButtonExample3->click();
  EXPECT_EQ(icxbutton, 1);
  EXPECT_EQ(Module1::cyclic(16, 1), QStringLiteral("rising"));
  w->BevelButtonExample4->click();
  EXPECT_EQ(name(3), QStringLiteral("V+3 as bulk solution, falling"));
  w->BevelButtonClear->click();
  EXPECT_EQ(fields(w),
            QStringList({"", "1", "", "", "", "0.0314", "0.00001", "1", "0", "1", "0", "0.1", "", "", ""}));
  EXPECT_EQ(name(3), QStringLiteral(" "));
  EXPECT_EQ(mytitle(6), QString());
  EXPECT_EQ(Module1::cyclic(16, 1), QStringLiteral("falling")) << "clear leaves the direction";
  // Cleared inputs have equal limits: nothing undefined, no message.
  paintScreen();
  EXPECT_TRUE(takeMessages().isEmpty());
}

TEST_F(CyclicWindow, SpeciesCaptionsFollowTheProfilesAfterTheScreenPaint) {
  // Example 1 (state 3) with IUPAC axes.
  WindowCyclic* w = WindowCyclic::instance();
  w->BevelButtonExample1->click();
  w->RadioButton2[2]->click();
  paintMain();
  EXPECT_EQ(w->RadioButton3[2]->text(), QStringLiteral("Twice reduced")) << "no widget changes in a paint";
  pump();
  EXPECT_EQ(w->RadioButton3[0]->text(), QStringLiteral("Initial"));
  EXPECT_EQ(w->RadioButton3[2]->text(), QStringLiteral("Twice oxidized"));
}

TEST_F(CyclicWindow, DataWindowListsTheLastScreenPaint) {
  WindowCyclic* w = WindowCyclic::instance();
  w->BevelButtonExample1->click();
  w->PushButton7->click();
  WindowEData* data = WindowEData::instance();
  EXPECT_EQ(data->windowTitle(), QStringLiteral("Cyclic Voltammetry Data"));
  EXPECT_EQ(data->Left(), std::max(w->Left(), 0));
  EXPECT_EQ(data->Listbox1->model()->rowCount(), 0) << "empty until the next paint";
  paintScreen();
  EXPECT_EQ(data->Listbox1->model()->rowCount(), 402);
  EXPECT_EQ(data->Listbox1->model()->index(0, 0).data().toString(), QStringLiteral("Index1"));
  EXPECT_EQ(data->Listbox1->model()->index(0, 3).data().toString(), QStringLiteral("Microamps"));
  EXPECT_EQ(data->Listbox1->model()->index(1, 3).data().toString(), QString());
  // A second, unstepped series adds its header and start rows.
  no = 2;
  Module1::cyclic(13, 2) = QStringLiteral("5");
  paintScreen();
  EXPECT_EQ(data->Listbox1->model()->rowCount(), 404);
  EXPECT_EQ(data->Listbox1->model()->index(402, 0).data().toString(), QStringLiteral("Index2"));
  // An export paints without touching the list.
  no = 1;
  pf = 2;
  paintMain();
  pf = 1;
  pump();
  EXPECT_EQ(data->Listbox1->model()->rowCount(), 404);
  // The list grows with the window; Close keeps its place at the corner.
  data->resize(500, 300);
  EXPECT_EQ(data->Listbox1->width(), 500);
  EXPECT_EQ(data->Listbox1->height(), 270);
  EXPECT_EQ(data->PushButton1->x(), 500 - (370 - 281));
  EXPECT_EQ(data->PushButton1->height(), 30);
  data->PushButton1->click();
  pump();
  EXPECT_FALSE(WindowEDataisopen);
}

TEST_F(CyclicWindow, PicturesOfTheOverlayAndTheProfiles) {
  Window1* main = Window1::instance();
  main->Show();
  WindowCyclic* w = WindowCyclic::instance();
  w->BevelButtonExample1->click();
  // A second series: one reversible couple at 0.1 V, swept over the same window.
  shell::commands::overlay();
  pump();
  w = WindowCyclic::instance();
  w->EditField1->setText(QStringLiteral("0.1"));
  w->EditField5->setText(QStringLiteral("0.005"));
  w->EditField13->setText(QStringLiteral("0.8"));
  w->EditField14->setText(QStringLiteral("1"));
  w->EditField15->setText(QStringLiteral("-1"));
  w->RadioButton1[1]->click();
  w->PushButton4->click();
  main->repaint();
  pump();
  EXPECT_TRUE(main->grab().save(testing_support::outputDir() + "/cyclic_example1_overlay.png"));
  EXPECT_TRUE(w->grab().save(testing_support::outputDir() + "/cyclic_window.png"));
  // The same without IUPAC axes, and as potential against time.
  w->CheckBoxIUPAC->click();
  main->repaint();
  pump();
  EXPECT_TRUE(main->grab().save(testing_support::outputDir() + "/cyclic_example1_polarographic.png"));
  w->RadioButton2[1]->click();
  main->repaint();
  pump();
  EXPECT_TRUE(main->grab().save(testing_support::outputDir() + "/cyclic_example1_potential_time.png"));
  w->CheckBoxIUPAC->click();
  w->RadioButton2[0]->click();

  shell::commands::run();
  pump();
  w = WindowCyclic::instance();
  w->BevelButtonExample1->click();
  w->RadioButton2[2]->click();
  main->repaint();
  pump();
  main->Slider1()->setValue(170);  // the potential's first turn, at the upper limit
  main->repaint();
  pump();
  EXPECT_EQ(main->Label1()->text(), QStringLiteral("17 seconds, 1 volts"));
  EXPECT_EQ(main->Slider1()->maximum(), 400);
  EXPECT_TRUE(main->Label1()->text().endsWith(QStringLiteral(" volts")));
  EXPECT_TRUE(main->grab().save(testing_support::outputDir() + "/cyclic_profiles.png"));
  EXPECT_TRUE(w->grab().save(testing_support::outputDir() + "/cyclic_window_profiles.png"));
}

}  // namespace
