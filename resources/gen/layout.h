#pragma once
// Small layout kit for the explanatory pictures: a typesetter for text and
// equations, wrapped paragraphs, simple tables and plot frames.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cmath>
#include <functional>
#include <vector>

class QPainter;

namespace gen {

// Colours of the pictures: near-black text, the teal of the icon for titles,
// and the plot palette for curves.
inline const QColor kInk(25, 25, 25);
inline const QColor kTeal(0, 77, 77);
inline const QColor kGreen(0, 128, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kPurple(128, 0, 128);
inline const QColor kOrange(200, 100, 0);
inline const QColor kGrey(110, 110, 110);
inline const QColor kPanel(240, 246, 246);

struct TextStyle {
  double size = 21;
  bool serif = false;
  bool bold = false;
  QColor color = kInk;
};

// The styles and column width every page uses.
constexpr double kColW = 490;  // text column beside a sketch
inline TextStyle body() { return TextStyle{}; }
inline TextStyle math(double size = 22) {
  TextStyle t;
  t.size = size;
  t.serif = true;
  return t;
}
// Small grey captions beside equations.
inline TextStyle small(const QColor& c = kGrey, double size = 17) {
  TextStyle t;
  t.size = size;
  t.color = c;
  return t;
}
// Captions of the sketches.
inline TextStyle note() {
  TextStyle t;
  t.size = 20;
  t.color = QColor(60, 60, 60);
  return t;
}
inline TextStyle bold() {
  TextStyle t;
  t.bold = true;
  return t;
}

// Typesetting markup, used both for running text and for equations:
//   _{..} ^{..}     lowered and raised group (one character without braces)
//   \frac{a}{b}     fraction with a bar
//   \sqrt{..}       square root
//   \p{..} \sb{..}  round and square brackets that grow with their content
//   \bf{..}         bold group;  \color{#rrggbb}{..} coloured group
//   \, \; \quad     thin, medium and wide space
//   $               switches between the sans text face and the serif math face
//   *               switches bold on and off
//   a newline       starts a new line (paragraphs only)
//   \x              any other character x is taken literally
struct Extent {
  double width = 0, ascent = 0, descent = 0;
};
Extent measure(const QString& src, const TextStyle& st);
// Draws with the baseline at y; align 0 puts x at the left end, 0.5 at the
// centre, 1 at the right end. Returns the extent drawn.
Extent draw(QPainter& p, double x, double y, const QString& src, const TextStyle& st,
            double align = 0);

// Wraps src at blanks into lines of at most width, the first baseline at
// top + the ascent of the style. Returns the y just below the last line.
double paragraph(QPainter& p, double x, double top, double width, const QString& src,
                 const TextStyle& st, double lineHeight = 0);

// A page of the Definitions pictures: white, with its title and a rule.
// Returns the y where the content starts.
double pageFrame(QPainter& p, const QString& title);
// A pale rounded panel behind equations.
void panel(QPainter& p, const QRectF& r);

// A plot box mapping data coordinates to the page.
struct Plot {
  QRectF box;
  double xmin = 0, xmax = 1, ymin = 0, ymax = 1;
  double labelSize = 16;

  double X(double x) const { return box.left() + (x - xmin) / (xmax - xmin) * box.width(); }
  double Y(double y) const { return box.bottom() - (y - ymin) / (ymax - ymin) * box.height(); }
  QPointF P(double x, double y) const { return {X(x), Y(y)}; }

  // Box, light grid, ticks with labels every step (decimals given), the x title
  // centred below and the y title above the left edge.
  void frame(QPainter& p, double xstep, int xdec, double ystep, int ydec, const QString& xtitle,
             const QString& ytitle) const;
  // Curve y = f(x) from x0 to x1, clipped to the box; non-finite values break it.
  void curve(QPainter& p, const std::function<double(double)>& f, const QColor& c,
             double width = 2.5, double x0 = NAN, double x1 = NAN,
             Qt::PenStyle style = Qt::SolidLine, int n = 600) const;
  // Polyline through points in data coordinates, clipped to the box.
  void polyline(QPainter& p, const std::vector<QPointF>& pts, const QColor& c,
                double width = 2.5, Qt::PenStyle style = Qt::SolidLine) const;
  void line(QPainter& p, double x0, double y0, double x1, double y1, const QColor& c,
            double width = 1.5, Qt::PenStyle style = Qt::DashLine) const;
  void dot(QPainter& p, double x, double y, const QColor& c, double r = 5) const;
  // A filled arrowhead at (x, y) pointing along the data direction (dx, dy).
  void arrow(QPainter& p, double x, double y, double dx, double dy, const QColor& c,
             double size = 11) const;
  // Text at data coordinates (baseline at y), in the label size unless given.
  // A halo label sits on a white patch, for places that curves cross.
  void label(QPainter& p, double x, double y, const QString& src, const QColor& c,
             double align = 0, double size = 0, bool halo = false) const;
};

// Number with the given decimals and a true minus sign.
QString num(double v, int decimals);

}  // namespace gen
