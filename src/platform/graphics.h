#pragma once
// The drawing context every renderer and window paint draws through. It wraps
// a QPainter (window canvas, picture, PDF page, printer page) and can record
// each call, so tests can check what was drawn, where and in which colour.

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/color.h"

class QPainter;
class QPaintDevice;

namespace platform {

// A text drawn rotated about its anchor: centred on (x, y) along the reading
// direction, baseline through the anchor.
struct TextShape {
  QString text;
  QString fontName;
  double fontSize = 12;
  double x = 0;
  double y = 0;
  double rotation = 0;  // radians; -pi/2 reads upwards
  Color fillColor{0, 0, 0};
};

enum class DrawKind { Line, Text, Rect, Oval, Picture, Shape, NonFinite, OvalOutline };

struct DrawOp {
  DrawKind kind = DrawKind::Line;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends, or x, y, width, height
  QString text;
  Color color;
  double pen = 1;
  double fontSize = 0;
  bool bold = false;
  bool italic = false;
};

class Graphics {
 public:
  // Draws through an active painter onto a device of the given logical size.
  Graphics(QPainter* painter, double width, double height);
  // Measures and records only: nothing is painted.
  Graphics(double width, double height);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  double width() const { return width_; }
  double height() const { return height_; }

  Color drawingColor() const { return color_; }
  void setDrawingColor(Color c);
  double penSize() const { return pen_; }
  void setPenSize(double size);
  QString fontName() const { return fontName_; }
  void setFontName(const QString& name);
  double fontSize() const { return fontSize_; }
  void setFontSize(double size);
  bool bold() const { return bold_; }
  void setBold(bool on);
  bool italic() const { return italic_; }
  void setItalic(bool on);
  // Dashed lines (buffer-capacity curves and similar).
  void setDashed(bool on);

  void drawLine(double x1, double y1, double x2, double y2);
  // Connected lines through the points, stroked in one go (much faster than
  // single segments for long curves). Recorded as one Line per segment.
  void drawPolyline(const std::vector<double>& xs, const std::vector<double>& ys);
  // Text with its left end at x and its baseline at y.
  void drawText(const QString& text, double x, double y);
  double textWidth(const QString& text) const;
  // The widths of all the text's beginnings at once: entry i is
  // textWidth(text.left(i)), for i = 0 .. text.size(). A position inside a
  // surrogate pair repeats the width before the pair. Measured in one pass
  // over the text, so a long text costs in proportion to its length, where
  // measuring every beginning on its own costs with the square of it.
  std::vector<double> prefixWidths(const QString& text) const;
  double textHeight() const;
  double fontAscent() const;
  void fillRectangle(double x, double y, double w, double h);
  void fillOval(double x, double y, double w, double h);
  // The outline of an ellipse in the pen's width and the drawing colour.
  void drawOval(double x, double y, double w, double h);
  // Draws the source rectangle (in the image's logical pixels) of a picture
  // into the destination rectangle.
  void drawPicture(const QImage& picture, double x, double y, double w, double h, double sx,
                   double sy, double sw, double sh);
  void drawObject(const TextShape& shape, double dx, double dy);

  // Recording, for tests.
  void startRecording();
  bool recording() const { return recording_; }
  const std::vector<DrawOp>& ops() const { return ops_; }

  QPainter* painter() const { return painter_; }
  QFont currentFont() const;

 private:
  void record(DrawOp op);
  void applyPen();
  void applyFont();
  bool finite(std::initializer_list<double> values, DrawKind kind, const QString& text);
  // Metrics of the current font, built once per font change: text is
  // measured thousands of times per plot.
  const QFontMetricsF& metrics() const;

  QPainter* painter_ = nullptr;
  double width_ = 0;
  double height_ = 0;
  Color color_{0, 0, 0};
  double pen_ = 1;
  bool dashed_ = false;
  QString fontName_;
  double fontSize_ = 12;
  bool bold_ = false;
  bool italic_ = false;
  bool recording_ = false;
  std::vector<DrawOp> ops_;
  mutable std::optional<QFontMetricsF> metrics_;
  // Widths measured, by font: a plot measures the same labels and formula
  // pieces many times over, switching between a few fonts (a subscript's
  // size and back) as it goes.
  QHash<QString, double>& widthsOfFont() const;
  mutable std::map<QString, QHash<QString, double>> widthsByFont_;
  mutable QHash<QString, double>* widths_ = nullptr;  // the current font's, once asked for
};

// A 32-bit picture with its own drawing context.
class Picture {
 public:
  Picture(int width, int height, Color fill = Color{255, 255, 255});
  ~Picture();
  Graphics& graphics() { return *graphics_; }
  // Ends drawing; the image is complete afterwards.
  void finish();
  const QImage& image() const { return image_; }
  // Saves as PNG; false when the file cannot be written.
  bool savePng(const QString& path, int compressionQuality = 20);

 private:
  QImage image_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<Graphics> graphics_;
};

// The system font family used for "System" and empty font names.
QString systemFontFamily();
// Puts a named family in the place of the desktop's font for "System", so
// that text is measured alike on every machine (the tests do); an empty name
// gives the desktop's font back.
void setSystemFontFamily(const QString& family);

}  // namespace platform
