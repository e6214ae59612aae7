#include "windows/misc/windowcolor.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "platform/application.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include "platform/radioset.h"
#include "platform/system.h"
#include "shell/placement.h"
#include "state/palettes.h"
#include "windows/common/formcontrols.h"
#include "windows/common/mainwindow.h"
#include "windows/common/notifier.h"

using windows::makeLabel;

WindowColor::WindowColor() : SingleDialog(kKind, kOpenFlag, QStringLiteral("Colors"), kWidth, kHeight) {
  Canvas1 = new QWidget(this);
  Canvas1->setObjectName(QStringLiteral("Canvas1"));
  Canvas1->setGeometry(0, 0, 275, 275);
  Canvas1->setAttribute(Qt::WA_TransparentForMouseEvents);
  Canvas1->setFocusPolicy(Qt::NoFocus);

  Label0 = makeLabel(this, QStringLiteral("Label0"), QStringLiteral("Select again to reverse color order"), 8, 277,
                     259, 20, true);

  Palettes = new platform::RadioSet(this);
  const auto radio = [this](int index, int x, int y) {
    auto* button = new QRadioButton(platform::Str(index + 1), this);
    button->setObjectName(QStringLiteral("RadioButton1"));
    button->setProperty("index", index);
    button->setGeometry(x, y, 32, 20);
    button->setFocusPolicy(Qt::NoFocus);
    Palettes->add(button, index);
    RadioButton1[static_cast<size_t>(index)] = button;
  };
  const auto caption = [this](const char* name, const char* text, int x, int y) {
    QLabel* label = makeLabel(this, QString::fromLatin1(name), QString::fromLatin1(text), x, y, 50, 20, true);
    shell::setFontPixelSize(label, 10);
    return label;
  };
  radio(0, 14, 298);
  radio(1, 74, 298);
  radio(2, 134, 298);
  Label3 = caption("Label3", "Default", 12, 318);
  Label2 = caption("Label2", "Paul Tol", 72, 318);
  Label1 = caption("Label1", "Paul Tol", 132, 318);
  radio(3, 14, 332);
  radio(4, 74, 332);
  radio(5, 134, 332);
  Label4 = caption("Label4", "Rainbow", 10, 352);
  Label5 = caption("Label5", "Eight", 78, 352);
  Label6 = caption("Label6", "Office", 134, 352);

  PushButton1 = windows::makeButton(this, QStringLiteral("PushButton1"), QStringLiteral("Close"), 198, 314, 60, 20,
                                    true);
  PushButton1->setDefault(true);
  LabelEnter = makeLabel(this, QStringLiteral("LabelEnter"), QStringLiteral("(keyboard = enter)"), 180, 336, 95, 15,
                         true);
  shell::setFontPixelSize(LabelEnter, 10);
  setEnterHint(LabelEnter);

  connect(PushButton1, &QPushButton::clicked, this, platform::guarded([this] { PushButton1_Pressed(); }));
  connect(Palettes, &platform::RadioSet::choice, this,
      platform::guarded([this](int index) { RadioButton1_ValueChanged(index); }));
}

void WindowColor::opening() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowColor.Opening"));
  PushButton1->resize(PushButton1->width(), 30);
  LabelEnter->move(LabelEnter->x(), PushButton1->y() + 30);
  windowColorisopen = true;
  const shell::Rect main = windows::mainWindowRect();
  setLeft(shell::inputWindowLeft(main, Width(), platform::firstDisplaySize().width()));
  setTop(main.top);
  // Loads the palette in use once more: the closing flipped the order state,
  // so this puts back exactly the colours kolor holds.
  Palettes->select(icolor);
}

void WindowColor::closing() {
  Module1::windowColorisopen = false;
  Module1::iflip = 1 - Module1::iflip;
}

void WindowColor::PushButton1_Pressed() { Close(); }

void WindowColor::RadioButton1_ValueChanged(int index) {
  Module1::loadPalette(index);
  Refresh();
  windows::Notifier::instance().repaintPlot();
}

void WindowColor::paintWindow(platform::Graphics& g) { paintSwatches(g); }

void WindowColor::paintSwatches(platform::Graphics& g) {
  const float cw = static_cast<float>(Canvas1->width()) * 0.25f;
  const float ch = static_cast<float>(Canvas1->height()) * 0.25f;
  for (int i = 0; i <= 15; ++i) {
    const double x = (i % 4) * static_cast<double>(cw);
    const double y = std::floor(i * 0.25) * static_cast<double>(ch);
    g.setDrawingColor(Module1::kolor(i));
    g.fillRectangle(x, y, cw, ch);
    g.setDrawingColor(platform::RGB(1, 1, 1));
    g.drawText(platform::Str(i), x + 0.125 * cw, y + 0.25 * ch);
  }
}
