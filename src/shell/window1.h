#pragma once
// The main window: menu bar and the plot canvas, which every plot, solve
// and Definitions type is drawn on.

#include <QMainWindow>
#include <QWidget>

#include "platform/application.h"
#include "shell/placement.h"

class QLabel;
class QScrollBar;
class QSlider;

namespace platform {
class Graphics;
}

namespace shell {

class PlotCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit PlotCanvas(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
};

}  // namespace shell

class Window1 : public QMainWindow {
  Q_OBJECT
 public:
  // The one main window, created (hidden) on first use.
  static Window1* instance();
  static bool exists();
  ~Window1() override;

  // The canvas rectangle in screen coordinates.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  // Left, Top, Width, Height as one rectangle, for the placement rules.
  shell::Rect placementRect() const { return {Left(), Top(), Width(), Height()}; }
  // Sets the canvas width or height; the frame follows.
  void setWidth(int width);
  void setHeight(int height);

  void Show();
  // Marks the canvas for repainting; the paint runs later from the event loop.
  void Refresh();

  QWidget* canvas() const;
  QSlider* Slider1() const { return slider_; }
  QLabel* Label1() const { return label_; }
  QScrollBar* scrollBar() const { return scroll_; }

  // Draws the current type onto g: white canvas, then the plot, the
  // Definitions picture or the start text.
  void paintPlot(platform::Graphics& g);
  // Shows the scroll bar only for a Definitions picture taller than the canvas.
  void updateScrollBar();
  void hideScrollBar();

  // Picture of a Definitions type scaled to the canvas width (its pages stacked).
  QImage definitionPicture(int itype) const;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Window1();
  friend class shell::PlotCanvas;
  void canvasResized();
  void drawStartText(platform::Graphics& g);
  // The Definitions picture of type t across the canvas, from the scroll position.
  void drawDefinitionPicture(platform::Graphics& g, int t);
  void afterPaint();

  shell::PlotCanvas* canvas_ = nullptr;
  QSlider* slider_ = nullptr;
  QLabel* label_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  bool beepQueued_ = false;
  platform::PaintFailures paintFailures_;
};
