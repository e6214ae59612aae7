// The acid-base window's series routines: store and retrieve one series
// between the form and the shared state, process it (warnings, the pH
// solver, the chosen pH, the ligand-acid fraction, repaints), the series
// navigator, the activity fields and the plausibility question.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "chem/davies.h"
#include "chem/fractions.h"
#include "chem/phsolver.h"
#include "platform/dialogs.h"
#include "platform/notices.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "shell/commands.h"
#include "shell/typetable.h"
#include "state/module1.h"
#include "windows/acidbase/windowka.h"
#include "windows/common/formcontrols.h"
#include "windows/common/numbers.h"

using platform::Str;
using platform::Val;
using Kind = shell::DialogKind;

namespace {

using windows::toSingle;
using windows::truncatedInt;

// An acid constant as typed: 10^x in log mode, x in K mode, held in single
// precision. Empty text is no constant (0). A value single precision cannot
// hold (an infinity, or a nonzero value that would read as 0) is refused.
std::optional<float> acidConstant(const QString& text, bool logMode) {
  if (text.isEmpty()) return 0.0f;
  const double x = Val(text);
  const double value = logMode ? std::pow(10.0, x) : x;
  const float single = toSingle(value);
  if (!std::isfinite(single) || (single == 0.0f && value != 0.0)) return std::nullopt;
  return single;
}

// Kw as typed, in double precision; nothing for an empty field (the series
// keeps its Kw) and nothing for a value the plots cannot take: one double
// precision cannot hold, or one whose hydroxide term at the alkaline end of
// the pH scale (Kw / 10^-14) leaves the single range, where the buffer-
// capacity scale would have no finite top.
std::optional<double> waterConstant(const QString& text, bool logMode, bool* outOfRange) {
  *outOfRange = false;
  if (text.isEmpty()) return std::nullopt;
  const double x = Val(text);
  const double value = logMode ? std::pow(10.0, x) : x;
  if (!std::isfinite(value) || (value == 0.0 && logMode) || !std::isfinite(toSingle(std::fabs(value) * 1e14))) {
    *outOfRange = true;
    return std::nullopt;
  }
  return value;
}

}  // namespace

// ---------------------------------------------------------------- store

void WindowKa::store(int b) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowKa.store, ") + Str(b));
  Kalog(b) = CheckboxLogK->isChecked() ? 1 : 0;
  windows::storeTyped(C(b), EditField1->text());
  windows::storeTyped(B(b), EditField8->text());
  chargeH(b) = truncatedInt(Val(EditField9->text()));
  counter(b) = truncatedInt(Val(EditField10->text()));
  // In the metal-ligand types this window serves the ligand's acid, and its
  // fixed pH is not the chosen pL that cursor_pos holds there.
  if (types::inFamily(itype, types::Family::AcidBase)) cursor_pos = EditField11->text();
  windows::storeTyped(mL(b), EditField12->text());
  windows::storeIonicStrength(b, EditField13->text());

  applyActivityBox(Checkboxf, b,
                   {{chargeH(b), QStringLiteral("A charge on the fully protonated species of ") + EditField9->text() +
                                     QStringLiteral(" is too large for activity corrections!")},
                    {counter(b), QStringLiteral("A spectator ion charge of ") + EditField10->text() +
                                     QStringLiteral(" is too large for acitivty corrections!")}});

  // Constants: a set with a value single precision cannot hold is not
  // stored at all, so the series keeps the constants it had; the warning
  // beside the field tells the user (process shows it).
  const bool logMode = Kalog(b) == 1;
  std::array<float, 6> constants{};
  bool allInRange = true;
  for (int j = 1; j <= 6; ++j) {
    const std::optional<float> k = acidConstant(EditField2[static_cast<size_t>(j - 1)]->text(), logMode);
    if (k) constants[static_cast<size_t>(j - 1)] = *k;
    else allInRange = false;
  }
  if (allInRange) {
    for (int j = 1; j <= 6; ++j) Ka(j, b) = constants[static_cast<size_t>(j - 1)];
    nK(b) = 0;
    for (int j = 1; j <= 6; ++j)
      if (Ka(j, b) > 0) nK(b) = j;
  }
  bool kwOutOfRange = false;
  if (const std::optional<double> kw = waterConstant(EditFieldKw->text(), logMode, &kwOutOfRange)) Kw(b) = *kw;

  Katext(0, b) = name(0);
  Katext(1, b) = EditField1->text();
  for (int k = 0; k < 6; ++k) Katext(k + 2, b) = EditField2[static_cast<size_t>(k)]->text();
  Katext(8, b) = EditField8->text();
  Katext(9, b) = EditField9->text();
  Katext(10, b) = EditField10->text();
  Katext(11, b) = EditField11->text();
  Katext(12, b) = EditField12->text();
  Katext(13, b) = EditFieldKw->text();
  Katext(14, b) = Str(nameleft(0));

  {
    const windows::FormFill fill;
    // The ionic strength follows into the buffer, metal-ligand and species-
    // table windows, each while it is open.
    announce(windows::SharedField::IonicStrength, EditField13->text(), {Kind::BufferKf, Kind::Kf, Kind::Alpha});
  }

  davies(b);
  shareActivitySettings(b, types::Family::AcidBase);
}

// ---------------------------------------------------------------- retrieve

void WindowKa::retrieve(int s) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowKa.retrieve, ") + Str(s));
  const windows::FormFill fill;
  CheckboxLogK->setChecked(Kalog(s) == 1);
  const bool davies = iDavies(s) == 1;
  Checkboxf->setChecked(davies);
  StaticText20->setVisible(davies);
  EditField13->setVisible(davies);
  name(0) = Katext(0, s);
  mytitle(0) = name(0);
  EditField1->setText(Katext(1, s));
  for (int k = 0; k < 6; ++k) EditField2[static_cast<size_t>(k)]->setText(Katext(k + 2, s));
  EditField8->setText(Katext(8, s));
  EditField9->setText(Katext(9, s));
  EditField10->setText(Katext(10, s));
  // A series whose [H+] was never set (0) has no pH: show the neutral top of
  // the scale rather than ".000", which would read back as pH 0.
  float pHvalue = H(s) > 0 ? -Module1::log10(H(s)) : 14.0f;
  if (pHvalue == 0) pHvalue = 0;  // no "-0" in the field
  EditField11->setText(platform::Format(pHvalue, QStringLiteral("-##.000")));
  if (types::inFamily(itype, types::Family::MetalLigand)) EditField11->setText(Kftext(11, s));
  EditField12->setText(Katext(12, s));
  EditField13->setText(windows::ionicStrengthText(s));
  EditFieldKw->setText(Katext(13, s));
  nameleft(0) = truncatedInt(Val(Katext(14, s)));
  const int t = itype;
  if (t == 3 || t == 4 || t == 9 || t == 10) selectRadio(ab(s) == -1 ? 0 : 1);
  else if (t >= 5 && t <= 8) selectRadio(dlc(s) == -1 ? 0 : 1);
  updateRangeWarnings();
  Refresh();
}

// ---------------------------------------------------------------- process

void WindowKa::updateRangeWarnings() {
  const bool logMode = CheckboxLogK->isChecked();
  for (int k = 0; k < 6; ++k)
    LabelRange[static_cast<size_t>(k)]->setVisible(
        !acidConstant(EditField2[static_cast<size_t>(k)]->text(), logMode).has_value());
  bool kwOutOfRange = false;
  waterConstant(EditFieldKw->text(), logMode, &kwOutOfRange);
  LabelRange[6]->setVisible(kwOutOfRange);
  LabelRangeI->setVisible(Checkboxf->isChecked() && !windows::ionicStrength(EditField13->text()));
}

void WindowKa::updateWarnings() {
  using namespace Module1;
  Label4->setVisible(C(no2) <= 0 && shown(EditField1));
  Label3->setVisible(Val(EditField2[0]->text()) > 0 && Kalog(no2) == 1);
  Label5->setVisible(B(no2) <= 0 && shown(EditField8));
  updateRangeWarnings();
}

void WindowKa::process() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowKa.process"));
  store(no2);
  updateWarnings();

  const int t = itype;
  if (t == 5 || t == 6) {
    maxx = 14;
    davies(no);
    QStringList notices;
    chem::PhProblem problem = chem::phProblemFromState(no, no2, notices);
    for (const QString& notice : notices) platform::showLater(notice);
    problem.maxpH = maxx;
    const chem::PhAnswer answer = chem::solvePh(problem);
    if (answer.found) {
      icursor = 1;
      cursor_pos = Str(answer.pH);
      Katext(11, no2) = cursor_pos;
      H(no2) = std::pow(10.0, -Val(cursor_pos));
    } else {
      icursor = 2;
      cursor_pos = QStringLiteral(" No answer found.");
    }
  } else if (t == 7 || t == 8) {
    icursor = 1;
    cursor_pos = EditField11->text();
  } else if (t >= 13 && t <= 19) {
    // An empty pH is pH 0; one out of range leaves [H+] as it was.
    if (EditField11->text().isEmpty()) H(no2) = 1;
    else if (const std::optional<double> h = windows::fromP(EditField11->text())) H(no2) = *h;
    platform::showLater(alpha(static_cast<float>(H(no2)), no2));
    const int n = std::clamp(nK(no2), 0, a.upper());
    StaticText14->setText(QStringLiteral("Fraction fully deprotonated = ") + Str(a(n)));
    windows::fitFontPixelSize(StaticText14, 12, 10);
    if (InputWindow* kf = openInput(Kind::Kf)) {
      // The ligand's charge is that of its fully deprotonated form; the
      // metal-ligand window takes the pH and the fraction of that form.
      chargeL(no2) = chargeH(no2) - nK(no2);
      float pHvalue = -Module1::log10(H(no2));
      if (pHvalue == 0) pHvalue = 0;  // no "-0"
      announce(windows::SharedField::LigandPh, Str(pHvalue), {Kind::Kf});
      announce(windows::SharedField::LigandFraction, Str(a(n)), {Kind::Kf});
      kf->wDavies(no2);
    }
  }

  // Refresh cascade: first the species table and the buffer window's
  // activity fields follow the series while they are open; then the
  // repaints.
  if (InputWindow* table = openInput(Kind::Alpha)) {
    table->retrieve(no2);
    table->process();
  }
  if (InputWindow* buffer = openInput(Kind::BufferKf)) buffer->wDavies(no2);
  if (doprocess) Refresh();
  refreshTitleWindow();
  if (types::inFamily(itype, types::Family::AcidBase)) repaintPlot();
}

// ---------------------------------------------------------------- navigator

void WindowKa::overlay() {
  using namespace Module1;
  const bool shown = overlaid() && ((itype >= 1 && itype <= 8) || itype == 10);
  showNavigator(shown);
  // "Show Table" (types 7 and 8) stands in the navigator's row and would
  // hide the counter and the arrows' inner edges: while the navigator shows
  // it moves up into the free room above Close, in the same column.
  PushButton6->move(PushButton6->x(), shown ? kShowTableTopOverlaid : kShowTableTop);
}

// ---------------------------------------------------------------- activity fields

void WindowKa::wDavies(int series) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowKa.wDavies, ") + Str(series));
  {
    const windows::FormFill fill;
    const bool on = iDavies(series) == 1;
    Checkboxf->setChecked(on);
    for (QWidget* w : {static_cast<QWidget*>(StaticText20), static_cast<QWidget*>(EditField13),
                       static_cast<QWidget*>(StaticText11), static_cast<QWidget*>(EditField9)})
      w->setVisible(on);
  }
  const int t = itype;
  if (t == 3 || t == 4 || t == 5 || t == 6 || t == 9 || t == 10) {
    StaticText11->show();
    EditField9->show();
    StaticText10->show();
    EditField10->show();
  } else if (t == 7 || t == 8) {
    StaticText11->show();
    EditField9->show();
  }
}

// ---------------------------------------------------------------- plausibility

QString WindowKa::plausibilityQuestion() const {
  using namespace Module1;
  const int s = no2;
  bool tooLarge = Ka(1, s) > 1;
  for (int j = 2; j <= 6; ++j) tooLarge = tooLarge || Ka(j, s) >= 1;
  if (tooLarge) return QStringLiteral("Normally Ka are smaller than 1 or log Ka <= 0.");

  bool disordered = false;
  for (int j = 1; j <= 5; ++j) disordered = disordered || Ka(j + 1, s) > Ka(j, s);
  if (disordered) {
    QString message = QStringLiteral("Each Ka must be larger than the next one.") + CR + QStringLiteral("Is ") +
                      Str(Ka(1, s));
    const int n = std::min(nK(s), Ka.upper(0));
    for (int i = 2; i <= n; ++i) message += QStringLiteral(" > ") + Str(Ka(i, s));
    return message + QStringLiteral("?");
  }

  bool negative = Kw(s) < 0;
  for (int j = 1; j <= 6; ++j) negative = negative || Ka(j, s) < 0;
  if (negative) return QStringLiteral("Equilibrium constants are always greater than zero");
  return QString();
}

bool WindowKa::CheckInput() {
  const QString message = plausibilityQuestion();
  if (message.isEmpty()) return false;
  const QString explanation = QStringLiteral("Your calculation is likely incorrect.") + Module1::CR +
                              QStringLiteral("Edit values or continue with these values?");
  return Module1::choice(message, explanation, QStringLiteral("Edit"), QString(), QStringLiteral("Continue")) == 1;
}
