// The Pourbaix window: its form (built once, in the order of its layout),
// the control registry, the paint that draws the half reactions, the
// series routines and the handlers.

#include "windows/pourbaix/windowp.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "keep/textfile.h"
#include "platform/application.h"
#include "platform/graphics.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "plot/frame.h"
#include "state/module1.h"
#include "windows/common/formcontrols.h"

using platform::RGB;

namespace {

enum class Kind { Group, Field, Label, Button, Separator };

// Text placement of a label.
enum Style : unsigned {
  Plain = 0,
  Right = 1,      // right-aligned
  Centred = 2,
  Multiline = 4,  // wraps at its width
};

// One control of the form as its layout gives it.
struct ControlRow {
  const char* name;
  int index;  // member of an array, or -1
  Kind kind;
  int left, top, width, height;
  QString text;
  bool shown;
  int fontSize;  // pixels; 0 for the system font's own size
  int tabIndex;
  unsigned style;
};

const QString kPlus = QStringLiteral("+");
const QString kEquals = QStringLiteral("=");
const QString kE0 = QStringLiteral("E\u00b0 =");

int rowTop(int row) { return 58 + 35 * (row - 1); }
// The first of the nine tab places of a row, left to right: "+", a, "+", b,
// "+", c, "=", "E° =", E°.
int rowTab(int row) { return 18 + 9 * (row - 1); }

ControlRow label(const char* name, int left, int top, int width, int height, const QString& text, int tab,
           int fontSize = 0, unsigned style = Plain, bool shown = true) {
  return {name, -1, Kind::Label, left, top, width, height, text, shown, fontSize, tab, style};
}
ControlRow field(const char* name, int index, int left, int top, int width, int tab, const QString& text = QString(),
           bool shown = true) {
  return {name, index, Kind::Field, left, top, width, 22, text, shown, 0, tab, Plain};
}
ControlRow button(const char* name, int left, int top, int width, int height, const QString& text, int tab,
            bool shown = true) {
  return {name, -1, Kind::Button, left, top, width, height, text, shown, 0, tab, Plain};
}

// The 102 controls in the order they are created: where two overlap, the
// later lies above.
std::vector<ControlRow> formLayout() {
  std::vector<ControlRow> s;
  s.push_back({"GroupBox2", -1, Kind::Group, 445, 334, 141, 31, QString(), false, 0, 89, Plain});
  s.push_back(field("EditField6", -1, 499, 303, 60, 84, QString(), false));
  for (int k = 0; k <= 6; ++k) s.push_back(field("EditField1", k, k == 0 ? 6 : 117 + 63 * (k - 1), 16, 60, 4 + k));
  s.push_back(label("StaticText48", 10, 308, 220, 77,
                    QStringLiteral("Name is used for plot legend.\nNumbers will be subscripted\nexcept those after + or "
                                   "-\nwhich will be superscripted."),
                    86, 11, Multiline));
  s.push_back(label("StaticText49", 10, 2, 55, 13, QStringLiteral("Element"), 0, 11, Multiline));
  s.push_back(label("StaticText55", 7, 38, 346, 20,
                    QStringLiteral("Balanced equations (use positive or negative coefficients)"), 14, 11));
  s.push_back(label("StaticText1", 432, 303, 62, 20, QStringLiteral("activity"), 83, 0, Right, false));
  s.push_back(field("EditField7", -1, 330, 303, 60, 82));
  s.push_back(label("StaticText58", 253, 303, 72, 20, QStringLiteral("Emax"), 81, 0, Right));
  s.push_back(field("EditField8", -1, 330, 333, 60, 88));
  s.push_back(label("StaticText59", 253, 333, 72, 20, QStringLiteral("Emin"), 87, 0, Right));
  s.push_back(button("BevelButtonClear", 605, 375, 45, 20, QStringLiteral("clear"), 97));
  s.push_back(button("BevelButtonExample1", 445, 375, 80, 20, QStringLiteral("example 1"), 95));
  for (int r = 1; r <= 6; ++r) {
    s.push_back(field("EditField2", r, 64, rowTop(r), 30, rowTab(r) + 1));
    s.push_back(field("EditField3", r, 143, rowTop(r), 30, rowTab(r) + 3));
    s.push_back(field("EditField5", r, 676, rowTop(r), 60, rowTab(r) + 8));
  }
  const char* plusB[] = {"StaticText2", "StaticText3", "StaticText4", "StaticText5", "StaticText6", "StaticText7"};
  for (int r = 1; r <= 6; ++r) s.push_back(label(plusB[r - 1], 126, rowTop(r), 10, 20, kPlus, rowTab(r) + 2));
  const char* equals[] = {"StaticText14", "StaticText16", "StaticText18", "StaticText20", "StaticText22", "StaticText24"};
  for (int r = 1; r <= 6; ++r) s.push_back(label(equals[r - 1], 273, rowTop(r), 10, 20, kEquals, rowTab(r) + 6));
  const char* plusA[] = {"StaticText38", "StaticText39", "StaticText40", "StaticText41", "StaticText42", "StaticText43"};
  for (int r = 1; r <= 6; ++r) s.push_back(label(plusA[r - 1], 48, rowTop(r), 10, 20, kPlus, rowTab(r)));
  const char* e0[] = {"StaticText21", "StaticText50", "StaticText51", "StaticText52", "StaticText53"};
  for (int r = 1; r <= 5; ++r) s.push_back(label(e0[r - 1], 642, rowTop(r), 30, 20, kE0, rowTab(r) + 7));

  // The second half: the electron column, row 7, the last names, the
  // navigator and the buttons.
  s.push_back(label("StaticText54", 642, rowTop(6), 30, 20, kE0, rowTab(6) + 7));
  for (int r = 1; r <= 6; ++r) s.push_back(field("EditField4", r, 220, rowTop(r), 30, rowTab(r) + 5));
  const char* plusC[] = {"StaticText23", "StaticText44", "StaticText25", "StaticText26", "StaticText27", "StaticText8"};
  for (int r = 1; r <= 6; ++r) s.push_back(label(plusC[r - 1], 203, rowTop(r), 10, 20, kPlus, rowTab(r) + 4));
  s.push_back(field("EditField2", 7, 64, rowTop(7), 30, rowTab(7) + 1));
  s.push_back(field("EditField3", 7, 143, rowTop(7), 30, rowTab(7) + 3));
  s.push_back(field("EditField5", 7, 676, rowTop(7), 60, rowTab(7) + 8));
  s.push_back(label("StaticText73", 126, rowTop(7), 10, 20, kPlus, rowTab(7) + 2));
  s.push_back(label("StaticText74", 273, rowTop(7), 10, 20, kEquals, rowTab(7) + 6));
  s.push_back(label("StaticText75", 48, rowTop(7), 10, 20, kPlus, rowTab(7)));
  s.push_back(label("StaticText76", 642, rowTop(7), 30, 20, kE0, rowTab(7) + 7));
  s.push_back(field("EditField4", 7, 220, rowTop(7), 30, rowTab(7) + 5));
  s.push_back(label("StaticText29", 203, rowTop(7), 10, 20, kPlus, rowTab(7) + 4));
  s.push_back(field("EditField1", 7, 495, 16, 60, 11));
  s.push_back(label("StaticText79", 117, 2, 350, 13, QStringLiteral("Other species containing that element"), 1, 11,
                    Multiline));
  s.push_back(field("EditField1", 8, 605, 16, 60, 12, QStringLiteral("H+")));
  s.push_back(label("StaticText80", 607, 2, 65, 13, QStringLiteral("Master ion\n"), 2, 11, Multiline));
  s.push_back(field("EditField1", 9, 677, 16, 60, 13, QStringLiteral("H2O")));
  s.push_back(label("StaticText81", 679, 2, 54, 13, QStringLiteral("Other"), 3, 11, Multiline));
  s.push_back(button("BevelButtonExample2", 525, 375, 80, 20, QStringLiteral("example 2"), 96));
  s.push_back(button("BevelButtonHelp", 650, 375, 45, 20, QStringLiteral("help"), 98));
  s.push_back(label("LabelExample", 457, 395, 190, 13, QStringLiteral("Identify"), 101, 10, Plain, false));
  s.push_back(label("Label01", 479, 336, 72, 30, QStringLiteral("Overlay\nseries x of x"), 91, 10, Multiline | Centred,
                    false));
  // "<" one pixel left of its first place (450): the counter's first line
  // fills its 72 pixels from 479, where the button's right edge stood.
  s.push_back(button("PushButton2", 449, 336, 30, 22, QStringLiteral("<"), 90, false));
  s.push_back(button("PushButton3", 551, 336, 30, 22, QStringLiteral(">"), 92, false));
  s.push_back(button("PushButton1", 638, 303, 80, 20, QStringLiteral("Close"), 85));
  s.push_back(button("PushButton4", 638, 334, 80, 20, QStringLiteral("Apply"), 93));
  s.push_back(label("LabelEnter", 625, 354, 109, 15, QStringLiteral("(keyboard = enter)"), 94, 10, Centred));
  s.push_back(label("StaticText56", 386, 38, 148, 20, QStringLiteral("Reduction half reactions"), 15, 11));
  s.push_back(button("BevelButtonKeep", 695, 375, 45, 20, QStringLiteral("keep"), 99));
  s.push_back(label("Label02", 10, 395, 253, 13, QStringLiteral("Use Options/Preferences to increase resolution."), 100,
                    10));
  s.push_back(label("Label03", 583, 38, 110, 13, QStringLiteral("H+ for water stability"), 16, 10));
  s.push_back({"Separator1", -1, Kind::Separator, 359, 45, 1, 246, QString(), true, 0, 17, Plain});
  return s;
}

QWidget* createControl(QWidget* parent, const ControlRow& c) {
  const QString name = QString::fromLatin1(c.name);
  switch (c.kind) {
    case Kind::Group: {
      auto* box = new QGroupBox(parent);
      box->setObjectName(name);
      box->setGeometry(c.left, c.top, c.width, c.height);
      box->setVisible(c.shown);
      return box;
    }
    case Kind::Field:
      return windows::makeField(parent, name, c.text, c.left, c.top, c.width, c.height, c.shown);
    case Kind::Button:
      return windows::makeButton(parent, name, c.text, c.left, c.top, c.width, c.height, c.shown);
    case Kind::Separator: {
      auto* line = new QFrame(parent);
      line->setObjectName(name);
      line->setFrameShape(QFrame::VLine);
      line->setFrameShadow(QFrame::Plain);
      line->setGeometry(c.left, c.top, c.width, c.height);
      line->setVisible(c.shown);
      return line;
    }
    case Kind::Label:
      break;
  }
  QLabel* l = windows::makeLabel(parent, name, c.text, c.left, c.top, c.width, c.height, c.shown);
  // Labels never take a click; the form's drawing lies between them.
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  if (c.fontSize > 0) shell::setFontPixelSize(l, c.fontSize);
  Qt::Alignment a = Qt::AlignTop;
  a |= (c.style & Right) != 0 ? Qt::AlignRight : (c.style & Centred) != 0 ? Qt::AlignHCenter : Qt::AlignLeft;
  l->setAlignment(a);
  l->setWordWrap((c.style & Multiline) != 0);
  return l;
}

QString nameOf(const QString& name, int index) {
  return index < 0 ? name : name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

}  // namespace

WindowP::WindowP() : Window(QStringLiteral("Pourbaix Diagrams")) { createControls(); }

void WindowP::createControls() {
  std::vector<QLineEdit*> tabOrder(kControls, nullptr);
  for (const ControlRow& c : formLayout()) {
    QWidget* w = createControl(this, c);
    if (c.index >= 0) w->setProperty("index", c.index);
    w->setProperty("tabIndex", c.tabIndex);
    controls_[{QString::fromLatin1(c.name), c.index}] = w;
    if (c.kind == Kind::Field) tabOrder[static_cast<size_t>(c.tabIndex)] = static_cast<QLineEdit*>(w);
  }
  // Tab visits the text fields only, in the order of their tab places.
  QLineEdit* previous = nullptr;
  for (QLineEdit* f : tabOrder) {
    if (f == nullptr) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, f);
    previous = f;
  }

  setApply(PushButton4(), LabelEnter());
  // Under the raised Apply the hint's foot reaches the top edge of the
  // button row: it lies above the row, which would cut it off.
  LabelEnter()->raise();

  std::vector<QLineEdit*> numeric{EditField7(), EditField8()};
  for (int r = 1; r <= 7; ++r)
    for (QLineEdit* f : {EditField2(r), EditField3(r), EditField4(r), EditField5(r)}) numeric.push_back(f);
  for (QLineEdit* f : numeric) declareNumeric({f});

  // Handlers last: the texts the layout gives ("H+", "H2O") raise none. The
  // E° fields and the range have none: they change no drawing.
  for (int i = 0; i <= 9; ++i)
    connect(EditField1(i), &QLineEdit::textChanged, this,
        platform::guarded([this] { EditField1_TextChanged(); }));
  for (int r = 1; r <= 7; ++r) {
    connect(EditField2(r), &QLineEdit::textChanged, this,
        platform::guarded([this] { EditField2_TextChanged(); }));
    connect(EditField3(r), &QLineEdit::textChanged, this,
        platform::guarded([this] { EditField3_TextChanged(); }));
    connect(EditField4(r), &QLineEdit::textChanged, this,
        platform::guarded([this] { EditField4_TextChanged(); }));
  }
  connect(BevelButtonClear(), &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonClear_Pressed(); }));
  connect(BevelButtonExample1(), &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample1_Pressed(); }));
  connect(BevelButtonExample2(), &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonExample2_Pressed(); }));
  connect(BevelButtonHelp(), &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonHelp_Pressed(); }));
  connect(PushButton2(), &QPushButton::clicked, this, platform::guarded([this] { PushButton2_Pressed(); }));
  connect(PushButton3(), &QPushButton::clicked, this, platform::guarded([this] { PushButton3_Pressed(); }));
  connect(PushButton1(), &QPushButton::clicked, this, platform::guarded([this] { PushButton1_Pressed(); }));
  connect(PushButton4(), &QPushButton::clicked, this, platform::guarded([this] { PushButton4_Pressed(); }));
  connect(BevelButtonKeep(), &QPushButton::clicked, this,
      platform::guarded([this] { BevelButtonKeep_Pressed(); }));
}

// ---------------------------------------------------------------- registry

QWidget* WindowP::control(const QString& name, int index) const {
  const auto it = controls_.find({name, index});
  if (it == controls_.end())
    throw std::out_of_range("The Pourbaix window has no control " + nameOf(name, index).toStdString());
  return it->second;
}

template <class T>
T* WindowP::find(const char* name, int index) const {
  QWidget* w = control(QString::fromLatin1(name), index);
  T* typed = qobject_cast<T*>(w);
  if (typed == nullptr)
    throw std::logic_error("The Pourbaix window's control " + nameOf(QString::fromLatin1(name), index).toStdString() +
                           " is a " + w->metaObject()->className() + ", not a " + T::staticMetaObject.className());
  return typed;
}

QLineEdit* WindowP::EditField1(int i) const { return find<QLineEdit>("EditField1", i); }
QLineEdit* WindowP::EditField2(int i) const { return find<QLineEdit>("EditField2", i); }
QLineEdit* WindowP::EditField3(int i) const { return find<QLineEdit>("EditField3", i); }
QLineEdit* WindowP::EditField4(int i) const { return find<QLineEdit>("EditField4", i); }
QLineEdit* WindowP::EditField5(int i) const { return find<QLineEdit>("EditField5", i); }
QLineEdit* WindowP::EditField6() const { return find<QLineEdit>("EditField6"); }
QLineEdit* WindowP::EditField7() const { return find<QLineEdit>("EditField7"); }
QLineEdit* WindowP::EditField8() const { return find<QLineEdit>("EditField8"); }
QGroupBox* WindowP::GroupBox2() const { return find<QGroupBox>("GroupBox2"); }
QLabel* WindowP::Label01() const { return find<QLabel>("Label01"); }
QLabel* WindowP::LabelEnter() const { return find<QLabel>("LabelEnter"); }
QPushButton* WindowP::PushButton1() const { return find<QPushButton>("PushButton1"); }
QPushButton* WindowP::PushButton2() const { return find<QPushButton>("PushButton2"); }
QPushButton* WindowP::PushButton3() const { return find<QPushButton>("PushButton3"); }
QPushButton* WindowP::PushButton4() const { return find<QPushButton>("PushButton4"); }
QPushButton* WindowP::BevelButtonClear() const { return find<QPushButton>("BevelButtonClear"); }
QPushButton* WindowP::BevelButtonExample1() const { return find<QPushButton>("BevelButtonExample1"); }
QPushButton* WindowP::BevelButtonExample2() const { return find<QPushButton>("BevelButtonExample2"); }
QPushButton* WindowP::BevelButtonHelp() const { return find<QPushButton>("BevelButtonHelp"); }
QPushButton* WindowP::BevelButtonKeep() const { return find<QPushButton>("BevelButtonKeep"); }
QFrame* WindowP::Separator1() const { return find<QFrame>("Separator1"); }

// ---------------------------------------------------------------- opening

void WindowP::opening() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowP.Opening"));
  raiseButtons({PushButton1(), PushButton2(), PushButton3(), PushButton4()});
  // Flush against the main window's right edge, pulled left only as far as
  // the display requires.
  placeBesideMain();
  retrieve(no2);
  process();
}

// ---------------------------------------------------------------- series

pourbaix::SeriesTexts WindowP::formTexts() const {
  pourbaix::SeriesTexts t;
  t.note = Module1::name(3);
  for (int i = 0; i <= 9; ++i) t.names[static_cast<size_t>(i)] = EditField1(i)->text();
  for (int r = 1; r <= 7; ++r)
    t.rows[static_cast<size_t>(r)] = {EditField2(r)->text(), EditField3(r)->text(), EditField4(r)->text(),
                                      EditField5(r)->text()};
  t.emax = EditField7()->text();
  t.emin = EditField8()->text();
  return t;
}

void WindowP::fillForm(const pourbaix::SeriesTexts& t) {
  for (int i = 0; i <= 9; ++i) EditField1(i)->setText(t.names[static_cast<size_t>(i)]);
  for (int r = 1; r <= 7; ++r) {
    const pourbaix::Coefficients& c = t.rows[static_cast<size_t>(r)];
    EditField2(r)->setText(c.other);
    EditField3(r)->setText(c.master);
    EditField4(r)->setText(c.electrons);
    EditField5(r)->setText(c.e0);
  }
  EditField7()->setText(t.emax);
  EditField8()->setText(t.emin);
}

void WindowP::store(int s) {
  if (Module1::track) platform::trace(QStringLiteral("Tracking on: WindowP.store, ") + platform::Str(s));
  pourbaix::storeSeries(s, formTexts());
}

void WindowP::retrieve(int s) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowP.retrieve, ") + platform::Str(s));
  {
    const windows::FormFill fill;
    const pourbaix::SeriesTexts t = pourbaix::storedSeries(s);
    name(3) = t.note;
    fillForm(t);
  }
  Refresh();
}

void WindowP::process() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowP.process"));
  store(no2);
  repaintAfterStore();
}

void WindowP::overlay() {
  using namespace Module1;
  const bool shown = overlaid();
  if (shown)
    Label01()->setText(QStringLiteral("Overlay series ") + platform::Str(no2) + QStringLiteral(" of ") +
                       platform::Str(no));
  Label01()->setVisible(shown);
  GroupBox2()->setVisible(shown);
  PushButton2()->setVisible(shown && no2 != 1);
  PushButton3()->setVisible(shown && no2 != no);
}

void WindowP::Refresh() {
  overlay();
  Window::Refresh();
}

// ---------------------------------------------------------------- paint

void WindowP::paintWindow(platform::Graphics& g) { paintForm(g); }

void WindowP::paintForm(platform::Graphics& g) {
  using namespace Module1;
  const bool dark = platform::isDarkMode();
  if (dark) g.setDrawingColor(RGB(255, 255, 255));
  if (track) platform::trace(QStringLiteral("Tracking on: WindowP.Paint"));

  const QString element = EditField1(0)->text();
  const QString master = EditField1(8)->text();
  const QString other = EditField1(9)->text();
  const int base = static_cast<int>(std::trunc(g.textHeight() + 23));
  for (int r = 1; r <= 7; ++r) {
    const auto y = static_cast<float>(base + 35 * r);
    subscript(g, other, 97, y);
    subscript(g, master, 176, y);
    subscript(g, QStringLiteral("e-"), 253, y);
    const QString species = EditField1(r)->text();
    if (r != 1 && species.isEmpty()) continue;
    subscript(g, element, static_cast<float>(45 - g.textWidth(element)), y);
    subscript(g, species, 290, y);
    subscript(g,
              pourbaix::composeHalfReaction(element, species, other, master, EditField2(r)->text(),
                                            EditField3(r)->text(), EditField4(r)->text()),
              365, y);
  }

  if (!name(3).isEmpty()) {
    const double size = std::trunc(g.fontSize());
    g.setFontSize(size - 2);
    subscript(g, name(3), static_cast<float>(nameleft(3)), static_cast<float>(Height() - 0.5 * g.textHeight()));
    g.setFontSize(size);
  }
}

// ---------------------------------------------------------------- handlers

void WindowP::followTyping() {
  if (Module1::doprocess) Refresh();
}

void WindowP::EditField1_TextChanged() { followTyping(); }
void WindowP::EditField2_TextChanged() { followTyping(); }
void WindowP::EditField3_TextChanged() { followTyping(); }
void WindowP::EditField4_TextChanged() { followTyping(); }

void WindowP::BevelButtonClear_Pressed() {
  using namespace Module1;
  {
    const windows::FormFill fill;
    for (int r = 1; r <= 7; ++r)
      for (QLineEdit* field : {EditField1(r), EditField2(r), EditField3(r), EditField4(r), EditField5(r)})
        field->setText(QString());
    EditField1(0)->setText(QString());
    EditField7()->setText(QStringLiteral("2"));
    EditField8()->setText(QStringLiteral("-2"));
    // The master ion and the other species stay as typed.
    name(3) = QString();
    mytitle(7) = QString();
  }
  process();
}

void WindowP::loadExample(const pourbaix::Example& example, QPushButton* pressed) {
  using namespace Module1;
  nameleft(3) = pressed->x() + 2;
  {
    const windows::FormFill fill;
    fillForm(pourbaix::exampleTexts(example));
    name(3) = example.name;
    mytitle(7) = name(3);
  }
  process();
}

void WindowP::BevelButtonExample1_Pressed() { loadExample(pourbaix::sulfurExample(), BevelButtonExample1()); }
void WindowP::BevelButtonExample2_Pressed() { loadExample(pourbaix::ironExample(), BevelButtonExample2()); }

void WindowP::BevelButtonHelp_Pressed() { showHelp(); }

void WindowP::PushButton1_Pressed() { Close(); }
void WindowP::PushButton2_Pressed() { stepSeries(-1); }
void WindowP::PushButton3_Pressed() { stepSeries(1); }
void WindowP::PushButton4_Pressed() { process(); }

void WindowP::BevelButtonKeep_Pressed() {
  process();
  Module1::textfile(Module1::itype);
}
