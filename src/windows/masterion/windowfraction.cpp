// The species table: its controls, opening, layout step, paint and live
// fields; the rows it shows come from chem/tablerows.*.

#include "windows/masterion/windowfraction.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <optional>

#include "chem/davies.h"
#include "chem/tablerows.h"
#include "keep/textfile.h"
#include "platform/application.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "plot/frame.h"
#include "state/module1.h"
#include "windows/common/fieldcopy.h"
#include "windows/common/formcontrols.h"
#include "windows/common/numbers.h"
#include "windows/masterion/windowk.h"

using platform::Str;

namespace {

bool masterType(int t) { return t == 27 || t == 28; }
bool redoxType(int t) { return t == 37 || t == 38; }

}  // namespace

WindowFraction::WindowFraction() : Window(QStringLiteral("Species Concentrations")) { createControls(); }

void WindowFraction::createControls() {
  using windows::makeButton;
  using windows::makeField;
  using windows::makeLabel;
  PushButton1 = makeButton(this, "PushButton1", QStringLiteral("Close"), 14, 405, 80, 20, true);
  BevelButtonKeep = makeButton(this, "BevelButtonKeep", QStringLiteral("keep"), 194, 410, 50, 20, true);
  StaticText1 = makeLabel(this, "StaticText1", QStringLiteral("Chosen pH"), 158, 13, 91, 20, false);
  EditField1 = makeField(this, "EditField1", QString(), 156, 37, 80, 22, false);
  StaticText8 = makeLabel(this, "StaticText8", QStringLiteral("Live Edit"), 112, 30, 36, 36, true);
  StaticText8->setWordWrap(true);
  StaticText8->setEnabled(false);
  EditField3 = makeField(this, "EditField3", QString(), 14, 37, 80, 22, true);
  StaticText3 = makeLabel(this, "StaticText3", QStringLiteral("Chosen pX"), 15, 13, 93, 20, true);
  for (int i = 0; i < kRows; ++i) {
    QLabel* l = makeLabel(this, "StaticText2", Str(i), 20, 76 + 30 * i, 75, 20, false);
    l->setProperty("index", i);
    StaticText2[static_cast<size_t>(i)] = l;
  }
  for (int i = kRows - 1; i >= 0; --i) {
    QLineEdit* f = makeField(this, "EditField2", QString(), 100, 74 + 30 * i, 120, 22, true);
    f->setProperty("index", i);
    EditField2[static_cast<size_t>(i)] = f;
  }
  LabelExample = makeLabel(this, "LabelExample", QStringLiteral("See menu Definitions/fractions for details."), 0, 437,
                           245, 12, true);
  LabelExample->setAlignment(Qt::AlignRight | Qt::AlignTop);
  shell::setFontPixelSize(LabelExample, 10);
  LabelRange1 = makeRangeWarning(this, "LabelRange1", 156, 60, 80, 13);
  LabelRange3 = makeRangeWarning(this, "LabelRange3", 14, 60, 80, 13);
  declareNumeric({EditField1, EditField3});

  // Tab visits the two live fields, then the value column from row 0.
  QWidget* previous = EditField1;
  QWidget::setTabOrder(EditField3, EditField1);
  for (QLineEdit* f : EditField2) {
    QWidget::setTabOrder(previous, f);
    previous = f;
  }

  connect(PushButton1, &QPushButton::clicked, this, platform::guarded([this] { PushButton1_Pressed(); }));
  connect(BevelButtonKeep, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonKeep_Pressed(); }));
  connect(EditField1, &QLineEdit::textChanged, this, platform::guarded([this] { EditField1_TextChanged(); }));
  connect(EditField3, &QLineEdit::textChanged, this, platform::guarded([this] { EditField3_TextChanged(); }));
}

// ---------------------------------------------------------------- opening

void WindowFraction::opening() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowFraction.Opening"));
  raiseButtons({PushButton1});
  shell::Dialog* redox = windowEisopen ? shell::Dialog::live(shell::DialogKind::E) : nullptr;
  if (WindowK* k = WindowK::ifOpen()) {
    placeLeftOf(*k);
    LabelExample->setText(QString());
  } else if (redox != nullptr) {
    placeLeftOf(*redox);
    LabelExample->setText(QStringLiteral("See menu Definitions/Redox fractions for details."));
  } else {
    placeBesideMain();
    LabelExample->setText(QString());
  }
  retrieve(no2);
  process();
}

// ---------------------------------------------------------------- layout and paint

void WindowFraction::Refresh() {
  layoutTable();
  InputWindow::Refresh();
}

void WindowFraction::layoutTable() {
  using namespace Module1;
  icursor = 1;
  const int t = itype;
  if (masterType(t)) {
    const bool activity = iDavies(no2) == 1;
    StaticText1->setText(QStringLiteral("Ionic strength"));
    StaticText1->setVisible(activity);
    EditField1->setVisible(activity);
    StaticText3->setText(chem::masterIonChosenCaption(masterion(no2), activity));
  } else if (redoxType(t)) {
    StaticText1->show();
    EditField1->show();
    StaticText3->setText(QStringLiteral("Chosen E"));
    setWindowTitle(QStringLiteral("Species Fractions"));
  }
}

void WindowFraction::paintWindow(platform::Graphics& g) { paintForm(g); }

void WindowFraction::paintForm(platform::Graphics& g) {
  using namespace Module1;
  const bool dark = platform::isDarkMode();
  if (dark) g.setDrawingColor(platform::RGB(255, 255, 255));
  if (track) platform::trace(QStringLiteral("Tracking on: WindowFraction.Paint"));
  const bool master = masterType(itype);
  if (master || redoxType(itype)) {
    const int x = master ? 10 : 15;
    const int y0 = static_cast<int>(std::trunc(g.textHeight() + (master ? 76 : 77)));
    const chem::SpeciesTable captions = rows(QString());
    for (int i = 0; i < captions.count; ++i)
      subscript(g, QStringLiteral("[") + captions.rows[static_cast<size_t>(i)].species + QStringLiteral("]"), x,
                static_cast<float>(y0 + 30 * i));
  }
  if (dark) g.setDrawingColor(platform::RGB(1, 1, 1));
}

// ---------------------------------------------------------------- rows

chem::SpeciesTable WindowFraction::rows(const QString& chosen) {
  using namespace Module1;
  if (masterType(itype)) return chem::masterIonSpeciesTable(no, no2, chosen);
  if (redoxType(itype)) return chem::redoxSpeciesTable(no, chosen);
  return {};
}

void WindowFraction::process() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowFraction.process"));
  davies(no);
  {
    const windows::FormFill fill;
    const chem::SpeciesTable table = rows(cursor_pos);
    for (size_t i = 0; i < EditField2.size(); ++i) EditField2[i]->setText(table.rows[i].text);
    unshown_ = table.unshown;
    // Shown from their first digit, in a font small enough to show the
    // exponent too: a value cut short could hide it.
    for (QLineEdit* field : EditField2) field->setCursorPosition(0);
    windows::fitFieldFonts({EditField2.begin(), EditField2.end()});
  }
  Refresh();
  updateWarnings();
  repaintPlot();
}

void WindowFraction::retrieve(int series) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowFraction.retrieve, ") + Str(series));
  const windows::FormFill fill;
  EditField3->setText(cursor_pos);
  if (masterType(itype)) EditField1->setText(windows::ionicStrengthText(series));
  else if (redoxType(itype)) EditField1->setText(windows::fieldText(EEtext(0, 1, series), pH(series)));
}

// The ionic strength or pH that the series cannot take, and the chosen value
// at which a concentration has no finite value (the table leaves it empty),
// are told beside their fields.
void WindowFraction::updateWarnings() {
  using namespace Module1;
  const QString text = EditField1->text();
  const bool unusable = masterType(itype)  ? !windows::ionicStrength(text).has_value()
                        : redoxType(itype) ? !windows::typedSingle(text).has_value()
                                           : false;
  LabelRange1->setVisible(unusable && shown(EditField1));
  LabelRange3->setVisible(unshown_);
}

// ---------------------------------------------------------------- handlers

void WindowFraction::EditField1_TextChanged() {
  using namespace Module1;
  if (!doprocess) return;
  const QString text = EditField1->text();
  if (masterType(itype)) {
    windows::storeIonicStrength(no2, text);
    announce(windows::SharedField::IonicStrength, text, {shell::DialogKind::K});
  } else if (redoxType(itype)) {
    windows::storeTyped(pH(no2), text);
    // The series' record of the pH as typed, as the redox window keeps it.
    EEtext(0, 1, no2) = text;
    announce(windows::SharedField::Ph, text, {shell::DialogKind::E});
  }
  process();
}

void WindowFraction::EditField3_TextChanged() {
  using namespace Module1;
  if (!doprocess) return;
  const QString text = EditField3->text();
  cursor_pos = text;
  if (redoxType(itype)) announce(windows::SharedField::Chosen, text, {shell::DialogKind::E});
  else if (masterType(itype)) announce(windows::SharedField::Chosen, text, {shell::DialogKind::K});
  process();
}

void WindowFraction::follow(const windows::FieldNotice& notice) {
  if (notice.field == windows::SharedField::IonicStrength) windows::copyText(EditField1, notice.text);
}

void WindowFraction::PushButton1_Pressed() { Close(); }

void WindowFraction::BevelButtonKeep_Pressed() { Module1::textfile(Module1::itype); }
