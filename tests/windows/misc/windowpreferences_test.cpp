#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <functional>

#include "platform/radioset.h"
#include "platform/system.h"
#include "shell/commands.h"
#include "shell/dialog.h"
#include "support/trace.h"
#include "windows/misc/preferences_fixture.h"
#include "windows/misc/windowcolor.h"
#include "windows/misc/windowdownload.h"
#include "windows/misc/windowpreferences.h"

using namespace Module1;

namespace {

// The preference globals and what the canvas metrics made of the size.
struct Settings {
  int linethickness, ifont, ires, ipf, istamp;
  bool ibeep, btype, track;
  int textfontsize, bord, canvaswidth, canvasheight;
  bool operator==(const Settings&) const = default;
};

Settings settingsNow() {
  return {linethickness, ifont, ires, ipf, istamp, ibeep, btype, track, textfontsize, bord, canvaswidth, canvasheight};
}

template <size_t N>
int checkedMember(const std::array<QRadioButton*, N>& members) {
  int found = -1;
  for (size_t i = 0; i < N; ++i)
    if (members[i]->isChecked()) found = found == -1 ? static_cast<int>(i) : -2;
  return found;
}

class Preferences : public testing_support::PreferencesTest {
 protected:
  // Opens the window the way the user does, through the Options menu.
  static WindowPreferences* openFromMenu() {
    OptionPreferences()->trigger();
    return static_cast<WindowPreferences*>(shell::Dialog::live(shell::DialogKind::Preferences));
  }
};

TEST_F(Preferences, OpeningShowsTheGlobalsAndChangesNothing) {
  struct Case {
    const char* what;
    int lt, font, res, pfIndex, stamp;
    bool beep, type;
    int width, height;
    std::array<int, 4> members;  // line, font, resolution, saving size
    int row;
  };
  const Case cases[] = {
      {"start-up values", 2, 0, 1, 4, 1, false, false, 1024, 768, {1, 2, 1, 4}, 2},
      {"lowest members, boxes the other way", 1, -4, 0, 0, 0, true, true, 1200, 600, {0, 0, 0, 0}, 7},
      {"highest members", 5, 4, 4, 5, 1, false, true, 1200, 800, {4, 4, 4, 5}, 3},
      {"a width the menu does not list", 4, 2, 3, 1, 0, true, false, 1366, 768, {3, 3, 3, 1}, 8},
      {"640 wide", 3, -2, 2, 2, 1, false, false, 640, 480, {2, 1, 2, 2}, 0},
      {"only the width decides, but for 1200", 2, 0, 1, 4, 1, false, false, 1024, 600, {1, 2, 1, 4}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resizeMain(c.width, c.height);
    linethickness = c.lt;
    ifont = c.font;
    ires = c.res;
    ipf = c.pfIndex;
    istamp = c.stamp;
    ibeep = c.beep;
    btype = c.type;
    screen();
    doprocess = false;  // the opening leaves it True whatever it was
    const Settings before = settingsNow();
    forgetEffects();

    WindowPreferences* w = openFromMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(windowPreferencesisopen);
    EXPECT_TRUE(OptionPreferences()->isChecked());
    EXPECT_EQ(checkedMember(w->RadioButton1), c.members[0]);
    EXPECT_EQ(checkedMember(w->RadioButton2), c.members[1]);
    EXPECT_EQ(checkedMember(w->RadioButton3), c.members[2]);
    EXPECT_EQ(checkedMember(w->RadioButton4), c.members[3]);
    EXPECT_EQ(w->PopupMenu1->currentIndex(), c.row);
    EXPECT_EQ(w->CheckBoxSilent->isChecked(), c.beep);
    EXPECT_EQ(w->CheckBoxType->isChecked(), c.type);
    EXPECT_EQ(w->CheckBoxTimestamp->isChecked(), c.stamp == 1);
    EXPECT_FALSE(w->CheckBoxTrack->isVisibleTo(w));

    EXPECT_TRUE(settingsNow() == before) << "no global changed";
    EXPECT_EQ(Window1::instance()->Width(), c.width);
    EXPECT_EQ(Window1::instance()->Height(), c.height);
    EXPECT_TRUE(doprocess);
    const Effects e = effects();
    EXPECT_EQ(e.paints, 0) << "nothing repainted";
    EXPECT_EQ(e.beeps, 0) << "nothing played";

    w->PushButton1->click();
    pump();
    EXPECT_FALSE(windowPreferencesisopen);
    EXPECT_FALSE(OptionPreferences()->isChecked());
  }
}

TEST_F(Preferences, LayoutAndPlacementBesideTheMainWindow) {
  struct Case {
    int left, top, width, height;
  };
  const QSize display = platform::firstDisplaySize();
  const Case cases[] = {{0, 0, 320, 500}, {40, 30, 1024, 768}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    resizeMain(c.width, c.height);
    Window1::instance()->move(c.left, c.top);
    pump();
    const shell::Rect main = Window1::instance()->placementRect();
    WindowPreferences* w = WindowPreferences::instance();
    // Touching the main window's right edge, bottoms level, pulled back
    // only at the display's right and bottom edges.
    EXPECT_EQ(w->Left(), std::min(main.left + main.width, display.width() - 275));
    EXPECT_EQ(w->Top(), std::min(main.top + main.height - 390, display.height() - 390));
    EXPECT_EQ(w->Width(), 275);
    EXPECT_EQ(w->Height(), 390);
    w->Close();
    pump();
  }
  WindowPreferences* w = WindowPreferences::instance();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Settings Preferences"));
  EXPECT_EQ(w->PushButton1->height(), 30);
  EXPECT_EQ(w->PushButton2->height(), 30);
  EXPECT_EQ(w->PopupMenu1->height(), 30);
  EXPECT_EQ(w->LabelEnter->y(), 349) << "under the raised Close button";
  EXPECT_TRUE(w->PushButton1->isDefault());
  QStringList rows;
  for (int r = 0; r < w->PopupMenu1->count(); ++r) rows << w->PopupMenu1->itemText(r);
  EXPECT_EQ(rows, (QStringList{"640x480 (16:12)", "800x600 (16:12)", "1024x768 (16:12)*", "1200x800 (16:10)",
                               "1440x900 (16:10)", "1280x720 (16:9)", "1920x1080 (16:9)", "1200x600 (16:8)",
                               "non-standard"}));
  EXPECT_EQ(w->RadioButton2[0]->text(), QStringLiteral("-2"));
  EXPECT_EQ(w->RadioButton4[0]->text(), QStringLiteral("1/2"));
  EXPECT_EQ(w->Label1->parentWidget(), static_cast<QWidget*>(w->GroupBox3));
  EXPECT_EQ(w->Label1->geometry(), w->StaticText5->geometry());
  // Controls sit at their window coordinates inside the group boxes.
  EXPECT_EQ(w->RadioButton4[5]->mapTo(w, QPoint(0, 0)), QPoint(220, 264));
  EXPECT_EQ(w->RadioButton2[0]->mapTo(w, QPoint(0, 0)), QPoint(15, 98));
}

TEST_F(Preferences, EachChoiceWritesItsGlobalAndTheNextOpeningShowsIt) {
  struct Group {
    const char* name;
    std::function<QRadioButton*(WindowPreferences*, int)> member;
    int* global;
    std::vector<int> values;  // written by members 0, 1, ...
  };
  const Group groups[] = {
      {"line thickness", [](WindowPreferences* w, int i) { return w->RadioButton1[static_cast<size_t>(i)]; },
       &linethickness, {1, 2, 3, 4, 5}},
      {"font size", [](WindowPreferences* w, int i) { return w->RadioButton2[static_cast<size_t>(i)]; }, &ifont,
       {-4, -2, 0, 2, 4}},
      {"resolution", [](WindowPreferences* w, int i) { return w->RadioButton3[static_cast<size_t>(i)]; }, &ires,
       {0, 1, 2, 3, 4}},
      {"saving size", [](WindowPreferences* w, int i) { return w->RadioButton4[static_cast<size_t>(i)]; }, &ipf,
       {0, 1, 2, 3, 4, 5}},
  };
  for (const Group& g : groups) {
    for (int i = static_cast<int>(g.values.size()) - 1; i >= 0; --i) {
      SCOPED_TRACE(::testing::Message() << g.name << " member " << i);
      WindowPreferences* w = WindowPreferences::instance();
      g.member(w, i)->click();
      EXPECT_EQ(*g.global, g.values[static_cast<size_t>(i)]);
      w->Close();
      pump();
      EXPECT_TRUE(g.member(WindowPreferences::instance(), i)->isChecked());
      WindowPreferences::instance()->Close();
      pump();
    }
  }
  // The check boxes both ways.
  WindowPreferences* w = WindowPreferences::instance();
  w->CheckBoxTimestamp->click();
  w->CheckBoxSilent->click();
  w->CheckBoxType->click();
  EXPECT_EQ(istamp, 0);
  EXPECT_TRUE(ibeep);
  EXPECT_TRUE(btype);
  w->Close();
  pump();
  w = WindowPreferences::instance();
  EXPECT_FALSE(w->CheckBoxTimestamp->isChecked());
  EXPECT_TRUE(w->CheckBoxSilent->isChecked());
  EXPECT_TRUE(w->CheckBoxType->isChecked());
}

TEST_F(Preferences, FontStepAndCanvasShareOneTextSize) {
  struct Case {
    int width, height;
    int member;
    int size;
  };
  const Case cases[] = {
      {1024, 768, 4, 23}, {1024, 768, 2, 19}, {1024, 768, 0, 15},  // bord 38: 19 + ifont
      {640, 480, 4, 16},                                          // bord 24
      {800, 790, 2, 20},  {800, 790, 3, 22},                      // bord 39: 19.5 rounds to 20
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << ", member " << c.member);
    resizeMain(c.width, c.height);
    WindowPreferences* w = WindowPreferences::instance();
    w->RadioButton2[static_cast<size_t>(c.member)]->click();
    EXPECT_EQ(textfontsize, c.size);
    const int canvasBefore = canvaswidth;
    screen();  // what a later resize event runs
    EXPECT_EQ(textfontsize, c.size);
    EXPECT_EQ(canvaswidth, canvasBefore) << "the font step recomputes nothing else";
    w->Close();
    pump();
  }
}

TEST_F(Preferences, SizeRowsSetTheCanvasWidthThenHeight) {
  struct Case {
    int fromWidth, fromHeight;
    int row;
    int width, height;
  };
  const Case cases[] = {
      {1024, 768, 0, 640, 480},   {1024, 768, 1, 800, 600},   {800, 600, 2, 1024, 768},
      {1024, 768, 3, 1200, 800},  {1024, 768, 4, 1440, 900},  {1024, 768, 5, 1280, 720},
      {1024, 768, 6, 1920, 1080}, {1200, 800, 7, 1200, 600},  {1024, 768, 8, 1024, 768},
      {1366, 700, 3, 1200, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << c.row << " from " << c.fromWidth << " x " << c.fromHeight);
    resizeMain(c.fromWidth, c.fromHeight);
    WindowPreferences* w = WindowPreferences::instance();
    canvaswidth = 1;  // stale metrics: the choice recomputes them in every row
    forgetEffects();
    w->PopupMenu1->setCurrentIndex(c.row);
    EXPECT_EQ(Window1::instance()->Width(), c.width);
    EXPECT_EQ(Window1::instance()->Height(), c.height);
    EXPECT_EQ(canvaswidth, c.width);
    EXPECT_EQ(canvasheight, c.height);
    EXPECT_EQ(bord, std::min(c.width, c.height) / 20);
    EXPECT_GE(effects().paints, 1);
    w->Close();
    pump();
  }
}

TEST_F(Preferences, ChoicesRepaintOnlyWhileProcessing) {
  struct Case {
    const char* what;
    std::function<void(WindowPreferences*)> act;
    int paints;  // while doprocess is True; never while it is False
    int beeps;
  };
  const Case cases[] = {
      {"line thickness", [](WindowPreferences* w) { w->RadioButton1[3]->click(); }, 1, 0},
      {"the chosen member again",
       [](WindowPreferences* w) { w->RadioButton1[static_cast<size_t>(w->LineThickness->chosen())]->click(); }, 1, 0},
      {"font size", [](WindowPreferences* w) { w->RadioButton2[4]->click(); }, 1, 0},
      {"resolution", [](WindowPreferences* w) { w->RadioButton3[0]->click(); }, 1, 0},
      {"saving size", [](WindowPreferences* w) { w->RadioButton4[0]->click(); }, 1, 0},
      {"show plot type", [](WindowPreferences* w) { w->CheckBoxType->click(); }, 1, 0},
      {"non-standard size", [](WindowPreferences* w) { w->PopupMenu1->setCurrentIndex(8); }, 1, 0},
      {"time stamp", [](WindowPreferences* w) { w->CheckBoxTimestamp->click(); }, 0, 0},
      {"track", [](WindowPreferences* w) { w->CheckBoxTrack->setChecked(true); }, 0, 0},
      {"ticking beep plays it once", [](WindowPreferences* w) { w->CheckBoxSilent->setChecked(true); }, 0, 1},
      {"clearing beep plays nothing",
       [](WindowPreferences* w) {
         w->CheckBoxSilent->setChecked(true);
         pump();
         w->CheckBoxSilent->setChecked(false);
       },
       0, 1},
  };
  for (const bool processing : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.what << (processing ? "" : ", doprocess False"));
      WindowPreferences* w = WindowPreferences::instance();
      forgetEffects();
      doprocess = processing;
      c.act(w);
      const Effects e = effects();
      EXPECT_EQ(e.paints, processing ? c.paints : 0);
      EXPECT_EQ(e.beeps, processing ? c.beeps : 0);
      doprocess = true;
      w->Close();
      pump();
      ibeep = false;
      track = false;
    }
  }
  // With the beep on, the repaint a choice asks for plays it once.
  ibeep = true;
  WindowPreferences* w = WindowPreferences::instance();
  forgetEffects();
  w->RadioButton4[2]->click();
  const Effects e = effects();
  EXPECT_EQ(e.paints, 1);
  EXPECT_EQ(e.beeps, 1);
}

TEST_F(Preferences, FourWaysToCloseAndTheColourButton) {
  const std::function<void(WindowPreferences*)> closers[] = {
      [](WindowPreferences* w) { w->PushButton1->click(); },
      [](WindowPreferences* w) { w->close(); },
      [](WindowPreferences*) { OptionPreferences()->trigger(); },
      [](WindowPreferences*) { closewindows(); },
  };
  for (const auto& closeIt : closers) {
    WindowPreferences* w = WindowPreferences::instance();
    OptionPreferences()->setChecked(true);
    w->RadioButton1[3]->click();
    closeIt(w);
    pump();
    EXPECT_FALSE(windowPreferencesisopen);
    EXPECT_FALSE(OptionPreferences()->isChecked());
    EXPECT_EQ(shell::Dialog::live(shell::DialogKind::Preferences), nullptr);
    EXPECT_EQ(linethickness, 4) << "the globals keep the last choice";
  }

  WindowPreferences* w = WindowPreferences::instance();
  w->Show();
  QTest::keyClick(w, Qt::Key_Return);
  pump();
  EXPECT_FALSE(windowPreferencesisopen) << "Enter presses Close";

  w = WindowPreferences::instance();
  w->PushButton2->click();
  EXPECT_TRUE(windowColorisopen);
  EXPECT_TRUE(windowPreferencesisopen) << "the preferences stay open";
}

TEST_F(Preferences, EachOpeningTracesOneLineWhileTracking) {
  websource.clear();  // the update window makes no request
  {
    testing_support::TraceCapture quiet;
    WindowPreferences::instance()->Close();
    pump();
    EXPECT_TRUE(quiet.lines().isEmpty()) << "nothing is written while track is False";
  }
  testing_support::TraceLines trace;
  WindowPreferences::instance();
  WindowPreferences::instance();  // the open window: no second opening
  WindowColor::instance();
  WindowDownload::instance();
  EXPECT_EQ(trace.only({"WindowPreferences.Opening", "WindowColor.Opening", "WindowDownload.Opening"}),
            (QStringList{"WindowPreferences.Opening", "WindowColor.Opening", "WindowDownload.Opening"}));
}

}  // namespace
