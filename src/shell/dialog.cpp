#include "shell/dialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <map>

#include "platform/graphics.h"
#include "shell/window1.h"

namespace shell {

namespace {
std::map<DialogKind, Dialog*>& liveWindows() {
  static std::map<DialogKind, Dialog*> windows;
  return windows;
}
}  // namespace

Dialog::Dialog(DialogKind kind, bool* openFlag, const QString& title, int width, int height)
    : QDialog(Window1::instance(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint),
      kind_(kind),
      openFlag_(openFlag) {
  liveWindows()[kind] = this;
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowTitle(title);
  setFixedSize(width, height);
  setSizeGripEnabled(false);
}

Dialog::~Dialog() {
  auto& windows = liveWindows();
  auto it = windows.find(kind_);
  if (it != windows.end() && it->second == this) windows.erase(it);
  if (!closed_ && openFlag_ != nullptr) *openFlag_ = false;
}

Dialog* Dialog::live(DialogKind kind) {
  auto& windows = liveWindows();
  auto it = windows.find(kind);
  return it == windows.end() ? nullptr : it->second;
}

void Dialog::openWindow() {
  if (openFlag_ != nullptr) *openFlag_ = true;
  opening();
  show();
}

int Dialog::Left() const { return geometry().x(); }
int Dialog::Top() const { return geometry().y(); }
int Dialog::Width() const { return geometry().width(); }
int Dialog::Height() const { return geometry().height(); }

void Dialog::setLeft(int left) {
  QRect r = geometry();
  r.moveLeft(left);
  setGeometry(r);
}

void Dialog::setTop(int top) {
  QRect r = geometry();
  r.moveTop(top);
  setGeometry(r);
}

void Dialog::Show() {
  show();
  raise();
  activateWindow();
}

void Dialog::Refresh() { update(); }

void Dialog::Close() { close(); }

void Dialog::reject() {
  // None of the program's windows has a cancel button, and most hold typed
  // input that is stored only on Apply: Escape presses nothing here, so it
  // can never drop what was typed. The close box and Close still close.
}

bool Dialog::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && enterHint_) enterHint_->setVisible(true);
  if (e->type() == QEvent::WindowDeactivate && enterHint_) enterHint_->setVisible(false);
  return QDialog::event(e);
}

void Dialog::closeEvent(QCloseEvent* e) {
  if (!closed_) {
    closed_ = true;
    // A closing that fails must still close the window and clear its flag.
    platform::guarded([this] { closing(); })();
    if (openFlag_ != nullptr) *openFlag_ = false;
    // The next accessor call must build a new window, never reach this one.
    auto& windows = liveWindows();
    auto it = windows.find(kind_);
    if (it != windows.end() && it->second == this) windows.erase(it);
  }
  e->accept();
}

void Dialog::paintEvent(QPaintEvent* e) {
  QDialog::paintEvent(e);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  platform::Graphics g(&painter, width(), height());
  g.setDrawingColor(platform::RGB(1, 1, 1));
  paintFailures_.run([&] { paintWindow(g); });
}

void setFontPixelSize(QWidget* widget, int pixels, bool bold) {
  QFont font = widget->font();
  font.setPixelSize(pixels);
  font.setBold(bold);
  widget->setFont(font);
}

}  // namespace shell
