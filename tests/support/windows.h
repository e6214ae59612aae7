#pragma once
// Set-up shared by the tests of the input windows (acid-base, metal-ligand,
// species table, buffer): the windows open through their accessors beside a
// main window of known size, as the Plot and Solve commands open them, and
// what the main window or a window's form paints can be recorded.

#include <QImage>
#include <QString>
#include <QWidget>
#include <set>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "support/fixture.h"

class QLabel;

namespace testing_support {

class WindowTest : public TarvoTest {
 protected:
  explicit WindowTest(int mainWidth = 800, int mainHeight = 600)
      : mainWidth_(mainWidth), mainHeight_(mainHeight) {}
  void SetUp() override;

  // A plot type chosen with one series, as a type command leaves it.
  static void chooseType(int type);
  static bool visible(const QWidget* parent, const QWidget* control) { return control->isVisibleTo(parent); }
  // The names of a window's controls that are shown.
  static std::set<QString> shownControls(const QWidget* w) {
    std::set<QString> out;
    for (QWidget* c : w->findChildren<QWidget*>())
      if (!c->objectName().isEmpty() && !c->objectName().startsWith("qt_") && c->isVisibleTo(w))
        out.insert(c->objectName());
    return out;
  }

  // Six constant texts at once (missing ones empty), in the window's
  // EditField2 array.
  template <typename Window>
  static void setConstants(Window* w, std::vector<QString> texts) {
    texts.resize(6);
    for (size_t k = 0; k < 6; ++k) w->EditField2[k]->setText(texts[k]);
  }
  template <typename Window>
  static std::vector<QString> constants(Window* w) {
    std::vector<QString> out;
    for (const auto* f : w->EditField2) out.push_back(f->text());
    return out;
  }

  // What the main window's paint draws now.
  static std::vector<platform::DrawOp> paintMain();
  // What a window's own form paint draws now.
  template <typename Window>
  static std::vector<platform::DrawOp> paintWindow(Window* w) {
    platform::Graphics g(Window::kWidth, Window::kHeight);
    g.startRecording();
    w->paintForm(g);
    return g.ops();
  }
  static int count(const std::vector<platform::DrawOp>& ops, platform::DrawKind kind);
  static bool drewText(const std::vector<platform::DrawOp>& ops, const QString& text);

 private:
  int mainWidth_;
  int mainHeight_;
};

// The window as a person sees it, grabbed, saved as outputDir()/name and
// read back: it has the window's documented size, and every field it shows
// is inked where it holds text and blank where it is empty.
QImage savedGrab(QWidget* w, const QString& name);
template <typename Window>
QImage savedWindow(Window* w, const QString& name) {
  const QImage image = savedGrab(w, name);
  EXPECT_EQ(image.size(), QSize(Window::kWidth, Window::kHeight)) << name.toStdString();
  return image;
}

// Expects the label's text whole, laid out as the label does (its alignment,
// wrapped where it wraps) within the label, the label inside its window, and
// its font at 9 pixels or more.
void expectWholeText(const QLabel* label, const QWidget* window, const char* what);

// What a person cannot read whole in a window as it stands, one line per
// fault: a shown label, check box, radio button, push button or group box
// title whose text, in the control's own font and with the room its style
// takes (a box's indicator, a button's frame and margins), does not fit its
// control or ends outside the window, or whose text a control stacked above
// it paints over (a label's text is read in its lines, which may leave room
// beside a short one). Empty when every text is whole.
std::vector<std::string> textFaults(const QWidget* window);

}  // namespace testing_support
