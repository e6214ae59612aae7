#include "support/windows.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "shell/commands.h"
#include "shell/dialog.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/picture.h"
#include "windows/acidbase/windowka.h"
#include "windows/metalligand/windowkf.h"
#include "windows/precipitation/windowks.h"
#include "windows/tables/windowalpha.h"
#include "windows/tables/windowbufferkf.h"

namespace testing_support {

void WindowTest::SetUp() {
  TarvoTest::SetUp();
  windows::registerAccessor<WindowKa>();
  windows::registerAccessor<WindowKf>();
  windows::registerAccessor<WindowAlpha>();
  windows::registerAccessor<WindowBufferKf>();
  windows::registerAccessor<WindowKs>();
  Window1* main = Window1::instance();
  main->setWidth(mainWidth_);
  main->setHeight(mainHeight_);
  main->move(40, 30);
  Module1::screen();
  Module1::doprocess = true;  // as the plot-type commands leave it
}

void WindowTest::chooseType(int type) {
  Module1::itype = type;
  Module1::no = 1;
  Module1::no2 = 1;
}

std::vector<platform::DrawOp> WindowTest::paintMain() {
  platform::Graphics g(Module1::canvaswidth, Module1::canvasheight);
  g.startRecording();
  Window1::instance()->paintPlot(g);
  return g.ops();
}

int WindowTest::count(const std::vector<platform::DrawOp>& ops, platform::DrawKind kind) {
  int n = 0;
  for (const auto& op : ops) n += op.kind == kind;
  return n;
}

bool WindowTest::drewText(const std::vector<platform::DrawOp>& ops, const QString& text) {
  for (const auto& op : ops)
    if (op.kind == platform::DrawKind::Text && op.text == text) return true;
  return false;
}

void expectWholeText(const QLabel* label, const QWidget* window, const char* what) {
  int flags = static_cast<int>(label->alignment());
  if (label->wordWrap()) flags |= Qt::TextWordWrap;
  const QRect needed =
      QFontMetrics(label->font()).boundingRect(QRect(0, 0, label->width(), 10000), flags, label->text());
  EXPECT_LE(needed.width(), label->width()) << what << ": [" << label->text().toStdString() << "]";
  EXPECT_LE(needed.height(), label->height()) << what << ": [" << label->text().toStdString() << "]";
  const QRect inWindow(label->mapTo(window, QPoint(0, 0)), label->size());
  EXPECT_TRUE(window->rect().contains(inWindow)) << what << ": the label ends inside the window";
  EXPECT_GE(QFontInfo(label->font()).pixelSize(), 9) << what;
}

QImage savedGrab(QWidget* w, const QString& name) {
  const QString path = outputDir() + QStringLiteral("/") + name;
  EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
  const QImage image(path);
  EXPECT_FALSE(image.isNull()) << path.toStdString();
  int fields = 0;
  for (const QLineEdit* field : w->findChildren<QLineEdit*>()) {
    if (!field->isVisibleTo(w)) continue;
    ++fields;
    // Inside the frame, where only the text is drawn.
    const QRect inner = QRect(field->mapTo(w, QPoint(0, 0)), field->size()).adjusted(3, 3, -3, -3);
    EXPECT_EQ(inkIn(image, inner, 160), !field->text().isEmpty())
        << name.toStdString() << ": " << field->objectName().toStdString() << " [" << field->text().toStdString()
        << "]";
  }
  EXPECT_GT(fields, 0) << name.toStdString();
  return image;
}

}  // namespace testing_support
