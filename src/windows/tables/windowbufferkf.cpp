// The buffer window: its controls, opening and closing, paint and the
// handlers of its buttons, boxes and mirrored fields. Record 0 and the text
// record are in windowbufferkf_record.cpp, the examples in
// windowbufferkf_examples.cpp.

#include "windows/tables/windowbufferkf.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "keep/textfile.h"
#include "platform/application.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "plot/frame.h"
#include "shell/typetable.h"
#include "state/module1.h"
#include "windows/common/fieldcopy.h"
#include "windows/common/formcontrols.h"

using Kind = shell::DialogKind;

namespace {

const QString kLogCaption = QStringLiteral("Log K values (leave blank if no value)");
const QString kKCaption = QStringLiteral("K values (may use E notation, leave blank if no value)");

bool otherLigandType(int t) { return t == 11 || t == 12; }

}  // namespace

const QString WindowBufferKf::kNoBufferPh = QStringLiteral("14.000");

WindowBufferKf::WindowBufferKf()
    : Window(QStringLiteral("Other Metal Formation Constants")),
      bufferPh_(kNoBufferPh) {
  createControls();
}

void WindowBufferKf::createControls() {
  using windows::makeButton;
  using windows::makeCheck;
  using windows::makeField;
  using windows::makeLabel;
  auto rightAligned = [](QLabel* l) {
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
  };
  auto rowCaption = [this](const char* name, const char* text, int x, int y) {
    return makeLabel(this, QString::fromLatin1(name), QString::fromLatin1(text), x, y, 52, 20, false);
  };

  PushButton1 = makeButton(this, "PushButton1", QStringLiteral("Close"), 229, 229, 80, 20, true);
  StaticText8 = makeLabel(this, "StaticText8", kLogCaption, 9, 5, 358, 20, true);
  EditField1 = makeField(this, "EditField1", QString(), 200, 70, 80, 22, true);
  EditField2 = makeField(this, "EditField2", QString(), 200, 140, 80, 22, true);
  EditField3 = makeField(this, "EditField3", QString(), 70, 35, 80, 22, true);
  EditField4 = makeField(this, "EditField4", QString(), 70, 70, 80, 22, true);
  EditField5 = makeField(this, "EditField5", QString(), 70, 105, 80, 22, true);
  CheckboxLogK = makeCheck(this, "CheckboxLogK", QStringLiteral("Log K"), 9, 276, 88, 20, true);
  StaticText1 = makeLabel(this, "StaticText1", QStringLiteral("Buffer base form, mol/L"), 193, 46, 182, 20, true);
  StaticText9 = makeLabel(this, "StaticText9", QStringLiteral("Buffer acid form, mol/L"), 193, 116, 173, 20, true);
  StaticText10 = makeLabel(this, "StaticText10", QStringLiteral("Buffer pH ="), 193, 189, 114, 17, true);
  StaticText13 = makeLabel(this, "StaticText13", QStringLiteral("Buffer formation function ="), 10, 303, 333, 17, true);
  windows::setBold(StaticText13);
  StaticText13->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  resultPixels_ = windows::fontPixels(StaticText13);
  BevelButtonClear = makeButton(this, "BevelButtonClear", QStringLiteral("clear"), 265, 367, 50, 20, true);
  BevelButtonExample = makeButton(this, "BevelButtonExample", QStringLiteral("example"), 200, 367, 65, 20, true);
  BevelButtonKeep = makeButton(this, "BevelButtonKeep", QStringLiteral("keep"), 315, 367, 50, 20, true);
  StaticText24 = rightAligned(
      makeLabel(this, "StaticText24", QStringLiteral("charge on the\nbuffer ligand"), 196, 322, 100, 38, false));
  StaticText25 =
      rightAligned(makeLabel(this, "StaticText25", QStringLiteral("Chosen ionic\nstrength"), 2, 361, 90, 38, false));
  StaticText23 = rightAligned(makeLabel(this, "StaticText23", QStringLiteral("Metal charge"), 2, 334, 90, 17, false));
  EditField10 = makeField(this, "EditField10", QStringLiteral("0"), 98, 332, 37, 22, false);
  EditField11 = makeField(this, "EditField11", QStringLiteral("0"), 303, 331, 37, 22, false);
  EditField12 = makeField(this, "EditField12", QStringLiteral("0"), 98, 366, 80, 22, false);
  Checkboxf = makeCheck(this, "Checkboxf", QStringLiteral("f"), 98, 276, 37, 20, true);
  windows::setItalic(Checkboxf);
  // Captions of the constant rows that the paint draws in their place.
  StaticText15 = rowCaption("StaticText15", "Log Kf2", 15, 105);
  StaticText14 = rowCaption("StaticText14", "Log Kf1", 15, 70);
  StaticText20 = rowCaption("StaticText20", "Log Ka", 15, 35);
  windows::setBold(StaticText20);
  StaticText16 = rowCaption("StaticText16", "Log Kf3", 16, 140);
  StaticText17 = rowCaption("StaticText17", "Log Kf4", 16, 175);
  StaticText18 = rowCaption("StaticText18", "Log Kf5", 16, 210);
  StaticText19 = rowCaption("StaticText19", "Log Kf6", 16, 245);
  EditField9 = makeField(this, "EditField9", QString(), 70, 245, 80, 22, true);
  EditField8 = makeField(this, "EditField8", QString(), 70, 210, 80, 22, true);
  EditField7 = makeField(this, "EditField7", QString(), 70, 174, 80, 22, true);
  EditField6 = makeField(this, "EditField6", QString(), 70, 140, 80, 22, true);
  LabelExample = makeLabel(this, "LabelExample", QStringLiteral("identify example"), 203, 390, 163, 12, false);
  shell::setFontPixelSize(LabelExample, 10);
  Label8 = makeLabel(this, "Label8", QStringLiteral("0 = unchanged K"), 264, 353, 101, 15, false);
  shell::setFontPixelSize(Label8, 10);
  Label8->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PushButton4 = makeButton(this, "PushButton4", QStringLiteral("Apply"), 230, 260, 80, 20, true);
  LabelEnter = makeLabel(this, "LabelEnter", QStringLiteral("(keyboard = enter)"), 217, 280, 109, 15, true);
  shell::setFontPixelSize(LabelEnter, 10);
  LabelEnter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setApply(PushButton4, LabelEnter);
  Label9 = makeLabel(this, "Label9", QStringLiteral("This buffer controls solution pH."), 193, 205, 167, 25, true);
  shell::setFontPixelSize(Label9, 10);

  // Tab visits the twelve text fields in their numbered order.
  QWidget* order[] = {EditField1, EditField2, EditField3, EditField4,  EditField5,  EditField6,
                      EditField7, EditField8, EditField9, EditField10, EditField11, EditField12};
  for (size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  declareNumeric({EditField1, EditField2, EditField3, EditField10, EditField11, EditField12});
  declareNumeric({EditField4, EditField5, EditField6, EditField7, EditField8, EditField9}, platform::Precision::Double);

  connect(PushButton1, &QPushButton::clicked, this, platform::guarded([this] { PushButton1_Pressed(); }));
  connect(CheckboxLogK, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckboxLogK_ValueChanged(); }));
  connect(BevelButtonClear, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonClear_Pressed(); }));
  connect(BevelButtonExample, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample_Pressed(); }));
  connect(BevelButtonKeep, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonKeep_Pressed(); }));
  connect(EditField10, &QLineEdit::textChanged, this,
      platform::guarded([this] { EditField10_TextChanged(); }));
  connect(EditField12, &QLineEdit::textChanged, this,
      platform::guarded([this] { EditField12_TextChanged(); }));
  connect(Checkboxf, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { Checkboxf_ValueChanged(); }));
  connect(PushButton4, &QPushButton::clicked, this, platform::guarded([this] { PushButton4_Pressed(); }));
}

QLineEdit* WindowBufferKf::constantField(int k) const {
  QLineEdit* const fields[7] = {EditField3, EditField4, EditField5, EditField6, EditField7, EditField8, EditField9};
  return fields[k];
}

// ---------------------------------------------------------------- opening

void WindowBufferKf::opening() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowBufferKf.Opening"));
  raiseButtons({PushButton1, PushButton4});

  // Left of the acid-base window, whose pH this buffer then controls; else
  // left of the metal-ligand window; else against the main window.
  if (InputWindow* ka = openInput(Kind::Ka)) {
    placeLeftOf(*ka);
    announce(windows::SharedField::BufferControlsPh, QStringLiteral("1"), {Kind::Ka});
  } else if (InputWindow* kf = openInput(Kind::Kf)) {
    placeLeftOf(*kf);
  } else {
    placeBesideMain();
  }

  retrieve(no2);
  wDavies(no2);
  {
    const windows::FormFill fill;
    CheckboxLogK->setChecked(Kflog(no2) == 1);
    // The caption follows the mode even when the box keeps its value (no
    // change event then).
    StaticText8->setText(Kflog(no2) == 1 ? kLogCaption : kKCaption);
    if (otherLigandType(itype)) {
      StaticText1->setText(QStringLiteral("Other ligand, mol/L"));
      StaticText24->setText(QStringLiteral("Charge on          other ligand"));
      for (QWidget* w : {static_cast<QWidget*>(StaticText10), static_cast<QWidget*>(Label9),
                         static_cast<QWidget*>(StaticText9), static_cast<QWidget*>(EditField2),
                         static_cast<QWidget*>(EditField3)})
        w->hide();
    }
    // The metal-ligand titrations.
    if (types::inFamily(itype, types::Family::MetalLigand) && types::row(itype).indicator)
      setWindowTitle(QStringLiteral("Metal and Buffer Equilibria"));
  }
  PushButton4->click();
}

void WindowBufferKf::closing() { announce(windows::SharedField::BufferControlsPh, QStringLiteral("0"), {Kind::Ka}); }

// ---------------------------------------------------------------- paint

void WindowBufferKf::paintWindow(platform::Graphics& g) { paintForm(g); }

void WindowBufferKf::paintForm(platform::Graphics& g) {
  using namespace Module1;
  const bool dark = platform::isDarkMode();
  if (dark) g.setDrawingColor(platform::RGB(255, 255, 255));
  if (track) platform::trace(QStringLiteral("Tracking on: WindowBufferKf.Paint"));
  drawNote(g, name(5), nameleft(5));
  // One caption row for the buffer acid (none for a second ligand), then
  // Kf1..Kf6.
  const QString acid = otherLigandType(itype) ? QString() : QStringLiteral("Ka");
  label(g, acid, 1, QStringLiteral("Kf"), 6, Kflog(no2));
  if (dark) g.setDrawingColor(platform::RGB(1, 1, 1));
}

// ---------------------------------------------------------------- handlers

void WindowBufferKf::PushButton4_Pressed() {
  process();
  if (InputWindow* ka = openInput(Kind::Ka)) ka->process();
  if (InputWindow* kf = openInput(Kind::Kf)) kf->process();
}

void WindowBufferKf::PushButton1_Pressed() { Close(); }

QString WindowBufferKf::ligandTitle() {
  using namespace Module1;
  QString title = name(1);
  if (aN(no2) < 1) title += QStringLiteral(", ") + name(0) + QStringLiteral(" titrant protonation");
  return title;
}

void WindowBufferKf::BevelButtonClear_Pressed() {
  using namespace Module1;
  {
    const windows::FormFill fill;
    for (QLineEdit* field : {EditField1, EditField2}) field->setText(QString());
    for (int k = 0; k < 7; ++k) constantField(k)->setText(QString());
    iDavies(no2) = 0;
    Checkboxf->setChecked(false);
    // The activity controls follow the cleared box at once, as in the other
    // windows.
    wDavies(no2);
    name(5) = QString();
  }
  mytitle(1) = ligandTitle();
  PushButton4->click();
}

void WindowBufferKf::BevelButtonKeep_Pressed() {
  PushButton4->click();
  Module1::textfile(Module1::itype);
}

void WindowBufferKf::CheckboxLogK_ValueChanged() {
  using namespace Module1;
  const bool logMode = CheckboxLogK->isChecked();
  Kflog(no2) = logMode ? 1 : 0;
  StaticText8->setText(logMode ? kLogCaption : kKCaption);
  if (doprocess) process();
  else Refresh();
}

void WindowBufferKf::Checkboxf_ValueChanged() { activityBoxChanged(Checkboxf); }

void WindowBufferKf::EditField10_TextChanged() {
  // The metal-ligand window's metal charge follows this field; nothing is
  // processed.
  announce(windows::SharedField::MetalCharge, EditField10->text(), {Kind::Kf});
}

void WindowBufferKf::EditField12_TextChanged() {
  // The metal-ligand window's ionic strength first, then the acid-base
  // window's; nothing is processed.
  announce(windows::SharedField::IonicStrength, EditField12->text(), {Kind::Kf, Kind::Ka});
}

void WindowBufferKf::follow(const windows::FieldNotice& notice) {
  if (notice.field == windows::SharedField::IonicStrength) windows::copyText(EditField12, notice.text);
  else if (notice.field == windows::SharedField::MetalCharge) windows::copyText(EditField10, notice.text);
}
