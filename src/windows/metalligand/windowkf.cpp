// The metal-ligand window: its controls, opening and layout by plot type,
// paint and the handlers of its buttons, boxes and mirrored fields. The
// series routines (store, retrieve, process, ...) are in windowkf_series.cpp,
// the examples in windowkf_examples.cpp.

#include "windows/metalligand/windowkf.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "keep/textfile.h"
#include "platform/application.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "plot/frame.h"
#include "shell/placement.h"
#include "shell/typetable.h"
#include "state/module1.h"
#include "windows/common/fieldcopy.h"
#include "windows/common/formcontrols.h"
#include "windows/common/numbers.h"

using platform::RGB;
using Kind = shell::DialogKind;

namespace {

const QString kLogCaption = QStringLiteral("Log K values (leave blank if no value)");
const QString kKCaption = QStringLiteral("K values (may use E notation, leave blank if no value)");

// Labels never take a click: several lie over the place of a field that
// another plot type shows.
QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h,
              bool visible = false) {
  QLabel* l = windows::makeLabel(parent, QString::fromLatin1(name), text, x, y, w, h, visible);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  return l;
}

QLabel* rightLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
  QLabel* l = label(parent, name, text, x, y, w, h);
  l->setAlignment(Qt::AlignRight | Qt::AlignTop);
  l->setWordWrap(true);
  return l;
}

QLineEdit* field(QWidget* parent, const char* name, const QString& text, int x, int y, int w, bool visible) {
  return windows::makeField(parent, QString::fromLatin1(name), text, x, y, w, 22, visible);
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h,
                    bool visible) {
  return windows::makeButton(parent, QString::fromLatin1(name), text, x, y, w, h, visible);
}

QCheckBox* check(QWidget* parent, const char* name, const QString& text, int x, int y, int w, bool visible) {
  return windows::makeCheck(parent, QString::fromLatin1(name), text, x, y, w, 20, visible);
}

}  // namespace

WindowKf::WindowKf()
    : Window(QStringLiteral("Metal Ligand Formation Constants")) {
  createControls();
}

QString WindowKf::constantsHeading(bool logMode) { return logMode ? kLogCaption : kKCaption; }

QString WindowKf::fractionCaption(const QString& pH) {
  return QStringLiteral("Fraction of free ligand fully deprotonated at pH ") + pH;
}

void WindowKf::createControls() {
  // Created top to bottom; a label that spans the place of a field comes
  // first, so the field lies above it.
  StaticText8 = label(this, "StaticText8", kLogCaption, 10, 5, 352, 20, true);
  for (int i = 0; i < 6; ++i) {
    QLineEdit* f = field(this, "EditField2", QString(), 70, 33 + 35 * i, 80, true);
    f->setProperty("index", i);
    EditField2[static_cast<size_t>(i)] = f;
  }
  CheckboxLogK = check(this, "CheckboxLogK", QStringLiteral("Log K"), 9, 237, 80, true);
  CheckboxmL = check(this, "CheckboxmL", QStringLiteral("mL"), 93, 237, 50, false);
  Checkboxf = check(this, "Checkboxf", QStringLiteral("f"), 162, 237, 37, true);
  windows::setItalic(Checkboxf);

  StaticText1 = label(this, "StaticText1", QStringLiteral("Total metal, mol/L"), 200, 44, 145, 70);
  StaticText1->setWordWrap(true);
  // Warnings never take a click either.
  auto warning = [this](const char* name, int x, int y) {
    QLabel* l = makeWarning(this, name, QStringLiteral("mol/L required"), x, y, 154, 21);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setWordWrap(true);
    return l;
  };
  Label4 = warning("Label4", 200, 93);
  EditField1 = field(this, "EditField1", QString(), 200, 68, 80, false);
  StaticText9 = label(this, "StaticText9", QStringLiteral("Ligand titrant, mol/L"), 200, 114, 145, 20);
  StaticText14 = label(this, "StaticText14", QStringLiteral("Chosen pL"), 200, 149, 114, 20);
  EditField8 = field(this, "EditField8", QString(), 200, 138, 80, false);
  Label5 = warning("Label5", 200, 162);
  StaticText13 = label(this, "StaticText13", QStringLiteral("Initial volume, mL"), 200, 184, 131, 20);
  EditField13 = field(this, "EditField13", QString(), 200, 173, 80, false);
  CheckboxpL = check(this, "CheckboxpL", QStringLiteral("pL"), 304, 174, 63, false);
  Label10 = label(this, "Label10", QStringLiteral("Graph shows fraction titrated"), 182, 207, 188, 20);
  shell::setFontPixelSize(Label10, 12);
  EditField12 = field(this, "EditField12", QString(), 200, 208, 80, false);

  // Activity corrections.
  StaticText17 = rightLabel(this, "StaticText17", QStringLiteral("Metal charge"), 10, 264, 90, 23);
  EditField14 = field(this, "EditField14", QStringLiteral("0"), 106, 264, 60, false);
  StaticText18 = rightLabel(this, "StaticText18", QStringLiteral("Ligand charge"), 10, 289, 90, 23);
  EditField15 = field(this, "EditField15", QStringLiteral("0"), 106, 294, 60, false);
  Label8 = rightLabel(this, "Label8", QStringLiteral("0 = unchanged K"), 10, 304, 90, 15);
  Label8->setWordWrap(false);
  shell::setFontPixelSize(Label8, 10);
  StaticText19 = rightLabel(this, "StaticText19", QStringLiteral("Chosen ionic\nstrength"), 10, 318, 90, 38);
  EditField16 = field(this, "EditField16", QStringLiteral("0"), 106, 324, 60, false);
  LabelRangeI = makeRangeWarning(this, "LabelRangeI", 168, 323, 38, 30);
  LabelRangeI->setWordWrap(true);

  PushButton1 = button(this, "PushButton1", QStringLiteral("Close"), 245, 264, 80, 20, true);
  PushButton4 = button(this, "PushButton4", QStringLiteral("Apply"), 245, 295, 80, 20, true);
  LabelEnter = label(this, "LabelEnter", QStringLiteral("(keyboard = enter)"), 231, 315, 109, 15, true);
  shell::setFontPixelSize(LabelEnter, 10);
  LabelEnter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setApply(PushButton4, LabelEnter);

  // The two side reactions.
  Label9 = rightLabel(this, "Label9", QStringLiteral("Type values or open calculate window to update\n"), 88, 347,
                      272, 15);
  shell::setFontPixelSize(Label9, 10);
  StaticText10 = rightLabel(this, "StaticText10", fractionCaption(QStringLiteral("14.000")), 10, 361, 185, 34);
  EditField9 = field(this, "EditField9", QStringLiteral("1"), 200, 365, 80, false);
  PushButton6 = button(this, "PushButton6", QStringLiteral("Calc"), 288, 365, 45, 20, false);
  StaticText20 = label(this, "StaticText20", QStringLiteral("Set pH"), 341, 375, 23, 38);
  StaticText20->setWordWrap(true);
  StaticText20->setEnabled(false);
  StaticText11 = rightLabel(this, "StaticText11", QStringLiteral("Buffer formation function"), 10, 398, 185, 17);
  StaticText11->setVisible(true);
  EditField10 = field(this, "EditField10", QStringLiteral("1"), 200, 396, 80, true);
  PushButton5 = button(this, "PushButton5", QStringLiteral("Calc"), 288, 396, 45, 20, false);
  StaticText15 = label(this, "StaticText15", QStringLiteral("1 = no effect"), 200, 419, 80, 16);
  shell::setFontPixelSize(StaticText15, 11);
  StaticText15->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  StaticText15->setEnabled(false);
  LabelRangeF0 = makeRangeWarning(this, "LabelRangeF0", 110, 416, 88, 14);
  LabelRangeF0->setAlignment(Qt::AlignRight | Qt::AlignTop);

  // Plot style of the Solve types.
  GroupBox1 = new QGroupBox(QStringLiteral("Plot style"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(10, 422, 190, 46);
  GroupBox1->setVisible(false);
  const char* radioText[2] = {"distribution", "log conc"};
  const int radioLeft[2] = {15, 120};
  const int radioWidth[2] = {100, 90};
  for (int i = 0; i < 2; ++i) {
    auto* radio = new QRadioButton(QString::fromLatin1(radioText[i]), GroupBox1);
    radio->setObjectName(QStringLiteral("RadioButton1"));
    radio->setProperty("index", i);
    // Children of a group box are placed in its own coordinates.
    radio->setGeometry(radioLeft[i] - 10, 443 - 422, radioWidth[i], 19);
    radio->setFocusPolicy(Qt::ClickFocus);
    radio->setVisible(false);
    RadioButton1[static_cast<size_t>(i)] = radio;
  }
  RadioButton1[0]->setChecked(true);

  // Series navigator; its label lies above the frame.
  GroupBox2 = new QGroupBox(this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(217, 438, 141, 31);
  GroupBox2->setVisible(false);
  // Narrow arrows leave the label between them room for "series 20 of 20".
  PushButton2 = button(GroupBox2, "PushButton2", QStringLiteral("<"), 219 - 217, 441 - 438, 24, 22, false);
  LabelOverlay = label(this, "LabelOverlay", QStringLiteral("Equilibrium \nseries x of x"), 244, 441, 86, 30);
  shell::setFontPixelSize(LabelOverlay, 10);
  LabelOverlay->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LabelOverlay->setWordWrap(true);
  PushButton3 = button(GroupBox2, "PushButton3", QStringLiteral(">"), 331 - 217, 441 - 438, 24, 22, false);
  PushButton7 = button(this, "PushButton7", QStringLiteral("Show Table"), 237, 443, 100, 20, false);
  windows::setBold(PushButton7);
  setNavigator(GroupBox2, PushButton2, PushButton3, LabelOverlay);

  BevelButtonClear = button(this, "BevelButtonClear", QStringLiteral("clear"), 228, 469, 50, 20, true);
  BevelButtonHelp = button(this, "BevelButtonHelp", QStringLiteral("help"), 278, 469, 45, 20, true);
  BevelButtonKeep = button(this, "BevelButtonKeep", QStringLiteral("keep"), 323, 469, 45, 20, true);
  QPushButton** examples[5] = {&BevelButtonExample1, &BevelButtonExample2, &BevelButtonExample3,
                               &BevelButtonExample4, &BevelButtonExample5};
  for (int k = 0; k < 5; ++k) {
    const QByteArray name = "BevelButtonExample" + QByteArray::number(k + 1);
    *examples[k] = button(this, name.constData(), QStringLiteral("example ") + QString::number(k + 1), 2 + 73 * k,
                          491, 75, 20, true);
  }

  // Tab visits the text fields only, in the order of the form's columns.
  QWidget* order[] = {EditField1,    EditField8,    EditField13,   EditField12,   EditField2[0],
                      EditField2[1], EditField2[2], EditField2[3], EditField2[4], EditField2[5],
                      EditField9,    EditField10,   EditField14,   EditField15,   EditField16};
  for (size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  declareNumeric({EditField1, EditField8, EditField13, EditField12, EditField9, EditField14, EditField15, EditField16});
  declareNumeric({EditField2[0], EditField2[1], EditField2[2], EditField2[3], EditField2[4], EditField2[5], EditField10},
                 platform::Precision::Double);

  // Handlers last, after every control has its initial state.
  // The side-reaction warning follows the text, typed or written by the
  // buffer window.
  connect(EditField10, &QLineEdit::textChanged, this, platform::guarded([this](const QString& text) {
    LabelRangeF0->setVisible(!windows::sideReactionCoefficient(platform::Val(text)));
  }));
  connect(PushButton2, &QPushButton::clicked, this, platform::guarded([this] { PushButton2_Pressed(); }));
  connect(PushButton3, &QPushButton::clicked, this, platform::guarded([this] { PushButton3_Pressed(); }));
  connect(EditField1, &QLineEdit::textChanged, this, platform::guarded([this] { EditField1_TextChanged(); }));
  connect(EditField13, &QLineEdit::textChanged, this,
      platform::guarded([this] { EditField13_TextChanged(); }));
  connect(CheckboxLogK, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckboxLogK_ValueChanged(); }));
  connect(PushButton5, &QPushButton::clicked, this, platform::guarded([this] { PushButton5_Pressed(); }));
  connect(CheckboxmL, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckboxmL_ValueChanged(); }));
  // The pair changes together; one signal per change is enough, and the
  // handler looks only at member 0.
  connect(RadioButton1[0], &QRadioButton::toggled, this,
      platform::guarded([this](bool) { RadioButton1_ValueChanged(); }));
  connect(BevelButtonClear, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonClear_Pressed(); }));
  connect(BevelButtonExample2, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample2_Pressed(); }));
  connect(Checkboxf, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { Checkboxf_ValueChanged(); }));
  connect(EditField16, &QLineEdit::textChanged, this,
      platform::guarded([this] { EditField16_TextChanged(); }));
  connect(BevelButtonKeep, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonKeep_Pressed(); }));
  connect(PushButton6, &QPushButton::clicked, this, platform::guarded([this] { PushButton6_Pressed(); }));
  connect(BevelButtonHelp, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonHelp_Pressed(); }));
  connect(PushButton1, &QPushButton::clicked, this, platform::guarded([this] { PushButton1_Pressed(); }));
  connect(PushButton4, &QPushButton::clicked, this, platform::guarded([this] { PushButton4_Pressed(); }));
  connect(CheckboxpL, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckboxpL_ValueChanged(); }));
  connect(BevelButtonExample1, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample1_Pressed(); }));
  connect(BevelButtonExample3, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample3_Pressed(); }));
  connect(PushButton7, &QPushButton::clicked, this, platform::guarded([this] { PushButton7_Pressed(); }));
  connect(BevelButtonExample4, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample4_Pressed(); }));
  connect(BevelButtonExample5, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample5_Pressed(); }));
}

// ---------------------------------------------------------------- opening

QString WindowKf::composeTitle(bool otherLigandWording) {
  using namespace Module1;
  QString title = name(1);
  if (aN(no2) < 1) title += QStringLiteral(", ") + name(0) + QStringLiteral(" titrant protonation");
  if (F0prime(no2) > 1) {
    const bool other = otherLigandWording && (itype == 11 || itype == 12);
    title += QStringLiteral(", ") + name(5) +
             (other ? QStringLiteral(" additional complexation") : QStringLiteral(" buffer complexation"));
  }
  return title;
}

void WindowKf::opening() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowKf.Opening"));
  raiseButtons({PushButton1, PushButton2, PushButton3, PushButton4, PushButton5, PushButton6, PushButton7});
  // Show Table stands on the row of clear, help and keep, which would cover
  // its foot: it is raised only as far as that row.
  PushButton7->resize(PushButton7->width(), BevelButtonClear->y() - PushButton7->y());
  // Flush right of the main window, pulled left only as far as the display
  // requires.
  placeBesideMain();

  wDavies(no2);
  retrieve(no2);
  mytitle(1) = composeTitle(false);
  {
    const windows::FormFill fill;

    CheckboxLogK->setChecked(Kflog(no2) == 1);
    CheckboxpL->setChecked(pLog(no2) == 1);
    selectRadio(dlc(no2) == 1 ? 1 : 0);
    layoutForType();

  }
  process();
}

void WindowKf::layoutForType() {
  using namespace Module1;
  const int t = itype;
  auto showAll = [](std::initializer_list<QWidget*> ws) {
    for (QWidget* w : ws) w->show();
  };
  auto showmL = [this] {
    CheckboxmL->setChecked(imL == 1);
    CheckboxmL->show();
    StaticText13->setVisible(imL == 1);
    EditField12->setVisible(imL == 1);
  };
  auto showLigandAcid = [this, &showAll] {
    // A ligand pH that was stored as "not a number" reads as the top of
    // the scale.
    if (Kftext(11, no).left(3).compare(QStringLiteral("NAN"), Qt::CaseInsensitive) == 0)
      Kftext(11, no) = QStringLiteral("14.000");
    StaticText10->setText(fractionCaption(Kftext(11, no)));
    showAll({EditField9, StaticText10, Label9, PushButton6, StaticText20});
  };
  auto showSideReactions = [this, &showAll] { showAll({StaticText15, PushButton5}); };
  auto showStyle = [this, &showAll] { showAll({GroupBox1, RadioButton1[0], RadioButton1[1]}); };
  auto showChosen = [this, &showAll] { showAll({StaticText14, CheckboxpL, EditField13, PushButton7}); };

  if (t == 11) {
    StaticText1->hide();
    EditField1->hide();
    StaticText11->setText(QStringLiteral("Other formation function"));
    showSideReactions();
  } else if (t == 12) {
    showAll({StaticText1, EditField1});
    StaticText11->setText(QStringLiteral("Other formation function"));
    showSideReactions();
  } else if (t == 13 || t == 14 || t == 19) {
    if (t == 19) {
      StaticText1->setText(QStringLiteral("Titrant and analyte") + CR + QStringLiteral("will have same mol/L") + CR +
                           QStringLiteral("(see key on plot)"));
      StaticText1->show();
    } else {
      StaticText1->setText(QStringLiteral("Initial metal, mol/L"));
      showAll({StaticText1, EditField1, StaticText9, EditField8});
    }
    showLigandAcid();
    showSideReactions();
    showmL();
  } else if (t == 15 || t == 16) {
    StaticText9->setText(QStringLiteral("Total ligand, mol/L"));
    showAll({StaticText1, EditField1, StaticText9, EditField8});
    showLigandAcid();
    showSideReactions();
    showStyle();
  } else if (t == 17 || t == 18) {
    if (t == 18) showAll({StaticText1, EditField1});
    showLigandAcid();
    showSideReactions();
    showChosen();
    showStyle();
  }
}

// ---------------------------------------------------------------- paint

void WindowKf::paintWindow(platform::Graphics& g) { paintForm(g); }

void WindowKf::paintForm(platform::Graphics& g) {
  using namespace Module1;
  const bool dark = platform::isDarkMode();
  if (dark) g.setDrawingColor(RGB(255, 255, 255));
  if (track) platform::trace(QStringLiteral("Tracking on: WindowKf.Paint"));

  Module1::label(g, QStringLiteral("Kf"), 6, QString(), 0, Kflog(no2));

  if (pLog(no2) == 1)
    StaticText14->setText(iDavies(no2) == 1 ? QStringLiteral("Chosen -log[L]") : QStringLiteral("Chosen pL"));
  else
    StaticText14->setText(QStringLiteral("Chosen [L]"));

  drawNote(g, name(1), nameleft(1));

  const int t = itype;
  if (t == 13 || t == 14 || t == 19) Label10->setVisible(imL == 0);
  overlay();
  if (dark) g.setDrawingColor(RGB(1, 1, 1));
}

// ---------------------------------------------------------------- handlers

void WindowKf::PushButton1_Pressed() { Close(); }

void WindowKf::PushButton2_Pressed() {
  stepSeries(-1);
  followSeries();
}

void WindowKf::PushButton3_Pressed() {
  stepSeries(1);
  followSeries();
}

void WindowKf::followSeries() {
  if (InputWindow* buffer = openInput(Kind::BufferKf)) buffer->retrieve(Module1::no2);
  if (InputWindow* ka = openInput(Kind::Ka)) ka->retrieve(Module1::no2);
}

void WindowKf::PushButton4_Pressed() {
  // The side windows first, so that this window stores what they have just
  // written into its fraction and formation-function fields.
  if (InputWindow* ka = openInput(Kind::Ka)) ka->process();
  if (InputWindow* buffer = openInput(Kind::BufferKf)) buffer->process();
  process();
}

void WindowKf::PushButton5_Pressed() { showWindow(Kind::BufferKf); }

void WindowKf::PushButton6_Pressed() { showWindow(Kind::Ka); }

void WindowKf::PushButton7_Pressed() {
  process();
  // When open, process has already refreshed the table.
  if (!Module1::windowAlphaisopen) showWindow(Kind::Alpha);
}

void WindowKf::BevelButtonHelp_Pressed() { showHelp(); }

void WindowKf::BevelButtonKeep_Pressed() {
  PushButton4->click();
  Module1::textfile(Module1::itype);
}

void WindowKf::BevelButtonClear_Pressed() {
  using namespace Module1;
  {
    const windows::FormFill fill;
    EditField1->setText(QString());
    for (QLineEdit* field : EditField2) field->setText(QString());
    EditField8->setText(QString());
    EditField9->setText(QStringLiteral("1"));
    EditField10->setText(QStringLiteral("1"));
    EditField12->setText(QString());
    EditField13->setText(QString());
    name(1) = QString();
    // The side reactions still stand in the shared state until Apply stores
    // the emptied form.
    mytitle(1) = composeTitle(true);
  }
  PushButton4->click();
}

void WindowKf::CheckboxLogK_ValueChanged() {
  using namespace Module1;
  const bool on = CheckboxLogK->isChecked();
  Kflog(no2) = on ? 1 : 0;
  StaticText8->setText(constantsHeading(on));
  if (doprocess) process();
  else Refresh();
}

void WindowKf::CheckboxpL_ValueChanged() {
  using namespace Module1;
  pLog(no2) = CheckboxpL->isChecked() ? 1 : 0;
  if (doprocess) process();
  else Refresh();
}

void WindowKf::CheckboxmL_ValueChanged() {
  using namespace Module1;
  const bool on = CheckboxmL->isChecked();
  imL = on ? 1 : 0;
  StaticText13->setVisible(on);
  EditField12->setVisible(on);
  if (doprocess) process();
}

void WindowKf::Checkboxf_ValueChanged() { activityBoxChanged(Checkboxf); }

void WindowKf::selectRadio(int member) {
  QRadioButton* radio = RadioButton1[static_cast<size_t>(member)];
  if (radio->isChecked()) {
    Module1::iscale = 0;
    applyRadioState();
  } else {
    radio->setChecked(true);
  }
}

void WindowKf::applyRadioState() {
  using namespace Module1;
  const int before = itype;
  if (RadioButton1[0]->isChecked()) {
    dlc(no) = -1;
    itype = types::inStyle(itype, types::PlotStyle::Distribution, types::Family::MetalLigand);
    if (before == 18 && itype == 17) {
      StaticText1->hide();
      EditField1->hide();
    }
  } else {
    dlc(no) = 1;
    itype = types::inStyle(itype, types::PlotStyle::Log, types::Family::MetalLigand);
    if (before == 17 && itype == 18) {
      StaticText1->show();
      EditField1->show();
    }
  }
}

void WindowKf::RadioButton1_ValueChanged() {
  Module1::iscale = 0;
  applyRadioState();
  if (Module1::doprocess) process();
}

// The total metal and the ionic strength follow into an open species table
// as they are typed, whatever doprocess says; the table's own handlers
// decide whether to act on them.
void WindowKf::EditField1_TextChanged() { announce(windows::SharedField::Total, EditField1->text(), {Kind::Alpha}); }

void WindowKf::EditField13_TextChanged() {
  // The chosen pL or [L] takes effect at the next store.
}

void WindowKf::EditField16_TextChanged() {
  announce(windows::SharedField::IonicStrength, EditField16->text(), {Kind::Alpha});
}

void WindowKf::follow(const windows::FieldNotice& notice) {
  using windows::SharedField;
  switch (notice.field) {
    case SharedField::IonicStrength: windows::copyText(EditField16, notice.text); break;
    case SharedField::Total: windows::copyText(EditField1, notice.text); break;
    case SharedField::Chosen: windows::copyText(EditField13, notice.text); break;
    case SharedField::MetalCharge: windows::copyText(EditField14, notice.text); break;
    case SharedField::LigandPh: StaticText10->setText(fractionCaption(notice.text)); break;
    case SharedField::LigandFraction:
      EditField9->setText(notice.text);
      EditField9->setCursorPosition(0);  // a long number read from its first digit
      break;
    case SharedField::SideReaction:
      if (!notice.text.isEmpty()) EditField10->setText(notice.text);
      EditField10->setCursorPosition(0);
      break;
    case SharedField::ActivityBox: Checkboxf->setChecked(notice.text == QLatin1String("1")); break;
    default: break;
  }
}
