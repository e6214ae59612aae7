#include "windows/misc/windowmessage.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/application.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "shell/placement.h"
#include "shell/resources.h"
#include "shell/typetable.h"
#include "state/module1.h"
#include "windows/common/mainwindow.h"
#include "windows/misc/helppages.h"

WindowMessage::WindowMessage()
    : SingleDialog(kKind, &Module1::windowMessageisopen, QStringLiteral("Help"), 475, 700) {
  close_ = new QPushButton(QStringLiteral("Close"), this);
  close_->setObjectName(QStringLiteral("PushButton1"));
  // Low enough for the page above it, high enough for the hint under the
  // raised button to end inside the window.
  close_->setGeometry(390, 655, 60, 20);
  close_->setDefault(true);
  close_->setFocusPolicy(Qt::NoFocus);
  QObject::connect(close_, &QPushButton::clicked, this, platform::guarded([this] { PushButton1_Pressed(); }));

  canvas1_ = new QLabel(this);
  canvas1_->setObjectName(QStringLiteral("Canvas1"));
  canvas1_->setGeometry(20, 16, 64, 64);
  canvas1_->setAttribute(Qt::WA_TranslucentBackground);
  canvas1_->setFocusPolicy(Qt::NoFocus);
  const QImage icon = shell::_x_tarvo64();
  if (!icon.isNull()) {
    canvas1_->setPixmap(QPixmap::fromImage(icon));
    canvas1_->setScaledContents(true);
  }

  enter_ = new QLabel(QStringLiteral("(keyboard = enter)"), this);
  enter_->setObjectName(QStringLiteral("LabelEnter"));
  enter_->setGeometry(365, 683, 109, 15);
  QPalette palette = enter_->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  enter_->setPalette(palette);
  shell::setFontPixelSize(enter_, 10);
  enter_->setAlignment(Qt::AlignCenter);
  setEnterHint(enter_);
}

void WindowMessage::opening() {
  if (Module1::track) platform::trace(QStringLiteral("Tracking on: WindowMessage.Opening"));
  close_->resize(close_->width(), 30);
  enter_->move(enter_->x(), close_->y() + 30);
  Module1::windowMessageisopen = true;
  setLeft(shell::insideRightLeft(windows::mainWindowRect(), Width(), Module1::windowgapside));
}

void WindowMessage::closing() { Module1::windowMessageisopen = false; }

void WindowMessage::PushButton1_Pressed() { Close(); }

void WindowMessage::paintWindow(platform::Graphics& g) { paintPage(g); }

void WindowMessage::paintPage(platform::Graphics& g) {
  const bool dark = platform::isDarkMode();
  g.setFontSize(kPageFontSize);
  if (dark) g.setDrawingColor(platform::RGB(255, 255, 255));
  const int t = Module1::itype;
  if (types::row(t).help == types::HelpPage::Closes) {
    // No page for these types: the window closes itself, after this paint.
    if (Module1::windowMessageisopen)
      QTimer::singleShot(0, this, [this] {
        if (Module1::windowMessageisopen) Close();
      });
  } else {
    help::drawPage(g, t);
  }
  if (dark) g.setDrawingColor(platform::RGB(1, 1, 1));
}
