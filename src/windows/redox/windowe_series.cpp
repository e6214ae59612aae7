// The redox species window's series routines: store and retrieve one series
// between the form and the redox series record of the shared state, empty
// the form, process the edited series and show the series navigator.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/numtext.h"
#include "platform/radioset.h"
#include "platform/system.h"
#include "state/module1.h"
#include "windows/common/numbers.h"
#include "windows/redox/windowe.h"

using platform::Str;

namespace {

// A number as typed, held in single precision; one beyond its range leaves
// the value it had (the field shows it out of range).
void storeSingle(float& target, const QLineEdit* f) { windows::storeTyped(target, f->text()); }

// A formula that names a solid: "(s)", in any letter case, after at least
// one character.
bool namesSolid(const QString& formula) {
  return formula.indexOf(QStringLiteral("(s)"), 0, Qt::CaseInsensitive) >= 1;
}

}  // namespace

// ---------------------------------------------------------------- store

void WindowE::store(int s) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowE.store, ") + Str(s));
  iMs(s) = namesSolid(EditField1(1)->text()) ? 1 : 0;
  EEtext(0, 0, s) = name(3);
  for (int i = 1; i <= 9; ++i) {
    EEtext(1, i, s) = EditField1(i)->text();
    speciesname(i - 1, s) = EditField1(i)->text();
  }
  for (int r = 1; r <= 8; ++r) {
    EEtext(2, r, s) = EditField2(r)->text();
    EEtext(3, r, s) = EditField3(r)->text();
    EEtext(4, r, s) = EditField4(r)->text();
    EEtext(5, r, s) = EditField8(r)->text();
    EEtext(6, r, s) = EditField9(r)->text();
    EEtext(7, r, s) = EditField10(r)->text();
  }
  // Row 0 of the record keeps the typed pH and concentration, so that one
  // out of range comes back into its field.
  EEtext(0, 1, s) = EditField5->text();
  EEtext(0, 2, s) = EditField7->text();
  storeSingle(pH(s), EditField5);
  cursor_pos = EditField6->text();
  storeSingle(C(s), EditField7);

  // The rows in use end at the highest named oxidised species; species 9
  // and row 8 are text and legend only.
  nK(s) = 0;
  for (int r = 1; r <= 7; ++r) {
    if (!EditField1(r + 1)->text().isEmpty()) nK(s) = r;
    storeSingle(EE(0, r, s), EditField4(r));
    storeSingle(EE(1, r, s), EditField2(r));
    storeSingle(EE(2, r, s), EditField3(r));
    storeSingle(EE(3, r, s), EditField8(r));
    storeSingle(EE(4, r, s), EditField9(r));
    storeSingle(EE(5, r, s), EditField10(r));
  }
}

// ---------------------------------------------------------------- retrieve

void WindowE::retrieve(int s) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowE.retrieve, ") + Str(s));
  const windows::FormFill fill;
  name(3) = EEtext(0, 0, s);
  for (int i = 1; i <= 9; ++i) EditField1(i)->setText(EEtext(1, i, s));
  for (int r = 1; r <= 8; ++r) {
    EditField2(r)->setText(EEtext(2, r, s));
    EditField3(r)->setText(EEtext(3, r, s));
    EditField4(r)->setText(EEtext(4, r, s));
    EditField8(r)->setText(EEtext(5, r, s));
    EditField9(r)->setText(EEtext(6, r, s));
    EditField10(r)->setText(EEtext(7, r, s));
  }
  EditField5->setText(windows::fieldText(EEtext(0, 1, s), pH(s)));
  EditField6->setText(cursor_pos);
  EditField7->setText(windows::fieldText(EEtext(0, 2, s), C(s)));
  Refresh();
}

// ---------------------------------------------------------------- emptyfields

void WindowE::emptyfields() {
  using namespace Module1;
  const windows::FormFill fill;
  for (int r = 1; r <= 8; ++r) {
    EditField1(r)->clear();
    for (QLineEdit* field : {EditField9(r), EditField2(r), EditField3(r), EditField10(r), EditField8(r), EditField4(r)})
      field->clear();
  }
  EditField1(9)->clear();
  // Reported also when it is the reference already chosen, so that the
  // series takes the reference the window shows.
  referenceSet_->select(0);
  EditField5->setText(QStringLiteral("0"));
  EditField6->clear();
  EditField7->clear();
  name(3) = QString();
  mytitle(3) = QString();
}

// ---------------------------------------------------------------- process

void WindowE::process() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowE.process"));
  if (itype == 37 || itype == 38) {
    cursor_pos = EditField6->text();
    icursor = 1;
  }
  store(no2);
  Label7->setVisible(C(no2) <= 0 && shown(EditField7));
  if (track) platform::trace(QStringLiteral("Tracking on: WindowE.process"));

  // The species table follows the series (its window is reached by kind:
  // it belongs to the master-ion family).
  if (windowFractionisopen)
    if (auto* table = dynamic_cast<windows::InputWindow*>(shell::Dialog::live(shell::DialogKind::Fraction))) {
      table->retrieve(no2);
      table->process();
    }
  if (doprocess) Refresh();
  refreshTitleWindow();
  repaintPlot();
}

// ---------------------------------------------------------------- navigator

void WindowE::overlay() {
  using namespace Module1;
  const bool shown = overlaid();
  showNavigator(shown);
  if (shown) LabelOverlay->setText(QStringLiteral("Overlay series ") + Str(no2) + QStringLiteral(" of ") + Str(no));
}

void WindowE::Refresh() {
  overlay();
  update();
}
