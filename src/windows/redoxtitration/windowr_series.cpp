// The redox titration window's series routines: store and retrieve one
// series between the form and the shared state, process it, and the series
// navigator.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/numtext.h"
#include "platform/system.h"
#include "state/module1.h"
#include "windows/common/numbers.h"
#include "windows/redoxtitration/windowr.h"

using platform::Str;

namespace {

// A species formula names a solid when "(s)" follows its first character.
bool namesSolid(const QString& formula) { return formula.indexOf(QStringLiteral("(s)"), 1, Qt::CaseInsensitive) >= 1; }

}  // namespace

// ---------------------------------------------------------------- store

void WindowR::store(int s) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowR.store, ") + Str(s));
  auto species = [this](int i) { return EditField1[static_cast<size_t>(i - 1)]->text(); };
  iMs(s) = namesSolid(species(1)) ? 1 : 0;
  ERtext(0, 0, s) = name(3);
  for (int i = 1; i <= 8; ++i) {
    ERtext(1, i, s) = species(i);
    speciesname(i - 1, s) = species(i);
  }
  for (int r = 1; r <= 6; ++r) {
    const auto k = static_cast<size_t>(r - 1);
    ERtext(2, r, s) = EditField2[k]->text();
    ERtext(3, r, s) = EditField3[k]->text();
    ERtext(4, r, s) = EditField4[k]->text();
    ERtext(5, r, s) = EditField10[k]->text();
  }
  // A number single precision cannot hold leaves the value it had; its
  // text stays in the record (row 0 holds the texts of the five fields).
  for (int k = 1; k <= 5; ++k) ERtext(0, k, s) = singleFields()[static_cast<size_t>(k - 1)]->text();
  windows::storeTyped(pH(s), EditField5->text());
  windows::storeTyped(ref(s), EditField6->text());
  windows::storeTyped(C(s), EditField7->text());
  windows::storeTyped(B(s), EditField8->text());
  windows::storeTyped(mL(s), EditField9->text());
  // Gaps do not lower the counts: the highest species in use sets them.
  nK(s) = 0;
  nK2(s) = 0;
  for (int i = 1; i <= 3; ++i) {
    if (!species(i + 1).isEmpty()) nK(s) = i;
    if (!species(i + 5).isEmpty()) nK2(s) = i;
  }
  for (int r = 1; r <= 6; ++r) {
    const auto k = static_cast<size_t>(r - 1);
    windows::storeTyped(ER(0, r, s), EditField4[k]->text());
    windows::storeTyped(ER(1, r, s), EditField2[k]->text());
    windows::storeTyped(ER(2, r, s), EditField3[k]->text());
    windows::storeTyped(ER(3, r, s), EditField10[k]->text());
  }
  if (itype == 34) {
    // The legend names of the oxidant in the order of its fractions, from
    // its lowest species upward.
    const int lowest = !species(8).isEmpty() ? 8 : !species(7).isEmpty() ? 7 : 6;
    for (int e = 4; e <= 9; ++e) {
      const int from = lowest - (e - 4);
      speciesname(e, s) = from >= 5 ? species(from) : QString();
    }
  }
}

// ---------------------------------------------------------------- retrieve

void WindowR::retrieve(int s) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowR.retrieve, ") + Str(s));
  const windows::FormFill fill;
  name(3) = ERtext(0, 0, s);
  for (int i = 1; i <= 8; ++i) EditField1[static_cast<size_t>(i - 1)]->setText(ERtext(1, i, s));
  for (int r = 1; r <= 6; ++r) {
    const auto k = static_cast<size_t>(r - 1);
    EditField2[k]->setText(ERtext(2, r, s));
    EditField3[k]->setText(ERtext(3, r, s));
    EditField4[k]->setText(ERtext(4, r, s));
    EditField10[k]->setText(ERtext(5, r, s));
  }
  const float values[] = {pH(s), ref(s), C(s), B(s), mL(s)};
  for (int k = 1; k <= 5; ++k)
    singleFields()[static_cast<size_t>(k - 1)]->setText(windows::fieldText(ERtext(0, k, s), values[k - 1]));
  PopupMenu1->setCurrentIndex(ior(s) == 1 ? 1 : 0);
  PopupMenu2->setCurrentIndex(ior(s) == 1 ? 1 : 0);
  Refresh();
}

// ---------------------------------------------------------------- process

void WindowR::process() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowR.process"));
  store(no2);
  Label3->setVisible(imL == 1 && mL(no2) == 0);
  repaintAfterStore();
}

// ---------------------------------------------------------------- navigator

void WindowR::overlay() {
  using namespace Module1;
  const bool shown = overlaid();
  showNavigator(shown);
  if (shown) LabelOverlay->setText(QStringLiteral("Overlay series ") + Str(no2) + QStringLiteral(" of ") + Str(no));
}
