#include "windows/options/windowdavies.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "chem/davies.h"
#include "keep/textfile.h"
#include "platform/application.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "plot/frame.h"
#include "shell/menus.h"
#include "shell/resources.h"
#include "windows/common/formcontrols.h"
#include "windows/common/numbers.h"

WindowDavies::WindowDavies() : Window(QStringLiteral("Activity Corrections")) { createControls(); }

void WindowDavies::createControls() {
  using windows::makeButton;
  using windows::makeField;
  using windows::makeLabel;
  PushButton1 = makeButton(this, "PushButton1", QStringLiteral("Close"), 181, 271, 60, 20, true);
  StaticText10 = makeLabel(this, "StaticText10", QStringLiteral("Kw"), 20, 330, 27, 20, false);
  EditField4 = makeField(this, "EditField4", QString(), 51, 330, 120, 22, true);
  BevelButtonClear = makeButton(this, "BevelButtonClear", QStringLiteral("clear"), 146, 356, 50, 20, true);
  BevelButtonKeep = makeButton(this, "BevelButtonKeep", QStringLiteral("keep"), 196, 356, 50, 20, true);
  EditField3 = makeField(this, "EditField3", QString(), 51, 30, 120, 22, true);
  // f0..f4 one under the other, f5 a pixel to the left as laid out.
  for (int i = 0; i < 5; ++i) {
    EditField1[static_cast<size_t>(i)] = makeField(this, "EditField1", QString(), 52, 150 + 30 * i, 120, 22, true);
    EditField1[static_cast<size_t>(i)]->setProperty("index", i);
  }
  StaticText3 = makeLabel(this, "StaticText3", QStringLiteral("Chosen ionic strength"), 46, 6, 150, 20, true);
  for (int i = 0; i < 5; ++i) {
    StaticText1[static_cast<size_t>(i)] =
        makeLabel(this, "StaticText1", QStringLiteral("f") + platform::Str(i), 19, 152 + 30 * i, 30, 20, false);
    StaticText1[static_cast<size_t>(i)]->setProperty("index", i);
  }
  StaticText8 = makeLabel(this, "StaticText8", QStringLiteral("Live Edit"), 178, 23, 36, 36, true);
  StaticText8->setWordWrap(true);
  StaticText8->setEnabled(false);
  StaticText9 = makeLabel(this, "StaticText9", QStringLiteral("Davies Activity Coefficients"), 19, 56, 195, 19, true);
  windows::setBold(StaticText9);
  ImageWell1 = windows::makeImageView(this, QStringLiteral("ImageWell1"), shell::daviesPNG(), 14, 75, 222, 70);
  StaticText1[5] = makeLabel(this, "StaticText1", QStringLiteral("f5"), 20, 302, 30, 20, false);
  StaticText1[5]->setProperty("index", 5);
  EditField1[5] = makeField(this, "EditField1", QString(), 51, 300, 120, 22, true);
  EditField1[5]->setProperty("index", 5);
  StaticText80 = makeLabel(this, "StaticText80", QStringLiteral("Subscript \nis z-value"), 183, 159, 65, 32, true);
  StaticText80->setWordWrap(true);
  shell::setFontPixelSize(StaticText80, 11);
  BevelButtonExample = makeButton(this, "BevelButtonExample", QStringLiteral("example"), 81, 356, 65, 20, true);
  LabelExample = makeLabel(this, "LabelExample", QStringLiteral("See menu Definitions/Ionic strength for details."), 5,
                           380, 240, 12, true);
  shell::setFontPixelSize(LabelExample, 10);
  LabelExample->setAlignment(Qt::AlignRight | Qt::AlignTop);

  LabelRangeI = makeRangeWarning(this, "LabelRangeI", 4, 28, 44, 26);
  LabelRangeI->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LabelRangeI->setWordWrap(true);

  declareNumeric({EditField3});
  // Tab runs down the eight fields: the ionic strength, f0..f5, Kw.
  QWidget* order[] = {EditField3,    EditField1[0], EditField1[1], EditField1[2],
                      EditField1[3], EditField1[4], EditField1[5], EditField4};
  for (size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

  connect(PushButton1, &QPushButton::clicked, this, platform::guarded([this] { PushButton1_Pressed(); }));
  connect(BevelButtonClear, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonClear_Pressed(); }));
  connect(BevelButtonKeep, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonKeep_Pressed(); }));
  connect(EditField3, &QLineEdit::textChanged, this, platform::guarded([this] { EditField3_TextChanged(); }));
  connect(BevelButtonExample, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample_Pressed(); }));
}

// ---------------------------------------------------------------- opening

void WindowDavies::opening() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowDavies.Opening"));
  raiseButtons({PushButton1});
  placeBesideMainBottom();
  {
    // The handler computes from the edited series' ionic strength; the
    // results show once, below.
    const windows::FormFill fill;
    EditField3->setText(windows::ionicStrengthText(no2));
  }
  process();
}

void WindowDavies::closing() {
  if (QAction* item = OptionDavies()) item->setChecked(false);
}

// ---------------------------------------------------------------- paint

void WindowDavies::paintWindow(platform::Graphics& g) { paintForm(g); }

void WindowDavies::paintForm(platform::Graphics& g) {
  using Module1::subscript;
  const bool dark = platform::isDarkMode();
  if (dark) g.setDrawingColor(platform::RGB(255, 255, 255));
  const double b = std::trunc(g.textHeight() + 152);
  for (int i = 0; i <= 5; ++i)
    subscript(g, QStringLiteral("f") + platform::Str(i), 27, static_cast<float>(b + 30 * i));
  subscript(g, QStringLiteral("K"), 27, static_cast<float>(b + 180));
  subscript(g, QStringLiteral("w"), static_cast<float>(27 + g.textWidth(QStringLiteral("K"))),
            static_cast<float>(b + 183));
  if (dark) g.setDrawingColor(platform::RGB(1, 1, 1));
}

// ---------------------------------------------------------------- computing

void WindowDavies::EditField3_TextChanged() {
  using namespace Module1;
  const float I = windows::toSingle(platform::Val(EditField3->text()));
  // A negative ionic strength has no coefficients, and one above about 4.9
  // gives coefficients beyond the single range: neither is taken, and the
  // series and the table keep what they hold.
  typed_ = I;
  usable_ = chem::daviesUsable(I);
  if (usable_) {
    windows::storeIonicStrength(no2, EditField3->text());
    // The calculator computes whether or not the series has its
    // corrections on; the series' flag stays as it was.
    davies(no2, true);
  }
  if (doprocess) process();
}

void WindowDavies::process() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowDavies.process"));
  // A strength the series cannot take still has the coefficients of the
  // low charges (at I = 10, f1..f5 are finite): each finite one shows.
  auto coefficient = [this](int z) {
    return usable_ ? f(z) : windows::toSingle(chem::daviesCoefficient(z, static_cast<double>(typed_)));
  };
  for (int i = 0; i <= 5; ++i) EditField1[static_cast<size_t>(i)]->setText(windows::resultText(coefficient(i)));
  // Kw from an infinite f1 would read 0: it has no value either.
  const double f1 = coefficient(1);
  EditField4->setText(std::isfinite(f1) ? windows::resultText(1e-14 / (f1 * f1)) : QString());
  LabelRangeI->setVisible(!usable_);
  // A Double's full digits run past the field: a smaller font shows them
  // whole, and the field shows their start where even that is not enough.
  windows::fitFieldFonts({EditField4});
  EditField4->setCursorPosition(0);
}

// ---------------------------------------------------------------- buttons

void WindowDavies::PushButton1_Pressed() { Close(); }

void WindowDavies::BevelButtonExample_Pressed() { EditField3->setText(platform::Str(0.1)); }

void WindowDavies::BevelButtonClear_Pressed() { EditField3->setText(platform::Str(0)); }

void WindowDavies::BevelButtonKeep_Pressed() { Module1::textfile(29); }
