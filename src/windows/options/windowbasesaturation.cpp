#include "windows/options/windowbasesaturation.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "chem/basesaturation.h"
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

namespace {

const QString kLogHeading = QStringLiteral("Log K values (leave blank if no value)");
const QString kPlainHeading = QStringLiteral("K values (may use E notation, leave blank if no value)");
const QString kFootnote = QStringLiteral("See menu Definitions/Base saturation for details.");

}  // namespace

WindowBaseSaturation::WindowBaseSaturation() : Window(QStringLiteral("Base Saturation")) { createControls(); }

void WindowBaseSaturation::createControls() {
  using windows::makeButton;
  using windows::makeCheck;
  using windows::makeField;
  using windows::makeLabel;
  PushButton1 = makeButton(this, "PushButton1", QStringLiteral("Close"), 302, 279, 65, 20, true);
  StaticText8 = makeLabel(this, "StaticText8", kLogHeading, 9, 5, 357, 20, true);
  EditField1 = makeField(this, "EditField1", QString(), 216, 70, 80, 22, true);
  EditField3 = makeField(this, "EditField3", QString(), 90, 35, 80, 22, true);
  EditField4 = makeField(this, "EditField4", QString(), 90, 70, 80, 22, true);
  EditField5 = makeField(this, "EditField5", QString(), 90, 105, 80, 22, true);
  StaticText1 = makeLabel(this, "StaticText1", QStringLiteral("Base Saturation"), 216, 46, 120, 20, true);
  StaticText21 = makeLabel(this, "StaticText21", QStringLiteral("HX=   \t\t\tAlX3 ="), 20, 352, 251, 20, false);
  StaticText22 = makeLabel(this, "StaticText22", QStringLiteral("Live Edit"), 323, 311, 36, 36, true);
  StaticText22->setWordWrap(true);
  StaticText22->setEnabled(false);
  ImageWell1 = windows::makeImageView(this, QStringLiteral("ImageWell1"), shell::eqnCaPNG(), 2, 134, 300, 220);
  BevelButtonClear = makeButton(this, "BevelButtonClear", QStringLiteral("clear"), 266, 385, 50, 20, true);
  BevelButtonExample = makeButton(this, "BevelButtonExample", QStringLiteral("example"), 201, 385, 65, 20, true);
  BevelButtonKeep = makeButton(this, "BevelButtonKeep", QStringLiteral("keep"), 316, 385, 50, 20, true);
  StaticText15 = makeLabel(this, "StaticText15", QStringLiteral("Log KH/Ca"), 15, 105, 82, 20, false);
  StaticText14 = makeLabel(this, "StaticText14", QStringLiteral("Log KAl/Ca"), 15, 70, 82, 20, false);
  StaticText20 = makeLabel(this, "StaticText20", QStringLiteral("Log KAl"), 15, 35, 82, 20, false);
  LabelExample = makeLabel(this, "LabelExample", kFootnote, 9, 406, 356, 12, true);
  shell::setFontPixelSize(LabelExample, 10);
  LabelExample->setAlignment(Qt::AlignRight | Qt::AlignTop);
  StaticText26 = makeWarning(this, "StaticText26", QStringLiteral("Use decimal not %."), 216, 25, 150, 20);
  StaticText26->setTextInteractionFlags(Qt::TextSelectableByMouse);
  StaticText29 = makeLabel(this, "StaticText29", QStringLiteral("[Ca+2] = 10+6.99 [H+]2"), 10, 385, 190, 20, false);
  windows::setBold(StaticText29);
  StaticText30 = makeLabel(this, "StaticText30", QStringLiteral("= CaX2"), 300, 70, 65, 22, false);
  CheckboxLogK = makeCheck(this, "CheckboxLogK", QStringLiteral("Log K"), 216, 106, 64, 20, true);
  CheckboxLogK->setFocusPolicy(Qt::NoFocus);
  LabelX = makeLabel(this, "LabelX", QStringLiteral("X is an ion exchange site"), 308, 190, 60, 50, true);
  LabelX->setWordWrap(true);
  shell::setFontPixelSize(LabelX, 10);

  declareNumeric({EditField1, EditField3, EditField4, EditField5});
  // Tab reads the form row by row.
  QWidget::setTabOrder(EditField3, EditField4);
  QWidget::setTabOrder(EditField4, EditField1);
  QWidget::setTabOrder(EditField1, EditField5);

  connect(PushButton1, &QPushButton::clicked, this, platform::guarded([this] { PushButton1_Pressed(); }));
  connect(EditField1, &QLineEdit::textChanged, this, platform::guarded([this] { EditField1_TextChanged(); }));
  connect(EditField3, &QLineEdit::textChanged, this, platform::guarded([this] { EditField3_TextChanged(); }));
  connect(EditField4, &QLineEdit::textChanged, this, platform::guarded([this] { EditField4_TextChanged(); }));
  connect(EditField5, &QLineEdit::textChanged, this, platform::guarded([this] { EditField5_TextChanged(); }));
  connect(BevelButtonClear, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonClear_Pressed(); }));
  connect(BevelButtonExample, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample_Pressed(); }));
  connect(BevelButtonKeep, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonKeep_Pressed(); }));
  connect(CheckboxLogK, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckboxLogK_ValueChanged(); }));
}

// ---------------------------------------------------------------- opening and closing

void WindowBaseSaturation::opening() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowBaseSaturation.Opening"));
  raiseButtons({PushButton1});
  placeBesideMainBottom();
  retrieve(no2);
  {
    // The box, the heading and the mode are set outright: a box that
    // already holds the value raises no change.
    const windows::FormFill fill;
    CheckboxLogK->setChecked(KBSlog == 1);
    setHeading(KBSlog == 1);
  }
  process();
}

void WindowBaseSaturation::closing() {
  if (QAction* item = OptionBaseSaturation()) item->setChecked(false);
  store(Module1::no2);
}

void WindowBaseSaturation::store(int) {
  using Module1::KBStext;
  KBStext(0) = EditField1->text();
  KBStext(1) = EditField3->text();
  KBStext(2) = EditField4->text();
  KBStext(3) = EditField5->text();
}

void WindowBaseSaturation::retrieve(int) {
  using Module1::KBStext;
  const windows::FormFill fill;
  EditField1->setText(KBStext(0));
  EditField3->setText(KBStext(1));
  EditField4->setText(KBStext(2));
  EditField5->setText(KBStext(3));
}

void WindowBaseSaturation::setHeading(bool logMode) { StaticText8->setText(logMode ? kLogHeading : kPlainHeading); }

// ---------------------------------------------------------------- computing

void WindowBaseSaturation::process() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowBaseSaturation.process"));
  // An empty constant field keeps the constant it had; blanks count as 0.
  // So does a number single precision cannot hold, typed or as a constant.
  const QLineEdit* constants[] = {EditField3, EditField4, EditField5};
  for (int i = 1; i <= 3; ++i) {
    const QString text = constants[i - 1]->text();
    if (!text.isEmpty())
      if (const std::optional<float> k = windows::typedConstant(text, KBSlog == 1)) KBS(i) = *k;
  }
  windows::storeTyped(CaX(0), EditField1->text());
  // A percentage is the likely slip; the results are computed all the same.
  StaticText26->setVisible(CaX(0) > 1);
  const chem::BaseSaturation r = chem::baseSaturation(CaX(0), KBS(1), KBS(2), KBS(3), !EditField5->text().isEmpty());
  CaX(1) = r.hx;
  CaX(2) = r.alx3;
  CaX(3) = r.exponent;
  Refresh();
}

// ---------------------------------------------------------------- paint

void WindowBaseSaturation::paintWindow(platform::Graphics& g) { paintForm(g); }

void WindowBaseSaturation::paintForm(platform::Graphics& g) {
  using namespace Module1;
  using chem::resultText;
  const bool dark = platform::isDarkMode();
  if (dark) g.setDrawingColor(platform::RGB(255, 255, 255));
  const float t = static_cast<float>(std::trunc(g.textHeight()));

  // "Log K" or "K" with the pair of ions three pixels lower behind it.
  const QString k = KBSlog == 1 ? QStringLiteral("Log K") : QStringLiteral("K");
  const float kEnd = 15 + static_cast<float>(g.textWidth(k));
  const char* const pairs[] = {"H/Al", "Al/Ca", "H/Ca"};
  for (int row = 0; row < 3; ++row) {
    const float y = t + 35 + 35 * row;
    subscript(g, k, 15, y);
    subscript(g, QString::fromLatin1(pairs[row]), kEnd, y + 3);
  }
  subscript(g, QStringLiteral(" = CaX2"), 300, t + 70);

  const QString decimals = QStringLiteral("0.000");
  subscript(g, QStringLiteral("HX = ") + resultText(CaX(1), decimals), 15, t + 356);
  subscript(g, QStringLiteral("AlX3 = ") + resultText(CaX(2), decimals), 140, t + 356);

  // The calcium relation, larger and bold; its exponent raised 5 pixels.
  // It keeps clear of the buttons on its row: a wide font draws it smaller.
  const double size = std::trunc(g.fontSize());
  const QString base = QStringLiteral("[Ca+2] = 10");
  const QString exponent = resultText(CaX(3), QStringLiteral("+0.000"));
  const QString tail = QStringLiteral(" [H+]2");
  // After the widest exponent a number can have, or after "undefined".
  auto tailAt = [&] {
    return std::max(g.textWidth(base + QStringLiteral("+0.000 ")), g.textWidth(base + exponent + QStringLiteral(" ")));
  };
  const double room = BevelButtonExample->x() - 4 - 10;
  g.setBold(true);
  g.setFontSize(size + 2);
  while (g.fontSize() > 8 && tailAt() + g.textWidth(tail) > room) g.setFontSize(g.fontSize() - 1);
  subscript(g, QStringLiteral("[Ca+2] = \\10"), 10, t + 385);
  subscript(g, QStringLiteral("\\") + exponent, static_cast<float>(g.textWidth(base) + 10), t + 380);
  subscript(g, tail, static_cast<float>(tailAt() + 10), t + 385);
  g.setBold(false);
  g.setFontSize(size);
  if (dark) g.setDrawingColor(platform::RGB(1, 1, 1));
}

// ---------------------------------------------------------------- handlers

void WindowBaseSaturation::PushButton1_Pressed() { Close(); }
void WindowBaseSaturation::EditField1_TextChanged() { process(); }
void WindowBaseSaturation::EditField3_TextChanged() { process(); }
void WindowBaseSaturation::EditField4_TextChanged() { process(); }
void WindowBaseSaturation::EditField5_TextChanged() { process(); }

void WindowBaseSaturation::CheckboxLogK_ValueChanged() {
  using namespace Module1;
  // The typed texts stay as they are: the next computation reads them in the
  // other mode.
  KBSlog = CheckboxLogK->isChecked() ? 1 : 0;
  setHeading(KBSlog == 1);
  if (doprocess) process();
  else Refresh();
}

void WindowBaseSaturation::BevelButtonClear_Pressed() {
  {
    const windows::FormFill fill;
    for (QLineEdit* field : {EditField1, EditField3, EditField4, EditField5}) field->setText(QString());
    LabelExample->setText(kFootnote);
  }
  process();
}

void WindowBaseSaturation::BevelButtonExample_Pressed() {
  {
    // A peat soil; the plain constants are the log ones written out to two
    // or three figures.
    const windows::FormFill fill;
    EditField1->setText(QStringLiteral(".5"));
    const bool logMode = CheckboxLogK->isChecked();
    EditField3->setText(logMode ? QStringLiteral("6.5") : QStringLiteral("3e6"));
    EditField4->setText(logMode ? QStringLiteral("0.98") : QStringLiteral("9.6"));
    EditField5->setText(logMode ? QStringLiteral("4.62") : QStringLiteral("4.2e4"));
    LabelExample->setText(QStringLiteral("Peat soil, O Horizon. See menu Definitions/Base saturation for details."));
  }
  process();
}

void WindowBaseSaturation::BevelButtonKeep_Pressed() { Module1::textfile(30); }
