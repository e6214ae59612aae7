// The cyclic-voltammetry window: its controls, opening and closing, the
// series routines, the input checks, the paint and the handlers.

#include "windows/cyclic/windowcyclic.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <cmath>

#include "keep/textfile.h"
#include "platform/application.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include "platform/radioset.h"
#include "platform/system.h"
#include "plot/frame.h"
#include "windows/common/formcontrols.h"
#include "windows/common/mainwindow.h"
#include "windows/common/numbers.h"
#include "windows/cyclic/windowedata.h"

using platform::RGB;
using platform::Str;
using platform::Val;

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h, bool visible) {
  QLabel* l = windows::makeLabel(parent, QString::fromLatin1(name), text, x, y, w, h, visible);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  return l;
}

QLineEdit* field(QWidget* parent, const char* name, const char* text, int x, int y) {
  return windows::makeField(parent, QString::fromLatin1(name), QString::fromLatin1(text), x, y, 80, 22, true);
}

QPushButton* button(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h, bool visible) {
  return windows::makeButton(parent, QString::fromLatin1(name), QString::fromLatin1(text), x, y, w, h, visible);
}

QGroupBox* group(QWidget* parent, const char* name, const char* title, int x, int y, int w, int h, bool visible) {
  auto* box = new QGroupBox(QString::fromLatin1(title), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(x, y, w, h);
  box->setVisible(visible);
  return box;
}

// A member of a radio array; its design place is given in window
// coordinates and moved into its group box's.
QRadioButton* radio(QGroupBox* box, const char* name, int index, const char* text, int x, int y, int w,
                    bool visible) {
  auto* r = new QRadioButton(QString::fromLatin1(text), box);
  r->setObjectName(QString::fromLatin1(name));
  r->setProperty("index", index);
  r->setGeometry(x - box->x(), y - box->y(), w, 20);
  r->setFocusPolicy(Qt::ClickFocus);
  r->setVisible(visible);
  return r;
}

QFrame* separator(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* line = new QFrame(parent);
  line->setObjectName(QString::fromLatin1(name));
  line->setFrameShape(w > h ? QFrame::HLine : QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(x, y, w, h);
  return line;
}

void smallFont(QLabel* l) { shell::setFontPixelSize(l, 10); }

}  // namespace


namespace {

// The four examples share the two one-electron couples at 0.337 V and
// -0.255 V; they differ in the rest potential, the direction and the note.
constexpr const char* kCouples[12] = {".337", "1", "-.255", "1", "0.01", "0.0314", "0.00001", "1", "0", "1", "0",
                                      "0.1"};

}  // namespace

WindowCyclic::WindowCyclic() : Window(QStringLiteral("Electrochemical Parameters")) { createControls(); }

QLineEdit* WindowCyclic::field(int k) const {
  QLineEdit* const fields[15] = {EditField1, EditField2,  EditField3,  Editfield4,  EditField5,
                                 EditField6, EditField7,  EditField8,  EditField9,  EditField10,
                                 EditField11, EditField12, EditField13, EditField14, EditField15};
  return k >= 1 && k <= 15 ? fields[k - 1] : nullptr;
}

void WindowCyclic::createControls() {
  StaticText0 = label(this, "StaticText0", QStringLiteral("Cyclic voltammetry values"), 7, 5, 317, 20, true);
  Label3 = makeWarning(this, "Label3",
                       QStringLiteral("Initial cannot be outside ") + QLatin1Char('\n') +
                           QStringLiteral("upper and lower range."),
                       190, 1, 178, 38);
  Label3->setAttribute(Qt::WA_TransparentForMouseEvents);
  Label3->setWordWrap(true);
  EditField5 = ::field(this, "EditField5", "", 84, 39);
  StaticText12 = label(this, "StaticText12", QStringLiteral("Scan rate, V/s"), 190, 39, 90, 20, true);
  EditField12 = ::field(this, "EditField12", "0.1", 281, 39);
  StaticText13 = label(this, "StaticText13", QStringLiteral("Initial volts"), 190, 65, 82, 20, true);
  EditField1 = ::field(this, "EditField1", "", 85, 71);
  EditField13 = ::field(this, "EditField13", "", 281, 71);
  Label6 = label(this, "Label6", QStringLiteral("(rest potential)"), 190, 84, 76, 15, true);
  smallFont(Label6);
  EditField2 = ::field(this, "EditField2", "1", 85, 103);
  StaticText14 = label(this, "StaticText14", QStringLiteral("Upper volts"), 190, 105, 82, 20, true);
  EditField14 = ::field(this, "EditField14", "", 281, 105);
  EditField3 = ::field(this, "EditField3", "", 85, 135);
  StaticText15 = label(this, "StaticText15", QStringLiteral("Lower volts"), 190, 137, 82, 20, true);
  EditField15 = ::field(this, "EditField15", "", 281, 137);

  GroupBox5 = group(this, "GroupBox5", "Initial scan direction", 187, 166, 173, 48, true);
  Editfield4 = ::field(this, "Editfield4", "", 85, 167);
  RadioButton1[0] = radio(GroupBox5, "RadioButton1", 0, "Rising", 203, 186, 67, true);
  RadioButton1[1] = radio(GroupBox5, "RadioButton1", 1, "Falling", 277, 186, 78, true);
  separator(this, "Separator1", 5, 197, 170, 5);
  separator(this, "Separator3", 175, 200, 5, 177);
  Label9 = label(this, "Label9", QStringLiteral("Normally unchanged (clear resets)"), 7, 204, 176, 15, true);
  smallFont(Label9);

  GroupBox1 = group(this, "GroupBox1", "Plot", 187, 216, 173, 46, true);
  CheckBoxIUPAC = windows::makeCheck(this, QStringLiteral("CheckBoxIUPAC"), QStringLiteral("IUPAC axes"), 244, 212,
                                     100, 20, true);
  CheckBoxIUPAC->setChecked(true);
  EditField6 = ::field(this, "EditField6", "0.0314", 85, 224);
  RadioButton2[0] = radio(GroupBox1, "RadioButton2", 0, "i(V)", 193, 236, 48, true);
  RadioButton2[1] = radio(GroupBox1, "RadioButton2", 1, "V(t)", 244, 236, 50, true);
  RadioButton2[2] = radio(GroupBox1, "RadioButton2", 2, "C(x)", 299, 236, 50, true);
  EditField7 = ::field(this, "EditField7", "0.00001", 85, 249);
  PushButton1 = button(this, "PushButton1", "Close", 233, 267, 80, 20, true);
  EditField8 = ::field(this, "EditField8", "1", 85, 274);
  PushButton4 = button(this, "PushButton4", "Apply", 233, 296, 80, 20, true);
  EditField9 = ::field(this, "EditField9", "0", 85, 299);
  LabelEnter = label(this, "LabelEnter", QStringLiteral("(keyboard = enter)"), 220, 317, 109, 15, true);
  smallFont(LabelEnter);
  LabelEnter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setApply(PushButton4, LabelEnter);
  EditField10 = ::field(this, "EditField10", "1", 85, 324);

  // The series navigator stands 6 pixels lower than its first place (frame
  // at 332), so that its frame and its first line clear the Enter hint,
  // which the opening moves under the taller Apply (326 to 337); its frame
  // still ends above the plot group (385).
  GroupBox2 = group(this, "GroupBox2", "", 185, 338, 180, 45, false);
  Label8 = label(this, "Label8", QStringLiteral("Series 1 y-scale used for overlays."), 185, 340, 188, 15, false);
  smallFont(Label8);
  Label8->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PushButton2 = button(GroupBox2, "PushButton2", "<", 205 - 185, 17, 30, 22, false);
  LabelOverlay = label(this, "LabelOverlay", QStringLiteral("Overlay \nseries x of x"), 237, 355, 72, 30, false);
  smallFont(LabelOverlay);
  LabelOverlay->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LabelOverlay->setWordWrap(true);
  PushButton3 = button(GroupBox2, "PushButton3", ">", 312 - 185, 17, 30, 22, false);
  setNavigator(GroupBox2, PushButton2, PushButton3, LabelOverlay);
  EditField11 = ::field(this, "EditField11", "0", 85, 349);
  separator(this, "Separator2", 5, 377, 170, 5);

  Label11 = label(this, "Label11",
                  QStringLiteral("Set initial potential to a voltage where the distribution diagram shows the "
                                 "initial chemical species to be the main species. Set upper and lower to scan "
                                 "through the E°."),
                  10, 384, 350, 62, true);
  Label11->setWordWrap(true);
  GroupBox6 = group(this, "GroupBox6", "Plot", 5, 385, 360, 68, true);
  RadioButton3[0] = radio(GroupBox6, "RadioButton3", 0, "Initial", 10, 404, 120, false);
  RadioButton3[1] = radio(GroupBox6, "RadioButton3", 1, "Reduced", 130, 404, 110, true);
  RadioButton3[2] = radio(GroupBox6, "RadioButton3", 2, "Twice reduced", 240, 404, 120, false);
  RadioButton3[3] = radio(GroupBox6, "RadioButton3", 3, "All three species offset", 10, 426, 350, false);
  PushButton7 = button(this, "PushButton7", "Show plotted Time, Volts, and Current data", 30, 442, 310, 20, true);
  windows::setBold(PushButton7);
  Label5 = label(this, "Label5", QStringLiteral("Later-in-time concentration-lines are brighter colors.\n"), 10,
                 450, 350, 25, false);
  windows::setBold(Label5);
  windows::fitFontPixelSize(Label5, windows::fontPixels(Label5));
  Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  BevelButtonExample1 = button(this, "BevelButtonExample1", "example 1", 5, 472, 80, 20, true);
  BevelButtonExample2 = button(this, "BevelButtonExample2", "example 2", 85, 472, 80, 20, true);
  BevelButtonClear = button(this, "BevelButtonClear", "clear", 215, 474, 50, 20, true);
  BevelButtonHelp = button(this, "BevelButtonHelp", "help", 265, 474, 50, 20, true);
  BevelButtonKeep = button(this, "BevelButtonKeep", "keep", 315, 474, 50, 20, true);
  BevelButtonExample3 = button(this, "BevelButtonExample3", "example 3", 5, 493, 80, 20, true);
  BevelButtonExample4 = button(this, "BevelButtonExample4", "example 4", 85, 493, 80, 20, true);

  declareNumeric({EditField1, EditField2, EditField3, Editfield4, EditField5, EditField6, EditField7, EditField8,
                  EditField9, EditField10, EditField11, EditField12, EditField13, EditField14, EditField15});
  // Tab runs down the left column, then down the right one.
  QWidget* order[] = {EditField5, EditField1,  EditField2,  EditField3,  Editfield4,  EditField6,  EditField7,
                      EditField8, EditField9,  EditField10, EditField11, EditField12, EditField13, EditField14,
                      EditField15};
  for (size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

  direction_ = new platform::RadioSet(this);
  for (int i = 0; i < 2; ++i) direction_->add(RadioButton1[static_cast<size_t>(i)], i);
  RadioButton1[0]->setChecked(true);
  plotKind_ = new platform::RadioSet(this);
  for (int i = 0; i < 3; ++i) plotKind_->add(RadioButton2[static_cast<size_t>(i)], i);
  RadioButton2[0]->setChecked(true);
  species_ = new platform::RadioSet(this);
  for (int i = 0; i < 4; ++i) species_->add(RadioButton3[static_cast<size_t>(i)], i);
  RadioButton3[0]->setChecked(true);

  // Handlers last, after every control has its initial state.
  connect(PushButton2, &QPushButton::clicked, this, platform::guarded([this] { PushButton2_Pressed(); }));
  connect(PushButton3, &QPushButton::clicked, this, platform::guarded([this] { PushButton3_Pressed(); }));
  connect(direction_, &platform::RadioSet::choice, this,
      platform::guarded([this](int) { RadioButton1_ValueChanged(); }));
  connect(PushButton1, &QPushButton::clicked, this, platform::guarded([this] { PushButton1_Pressed(); }));
  connect(BevelButtonClear, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonClear_Pressed(); }));
  connect(BevelButtonExample1, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample1_Pressed(); }));
  connect(plotKind_, &platform::RadioSet::choice, this,
      platform::guarded([this](int i) { RadioButton2_ValueChanged(i); }));
  connect(BevelButtonHelp, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonHelp_Pressed(); }));
  connect(PushButton4, &QPushButton::clicked, this, platform::guarded([this] { PushButton4_Pressed(); }));
  connect(BevelButtonExample2, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample2_Pressed(); }));
  connect(BevelButtonExample4, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample4_Pressed(); }));
  connect(CheckBoxIUPAC, &QCheckBox::toggled, this,
      platform::guarded([this](bool) { CheckBoxIUPAC_ValueChanged(); }));
  connect(BevelButtonKeep, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonKeep_Pressed(); }));
  connect(BevelButtonExample3, &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample3_Pressed(); }));
  connect(PushButton7, &QPushButton::clicked, this, platform::guarded([this] { PushButton7_Pressed(); }));
  connect(species_, &platform::RadioSet::choice, this,
      platform::guarded([this](int i) { RadioButton3_ValueChanged(i); }));
}

// ---------------------------------------------------------------- lifecycle

void WindowCyclic::opening() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowCyclic.Opening"));
  raiseButtons({PushButton1, PushButton2, PushButton3, PushButton4});
  if (platform::isDarkMode()) {
    // The slider's caption stands on the white canvas.
    QLabel* caption = windows::mainWindowSliderCaption();
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, QColor(1, 1, 1));
    caption->setPalette(palette);
  }
  placeBesideMain();
  retrieve(no2);
  // Selecting the kind already selected may change nothing on some
  // platforms: the kind's controls are shown here in any case.
  showPlotKind(icyclic);
  process();
}

void WindowCyclic::closing() {
  using namespace Module1;
  if (icyclic == 2) {
    windows::mainWindowSlider()->hide();
    windows::mainWindowSliderCaption()->hide();
    if (icxbutton == 3) repaintPlot();
  }
}

// ---------------------------------------------------------------- series

void WindowCyclic::store(int s) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowCyclic.store, ") + Str(s));
  Module1::cyclic(0, s) = name(3);
  for (int k = 1; k <= 15; ++k) Module1::cyclic(k, s) = field(k)->text();
  Module1::cyclic(16, s) = RadioButton1[1]->isChecked() ? QStringLiteral("falling") : QStringLiteral("rising");
}

void WindowCyclic::retrieve(int s) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowCyclic.retrieve, ") + Str(s));
  {
    const windows::FormFill fill;
    name(3) = Module1::cyclic(0, s);
    for (int k = 1; k <= 15; ++k) field(k)->setText(Module1::cyclic(k, s));
    direction_->select(Module1::cyclic(16, s).compare(QLatin1String("falling"), Qt::CaseInsensitive) == 0 ? 1 : 0);
    CheckBoxIUPAC->setChecked(IUPAC == 1);
    if (icyclic >= 0 && icyclic <= 2) plotKind_->select(icyclic);
    if (icxbutton >= 0 && icxbutton <= 3) species_->select(icxbutton);
  }
  Refresh();
}

void WindowCyclic::process() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowCyclic.process"));
  store(no2);
  repaintAfterStore();
}

void WindowCyclic::overlay() {
  using namespace Module1;
  const bool navigator = overlaid();
  showNavigator(navigator);
  Label8->setVisible(navigator);
  if (navigator) {
    LabelOverlay->setText(QStringLiteral("Overlay series ") + Str(no2) + QStringLiteral(" of ") + Str(no));
    GroupBox6->setTitle(QStringLiteral("Select series ") + Str(no2) +
                        QStringLiteral(" species to appear in concentration plot"));
  } else {
    GroupBox6->setTitle(QStringLiteral("Select species to appear in concentration plot"));
  }
}

// ---------------------------------------------------------------- checks

QString WindowCyclic::checkInputs(int s) {
  using namespace Module1;
  const float initial = windows::toSingle(Val(Module1::cyclic(13, s)));
  const float upper = windows::toSingle(Val(Module1::cyclic(14, s)));
  const float lower = windows::toSingle(Val(Module1::cyclic(15, s)));
  const double rate = Val(Module1::cyclic(12, s));
  if (rate == 0) return QStringLiteral("Scan rate is required.") + CR + QStringLiteral("Try 0.1 volts/sec.");
  if (upper < lower) return QStringLiteral("Upper must be more positive than lower volts.");
  if (initial > upper || initial < lower)
    return QStringLiteral("Initial cannot be outside") + CR + QStringLiteral("upper and lower range.");
  if (upper > 2) return QStringLiteral("Upper volts is too large") + CR + QStringLiteral("for a real solvent.");
  if (lower < -2.5f) return QStringLiteral("Lower volts is too small") + CR + QStringLiteral("for a real solvent.");
  if (!Module1::cyclic(13, s).isEmpty())
    for (int k : {1, 3})
      if (!Module1::cyclic(k, s).isEmpty() && std::fabs(Val(Module1::cyclic(k, s)) - double(initial)) < 0.1)
        return QStringLiteral("Initial volts should not be") + CR + QStringLiteral("close to a redox potential.");
  return QString();
}

void WindowCyclic::Refresh() {
  using namespace Module1;
  // A limit out of the single range (marked in its field) leaves the axis
  // as it was.
  windows::storeTyped(maxx, Module1::cyclic(14, no2));
  windows::storeTyped(minx, Module1::cyclic(15, no2));
  const QString problem = checkInputs(no2);
  Label3->setText(problem);
  Label3->setVisible(!problem.isEmpty());
  overlay();
  Window::Refresh();
}

// ---------------------------------------------------------------- paint

void WindowCyclic::paintWindow(platform::Graphics& g) {
  using namespace Module1;
  const bool dark = platform::isDarkMode();
  if (dark) g.setDrawingColor(RGB(255, 255, 255));
  if (track) platform::trace(QStringLiteral("Tracking on: WindowCyclic.Paint"));
  const QString degree = symbol_degree;
  const struct {
    QString text;
    float y;
  } captions[] = {
      {QStringLiteral("mol/L"), 54},
      {QStringLiteral("E") + degree + QStringLiteral("1, volts"), 86},
      {QStringLiteral("n1"), 118},
      {QStringLiteral("E") + degree + QStringLiteral("2, volts"), 150},
      {QStringLiteral("n2"), 182},
      {QStringLiteral("A, cm+2"), 241},
      {QStringLiteral("D, cm+2/s"), 266},
      {QStringLiteral("k  1, cm/s"), 291},
      {QStringLiteral("  e"), 294},
      {QStringLiteral("k  1, s-1"), 316},
      {QStringLiteral("  c"), 319},
      {QStringLiteral("k  2, cm/s"), 341},
      {QStringLiteral("  e"), 344},
      {QStringLiteral("k  2, s-1"), 366},
      {QStringLiteral("  c"), 369},
  };
  for (const auto& c : captions) subscript(g, c.text, 15, c.y);
  if (!name(3).isEmpty()) {
    const double size = std::trunc(g.fontSize());
    g.setFontSize(size - 2);
    subscript(g, name(3), 173, static_cast<float>(Height() - 0.5 * g.textHeight() - 2));
    g.setFontSize(size);
  }
  if (dark) g.setDrawingColor(RGB(1, 1, 1));
}

// ---------------------------------------------------------------- handlers

void WindowCyclic::PushButton1_Pressed() { Close(); }
void WindowCyclic::PushButton2_Pressed() { stepSeries(-1); }
void WindowCyclic::PushButton3_Pressed() { stepSeries(1); }
void WindowCyclic::PushButton4_Pressed() { process(); }

void WindowCyclic::RadioButton1_ValueChanged() {
  if (Module1::doprocess) process();
}

void WindowCyclic::showPlotKind(int kind) {
  const bool profile = kind == 2;
  Label5->setVisible(profile);
  GroupBox6->setVisible(profile);
  for (QRadioButton* r : RadioButton3) r->setVisible(profile);
  Label11->setVisible(!profile);
  PushButton7->setVisible(!profile);
  windows::mainWindowSlider()->setVisible(profile);
  windows::mainWindowSliderCaption()->setVisible(profile);
  if (profile) {
    windows::mainWindowSlider()->setFocus();
    if (WindowEData* table = WindowEData::ifOpen()) table->Close();
  }
}

void WindowCyclic::RadioButton2_ValueChanged(int index) {
  Module1::icyclic = index;
  showPlotKind(index);
  if (Module1::doprocess) process();
}

void WindowCyclic::setSpeciesCaptions(const std::array<QString, 3>& captions) {
  for (size_t k = 0; k < 3; ++k) RadioButton3[k]->setText(captions[k]);
}

void WindowCyclic::RadioButton3_ValueChanged(int index) {
  Module1::icxbutton = index;
  if (Module1::doprocess) process();
}

void WindowCyclic::CheckBoxIUPAC_ValueChanged() {
  Module1::IUPAC = CheckBoxIUPAC->isChecked() ? 1 : 0;
  process();
}

void WindowCyclic::BevelButtonHelp_Pressed() { showHelp(); }

void WindowCyclic::BevelButtonKeep_Pressed() {
  using namespace Module1;
  if (icyclic < 2 && !WindowEDataisopen) WindowEData::instance()->Show();
  process();
  textfile(itype);
}

void WindowCyclic::PushButton7_Pressed() {
  if (!Module1::WindowEDataisopen) WindowEData::instance()->Show();
  process();
}

// ---------------------------------------------------------------- examples

void WindowCyclic::fill(const Example& e) {
  using namespace Module1;
  {
    const windows::FormFill guard;
    for (int k = 1; k <= 15; ++k) field(k)->setText(QString::fromUtf8(e.texts[k - 1]));
    name(3) = QString::fromUtf8(e.note);
    mytitle(6) = e.sets ? name(3) : QString();
    if (e.sets) {
      direction_->select(e.direction);
      species_->select(IUPAC == 0 ? e.speciesOther : e.speciesIupac);
    }
  }
  process();
}

void WindowCyclic::BevelButtonClear_Pressed() {
  fill({{"", "1", "", "", "", "0.0314", "0.00001", "1", "0", "1", "0", "0.1", "", "", ""}, " ", false, 0, 0, 0});
}

namespace {

WindowCyclic::Example example(const char* initial, const char* note, int direction, int iupac, int other) {
  WindowCyclic::Example e{};
  for (int k = 0; k < 12; ++k) e.texts[k] = kCouples[k];
  e.texts[12] = initial;
  e.texts[13] = "1";
  e.texts[14] = "-1";
  e.note = note;
  e.sets = true;
  e.direction = direction;
  e.speciesIupac = iupac;
  e.speciesOther = other;
  return e;
}

}  // namespace

void WindowCyclic::BevelButtonExample1_Pressed() { fill(example("-0.7", "V+2 as bulk solution, rising", 0, 0, 2)); }
void WindowCyclic::BevelButtonExample2_Pressed() { fill(example("0.7", "VO+2 as bulk solution, falling", 1, 2, 0)); }
void WindowCyclic::BevelButtonExample3_Pressed() { fill(example("0", "V+3 as bulk solution, rising", 0, 1, 1)); }
void WindowCyclic::BevelButtonExample4_Pressed() { fill(example("0", "V+3 as bulk solution, falling", 1, 1, 1)); }
