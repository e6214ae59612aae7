// The master-ion window: its controls, opening and layout by plot type, the
// layout step and paint of the equation rows, and the handlers of its
// buttons, boxes and name fields. The series routines (store, retrieve,
// process, ...) and the example are in windowk_series.cpp.

#include "windows/masterion/windowk.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <vector>

#include "chem/masterion.h"
#include "chem/tablerows.h"
#include "chem/text.h"
#include "keep/textfile.h"
#include "platform/application.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "plot/frame.h"
#include "shell/placement.h"
#include "shell/typetable.h"
#include "state/module1.h"
#include "windows/common/fieldcopy.h"
#include "windows/common/formcontrols.h"
#include "windows/common/mainwindow.h"
#include "windows/masterion/windowfraction.h"

using platform::RGB;

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h, bool visible) {
  QLabel* l = windows::makeLabel(parent, QString::fromLatin1(name), text, x, y, w, h, visible);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  return l;
}

QLabel* hint(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h, bool visible) {
  QLabel* l = label(parent, name, text, x, y, w, h, visible);
  shell::setFontPixelSize(l, 10);
  l->setWordWrap(true);
  return l;
}

QLineEdit* field(QWidget* parent, const char* name, const QString& text, int x, int y, int w, bool visible) {
  return windows::makeField(parent, QString::fromLatin1(name), text, x, y, w, 22, visible);
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h,
                    bool visible = true) {
  return windows::makeButton(parent, QString::fromLatin1(name), text, x, y, w, h, visible);
}

QFrame* separator(QWidget* parent, const char* name, QFrame::Shape shape, int x, int y, int w, int h) {
  auto* line = new QFrame(parent);
  line->setObjectName(QString::fromLatin1(name));
  line->setFrameShape(shape);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(x, y, std::max(w, 2), std::max(h, 2));
  line->setAttribute(Qt::WA_TransparentForMouseEvents);
  return line;
}

template <class Control>
Control* member(Control* c, int index) {
  c->setProperty("index", index);
  return c;
}

// The top of row i's weight and name fields and of its raised fields.
int rowTop(int i) { return i == 0 ? 90 : 91 + 35 * i; }
int raisedTop(int i) { return 80 + 35 * i; }

bool weightShown(int type) { return type == 21 || type == 25 || type == 27; }

}  // namespace

WindowK::WindowK() : Window(QStringLiteral("Master ion equilibria")) { createControls(); }

void WindowK::createControls() {
  // The series navigator and the top fields.
  GroupBox2 = new QGroupBox(this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(218, 512, 141, 31);
  GroupBox2->setVisible(false);
  // Children of a group box are placed in its own coordinates.
  PushButton2 = button(GroupBox2, "PushButton2", QStringLiteral("<"), 220 - 218, 515 - 512, 30, 22, false);
  PushButton3 = button(GroupBox2, "PushButton3", QStringLiteral(">"), 326 - 218, 515 - 512, 30, 22, false);
  EditField5 = field(this, "EditField5", QString(), 116, 7, 70, true);
  EditField6 = field(this, "EditField6", QString(), 298, 7, 70, true);
  EditField7 = field(this, "EditField7", QString(), 388, 7, 80, false);

  GroupBox1 = new QGroupBox(QStringLiteral("Plot style"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(11, 497, 190, 46);
  GroupBox1->setVisible(false);
  const char* radioText[2] = {"distribution", "log conc"};
  const int radioLeft[2] = {17, 120};
  const int radioWidth[2] = {98, 82};
  for (int i = 0; i < 2; ++i) {
    auto* radio = member(new QRadioButton(QString::fromLatin1(radioText[i]), GroupBox1), i);
    radio->setObjectName(QStringLiteral("RadioButton1"));
    radio->setGeometry(radioLeft[i] - 11, 518 - 497, radioWidth[i], 19);
    radio->setFocusPolicy(Qt::ClickFocus);
    radio->setVisible(false);
    RadioButton1[static_cast<size_t>(i)] = radio;
  }
  RadioButton1[0]->setChecked(true);

  StaticText21 = label(this, "StaticText21", QStringLiteral("Master ion name"), 5, 3, 109, 17, true);
  StaticText49 = hint(this, "StaticText49", QStringLiteral("Examples H+ OH- Cl-"), 80, 33, 114, 14, true);
  StaticText51 = label(this, "StaticText51", QStringLiteral("Constant name"), 197, 3, 100, 17, true);
  // Ends at the narrow window's edge, which the design's 86 passed by 3.
  StaticText52 = hint(this, "StaticText52", QStringLiteral("Example CO2(g)"), 287, 32, 83, 14, true);
  StaticText37 = label(this, "StaticText37", QStringLiteral("="), 371, 4, 14, 26, false);
  StaticText37->setAlignment(Qt::AlignCenter);
  StaticText38 = hint(this, "StaticText38", QStringLiteral("value"), 412, 31, 43, 14, false);
  BevelButtonClear = button(this, "BevelButtonClear", QStringLiteral("clear"), 271, 553, 48, 20);
  BevelButtonExample = button(this, "BevelButtonExample", QStringLiteral("example"), 206, 553, 65, 20);
  StaticText22 = label(this, "StaticText22", QStringLiteral("and charge"), 5, 17, 109, 17, true);
  StaticText53 = label(this, "StaticText53", QStringLiteral("and charge"), 197, 17, 100, 17, true);

  // The equation grid: weight, formula, K, power of X, power of C per row;
  // the raised fields stand as exponents. The caption labels keep their
  // design texts and stay hidden: the paint draws the captions itself.
  for (int i = 0; i < kRows; ++i) {
    const size_t r = static_cast<size_t>(i);
    EditField1[r] = member(field(this, "EditField1", QString(), 11, rowTop(i), 20, true), i);
    EditField2[r] = member(field(this, "EditField2", QString(), 62, rowTop(i), 90, true), i);
    EditField3[r] = member(field(this, "EditField3", QString(), 196, raisedTop(i), 65, true), i);
    EditField4[r] = member(field(this, "EditField4", QString(), 307, raisedTop(i), 50, true), i);
    EditField8[r] = member(field(this, "EditField8", QString(), 434, raisedTop(i), 50, false), i);
    const int top = 91 + 35 * i;
    StaticText2[r] = member(label(this, "StaticText2", QStringLiteral("] = 10"), 155, top, 45, 20, false), i);
    StaticText3[r] = member(label(this, "StaticText3", QStringLiteral("["), i == 1 ? 54 : 55, i == 1 ? 125 : top, 10,
                                  20, false),
                            i);
    StaticText4[r] = member(label(this, "StaticText4", QStringLiteral("x [H+]"), 265, top, 40, 20, false), i);
    StaticText5[r] = member(label(this, "StaticText5", QStringLiteral("x [CO2(g)]"), 367, top + 1, 70, 20, false), i);
  }

  Separator1 = separator(this, "Separator1", QFrame::HLine, 20, 50, 330, 1);
  StaticText1 = label(this, "StaticText1", QStringLiteral("number in distribution"), 5, 50, 88, 40, true);
  StaticText1->setWordWrap(true);
  StaticText9 = label(this, "StaticText9", QStringLiteral("Name"), 100, 59, 50, 20, true);
  CheckboxExp = windows::makeCheck(this, QStringLiteral("CheckboxExp"), QStringLiteral("exponents"), 188, 59, 92, 20,
                                   true);
  CheckboxExp->setChecked(true);
  Separator2 = separator(this, "Separator2", QFrame::VLine, 42, 90, 1, 338);

  StaticText39 = label(this, "StaticText39", QStringLiteral("Chosen ionic\nstrength"), 6, 431, 100, 38, false);
  StaticText39->setAlignment(Qt::AlignRight | Qt::AlignTop);
  Editfield9 = field(this, "Editfield9", QStringLiteral("0"), 109, 439, 80, false);
  Checkboxf = windows::makeCheck(this, QStringLiteral("Checkboxf"), QStringLiteral("f"), 201, 439, 37, 20, true);
  windows::setItalic(Checkboxf);
  StaticText40 = label(this, "StaticText40", QStringLiteral("Chosen pX"), 6, 472, 100, 16, false);
  StaticText40->setAlignment(Qt::AlignRight | Qt::AlignTop);
  EditField10 = field(this, "EditField10", QStringLiteral("0"), 109, 470, 80, false);

  PushButton1 = button(this, "PushButton1", QStringLiteral("Close"), 247, 439, 80, 20);
  PushButton4 = button(this, "PushButton4", QStringLiteral("Apply"), 247, 470, 80, 20);
  LabelEnter = label(this, "LabelEnter", QStringLiteral("(keyboard = enter)"), 234, 490, 109, 15, true);
  shell::setFontPixelSize(LabelEnter, 10);
  LabelEnter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setApply(PushButton4, LabelEnter);
  PushButton6 = button(this, "PushButton6", QStringLiteral("Show Table"), 237, 517, 100, 20, false);
  windows::setBold(PushButton6);
  LabelOverlay = hint(this, "LabelOverlay", QStringLiteral("Overlay\nseries x of x"), 249, 515, 72, 30, false);
  LabelOverlay->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setNavigator(GroupBox2, PushButton2, PushButton3, LabelOverlay);
  BevelButtonKeep = button(this, "BevelButtonKeep", QStringLiteral("keep"), 319, 553, 48, 20);
  StaticText48 = hint(this, "StaticText48",
                      QStringLiteral("Numbers in names will be subscripted \nexcept those after + or - which will be "
                                     "\nsuperscripted and used for ion charges."),
                      4, 545, 200, 43, true);
  LabelExample = hint(this, "LabelExample", QStringLiteral("Identify example"), 210, 576, 157, 12, false);
  LabelRangeI = makeRangeWarning(this, "LabelRangeI", 190, 460, 56, 12);

  // Numbers are read with the leading-number conversion; a text that is
  // not a number in full is marked.
  std::vector<QLineEdit*> numeric{EditField7, Editfield9, EditField10};
  for (int i = 0; i < kRows; ++i)
    for (auto* column : {&EditField1, &EditField3, &EditField4, &EditField8})
      numeric.push_back((*column)[static_cast<size_t>(i)]);
  for (QLineEdit* f : numeric) declareNumeric({f});

  // Tab visits the text fields only: the top fields, the rows one by one,
  // then the chosen ionic strength and pX.
  std::vector<QWidget*> order{EditField5, EditField6, EditField7};
  for (int i = 0; i < kRows; ++i)
    for (auto* column : {&EditField1, &EditField2, &EditField3, &EditField4, &EditField8})
      order.push_back((*column)[static_cast<size_t>(i)]);
  order.push_back(Editfield9);
  order.push_back(EditField10);
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

  // Handlers last, after every control has its initial state.
  connect(PushButton2, &QPushButton::clicked, this, platform::guarded([this] { PushButton2_Pressed(); }));
  connect(PushButton3, &QPushButton::clicked, this, platform::guarded([this] { PushButton3_Pressed(); }));
  connect(EditField5, &QLineEdit::textChanged, this, platform::guarded([this] { EditField5_TextChanged(); }));
  connect(EditField6, &QLineEdit::textChanged, this, platform::guarded([this] { EditField6_TextChanged(); }));
  // Only the newly selected member reacts: one run per change of style.
  for (QRadioButton* radio : RadioButton1)
    connect(radio, &QRadioButton::toggled, this, platform::guarded([this](bool on) {
      if (on) RadioButton1_ValueChanged();
    }));
  connect(BevelButtonClear, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonClear_Pressed(); }));
  connect(BevelButtonExample, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample_Pressed(); }));
  connect(CheckboxExp, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckboxExp_ValueChanged(); }));
  connect(Checkboxf, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { Checkboxf_ValueChanged(); }));
  connect(PushButton1, &QPushButton::clicked, this, platform::guarded([this] { PushButton1_Pressed(); }));
  connect(PushButton4, &QPushButton::clicked, this, platform::guarded([this] { PushButton4_Pressed(); }));
  connect(BevelButtonKeep, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonKeep_Pressed(); }));
  connect(PushButton6, &QPushButton::clicked, this, platform::guarded([this] { PushButton6_Pressed(); }));
}

// ---------------------------------------------------------------- opening

void WindowK::opening() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowK.Opening"));
  raiseButtons({PushButton1, PushButton2, PushButton3, PushButton4, PushButton6});
  setFixedSize(kNarrow, kHeight);
  placeBesideMain();
  wDavies(no2);
  retrieve(no2);
  mytitle(2) = name(2);
  {
    const windows::FormFill fill;
    CheckboxExp->setChecked(Kslog(no2) == 1);
    selectRadio(dlc(no2) == 1 ? 1 : 0);
    const int t = itype;
    if (t >= 21 && t <= 28 && t != 23 && t != 24) setWeightColumn(weightShown(t));
    const bool solveType = t >= 25 && t <= 28;
    if (solveType)
      for (QWidget* w : {static_cast<QWidget*>(GroupBox1), static_cast<QWidget*>(RadioButton1[0]),
                         static_cast<QWidget*>(RadioButton1[1])})
        w->show();
    if (t == 27 || t == 28)
      for (QWidget* w :
           {static_cast<QWidget*>(EditField10), static_cast<QWidget*>(StaticText40), static_cast<QWidget*>(PushButton6)})
        w->show();
  }
  layoutForm();
  process();
}

void WindowK::setWeightColumn(bool shown) {
  StaticText1->setVisible(shown);
  Separator2->setVisible(shown);
  for (QLineEdit* f : EditField1) f->setVisible(shown);
}

void WindowK::fitWidth() {
  const bool named = !EditField6->text().isEmpty();
  setFixedSize(named ? kWidth : kNarrow, kHeight);
  const shell::Rect main = windows::mainWindowRect();
  setLeft(shell::inputWindowLeft(main, Width(), platform::firstDisplaySize().width()));
  for (QWidget* w :
       {static_cast<QWidget*>(EditField7), static_cast<QWidget*>(StaticText37), static_cast<QWidget*>(StaticText38)})
    w->setVisible(named);
  for (QLineEdit* f : EditField8) f->setVisible(named);
}

// ---------------------------------------------------------------- layout and paint

void WindowK::follow(const windows::FieldNotice& notice) {
  if (notice.field == windows::SharedField::IonicStrength) windows::copyText(Editfield9, notice.text);
  else if (notice.field == windows::SharedField::Chosen) windows::copyText(EditField10, notice.text);
}

void WindowK::Refresh() {
  layoutForm();
  InputWindow::Refresh();
}

void WindowK::layoutForm() {
  using namespace Module1;
  // Measured with the paint's own default font, so that the fields stand
  // exactly where the paint draws the captions between them.
  platform::Graphics g(kWidth, kHeight);
  const QString master = EditField5->text();
  const QString constant = EditField6->text();
  const bool logMode = Kslog(no2) == 1;
  for (int i = 0; i < kRows; ++i) {
    const size_t r = static_cast<size_t>(i);
    QLineEdit* formula = EditField2[r];
    formula->setGeometry(formula->x(), 93 + 35 * i, 90, formula->height());
    const int xK = static_cast<int>(std::trunc(55 + g.textWidth(QStringLiteral("[ ")) + formula->width() + 1));
    QLineEdit* K = EditField3[r];
    if (logMode)
      K->setGeometry(static_cast<int>(std::trunc(xK + g.textWidth(QStringLiteral("] = 10 ")))), 82 + 35 * i, 65,
                     K->height());
    else
      K->setGeometry(static_cast<int>(std::trunc(xK + g.textWidth(QStringLiteral("] = ")))), 93 + 35 * i, 70,
                     K->height());
    const int xX = K->x() + K->width();
    QLineEdit* n = EditField4[r];
    n->move(static_cast<int>(std::trunc(xX + g.textWidth(QStringLiteral(" x [") + master + QStringLiteral("] ")))),
            n->y());
    if (!constant.isEmpty()) {
      const int xC = n->x() + n->width();
      QLineEdit* m = EditField8[r];
      m->move(static_cast<int>(std::trunc(xC + g.textWidth(QStringLiteral(" x [") + constant + QStringLiteral("] ")))),
              m->y());
    }
  }
  StaticText40->setText(chem::masterIonChosenCaption(master, iDavies(no2) == 1));
  showSeriesFlags();
  const bool was = doprocess;
  doprocess = false;
  overlay();
  doprocess = was;
}

void WindowK::showSeriesFlags() {
  using namespace Module1;
  // Set with doprocess off: the "exponents" handler writes back the flag it
  // reads, the "f" handler does nothing.
  const bool was = doprocess;
  doprocess = false;
  CheckboxExp->setChecked(Kslog(no2) == 1);
  const bool activity = iDavies(no2) == 1;
  Checkboxf->setChecked(activity);
  Editfield9->setVisible(activity);
  StaticText39->setVisible(activity);
  doprocess = was;
}

void WindowK::paintWindow(platform::Graphics& g) { paintForm(g); }

void WindowK::paintForm(platform::Graphics& g) {
  using namespace Module1;
  const bool dark = platform::isDarkMode();
  if (dark) g.setDrawingColor(RGB(255, 255, 255));
  if (track) platform::trace(QStringLiteral("Tracking on: WindowK.Paint"));
  const int y0 = static_cast<int>(std::trunc(g.textHeight() + 93));
  const QString master = EditField5->text();
  const QString constant = EditField6->text();
  const bool logMode = Kslog(no2) == 1;
  for (int i = 0; i < kRows; ++i) {
    const size_t r = static_cast<size_t>(i);
    const float y = static_cast<float>(y0 + 35 * i);
    subscript(g, QStringLiteral("["), 55, y);
    const int xK = static_cast<int>(std::trunc(55 + g.textWidth(QStringLiteral("[ ")) + EditField2[r]->width() + 1));
    subscript(g, logMode ? QStringLiteral(":] = 10") : QStringLiteral(":] ="), static_cast<float>(xK), y);
    const int xX = EditField3[r]->x() + EditField3[r]->width();
    subscript(g, QStringLiteral(" x [") + master + QStringLiteral("]"), static_cast<float>(xX), y);
    if (!constant.isEmpty()) {
      const int xC = EditField4[r]->x() + EditField4[r]->width();
      subscript(g, QStringLiteral(" x [") + constant + QStringLiteral("]"), static_cast<float>(xC), y);
    }
  }
  drawNote(g, name(2), nameleft(2));
  if (dark) g.setDrawingColor(RGB(1, 1, 1));
}

// ---------------------------------------------------------------- handlers

void WindowK::PushButton1_Pressed() { Close(); }

void WindowK::PushButton2_Pressed() {
  stepSeries(-1);
  showSeriesFlags();
}

void WindowK::PushButton3_Pressed() {
  stepSeries(1);
  showSeriesFlags();
}

void WindowK::PushButton4_Pressed() { process(); }

void WindowK::PushButton6_Pressed() {
  process();
  // When open, process has already refreshed the table.
  if (!Module1::windowFractionisopen) WindowFraction::instance()->Show();
}

void WindowK::BevelButtonKeep_Pressed() {
  process();
  Module1::textfile(Module1::itype);
}

void WindowK::EditField5_TextChanged() {
  using namespace Module1;
  masterion(no2) = EditField5->text();
  StaticText40->setText(chem::masterIonChosenCaption(masterion(no2), iDavies(no2) == 1));
  if (doprocess) Refresh();
}

void WindowK::EditField6_TextChanged() {
  using namespace Module1;
  constantspeciesname(no2) = EditField6->text();
  fitWidth();
  if (doprocess) Refresh();
}

void WindowK::selectRadio(int member) {
  QRadioButton* radio = RadioButton1[static_cast<size_t>(member)];
  if (radio->isChecked()) {
    Module1::iscale = 0;
    applyRadioState();
  } else {
    radio->setChecked(true);
  }
}

void WindowK::applyRadioState() {
  using namespace Module1;
  const int before = itype;
  if (RadioButton1[0]->isChecked()) {
    dlc(no) = -1;
    itype = types::inStyle(itype, types::PlotStyle::Distribution, types::Family::MasterIon);
    if (itype != before) setWeightColumn(true);
  } else {
    dlc(no) = 1;
    itype = types::inStyle(itype, types::PlotStyle::Log, types::Family::MasterIon);
    if (itype != before) setWeightColumn(false);
  }
}

void WindowK::RadioButton1_ValueChanged() {
  Module1::iscale = 0;
  applyRadioState();
  if (Module1::doprocess) process();
}

void WindowK::BevelButtonClear_Pressed() {
  using namespace Module1;
  {
    const windows::FormFill fill;
    for (int i = 0; i < kRows; ++i) {
      const size_t r = static_cast<size_t>(i);
      for (auto* column : {&EditField1, &EditField2, &EditField3, &EditField4, &EditField8})
        (*column)[r]->setText(QString());
      speciesname(i, no2) = QString();
      for (int k = 0; k <= 3; ++k) Ks(k, i, no2) = 0;
      Ksraw(i, no2) = 0;
    }
    EditField6->setText(QString());
    EditField7->setText(QString());
    EditField10->setText(QString());
    name(2) = QString();
    mytitle(2) = QString();
  }
  process();
  Refresh();
}

void WindowK::CheckboxExp_ValueChanged() {
  using namespace Module1;
  Kslog(no2) = CheckboxExp->isChecked() ? 1 : 0;
  if (doprocess) Refresh();
}

void WindowK::Checkboxf_ValueChanged() {
  activityBoxChanged(Checkboxf);
  // The chosen-pX caption names the activity scale.
  if (Module1::doprocess) Refresh();
}
