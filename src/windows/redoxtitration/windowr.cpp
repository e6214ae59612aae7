// The redox titration window: its controls, opening, the half-reaction
// display and the handlers of its pop-ups, box and buttons. The series
// routines (store, retrieve, process, overlay) are in windowr_series.cpp,
// the examples in windowr_examples.cpp.

#include "windows/redoxtitration/windowr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "keep/textfile.h"
#include "platform/application.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "plot/frame.h"
#include "shell/dialog.h"
#include "state/module1.h"
#include "windows/common/formcontrols.h"

using platform::RGB;

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h,
              bool visible = true) {
  QLabel* l = windows::makeLabel(parent, QString::fromLatin1(name), text, x, y, w, h, visible);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  return l;
}

QLabel* rightLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h,
                   bool visible = true) {
  QLabel* l = label(parent, name, text, x, y, w, h, visible);
  l->setAlignment(Qt::AlignRight | Qt::AlignTop);
  return l;
}

QLineEdit* field(QWidget* parent, const char* name, int x, int y, int w, bool visible = true, int index = 0) {
  QLineEdit* f = windows::makeField(parent, QString::fromLatin1(name), QString(), x, y, w, 22, visible);
  if (index > 0) f->setProperty("index", index);
  return f;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h,
                    bool visible = true) {
  return windows::makeButton(parent, QString::fromLatin1(name), text, x, y, w, h, visible);
}

QComboBox* popup(QWidget* parent, const char* name, const QString& row0, const QString& row1, int y) {
  auto* p = new QComboBox(parent);
  p->setObjectName(QString::fromLatin1(name));
  p->addItems({row0, row1});
  p->setGeometry(6, y, 132, 20);
  p->setFocusPolicy(Qt::ClickFocus);
  return p;
}

// Tops of the half-reaction rows 1..6.
constexpr int kRowTop[6] = {77, 112, 147, 255, 290, 325};
// The row labels that carry no state: "+" before the electrons, the H+ and
// the H2O fields, and "E° =" before the potential.
const char* const kPlusElectrons[6] = {"StaticText38", "StaticText39", "StaticText63",
                                       "StaticText70", "StaticText71", "StaticText76"};
const char* const kPlusProtons[6] = {"StaticText2", "StaticText3", "StaticText61",
                                     "StaticText66", "StaticText67", "StaticText74"};
const char* const kPlusWater[6] = {"Label1", "Label2", "Label01", "Label02", "Label03", "Label04"};
const char* const kPotentialCaption[6] = {"StaticText21", "StaticText50", "StaticText64",
                                          "StaticText72", "StaticText73", "StaticText77"};

}  // namespace

WindowR::WindowR() : Window(QStringLiteral("Redox titration")) { createControls(); }

void WindowR::createControls() {
  const QString degree = Module1::symbol_degree.isEmpty() ? QStringLiteral("\u00B0") : Module1::symbol_degree;
  // Navigator frame first, so that its buttons and label lie above it.
  GroupBox2 = new QGroupBox(this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(316, 435, 141, 31);
  GroupBox2->setVisible(false);

  // Reductant block.
  label(this, "StaticText49", QStringLiteral("List species from lowest to highest oxidation state."), 179, 3, 280,
        13);
  QLabel* heading1 = label(this, "StaticText41", QStringLiteral("Reductant (gets oxidized)"), 4, 18, 170, 20);
  windows::setBold(heading1);
  // Oxidant block.
  label(this, "StaticText79", QStringLiteral("List species from highest to lowest oxidation state."), 179, 181, 280,
        13);
  QLabel* heading2 = label(this, "StaticText58", QStringLiteral("Oxidant (gets reduced)"), 4, 195, 170, 20);
  windows::setBold(heading2);
  // The design sizes were made for a narrower font: each line keeps to its
  // label's width.
  for (const char* name : {"StaticText49", "StaticText79"})
    windows::fitFontPixelSize(findChild<QLabel*>(QString::fromLatin1(name)), 11);
  for (QLabel* heading : {heading1, heading2}) windows::fitFontPixelSize(heading, windows::fontPixels(heading));

  for (int i = 0; i < 8; ++i) {
    const int top = i < 4 ? 17 : 195;
    EditField1[static_cast<size_t>(i)] = field(this, "EditField1", 177 + 73 * (i % 4), top, 60, true, i + 1);
  }
  PopupMenu1 = popup(this, "PopupMenu1", QStringLiteral("analyte (flask)"), QStringLiteral("titrant (buret)"), 46);
  PopupMenu2 = popup(this, "PopupMenu2", QStringLiteral("titrant (buret)"), QStringLiteral("analyte (flask)"), 223);
  QLabel* rows1 = label(this, "StaticText56", QStringLiteral("Reduction half reactions"), 177, 47, 140, 20);
  QLabel* rows2 = label(this, "StaticText57", QStringLiteral("Reduction half reactions"), 177, 224, 135, 20);
  windows::fitFontPixelSize(rows1, 11);
  windows::fitFontPixelSize(rows2, 11);
  rightLabel(this, "StaticText40", QStringLiteral("mol/L"), 317, 46, 54, 20);
  EditField7 = field(this, "EditField7", 376, 46, 80);
  rightLabel(this, "StaticText65", QStringLiteral("mol/L"), 317, 223, 54, 20);
  EditField8 = field(this, "EditField8", 376, 223, 80);

  for (int r = 0; r < 6; ++r) {
    const int top = kRowTop[r];
    const auto i = static_cast<size_t>(r);
    label(this, kPlusElectrons[r], QStringLiteral("+"), 55, top, 10, 20);
    EditField2[i] = field(this, "EditField2", 68, top, 25, true, r + 1);
    label(this, kPlusProtons[r], QStringLiteral("+"), 122, top, 10, 20);
    EditField3[i] = field(this, "EditField3", 136, r == 2 ? 146 : top, 25, true, r + 1);
    label(this, kPlusWater[r], QStringLiteral("+"), 270, top, 10, 20);
    EditField10[i] = field(this, "EditField10", 284, top, 25, true, r + 1);
    label(this, kPotentialCaption[r], QStringLiteral("E") + degree + QStringLiteral(" ="), 366, top, 30, 20);
    EditField4[i] = field(this, "EditField4", 396, top, 60, true, r + 1);
  }

  // Conditions.
  QLabel* note = label(this, "StaticText48",
                       QStringLiteral("Numbers will be subscripted \nexcept those after + or - \nwhich will be "
                                      "superscripted."),
                       10, 359, 180, 55);
  note->setWordWrap(true);
  shell::setFontPixelSize(note, 11);
  StaticText1 = rightLabel(this, "StaticText1", QStringLiteral("pH"), 216, 365, 31, 20);
  EditField5 = field(this, "EditField5", 254, 365, 60);
  EditField5->setText(QStringLiteral("0"));
  StaticText4 = label(this, "StaticText4", QStringLiteral("pH will vary\n(see key on plot)"), 211, 357, 130, 35, false);
  StaticText4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  StaticText60 = rightLabel(this, "StaticText60", QStringLiteral("Initial mL"), 180, 390, 70, 29, false);
  EditField9 = field(this, "EditField9", 254, 396, 60, false);
  Label10 = label(this, "Label10", QStringLiteral("Graph shows fraction titrated"), 163, 400, 183, 15, false);
  windows::fitFontPixelSize(Label10, 12);
  CheckboxmL = windows::makeCheck(this, QStringLiteral("CheckboxmL"), QStringLiteral("mL"), 6, 413, 48, 20, true);
  Label3 = makeWarning(this, "Label3", QStringLiteral("Initial volume required"), 177, 417, 169, 25);
  Label3->setAttribute(Qt::WA_TransparentForMouseEvents);
  Label3->setWordWrap(true);
  rightLabel(this, "StaticText78", QStringLiteral("Reference electrode, volts"), 51, 439, 196, 20);
  EditField6 = field(this, "EditField6", 254, 439, 60);

  // Commands.
  PushButton1 = button(this, "PushButton1", QStringLiteral("Close"), 348, 365, 80, 20);
  PushButton4 = button(this, "PushButton4", QStringLiteral("Apply"), 348, 396, 80, 20);
  LabelEnter = label(this, "LabelEnter", QStringLiteral("(keyboard = enter)"), 335, 416, 109, 15);
  shell::setFontPixelSize(LabelEnter, 10);
  LabelEnter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setApply(PushButton4, LabelEnter);
  BevelButtonExample1 = button(this, "BevelButtonExample1", QStringLiteral("example 1"), 83, 467, 80, 20);
  BevelButtonExample2 = button(this, "BevelButtonExample2", QStringLiteral("example 2"), 163, 467, 80, 20);
  BevelButtonExample3 = button(this, "BevelButtonExample3", QStringLiteral("example 3"), 243, 467, 80, 20);
  BevelButtonClear = button(this, "BevelButtonClear", QStringLiteral("clear"), 323, 467, 45, 20);
  BevelButtonHelp = button(this, "BevelButtonHelp", QStringLiteral("help"), 367, 467, 45, 20);
  BevelButtonKeep = button(this, "BevelButtonKeep", QStringLiteral("keep"), 411, 467, 45, 20);
  LabelExample = label(this, "LabelExample", QStringLiteral("Identify example"), 83, 487, 374, 16, false);
  shell::setFontPixelSize(LabelExample, 10);

  // Series navigator.
  PushButton2 = button(this, "PushButton2", QStringLiteral("<"), 321, 438, 30, 22, false);
  LabelOverlay = label(this, "LabelOverlay", QStringLiteral("Overlay \nseries x of x"), 350, 438, 72, 30, false);
  shell::setFontPixelSize(LabelOverlay, 10);
  LabelOverlay->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LabelOverlay->setWordWrap(true);
  PushButton3 = button(this, "PushButton3", QStringLiteral(">"), 422, 438, 30, 22, false);
  setNavigator(GroupBox2, PushButton2, PushButton3, LabelOverlay);

  // Every numeric field is marked while its text is not a number.
  for (size_t r = 0; r < 6; ++r)
    declareNumeric({EditField2[r], EditField3[r], EditField10[r], EditField4[r]});
  declareNumeric({EditField5, EditField6, EditField7, EditField8, EditField9});

  // Tab visits the text fields only, top to bottom and along each row.
  std::vector<QWidget*> order;
  for (size_t i = 0; i < 4; ++i) order.push_back(EditField1[i]);
  order.push_back(EditField7);
  for (size_t r = 0; r < 6; ++r) {
    if (r == 3) {
      for (size_t i = 4; i < 8; ++i) order.push_back(EditField1[i]);
      order.push_back(EditField8);
    }
    for (QWidget* w : {EditField2[r], EditField3[r], EditField10[r], EditField4[r]}) order.push_back(w);
  }
  for (QWidget* w : {EditField5, EditField9, EditField6}) order.push_back(w);
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

  // Handlers last, after every control has its initial state.
  for (QLineEdit* f : EditField1) connect(f, &QLineEdit::textChanged, this,
      platform::guarded([this] { EditField1_TextChanged(); }));
  connect(PopupMenu1, &QComboBox::currentIndexChanged, this,
      platform::guarded([this](int) { PopupMenu1_SelectionChanged(); }));
  connect(PopupMenu2, &QComboBox::currentIndexChanged, this,
      platform::guarded([this](int) { PopupMenu2_SelectionChanged(); }));
  connect(CheckboxmL, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckboxmL_ValueChanged(); }));
  connect(BevelButtonClear, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonClear_Pressed(); }));
  connect(BevelButtonExample1, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample1_Pressed(); }));
  connect(BevelButtonExample2, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample2_Pressed(); }));
  connect(BevelButtonExample3, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample3_Pressed(); }));
  connect(BevelButtonHelp, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonHelp_Pressed(); }));
  connect(BevelButtonKeep, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonKeep_Pressed(); }));
  connect(PushButton1, &QPushButton::clicked, this, platform::guarded([this] { PushButton1_Pressed(); }));
  connect(PushButton2, &QPushButton::clicked, this, platform::guarded([this] { PushButton2_Pressed(); }));
  connect(PushButton3, &QPushButton::clicked, this, platform::guarded([this] { PushButton3_Pressed(); }));
  connect(PushButton4, &QPushButton::clicked, this, platform::guarded([this] { PushButton4_Pressed(); }));
}

// ---------------------------------------------------------------- opening

void WindowR::opening() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowR.Opening"));
  raiseButtons({PushButton1, PushButton2, PushButton3, PushButton4});
  PopupMenu1->resize(PopupMenu1->width(), 30);
  PopupMenu2->resize(PopupMenu2->width(), 30);
  {
    const windows::FormFill fill;
    CheckboxmL->setChecked(imL == 1);
    // A box that keeps its value raises no change: the volume fields follow
    // it here too.
    CheckboxmL_ValueChanged();
  }
  const bool stacked = itype == 40;
  StaticText1->setVisible(!stacked);
  EditField5->setVisible(!stacked);
  StaticText4->setVisible(stacked);
  placeBesideMain();
  retrieve(no2);
  process();
}

// ---------------------------------------------------------------- paint

void WindowR::Refresh() {
  updateForm();
  Window::Refresh();
}

void WindowR::updateForm() {
  using namespace Module1;
  if (types::inFamily(itype, types::Family::RedoxTitration)) Label10->setVisible(imL == 0);
  overlay();
}

void WindowR::paintWindow(platform::Graphics& g) { paintForm(g); }

void WindowR::paintForm(platform::Graphics& g) {
  using namespace Module1;
  const bool dark = platform::isDarkMode();
  if (dark) g.setDrawingColor(RGB(255, 255, 255));
  if (track) platform::trace(QStringLiteral("Tracking on: WindowR.Paint"));

  auto species = [this](int i) { return EditField1[static_cast<size_t>(i - 1)]->text(); };
  const double th = g.textHeight();
  const int reductantBase = static_cast<int>(std::trunc(th + 42));
  const int oxidantBase = static_cast<int>(std::trunc(th + 220));
  auto rowY = [&](int row) {
    return static_cast<float>(row <= 3 ? reductantBase + 35 * row : oxidantBase + 35 * (row - 3));
  };
  // A couple: its oxidised form ending at x = 49, its reduced form from 210.
  auto left = [&](const QString& text, int row) {
    if (!text.isEmpty()) subscript(g, text, static_cast<float>(49 - g.textWidth(text)), rowY(row));
  };
  auto right = [&](const QString& text, int row) {
    if (!text.isEmpty()) subscript(g, text, 210, rowY(row));
  };
  auto terms = [&](int row) {
    subscript(g, QStringLiteral("e-"), 97, rowY(row));
    subscript(g, QStringLiteral("H+"), 164, rowY(row));
    subscript(g, QStringLiteral("H2O"), 312, rowY(row));
  };

  for (int k = 1; k <= 3; ++k) {
    left(species(k + 1), k);
    terms(k);
    if (!species(k + 1).isEmpty() || k == 1) right(species(k), k);
  }
  for (int k = 1; k <= 3; ++k) terms(3 + k);
  // The oxidant's lowest couple is always row 4, whichever of its species
  // fields the list ends with.
  const int last = !species(8).isEmpty() ? 8 : !species(7).isEmpty() ? 7 : !species(6).isEmpty() ? 6 : 5;
  if (last == 5) {
    left(species(5), 4);
  } else {
    for (int row = 4, lower = last; lower >= 6; ++row, --lower) {
      left(species(lower - 1), row);
      right(species(lower), row);
    }
  }

  // Arrows between the species fields.
  for (int x : {237, 310, 383})
    for (int y : {27, 206}) {
      g.drawLine(x, y, x + 12, y);
      g.drawLine(x + 8, y - 4, x + 12, y);
      g.drawLine(x + 8, y + 4, x + 12, y);
    }
  // Equilibrium arrows on every row.
  const int xa = static_cast<int>(std::trunc(g.textWidth(QStringLiteral("H+ ")) + 164));
  for (int b : {52, 230})
    for (int k = 1; k <= 3; ++k) {
      const int c = b + 35 * k;
      g.drawLine(xa, c - 1, xa + 12, c - 1);
      g.drawLine(xa + 8, c - 5, xa + 12, c - 1);
      g.drawLine(xa, c + 1, xa + 12, c + 1);
      g.drawLine(xa, c + 1, xa + 4, c + 5);
    }

  if (!name(3).isEmpty()) {
    const double fs = std::trunc(g.fontSize());
    g.setFontSize(fs - 2);
    subscript(g, name(3), static_cast<float>(nameleft(3)), static_cast<float>(Height() - 0.5 * g.textHeight()));
    g.setFontSize(fs);
  }
  if (dark) g.setDrawingColor(RGB(1, 1, 1));
}

// ---------------------------------------------------------------- handlers

void WindowR::EditField1_TextChanged() {
  if (Module1::doprocess) Refresh();
}

QString WindowR::roleTitle() const {
  using namespace Module1;
  const QString reductant = EditField1[0]->text(), oxidant = EditField1[4]->text();
  const bool reductantInFlask = ior(no2) == 0;
  return QStringLiteral("Titration of ") + (reductantInFlask ? reductant : oxidant) + QStringLiteral(" with ") +
         (reductantInFlask ? oxidant : reductant);
}

void WindowR::selectRow(QComboBox* popup, int row) { popup->setCurrentIndex(row); }

void WindowR::PopupMenu1_SelectionChanged() {
  using namespace Module1;
  if (!doprocess) return;
  // The oxidant's pop-up follows; its own handler runs inside this call
  // when its row changes.
  selectRow(PopupMenu2, PopupMenu1->currentIndex());
  ior(no2) = PopupMenu1->currentIndex();
  name(3) = roleTitle();
  mytitle(5) = name(3);
  process();
}

void WindowR::PopupMenu2_SelectionChanged() {
  using namespace Module1;
  if (!doprocess) return;
  selectRow(PopupMenu1, PopupMenu2->currentIndex());
  ior(no2) = PopupMenu2->currentIndex();
  process();
}

void WindowR::CheckboxmL_ValueChanged() {
  using namespace Module1;
  const bool on = CheckboxmL->isChecked();
  imL = on ? 1 : 0;
  StaticText60->setVisible(on);
  EditField9->setVisible(on);
  if (!on) Label3->hide();
  if (doprocess) process();
}

void WindowR::BevelButtonClear_Pressed() {
  using namespace Module1;
  {
    const windows::FormFill fill;
    for (size_t i = 0; i < 6; ++i)
      for (QLineEdit* field : {EditField1[i], EditField2[i], EditField3[i], EditField4[i], EditField10[i]})
        field->setText(QString());
    EditField1[6]->setText(QString());
    EditField1[7]->setText(QString());
    EditField5->setText(QStringLiteral("0"));
    for (QLineEdit* field : {EditField7, EditField8, EditField9}) field->setText(QString());
    name(3) = QString();
    mytitle(5) = QString();
  }
  process();
}

void WindowR::PushButton1_Pressed() { Close(); }
void WindowR::PushButton2_Pressed() { stepSeries(-1); }
void WindowR::PushButton3_Pressed() { stepSeries(1); }
void WindowR::PushButton4_Pressed() { process(); }
void WindowR::BevelButtonHelp_Pressed() { showHelp(); }

void WindowR::BevelButtonKeep_Pressed() {
  process();
  Module1::textfile(Module1::itype);
}
