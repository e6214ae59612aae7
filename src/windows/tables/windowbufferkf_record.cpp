// The buffer window's data: the per-series text record Kfbtext, record 0 of
// the metal-ligand arrays, and the processing that turns them into the
// metal's side-reaction function and the buffer pH.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "chem/davies.h"
#include "chem/fractions.h"
#include "platform/dialogs.h"
#include "platform/notices.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "state/module1.h"
#include "windows/common/formcontrols.h"
#include "windows/common/numbers.h"
#include "windows/tables/windowbufferkf.h"

using platform::Str;
using platform::Val;
using Kind = shell::DialogKind;
using windows::SharedField;

namespace {

bool otherLigandType(int t) { return t == 11 || t == 12; }

}  // namespace

// ---------------------------------------------------------------- store

void WindowBufferKf::store(int s) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowBufferKf.store, ") + Str(s));
  const std::array<QLineEdit*, 12> fields = {EditField1, EditField2, EditField3,  EditField4,
                                             EditField5, EditField6, EditField7,  EditField8,
                                             EditField9, EditField10, EditField11, EditField12};
  Kfbtext(0, s) = name(5);
  for (int k = 1; k <= 12; ++k) Kfbtext(k, s) = fields[static_cast<size_t>(k - 1)]->text();

  // Constants as typed: 10^x in log mode, x otherwise; an empty field is no
  // constant (and leaves the buffer acid's Ka as it was). A constant its
  // precision cannot hold leaves the value it had.
  const bool logMode = Kflog(s) == 1;
  if (!EditField3->text().isEmpty())
    if (const std::optional<float> k = windows::typedConstant(EditField3->text(), logMode)) Ka(0, 0) = *k;
  for (int j = 1; j <= 6; ++j) {
    const QString text = constantField(j)->text();
    if (text.isEmpty()) Kf(j, 0) = 0;
    else if (const std::optional<double> k = windows::typedDoubleConstant(text, logMode)) Kf(j, 0) = *k;
  }
  nK(0) = 0;
  for (int j = 1; j <= 6; ++j)
    if (Kf(j, 0) > 0) nK(0) = j;
  F0prime(0) = 1;
  chargeM(0) = windows::truncatedInt(Val(EditField10->text()));
  chargeL(0) = windows::truncatedInt(Val(EditField11->text()));
  windows::storeIonicStrength(s, EditField12->text());

  iDavies(0) = iDavies(s);
  if (iDavies(0) == 1) {
    if (!chargesCorrectable()) iDavies(0) = 0;
  } else {
    lastChargeMessage_.clear();
  }
}

bool WindowBufferKf::chargesCorrectable() {
  using namespace Module1;
  // The coefficients exist for charge magnitudes 0..10. The formation
  // terms need the metal's and the ligand's; the buffer pH also needs the
  // acid form's (ligand charge + 1), so a buffer ligand may carry -10..9.
  const bool other = otherLigandType(itype);
  const QString message = chargeBeyondTable(
      {{chargeM(0), QStringLiteral("A metal charge of ") + EditField10->text() +
                        QStringLiteral(" is too large for activity corrections!")},
       {chargeL(0),
        QStringLiteral("A charge on the ") + (other ? QStringLiteral("other") : QStringLiteral("buffer")) +
            QStringLiteral(" ligand of ") + EditField11->text() + QStringLiteral(" is too large for activity corrections!"),
        other ? 0 : 1}});
  if (message.isEmpty()) {
    lastChargeMessage_.clear();
    return true;
  }
  // Every Apply processes again; the user hears of the same charge once.
  if (message != lastChargeMessage_) {
    lastChargeMessage_ = message;
    platform::messageBox(message);
  }
  return false;
}

// ---------------------------------------------------------------- retrieve

void WindowBufferKf::retrieve(int s) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowBufferKf.retrieve, ") + Str(s));
  {
    const windows::FormFill fill;
    name(5) = Kfbtext(0, s);
    const std::array<QLineEdit*, 12> fields = {EditField1, EditField2, EditField3,  EditField4,
                                               EditField5, EditField6, EditField7,  EditField8,
                                               EditField9, EditField10, EditField11, EditField12};
    for (int k = 1; k <= 12; ++k) {
      QString text = Kfbtext(k, s);
      // A series whose buffer was never stored keeps the metal charge and the
      // ionic strength it already has: they are shared with the other input
      // windows, and an empty text would set them to 0 for the whole series.
      if (text.isEmpty() && k == 10) text = Str(chargeM(s));
      if (text.isEmpty() && k == 12) text = windows::ionicStrengthText(s);
      fields[static_cast<size_t>(k - 1)]->setText(text);
    }
  }
  process();
}

// ---------------------------------------------------------------- process

void WindowBufferKf::process() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowBufferKf.process"));
  store(no2);
  davies(no2);

  // The metal's formation function with the free buffer base (or other
  // ligand) at its typed concentration: its side-reaction coefficient.
  // A base concentration out of the single range gives no function.
  const double base = Val(EditField1->text());
  double F = std::numeric_limits<double>::quiet_NaN();
  if (const std::optional<float> b = windows::typedSingle(EditField1->text())) {
    platform::showLater(delta(*b, 0));
    F = F0;
  }
  StaticText13->setText((otherLigandType(itype) ? QStringLiteral("Other formation function = ")
                                                : QStringLiteral("Buffer formation function = ")) +
                        (std::isfinite(F) ? Str(F) : QStringLiteral("out of range")));

  // [H+] = Ka [HL] / [L] of the pair. A second ligand is no buffer, and a
  // pair without a positive finite quotient (no base, no acid) fixes no pH:
  // H stays 0 and the pH reads as the "no buffer" text.
  // Nor does a Ka out of the single range: the one kept from before is not
  // what the field shows.
  const QString kaText = EditField3->text();
  const bool kaInRange = kaText.isEmpty() || windows::typedConstant(kaText, Kflog(no2) == 1).has_value();
  double h = 0;
  if (!otherLigandType(itype) && kaInRange) {
    const double q = Val(EditField2->text()) * static_cast<double>(Ka(0, 0)) / base;
    if (std::isfinite(q) && q > 0) h = q;
  }
  H(no2) = h;
  bufferPh_ = kNoBufferPh;
  if (h > 0) {
    // Thermodynamic Ka: correct with the coefficients of HL (zL + 1), L (zL)
    // and H+; without a coefficient for either form the pH is uncorrected.
    const int zL = chargeL(0);
    const int top = f.upper();
    double x = h;
    if (zL >= -top && zL <= top - 1)
      x = static_cast<double>(f(std::abs(zL + 1))) * h / f(std::abs(zL)) / f(1);
    float pHvalue = -Module1::log10(x);
    if (pHvalue == 0) pHvalue = 0;  // no "-0"
    bufferPh_ = platform::Format(pHvalue, QStringLiteral("-##.000"));
  }
  StaticText10->setText(QStringLiteral("Buffer pH = ") + bufferPh_);
  windows::fitFontPixelSize(StaticText10, resultPixels_);
  windows::fitFontPixelSize(StaticText13, resultPixels_);

  // The metal-ligand window receives a finite function; one below 1 shows
  // there with its warning and is not used.
  if (InputWindow* kf = openInput(Kind::Kf)) {
    if (const std::optional<double> usable = windows::sideReactionCoefficient(F)) F0prime(no2) = *usable;
    // Shown from its first digit; a function that is not finite leaves the
    // field's text.
    announce(SharedField::SideReaction, std::isfinite(F) ? Str(F) : QString(), {Kind::Kf});
    announce(SharedField::LigandPh, bufferPh_, {Kind::Kf});
    kf->wDavies(no2);
  }
  if (InputWindow* ka = openInput(Kind::Ka)) {
    announce(SharedField::Ph, bufferPh_, {Kind::Ka});
    ka->Refresh();
    ka->wDavies(no2);
  }
  Refresh();
  refreshTitleWindow();
}

// ---------------------------------------------------------------- activity controls

void WindowBufferKf::wDavies(int s) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowBufferKf.wDavies, ") + Str(s));
  const windows::FormFill fill;
  const bool on = iDavies(s) == 1;
  Checkboxf->setChecked(on);
  for (QWidget* w : {static_cast<QWidget*>(EditField10), static_cast<QWidget*>(EditField11),
                     static_cast<QWidget*>(EditField12), static_cast<QWidget*>(StaticText23),
                     static_cast<QWidget*>(StaticText24), static_cast<QWidget*>(StaticText25)})
    w->setVisible(on);
  announce(SharedField::ActivityBox, on ? QStringLiteral("1") : QStringLiteral("0"), {Kind::Kf});
  Label8->setVisible(on);
}
