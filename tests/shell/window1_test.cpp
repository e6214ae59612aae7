#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "platform/application.h"
#include "platform/graphics.h"
#include "shell/commands.h"
#include "shell/menus.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/fixture.h"
#include "support/series.h"
#include "windows/misc/windowintro.h"
#include "windows/misc/windowmessage.h"

using namespace Module1;
using platform::DrawKind;

namespace {

class MainWindow : public testing_support::TarvoTest {
 protected:
  void SetUp() override {
    TarvoTest::SetUp();
    Window1::instance();
    screen();
  }
  std::vector<platform::DrawOp> paint() {
    platform::Graphics g(canvaswidth, canvasheight);
    g.startRecording();
    Window1::instance()->paintPlot(g);
    return g.ops();
  }
};

TEST_F(MainWindow, StartTextLineByLine) {
  const auto ops = paint();
  ASSERT_GE(ops.size(), 4u);
  EXPECT_EQ(ops[0].kind, DrawKind::Rect);
  EXPECT_EQ(ops[0].color, platform::RGB(255, 255, 255));
  EXPECT_EQ(ops[0].x2, canvaswidth);
  std::vector<const platform::DrawOp*> texts;
  for (const auto& op : ops)
    if (op.kind == DrawKind::Text) texts.push_back(&op);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0]->text, QStringLiteral("Choose a plot type from the Plot menu,"));
  EXPECT_EQ(texts[1]->text, QStringLiteral("or a solve type from the Solve menu."));
  EXPECT_EQ(texts[2]->text, QStringLiteral("Use Run or Overlay to repeat the same type."));
  EXPECT_EQ(texts[0]->x1, 10);
  EXPECT_EQ(texts[0]->y1, 20);
  const double step = texts[1]->y1 - texts[0]->y1;
  EXPECT_GT(step, 0);
  EXPECT_DOUBLE_EQ(texts[2]->y1 - texts[1]->y1, 2 * step) << "the empty line takes its place";
  EXPECT_EQ(texts[0]->color, platform::RGB(1, 1, 1));
  EXPECT_EQ(texts[0]->fontSize, textfontsize);
}

TEST_F(MainWindow, APaintThatThrowsLeavesAWhiteCanvasAndSaysSoOnce) {
  // A plot whose series count lies beyond the tables' bound: the renderer
  // throws part way, after the frame is drawn.
  testing_support::setAcid(1, {-4.76}, 0.1, 0.1);
  itype = 2;
  no = 25;
  QWidget* canvas = Window1::instance()->canvas();
  Window1::instance()->Show();
  const int caught = platform::Application::caughtCount();
  for (int i = 0; i < 3; ++i) canvas->repaint();
  pump();
  const QStringList messages = takeMessages();
  ASSERT_EQ(messages.size(), 1) << "one message, however often the failing plot repaints";
  EXPECT_TRUE(messages[0].contains(QStringLiteral("out of range"))) << messages[0].toStdString();
  EXPECT_EQ(platform::Application::caughtCount(), caught + 1);
  const QImage shown = canvas->grab().toImage();
  for (int y = 0; y < shown.height(); y += 7)
    for (int x = 0; x < shown.width(); x += 7)
      ASSERT_EQ(shown.pixelColor(x, y), QColor(Qt::white)) << "half a plot at " << x << ", " << y;
  (void)takeMessages();

  // A paint that works ends the failure; the next one is told again.
  no = 1;
  const QImage plotted = canvas->grab().toImage();
  int ink = 0;
  for (int y = 0; y < plotted.height(); y += 3)
    for (int x = 0; x < plotted.width(); x += 3) ink += plotted.pixelColor(x, y) != QColor(Qt::white);
  EXPECT_GT(ink, 100) << "the plot is drawn again";
  no = 25;
  canvas->repaint();
  pump();
  EXPECT_EQ(takeMessages().size(), 1);
  no = 1;
}

TEST_F(MainWindow, BlankCanvasAndDefinitionsPicture) {
  itype = 60;
  auto ops = paint();
  ASSERT_EQ(ops.size(), 1u) << "only the white fill";
  itype = 42;
  ops = paint();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[1].kind, DrawKind::Picture);
  EXPECT_EQ(ops[1].x1, 0);
  EXPECT_EQ(ops[1].x2, canvaswidth) << "scaled to the canvas width";
}

TEST_F(MainWindow, ResizeRecomputesMetricsAndKeepsAMinimum) {
  Window1* w = Window1::instance();
  w->setWidth(800);
  w->setHeight(600);
  EXPECT_EQ(canvaswidth, 800);
  EXPECT_EQ(canvasheight, 600);
  EXPECT_EQ(bord, 30);
  EXPECT_EQ(textfontsize, 15);
  w->setWidth(100);
  w->setHeight(50);
  EXPECT_EQ(canvaswidth, 320);
  EXPECT_EQ(canvasheight, 240);
  ifont = -4;
  pf = 0.5f;
  screen();
  EXPECT_GE(textfontsize, 1);
  pf = 1;
  ifont = 0;
  w->setWidth(1024);
  w->setHeight(768);
  EXPECT_EQ(textfontsize, 19);
}

TEST_F(MainWindow, DoubleClickFlipsTheAxisToggle) {
  QWidget* canvas = Window1::instance()->canvas();
  QTest::mouseDClick(canvas, Qt::LeftButton);
  EXPECT_EQ(iscale, 1);
  QTest::mouseDClick(canvas, Qt::LeftButton);
  EXPECT_EQ(iscale, 0);
}

TEST_F(MainWindow, TallDefinitionPictureScrolls) {
  Window1* w = Window1::instance();
  itype = 43;  // two stacked pages
  w->updateScrollBar();
  if (w->definitionPicture(43).isNull()) GTEST_SKIP() << "pictures not built";
  EXPECT_TRUE(w->scrollBar()->isVisibleTo(w));
  w->hideScrollBar();
  itype = 2;
  w->updateScrollBar();
  EXPECT_FALSE(w->scrollBar()->isVisibleTo(w));
}

class AboutWindow : public testing_support::TarvoTest {};

TEST_F(AboutWindow, PlacementButtonsAndTexts) {
  struct Case {
    int left;
    int width;
  } cases[] = {{100, 1024}, {0, 400}};
  for (const Case& c : cases) {
    Window1* main = Window1::instance();
    main->setWidth(c.width);
    main->move(c.left, 50);
    about();
    WindowIntro* w = WindowIntro::instance();
    // The right edge lies the gap inside the main window's. (The offscreen
    // platform keeps top-level windows a frame's width from the edge.)
    if (c.width == 1024) EXPECT_EQ(w->Left(), main->Left() + 1024 - 475 - 4);
    else EXPECT_LE(w->Left(), 2);
    EXPECT_EQ(w->PushButton1()->height(), 30);
    EXPECT_EQ(w->PushButton2()->height(), 30);
    EXPECT_EQ(w->PushButton1()->y(), 440);
    EXPECT_EQ(w->LabelEnter()->y(), 470);
    EXPECT_TRUE(w->PushButton1()->isDefault());
    EXPECT_TRUE(w->Label1()->text().startsWith("Logarithmic concentration, distribution, and titration plots "));
    EXPECT_TRUE(w->Label2()->text().startsWith("To begin choose a plot type from the Plot menu, "));
    EXPECT_TRUE(w->Label3()->text().endsWith("\nVersion 6.50 March 7, 2024 (64 bit) HiDPI."));
    w->Close();
    pump();
  }
  Window1::instance()->setWidth(1024);
}

TEST_F(AboutWindow, SecondAboutKeepsTheWindowWhereItIs) {
  about();
  WindowIntro* w = WindowIntro::instance();
  w->setLeft(123);
  about();
  EXPECT_EQ(WindowIntro::instance(), w);
  EXPECT_EQ(w->Left(), 123);
}

TEST_F(AboutWindow, OkShowsMainWindowQuitEnds) {
  Window1::instance()->hide();
  about();
  QTest::mouseClick(WindowIntro::instance()->PushButton1(), Qt::LeftButton);
  pump();
  EXPECT_TRUE(Window1::instance()->isVisible());
  EXPECT_FALSE(platform::quitRequested());

  about();
  QTest::mouseClick(WindowIntro::instance()->PushButton2(), Qt::LeftButton);
  EXPECT_TRUE(platform::quitRequested());
}

TEST_F(AboutWindow, CloseBoxAtStartQuits) {
  Window1::instance()->hide();
  about();
  WindowIntro::instance()->close();
  EXPECT_TRUE(platform::quitRequested());
  platform::clearQuitRequest();
  // Once the main window shows, the close box only closes the about window.
  Window1::instance()->show();
  about();
  WindowIntro::instance()->close();
  EXPECT_FALSE(platform::quitRequested());
}

class HelpWindow : public testing_support::TarvoTest {};

TEST_F(HelpWindow, OpensBesideMainWindowAndClosesForMasterIonTypes) {
  Window1* main = Window1::instance();
  main->setWidth(1024);
  main->move(100, 50);
  WindowMessage* w = WindowMessage::instance();
  EXPECT_TRUE(windowMessageisopen);
  EXPECT_EQ(w->Left(), main->Left() + 1024 - 475 - 4);
  EXPECT_EQ(w->PushButton1()->height(), 30);
  EXPECT_EQ(w->LabelEnter()->y(), 685);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Help"));

  itype = 22;
  platform::Graphics g(475, 700);
  w->paintPage(g);
  EXPECT_TRUE(windowMessageisopen) << "never closed inside its own paint";
  pump();
  EXPECT_FALSE(windowMessageisopen);
}

TEST_F(HelpWindow, EnterPressesClose) {
  WindowMessage* w = WindowMessage::instance();
  w->Show();
  QTest::keyClick(w, Qt::Key_Return);
  pump();
  EXPECT_FALSE(windowMessageisopen);
}

}  // namespace
