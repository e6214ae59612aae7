#include "windows/options/windowtitle.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include "platform/application.h"
#include "platform/system.h"
#include "shell/menus.h"
#include "shell/typetable.h"
#include "windows/common/formcontrols.h"

namespace {

// The three fields keep their right margins as the window widens.
constexpr int kMainFieldMargin = WindowTitle::kWidth - 485;
constexpr int kExtraFieldMargin = WindowTitle::kWidth - 380;

// The tops of the Complexation and Protonation rows: below the Enter hint,
// which the raised Apply button pushes down to 94..109. A window height
// that leaves a row out ends where that row starts.
constexpr int kComplexationRow = 109;
constexpr int kProtonationRow = 135;

}  // namespace

WindowTitle::WindowTitle() : Window(QStringLiteral("Edit Plot Title and Data Note")) { createControls(); }

void WindowTitle::createControls() {
  using windows::makeButton;
  using windows::makeCheck;
  using windows::makeField;
  using windows::makeLabel;
  auto rightAligned = [](QLabel* l) {
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
  };

  StaticText1 = makeLabel(this, "StaticText1",
                          QStringLiteral("Text will be treated as a chemical formula with + or -\n"
                                         "superscripted and non-decimal numbers subscripted."),
                          10, 32, 332, 39, true);
  StaticText1->setWordWrap(true);
  EditField1 = makeField(this, "EditField1", QString(), 9, 5, 485, 22, true);
  PushButton1 = makeButton(this, "PushButton1", QStringLiteral("Close"), 356, 32, 80, 20, true);
  PushButton4 = makeButton(this, "PushButton4", QStringLiteral("Apply to"), 354, 64, 80, 20, true);
  LabelEnter = makeLabel(this, "LabelEnter", QStringLiteral("(keyboard = enter)"), 343, 84, 109, 15, false);
  shell::setFontPixelSize(LabelEnter, 10);
  LabelEnter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setApply(PushButton4, LabelEnter);
  CheckBoxOff = makeCheck(this, "CheckBoxOff", QStringLiteral("Turn off all formatting (or use \\ before a word) "),
                          10, 71, 310, 20, true);
  EditField2 = makeField(this, "EditField2", QString(), 115, kComplexationRow, 380, 22, true);
  EditField3 = makeField(this, "EditField3", QString(), 115, kProtonationRow, 380, 22, true);
  StaticText40 = rightAligned(
      makeLabel(this, "StaticText40", QStringLiteral("Complexation"), 10, kComplexationRow + 2, 100, 16, true));
  Label01 = rightAligned(makeLabel(this, "Label01", QStringLiteral("Protonation"), 10, kProtonationRow, 100, 16, true));
  CheckBox3 = makeCheck(this, "CheckBox3", QStringLiteral("Note"), 443, 74, 55, 20, true);
  CheckBox2 = makeCheck(this, "CheckBox2", QStringLiteral("Title"), 443, 54, 55, 20, true);
  for (QCheckBox* box : {CheckBoxOff, CheckBox3, CheckBox2}) box->setFocusPolicy(Qt::NoFocus);

  QWidget::setTabOrder(EditField1, EditField2);
  QWidget::setTabOrder(EditField2, EditField3);

  connect(PushButton1, &QPushButton::clicked, this, platform::guarded([this] { PushButton1_Pressed(); }));
  connect(PushButton4, &QPushButton::clicked, this, platform::guarded([this] { PushButton4_Pressed(); }));
  connect(CheckBoxOff, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckBoxOff_ValueChanged(); }));
  connect(CheckBox3, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckBox3_ValueChanged(); }));
  connect(CheckBox2, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckBox2_ValueChanged(); }));
}

int WindowTitle::heightFor(int itype) {
  // A row for each clause the type's title takes.
  switch (types::row(itype).ligandClauses) {
    case types::LigandClauses::None:
      return kComplexationRow;
    case types::LigandClauses::Complexation:
      return kProtonationRow;
    case types::LigandClauses::ComplexationAndProtonation:
      break;
  }
  return kProtonationRow + 26;
}

// ---------------------------------------------------------------- opening

void WindowTitle::opening() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowTitle.Opening"));
  raiseButtons({PushButton1, PushButton4});

  // Only the width can change; the rows a type does not use lie below the
  // bottom edge.
  const int h = heightFor(itype);
  setMinimumSize(kWidth, h);
  setMaximumSize(32000, h);
  resize(kWidth, h);
  const bool complexation = h > kComplexationRow;
  const bool protonation = h > kProtonationRow;
  EditField1->setFocusPolicy(complexation ? Qt::StrongFocus : Qt::ClickFocus);
  EditField2->setFocusPolicy(complexation ? Qt::StrongFocus : Qt::ClickFocus);
  EditField3->setFocusPolicy(protonation ? Qt::StrongFocus : Qt::ClickFocus);

  placeBesideMainBottom();
  {
    const windows::FormFill fill;
    CheckBox2->setChecked(plottitle);
    CheckBox3->setChecked(plotnote);
  }
  // The fields fill once the window is on screen.
  queueReload();
}

void WindowTitle::closing() {
  if (QAction* item = OptionTitle()) item->setChecked(false);
}

void WindowTitle::resizeEvent(QResizeEvent* e) {
  Window::resizeEvent(e);
  if (EditField3 == nullptr) return;  // before the form is built
  const int w = e->size().width();
  EditField1->resize(w - kMainFieldMargin, EditField1->height());
  EditField2->resize(w - kExtraFieldMargin, EditField2->height());
  EditField3->resize(w - kExtraFieldMargin, EditField3->height());
}

// ---------------------------------------------------------------- reload

void WindowTitle::Refresh() {
  queueReload();
  Window::Refresh();
}

void WindowTitle::queueReload() {
  if (reloadQueued_) return;
  reloadQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    reloadQueued_ = false;
    // A window that has closed meanwhile reloads nothing.
    if (shell::Dialog::live(kKind) == this) reload();
  });
}

void WindowTitle::reload() {
  const windows::FormFill fill;
  options::TitleForm f = form();
  options::reloadTitleForm(f);
  EditField1->setText(f.main);
  if (options::hasLigandClauses(Module1::itype)) {
    EditField2->setText(f.complexation);
    EditField3->setText(f.protonation);
  }
  // With no input window open there is no note to write: "Note" goes off.
  if (CheckBox3->isChecked() && !options::anyNoteWindowOpen()) CheckBox3->setChecked(false);
}

options::TitleForm WindowTitle::form() const {
  return {EditField1->text(), EditField2->text(), EditField3->text(), CheckBoxOff->isChecked()};
}

// ---------------------------------------------------------------- Apply

void WindowTitle::process() {
  if (Module1::track) platform::trace(QStringLiteral("Tracking on: WindowTitle.process"));
  const options::Applied applied = options::applyTitleForm(form());
  for (types::WindowKind kind : applied.notesWritten)
    if (shell::Dialog* w = shell::Dialog::live(kind)) w->Refresh();
  if (applied.repaintMain) repaintPlot();
}

// ---------------------------------------------------------------- handlers

void WindowTitle::PushButton1_Pressed() { Close(); }

void WindowTitle::PushButton4_Pressed() { process(); }

void WindowTitle::CheckBoxOff_ValueChanged() { process(); }

void WindowTitle::CheckBox3_ValueChanged() {
  Module1::plotnote = CheckBox3->isChecked();
  if (Module1::plotnote && Module1::doprocess) process();
}

void WindowTitle::CheckBox2_ValueChanged() {
  Module1::plottitle = CheckBox2->isChecked();
  if (Module1::plottitle && Module1::doprocess) process();
}
