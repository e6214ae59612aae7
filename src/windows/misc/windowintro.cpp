#include "windows/misc/windowintro.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "platform/application.h"
#include "platform/system.h"
#include "shell/placement.h"
#include "shell/resources.h"
#include "shell/window1.h"
#include "state/module1.h"

namespace {
QLabel* makeLabel(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(x, y, w, h);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  return label;
}
}  // namespace

WindowIntro::WindowIntro() : SingleDialog(kKind, nullptr, QStringLiteral("Tarvo"), 475, 520) {
  canvas1_ = new QLabel(this);
  canvas1_->setObjectName(QStringLiteral("Canvas1"));
  canvas1_->setGeometry(30, 20, 64, 64);
  canvas1_->setAttribute(Qt::WA_TranslucentBackground);
  canvas1_->setFocusPolicy(Qt::NoFocus);
  const QImage icon = shell::_x_tarvo64();
  if (!icon.isNull()) {
    QPixmap pixmap = QPixmap::fromImage(icon);
    canvas1_->setPixmap(pixmap);
    canvas1_->setScaledContents(true);
  }

  label1_ = makeLabel(this, "Label1", 120, 18, 325, 80);
  QFont bold = label1_->font();
  bold.setBold(true);
  label1_->setFont(bold);
  label1_->setWordWrap(true);
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  label2_ = makeLabel(this, "Label2", 30, 96, 425, 364);
  label2_->setWordWrap(true);
  label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  label3_ = makeLabel(this, "Label3", 0, 479, 475, 38);
  shell::setFontPixelSize(label3_, 12);
  label3_->setWordWrap(true);
  label3_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("PushButton1"));
  ok_->setGeometry(385, 440, 60, 20);
  ok_->setDefault(true);
  ok_->setFocusPolicy(Qt::NoFocus);
  QObject::connect(ok_, &QPushButton::clicked, this, platform::guarded([this] { PushButton1_Pressed(); }));

  quit_ = new QPushButton(QStringLiteral("Quit"), this);
  quit_->setObjectName(QStringLiteral("PushButton2"));
  quit_->setGeometry(305, 440, 60, 20);
  quit_->setAutoDefault(false);
  quit_->setFocusPolicy(Qt::NoFocus);
  QObject::connect(quit_, &QPushButton::clicked, this, platform::guarded([this] { PushButton2_Pressed(); }));

  enter_ = makeLabel(this, "LabelEnter", 359, 463, 109, 15);
  enter_->setText(QStringLiteral("(keyboard = enter)"));
  shell::setFontPixelSize(enter_, 10);
  enter_->setAlignment(Qt::AlignCenter);
  setEnterHint(enter_);
}

void WindowIntro::opening() {
  if (Module1::track) platform::trace(QStringLiteral("Tracking on: WindowIntro.Opening"));
  ok_->resize(ok_->width(), 30);
  quit_->resize(quit_->width(), 30);
  enter_->move(enter_->x(), ok_->y() + 30);
  setLeft(shell::insideRightLeft(Window1::instance()->placementRect(), Width(), Module1::windowgapside));
}

void WindowIntro::PushButton1_Pressed() {
  okPressed_ = true;
  Window1::instance()->Show();
  Close();
}

void WindowIntro::PushButton2_Pressed() { platform::quitApplication(); }

void WindowIntro::closing() {
  // Closed by its close box before the main window was ever shown: nothing
  // of the program would stay visible, so this ends the program like Quit.
  if (!okPressed_ && !Window1::instance()->isVisible()) platform::quitApplication();
}
