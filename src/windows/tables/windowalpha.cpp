// The species table: its controls, opening, paint, the live-field handlers
// and the computation of the rows at the chosen pH or pL.

#include "windows/tables/windowalpha.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "chem/davies.h"
#include "chem/fractions.h"
#include "chem/names.h"
#include "keep/textfile.h"
#include "platform/application.h"
#include "platform/graphics.h"
#include "platform/notices.h"
#include "platform/numericfield.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "plot/frame.h"
#include "state/module1.h"
#include "windows/common/fieldcopy.h"
#include "windows/common/formcontrols.h"
#include "windows/common/numbers.h"

using platform::Str;
using platform::Val;
using Kind = shell::DialogKind;
using windows::SharedField;

namespace {

bool acidType(int t) { return t == 7 || t == 8; }

// A result into its field, shown from its first digit (a long number would
// otherwise show only its end).
void showResult(QLineEdit* field, const QString& text) {
  field->setText(text);
  field->setCursorPosition(0);
}
bool metalType(int t) { return t == 17 || t == 18; }

// The rows a series fills: its species 0..nK, never more than the table and
// the fraction work arrays hold.
int lastSpecies(int bound) { return std::clamp(Module1::nK(Module1::no2), 0, bound); }

}  // namespace

WindowAlpha::WindowAlpha()
    : Window(QStringLiteral("Acid Dissociation")) {
  createControls();
}

void WindowAlpha::createControls() {
  using windows::makeButton;
  using windows::makeField;
  using windows::makeLabel;
  const QString liveEdit = QStringLiteral("Live Edit");

  // The table: fraction and concentration columns, and the row numbers
  // beside them, which stay hidden.
  for (int i = 0; i < kRows; ++i) {
    EditField1[static_cast<size_t>(i)] = makeField(this, "EditField1", QString(), 50, 77 + 30 * i, 120, 22, true);
    EditField1[static_cast<size_t>(i)]->setProperty("index", i);
  }
  for (int i = 0; i < kRows; ++i) {
    EditField2[static_cast<size_t>(i)] = makeField(this, "EditField2", QString(), 226, 77 + 30 * i, 120, 22, true);
    EditField2[static_cast<size_t>(i)]->setProperty("index", i);
  }
  auto rowNumber1 = [this](int i) {
    QLabel* l = makeLabel(this, "StaticText1", Str(i), 22, 79 + 30 * i, i == 1 ? 32 : 30, 20, false);
    l->setProperty("index", i);
    StaticText1[static_cast<size_t>(i)] = l;
  };
  auto rowNumber2 = [this](int i, int top, const QString& text) {
    QLabel* l = makeLabel(this, "StaticText2", text, 194, top, 30, 20, false);
    l->setProperty("index", i);
    StaticText2[static_cast<size_t>(i)] = l;
  };
  rowNumber1(0);
  for (int i = 2; i <= 6; ++i) rowNumber2(i, 79 + 30 * i, Str(i));
  for (int i = 1; i <= 6; ++i) rowNumber1(i);
  rowNumber2(7, 79, QStringLiteral("0"));
  rowNumber2(8, 109, QStringLiteral("1"));

  StaticText6 = makeLabel(this, "StaticText6", QStringLiteral("Protons lost"), 20, 355, 100, 20, true);
  StaticText7 = makeLabel(this, "StaticText7", QStringLiteral("Total L"), 20, 385, 100, 20, false);
  StaticText8 = makeLabel(this, "StaticText8", QStringLiteral("Uncomplexed L"), 20, 415, 100, 20, false);
  StaticText9 = makeLabel(this, "StaticText9", QStringLiteral("[L]"), 20, 443, 100, 20, false);
  for (QLabel* l : {StaticText6, StaticText7, StaticText8, StaticText9}) l->setAlignment(Qt::AlignRight | Qt::AlignTop);
  Label3 = makeLabel(this, "Label3", liveEdit, 265, 465, 36, 36, false);
  StaticText4 = makeLabel(this, "StaticText4", QStringLiteral("Total A, mol/L"), 226, 7, 119, 20, true);
  StaticText3 = makeLabel(this, "StaticText3", QStringLiteral("Chosen pH"), 50, 7, 124, 20, true);
  StaticText5 = makeLabel(this, "StaticText5", QStringLiteral("Dissociation Function, Do"), 20, 318, 100, 34, true);
  StaticText5->setAlignment(Qt::AlignRight | Qt::AlignTop);
  StaticText5->setWordWrap(true);
  Label1 = makeLabel(this, "Label1", liveEdit, 140, 24, 36, 36, true);
  Label2 = makeLabel(this, "Label2", liveEdit, 316, 24, 36, 36, true);
  // Greyed hints: typing in the field beside them takes effect at once.
  for (QLabel* l : {Label1, Label2, Label3}) {
    l->setWordWrap(true);
    l->setEnabled(false);
  }
  EditField5 = makeField(this, "EditField5", QString(), 133, 325, 120, 22, true);
  EditField6 = makeField(this, "EditField6", QString(), 133, 354, 120, 22, true);
  EditField7 = makeField(this, "EditField7", QString(), 133, 384, 120, 22, false);
  EditField8 = makeField(this, "EditField8", QString(), 133, 414, 120, 22, false);
  EditField9 = makeField(this, "EditField9", QString(), 133, 442, 120, 22, false);
  EditField3 = makeField(this, "EditField3", QString(), 50, 31, 80, 22, true);
  EditField4 = makeField(this, "EditField4", QString(), 226, 31, 80, 22, true);
  PushButton1 = makeButton(this, "PushButton1", QStringLiteral("Close"), 266, 341, 80, 20, true);
  BevelButtonKeep = makeButton(this, "BevelButtonKeep", QStringLiteral("keep"), 309, 471, 50, 20, true);
  StaticText10 = makeLabel(this, "StaticText10", QStringLiteral("Chosen ionic\nstrength"), 20, 464, 100, 34, false);
  StaticText10->setAlignment(Qt::AlignRight | Qt::AlignTop);
  Editfield10 = makeField(this, "Editfield10", QString(), 133, 471, 120, 22, false);
  LabelExample = makeLabel(this, "LabelExample", QStringLiteral("See menu Definitions/fractions for details."), 105,
                           497, 260, 12, true);
  LabelExample->setAlignment(Qt::AlignRight | Qt::AlignTop);
  shell::setFontPixelSize(LabelExample, 10);
  StaticText11 = makeLabel(this, "StaticText11",
                           QStringLiteral("Fraction free ligand\nfully deprotonated\nwas chosen as 1."), 256, 417,
                           114, 47, false);
  shell::setFontPixelSize(StaticText11, 11);

  // Tab visits the inputs first, then the table row by row, then the results.
  std::vector<QWidget*> order{EditField3, EditField4};
  for (int r = 0; r < kRows; ++r) {
    order.push_back(EditField1[static_cast<size_t>(r)]);
    order.push_back(EditField2[static_cast<size_t>(r)]);
  }
  for (QWidget* w : {EditField5, EditField6, EditField7, EditField8, EditField9, Editfield10}) order.push_back(w);
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  // The fields typed in; the others show results.
  declareNumeric({EditField4});
  // A chosen value or ionic strength the table cannot use is marked.
  platform::declareNumeric(EditField3, platform::Precision::Single, windows::usableP);
  platform::declareNumeric(Editfield10, platform::Precision::Single, windows::usableIonicStrength);

  connect(EditField3, &QLineEdit::textChanged, this, platform::guarded([this] { EditField3_TextChanged(); }));
  connect(EditField4, &QLineEdit::textChanged, this, platform::guarded([this] { EditField4_TextChanged(); }));
  connect(PushButton1, &QPushButton::clicked, this, platform::guarded([this] { PushButton1_Pressed(); }));
  connect(BevelButtonKeep, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonKeep_Pressed(); }));
  connect(Editfield10, &QLineEdit::textChanged, this,
      platform::guarded([this] { Editfield10_TextChanged(); }));
}

// ---------------------------------------------------------------- opening

void WindowAlpha::opening() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowAlpha.Opening"));
  raiseButtons({PushButton1});

  // Beside the input window it serves: the metal-ligand window first, else
  // the acid-base window, else against the main window.
  if (InputWindow* kf = openInput(Kind::Kf)) {
    placeLeftOf(*kf);
    LabelExample->setText(QStringLiteral("See menu Definitions/Metal ligand fractions for details."));
  } else if (InputWindow* ka = openInput(Kind::Ka)) {
    placeLeftOf(*ka);
    LabelExample->setText(QStringLiteral("See menu Definitions/Acid alpha fractions for details."));
  } else {
    placeBesideMain();
    LabelExample->setText(QString());
  }
  windows::fitFontPixelSize(LabelExample, 10);

  retrieve(no2);
  process();
}

// ---------------------------------------------------------------- paint

void WindowAlpha::paintWindow(platform::Graphics& g) { paintTable(g); }

void WindowAlpha::paintTable(platform::Graphics& g) {
  using namespace Module1;
  const bool dark = platform::isDarkMode();
  if (dark) g.setDrawingColor(platform::RGB(255, 255, 255));
  if (track) platform::trace(QStringLiteral("Tracking on: WindowAlpha.Paint"));

  // Each label lies one text height below the top edge of its row.
  const int P = static_cast<int>(std::trunc(g.textHeight() + 77));
  auto rowY = [P](int row) { return static_cast<float>(P + 30 * row); };
  const int t = itype;
  if (acidType(t)) {
    // Row i holds the species that has lost i protons.
    const int n = lastSpecies(std::min(a.upper(), kRows - 1));
    for (int i = 0; i <= n; ++i) {
      const int protons = n - i;
      const QString species = chem::acidSpeciesName(protons, chargeH(no2) - i);
      subscript(g, QStringLiteral("[") + species + QStringLiteral("]"), 178, rowY(i));
      HA(protons, no2) = species;  // the keep record names its rows with these
    }
    for (int j = 0; j <= n; ++j) subscript(g, symbol_alpha + Str(j), 27, rowY(j));
  } else if (metalType(t)) {
    const int n = lastSpecies(std::min(d.upper(), kRows - 2));
    for (int i = 0; i <= n; ++i) {
      const QString complex = i == 0 ? QStringLiteral("[M]")
                              : i == 1 ? QStringLiteral("[ML]")
                                       : QStringLiteral("[ML") + Str(i) + QStringLiteral("]");
      subscript(g, complex, 190, rowY(i));
    }
    const bool otherRow = F0prime(no2) > 1;
    // The metal held by the buffer or second ligand, one row further down.
    if (otherRow)
      subscript(g, QStringLiteral("[MBuffer]"), static_cast<float>(190 - g.textWidth(QStringLiteral("fer]"))),
                rowY(n + 1));
    for (int j = 0; j <= n; ++j) subscript(g, symbol_delta + Str(j), 27, rowY(j));
    if (otherRow) subscript(g, symbol_delta, 27, rowY(n + 1));
  }
  if (dark) g.setDrawingColor(platform::RGB(1, 1, 1));
}

void WindowAlpha::showFieldsForType() {
  using namespace Module1;
  const int t = itype;
  const bool activity = iDavies(no2) == 1;
  if (acidType(t)) {
    setWindowTitle(QStringLiteral("Acid Dissociation"));
    StaticText3->setText(activity ? QStringLiteral("Chosen ") + symbol_minus + QStringLiteral("log[H+]")
                                  : QStringLiteral("Chosen pH"));
    StaticText4->setText(QStringLiteral("Total A, mol/L"));
    StaticText5->setText(QStringLiteral("Dissociation Function, Do"));
    StaticText6->setText(QStringLiteral("Protons lost"));
    StaticText8->setText(QStringLiteral("pH"));
    for (QWidget* w : {static_cast<QWidget*>(Editfield10), static_cast<QWidget*>(StaticText10),
                       static_cast<QWidget*>(Label3), static_cast<QWidget*>(EditField8),
                       static_cast<QWidget*>(StaticText8)})
      w->setVisible(activity);
    for (QWidget* w : {static_cast<QWidget*>(StaticText7), static_cast<QWidget*>(EditField7),
                       static_cast<QWidget*>(StaticText9), static_cast<QWidget*>(EditField9),
                       static_cast<QWidget*>(StaticText11)})
      w->hide();
  } else if (metalType(t)) {
    setWindowTitle(QStringLiteral("Metal Ligand Formation"));
    StaticText3->setText(activity ? QStringLiteral("Chosen ") + symbol_minus + QStringLiteral("log[L]")
                                  : QStringLiteral("Chosen pL"));
    for (QWidget* w : {static_cast<QWidget*>(Editfield10), static_cast<QWidget*>(StaticText10),
                       static_cast<QWidget*>(Label3)})
      w->setVisible(activity);
    StaticText4->setText(QStringLiteral("Total M, mol/L"));
    StaticText5->setText(QStringLiteral("Formation Function, Fo"));
    StaticText6->setText(QStringLiteral("Ligands gained"));
    StaticText8->setText(QStringLiteral("Uncomplexed L"));
    for (QWidget* w : {static_cast<QWidget*>(StaticText7), static_cast<QWidget*>(EditField7),
                       static_cast<QWidget*>(StaticText8), static_cast<QWidget*>(EditField8),
                       static_cast<QWidget*>(EditField9), static_cast<QWidget*>(StaticText9)})
      w->show();
  }
}

// ---------------------------------------------------------------- computation

void WindowAlpha::process() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowAlpha.process"));
  davies(no2);
  {
    const windows::FormFill fill;
    for (int j = 0; j < kRows; ++j) {
      EditField1[static_cast<size_t>(j)]->setText(QString());
      EditField2[static_cast<size_t>(j)]->setText(QString());
    }
    if (acidType(itype)) processAcid();
    else if (metalType(itype)) processMetal();
    windows::fitFieldFonts({EditField1.begin(), EditField1.end()});
    windows::fitFieldFonts({EditField2.begin(), EditField2.end()});
    windows::fitFieldFonts({EditField5, EditField6, EditField7, EditField8, EditField9});
    showFieldsForType();
  }
  Refresh();
  repaintPlot();
}

void WindowAlpha::processAcid() {
  using namespace Module1;
  const QString chosen = EditField3->text();
  // An empty choice is pH 0; one the table cannot use (marked in its field)
  // leaves [H+] as it was.
  if (chosen.isEmpty()) H(no2) = 1;
  else if (const std::optional<double> h = windows::fromP(chosen)) H(no2) = *h;
  platform::showLater(alpha(windows::toSingle(H(no2)), no2));

  const int n = lastSpecies(std::min(a.upper(), kRows - 1));
  const double total = C(no2);
  for (int j = 0; j <= n; ++j) {
    showResult(EditField1[static_cast<size_t>(j)], windows::resultText(a(j)));
    showResult(EditField2[static_cast<size_t>(j)], windows::resultText(total * a(j)));
  }
  showResult(EditField5, windows::resultText(D0));
  showResult(EditField6, windows::resultText(nH(no2)));
  // The pH on the activity scale; alpha may just have switched the
  // corrections off, and the field is then hidden with its old text.
  if (iDavies(no2) == 1) {
    float pHa = -Module1::log10(H(no2) * static_cast<double>(f(1)));
    if (pHa == 0) pHa = 0;  // no "-0"
    showResult(EditField8, windows::resultText(pHa));
  }
}

void WindowAlpha::processMetal() {
  using namespace Module1;
  const QString chosen = EditField3->text();
  // The chosen value is a pL here, whatever the metal-ligand window's field
  // holds.
  if (chosen.isEmpty()) L(no2) = 1;
  else if (const std::optional<double> l = windows::fromP(chosen)) L(no2) = windows::toSingle(*l);
  platform::showLater(delta(L(no2), no2));

  const int n = lastSpecies(std::min(d.upper(), kRows - 2));
  const double total = CM(no2);
  for (int i = 0; i <= n; ++i) {
    showResult(EditField1[static_cast<size_t>(i)], windows::resultText(d(i)));
    showResult(EditField2[static_cast<size_t>(i)], windows::resultText(total * d(i)));
  }
  // The metal bound by the buffer or second ligand.
  if (F0prime(no2) > 1) {
    const double other = (F0prime(no2) - 1) / F0;
    showResult(EditField1[static_cast<size_t>(n + 1)], windows::resultText(other));
    showResult(EditField2[static_cast<size_t>(n + 1)], windows::resultText(total * other));
  }
  showResult(EditField5, windows::resultText(F0));
  showResult(EditField6, windows::resultText(nL(no2)));
  // Ligand not bound to the metal: the free ligand over its fully
  // deprotonated fraction. With no such fraction (aN = 0) there is no
  // finite value, and the fields stay empty.
  const double unbound = static_cast<double>(L(no2)) / aN(no2);
  const float bound = CM(no2) * nL(no2);
  showResult(EditField7, windows::resultText(unbound + bound));
  showResult(EditField8, windows::resultText(unbound));
  showResult(EditField9, windows::resultText(L(no2)));
  StaticText11->setVisible(aN(no2) == 1.0f);
}

void WindowAlpha::retrieve(int series) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowAlpha.retrieve, ") + Str(series));
  const windows::FormFill fill;
  EditField3->setText(cursor_pos);
  Editfield10->setText(windows::ionicStrengthText(series));
  // A total the series refused comes back as typed, marked.
  if (acidType(itype)) EditField4->setText(windows::fieldText(Katext(1, series), C(series)));
  else if (metalType(itype)) EditField4->setText(windows::fieldText(Kftext(1, series), CM(series)));
}

// ---------------------------------------------------------------- handlers

void WindowAlpha::EditField3_TextChanged() {
  using namespace Module1;
  if (!doprocess) return;
  const QString text = EditField3->text();
  cursor_pos = text;
  const int t = itype;
  if (acidType(t) || metalType(t)) {
    // The plot marks the chosen value only while it stands for a positive
    // concentration ([H+] or [L] as this table computes it); one the table
    // refuses marks nothing.
    double chosen = 1.0;
    if (!text.isEmpty()) chosen = windows::fromP(text).value_or(0.0);
    if (metalType(t)) chosen = windows::toSingle(chosen);
    icursor = chosen > 0 ? 1 : 0;
  }
  if (acidType(t)) announce(SharedField::Ph, text, {Kind::Ka});
  // Types 17 and 18: the metal-ligand window's chosen-ligand field takes
  // the pL, as a concentration when its pL box is clear (a pL beyond the
  // double range has no concentration to show).
  if (metalType(t)) {
    if (pLog(no2) == 1) announce(SharedField::Chosen, text, {Kind::Kf});
    else if (const std::optional<double> concentration = windows::fromP(text))
      announce(SharedField::Chosen, Str(*concentration), {Kind::Kf});
  }
  process();
}

void WindowAlpha::EditField4_TextChanged() {
  using namespace Module1;
  if (!doprocess) return;
  const QString text = EditField4->text();
  // The total is the series' own, as typed and as a number: one the series
  // refuses comes back as typed.
  if (acidType(itype)) {
    Katext(1, no2) = text;
    windows::storeTyped(C(no2), text);
    announce(SharedField::Total, text, {Kind::Ka});
  } else if (metalType(itype)) {
    Kftext(1, no2) = text;
    windows::storeTyped(CM(no2), text);
    announce(SharedField::Total, text, {Kind::Kf});
  }
  process();
}

void WindowAlpha::Editfield10_TextChanged() {
  using namespace Module1;
  if (!doprocess) return;
  const QString text = Editfield10->text();
  windows::storeIonicStrength(no2, text);
  // The metal-ligand window's ionic-strength field first, then the
  // acid-base window's.
  announce(SharedField::IonicStrength, text, {Kind::Kf, Kind::Ka});
  process();
}

void WindowAlpha::follow(const windows::FieldNotice& notice) {
  switch (notice.field) {
    case SharedField::IonicStrength: windows::copyText(Editfield10, notice.text); break;
    case SharedField::Total: windows::copyText(EditField4, notice.text); break;
    case SharedField::Ph: windows::copyText(EditField3, notice.text); break;
    default: break;
  }
}

void WindowAlpha::PushButton1_Pressed() { Close(); }

void WindowAlpha::BevelButtonKeep_Pressed() { Module1::textfile(Module1::itype); }
