#include "windows/options/windowindicator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "platform/application.h"
#include "platform/numericfield.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "plot/frame.h"
#include "shell/commands.h"
#include "shell/placement.h"
#include "shell/typetable.h"
#include "windows/common/formcontrols.h"
#include "windows/common/mainwindow.h"
#include "windows/common/numbers.h"

WindowIndicator::WindowIndicator() : Window(QStringLiteral("Indicator")) { createControls(); }

void WindowIndicator::createControls() {
  using windows::makeButton;
  using windows::makeField;
  using windows::makeLabel;
  PushButton1 = makeButton(this, "PushButton1", QStringLiteral("Close"), 168, 44, 60, 20, true);
  EditField1 = makeField(this, "EditField1", QString(), 107, 13, 70, 22, true);
  // A centre is of use only where its band has a place on the plot.
  platform::declareNumeric(EditField1, platform::Precision::Single,
                           [](double centre) { return Module1::indicatorPlaceable(centre); });
  StaticText1 = makeLabel(this, "StaticText1", QStringLiteral("Indicator pKa"), 8, 13, 94, 20, true);
  StaticText1->setAlignment(Qt::AlignRight | Qt::AlignTop);
  StaticText2 = makeLabel(this, "StaticText2", QString::fromUtf8("range = \u00b11 p-unit"), 21, 45, 134, 20, true);
  StaticText3 = makeLabel(this, "StaticText3", QStringLiteral("Live Edit"), 187, 6, 36, 36, true);
  StaticText3->setWordWrap(true);
  StaticText3->setEnabled(false);
  LabelEnter = makeLabel(this, "LabelEnter", QStringLiteral("(keyboard = enter)"), 156, 66, 95, 15, false);
  shell::setFontPixelSize(LabelEnter, 10);
  setApply(PushButton1, LabelEnter);

  connect(PushButton1, &QPushButton::clicked, this, platform::guarded([this] { PushButton1_Pressed(); }));
  connect(EditField1, &QLineEdit::textChanged, this, platform::guarded([this] { EditField1_TextChanged(); }));
}

int WindowIndicator::slotOf(int itype) {
  const int slot = types::row(itype).frame.indicatorSlot;
  return slot >= 0 && slot <= Module1::ndicator.upper() ? slot : -1;
}

// ---------------------------------------------------------------- opening

void WindowIndicator::opening() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowIndicator.Opening"));
  raiseButtons({PushButton1});

  const QSize display = platform::firstDisplaySize();
  setLeft(shell::inputWindowLeft(windows::mainWindowRect(), Width(), display.width()));
  // Under the input window of the titration's family, which opens when it is
  // closed. A family whose window is not built yet leaves the top alone.
  const types::TypeRow& row = types::row(itype);
  if (row.indicator && row.inputWindow)
    if (shell::Dialog* input = shell::dialogFor(*row.inputWindow))
      setTop(shell::belowTop(input->placementRect(), Height(), windowgaptop, display.height()));

  setCaptions();
  // Writing the field runs its handler: the band comes on at the stored
  // value, read back from the text.
  const int slot = slotOf(itype);
  if (slot >= 0) EditField1->setText(platform::Str(ndicator(slot)));
}

void WindowIndicator::closing() {
  // The menu item keeps its mark: the band is off until the item is chosen
  // again.
  if (Module1::ind == 1) Module1::ind = 2;
}

void WindowIndicator::setCaptions() {
  const types::TypeRow& row = types::row(Module1::itype);
  if (!row.indicator) return;
  const char* quantity = row.family == types::Family::AcidBase        ? "Indicator pH"
                         : row.family == types::Family::MetalLigand   ? "Indicator pM"
                         : row.family == types::Family::Precipitation ? "Indicator pX"
                                                                      : "Indicator E";
  StaticText1->setText(QString::fromLatin1(quantity));
  StaticText2->setText(row.family == types::Family::RedoxTitration ? QString::fromUtf8("range = \u00b10.06 volts")
                                                                  : QString::fromUtf8("range = \u00b11 p-units"));
}

void WindowIndicator::Refresh() {
  setCaptions();
  Window::Refresh();
}

// ---------------------------------------------------------------- handlers

void WindowIndicator::process() {
  if (Module1::track) platform::trace(QStringLiteral("Tracking on: WindowIndicator.process"));
  repaintPlot();
}

void WindowIndicator::PushButton1_Pressed() { Close(); }

void WindowIndicator::EditField1_TextChanged() {
  using namespace Module1;
  const QString text = EditField1->text();
  if (text.isEmpty()) {
    ind = 0;
  } else {
    ind = 1;
    const int slot = slotOf(itype);
    // A centre out of the single range, or so far out that its band has no
    // place (marked in the field), keeps the last band drawn.
    const std::optional<float> centre = windows::typedSingle(text);
    if (slot >= 0 && centre && indicatorPlaceable(*centre)) ndicator(slot) = *centre;
  }
  process();
}
