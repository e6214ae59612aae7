#include "windows/common/inputwindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/numericfield.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "plot/frame.h"
#include "shell/commands.h"
#include "shell/placement.h"
#include "state/module1.h"
#include "windows/common/formcontrols.h"
#include "windows/common/mainwindow.h"

namespace windows {

namespace {

void setTextColour(QWidget* w, platform::Color c) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::WindowText, QColor(c.r, c.g, c.b));
  w->setPalette(palette);
}

}  // namespace

InputWindow::InputWindow(shell::DialogKind kind, bool* openFlag, const QString& title, int width, int height)
    : shell::Dialog(kind, openFlag, title, width, height), openFlag_(openFlag) {
  connect(&Notifier::instance(), &Notifier::fieldChanged, this, [this](const FieldNotice& notice) {
    if (notice.follower == this->kind() && openInput(notice.follower) == this) follow(notice);
  });
}

void InputWindow::store(int) {}
void InputWindow::retrieve(int) {}
void InputWindow::overlay() { showNavigator(false); }
void InputWindow::wDavies(int) {}
void InputWindow::follow(const FieldNotice&) {}

void InputWindow::announce(SharedField field, const QString& text,
                           std::initializer_list<shell::DialogKind> followers) {
  Notifier::instance().announce(field, Module1::no2, text, followers);
}

InputWindow* InputWindow::openInput(shell::DialogKind kind) {
  auto* w = dynamic_cast<InputWindow*>(shell::Dialog::live(kind));
  return w != nullptr && w->isOpen() ? w : nullptr;
}

void InputWindow::showWindow(shell::DialogKind kind) {
  if (shell::Dialog* d = shell::dialogFor(kind)) d->Show();
}

void InputWindow::repaintPlot() { Notifier::instance().repaintPlot(); }

void InputWindow::declareNumeric(std::initializer_list<QLineEdit*> fields, platform::Precision precision) {
  for (QLineEdit* field : fields) platform::declareNumeric(field, precision);
}

void InputWindow::placeBesideMain() {
  const shell::Rect main = mainWindowRect();
  setLeft(shell::inputWindowLeft(main, Width(), platform::firstDisplaySize().width()));
  setTop(main.top);
}

void InputWindow::placeBesideMainBottom() {
  const shell::Rect main = mainWindowRect();
  const QSize display = platform::firstDisplaySize();
  setLeft(shell::inputWindowLeft(main, Width(), display.width()));
  setTop(shell::bottomLevelTop(main, Height(), display.height()));
}

void InputWindow::placeLeftOf(const shell::Dialog& other) {
  setLeft(shell::sideWindowLeft(other.placementRect(), Width(), Module1::windowgapside));
  setTop(other.Top());
}

void InputWindow::setApply(QPushButton* apply, QLabel* hint) {
  apply_ = apply;
  hint_ = hint;
  apply->setDefault(true);
  setEnterHint(hint);
}

void InputWindow::raiseButtons(std::initializer_list<QPushButton*> buttons) {
  for (QPushButton* b : buttons) b->resize(b->width(), 30);
  if (apply_ != nullptr && hint_ != nullptr) hint_->move(hint_->x(), apply_->y() + 30);
}

void InputWindow::setNavigator(QGroupBox* frame, QPushButton* previous, QPushButton* next, QLabel* label) {
  navigatorFrame_ = frame;
  previous_ = previous;
  next_ = next;
  navigatorLabel_ = label;
}

void InputWindow::showNavigator(bool shown) {
  if (navigatorFrame_ == nullptr) return;
  using namespace Module1;
  if (shown) {
    navigatorLabel_->setText(QStringLiteral("Equilibrium series ") + platform::Str(no2) + QStringLiteral(" of ") +
                             platform::Str(no));
    navigatorLabel_->show();
    navigatorFrame_->show();
    previous_->setVisible(no2 != 1);
    next_->setVisible(no2 != no);
  } else {
    navigatorLabel_->hide();
    navigatorFrame_->hide();
    previous_->hide();
    next_->hide();
  }
}

void InputWindow::stepSeries(int step) {
  using namespace Module1;
  store(no2);
  if (step < 0 && no2 > 1) no2 = no2 - 1;
  if (step > 0 && no2 < no) no2 = no2 + 1;
  overlay();
  retrieve(no2);
}

QString InputWindow::chargeBeyondTable(std::initializer_list<ChargeCheck> checks) {
  const long long top = Module1::f.upper();
  for (const ChargeCheck& c : checks)
    if (c.charge < -top || c.charge > top - c.shortOfTop) return c.message;
  return QString();
}

void InputWindow::applyActivityBox(QCheckBox* box, int series, std::initializer_list<ChargeCheck> checks) {
  if (!box->isChecked()) return;
  Module1::iDavies(series) = 0;
  const QString message = chargeBeyondTable(checks);
  if (message.isEmpty()) {
    Module1::iDavies(series) = 1;
    return;
  }
  platform::messageBox(message);
  box->setChecked(false);
}

void InputWindow::activityBoxChanged(QCheckBox* box) {
  using namespace Module1;
  if (!doprocess) return;
  iDavies(no2) = box->isChecked() ? 1 : 0;
  wDavies(no2);
  process();
}

void InputWindow::shareActivitySettings(int series, types::Family family) {
  using namespace Module1;
  const types::TypeRow& row = types::row(itype);
  if (no < 2 || row.family != family || !row.sharesActivity) return;
  for (int k = 1; k <= no; ++k) {
    copyIonicStrength(series, k);
    iDavies(k) = iDavies(series);
  }
}

QLabel* InputWindow::makeWarning(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                                 int h) {
  QLabel* label = makeLabel(parent, QString::fromLatin1(name), text, x, y, w, h, false);
  setTextColour(label, platform::isDarkMode() ? platform::RGB(255, 225, 0) : platform::RGB(255, 0, 0));
  setBold(label);
  return label;
}

QLabel* InputWindow::makeRangeWarning(QWidget* parent, const char* name, int x, int y, int w, int h) {
  QLabel* label = makeWarning(parent, name, QStringLiteral("out of range"), x, y, w, h);
  shell::setFontPixelSize(label, 10, true);
  // It may lie over a field's edge: clicks go to the field.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

void InputWindow::drawNote(platform::Graphics& g, const QString& note, int left) const {
  if (note.isEmpty()) return;
  const double size = std::trunc(g.fontSize());
  g.setFontSize(size > 2 ? size - 2 : size);
  Module1::subscript(g, note, static_cast<float>(left), static_cast<float>(Height() - 0.5 * g.textHeight()));
  g.setFontSize(size);
}

bool InputWindow::overlaid() { return Module1::io == 1 && Module1::no >= 2; }

void InputWindow::repaintAfterStore() {
  if (Module1::doprocess) Refresh();
  refreshTitleWindow();
  repaintPlot();
}

void InputWindow::refreshTitleWindow() {
  if (Module1::windowTitleisopen)
    if (shell::Dialog* title = shell::Dialog::live(shell::DialogKind::Title)) title->Refresh();
}

FormFill::FormFill() { Module1::doprocess = false; }
FormFill::~FormFill() { Module1::doprocess = true; }

}  // namespace windows
