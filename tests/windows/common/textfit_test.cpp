// Texts a person must read are whole: each label's text, as the label lays
// it out, inside the label and the label inside its window; in every window
// the text of each label, check box, radio button and button inside its
// control and the window, and under no control stacked above it; painted
// texts inside the room they are given and never smaller than 9 pixels.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QProgressBar>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/graphics.h"
#include "platform/http.h"
#include "plot/frame.h"
#include "shell/commands.h"
#include "shell/typetable.h"
#include "state/module1.h"
#include "support/https_server.h"
#include "support/windows.h"
#include "windows/acidbase/windowka.h"
#include "windows/cyclic/windowcyclic.h"
#include "windows/cyclic/windowedata.h"
#include "windows/masterion/windowfraction.h"
#include "windows/masterion/windowk.h"
#include "windows/metalligand/windowkf.h"
#include "windows/misc/updatecheck.h"
#include "windows/misc/windowcolor.h"
#include "windows/misc/windowdownload.h"
#include "windows/misc/windowintro.h"
#include "windows/misc/windowmessage.h"
#include "windows/misc/windowpreferences.h"
#include "windows/options/windowbasesaturation.h"
#include "windows/options/windowdavies.h"
#include "windows/options/windowindicator.h"
#include "windows/options/windowtitle.h"
#include "windows/pourbaix/windowp.h"
#include "windows/precipitation/windowks.h"
#include "windows/redox/windowe.h"
#include "windows/redoxtitration/windowr.h"
#include "windows/tables/windowalpha.h"
#include "windows/tables/windowbufferkf.h"

using namespace Module1;

namespace {

class TextFit : public testing_support::WindowTest {};

// A window, the plot types in which it is checked, and how it is opened.
struct WindowCase {
  const char* window;
  std::vector<int> types;
  std::function<QWidget*()> open;
};

// What textFaults finds in the window, one fault a line.
std::string faultList(const QWidget* window) {
  std::string out;
  for (const std::string& fault : testing_support::textFaults(window)) out += "\n  " + fault;
  return out;
}

// Width of a recorded text in the font it was drawn with.
double drawnWidth(const platform::DrawOp& op) {
  platform::Graphics m(100, 100);
  m.setFontSize(op.fontSize);
  m.setBold(op.bold);
  m.setItalic(op.italic);
  return m.textWidth(op.text);
}

TEST_F(TextFit, TheFractionOfTheLigandAcidShowsAllItsDigits) {
  chooseType(14);
  WindowKa* w = WindowKa::instance();
  w->BevelButtonExample1->click();
  w->Checkboxf->setChecked(true);
  ASSERT_TRUE(w->StaticText14->text().startsWith("Fraction fully deprotonated = 0.9999"));
  ASSERT_GT(w->StaticText14->text().size(), 40) << "a number with many digits";
  testing_support::expectWholeText(w->StaticText14, w, "fraction");
  EXPECT_GE(QFontInfo(w->StaticText14->font()).pixelSize(), 11);
  EXPECT_TRUE(w->StaticText14->font().bold());
  // Clear of the ionic strength's caption below it.
  EXPECT_LE(w->StaticText14->geometry().bottom(), w->StaticText20->geometry().top() + 2);
}

TEST_F(TextFit, NavigatorShowsTheLastOfTwentySeries) {
  for (int type : {2, 11}) {
    chooseType(type);
    shell::Dialog* window = type == 2 ? static_cast<shell::Dialog*>(WindowKa::instance()) : WindowKf::instance();
    QLabel* label = type == 2 ? WindowKa::instance()->LabelOverlay : WindowKf::instance()->LabelOverlay;
    no = 20;
    no2 = 20;
    io = 1;
    window->Refresh();
    if (type == 2) WindowKa::instance()->overlay();
    else WindowKf::instance()->overlay();
    ASSERT_EQ(label->text(), "Equilibrium series 20 of 20");
    testing_support::expectWholeText(label, window, "navigator");
    window->Close();
    pump();
  }
}

TEST_F(TextFit, HelpWindowHintEndsInsideTheWindow) {
  chooseType(2);
  WindowMessage* help = WindowMessage::instance();
  help->Show();
  pump();
  const QLabel* hint = help->findChild<QLabel*>("LabelEnter");
  ASSERT_NE(hint, nullptr);
  testing_support::expectWholeText(hint, help, "(keyboard = enter)");
  const QPushButton* close = help->findChild<QPushButton*>("PushButton1");
  EXPECT_GE(hint->geometry().top(), close->geometry().bottom()) << "under the button";
  EXPECT_GT(close->geometry().top(), 652) << "below the page's last row";
}

TEST_F(TextFit, ExampleKeyIsReadableAndClearOfTheNavigator) {
  chooseType(5);
  WindowKa* w = WindowKa::instance();
  // With the ionic strength's warning showing, which stands beside the key.
  w->Checkboxf->setChecked(true);
  w->EditField13->setText(QStringLiteral("5.75891182e27"));
  w->PushButton4->click();
  ASSERT_TRUE(w->LabelRangeI->isVisibleTo(w));
  const auto ops = paintWindow(w);
  platform::Graphics m(100, 100);
  int lines = 0;
  for (const auto& op : ops) {
    if (op.kind != platform::DrawKind::Text || op.x1 < 214 || op.y1 < 320 || op.y1 > 460) continue;
    ++lines;
    m.setFontSize(op.fontSize);
    EXPECT_GE(op.fontSize, 12) << op.text.toStdString() << ": the window's own text size";
    EXPECT_LT(op.y1 + m.textHeight() - m.fontAscent(), w->GroupBox2->geometry().top())
        << op.text.toStdString() << ": above the navigator";
    EXPECT_GT(op.y1 - m.fontAscent(), w->LabelEnter->geometry().bottom() - 3) << op.text.toStdString();
    EXPECT_LT(op.x1 + drawnWidth(op), w->Width()) << op.text.toStdString();
    const QRect text(op.x1, op.y1 - m.fontAscent(), drawnWidth(op), m.textHeight());
    EXPECT_FALSE(text.intersects(w->LabelRangeI->geometry())) << op.text.toStdString() << ": under the warning";
  }
  EXPECT_GT(lines, 8) << "the key was drawn";
}

TEST_F(TextFit, SpeciesLabelsStayClearOfTheFrame) {
  // Acetic acid's log plot: A- ends at the right edge, its minus last.
  chooseType(2);
  WindowKa::instance()->BevelButtonExample1->click();
  const auto ops = paintMain();
  const double right = xw(1);
  int labels = 0;
  for (const auto& op : ops) {
    if (op.kind != platform::DrawKind::Text || op.x1 < xw(0) || op.x1 > right || op.y1 < yh(0) || op.y1 > yh(1))
      continue;
    ++labels;
    EXPECT_LE(op.x1 + drawnWidth(op), right - 2) << op.text.toStdString();
  }
  EXPECT_GE(labels, 2);
}

TEST_F(TextFit, ALabelIsCoveredWhereItsLinesAreNotWhereItsBlockIs) {
  // A button over the middle of a label's first line's row: a short first
  // line beside it, left or right, is clear of it, and so is a longer second
  // line that passes below it, but not one pixel higher.
  QWidget window;
  window.resize(300, 100);
  auto* button = new QPushButton(QStringLiteral("Later"), &window);
  button->setObjectName(QStringLiteral("Button"));
  button->setGeometry(150, 10, 80, 30);
  const int lineStep = QFontMetrics(window.font()).height();
  const struct {
    const char* text;
    Qt::Alignment align;
    int top;
    bool covered;
  } cases[] = {
      {"Short line\nA second line reaching under the button", Qt::AlignLeft, 40 - lineStep, false},
      {"Short line\nA second line reaching under the button", Qt::AlignLeft, 39 - lineStep, true},
      {"Short line\nA second line reaching under the button", Qt::AlignRight, 40 - lineStep, false},
      {"A first line reaching under the button\nshort", Qt::AlignLeft, 40 - lineStep, true},
  };
  for (const auto& c : cases) {
    auto* label = new QLabel(QString::fromLatin1(c.text), &window);
    label->setObjectName(QStringLiteral("Label"));
    label->setAlignment(c.align | Qt::AlignTop);
    label->setGeometry(10, c.top, 280, 2 * lineStep + 2);
    label->lower();  // under the button, as a label created first lies
    const std::string faults = faultList(&window);
    EXPECT_EQ(faults.find("Label [") != std::string::npos, c.covered) << c.text << " at " << c.top << faults;
    delete label;
  }
}

TEST_F(TextFit, EveryWindowShowsEachControlsTextWholeAndUncovered) {
  // Each window in every plot type it serves, opened as the program opens
  // it; the layouts differ by type (rows shown or hidden, other captions,
  // another height).
  const WindowCase cases[] = {
      {"acid-base", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, [] { return WindowKa::instance(); }},
      {"metal-ligand", {11, 12, 13, 14, 15, 16, 17, 18, 19}, [] { return WindowKf::instance(); }},
      {"species table", {7, 8, 17, 18}, [] { return WindowAlpha::instance(); }},
      {"buffer", {11, 12, 13, 14, 15, 16, 17, 18, 19}, [] { return WindowBufferKf::instance(); }},
      {"master ion", {21, 22, 25, 26, 27, 28}, [] { return WindowK::instance(); }},
      {"species concentrations", {27, 28}, [] { return WindowFraction::instance(); }},
      {"precipitation", {23, 24}, [] { return WindowKs::instance(); }},
      {"redox", {31, 32, 35, 37, 38}, [] { return WindowE::instance(); }},
      {"redox titration", {33, 34, 40}, [] { return WindowR::instance(); }},
      {"Pourbaix", {39}, [] { return WindowP::instance(); }},
      {"voltammetry", {36}, [] { return WindowCyclic::instance(); }},
      {"voltammetry data", {36}, [] { return WindowEData::instance(); }},
      // Its three heights: no ligand rows, "Complexation", both rows.
      {"title and note", {2, 11, 13}, [] { return WindowTitle::instance(); }},
      {"indicator", {3, 4, 9, 10, 13, 14, 19, 23, 24, 33, 34, 40}, [] { return WindowIndicator::instance(); }},
      {"activity coefficients", {13}, [] { return WindowDavies::instance(); }},
      {"base saturation", {13}, [] { return WindowBaseSaturation::instance(); }},
      {"preferences", {2}, [] { return WindowPreferences::instance(); }},
      {"colours", {2}, [] { return WindowColor::instance(); }},
      {"help", {2}, [] {
         WindowMessage::instance()->Show();
         return WindowMessage::instance();
       }},
      {"update", {2}, [] {
         // No update address: the window says so at once, asking no server.
         Module1::websource.clear();
         return WindowDownload::instance();
       }},
      {"about", {2}, [] {
         Module1::about();
         return WindowIntro::instance();
       }},
  };
  for (const WindowCase& c : cases)
    for (int type : c.types) {
      SCOPED_TRACE(std::string(c.window) + " window, type " + std::to_string(type));
      chooseType(type);
      QWidget* w = c.open();
      pump();
      // Active, as the user who reads it has it: the Enter hints show.
      QApplication::setActiveWindow(w);
      pump();
      EXPECT_EQ(faultList(w), "") << "as opened";
      // Each example fills the form and computes: other texts, other rows.
      for (QPushButton* example : w->findChildren<QPushButton*>()) {
        if (!example->objectName().startsWith(QLatin1String("BevelButtonExample")) || !example->isVisibleTo(w))
          continue;
        example->click();
        pump();
        EXPECT_EQ(faultList(w), "") << example->objectName().toStdString();
        takeMessages();
      }
      takeMessages();
      testing_support::closeAllDialogs();
    }
}

TEST_F(TextFit, OverlaidWindowsShowTheNavigatorAndEveryTextWhole) {
  // Overlay after a series adds the navigator (its frame, "<" or ">", and
  // "series k of n") to the input window of every type that overlays, over
  // a form that may show more rows; checked on the last series and, after
  // "<", on the first, as opened and after each example.
  const WindowCase cases[] = {
      {"acid-base", {1, 2, 3, 4, 5, 6, 7, 8, 10}, [] { return WindowKa::instance(); }},
      {"metal-ligand", {11, 12, 13, 14}, [] { return WindowKf::instance(); }},
      {"master ion", {21, 22, 26}, [] { return WindowK::instance(); }},
      {"precipitation", {23}, [] { return WindowKs::instance(); }},
      {"redox", {31, 32, 35}, [] { return WindowE::instance(); }},
      {"redox titration", {33, 34}, [] { return WindowR::instance(); }},
      {"Pourbaix", {39}, [] { return WindowP::instance(); }},
      {"voltammetry", {36}, [] { return WindowCyclic::instance(); }},
  };
  // The navigator's counter, whichever label the window gives it.
  auto counter = [](const QWidget* w) -> QString {
    for (const QLabel* label : w->findChildren<QLabel*>())
      if (label->isVisibleTo(w) && label->text().contains(QLatin1String(" series "))) return label->text();
    return QString();
  };
  auto arrow = [](QWidget* w, const char* text) -> QPushButton* {
    for (QPushButton* b : w->findChildren<QPushButton*>())
      if (b->text() == QLatin1String(text) && b->isVisibleTo(w)) return b;
    return nullptr;
  };
  for (const WindowCase& c : cases)
    for (int type : c.types) {
      SCOPED_TRACE(std::string(c.window) + " window, type " + std::to_string(type));
      ASSERT_TRUE(types::row(type).overlay);
      chooseType(type);
      QWidget* w = c.open();
      pump();
      QApplication::setActiveWindow(w);
      pump();
      std::vector<QPushButton*> examples{nullptr};
      for (QPushButton* example : w->findChildren<QPushButton*>())
        if (example->objectName().startsWith(QLatin1String("BevelButtonExample")) && example->isVisibleTo(w))
          examples.push_back(example);
      for (QPushButton* example : examples) {
        const std::string state = example == nullptr ? "as opened" : example->objectName().toStdString();
        if (example != nullptr) example->click();
        pump();
        shell::commands::overlay();
        pump();
        EXPECT_TRUE(counter(w).endsWith(QLatin1String("series 2 of 2"))) << state << ": " << counter(w).toStdString();
        ASSERT_NE(arrow(w, "<"), nullptr) << state;
        EXPECT_EQ(faultList(w), "") << state << ", series 2 of 2";
        // A picture a person can open: the last example overlaid.
        if (example == examples.back())
          testing_support::savedGrab(w, QStringLiteral("overlaid_type%1.png").arg(type));
        arrow(w, "<")->click();
        pump();
        EXPECT_NE(arrow(w, ">"), nullptr) << state;
        EXPECT_EQ(faultList(w), "") << state << ", series 1 of 2";
        shell::commands::run();
        pump();
        takeMessages();
      }
      testing_support::closeAllDialogs();
    }
}

TEST_F(TextFit, UpdateWindowShowsItsDownloadWhole) {
  // A newer version offered, a download that failed (its reason under the
  // buttons) and one that runs (its text above the bar): the message beside
  // the raised buttons must stay clear of them.
  struct Connections {
    Connections() {
      platform::HttpConnection::setExtraCaCertificates(testing_support::HttpsServer::testAuthority());
      WindowDownload::setTimeouts(1500, 3000);
    }
    ~Connections() {
      WindowDownload::setTimeouts(0, 0);
      platform::HttpConnection::setExtraCaCertificates({});
    }
  } connections;
  platform::ScriptedNetwork online(true);
  QTemporaryDir folder;
  platform::ScriptedDesktop desktop(folder.filePath(QStringLiteral("Desktop")));
  testing_support::HttpsServer server;
  server.route(QStringLiteral("/classes/programs/tarvo_version.txt"), {200, "6.51 April 1, 2025"});
  websource = server.url(QStringLiteral("/classes/programs/"));
  version = QStringLiteral("6.50 March 7, 2024");
  WindowDownload* w = WindowDownload::instance();
  ASSERT_TRUE(QTest::qWaitFor([w] { return w->PushButton2->isVisibleTo(w); }, 10000));
  QApplication::setActiveWindow(w);
  pump();
  EXPECT_EQ(faultList(w), "") << "newer version offered";

  w->PushButton2->click();  // the server has no archive: 404
  ASSERT_TRUE(QTest::qWaitFor([w] { return w->PushButton2->isEnabled(); }, 10000));
  ASSERT_TRUE(w->StaticText2->text().startsWith(QLatin1String("Download failed")));
  EXPECT_EQ(faultList(w), "") << "failed";
  testing_support::savedGrab(w, QStringLiteral("update_failed.png"));
  // A longer reason takes a third line, where the hidden bar was.
  emit w->FileDownloader->failed(QStringLiteral("Download failed:\nno answer from the server within 60 seconds"));
  EXPECT_EQ(faultList(w), "") << "timed out";

  server.route(QStringLiteral("/classes/programs/") + appname + QStringLiteral(".zip"),
               testing_support::HttpsAnswer::heldAfter(QByteArray(100000, 'z'), 50000));
  w->PushButton2->click();
  ASSERT_TRUE(QTest::qWaitFor([w] { return w->ProgressBar1->value() >= 50; }, 10000));
  EXPECT_EQ(faultList(w), "") << "downloading";
  testing_support::savedGrab(w, QStringLiteral("update_downloading_message.png"));
  w->Close();  // ends the download
  pump();
}

}  // namespace
