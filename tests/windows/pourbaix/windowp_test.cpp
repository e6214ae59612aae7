// The Pourbaix window: its form (controls, tab order, handlers), the series
// record it stores and restores, its commands and examples, the navigator,
// and the half reactions its paint draws.

#include <gtest/gtest.h>

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QFile>
#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/graphics.h"
#include "platform/system.h"
#include "plot/frame_probe.h"
#include "shell/commands.h"
#include "shell/placement.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/windows.h"
#include "windows/pourbaix/windowp.h"

using namespace Module1;

namespace {

class WindowPTest : public testing_support::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    windows::registerAccessor<WindowP>();
  }
  // Opens the window as "E vs pH (Pourbaix)" does.
  static WindowP* open() {
    chooseType(39);
    return WindowP::instance();
  }
  // Types the texts of one row.
  static void typeRow(WindowP* w, int r, const QString& species, const QString& a, const QString& b, const QString& c,
                      const QString& e0) {
    w->EditField1(r)->setText(species);
    w->EditField2(r)->setText(a);
    w->EditField3(r)->setText(b);
    w->EditField4(r)->setText(c);
    w->EditField5(r)->setText(e0);
  }
};

// ---------------------------------------------------------------- form

TEST_F(WindowPTest, EveryControlIsRegisteredWithItsPlaceTextAndVisibility) {
  WindowP* w = open();
  EXPECT_EQ(w->windowTitle(), "Pourbaix Diagrams");
  EXPECT_EQ(w->Width(), 750);
  EXPECT_EQ(w->Height(), 410);
  EXPECT_EQ(w->controlCount(), WindowP::kControls);

  struct Case {
    const char* name;
    int index;
    int left, top, width, height;
    const char* text;
    bool shown;
  };
  const Case cases[] = {
      {"GroupBox2", -1, 445, 334, 141, 31, "", false},
      {"EditField6", -1, 499, 303, 60, 22, "", false},
      {"StaticText1", -1, 432, 303, 62, 20, "activity", false},
      {"EditField1", 0, 6, 16, 60, 22, "", true},
      {"EditField1", 6, 432, 16, 60, 22, "", true},
      {"EditField1", 7, 495, 16, 60, 22, "", true},
      {"EditField1", 8, 605, 16, 60, 22, "", true},  // emptied by the first opening
      {"EditField1", 9, 677, 16, 60, 22, "", true},
      {"EditField2", 1, 64, 58, 30, 22, "", true},
      {"EditField3", 6, 143, 233, 30, 22, "", true},
      {"EditField4", 1, 220, 58, 30, 22, "", true},
      {"EditField4", 7, 220, 268, 30, 22, "", true},
      {"EditField5", 7, 676, 268, 60, 22, "", true},
      {"EditField7", -1, 330, 303, 60, 22, "", true},
      {"EditField8", -1, 330, 333, 60, 22, "", true},
      {"StaticText58", -1, 253, 303, 72, 20, "Emax", true},
      {"StaticText59", -1, 253, 333, 72, 20, "Emin", true},
      {"StaticText49", -1, 10, 2, 55, 13, "Element", true},
      {"StaticText79", -1, 117, 2, 350, 13, "Other species containing that element", true},
      {"StaticText80", -1, 607, 2, 65, 13, "Master ion\n", true},
      {"StaticText81", -1, 679, 2, 54, 13, "Other", true},
      {"StaticText55", -1, 7, 38, 346, 20, "Balanced equations (use positive or negative coefficients)", true},
      {"StaticText56", -1, 386, 38, 148, 20, "Reduction half reactions", true},
      {"Label03", -1, 583, 38, 110, 13, "H+ for water stability", true},
      {"StaticText38", -1, 48, 58, 10, 20, "+", true},
      {"StaticText2", -1, 126, 58, 10, 20, "+", true},
      {"StaticText23", -1, 203, 58, 10, 20, "+", true},
      {"StaticText8", -1, 203, 233, 10, 20, "+", true},
      {"StaticText14", -1, 273, 58, 10, 20, "=", true},
      {"StaticText21", -1, 642, 58, 30, 20, "E\u00b0 =", true},
      {"StaticText54", -1, 642, 233, 30, 20, "E\u00b0 =", true},
      {"StaticText75", -1, 48, 268, 10, 20, "+", true},
      {"StaticText73", -1, 126, 268, 10, 20, "+", true},
      {"StaticText29", -1, 203, 268, 10, 20, "+", true},
      {"StaticText74", -1, 273, 268, 10, 20, "=", true},
      {"StaticText76", -1, 642, 268, 30, 20, "E\u00b0 =", true},
      {"Separator1", -1, 359, 45, 1, 246, "", true},
      {"Label01", -1, 479, 336, 72, 30, "Overlay\nseries x of x", false},
      // One pixel left of its first place (450), clear of the counter's
      // first line, which fills Label01 from 479.
      {"PushButton2", -1, 449, 336, 30, 30, "<", false},
      {"PushButton3", -1, 551, 336, 30, 30, ">", false},
      {"PushButton1", -1, 638, 303, 80, 30, "Close", true},
      {"PushButton4", -1, 638, 334, 80, 30, "Apply", true},
      {"LabelEnter", -1, 625, 364, 109, 15, "(keyboard = enter)", true},
      {"BevelButtonExample1", -1, 445, 375, 80, 20, "example 1", true},
      {"BevelButtonExample2", -1, 525, 375, 80, 20, "example 2", true},
      {"BevelButtonClear", -1, 605, 375, 45, 20, "clear", true},
      {"BevelButtonHelp", -1, 650, 375, 45, 20, "help", true},
      {"BevelButtonKeep", -1, 695, 375, 45, 20, "keep", true},
      {"LabelExample", -1, 457, 395, 190, 13, "Identify", false},
      {"Label02", -1, 10, 395, 253, 13, "Use Options/Preferences to increase resolution.", true},
      {"StaticText48", -1, 10, 308, 220, 77,
       "Name is used for plot legend.\nNumbers will be subscripted\nexcept those after + or -\nwhich will be "
       "superscripted.",
       true},
  };
  for (const Case& c : cases) {
    QWidget* widget = w->control(c.name, c.index);
    const std::string what = std::string(c.name) + "(" + std::to_string(c.index) + ")";
    EXPECT_EQ(widget->geometry(), QRect(c.left, c.top, c.width, c.height)) << what;
    EXPECT_EQ(widget->isVisibleTo(w), c.shown) << what;
    QString text;
    if (auto* l = qobject_cast<QLabel*>(widget)) text = l->text();
    if (auto* f = qobject_cast<QLineEdit*>(widget)) text = f->text();
    if (auto* b = qobject_cast<QPushButton*>(widget)) text = b->text();
    EXPECT_EQ(text, QString::fromUtf8(c.text)) << what;
    if (c.index >= 0) {
      EXPECT_EQ(widget->property("index").toInt(), c.index) << what;
    }
  }
  EXPECT_TRUE(w->PushButton4()->isDefault());
  // Every equation row's controls share its top.
  for (int r = 1; r <= 7; ++r)
    for (QWidget* f : {w->EditField2(r), w->EditField3(r), w->EditField4(r), w->EditField5(r)})
      EXPECT_EQ(f->y(), 58 + 35 * (r - 1)) << r;
}

TEST_F(WindowPTest, TabIndexesArePlacesAndTabVisitsTheFieldsInOrder) {
  WindowP* w = open();
  std::set<int> places;
  for (QWidget* c : w->findChildren<QWidget*>())
    if (c->property("tabIndex").isValid()) places.insert(c->property("tabIndex").toInt());
  ASSERT_EQ(places.size(), 102U);
  EXPECT_EQ(*places.begin(), 0);
  EXPECT_EQ(*places.rbegin(), 101);

  std::vector<QWidget*> expected;
  for (int i = 0; i <= 9; ++i) expected.push_back(w->EditField1(i));
  for (int r = 1; r <= 7; ++r)
    for (QWidget* f : {w->EditField2(r), w->EditField3(r), w->EditField4(r), w->EditField5(r)}) expected.push_back(f);
  expected.push_back(w->EditField7());
  expected.push_back(w->EditField8());
  // Tab from each shown field to the next shown one (the hidden activity
  // field is passed by).
  std::vector<QWidget*> visited{expected.front()};
  QWidget* at = expected.front();
  for (size_t k = 1; k < expected.size(); ++k) {
    do {
      at = at->nextInFocusChain();
    } while (!(qobject_cast<QLineEdit*>(at) && at->isVisibleTo(w)));
    visited.push_back(at);
  }
  EXPECT_EQ(visited, expected);
  for (QPushButton* b : w->findChildren<QPushButton*>()) EXPECT_EQ(b->focusPolicy() & Qt::TabFocus, 0);
}

TEST_F(WindowPTest, AccessorsRefuseWhatIsNotRegistered) {
  WindowP* w = open();
  EXPECT_EQ(w->EditField1(8), w->EditField1(8));
  EXPECT_EQ(w->control("EditField1", 9), w->EditField1(9));
  try {
    w->EditField2(0);
    ADD_FAILURE() << "EditField2(0) does not exist";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "The Pourbaix window has no control EditField2(0)");
  }
  EXPECT_THROW(w->EditField1(10), std::out_of_range);
  EXPECT_THROW(w->control("EditField9"), std::out_of_range);
  EXPECT_THROW(w->control("EditField1"), std::out_of_range) << "an array needs its index";
}

TEST_F(WindowPTest, OnlyNameAndCoefficientFieldsRepaintTheForm) {
  WindowP* w = open();
  // A repaint brings the navigator up to date, which hides its caption
  // while no series are overlaid: the caption shows whether one ran.
  auto repaints = [w](QLineEdit* f) {
    w->Label01()->show();
    f->setText(f->text() + "1");
    return !w->Label01()->isVisibleTo(w);
  };
  for (int r = 1; r <= 7; ++r) {
    EXPECT_TRUE(repaints(w->EditField1(r))) << r;
    EXPECT_TRUE(repaints(w->EditField2(r))) << r;
    EXPECT_TRUE(repaints(w->EditField3(r))) << r;
    EXPECT_TRUE(repaints(w->EditField4(r))) << r;
    EXPECT_FALSE(repaints(w->EditField5(r))) << r;
  }
  for (int i : {0, 8, 9}) EXPECT_TRUE(repaints(w->EditField1(i))) << i;
  EXPECT_FALSE(repaints(w->EditField7()));
  EXPECT_FALSE(repaints(w->EditField8()));
  // Typing reaches no shared state.
  EXPECT_EQ(speciesname(1, 1), "");
  EXPECT_EQ(nK(1), 0);
}

TEST_F(WindowPTest, OpensFlushBesideTheMainWindowOnItsSeries) {
  WindowP* w = open();
  EXPECT_TRUE(windowPisopen);
  const shell::Rect main = Window1::instance()->placementRect();
  EXPECT_EQ(w->Left(), shell::inputWindowLeft(main, 750, platform::firstDisplaySize().width()));
  EXPECT_EQ(w->Top(), main.top);
  // The first opening empties the form, "H+" and "H2O" included, and stores it.
  EXPECT_EQ(w->EditField1(8)->text(), "");
  EXPECT_EQ(w->EditField1(9)->text(), "");
  EXPECT_EQ(speciesname(8, 1), "");
  EXPECT_EQ(nK(1), 0);
  EXPECT_EQ(maxy, 0);
  EXPECT_EQ(miny, 0);
  w->PushButton1()->click();
  pump();
  EXPECT_FALSE(windowPisopen);
}

// ---------------------------------------------------------------- record

TEST_F(WindowPTest, StoreAndRetrieveEveryCell) {
  WindowP* w = open();
  w->EditField1(0)->setText("E");
  for (int r = 1; r <= 7; ++r)
    typeRow(w, r, "Sp" + QString::number(r), QString::number(r), QString::number(-r), QString::number(r + 10),
            "0." + QString::number(r));
  w->EditField1(8)->setText("OH-");
  w->EditField1(9)->setText("Cl-");
  w->EditField7()->setText("1.5 V");
  w->EditField8()->setText("low");
  name(3) = "note";
  w->PushButton4()->click();
  EXPECT_EQ(nK(1), 7);
  EXPECT_EQ(maxy, 1.5f);
  EXPECT_EQ(miny, 0);
  EXPECT_EQ(EHtext(0, 0, 1), "note");
  EXPECT_EQ(EHtext(0, 1, 1), "1.5 V");
  for (int r = 1; r <= 7; ++r) {
    EXPECT_EQ(EH(3, r, 1), r);
    EXPECT_EQ(EH(2, r, 1), -r);
    EXPECT_EQ(EH(1, r, 1), r + 10);
    EXPECT_FLOAT_EQ(EH(0, r, 1), static_cast<float>(r) / 10);
    EXPECT_EQ(speciesname(r, 1), "Sp" + QString::number(r));
  }
  EXPECT_EQ(speciesname(8, 1), "OH-");

  // A second series, then back: each keeps its own row 7.
  no = 2;
  io = 1;
  w->PushButton3()->click();
  EXPECT_EQ(no2, 2);
  EXPECT_EQ(w->EditField1(7)->text(), "");
  EXPECT_EQ(name(3), "");
  typeRow(w, 7, "Other7", "9", "9", "9", "0.9");
  w->PushButton2()->click();
  EXPECT_EQ(no2, 1);
  EXPECT_EQ(w->EditField1(7)->text(), "Sp7");
  EXPECT_EQ(w->EditField5(7)->text(), "0.7");
  EXPECT_EQ(w->EditField7()->text(), "1.5 V");
  EXPECT_EQ(w->EditField8()->text(), "low");
  EXPECT_EQ(w->EditField1(9)->text(), "Cl-");
  EXPECT_EQ(name(3), "note");
  EXPECT_EQ(EHtext(1, 7, 2), "Other7");
  EXPECT_EQ(EH(0, 7, 2), 0.9f);
}

TEST_F(WindowPTest, SpeciesCountWithGapsAndBlankNames) {
  WindowP* w = open();
  struct Case {
    std::vector<const char*> names;  // rows 1..
    int nK;
  };
  const Case cases[] = {{{"A", "", "C"}, 3}, {{"", " "}, 2}, {{}, 0}, {{"", "", "", "", "", "", "G"}, 7}};
  for (const Case& c : cases) {
    for (int r = 1; r <= 7; ++r)
      w->EditField1(r)->setText(static_cast<size_t>(r) <= c.names.size() ? c.names[static_cast<size_t>(r - 1)] : "");
    w->EditField2(2)->setText("3");
    w->PushButton4()->click();
    EXPECT_EQ(nK(1), c.nK);
    EXPECT_EQ(EH(3, 2, 1), 3) << "an unnamed row keeps its numbers";
  }
}

TEST_F(WindowPTest, ExamplesStoreTheirSeries) {
  WindowP* w = open();
  w->BevelButtonExample1()->click();
  w->BevelButtonExample2()->click();
  EXPECT_EQ(nK(1), 5);
  EXPECT_EQ(name(3), "Iron");
  EXPECT_EQ(mytitle(7), "Iron");
  EXPECT_EQ(nameleft(3), 527);
  EXPECT_EQ(w->EditField1(6)->text(), "");
  EXPECT_EQ(w->EditField5(6)->text(), "");
  EXPECT_EQ(w->EditField5(2)->text(), "-.0363");
  EXPECT_FLOAT_EQ(EH(0, 1, 1), -0.440f);
  EXPECT_FLOAT_EQ(EH(0, 2, 1), -0.0363f);
  EXPECT_EQ(EH(1, 2, 1), -3);
  EXPECT_EQ(EH(2, 4, 1), -3);
  EXPECT_EQ(EH(3, 5, 1), 4);
  EXPECT_EQ(speciesname(8, 1), "H+");
  EXPECT_EQ(speciesname(9, 1), "H2O");
  EXPECT_EQ(maxy, 2);
  EXPECT_EQ(miny, -2);

  // Clear keeps another master ion; an example puts "H+" back.
  w->EditField1(8)->setText("OH-");
  w->BevelButtonClear()->click();
  EXPECT_EQ(w->EditField1(8)->text(), "OH-");
  EXPECT_EQ(w->EditField1(9)->text(), "H2O");
  EXPECT_EQ(w->EditField1(0)->text(), "");
  EXPECT_EQ(w->EditField7()->text(), "2");
  EXPECT_EQ(w->EditField8()->text(), "-2");
  EXPECT_EQ(nK(1), 0);
  EXPECT_EQ(name(3), "");
  EXPECT_EQ(mytitle(7), "");
  EXPECT_EQ(nameleft(3), 527);
  w->BevelButtonExample1()->click();
  EXPECT_EQ(w->EditField1(8)->text(), "H+");
  EXPECT_EQ(nameleft(3), 447);
}

TEST_F(WindowPTest, AnExampleWritesOnlyTheEditedSeries) {
  WindowP* w = open();
  no = 3;
  io = 1;
  w->PushButton3()->click();
  EXPECT_EQ(no2, 2);
  w->BevelButtonExample1()->click();
  EXPECT_EQ(nK(2), 5);
  EXPECT_EQ(nK(1), 0);
  EXPECT_EQ(nK(3), 0);
  EXPECT_EQ(no2, 2);
}

TEST_F(WindowPTest, CloseDropsTypingThatWasNotApplied) {
  WindowP* w = open();
  w->BevelButtonExample2()->click();
  w->EditField3(4)->setText("-5");
  w->PushButton1()->click();
  pump();
  EXPECT_EQ(EH(2, 4, 1), -3);
  w = WindowP::instance();
  EXPECT_EQ(w->EditField3(4)->text(), "-3");
}

TEST_F(WindowPTest, NavigatorFollowsTheSeries) {
  WindowP* w = open();
  struct Case {
    int io, no, no2;
    bool shown, previous, next;
  };
  const Case cases[] = {{1, 3, 2, true, true, true},  {1, 3, 1, true, false, true}, {1, 3, 3, true, true, false},
                        {0, 3, 2, false, false, false}, {1, 1, 1, false, false, false}};
  for (const Case& c : cases) {
    io = c.io;
    no = c.no;
    no2 = c.no2;
    w->Refresh();
    EXPECT_EQ(w->Label01()->isVisibleTo(w), c.shown) << c.io << c.no << c.no2;
    EXPECT_EQ(w->GroupBox2()->isVisibleTo(w), c.shown) << c.io << c.no << c.no2;
    EXPECT_EQ(w->PushButton2()->isVisibleTo(w), c.previous) << c.io << c.no << c.no2;
    EXPECT_EQ(w->PushButton3()->isVisibleTo(w), c.next) << c.io << c.no << c.no2;
    if (c.shown) {
      EXPECT_EQ(w->Label01()->text(), "Overlay series " + QString::number(c.no2) + " of " + QString::number(c.no));
    }
  }
  // ">" at the last series stores and restores it without stepping.
  io = 1;
  no = 3;
  no2 = 3;
  w->EditField1(1)->setText("Last");
  w->PushButton3()->click();
  EXPECT_EQ(no2, 3);
  EXPECT_EQ(speciesname(1, 3), "Last");
}

TEST_F(WindowPTest, OverlayAndRunKeepTheFormAndShowTheNavigator) {
  WindowP* w = open();
  w->BevelButtonExample2()->click();
  w->EditField1(1)->setText("typed");
  // Overlay while the window is open: the form stays, the navigator shows,
  // and the next store writes the form into the new series.
  shell::commands::overlay();
  EXPECT_EQ(no, 2);
  EXPECT_EQ(no2, 2);
  EXPECT_EQ(w->EditField1(1)->text(), "typed");
  EXPECT_EQ(w->Label01()->text(), "Overlay series 2 of 2");
  EXPECT_TRUE(w->PushButton2()->isVisibleTo(w));
  EXPECT_FALSE(w->PushButton3()->isVisibleTo(w));
  std::vector<platform::DrawOp> ops;
  EXPECT_NO_THROW(ops = paintMain()) << "series 2 not stored yet";
  w->PushButton4()->click();
  EXPECT_EQ(speciesname(1, 2), "typed");
  EXPECT_EQ(speciesname(1, 1), "Fe+2");
  shell::commands::run();
  EXPECT_EQ(no, 1);
  EXPECT_FALSE(w->Label01()->isVisibleTo(w));
}

TEST_F(WindowPTest, KeepStoresFirstAndACancelledDialogWritesNothing) {
  WindowP* w = open();
  w->BevelButtonExample1()->click();
  w->EditField5(1)->setText("0.4");
  QTemporaryDir dir;
  script->queueSaveFile(std::nullopt);
  w->BevelButtonKeep()->click();
  EXPECT_FLOAT_EQ(EH(0, 1, 1), 0.4f);
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
  const QString path = dir.filePath("sulfur.txt");
  script->queueSaveFile(path);
  w->BevelButtonKeep()->click();
  EXPECT_TRUE(QFile::exists(path));
}

// ---------------------------------------------------------------- paint

TEST_F(WindowPTest, PaintDrawsTheComposedHalfReactions) {
  WindowP* w = open();
  w->BevelButtonExample2()->click();
  typeRow(w, 7, "Fe+2", "", "", "-2", "");  // row 7 after an empty row 6
  const std::vector<platform::DrawOp> ops = paintWindow(w);
  platform::Graphics probe(10, 10);
  const double th = probe.textHeight();
  const int base = static_cast<int>(std::trunc(th + 23));
  auto reaction = [&](int r) {
    return frame_probe::formulaLine(ops, base + 35 * r, th, 364).remove(QLatin1Char(' '));
  };
  EXPECT_EQ(reaction(1), "Fe+2+2e-=Fe(s)");
  EXPECT_EQ(reaction(3), "Fe(OH)2(s)+2H++2e-=Fe(s)+2H2O");
  EXPECT_EQ(reaction(5), "FeO4-2+8H++6e-=Fe(s)+4H2O");
  EXPECT_EQ(reaction(6), "") << "an empty row shows its labels only";
  EXPECT_EQ(reaction(7), "Fe+2+2e-=Fe(s)");
  // Every row names the other species and the master ion beside its fields.
  for (int r = 1; r <= 7; ++r) {
    EXPECT_EQ(frame_probe::formulaLine(ops, base + 35 * r, th, 96).left(3), "H2O") << r;
    EXPECT_EQ(frame_probe::formulaLine(ops, base + 35 * r, th, 175).left(2), "H+") << r;
  }
  // The note, near the bottom edge.
  QString note;
  for (const platform::DrawOp& o : ops)
    if (o.kind == platform::DrawKind::Text && o.y1 > 390) note += o.text;
  EXPECT_EQ(note, "Iron");
  for (const platform::DrawOp& o : ops) EXPECT_FALSE(o.text.contains(QLatin1Char('\\')));
}

}  // namespace
