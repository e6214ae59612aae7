#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/textstream.h"
#include "shell/commands.h"
#include "support/environment.h"
#include "support/fixture.h"

using platform::DrawKind;

class Platform : public testing_support::TarvoTest {};

TEST_F(Platform, RecordingGraphicsKeepsWhatWasDrawn) {
  platform::Graphics g(400, 300);
  g.startRecording();
  g.setDrawingColor(platform::RGB(0, 0, 255));
  g.setPenSize(3);
  g.drawLine(1, 2, 3, 4);
  g.setFontSize(20);
  g.setBold(true);
  g.drawText("pH", 10, 50);
  g.fillOval(5, 6, 7, 8);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  g.drawLine(0, 0, nan, 1);
  g.drawText("x", std::numeric_limits<double>::infinity(), 0);
  g.drawLine(0, 0, 1e30, 0);  // cut to the drawable range, not dropped

  const auto& ops = g.ops();
  ASSERT_EQ(ops.size(), 6u);
  EXPECT_EQ(ops[0].kind, DrawKind::Line);
  EXPECT_EQ(ops[0].color, platform::RGB(0, 0, 255));
  EXPECT_EQ(ops[0].pen, 3);
  EXPECT_EQ(ops[0].x2, 3);
  EXPECT_EQ(ops[1].kind, DrawKind::Text);
  EXPECT_EQ(ops[1].text, QStringLiteral("pH"));
  EXPECT_TRUE(ops[1].bold);
  EXPECT_EQ(ops[1].fontSize, 20);
  EXPECT_NEAR(ops[1].x2 - ops[1].x1, g.textWidth("pH"), 1e-9);
  EXPECT_EQ(ops[2].kind, DrawKind::Oval);
  EXPECT_EQ(ops[3].kind, DrawKind::NonFinite);
  EXPECT_EQ(ops[4].kind, DrawKind::NonFinite);
  EXPECT_EQ(ops[5].kind, DrawKind::Line);
  EXPECT_LE(ops[5].x2, 1e6);

  EXPECT_GT(g.textWidth("WWW"), g.textWidth("iii"));
  EXPECT_GT(g.textHeight(), g.fontAscent());
}

// The widths of all beginnings at once are those measured one by one, in
// kerned pairs ("AV", "Te", "Fe"), ligatures of two and three letters
// ("fi", "ffi"), right-to-left text, combining marks and characters outside
// the basic plane, in each face and style the program draws with, on a
// picture and on the measuring-only context.
TEST_F(Platform, PrefixWidthsAreTheWidthsOfEachBeginning) {
  const QString texts[] = {
      QStringLiteral("Fe(OH)3(s) AVAToWaye Te Ly"),
      QStringLiteral("office fifl ffi"),
      QStringLiteral("Cu(NH3)2+2"),
      QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd H+"),
      QString::fromUtf8("e\u0301t\u00e9 \U0001d400+2 \U0001d400"),
      QString(),
  };
  const QString faces[] = {QStringLiteral("System"), QString::fromUtf8(testing_support::kItalicFont)};
  platform::Picture picture(100, 100);
  for (const QString& face : faces) {
    for (const double size : {7.0, 14.0, 30.0}) {
      for (const bool styled : {false, true}) {
        for (platform::Graphics* g : {&picture.graphics(), static_cast<platform::Graphics*>(nullptr)}) {
          platform::Graphics measuring(100, 100);
          platform::Graphics& gr = g != nullptr ? *g : measuring;
          gr.setFontName(face);
          gr.setFontSize(size);
          gr.setBold(styled);
          gr.setItalic(styled);
          for (const QString& text : texts) {
            const std::vector<double> widths = gr.prefixWidths(text);
            ASSERT_EQ(widths.size(), static_cast<size_t>(text.size()) + 1);
            for (qsizetype i = 0; i <= text.size(); ++i) {
              // Inside a surrogate pair: the width before the pair.
              const bool inPair = i > 0 && i < text.size() && text.at(i).isLowSurrogate();
              EXPECT_EQ(widths[static_cast<size_t>(i)], gr.textWidth(text.left(inPair ? i - 1 : i)))
                  << face.toStdString() << " " << size << (styled ? " bold italic " : " ") << text.toStdString()
                  << " at " << i;
            }
          }
        }
      }
    }
  }
}

TEST_F(Platform, PictureStartsWhiteAndSavesPng) {
  platform::Picture picture(40, 30);
  picture.graphics().setDrawingColor(platform::RGB(255, 0, 0));
  picture.graphics().fillRectangle(0, 0, 10, 10);
  picture.finish();
  EXPECT_EQ(picture.image().pixelColor(5, 5), QColor(255, 0, 0));
  EXPECT_EQ(picture.image().pixelColor(30, 20), QColor(255, 255, 255));
  QTemporaryDir dir;
  const QString path = dir.filePath("p.png");
  EXPECT_TRUE(picture.savePng(path));
  EXPECT_EQ(QImage(path).size(), QSize(40, 30));
  EXPECT_FALSE(picture.savePng(dir.filePath("missing/folder/p.png")));
}

TEST_F(Platform, DialogScriptAnswersAndReportsUnexpectedDialogs) {
  QStringList unexpected;
  script->onUnexpected = [&](const QString& what) { unexpected << what; };
  EXPECT_EQ(Module1::choice("Check", "why", "Edit", "", "Continue"), 0);
  ASSERT_EQ(unexpected.size(), 1);
  EXPECT_TRUE(unexpected[0].contains("Check"));

  script->queueChoice(3);
  EXPECT_EQ(Module1::choice("Check", "why", "Edit", "", "Continue"), 3);
  script->queueSaveFile(std::nullopt);
  EXPECT_FALSE(platform::saveFileDialog("TEXT", "Tarvo_keep.txt").has_value());
  EXPECT_EQ(script->saveRequests(), QStringList{"TEXT|Tarvo_keep.txt"});

  platform::messageBox("one\ntwo");
  EXPECT_EQ(takeMessages(), QStringList{"one\ntwo"});
}

TEST_F(Platform, TextStreamWritesWholeFilesOrNothing) {
  QTemporaryDir dir;
  const QString path = dir.filePath("keep.txt");
  QString error;
  auto out = platform::TextOutputStream::create(path, &error);
  ASSERT_TRUE(out);
  EXPECT_TRUE(out->writeLine("first"));
  EXPECT_TRUE(out->writeLine("second"));
  EXPECT_TRUE(out->close(&error));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("first\nsecond\n"));

  auto bad = platform::TextOutputStream::create(dir.filePath("no/such/dir/k.txt"), &error);
  EXPECT_FALSE(bad);
  EXPECT_FALSE(error.isEmpty());

  // A stream dropped before close leaves no file.
  {
    auto partial = platform::TextOutputStream::create(dir.filePath("partial.txt"), &error);
    ASSERT_TRUE(partial);
    partial->writeLine("half");
  }
  EXPECT_FALSE(QFile::exists(dir.filePath("partial.txt")));
}

TEST_F(Platform, AGuardedSlotStopsItsExceptionBeforeTheSignalsCaller) {
  // Qt's signal delivery must never be unwound through: the exception stops
  // in the slot, and the button that ran it is not left pressed.
  QPushButton button("boom");
  int calls = 0;
  QObject::connect(&button, &QPushButton::clicked, platform::guarded([&] {
                     ++calls;
                     throw std::out_of_range("index out of range: Ka(7, 1)");
                   }));
  bool checked = true;
  QObject::connect(&button, &QPushButton::clicked, platform::guarded([&](bool on) { checked = on; }));
  EXPECT_NO_THROW(button.click());
  EXPECT_NO_THROW(button.click());
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(checked) << "a slot that takes the signal's argument gets it";
  EXPECT_FALSE(button.isDown());
  pump();
  const QStringList messages = takeMessages();
  ASSERT_EQ(messages.size(), 2);
  EXPECT_TRUE(messages[0].contains("index out of range: Ka(7, 1)"));
}

TEST_F(Platform, ExceptionInAHandlerIsReportedAndSurvived) {
  const int before = platform::Application::caughtCount();
  QPushButton button("boom");
  QObject::connect(&button, &QPushButton::clicked, [] { throw std::runtime_error("broken handler"); });
  button.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  pump();
  EXPECT_EQ(platform::Application::caughtCount(), before + 1);
  const QStringList messages = takeMessages();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("broken handler"));
  // The program goes on handling events.
  int clicks = 0;
  QPushButton ok("ok");
  QObject::connect(&ok, &QPushButton::clicked, [&] { ++clicks; });
  ok.show();
  QTest::mouseClick(&ok, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}
