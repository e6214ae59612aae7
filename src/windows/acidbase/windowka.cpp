// The acid-base window: its controls, opening, layout by plot type, paint
// and the handlers of its buttons, boxes and fields. The series routines
// (store, retrieve, process, ...) are in windowka_series.cpp, the examples
// in windowka_examples.cpp.

#include "windows/acidbase/windowka.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "chem/fractions.h"
#include "keep/textfile.h"
#include "platform/application.h"
#include "platform/graphics.h"
#include "platform/numericfield.h"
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

using windows::makeButton;
using windows::makeCheck;
using windows::makeField;
using windows::makeLabel;
using windows::setBold;

// The radio pair as the choice of plot style (the pH and fraction types).
void showPlotStyle(QGroupBox* group, const std::array<QRadioButton*, 2>& radios) {
  group->resize(190, group->height());
  group->show();
  group->setTitle(QStringLiteral("Plot style"));
  radios[0]->show();
  radios[0]->setText(QStringLiteral("distribution"));
  radios[1]->show();
  radios[1]->setText(QStringLiteral("log conc"));
}

// Kw's text in the other entry mode: the converted value, or the text as it
// stands where the value has no finite counterpart there (a log Kw of 1e155,
// the logarithm of a Kw that is not positive), so that the field never reads
// INF or NaN; a log Kw beyond the range stays warned as out of range.
// The value keeps its precision: a logarithm is a Single, a power a Double.
template <typename Value>
QString inOtherMode(const QString& typed, Value converted) {
  return std::isfinite(converted) ? platform::Str(converted) : typed;
}

}  // namespace

WindowKa::WindowKa()
    : Window(QStringLiteral("Acid Dissociation Constants")) {
  createControls();
}

void WindowKa::createControls() {
  // Created in this order so that overlapping controls stack as designed
  // (LabelOverlay above GroupBox2, PushButton6 above both).
  StaticText1 = makeLabel(this, "StaticText1", QStringLiteral("Total acid, mol/L"), 214, 48, 144, 105, false);
  StaticText1->setWordWrap(true);

  GroupBox2 = new QGroupBox(this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(215, 437, 141, 31);
  GroupBox2->setVisible(false);
  // Children of a group box are placed in its own coordinates.
  // Narrow arrows leave the label between them room for "series 20 of 20".
  PushButton2 = makeButton(GroupBox2, "PushButton2", QStringLiteral("<"), 217 - 215, 439 - 437, 24, 22, false);
  PushButton3 = makeButton(GroupBox2, "PushButton3", QStringLiteral(">"), 328 - 215, 439 - 437, 24, 22, false);

  GroupBox1 = new QGroupBox(QStringLiteral("Titrate with"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(7, 422, 205, 46);
  GroupBox1->setVisible(false);
  const char* radioText[2] = {"strong acid", "strong base"};
  const int radioLeft[2] = {12, 113};
  for (int i = 0; i < 2; ++i) {
    auto* radio = new QRadioButton(QString::fromLatin1(radioText[i]), GroupBox1);
    radio->setObjectName(QStringLiteral("RadioButton1"));
    radio->setProperty("index", i);
    radio->setGeometry(radioLeft[i] - 7, 442 - 422, 100, 19);
    radio->setFocusPolicy(Qt::ClickFocus);
    radio->setVisible(false);
    RadioButton1[static_cast<size_t>(i)] = radio;
  }
  RadioButton1[0]->setChecked(true);

  BevelButtonClear = makeButton(this, "BevelButtonClear", QStringLiteral("clear"), 230, 473, 50, 20, true);
  BevelButtonExample2 = makeButton(this, "BevelButtonExample2", QStringLiteral("example 2"), 78, 473, 77, 20, true);
  BevelButtonHelp = makeButton(this, "BevelButtonHelp", QStringLiteral("help"), 279, 473, 45, 20, true);
  CheckboxKw = makeCheck(this, "CheckboxKw", QString(), 80, 277, 20, 20, false);
  EditField12 = makeField(this, "EditField12", QString(), 214, 212, 80, 22, false);
  StaticText15 = makeLabel(this, "StaticText15", QStringLiteral("Initial volume, mL"), 214, 188, 131, 20, false);
  EditField11 = makeField(this, "EditField11", QString(), 214, 177, 80, 22, false);
  StaticText13 = makeLabel(this, "StaticText13", QStringLiteral("Chosen pH"), 214, 153, 134, 20, false);
  EditField8 = makeField(this, "EditField8", QString(), 214, 142, 80, 22, false);
  StaticText9 = makeLabel(this, "StaticText9", QStringLiteral("Titrant, mol/L"), 214, 118, 126, 20, false);
  for (int k = 0; k < 6; ++k) {
    QLineEdit* field = makeField(this, "EditField2", QString(), 70, 37 + 35 * k, 80, 22, true);
    field->setProperty("index", k);
    EditField2[static_cast<size_t>(k)] = field;
  }
  EditFieldKw = makeField(this, "EditFieldKw", QString(), 70, 246, 100, 22, true);
  Checkboxf = makeCheck(this, "Checkboxf", QStringLiteral("f"), 200, 277, 35, 20, true);
  {
    QFont font = Checkboxf->font();
    font.setItalic(true);
    Checkboxf->setFont(font);
  }
  EditField9 = makeField(this, "EditField9", QStringLiteral("0"), 160, 333, 37, 22, false);
  // One line across the window: the fraction comes with all its digits.
  StaticText14 = makeLabel(this, "StaticText14", QStringLiteral("Fraction fully deprotonated ="), 15, 366, 352, 20, false);
  setBold(StaticText14);
  StaticText20 = makeLabel(this, "StaticText20", QStringLiteral("Chosen ionic\nstrength"), 15, 387, 90, 40, false);
  StaticText20->setAlignment(Qt::AlignRight | Qt::AlignTop);
  StaticText20->setWordWrap(true);
  EditField13 = makeField(this, "EditField13", QStringLiteral("0"), 110, 395, 87, 22, false);
  StaticText11 = makeLabel(this, "StaticText11", QStringLiteral("Charge on the fully \nprotonated species"), 15, 325, 140, 40, false);
  StaticText11->setAlignment(Qt::AlignRight | Qt::AlignTop);
  StaticText11->setWordWrap(true);
  CheckboxLogK = makeCheck(this, "CheckboxLogK", QStringLiteral("Log K"), 13, 277, 66, 20, true);
  StaticText8 = makeLabel(this, "StaticText8",
                          QStringLiteral("K values (may use E notation, leave blank if no value)"), 9, 6, 358, 20, true);
  EditField10 = makeField(this, "EditField10", QStringLiteral("0"), 160, 365, 37, 22, false);
  StaticText10 = makeLabel(this, "StaticText10", QStringLiteral("Spectator ion charge"), 15, 365, 140, 22, false);
  StaticText10->setAlignment(Qt::AlignRight | Qt::AlignTop);
  StaticText10->setWordWrap(true);
  CheckboxBuffer = makeCheck(this, "CheckboxBuffer", QStringLiteral("Plot buffer capacity"), 13, 301, 197, 20, true);
  CheckboxmL = makeCheck(this, "CheckboxmL", QStringLiteral("mL"), 153, 277, 46, 20, false);
  PushButton1 = makeButton(this, "PushButton1", QStringLiteral("Close"), 245, 246, 80, 20, true);
  PushButton4 = makeButton(this, "PushButton4", QStringLiteral("Apply"), 245, 277, 80, 20, true);
  LabelEnter = makeLabel(this, "LabelEnter", QStringLiteral("(keyboard = enter)"), 232, 297, 109, 15, true);
  shell::setFontPixelSize(LabelEnter, 10);
  LabelEnter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setApply(PushButton4, LabelEnter);
  BevelButtonKeep = makeButton(this, "BevelButtonKeep", QStringLiteral("keep"), 323, 473, 45, 20, true);
  Label4 = makeWarning(this, "Label4", QStringLiteral("mol/L required"), 215, 95, 154, 21);
  Label4->setWordWrap(true);
  Label5 = makeWarning(this, "Label5", QStringLiteral("mol/L required"), 214, 166, 154, 21);
  Label5->setWordWrap(true);
  Label9 = makeLabel(this, "Label9", QStringLiteral("Graph shows fraction titrated"), 182, 216, 188, 15, false);
  shell::setFontPixelSize(Label9, 12);
  Label10 = makeLabel(this, "Label10", QStringLiteral("Solution pH controlled by buffer."), 173, 199, 193, 25, false);
  shell::setFontPixelSize(Label10, 10);
  Label10->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  EditField1 = makeField(this, "EditField1", QString(), 214, 72, 80, 22, false);
  Label3 = makeWarning(this, "Label3", QStringLiteral("Log Ka are usually negative "), 173, 19, 197, 38);
  Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  BevelButtonExample1 = makeButton(this, "BevelButtonExample1", QStringLiteral("example 1"), 2, 473, 77, 20, true);
  BevelButtonExample3 = makeButton(this, "BevelButtonExample3", QStringLiteral("example 3"), 154, 473, 77, 20, true);
  LabelOverlay = makeLabel(this, "LabelOverlay", QStringLiteral("Equilibrium \nseries x of x"), 242, 440, 85, 30, false);
  shell::setFontPixelSize(LabelOverlay, 10);
  LabelOverlay->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LabelOverlay->setWordWrap(true);
  PushButton6 = makeButton(this, "PushButton6", QStringLiteral("Show Table"), 235, kShowTableTop, 100, 20, false);
  setBold(PushButton6);
  setNavigator(GroupBox2, PushButton2, PushButton3, LabelOverlay);

  // Range warnings: beside each constant field and the Kw field, in the
  // style of the other warnings, narrow enough (two short lines) to stay
  // clear of the right-hand column. They paint their own background, so
  // they stay legible where they meet the fraction-titrated note.
  for (int k = 0; k < 7; ++k) {
    const int top = k < 6 ? 37 + 35 * k : 246;
    const int left = k < 6 ? 152 : 172;
    QLabel* label = makeRangeWarning(this, "LabelRange", left, top - 1, 38, 30);
    label->setProperty("index", k);
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    LabelRange[static_cast<size_t>(k)] = label;
  }
  // Under its field: to the right, the painted examples key runs down past the field.
  LabelRangeI = makeRangeWarning(this, "LabelRangeI", 110, 418, 87, 16);

  // Tab visits the text fields only, in reading order of the form.
  QWidget* order[] = {EditField1,    EditField8,    EditField11,   EditField12,   EditField2[0],
                      EditField2[1], EditField2[2], EditField2[3], EditField2[4], EditField2[5],
                      EditFieldKw,   EditField9,    EditField10,   EditField13};
  for (size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  declareNumeric({EditField1, EditField8, EditField11, EditField12, EditField2[0], EditField2[1], EditField2[2],
                  EditField2[3], EditField2[4], EditField2[5], EditField9, EditField10, EditField13});
  declareNumeric({EditFieldKw}, platform::Precision::Double);
  // A pH whose [H+] the single range cannot hold is marked.
  platform::declareNumeric(EditField11, platform::Precision::Single, windows::usableP);

  // Handlers last, after every control has its initial state.
  connect(PushButton2, &QPushButton::clicked, this, platform::guarded([this] { PushButton2_Pressed(); }));
  connect(PushButton3, &QPushButton::clicked, this, platform::guarded([this] { PushButton3_Pressed(); }));
  // The pair changes together; one signal per change is enough, and the
  // handler looks only at member 0.
  connect(RadioButton1[0], &QRadioButton::toggled, this,
      platform::guarded([this](bool) { RadioButton1_ValueChanged(); }));
  connect(BevelButtonClear, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonClear_Pressed(); }));
  connect(BevelButtonExample2, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample2_Pressed(); }));
  connect(BevelButtonHelp, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonHelp_Pressed(); }));
  connect(CheckboxKw, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckboxKw_ValueChanged(); }));
  connect(EditField11, &QLineEdit::textChanged, this,
      platform::guarded([this] { EditField11_TextChanged(); }));
  connect(Checkboxf, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { Checkboxf_ValueChanged(); }));
  connect(EditField13, &QLineEdit::textChanged, this,
      platform::guarded([this] { EditField13_TextChanged(); }));
  connect(CheckboxLogK, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckboxLogK_ValueChanged(); }));
  connect(CheckboxBuffer, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckboxBuffer_ValueChanged(); }));
  connect(CheckboxmL, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckboxmL_ValueChanged(); }));
  connect(PushButton1, &QPushButton::clicked, this, platform::guarded([this] { PushButton1_Pressed(); }));
  connect(PushButton4, &QPushButton::clicked, this, platform::guarded([this] { PushButton4_Pressed(); }));
  connect(BevelButtonKeep, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonKeep_Pressed(); }));
  connect(EditField1, &QLineEdit::textChanged, this, platform::guarded([this] { EditField1_TextChanged(); }));
  connect(BevelButtonExample1, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample1_Pressed(); }));
  connect(BevelButtonExample3, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample3_Pressed(); }));
  connect(PushButton6, &QPushButton::clicked, this, platform::guarded([this] { PushButton6_Pressed(); }));
}

// ---------------------------------------------------------------- opening

void WindowKa::opening() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowKa.Opening"));
  raiseButtons({PushButton1, PushButton2, PushButton3, PushButton4, PushButton6});

  // Left of an open buffer window (whose pH then controls this one's), else
  // left of an open metal-ligand window, else beside the main window,
  // touching its right edge, inside the display.
  const shell::Dialog* beside = openInput(Kind::BufferKf);
  if (beside != nullptr) Label10->show();
  else beside = openInput(Kind::Kf);
  if (beside != nullptr) placeLeftOf(*beside);
  else placeBesideMain();

  wDavies(no2);
  retrieve(no2);
  mytitle(0) = name(0);
  {
    const windows::FormFill fill;

    // The field shows the stored Kw rather than the text once typed.
    if (Kalog(no2) == 1) {
      CheckboxLogK->setChecked(true);
      EditFieldKw->setText(inOtherMode(Katext(13, no2), Module1::log10(Kw(no2))));
    } else {
      CheckboxLogK->setChecked(false);
      EditFieldKw->setText(platform::Str(Kw(no2)));
    }

    const int t0 = itype;
    if (t0 == 3 || t0 == 4 || t0 == 9 || t0 == 10) selectRadio(ab(no2) == -1 ? 0 : 1);
    else if (t0 >= 5 && t0 <= 8) selectRadio(dlc(no2) == -1 ? 0 : 1);

    // Layout by plot type, read afresh: the radio pair may have switched it.
    const int t = itype;
    if (t == 1) {
      for (QWidget* w : {static_cast<QWidget*>(StaticText13), static_cast<QWidget*>(EditField11),
                         static_cast<QWidget*>(StaticText11), static_cast<QWidget*>(EditField9)})
        w->hide();
      const bool buffer = ibuffercap == 1;
      StaticText1->setVisible(buffer);
      EditField1->setVisible(buffer);
      CheckboxBuffer->setChecked(buffer);
    } else if (t == 2) {
      for (QWidget* w : {static_cast<QWidget*>(StaticText13), static_cast<QWidget*>(EditField11),
                         static_cast<QWidget*>(StaticText11), static_cast<QWidget*>(EditField9)})
        w->hide();
      StaticText1->show();
      EditField1->show();
      CheckboxKw->show();
      CheckboxKw->setChecked(iKw == 1);
      CheckboxBuffer->setChecked(ibuffercap == 1);
    } else if (t == 3 || t == 4 || t == 9 || t == 10) {
      if (t == 10) {
        CheckboxKw->show();
        CheckboxKw->setChecked(iKw == 1);
      }
      if (t == 9) {
        StaticText1->setText(QStringLiteral("Titrant and analyte") + CR + QStringLiteral("will have same mol/L") +
                             CR + QStringLiteral("(see key on plot)"));
      } else {
        StaticText1->setText(QStringLiteral("Initial analyte, mol/L"));
        for (QWidget* w : {static_cast<QWidget*>(EditField1), static_cast<QWidget*>(StaticText9),
                           static_cast<QWidget*>(EditField8), static_cast<QWidget*>(BevelButtonKeep)})
          w->show();
      }
      StaticText1->show();
      StaticText10->show();
      StaticText11->show();
      StaticText13->hide();
      EditField11->hide();
      EditField9->show();
      EditField10->show();
      CheckboxmL->show();
      GroupBox1->resize(205, GroupBox1->height());
      GroupBox1->show();
      RadioButton1[0]->show();
      RadioButton1[1]->show();
      if (imL == 1) {
        CheckboxmL->setChecked(true);
        StaticText15->show();
        EditField12->show();
      } else {
        CheckboxmL->setChecked(false);
      }
      CheckboxBuffer->setChecked(ibuffercap == 1);
    } else if (t == 5 || t == 6) {
      StaticText1->show();
      StaticText10->show();
      StaticText11->show();
      StaticText13->hide();
      EditField1->show();
      EditField9->show();
      EditField10->show();
      showPlotStyle(GroupBox1, RadioButton1);
      CheckboxBuffer->setChecked(ibuffercap == 1);
    } else if (t == 7 || t == 8) {
      PushButton6->show();
      StaticText1->show();
      StaticText11->show();
      StaticText13->setText(QStringLiteral("Chosen pH"));
      StaticText13->show();
      EditField1->show();
      EditField9->show();
      EditField11->show();
      showPlotStyle(GroupBox1, RadioButton1);
      if (t == 7) {
        StaticText1->hide();
        EditField1->hide();
      }
      CheckboxBuffer->setChecked(ibuffercap == 1);
    } else if (t >= 13 && t <= 19) {
      setWindowTitle(QStringLiteral("Ligand Acid Dissociation Constants"));
      StaticText13->setText(QStringLiteral("Fixed pH"));
      StaticText13->show();
      EditField11->show();
      StaticText14->show();
      Checkboxf->show();
      BevelButtonHelp->hide();
      CheckboxBuffer->hide();
    }

  }
  PushButton4->click();
}

// ---------------------------------------------------------------- paint

void WindowKa::paintWindow(platform::Graphics& g) { paintForm(g); }

void WindowKa::paintForm(platform::Graphics& g) {
  using namespace Module1;
  const bool dark = platform::isDarkMode();
  if (dark) g.setDrawingColor(RGB(255, 255, 255));
  if (track) platform::trace(QStringLiteral("Tracking on: WindowKa.Paint"));

  Module1::label(g, QStringLiteral("Ka"), 6, QStringLiteral("Kw"), 1, Kalog(no2));
  if (shown(CheckboxKw)) {
    const QString plotK = QStringLiteral("Plot K");
    subscript(g, plotK, 100, 292);
    subscript(g, QStringLiteral("w"), static_cast<float>(100 + g.textWidth(plotK)), 295);
  }

  const int fs = static_cast<int>(std::trunc(g.fontSize()));
  // The example key is read like the labels around it: at the window's own
  // text size (two sizes smaller its capitals were 7 pixels high), with its
  // lines a text height apart, which keeps it clear of the navigator below.
  const int th = static_cast<int>(std::trunc(g.textHeight()));

  const int t = itype;
  const char* const* key = nullptr;
  static const char* const kTitrationKey[8] = {"Examples",        "H3PO4: \\0,0", "K2HPO4: \\0,2",
                                                "NH4Cl: \\1,-1",   "NH3: \\1,0",   "H3NCH2COO: \\1,0",
                                                "HCl: \\0,-1",     "NaOH: \\0,1"};
  static const char* const kTableKey[8] = {"Examples",  "H3PO4: \\0",     "K2HPO4: \\0", "NH4Cl: \\1",
                                            "NH3: \\1", "H3NCH2COO: \\1", "HCl: \\0",    "NaOH: \\0"};
  if (t == 3 || t == 4 || t == 5 || t == 6 || t == 9 || t == 10) key = kTitrationKey;
  else if (t == 7 || t == 8) key = kTableKey;
  if (key != nullptr)
    for (int k = 1; k <= 8; ++k)
      subscript(g, QString::fromLatin1(key[k - 1]), 214, static_cast<float>(320 + k * th));

  g.setFontSize(fs - 2);
  subscript(g, name(0), static_cast<float>(nameleft(0)), static_cast<float>(Height() - 0.5 * g.textHeight()));

  g.setFontSize(fs + 1);
  if (t == 3 || t == 4 || t == 9 || t == 10) {
    Label9->setVisible(imL == 0);
  } else if (t == 7 || t == 8 || (t >= 13 && t <= 19)) {
    if (iDavies(no2) == 1) {
      StaticText13->hide();
      const QString word = (t == 7 || t == 8) ? QStringLiteral("Chosen ") : QStringLiteral("Fixed ");
      subscript(g, word + symbol_minus + QStringLiteral("log[H+]"), 214, 169);
    } else {
      StaticText13->show();
    }
  }
  g.setFontSize(fs);
  overlay();
  if (dark) g.setDrawingColor(RGB(1, 1, 1));
}

// ---------------------------------------------------------------- handlers

void WindowKa::PushButton1_Pressed() { Close(); }

void WindowKa::PushButton2_Pressed() { stepSeries(-1); }

void WindowKa::PushButton3_Pressed() { stepSeries(1); }

void WindowKa::PushButton4_Pressed() {
  if (!Module1::doprocess) return;
  process();
  if (InputWindow* kf = openInput(Kind::Kf)) kf->process();
  if (InputWindow* buffer = openInput(Kind::BufferKf)) buffer->process();
}

void WindowKa::BevelButtonKeep_Pressed() {
  PushButton4->click();
  // Types 7 and 8 name their species with the labels the species table
  // paints, so the table is shown first.
  if ((Module1::itype == 7 || Module1::itype == 8) && !Module1::windowAlphaisopen) showWindow(Kind::Alpha);
  Module1::textfile(Module1::itype);
}

void WindowKa::BevelButtonHelp_Pressed() { showHelp(); }

void WindowKa::PushButton6_Pressed() {
  process();
  // When open, process has already refreshed the table.
  if (!Module1::windowAlphaisopen) showWindow(Kind::Alpha);
}

void WindowKa::BevelButtonClear_Pressed() {
  using namespace Module1;
  {
    const windows::FormFill fill;
    EditField1->setText(QString());
    for (QLineEdit* field : EditField2) field->setText(QString());
    for (QLineEdit* field : {EditField8, EditField9, EditField10, EditField12}) field->setText(QString());
    EditFieldKw->setText(CheckboxLogK->isChecked() ? QStringLiteral("-14") : QStringLiteral("1e-14"));
    name(0) = QString();
    mytitle(0) = QString();
    if (types::inFamily(itype, types::Family::MetalLigand)) {
      mytitle(1) = name(1);
      if (F0prime(no2) > 1) mytitle(1) = mytitle(1) + QStringLiteral(", ") + name(5) + QStringLiteral(" buffer complexation");
    }
    CheckboxKw->setChecked(true);
    Checkboxf->setChecked(false);
    if (types::inFamily(itype, types::Family::MetalLigand) && EditField11->text().isEmpty()) EditField11->setText(QStringLiteral("14.000"));
    // The unticked box means no corrections: the series and the activity
    // fields follow it, so the plot and the box agree.
    iDavies(no2) = 0;
    wDavies(no2);
  }
  PushButton4->click();
}

void WindowKa::selectRadio(int member) {
  QRadioButton* radio = RadioButton1[static_cast<size_t>(member)];
  if (radio->isChecked()) applyRadioState();
  else radio->setChecked(true);
}

void WindowKa::applyRadioState() {
  using namespace Module1;
  const bool solveType = types::inFamily(itype, types::Family::AcidBase) && types::row(itype).stylePartner != 0;
  const int before = itype;
  if (RadioButton1[0]->isChecked()) {
    if (solveType) dlc(no2) = -1;
    else ab(no2) = -1;
    itype = types::inStyle(itype, types::PlotStyle::Distribution, types::Family::AcidBase);
    if (before == 8 && itype == 7) {
      StaticText1->hide();
      EditField1->hide();
    }
  } else {
    if (solveType) dlc(no2) = 1;
    else ab(no2) = 1;
    itype = types::inStyle(itype, types::PlotStyle::Log, types::Family::AcidBase);
    if (before == 7 && itype == 8) {
      StaticText1->show();
      EditField1->show();
    }
  }
}

void WindowKa::RadioButton1_ValueChanged() {
  Module1::iscale = 0;
  applyRadioState();
  if (Module1::doprocess) process();
}

void WindowKa::CheckboxKw_ValueChanged() {
  Module1::iKw = CheckboxKw->isChecked() ? 1 : 0;
  if (Module1::doprocess) repaintPlot();
}

void WindowKa::Checkboxf_ValueChanged() { activityBoxChanged(Checkboxf); }

void WindowKa::CheckboxLogK_ValueChanged() {
  using namespace Module1;
  const QString kw = EditFieldKw->text();
  if (CheckboxLogK->isChecked()) {
    Kalog(no2) = 1;
    StaticText8->setText(QStringLiteral("Log K values (leave blank if no value)"));
    if (!kw.isEmpty()) EditFieldKw->setText(inOtherMode(kw, Module1::log10(platform::Val(kw))));
  } else {
    Kalog(no2) = 0;
    StaticText8->setText(QStringLiteral("K values (may use E notation, leave blank if no value)"));
    if (!kw.isEmpty()) EditFieldKw->setText(inOtherMode(kw, std::pow(10.0, platform::Val(kw))));
  }
  if (doprocess) process();
  else Refresh();
}

void WindowKa::CheckboxBuffer_ValueChanged() {
  using namespace Module1;
  const bool on = CheckboxBuffer->isChecked();
  ibuffercap = on ? 1 : 0;
  if (itype == 1) {
    StaticText1->setVisible(on);
    EditField1->setVisible(on);
  }
  if (doprocess) process();
}

void WindowKa::CheckboxmL_ValueChanged() {
  using namespace Module1;
  const bool on = CheckboxmL->isChecked();
  imL = on ? 1 : 0;
  StaticText15->setVisible(on);
  EditField12->setVisible(on);
  CheckboxBuffer->setText(on ? QStringLiteral("Plot buffer capacity (dilution)") : QStringLiteral("Plot buffer capacity"));
  if (doprocess) process();
}

// The three text handlers announce their field to the species-table, metal-
// ligand and buffer windows; they process nothing. The total and the chosen
// pH go to the table only in the acid-base types: in the metal-ligand types
// its fields hold the metal's total and a pL.
void WindowKa::EditField1_TextChanged() {
  if (types::inFamily(Module1::itype, types::Family::AcidBase))
    announce(windows::SharedField::Total, EditField1->text(), {Kind::Alpha});
}

void WindowKa::EditField11_TextChanged() {
  if (types::inFamily(Module1::itype, types::Family::AcidBase))
    announce(windows::SharedField::Ph, EditField11->text(), {Kind::Alpha});
}

void WindowKa::EditField13_TextChanged() {
  announce(windows::SharedField::IonicStrength, EditField13->text(), {Kind::Kf, Kind::BufferKf, Kind::Alpha});
}

void WindowKa::follow(const windows::FieldNotice& notice) {
  using windows::SharedField;
  switch (notice.field) {
    case SharedField::IonicStrength: windows::copyText(EditField13, notice.text); break;
    case SharedField::Total: windows::copyText(EditField1, notice.text); break;
    case SharedField::Ph: windows::copyText(EditField11, notice.text); break;
    case SharedField::BufferControlsPh: Label10->setVisible(notice.text == QLatin1String("1")); break;
    default: break;
  }
}
