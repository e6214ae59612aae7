// The master-ion window's series routines: store and retrieve one series
// between the form and the shared state, process it (the activity pass, the
// charge-balance scan or the chosen pX, the refreshes of the other windows),
// the series navigator, the activity fields and the example.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <optional>

#include "chem/davies.h"
#include "chem/masterion.h"
#include "chem/text.h"
#include "platform/dialogs.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "state/module1.h"
#include "windows/common/numbers.h"
#include "windows/masterion/windowfraction.h"
#include "windows/masterion/windowk.h"

using platform::Str;

namespace {

bool distributionType(int t) { return t == 21 || t == 25 || t == 27; }

}  // namespace

// ---------------------------------------------------------------- store

void WindowK::store(int a) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowK.store, ") + Str(a));
  Ktext(0, 0, a) = name(2);
  for (int i = 0; i < kRows; ++i) {
    const size_t r = static_cast<size_t>(i);
    Ktext(1, i, a) = EditField1[r]->text();
    Ktext(2, i, a) = EditField2[r]->text();
    Ktext(3, i, a) = EditField3[r]->text();
    Ktext(4, i, a) = EditField4[r]->text();
    Ktext(5, i, a) = EditField8[r]->text();
  }
  windows::storeIonicStrength(a, Editfield9->text());
  {
    const windows::FormFill fill;
    if (itype == 27 || itype == 28)
      announce(windows::SharedField::IonicStrength, Editfield9->text(), {shell::DialogKind::Fraction});
  }
  davies(a);
  cursor_pos = EditField10->text();
  for (int s = 1; s <= no; ++s) masterion(s) = EditField5->text();
  constantspeciesname(a) = EditField6->text();
  // A constant species that is no longer named acts through nothing, also
  // not through the value and power fields it hid (their texts stay).
  const bool constant = !EditField6->text().isEmpty();
  if (!constant) constantspeciesvalue(a) = 0.0f;
  else windows::storeTyped(constantspeciesvalue(a), EditField7->text());
  shareActivitySettings(a, types::Family::MasterIon);

  nK(a) = 0;
  for (int i = 0; i < kRows; ++i) {
    const size_t r = static_cast<size_t>(i);
    if (EditField3[r]->text().isEmpty()) {
      // Not a species row: nothing of an earlier store may stay behind as a
      // ghost species in the plot, the table or the balance.
      for (int k = 0; k <= 3; ++k) Ks(k, i, a) = 0;
      Ksraw(i, a) = 0;
      speciesname(i, a) = QString();
      continue;
    }
    nK(a) = i;
    if (Ktext(2, i, a).isEmpty()) Ktext(2, i, a) = QStringLiteral("Eqn \\") + Str(i + 1);
    speciesname(i, a) = Ktext(2, i, a);
    if (EditField1[r]->text().isEmpty()) {
      EditField1[r]->setText(QStringLiteral("1"));
      Ktext(1, i, a) = QStringLiteral("1");
    }
    // A number single precision cannot hold leaves the value it had.
    if (const std::optional<float> k = windows::typedConstant(EditField3[r]->text(), Kslog(a) == 1)) Ks(1, i, a) = *k;
    Ksraw(i, a) = Ks(1, i, a);
    windows::storeTyped(Ks(0, i, a), EditField1[r]->text());
    if (distributionType(itype) && Ks(0, i, a) == 0) speciesname(i, a) = QString();
    windows::storeTyped(Ks(2, i, a), EditField4[r]->text());
    if (!constant || EditField8[r]->text().isEmpty()) Ks(3, i, a) = 0.0f;
    else windows::storeTyped(Ks(3, i, a), EditField8[r]->text());
  }
}

// ---------------------------------------------------------------- retrieve

void WindowK::retrieve(int a) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowK.retrieve, ") + Str(a));
  {
    const windows::FormFill fill;
    name(2) = Ktext(0, 0, a);
    EditField5->setText(masterion(a));
    EditField6->setText(constantspeciesname(a));
    EditField7->setText(Str(constantspeciesvalue(a)));
    Editfield9->setText(windows::ionicStrengthText(a));
    EditField10->setText(cursor_pos);
    for (int i = 0; i < kRows; ++i) {
      const size_t r = static_cast<size_t>(i);
      EditField1[r]->setText(Ktext(1, i, a));
      EditField2[r]->setText(Ktext(2, i, a));
      EditField3[r]->setText(Ktext(3, i, a));
      EditField4[r]->setText(Ktext(4, i, a));
      EditField8[r]->setText(Ktext(5, i, a));
    }
    Refresh();
  }
}

// ---------------------------------------------------------------- process

void WindowK::solve() {
  using namespace Module1;
  const chem::MasterIonAnswer answer = chem::solveMasterIon(chem::masterIonProblemFromState(no2, no2));
  maxx = chem::kMasterIonMaxPX;
  if (answer.found) {
    icursor = 1;
    cursor_pos = Str(answer.pX);
  } else {
    icursor = 2;
    cursor_pos = QString::fromLatin1(chem::kNoMasterIonAnswer);
  }
}

void WindowK::process() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowK.process"));
  store(no2);
  const int zX = formulacharge(masterion(no2));
  const QString notice = chem::masterIonActivityPass(no, zX);
  if (!notice.isEmpty()) {
    // The series switched off keeps its constants as typed; the shown
    // series' box follows.
    if (iDavies(no2) == 0 && Checkboxf->isChecked()) wDavies(no2);
    platform::messageBox(notice);
  }
  LabelRangeI->setVisible(Checkboxf->isChecked() && !windows::ionicStrength(Editfield9->text()));
  const int t = itype;
  if (t == 25 || t == 26) {
    solve();
  } else if (t == 27 || t == 28) {
    icursor = 1;
    cursor_pos = EditField10->text();
  }
  if (WindowFraction* table = WindowFraction::ifOpen()) {
    table->retrieve(no2);
    table->process();
  }
  refreshTitleWindow();
  repaintPlot();
}

// ---------------------------------------------------------------- navigator and activity fields

void WindowK::overlay() {
  using namespace Module1;
  const bool shown = overlaid();
  showNavigator(shown);
  if (shown) LabelOverlay->setText(QStringLiteral("Overlay series ") + Str(no2) + QStringLiteral(" of ") + Str(no));
  if (doprocess) Refresh();
}

void WindowK::wDavies(int series) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowK.wDavies, ") + Str(series));
  const windows::FormFill fill;
  const bool on = iDavies(series) == 1;
  Checkboxf->setChecked(on);
  Editfield9->setVisible(on);
  StaticText39->setVisible(on);
}

// ---------------------------------------------------------------- example

void WindowK::BevelButtonExample_Pressed() {
  using namespace Module1;
  struct Row {
    const char* weight;
    const char* species;
    const char* logK;
    const char* K;
    const char* n;
  };
  static const Row rows[] = {
      {"1", "Ag+", "-9.7", "1.8e-10", "-1"},    {"1", "AgCl(aq)", "-6.4", "4.0e-7", "0"},
      {"1", "AgCl2-", "-4.4", "4.0e-5", "1"},   {"1", "AgCl3-2", "-3.4", "4.0e-4", "2"},
      {"1", "AgCl4-3", "-3.7", "2.0e-4", "3"},  {"0", "K+", "-2", ".01", "0"},
  };
  nameleft(2) = BevelButtonExample->x() + 2;
  {
    const windows::FormFill fill;
    for (int i = 0; i < kRows; ++i) {
      const size_t r = static_cast<size_t>(i);
      for (auto* column : {&EditField1, &EditField2, &EditField3, &EditField4, &EditField8})
        (*column)[r]->setText(QString());
    }
    EditField5->setText(QStringLiteral("Cl-"));
    EditField6->setText(QString());
    EditField7->setText(QString());
    Editfield9->setText(QStringLiteral("0.1"));
    EditField10->setText(QStringLiteral("2"));
    const bool logMode = CheckboxExp->isChecked();
    for (size_t r = 0; r < std::size(rows); ++r) {
      EditField1[r]->setText(QString::fromLatin1(rows[r].weight));
      EditField2[r]->setText(QString::fromLatin1(rows[r].species));
      EditField4[r]->setText(QString::fromLatin1(rows[r].n));
      EditField3[r]->setText(QString::fromLatin1(logMode ? rows[r].logK : rows[r].K));
    }
    name(2) = QStringLiteral("AgCl(s) with 0.01 M K+");
    mytitle(2) = name(2);
  }
  Refresh();
  process();
}
