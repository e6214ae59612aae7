// The precipitation titration window: its controls, opening, paint, series
// routines and handlers.

#include "windows/precipitation/windowks.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "keep/textfile.h"
#include "platform/application.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "plot/frame.h"
#include "shell/commands.h"
#include "state/module1.h"
#include "windows/common/formcontrols.h"
#include "windows/common/numbers.h"

using platform::RGB;
using platform::Str;
using platform::Val;

namespace {

const QString kLogHeading = QStringLiteral("Log K values");
const QString kKHeading = QStringLiteral("K values (may use E notation)");
const QString kAnalyteCaption = QStringLiteral("Total analyte, mol/L");

// Labels never take a click: the note over the volume row and the caption
// pair of the constant overlap other controls.
QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h, bool visible) {
  QLabel* l = windows::makeLabel(parent, QString::fromLatin1(name), text, x, y, w, h, visible);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  return l;
}

QLabel* rightLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h,
                   bool visible) {
  QLabel* l = label(parent, name, text, x, y, w, h, visible);
  l->setAlignment(Qt::AlignRight | Qt::AlignTop);
  return l;
}

QLineEdit* field(QWidget* parent, const char* name, int y, bool visible) {
  return windows::makeField(parent, QString::fromLatin1(name), QString(), 145, y, 80, 22, visible);
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
  return windows::makeButton(parent, QString::fromLatin1(name), text, x, y, w, h, true);
}

QCheckBox* check(QWidget* parent, const char* name, const QString& text, int x, int y, int w) {
  return windows::makeCheck(parent, QString::fromLatin1(name), text, x, y, w, 20, true);
}

}  // namespace

WindowKs::WindowKs() : Window(QStringLiteral("Solubility Constant")) { createControls(); }

void WindowKs::createControls() {
  // In the order of their layers: a control made later lies above.
  GroupBox2 = new QGroupBox(this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(220, 205, 140, 28);
  GroupBox2->setVisible(false);
  // The arrows sit in the frame, placed in its own coordinates.
  PushButton2 = windows::makeButton(GroupBox2, QStringLiteral("PushButton2"), QStringLiteral("<"), 2, 1, 30, 22, false);
  EditField1 = field(this, "EditField1", 66, true);
  EditField8 = field(this, "EditField8", 98, true);
  EditField12 = field(this, "EditField12", 130, false);
  EditField2 = field(this, "EditField2", 35, true);
  StaticText1 = rightLabel(this, "StaticText1", kAnalyteCaption, 5, 67, 130, 60, true);
  StaticText1->setWordWrap(true);
  CheckboxLogK = check(this, "CheckboxLogK", QStringLiteral("Log K"), 15, 163, 80);
  StaticText9 = rightLabel(this, "StaticText9", QStringLiteral("Titrant, mol/L"), 5, 99, 130, 20, true);
  CheckboxmL = check(this, "CheckboxmL", QStringLiteral("mL"), 100, 163, 50);
  StaticText15 = rightLabel(this, "StaticText15", QStringLiteral("Initial volume, mL"), 5, 131, 130, 20, false);
  CheckboxAnalyte = check(this, "CheckboxAnalyte", QStringLiteral("Plot analyte"), 248, 67, 117);
  CheckboxTitrant = check(this, "CheckboxTitrant", QStringLiteral("Plot titrant"), 248, 99, 117);
  StaticText3 = label(this, "StaticText3", QStringLiteral("for 1:1 reaction"), 232, 35, 100, 20, true);
  BevelButtonClear = button(this, "BevelButtonClear", QStringLiteral("clear"), 226, 237, 45, 20);
  BevelButtonExample = button(this, "BevelButtonExample", QStringLiteral("example"), 161, 237, 65, 20);
  StaticText8 = label(this, "StaticText8", kKHeading, 15, 3, 350, 20, true);
  LabelExample = label(this, "LabelExample", QStringLiteral("identify example"), 163, 260, 200, 12, false);
  shell::setFontPixelSize(LabelExample, 10);
  LabelOverlay = label(this, "LabelOverlay", QStringLiteral("Overlay \nseries x of x"), 255, 206, 72, 30, false);
  shell::setFontPixelSize(LabelOverlay, 10);
  LabelOverlay->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LabelOverlay->setWordWrap(true);
  PushButton3 =
      windows::makeButton(GroupBox2, QStringLiteral("PushButton3"), QStringLiteral(">"), 327 - 220, 1, 30, 22, false);
  PushButton1 = button(this, "PushButton1", QStringLiteral("Close"), 251, 130, 80, 20);
  PushButton4 = button(this, "PushButton4", QStringLiteral("Apply"), 251, 161, 80, 20);
  LabelEnter = label(this, "LabelEnter", QStringLiteral("(keyboard = enter)"), 238, 181, 109, 15, true);
  shell::setFontPixelSize(LabelEnter, 10);
  LabelEnter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setApply(PushButton4, LabelEnter);
  BevelButtonHelp = button(this, "BevelButtonHelp", QStringLiteral("help"), 271, 237, 45, 20);
  BevelButtonKeep = button(this, "BevelButtonKeep", QStringLiteral("keep"), 316, 237, 45, 20);
  Label9 = label(this, "Label9", QStringLiteral("Graph shows fraction titrated"), 20, 132, 204, 15, false);
  shell::setFontPixelSize(Label9, 12);
  // K with a subscript s: two right-aligned captions, the s 8 pixels
  // further right and 3 lower.
  StaticText4 = rightLabel(this, "StaticText4", QStringLiteral("s"), 5, 38, 130, 19, true);
  StaticText2 = rightLabel(this, "StaticText2", QStringLiteral("K"), 5, 35, 122, 19, true);
  setNavigator(GroupBox2, PushButton2, PushButton3, LabelOverlay);
  declareNumeric({EditField2, EditField1, EditField8, EditField12});

  QWidget::setTabOrder(EditField2, EditField1);
  QWidget::setTabOrder(EditField1, EditField8);
  QWidget::setTabOrder(EditField8, EditField12);

  connect(PushButton2, &QPushButton::clicked, this, platform::guarded([this] { PushButton2_Pressed(); }));
  connect(PushButton3, &QPushButton::clicked, this, platform::guarded([this] { PushButton3_Pressed(); }));
  connect(CheckboxLogK, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckboxLogK_ValueChanged(); }));
  connect(CheckboxmL, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckboxmL_ValueChanged(); }));
  connect(CheckboxAnalyte, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckboxAnalyte_ValueChanged(); }));
  connect(CheckboxTitrant, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckboxTitrant_ValueChanged(); }));
  connect(BevelButtonClear, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonClear_Pressed(); }));
  connect(BevelButtonExample, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample_Pressed(); }));
  connect(PushButton1, &QPushButton::clicked, this, platform::guarded([this] { PushButton1_Pressed(); }));
  connect(PushButton4, &QPushButton::clicked, this, platform::guarded([this] { PushButton4_Pressed(); }));
  connect(BevelButtonHelp, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonHelp_Pressed(); }));
  connect(BevelButtonKeep, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonKeep_Pressed(); }));
}

// ---------------------------------------------------------------- opening

void WindowKs::opening() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowKs.Opening"));
  raiseButtons({PushButton1, PushButton2, PushButton3, PushButton4});
  placeBesideMain();
  retrieve(no2);
  mytitle(4) = name(4);
  {
    const windows::FormFill fill;
    showConstantForm();
    CheckboxmL->setChecked(imL == 1);
    showVolumeRow(imL == 1);
    CheckboxAnalyte->setChecked(ianalyte == 1);
    CheckboxTitrant->setChecked(ititrant == 1);
    if (itype == 23) {
      StaticText1->setText(kAnalyteCaption);
      for (QWidget* w : {static_cast<QWidget*>(EditField1), static_cast<QWidget*>(StaticText9),
                         static_cast<QWidget*>(EditField8)})
        w->show();
    } else if (itype == 24) {
      // The stacked family takes its concentrations from the plot, not
      // from the form.
      StaticText1->setText(QStringLiteral("Titrant and analyte") + CR + QStringLiteral("will have same mol/L") + CR +
                           QStringLiteral("(see key on plot)"));
      for (QWidget* w : {static_cast<QWidget*>(EditField1), static_cast<QWidget*>(StaticText9),
                         static_cast<QWidget*>(EditField8)})
        w->hide();
    }
  }
  layoutStep();
  process();
}

void WindowKs::showConstantForm() {
  const bool logForm = Module1::Kslog(Module1::no2) == 1;
  CheckboxLogK->setChecked(logForm);
  // An unchanged box raises nothing: its captions are set here all the same.
  setConstantCaptions(logForm);
}

void WindowKs::setConstantCaptions(bool logForm) {
  StaticText8->setText(logForm ? kLogHeading : kKHeading);
  StaticText2->setText(logForm ? QStringLiteral("Log K") : QStringLiteral("K"));
}

void WindowKs::showVolumeRow(bool shown) {
  StaticText15->setVisible(shown);
  EditField12->setVisible(shown);
}

void WindowKs::layoutStep() {
  using namespace Module1;
  if (itype == 23 || itype == 24) Label9->setVisible(imL == 0);
  overlay();
}

void WindowKs::Refresh() {
  layoutStep();
  Window::Refresh();
}

// ---------------------------------------------------------------- paint

void WindowKs::paintForm(platform::Graphics& g) {
  using namespace Module1;
  const bool dark = platform::isDarkMode();
  if (dark) g.setDrawingColor(RGB(255, 255, 255));
  if (track) platform::trace(QStringLiteral("Tracking on: WindowKs.Paint"));
  if (!name(4).isEmpty()) {
    const double size = std::trunc(g.fontSize());
    g.setFontSize(size - 2);
    subscript(g, name(4), 163, static_cast<float>(Height() - 0.5 * g.textHeight()));
    g.setFontSize(size);
  }
  if (dark) g.setDrawingColor(RGB(1, 1, 1));
}

// ---------------------------------------------------------------- series

void WindowKs::store(int s) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowKs.store, ") + Str(s));
  Kstext(0, s) = name(4);
  Kstext(1, s) = EditField1->text();
  Kstext(2, s) = EditField8->text();
  Kstext(3, s) = EditField12->text();
  Kstext(4, s) = EditField2->text();
  // The ionic strength of the series belongs to the families that correct
  // for activity; these curves use none, so it stays as they set it.
  // A number single precision cannot hold leaves the value it had.
  const QString k = EditField2->text();
  if (k.isEmpty()) Ks(1, 1, s) = 0;
  else if (const std::optional<float> K = windows::typedConstant(k, Kslog(s) == 1)) Ks(1, 1, s) = *K;
  windows::storeTyped(C(s), EditField1->text());
  windows::storeTyped(B(s), EditField8->text());
  windows::storeTyped(mL(s), EditField12->text());
}

void WindowKs::retrieve(int s) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowKs.retrieve, ") + Str(s));
  const windows::FormFill fill;
  name(4) = Kstext(0, s);
  EditField1->setText(Kstext(1, s));
  EditField8->setText(Kstext(2, s));
  EditField12->setText(Kstext(3, s));
  EditField2->setText(Kstext(4, s));
  Refresh();
}

void WindowKs::process() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowKs.process"));
  store(no2);
  repaintAfterStore();
}

void WindowKs::overlay() {
  using namespace Module1;
  const bool shown = overlaid();
  showNavigator(shown);
  if (shown) LabelOverlay->setText(QStringLiteral("Overlay series ") + Str(no2) + QStringLiteral(" of ") + Str(no));
}

bool WindowKs::CheckInput() {
  using namespace Module1;
  if (!(Ks(1, 1, no2) > 1)) return false;
  return Module1::choice(QStringLiteral("Normally Ks are smaller than 1 or log Ks <= 0."),
                                 QStringLiteral("Your calculation is likely incorrect.") + CR +
                                     QStringLiteral("Edit values or continue with these values?"),
                                 QStringLiteral("Edit"), QString(), QStringLiteral("Continue")) == 1;
}

// ---------------------------------------------------------------- handlers

void WindowKs::PushButton1_Pressed() { Close(); }

void WindowKs::page(int step) {
  stepSeries(step);
  // The series now shown reads its constant in its own form: the box says
  // which.
  const windows::FormFill fill;
  showConstantForm();
}

void WindowKs::PushButton2_Pressed() { page(-1); }
void WindowKs::PushButton3_Pressed() { page(1); }

void WindowKs::PushButton4_Pressed() { process(); }

void WindowKs::BevelButtonHelp_Pressed() { showHelp(); }

void WindowKs::BevelButtonKeep_Pressed() {
  process();
  Module1::textfile(Module1::itype);
}

void WindowKs::BevelButtonClear_Pressed() {
  using namespace Module1;
  {
    const windows::FormFill fill;
    EditField1->setText(QString());
    EditField2->setText(QString());
    EditField8->setText(QString());
    EditField12->setText(QString());
    name(4) = QString();
    mytitle(4) = QString();
  }
  process();
}

void WindowKs::BevelButtonExample_Pressed() {
  using namespace Module1;
  nameleft(4) = BevelButtonExample->x() + 2;
  {
    const windows::FormFill fill;
    EditField12->setText(QStringLiteral("50"));
    iscale = 0;
    const bool logForm = CheckboxLogK->isChecked();
    if (itype == 23) {
      name(4) = QStringLiteral("0.1 M Ag+ titrated with 0.1 M Cl-");
      EditField1->setText(QStringLiteral("0.1"));
      EditField8->setText(QStringLiteral("0.1"));
      EditField2->setText(logForm ? QStringLiteral("-9.7") : QStringLiteral("1.8e-10"));
    } else if (itype == 24) {
      name(4) = QStringLiteral("Ag+ with I-");
      EditField2->setText(logForm ? QStringLiteral("-16.08") : QStringLiteral("8.3e-17"));
    }
    mytitle(4) = name(4);
    CheckboxAnalyte->setChecked(true);
    ianalyte = 1;
  }
  process();
}

void WindowKs::CheckboxLogK_ValueChanged() {
  using namespace Module1;
  const bool on = CheckboxLogK->isChecked();
  Kslog(no2) = on ? 1 : 0;
  setConstantCaptions(on);
  if (doprocess) process();
  else Refresh();
}

void WindowKs::CheckboxmL_ValueChanged() {
  using namespace Module1;
  const bool on = CheckboxmL->isChecked();
  imL = on ? 1 : 0;
  showVolumeRow(on);
  if (doprocess) process();
}

void WindowKs::CheckboxAnalyte_ValueChanged() {
  Module1::ianalyte = CheckboxAnalyte->isChecked() ? 1 : 0;
  if (Module1::doprocess) process();
}

void WindowKs::CheckboxTitrant_ValueChanged() {
  Module1::ititrant = CheckboxTitrant->isChecked() ? 1 : 0;
  if (Module1::doprocess) process();
}
