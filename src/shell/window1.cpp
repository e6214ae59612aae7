#include "shell/window1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QWheelEvent>
#include <map>

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/resources.h"
#include "platform/system.h"
#include "shell/commands.h"
#include "shell/dialog.h"
#include "shell/menus.h"
#include "shell/plottypes.h"
#include "shell/resources.h"
#include "shell/typetable.h"
#include "state/module1.h"

namespace {
Window1* g_window1 = nullptr;
constexpr int kMinCanvasWidth = 320;
constexpr int kMinCanvasHeight = 240;
}  // namespace

namespace shell {

PlotCanvas::PlotCanvas(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(kMinCanvasWidth, kMinCanvasHeight);
  setObjectName(QStringLiteral("Canvas"));
}

void PlotCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Curves are drawn without antialiasing on screen: every paint, resize and
  // Apply redraws every curve, and antialiased wide lines cost Qt about
  // three times as much, too slow for 20 series at the finest resolution.
  // Pictures, PDF pages and printed pages are antialiased.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  platform::Graphics g(&painter, width(), height());
  Window1* main = Window1::instance();
  if (!main->paintFailures_.run([&] { main->paintPlot(g); })) {
    // Half a plot would read as a whole one: the canvas stays white.
    painter.resetTransform();
    painter.setClipping(false);
    painter.setOpacity(1.0);
    painter.fillRect(rect(), Qt::white);
  }
  painter.end();
  main->afterPaint();
}

void PlotCanvas::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Window1::instance()->canvasResized();
}

void PlotCanvas::mouseDoubleClickEvent(QMouseEvent*) {
  Module1::iscale = 1 - Module1::iscale;
  Window1::instance()->Refresh();
}

void PlotCanvas::wheelEvent(QWheelEvent* e) {
  QScrollBar* bar = Window1::instance()->scrollBar();
  if (bar->isVisible()) {
    bar->setValue(bar->value() - e->angleDelta().y() / 2);
    e->accept();
  } else {
    e->ignore();
  }
}

}  // namespace shell

Window1* Window1::instance() {
  if (g_window1 == nullptr) new Window1;
  return g_window1;
}

bool Window1::exists() { return g_window1 != nullptr; }

Window1::Window1() {
  g_window1 = this;
  setWindowTitle(QStringLiteral("Tarvo"));
  setObjectName(QStringLiteral("Window1"));
  canvas_ = new shell::PlotCanvas(this);
  setCentralWidget(canvas_);

  slider_ = new QSlider(Qt::Horizontal, canvas_);
  slider_->setObjectName(QStringLiteral("Slider1"));
  slider_->setGeometry(666, 468, 256, 23);
  slider_->setRange(0, 50);
  slider_->setSingleStep(1);
  slider_->setPageStep(1);
  slider_->setValue(0);
  slider_->hide();
  QObject::connect(slider_, &QSlider::valueChanged, this, platform::guarded([this](int) {
    Refresh();
    if (Module1::windowCyclicisopen)
      if (shell::Dialog* d = shell::Dialog::live(shell::DialogKind::Cyclic)) d->Show();
  }));

  label_ = new QLabel(QStringLiteral("0 seconds, 0 volts"), canvas_);
  label_->setObjectName(QStringLiteral("Label1"));
  label_->setGeometry(666, 482, 256, 20);
  label_->hide();

  scroll_ = new QScrollBar(Qt::Vertical, canvas_);
  scroll_->setObjectName(QStringLiteral("ScrollBar1"));
  scroll_->hide();
  QObject::connect(scroll_, &QScrollBar::valueChanged, this, platform::guarded([this](int) { Refresh(); }));

  shell::buildMenuBar(menuBar());
  platform::setDialogParent(this);
  setMinimumSize(kMinCanvasWidth, kMinCanvasHeight);
  resize(1024, 768 + menuBar()->sizeHint().height());
  // The layout runs only when the window is first shown; the canvas must
  // have its size before that, since start-up and placement read it.
  canvas_->setGeometry(0, menuBar()->sizeHint().height(), 1024, 768);
}

Window1::~Window1() {
  if (g_window1 == this) g_window1 = nullptr;
  platform::setDialogParent(nullptr);
}

int Window1::Left() const { return canvas_->mapToGlobal(QPoint(0, 0)).x(); }
int Window1::Top() const { return canvas_->mapToGlobal(QPoint(0, 0)).y(); }
int Window1::Width() const { return canvas_->width(); }
int Window1::Height() const { return canvas_->height(); }

void Window1::setWidth(int width) {
  width = std::max(width, kMinCanvasWidth);
  resize(width + (this->width() - canvas_->width()), height());
  canvas_->resize(width, canvas_->height());
  // A hidden widget gets its resize event only when shown; the metrics
  // must follow now.
  canvasResized();
}

void Window1::setHeight(int height) {
  height = std::max(height, kMinCanvasHeight);
  const int chrome = isVisible() ? this->height() - canvas_->height() : menuBar()->sizeHint().height();
  resize(this->width(), height + chrome);
  canvas_->resize(canvas_->width(), height);
  canvasResized();
}

QWidget* Window1::canvas() const { return canvas_; }

void Window1::Show() {
  show();
  raise();
  activateWindow();
}

void Window1::Refresh() { canvas_->update(); }

void Window1::closeEvent(QCloseEvent* e) {
  e->accept();
  // Closing the main window ends the program, whatever dialogs are open.
  platform::quitApplication();
}

void Window1::canvasResized() {
  Module1::screen();
  updateScrollBar();
}

void Window1::hideScrollBar() {
  scroll_->hide();
  scroll_->setValue(0);
}

QImage Window1::definitionPicture(int itype) const {
  return shell::definitionPicture(itype);
}

void Window1::updateScrollBar() {
  const int t = Module1::itype;
  if (types::row(t).paint != types::Drawing::Picture) {
    hideScrollBar();
    return;
  }
  const QImage picture = definitionPicture(t);
  const QSizeF logical = picture.isNull() ? QSizeF() : picture.deviceIndependentSize();
  const double scaledHeight =
      logical.isEmpty() ? 0.0 : logical.height() * canvas_->width() / logical.width();
  const int excess = static_cast<int>(scaledHeight) - canvas_->height();
  if (excess <= 0) {
    hideScrollBar();
    return;
  }
  const int barWidth = scroll_->sizeHint().width();
  scroll_->setGeometry(canvas_->width() - barWidth, 0, barWidth, canvas_->height());
  scroll_->setRange(0, excess);
  scroll_->setPageStep(canvas_->height());
  scroll_->setSingleStep(20);
  scroll_->show();
}

void Window1::paintPlot(platform::Graphics& g) {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: Window1.Paint"));
  g.setFontSize(textfontsize);
  g.setDrawingColor(platform::RGB(255, 255, 255));
  g.fillRectangle(0, 0, canvaswidth, canvasheight);
  g.setDrawingColor(platform::RGB(1, 1, 1));
  const int t = itype;
  switch (types::row(t).paint) {
    case types::Drawing::StartText:
      drawStartText(g);
      break;
    case types::Drawing::Plot:
      types::drawPlot(g);
      break;
    case types::Drawing::Picture:
      drawDefinitionPicture(g, t);
      break;
    case types::Drawing::Nothing:
      break;
  }
}

void Window1::drawDefinitionPicture(platform::Graphics& g, int t) {
  using namespace Module1;
  const QImage picture = definitionPicture(t);
  if (picture.isNull()) return;
  const QSizeF logical = picture.deviceIndependentSize();
  const double scale = canvaswidth / logical.width();
  const double offset = scroll_->isVisible() ? scroll_->value() : 0;
  const double sourceHeight = std::min(logical.height() - offset / scale, canvasheight / scale);
  g.drawPicture(picture, 0, 0, canvaswidth, sourceHeight * scale, 0, offset / scale, logical.width(),
                sourceHeight);
}

void Window1::drawStartText(platform::Graphics& g) {
  const QStringList lines = {QStringLiteral("Choose a plot type from the Plot menu,"),
                             QStringLiteral("or a solve type from the Solve menu."), QString(),
                             QStringLiteral("Use Run or Overlay to repeat the same type.")};
  double y = 20;
  for (const QString& line : lines) {
    g.drawText(line, 10, y);
    y += g.textHeight();
  }
}

void Window1::afterPaint() {
  using namespace Module1;
  if (windowMessageisopen) {
    // The help page follows the plot type; the types without a page close
    // it. Both happen after this paint, never inside it.
    const bool noPage = types::row(itype).help == types::HelpPage::Closes;
    QTimer::singleShot(0, this, [noPage] {
      if (shell::Dialog* dialog = shell::Dialog::live(shell::DialogKind::Message)) {
        if (noPage && Module1::windowMessageisopen) dialog->Close();
        else dialog->Refresh();
      }
    });
  }
  if (ibeep && !beepQueued_) {
    // Several paints can follow one change (expose, resize): beep once.
    beepQueued_ = true;
    QTimer::singleShot(0, this, [this] {
      beepQueued_ = false;
      if (platform::Sound* s = shell::beepMP3()) s->play();
    });
  }
}
