// The redox species window: its controls, opening and layout by plot type,
// the drawing of the half reactions and the handlers of its buttons and
// radios. The series routines (store, retrieve, process, ...) are in
// windowe_series.cpp, the examples in windowe_examples.cpp.

#include "windows/redox/windowe.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "keep/textfile.h"
#include "platform/application.h"
#include "platform/graphics.h"
#include "platform/radioset.h"
#include "platform/system.h"
#include "plot/frame.h"
#include "shell/commands.h"
#include "shell/typetable.h"
#include "state/module1.h"
#include "windows/common/fieldcopy.h"
#include "windows/common/formcontrols.h"

using platform::RGB;

const QString WindowE::kSpeciesInstruction =
    QStringLiteral("List species from lowest to highest oxidation state. Include (s) after solids.");
const QString WindowE::kFrostInstruction =
    QStringLiteral("List species from lowest to highest oxidation state and select the element to be (0,0).");

namespace {

// Row r of the half-reaction grid (1..8) has its top here; rows 7 and 8
// stand one and two pixels higher than the 35-pixel pitch would put them.
int rowTop(int r) { return r <= 6 ? 69 + 35 * (r - 1) : (r == 7 ? 278 : 312); }

// Labels never take a click: the grid's labels lie close to its fields.
QLabel* label(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h,
              bool visible = true) {
  QLabel* l = windows::makeLabel(parent, name, text, x, y, w, h, visible);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  return l;
}

QLabel* rightLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
  QLabel* l = label(parent, QString::fromLatin1(name), text, x, y, w, h, false);
  l->setAlignment(Qt::AlignRight | Qt::AlignTop);
  return l;
}

QLineEdit* field(QWidget* parent, const char* name, const QString& text, int x, int y, int w, bool visible) {
  return windows::makeField(parent, QString::fromLatin1(name), text, x, y, w, 22, visible);
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h,
                    bool visible) {
  return windows::makeButton(parent, QString::fromLatin1(name), text, x, y, w, h, visible);
}

QRadioButton* radio(QWidget* parent, const char* name, int index, const QString& text, int x, int y, int w) {
  auto* r = new QRadioButton(text, parent);
  r->setObjectName(QString::fromLatin1(name));
  r->setProperty("index", index);
  r->setGeometry(x, y, w, 19);
  r->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  r->setVisible(false);
  return r;
}

}  // namespace

WindowE::WindowE() : Window(QStringLiteral("Reduction equilibria")) { createControls(); }

void WindowE::createControls() {
  // Top area: instruction line, species row, Frost reference radios.
  Label1 = label(this, QStringLiteral("Label1"), kSpeciesInstruction, 10, 2, 533, 13);
  Label1->setWordWrap(true);
  windows::fitFontPixelSize(Label1, 11);
  for (int i = 1; i <= 9; ++i) {
    QLineEdit* f = field(this, "EditField1", QString(), 5 + 60 * (i - 1), 16, 60, true);
    f->setProperty("index", i);
    species_[static_cast<size_t>(i)] = f;
  }
  // Each radio under the middle of its species field; the nine form one set.
  referenceSet_ = new platform::RadioSet(this);
  const int referenceLeft[9] = {29, 87, 147, 207, 267, 329, 387, 446, 506};
  for (int k = 0; k <= 8; ++k) {
    QRadioButton* r = radio(this, "RadioButton2", k, QString(), referenceLeft[k], 34, 16);
    r->resize(16, 20);
    referenceSet_->add(r, k);
    reference_[static_cast<size_t>(k)] = r;
  }
  reference_[0]->setChecked(true);

  // The half-reaction grid. Species names, "e-", "H+", the arrow and "H2O"
  // are painted into the gaps between its fields.
  Label2 = label(this, QStringLiteral("Label2"), QStringLiteral("Reduction half reactions"), 10, 49, 140, 18);
  shell::setFontPixelSize(Label2, 11);
  const QString degree = QString(QChar(0x00B0));
  for (int r = 1; r <= 8; ++r) {
    const int y = rowTop(r);
    const size_t i = static_cast<size_t>(r);
    const size_t k = i - 1;
    auto rowEdit = [this, r, y](const char* name, int x, int w) {
      QLineEdit* f = field(this, name, QString(), x, y, w, true);
      f->setProperty("index", r);
      return f;
    };
    // 12 pixels wide, 2 more than the design's: a "+" of the toolkit's
    // font needs 11, and the next field starts 13 or more to the right.
    auto plus = [this, y](int number, int x) {
      return label(this, QStringLiteral("StaticText") + QString::number(number), QStringLiteral("+"), x, y, 12, 20);
    };
    oxidised_[i] = rowEdit("EditField9", 5, 25);
    plusBeforeElectrons[k] = plus(29 + r, 89);
    electrons_[i] = rowEdit("EditField2", 102, 25);
    plusBeforeProtons[k] = plus(39 + r, 152);
    protons_[i] = rowEdit("EditField3", 166, 25);
    reduced_[i] = rowEdit("EditField10", 231, 25);
    plusBeforeWater[k] = plus(49 + r, 311);
    water_[i] = rowEdit("EditField8", 326, 25);
    potentialCaption[k] = label(this, QStringLiteral("StaticText") + QString::number(59 + r),
                                QStringLiteral("E") + degree + QStringLiteral(" ="), 400, y, 30, 20);
    potential_[i] = rowEdit("EditField4", 431, 60);
  }

  // Conditions.
  Label3 = label(this, QStringLiteral("Label3"),
                 QStringLiteral("Name is used for plot legend.\nNumbers will be subscripted\n"
                                "except those after + or -\nwhich will be superscripted."),
                 10, 342, 167, 66);
  Label3->setWordWrap(true);
  shell::setFontPixelSize(Label3, 11);
  Label4 = rightLabel(this, "Label4", QStringLiteral("pH"), 241, 345, 35, 20);
  Label4->show();
  EditField5 = field(this, "EditField5", QStringLiteral("0"), 281, 345, 60, true);
  Label5 = rightLabel(this, "Label5", QStringLiteral("Chosen E"), 204, 376, 72, 20);
  EditField6 = field(this, "EditField6", QStringLiteral("0"), 281, 376, 60, false);
  Label6 = rightLabel(this, "Label6", QStringLiteral("mol/L"), 204, 407, 72, 20);
  EditField7 = field(this, "EditField7", QStringLiteral("0"), 281, 407, 60, false);
  Label7 = makeWarning(this, "Label7", QStringLiteral("mol/L required"), 245, 430, 107, 21);
  Label7->setAttribute(Qt::WA_TransparentForMouseEvents);
  Label7->setWordWrap(true);

  PushButton1 = button(this, "PushButton1", QStringLiteral("Close"), 386, 345, 80, 20, true);
  PushButton4 = button(this, "PushButton4", QStringLiteral("Apply"), 386, 376, 80, 20, true);
  LabelEnter = label(this, QStringLiteral("LabelEnter"), QStringLiteral("(keyboard = enter)"), 373, 396, 109, 15);
  shell::setFontPixelSize(LabelEnter, 10);
  LabelEnter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setApply(PushButton4, LabelEnter);

  // Plot style of the redox fractions.
  GroupBox1 = new QGroupBox(QStringLiteral("Plot style"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(3, 402, 190, 46);
  GroupBox1->setVisible(false);
  // Children of a group box are placed in its own coordinates; the pair is
  // exclusive within its box.
  style_[0] = radio(GroupBox1, "RadioButton1", 0, QStringLiteral("distribution"), 8 - 3, 423 - 402, 100);
  style_[1] = radio(GroupBox1, "RadioButton1", 1, QStringLiteral("log conc"), 109 - 3, 423 - 402, 84);
  style_[1]->setChecked(true);

  // Series navigator, and "Show Table" in its place (the types that show
  // the table overlay no series). The navigator stands 4 pixels lower than
  // its frame's first place (414), so that its frame and counter clear the
  // Enter hint, which the opening moves under the taller Apply (406 to 417);
  // it still ends above the bottom row of buttons (451).
  GroupBox2 = new QGroupBox(this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(354, 418, 141, 31);
  GroupBox2->setVisible(false);
  PushButton2 = button(GroupBox2, "PushButton2", QStringLiteral("<"), 358 - 354, 4, 30, 22, false);
  PushButton3 = button(GroupBox2, "PushButton3", QStringLiteral(">"), 462 - 354, 4, 30, 22, false);
  LabelOverlay = label(this, QStringLiteral("LabelOverlay"), QStringLiteral("Overlay \nseries x of x"), 389, 420, 72,
                       30, false);
  shell::setFontPixelSize(LabelOverlay, 10);
  LabelOverlay->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LabelOverlay->setWordWrap(true);
  PushButton6 = button(this, "PushButton6", QStringLiteral("Show Table"), 376, 418, 100, 20, false);
  windows::setBold(PushButton6);
  setNavigator(GroupBox2, PushButton2, PushButton3, LabelOverlay);

  // Bottom row; the second and third example buttons carry each other's
  // captions' numbers in their names.
  BevelButtonExample1 = button(this, "BevelButtonExample1", QStringLiteral("example 1"), 5, 451, 80, 20, true);
  BevelButtonExample3 = button(this, "BevelButtonExample3", QStringLiteral("example 2"), 86, 451, 80, 20, true);
  BevelButtonExample2 = button(this, "BevelButtonExample2", QStringLiteral("example 3"), 166, 451, 80, 20, true);
  BevelButtonExample4 = button(this, "BevelButtonExample4", QStringLiteral("example 4"), 246, 451, 80, 20, true);
  BevelButtonExample5 = button(this, "BevelButtonExample5", QStringLiteral("example 5"), 326, 451, 80, 20, true);
  BevelButtonClear = button(this, "BevelButtonClear", QStringLiteral("clear"), 406, 451, 45, 20, true);
  BevelButtonHelp = button(this, "BevelButtonHelp", QStringLiteral("help"), 451, 451, 45, 20, true);
  BevelButtonKeep = button(this, "BevelButtonKeep", QStringLiteral("keep"), 496, 451, 45, 20, true);

  // Every field but the species names holds a number.
  std::vector<QLineEdit*> numeric = {EditField5, EditField6, EditField7};
  for (int r = 1; r <= 8; ++r)
    for (const RowFields* set : {&oxidised_, &electrons_, &protons_, &reduced_, &water_, &potential_})
      numeric.push_back((*set)[static_cast<size_t>(r)]);
  for (QLineEdit* f : numeric) declareNumeric({f});

  // Tab: the species, then the grid row by row from left to right, then
  // the conditions.
  std::vector<QWidget*> order;
  for (int i = 1; i <= 9; ++i) order.push_back(species_[static_cast<size_t>(i)]);
  for (int r = 1; r <= 8; ++r)
    for (const RowFields* set : {&oxidised_, &electrons_, &protons_, &reduced_, &water_, &potential_})
      order.push_back((*set)[static_cast<size_t>(r)]);
  order.insert(order.end(), {EditField5, EditField6, EditField7});
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

  // Handlers last, after every control has its initial state.
  connect(PushButton2, &QPushButton::clicked, this, platform::guarded([this] { PushButton2_Pressed(); }));
  connect(PushButton3, &QPushButton::clicked, this, platform::guarded([this] { PushButton3_Pressed(); }));
  for (int i = 1; i <= 9; ++i)
    connect(species_[static_cast<size_t>(i)], &QLineEdit::textChanged, this,
        platform::guarded([this] { EditField1_TextChanged(); }));
  // The pair changes together, so one signal per change is enough; a click
  // on the style already chosen changes nothing.
  connect(style_[0], &QRadioButton::toggled, this,
      platform::guarded([this](bool) { RadioButton1_ValueChanged(); }));
  connect(BevelButtonClear, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonClear_Pressed(); }));
  connect(BevelButtonExample3, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample3_Pressed(); }));
  connect(BevelButtonHelp, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonHelp_Pressed(); }));
  connect(PushButton1, &QPushButton::clicked, this, platform::guarded([this] { PushButton1_Pressed(); }));
  connect(PushButton4, &QPushButton::clicked, this, platform::guarded([this] { PushButton4_Pressed(); }));
  connect(BevelButtonKeep, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonKeep_Pressed(); }));
  connect(BevelButtonExample1, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample1_Pressed(); }));
  connect(BevelButtonExample2, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample2_Pressed(); }));
  connect(referenceSet_, &platform::RadioSet::choice, this,
      platform::guarded([this](int k) { RadioButton2_ValueChanged(k); }));
  connect(BevelButtonExample4, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample4_Pressed(); }));
  connect(BevelButtonExample5, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample5_Pressed(); }));
  connect(PushButton6, &QPushButton::clicked, this, platform::guarded([this] { PushButton6_Pressed(); }));
}

// ---------------------------------------------------------------- opening

void WindowE::opening() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowE.Opening"));
  raiseButtons({PushButton1, PushButton2, PushButton3, PushButton4, PushButton6});
  placeBesideMain();
  {
    const windows::FormFill fill;
    selectStyle(dlc(no2) == 1 ? 1 : 0);
    layoutForType();
    if (itype == 37 || itype == 38) PushButton6->show();
  }
  retrieve(no2);
  process();
}

void WindowE::selectStyle(int member) {
  const bool conc = member == 1;
  Label6->setVisible(conc);
  EditField7->setVisible(conc);
  // Choosing the member that is already selected changes nothing in the
  // pair, so the type is made to follow it here.
  QRadioButton* radio = style_[static_cast<size_t>(member)];
  if (radio->isChecked()) applyStyleType();
  else radio->setChecked(true);
}

void WindowE::applyStyleType() {
  using namespace Module1;
  const int before = itype;
  if (style_[0]->isChecked()) {
    itype = types::inStyle(itype, types::PlotStyle::Distribution, types::Family::Redox);
    if (itype != before) {
      Label6->hide();
      EditField7->hide();
    }
  } else {
    itype = types::inStyle(itype, types::PlotStyle::Log, types::Family::Redox);
    if (itype != before) {
      Label6->show();
      EditField7->show();
    }
  }
}

void WindowE::layoutForType() {
  using namespace Module1;
  auto setShown = [](std::initializer_list<QWidget*> ws, bool on) {
    for (QWidget* w : ws) w->setVisible(on);
  };
  switch (itype) {
    case 31:
      setShown({Label6, EditField7, Label5, EditField6}, false);
      break;
    case 32:
      setShown({Label6, EditField7}, true);
      setShown({Label5, EditField6}, false);
      break;
    case 35:
      setShown({Label6, EditField7, Label5, EditField6}, false);
      Label1->setText(kFrostInstruction);
      for (QRadioButton* r : reference_) r->show();
      referenceSet_->select(iel(no2));
      break;
    case 37:
    case 38:
      setShown({Label5, EditField6, GroupBox1, style_[0], style_[1]}, true);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- paint

void WindowE::paintWindow(platform::Graphics& g) { paintForm(g); }

void WindowE::paintForm(platform::Graphics& g) {
  using namespace Module1;
  const bool dark = platform::isDarkMode();
  if (dark) g.setDrawingColor(RGB(255, 255, 255));
  if (track) platform::trace(QStringLiteral("Tracking on: WindowE.Paint"));

  // Row r reads: ox species r+1 + n e- + h H+ <=> red species r + w H2O.
  const int base = static_cast<int>(g.textHeight() + 34);
  for (int r = 1; r <= 8; ++r) {
    const float y = static_cast<float>(base + 35 * r);
    subscript(g, QStringLiteral("e-"), 131, y);
    subscript(g, QStringLiteral("H+"), 194, y);
    subscript(g, QStringLiteral("H2O"), 353, y);
    if (r == 1 || !EditField1(r + 1)->text().isEmpty()) {
      subscript(g, EditField1(r + 1)->text(), 32, y);
      subscript(g, EditField1(r)->text(), 259, y);
    }
  }

  // The equilibrium arrow after "H+ ": upper half pointing right, lower
  // half pointing left, shafts 2 pixels apart.
  const int arrow = static_cast<int>(g.textWidth(QStringLiteral("H+ ")) + 194);
  for (int r = 1; r <= 8; ++r) {
    const int top = 35 * r + 43;
    g.drawLine(arrow, top, arrow + 12, top);
    g.drawLine(arrow + 8, top - 4, arrow + 12, top);
    g.drawLine(arrow, top + 2, arrow + 12, top + 2);
    g.drawLine(arrow, top + 2, arrow + 4, top + 6);
  }

  // The family's note under the button that loaded it, two sizes smaller.
  drawNote(g, name(3), nameleft(3));
  if (dark) g.setDrawingColor(RGB(1, 1, 1));
}

// ---------------------------------------------------------------- handlers

void WindowE::PushButton1_Pressed() { Close(); }
void WindowE::PushButton2_Pressed() { stepSeries(-1); }
void WindowE::PushButton3_Pressed() { stepSeries(1); }
void WindowE::PushButton4_Pressed() { process(); }
void WindowE::BevelButtonHelp_Pressed() { showHelp(); }

void WindowE::BevelButtonKeep_Pressed() {
  process();
  Module1::textfile(Module1::itype);
}

void WindowE::PushButton6_Pressed() {
  process();
  // When open, process has already refreshed the table.
  if (!Module1::windowFractionisopen)
    if (shell::Dialog* table = shell::dialogFor(shell::DialogKind::Fraction)) table->Show();
}

void WindowE::BevelButtonClear_Pressed() {
  emptyfields();
  referenceSet_->select(0);
  process();
}

void WindowE::EditField1_TextChanged() {
  // The rows show the new names at once; the plot follows at Apply.
  if (Module1::doprocess) Refresh();
}

void WindowE::RadioButton1_ValueChanged() {
  using namespace Module1;
  iscale = 0;
  // The style is the plot's, written at the number of series.
  dlc(no) = style_[0]->isChecked() ? -1 : 1;
  applyStyleType();
  if (doprocess) process();
}

void WindowE::RadioButton2_ValueChanged(int member) { Module1::iel(Module1::no2) = member; }

void WindowE::follow(const windows::FieldNotice& notice) {
  if (notice.field == windows::SharedField::Ph) windows::copyText(EditField5, notice.text);
  else if (notice.field == windows::SharedField::Chosen) windows::copyText(EditField6, notice.text);
}
