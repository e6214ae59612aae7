// What every input window takes from the input-window base: where it opens,
// the series navigator, the activity box with its charge checks, and the
// fill guard, checked on the four windows that derive from it.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>
#include <vector>

#include "platform/numericfield.h"
#include "platform/system.h"
#include "shell/commands.h"
#include "shell/dialog.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/windows.h"
#include "windows/acidbase/windowka.h"
#include "windows/metalligand/windowkf.h"
#include "windows/options/windowbasesaturation.h"
#include "windows/options/windowdavies.h"
#include "windows/options/windowindicator.h"
#include "windows/tables/windowalpha.h"
#include "windows/tables/windowbufferkf.h"

using namespace Module1;
using shell::DialogKind;

namespace {

class InputWindowBase : public testing_support::WindowTest {
 protected:
  InputWindowBase() : WindowTest(400, 300) {}
};

TEST_F(InputWindowBase, EachWindowOpensBesideTheWindowItServes) {
  // A window that serves another opens to its left, windowgapside apart,
  // never beyond the display's left edge, at its top; with none to serve it
  // opens touching the main window's right edge, inside the display.
  const int display = platform::firstDisplaySize().width();
  struct Opened {
    DialogKind kind;
    int left, top;
  };
  struct Case {
    const char* what;
    int type;
    std::vector<Opened> before;
    DialogKind opened;
    std::optional<DialogKind> beside;
    std::function<void(shell::Dialog*)> also;
  } cases[] = {
      {"acid-base alone", 2, {}, DialogKind::Ka, {}, {}},
      {"metal-ligand alone", 11, {}, DialogKind::Kf, {}, {}},
      {"species table alone", 7, {}, DialogKind::Alpha, {}, [](shell::Dialog* w) {
         EXPECT_EQ(static_cast<WindowAlpha*>(w)->LabelExample->text(), "");
       }},
      {"buffer alone", 13, {}, DialogKind::BufferKf, {}, {}},
      {"ligand acid beside the metal-ligand window", 13, {{DialogKind::Kf, 700, 40}}, DialogKind::Ka,
       DialogKind::Kf, {}},
      {"acid-base beside the buffer, whose pH it then takes", 13,
       {{DialogKind::Kf, 900, 40}, {DialogKind::BufferKf, 450, 60}}, DialogKind::Ka, DialogKind::BufferKf,
       [](shell::Dialog* w) {
         WindowKa* ka = static_cast<WindowKa*>(w);
         EXPECT_TRUE(ka->Label10->isVisibleTo(ka));
       }},
      {"buffer beside the acid-base window before the metal-ligand window", 13,
       {{DialogKind::Kf, 700, 40}, {DialogKind::Ka, 500, 50}}, DialogKind::BufferKf, DialogKind::Ka,
       [](shell::Dialog* w) {
         WindowKa* ka = WindowKa::ifOpen();
         EXPECT_TRUE(ka->Label10->isVisibleTo(ka));
         w->Close();
         pump();
         EXPECT_FALSE(ka->Label10->isVisibleTo(ka)) << "the note goes with the buffer window";
       }},
      {"buffer beside the metal-ligand window", 11, {{DialogKind::Kf, 700, 40}}, DialogKind::BufferKf,
       DialogKind::Kf, {}},
      {"table beside the metal-ligand window before the acid-base window", 17,
       {{DialogKind::Kf, 500, 60}, {DialogKind::Ka, 900, 80}}, DialogKind::Alpha, DialogKind::Kf,
       [](shell::Dialog* w) {
         EXPECT_EQ(static_cast<WindowAlpha*>(w)->LabelExample->text(),
                   "See menu Definitions/Metal ligand fractions for details.");
       }},
      {"table beside the acid-base window", 7, {{DialogKind::Ka, 600, 70}}, DialogKind::Alpha, DialogKind::Ka,
       [](shell::Dialog* w) {
         EXPECT_EQ(static_cast<WindowAlpha*>(w)->LabelExample->text(),
                   "See menu Definitions/Acid alpha fractions for details.");
       }},
      {"never beyond the display's left edge", 17, {{DialogKind::Kf, 100, 60}}, DialogKind::Alpha,
       DialogKind::Kf, {}},
  };
  Window1* main = Window1::instance();
  for (const Case& c : cases) {
    // A main window with room to its right, and one that reaches the
    // display's right edge.
    for (int mainLeft : {0, display - 500}) {
      main->move(mainLeft, 30);
      chooseType(c.type);
      for (const Opened& o : c.before) {
        shell::Dialog* d = shell::dialogFor(o.kind);
        ASSERT_NE(d, nullptr) << c.what;
        d->setLeft(o.left);
        d->setTop(o.top);
      }
      shell::Dialog* w = shell::dialogFor(c.opened);
      ASSERT_NE(w, nullptr) << c.what;
      if (c.beside) {
        const shell::Dialog* other = shell::Dialog::live(*c.beside);
        EXPECT_EQ(w->Left(), std::max(other->Left() - w->Width() - windowgapside, 0)) << c.what;
        EXPECT_EQ(w->Top(), other->Top()) << c.what;
      } else {
        EXPECT_EQ(w->Left(), std::min(main->Left() + main->Width(), display - w->Width()))
            << c.what << ", main at " << mainLeft;
        EXPECT_EQ(w->Top(), main->Top()) << c.what;
      }
      if (c.also) c.also(w);
      testing_support::closeAllDialogs();
    }
  }
}

TEST_F(InputWindowBase, NavigatorPagesThroughTheSeries) {
  // Three acid-base series; the navigator shows where the form stands and
  // only the arrows that lead somewhere, and each step stores the form
  // into the series it leaves.
  chooseType(1);
  WindowKa* ka = WindowKa::instance();
  for (int s = 1; s <= 3; ++s) Katext(2, s) = QString::number(-s);
  no = 3;
  no2 = 3;
  io = 1;
  ka->retrieve(3);
  ka->overlay();
  struct Step {
    QPushButton* arrow;
    int series;
    bool previous, next;
  } steps[] = {{ka->PushButton2, 2, true, true}, {ka->PushButton2, 1, false, true},
               {ka->PushButton2, 1, false, true}, {ka->PushButton3, 2, true, true},
               {ka->PushButton3, 3, true, false}};
  ka->EditField2[0]->setText("-7");  // typed into series 3, stored by the first step
  for (const Step& s : steps) {
    s.arrow->click();
    EXPECT_EQ(no2, s.series);
    EXPECT_EQ(ka->LabelOverlay->text(), QStringLiteral("Equilibrium series %1 of 3").arg(s.series));
    EXPECT_EQ(ka->PushButton2->isVisibleTo(ka), s.previous) << s.series;
    EXPECT_EQ(ka->PushButton3->isVisibleTo(ka), s.next) << s.series;
    EXPECT_EQ(ka->EditField2[0]->text(), s.series == 3 ? "-7" : QString::number(-s.series));
  }
  EXPECT_EQ(Katext(2, 3), "-7");
  // Without overlay mode, or with one series, there is no navigator.
  io = 0;
  ka->overlay();
  EXPECT_FALSE(ka->GroupBox2->isVisibleTo(ka));
  EXPECT_FALSE(ka->LabelOverlay->isVisibleTo(ka));
}

TEST_F(InputWindowBase, ActivityBoxRefusesChargesBeyondTheTable) {
  // Each window checks the charges its corrections need; the first one
  // beyond the coefficient table is named, the box unticked and the series
  // left uncorrected. Charges inside the table switch the corrections on.
  struct Case {
    const char* what;
    int type;
    DialogKind kind;
    std::function<void(shell::Dialog*)> type_in;  // the charges
    QString message;                             // empty: accepted
  } cases[] = {
      {"acid-base, protonated species", 3, DialogKind::Ka,
       [](shell::Dialog* d) { static_cast<WindowKa*>(d)->EditField9->setText("11"); },
       "A charge on the fully protonated species of 11 is too large for activity corrections!"},
      {"acid-base, spectator ion", 3, DialogKind::Ka,
       [](shell::Dialog* d) { static_cast<WindowKa*>(d)->EditField10->setText("-12"); },
       "A spectator ion charge of -12 is too large for acitivty corrections!"},
      {"acid-base, inside the table", 3, DialogKind::Ka,
       [](shell::Dialog* d) { static_cast<WindowKa*>(d)->EditField9->setText("-10"); }, ""},
      {"metal-ligand, metal", 11, DialogKind::Kf,
       [](shell::Dialog* d) { static_cast<WindowKf*>(d)->EditField14->setText("+11"); },
       "A metal charge of +11  is too large for acitivity corrections!"},
      {"metal-ligand, ligand", 11, DialogKind::Kf,
       [](shell::Dialog* d) { static_cast<WindowKf*>(d)->EditField15->setText("-11"); },
       "A ligand charge of -11 is too large for activity corrections!"},
      // The buffer pH also needs the coefficient of the acid form, one
      // charge above the ligand's.
      {"buffer, ligand whose acid form is beyond", 13, DialogKind::BufferKf,
       [](shell::Dialog* d) { static_cast<WindowBufferKf*>(d)->EditField11->setText("10"); },
       "A charge on the buffer ligand of 10 is too large for activity corrections!"},
      {"other ligand may reach the table's end", 11, DialogKind::BufferKf,
       [](shell::Dialog* d) { static_cast<WindowBufferKf*>(d)->EditField11->setText("10"); }, ""},
  };
  for (const Case& c : cases) {
    reset();
    doprocess = true;
    chooseType(c.type);
    shell::Dialog* w = shell::dialogFor(c.kind);
    ASSERT_NE(w, nullptr);
    QCheckBox* box = w->findChild<QCheckBox*>("Checkboxf");
    ASSERT_NE(box, nullptr);
    c.type_in(w);
    iDavies(no2) = 0;
    box->setChecked(true);  // the user ticks it: the window stores and processes
    const QStringList messages = takeMessages();
    if (c.message.isEmpty()) {
      EXPECT_TRUE(messages.isEmpty()) << c.what << ": " << messages.join(" | ").toStdString();
      EXPECT_TRUE(box->isChecked()) << c.what;
      EXPECT_EQ(c.kind == DialogKind::BufferKf ? iDavies(0) : iDavies(no2), 1) << c.what;
    } else {
      ASSERT_FALSE(messages.isEmpty()) << c.what;
      EXPECT_EQ(messages.front().toStdString(), c.message.toStdString()) << c.what;
      if (c.kind == DialogKind::BufferKf) {
        EXPECT_EQ(iDavies(0), 0) << c.what << ": the buffer's record stays uncorrected";
      } else {
        EXPECT_FALSE(box->isChecked()) << c.what;
        EXPECT_EQ(iDavies(no2), 0) << c.what;
      }
    }
    testing_support::closeAllDialogs();
  }
}

TEST_F(InputWindowBase, FillingAFormProcessesNothingUntilItIsDone) {
  // Code that fills a form pauses processing; a fill ends with processing
  // on, whatever it was before, also when it ends early.
  chooseType(2);
  WindowKa* ka = WindowKa::instance();
  ka->EditField2[0]->setText("-4.76");
  ka->PushButton4->click();
  ASSERT_EQ(nK(1), 1);
  {
    const windows::FormFill fill;
    EXPECT_FALSE(doprocess);
    ka->CheckboxLogK->setChecked(false);  // would process and store at once
    EXPECT_EQ(Kalog(1), 0) << "the box records its state";
    ka->PushButton4->click();
  }
  EXPECT_TRUE(doprocess);
  EXPECT_FLOAT_EQ(Ka(1, 1), static_cast<float>(std::pow(10.0, -4.76))) << "nothing was stored during the fill";
  doprocess = false;
  { const windows::FormFill fill; }
  EXPECT_TRUE(doprocess);
}

TEST_F(InputWindowBase, EveryNumericFieldMarksATextThatIsNotANumber) {
  // Every text field of every window that a user types a number into shows
  // the mark for "-4,76"; the species table's fields that show results are
  // the only ones left alone.
  windows::registerAccessor<WindowDavies>();
  windows::registerAccessor<WindowBaseSaturation>();
  windows::registerAccessor<WindowIndicator>();
  chooseType(13);
  struct Case {
    const char* what;
    QWidget* window;
    QStringList results;  // object names of fields that only show results
  } cases[] = {
      {"acid-base", WindowKa::instance(), {}},
      {"metal-ligand", WindowKf::instance(), {}},
      {"buffer", WindowBufferKf::instance(), {}},
      {"species table", WindowAlpha::instance(),
       {"EditField1", "EditField2", "EditField5", "EditField6", "EditField7", "EditField8", "EditField9"}},
      {"activity coefficients", WindowDavies::instance(), {"EditField1", "EditField4"}},
      {"base saturation", WindowBaseSaturation::instance(), {}},
      {"indicator", WindowIndicator::instance(), {}},
  };
  for (const Case& c : cases) {
    int checked = 0;
    for (QLineEdit* field : c.window->findChildren<QLineEdit*>()) {
      if (c.results.contains(field->objectName())) continue;
      const QString before = field->text();
      field->setText(QStringLiteral("-4,76"));
      EXPECT_TRUE(platform::showsNotANumber(field)) << c.what << ": " << field->objectName().toStdString();
      field->setText(QStringLiteral("-4.76"));
      EXPECT_FALSE(platform::showsNotANumber(field)) << c.what << ": " << field->objectName().toStdString();
      field->setText(before);
      ++checked;
    }
    EXPECT_GT(checked, 0) << c.what;
  }
}

TEST_F(InputWindowBase, AMarkedFieldStillReadsItsLeadingNumber) {
  // "-4,76" as log Ka1 reads -4 (the crossing moves to pH 4): the mark shows
  // it, the value read is unchanged.
  chooseType(1);
  WindowKa* ka = WindowKa::instance();
  ka->CheckboxLogK->setChecked(true);
  ka->EditField2[0]->setText("-4,76");
  ka->EditField1->setText("0,1");
  ka->PushButton4->click();
  EXPECT_TRUE(platform::showsNotANumber(ka->EditField2[0]));
  EXPECT_TRUE(platform::showsNotANumber(ka->EditField1));
  EXPECT_EQ(ka->EditField2[0]->toolTip(), platform::kNotANumberTip);
  EXPECT_FLOAT_EQ(Ka(1, 1), 1e-4f);
  EXPECT_FLOAT_EQ(C(1), 0.0f);
  ka->EditField2[0]->setText("-4.76");
  EXPECT_FALSE(platform::showsNotANumber(ka->EditField2[0]));
}

}  // namespace
