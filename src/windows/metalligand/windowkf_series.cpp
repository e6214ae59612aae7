// The metal-ligand window's series routines: store and retrieve one series
// between the form and the shared state, process it (warnings, the free-
// ligand solver, the chosen pL, the refreshes of the other windows), the
// series navigator and the activity fields.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "chem/davies.h"
#include "chem/fractions.h"
#include "chem/ligandsolver.h"
#include "platform/dialogs.h"
#include "platform/notices.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "state/module1.h"
#include "windows/common/numbers.h"
#include "windows/metalligand/windowkf.h"

using platform::Str;
using platform::Val;
using Kind = shell::DialogKind;

namespace {

// The ligand pH of the record: the pH of series no's [H+], or the top of
// the scale when the series has none (0 has no logarithm).
QString ligandPh(double h) {
  if (!(h > 0) || !std::isfinite(h)) return QStringLiteral("14.000");
  float pH = -Module1::log10(h);
  if (pH == 0) pH = 0;  // no "-0"
  return platform::Format(pH, QStringLiteral("-##.000"));
}

}  // namespace

// ---------------------------------------------------------------- store

void WindowKf::store(int s) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowKf.store, ") + Str(s));
  Kflog(s) = CheckboxLogK->isChecked() ? 1 : 0;
  pLog(s) = CheckboxpL->isChecked() ? 1 : 0;
  windows::storeTyped(CM(s), EditField1->text());
  windows::storeTyped(CL(s), EditField8->text());
  windows::storeTyped(aN(s), EditField9->text());
  if (const std::optional<double> coefficient = windows::sideReactionCoefficient(Val(EditField10->text())))
    F0prime(s) = *coefficient;
  windows::storeTyped(mL(s), EditField12->text());
  // The chosen ligand; an empty field, or a value single precision cannot
  // hold, leaves the series' [L] as it was.
  const QString chosen = EditField13->text();
  if (!chosen.isEmpty()) {
    const std::optional<double> typed =
        pLog(no2) == 1 ? windows::fromP(chosen) : std::optional<double>(windows::typedSingle(chosen));
    if (typed) L(s) = windows::toSingle(*typed);
  }
  chargeM(s) = windows::truncatedInt(Val(EditField14->text()));
  chargeL(s) = windows::truncatedInt(Val(EditField15->text()));
  windows::storeIonicStrength(s, EditField16->text());

  applyActivityBox(Checkboxf, s,
                   {{chargeM(s), QStringLiteral("A metal charge of ") + EditField14->text() +
                                     QStringLiteral("  is too large for acitivity corrections!")},
                    {chargeL(s), QStringLiteral("A ligand charge of ") + EditField15->text() +
                                     QStringLiteral(" is too large for activity corrections!")}});

  const bool logMode = Kflog(s) == 1;
  // A constant double precision cannot hold keeps the value it had.
  for (int j = 1; j <= 6; ++j) {
    const QString text = EditField2[static_cast<size_t>(j - 1)]->text();
    if (text.isEmpty()) Kf(j, s) = 0;
    else if (const std::optional<double> k = windows::typedDoubleConstant(text, logMode)) Kf(j, s) = *k;
  }
  nK(s) = 0;
  for (int j = 1; j <= 6; ++j)
    if (Kf(j, s) > 0) nK(s) = j;

  Kftext(0, s) = name(1);
  Kftext(1, s) = EditField1->text();
  for (int k = 0; k < 6; ++k) Kftext(k + 2, s) = EditField2[static_cast<size_t>(k)]->text();
  Kftext(8, s) = EditField8->text();
  Kftext(9, s) = EditField9->text();
  Kftext(10, s) = EditField10->text();
  Kftext(11, s) = ligandPh(H(no));
  Kftext(12, s) = EditField12->text();
  Kftext(13, s) = chosen;
  Kftext(14, s) = EditField14->text();
  Kftext(15, s) = EditField15->text();
  Kftext(16, s) = Str(nameleft(1));

  // The ionic strength and the metal charge are one value for the whole
  // family: the open side windows show what this form holds.
  {
    const windows::FormFill fill;
    using windows::SharedField;
    announce(SharedField::IonicStrength, EditField16->text(), {Kind::BufferKf});
    announce(SharedField::MetalCharge, EditField14->text(), {Kind::BufferKf});
    announce(SharedField::IonicStrength, EditField16->text(), {Kind::Ka, Kind::Alpha});
  }

  davies(s);
  shareActivitySettings(s, types::Family::MetalLigand);
}

// ---------------------------------------------------------------- retrieve

void WindowKf::retrieve(int s) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowKf.retrieve, ") + Str(s));
  const windows::FormFill fill;
  CheckboxLogK->setChecked(Kflog(s) == 1);
  // The heading follows the mode also when the box keeps its value (no
  // change event then).
  StaticText8->setText(constantsHeading(Kflog(s) == 1));
  CheckboxpL->setChecked(pLog(s) == 1);
  const bool davies = iDavies(s) == 1;
  Checkboxf->setChecked(davies);
  StaticText19->setVisible(davies);
  EditField16->setVisible(davies);
  name(1) = Kftext(0, s);
  EditField1->setText(Kftext(1, s));
  for (int k = 0; k < 6; ++k) EditField2[static_cast<size_t>(k)]->setText(Kftext(k + 2, s));
  EditField8->setText(Kftext(8, s));
  EditField9->setText(Kftext(9, s));
  EditField10->setText(Kftext(10, s));
  // The two side-reaction values are often long results of the other
  // windows: shown from their first digit.
  EditField9->setCursorPosition(0);
  EditField10->setCursorPosition(0);
  EditField12->setText(Kftext(12, s));
  EditField13->setText(Kftext(13, s));
  EditField14->setText(Kftext(14, s));
  EditField15->setText(Kftext(15, s));
  EditField16->setText(windows::ionicStrengthText(s));
  nameleft(1) = windows::truncatedInt(Val(Kftext(16, s)));
  Refresh();
}

// ---------------------------------------------------------------- process

void WindowKf::updateWarnings() {
  using namespace Module1;
  Label4->setVisible(CM(no2) <= 0 && shown(EditField1));
  Label5->setVisible(CL(no2) <= 0 && shown(EditField8));
  LabelRangeI->setVisible(Checkboxf->isChecked() && !windows::ionicStrength(EditField16->text()));
}

void WindowKf::solveFreeLigand() {
  using namespace Module1;
  QString notice;
  const chem::LigandProblem problem = chem::ligandProblemFromState(no, no, notice);
  platform::showLater(notice);
  maxx = problem.maxpL;
  const chem::LigandAnswer answer = chem::solveFreeLigand(problem);
  if (answer.found) {
    icursor = 1;
    cursor_pos = Str(answer.pL);
    // The series keeps the point found, so that its record, the species
    // table and the chosen-ligand field all show it; the field in the form
    // of the series' own entry mode.
    L(no) = answer.L;
    Kftext(13, no) = pLog(no) == 1 ? cursor_pos : Str(answer.L);
    platform::showLater(delta(L(no), no));
  } else {
    icursor = 2;
    cursor_pos = QString::fromLatin1(chem::kNoLigandAnswer);
  }
}

void WindowKf::chosenLigand() {
  using namespace Module1;
  const QString text = EditField13->text();
  if (pLog(no2) == 1) {
    icursor = 1;
    cursor_pos = text;
    return;
  }
  // A chosen [L] of 0 or less has no pL: the value reads as the stand-in 0
  // and nothing is marked on the plot.
  const double chosen = Val(text);
  if (chosen > 0 && std::isfinite(chosen)) {
    float pL = -Module1::log10(chosen);
    if (pL == 0) pL = 0;  // no "-0"
    icursor = 1;
    cursor_pos = Str(pL);
  } else {
    icursor = 0;
    cursor_pos = Str(0.0f);
  }
}

void WindowKf::process() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowKf.process"));
  store(no2);
  updateWarnings();

  const int t = itype;
  if (t == 15 || t == 16) solveFreeLigand();
  else if (t == 17 || t == 18) chosenLigand();

  if (InputWindow* table = openInput(Kind::Alpha)) {
    table->retrieve(no2);
    table->process();
  }
  if (InputWindow* buffer = openInput(Kind::BufferKf)) buffer->wDavies(no2);
  if (InputWindow* ka = openInput(Kind::Ka)) ka->wDavies(no2);
  if (doprocess) Refresh();
  refreshTitleWindow();
  repaintPlot();
}

// ---------------------------------------------------------------- navigator

void WindowKf::overlay() {
  using namespace Module1;
  showNavigator(overlaid() && itype <= 18);
}

// ---------------------------------------------------------------- activity fields

void WindowKf::wDavies(int series) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowKf.wDavies, ") + Str(series));
  const windows::FormFill fill;
  const bool on = iDavies(series) == 1;
  Checkboxf->setChecked(on);
  for (QWidget* w : {static_cast<QWidget*>(StaticText17), static_cast<QWidget*>(StaticText18),
                     static_cast<QWidget*>(Label8), static_cast<QWidget*>(StaticText19),
                     static_cast<QWidget*>(EditField14), static_cast<QWidget*>(EditField15),
                     static_cast<QWidget*>(EditField16)})
    w->setVisible(on);
}
