#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <vector>

#include "platform/graphics.h"
#include "platform/radioset.h"
#include "platform/system.h"
#include "shell/commands.h"
#include "shell/dialog.h"
#include "state/palettes.h"
#include "windows/misc/preferences_fixture.h"
#include "windows/misc/windowcolor.h"
#include "windows/misc/windowdownload.h"
#include "windows/misc/windowpreferences.h"

using namespace Module1;
using platform::RGB;

namespace {

PaletteColors kolorNow() {
  PaletteColors out;
  for (int k = 0; k < kPaletteSize; ++k) out[static_cast<size_t>(k)] = kolor(k);
  return out;
}

struct PaletteState {
  PaletteColors colors;
  int icolor;
  int iflip;
  bool operator==(const PaletteState&) const = default;
};

PaletteState stateNow() { return {kolorNow(), icolor, iflip}; }

int chosenButton(const WindowColor* w) {
  int found = -1;
  for (int i = 0; i < 6; ++i)
    if (w->RadioButton1[static_cast<size_t>(i)]->isChecked()) found = found == -1 ? i : -2;
  return found;
}

class ColourWindow : public testing_support::PreferencesTest {
 protected:
  // Opens the colour window the way the user does, from the preferences.
  static WindowColor* openFromPreferences() {
    WindowPreferences::instance()->PushButton2->click();
    return static_cast<WindowColor*>(shell::Dialog::live(shell::DialogKind::Color));
  }
};

TEST_F(ColourWindow, OpeningAndClosingLeaveThePaletteAsItWas) {
  // Palette clicks made in an earlier visit of the window, then one more
  // visit that only opens and closes it.
  const std::vector<std::vector<int>> histories = {{}, {3}, {1, 1}, {4, 4, 4}, {5, 2}};
  for (const auto& clicks : histories) {
    SCOPED_TRACE(::testing::Message() << clicks.size() << " clicks, last palette "
                                      << (clicks.empty() ? 0 : clicks.back()));
    reset();
    WindowColor* w = openFromPreferences();
    for (int p : clicks) w->RadioButton1[static_cast<size_t>(p)]->click();
    w->PushButton1->click();
    pump();
    const PaletteState closed = stateNow();

    w = openFromPreferences();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(windowColorisopen);
    EXPECT_EQ(chosenButton(w), closed.icolor) << "the palette in use shows chosen";
    EXPECT_TRUE(kolorNow() == closed.colors);
    EXPECT_EQ(icolor, closed.icolor);
    EXPECT_EQ(iflip, 1 - closed.iflip) << "open, the order state names the order kolor holds";
    closewindows();
    pump();
    EXPECT_FALSE(windowColorisopen);
    EXPECT_TRUE(stateNow() == closed);
  }
  // From start-up: the Default palette in table order, iflip back at 0.
  reset();
  openFromPreferences()->close();
  pump();
  EXPECT_EQ(kolor(0), RGB(128, 128, 128));
  EXPECT_EQ(kolor(15), RGB(219, 195, 163));
  EXPECT_EQ(iflip, 0);
}

TEST_F(ColourWindow, EachChoiceLoadsOnceAndAgainReverses) {
  WindowColor* w = openFromPreferences();
  forgetEffects();
  struct Step {
    const char* what;
    std::function<void()> act;
    int palette;
    bool tableOrder;
  };
  const Step steps[] = {
      {"click palette 2", [w] { w->RadioButton1[1]->click(); }, 1, false},
      {"click it again", [w] { w->RadioButton1[1]->click(); }, 1, true},
      {"a mouse click on it", [w] { QTest::mouseClick(w->RadioButton1[1], Qt::LeftButton, {}, QPoint(6, 10)); }, 1,
       false},
      {"select it by code", [w] { w->Palettes->select(1); }, 1, true},
      {"click another palette", [w] { w->RadioButton1[4]->click(); }, 4, false},
      {"select another by code", [w] { w->Palettes->select(3); }, 3, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_EQ(icolor, s.palette);
    EXPECT_EQ(iflip, s.tableOrder ? 1 : 0);
    EXPECT_TRUE(kolorNow() == paletteColors(s.palette, s.tableOrder));
    EXPECT_EQ(chosenButton(w), s.palette);
    EXPECT_EQ(effects().paints, 1) << "the main window repaints with the new colours";
  }
  // Colours a person can check against the table.
  w->Palettes->select(1);  // palette 1, reversed
  EXPECT_EQ(kolor(0), RGB(238, 51, 119));
  EXPECT_EQ(kolor(12), RGB(17, 119, 51));
  EXPECT_EQ(kolor(13), RGB(68, 170, 153));
  EXPECT_EQ(kolor(15), RGB(51, 34, 136));
  w->Palettes->select(5);  // palette 5 in table order: its red beyond 255 is held at 255
  EXPECT_EQ(kolor(1), RGB(255, 116, 175));
}

TEST_F(ColourWindow, SwatchesShowKolorInFourRowsOfFour) {
  WindowColor* w = openFromPreferences();
  w->RadioButton1[3]->click();
  w->RadioButton1[3]->click();
  platform::Graphics g(275, 370);
  g.startRecording();
  w->paintSwatches(g);
  std::vector<platform::DrawOp> rects, texts;
  for (const auto& op : g.ops()) {
    if (op.kind == platform::DrawKind::Rect) rects.push_back(op);
    if (op.kind == platform::DrawKind::Text) texts.push_back(op);
  }
  ASSERT_EQ(rects.size(), 16u);
  ASSERT_EQ(texts.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    const double x = (i % 4) * 68.75;
    const double y = (i / 4) * 68.75;
    const auto& r = rects[static_cast<size_t>(i)];
    EXPECT_DOUBLE_EQ(r.x1, x);
    EXPECT_DOUBLE_EQ(r.y1, y);
    EXPECT_DOUBLE_EQ(r.x2, 68.75);
    EXPECT_DOUBLE_EQ(r.y2, 68.75);
    EXPECT_EQ(r.color, kolor(i));
    const auto& t = texts[static_cast<size_t>(i)];
    EXPECT_EQ(t.text, QString::number(i));
    EXPECT_DOUBLE_EQ(t.x1, x + 0.125 * 68.75);
    EXPECT_DOUBLE_EQ(t.y1, y + 0.25 * 68.75);
    EXPECT_EQ(t.color, RGB(1, 1, 1));
  }
  EXPECT_EQ(rects[0].color, RGB(255, 102, 204)) << "Rainbow in table order";
  EXPECT_EQ(rects[15].color, RGB(139, 0, 0));
}

TEST_F(ColourWindow, PlacementLayoutAndReopeningWhileOpen) {
  Window1::instance()->move(10, 20);
  pump();
  const shell::Rect main = Window1::instance()->placementRect();
  WindowColor* w = openFromPreferences();
  EXPECT_EQ(w->Left(), std::min(main.left + main.width, platform::firstDisplaySize().width() - 275));
  EXPECT_EQ(w->Top(), main.top);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Colors"));
  EXPECT_EQ(w->PushButton1->height(), 30);
  EXPECT_EQ(w->LabelEnter->y(), 344);
  EXPECT_TRUE(w->PushButton1->isDefault());
  const QStringList captions = {w->Label3->text(), w->Label2->text(), w->Label1->text(),
                                w->Label4->text(), w->Label5->text(), w->Label6->text()};
  EXPECT_EQ(captions, (QStringList{"Default", "Paul Tol", "Paul Tol", "Rainbow", "Eight", "Office"}));

  w->RadioButton1[2]->click();
  const PaletteState open = stateNow();
  forgetEffects();
  // "Color Palette" again only shows the open window.
  WindowPreferences::instance()->PushButton2->click();
  EXPECT_EQ(shell::Dialog::live(shell::DialogKind::Color), w);
  EXPECT_TRUE(stateNow() == open);
  EXPECT_EQ(effects().paints, 0);

  w->Show();
  QTest::keyClick(w, Qt::Key_Return);
  pump();
  EXPECT_FALSE(windowColorisopen) << "Enter presses Close";
}

TEST_F(ColourWindow, CloseAllClosesPreferencesAndColoursButNotTheUpdateWindow) {
  websource.clear();  // the update window makes no request
  WindowDownload::instance();
  openFromPreferences();
  OptionPreferences()->setChecked(true);
  const int flip = iflip;
  shell::commands::closeDialogs();
  pump();
  EXPECT_FALSE(windowPreferencesisopen);
  EXPECT_FALSE(windowColorisopen);
  EXPECT_FALSE(OptionPreferences()->isChecked());
  EXPECT_EQ(iflip, 1 - flip);
  EXPECT_NE(shell::Dialog::live(shell::DialogKind::Download), nullptr);
}

}  // namespace
