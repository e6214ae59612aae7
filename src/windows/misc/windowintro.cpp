#include "windows/misc/windowintro.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "platform/application.h"
#include "platform/system.h"
#include "shell/placement.h"
#include "shell/resources.h"
#include "state/module1.h"
#include "windows/common/mainwindow.h"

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
  // The Enter hint under OK lies over this box's top: the version lines
  // stand at its foot, clear of the hint.
  label3_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);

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

void WindowIntro::showAbout() {
  using Module1::CR;
  instance()->Label1()->setText(
      QStringLiteral("Logarithmic concentration, distribution, and titration plots ") +
      QStringLiteral("for acid-base, metal-ligand, solubility and redox equilibria, ") +
      QStringLiteral("with Frost and Pourbaix diagrams and simulated cyclic voltammograms."));
  instance()->Label2()->setText(
      QStringLiteral("To begin choose a plot type from the Plot menu, ") +
      QStringLiteral("or a solve type from the Solve menu. Type constants and concentrations "
                     "into the input window and press Apply (Enter) to draw the plot.") +
      CR + CR +
      QStringLiteral("Run same type starts again with one series; Overlay same type adds a "
                     "series to the plot, up to 20. Constants can be corrected for ionic "
                     "strength with Davies activity coefficients.") +
      CR + CR +
      QStringLiteral("The Definitions menu explains the theory behind the plots, and the help "
                     "button of each input window explains its fields. The keep button writes "
                     "a plain-text record of the inputs and results; the File menu prints the "
                     "plot or saves it as a PNG or PDF file."));
  instance()->Label3()->setText(
      QStringLiteral("Tarvo: chemical equilibria in aqueous solution") + CR +
      QStringLiteral("Version ") + Module1::version + QStringLiteral(" (64 bit) HiDPI") +
      (platform::isDarkMode() ? QStringLiteral(" dark mode") : QString()) + QStringLiteral("."));
  instance()->Show();
}

void WindowIntro::opening() {
  if (Module1::track) platform::trace(QStringLiteral("Tracking on: WindowIntro.Opening"));
  ok_->resize(ok_->width(), 30);
  quit_->resize(quit_->width(), 30);
  enter_->move(enter_->x(), ok_->y() + 30);
  setLeft(shell::insideRightLeft(windows::mainWindowRect(), Width(), Module1::windowgapside));
}

void WindowIntro::PushButton1_Pressed() {
  okPressed_ = true;
  windows::showMainWindow();
  Close();
}

void WindowIntro::PushButton2_Pressed() { platform::quitApplication(); }

void WindowIntro::closing() {
  // Closed by its close box before the main window was ever shown: nothing
  // of the program would stay visible, so this ends the program like Quit.
  if (!okPressed_ && !windows::mainWindowShown()) platform::quitApplication();
}
