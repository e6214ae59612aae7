#include "platform/graphics.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QHash>
#include <QLineF>
#include <cmath>

namespace platform {

namespace {

// Coordinates beyond this are outside any page the program draws; Qt's
// rasteriser works in fixed point and must not see them.
constexpr double kFar = 1.0e6;

DrawOp makeOp(DrawKind kind, double x1, double y1, double x2, double y2) {
  DrawOp op;
  op.kind = kind;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  return op;
}

QColor toQColor(Color c) { return QColor(c.r, c.g, c.b); }

// Cuts a segment to the square |x|, |y| <= kFar (Liang-Barsky). False when
// nothing of it lies inside.
bool clipFar(double& x1, double& y1, double& x2, double& y2) {
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 + kFar, kFar - x1, y1 + kFar, kFar - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
    } else {
      const double t = q[i] / p[i];
      if (p[i] < 0) t0 = std::max(t0, t);
      else t1 = std::min(t1, t);
    }
  }
  if (t0 > t1) return false;
  const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
  x2 = x1 + t1 * dx;
  y2 = y1 + t1 * dy;
  x1 = nx1;
  y1 = ny1;
  return true;
}

// The family standing in for "System", when one was set.
QString g_systemFamily;

}  // namespace

void setSystemFontFamily(const QString& family) { g_systemFamily = family; }

QString systemFontFamily() {
  if (!g_systemFamily.isEmpty()) return g_systemFamily;
  if (QGuiApplication::instance() == nullptr) return QStringLiteral("DejaVu Sans");
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

Graphics::Graphics(QPainter* painter, double width, double height)
    : painter_(painter), width_(width), height_(height) {
  if (painter_ != nullptr) {
    applyPen();
    applyFont();
  }
}

Graphics::Graphics(double width, double height) : width_(width), height_(height) {}

Graphics::~Graphics() = default;

void Graphics::setDrawingColor(Color c) {
  color_ = c;
  applyPen();
}

void Graphics::setPenSize(double size) {
  pen_ = size;
  applyPen();
}

void Graphics::setDashed(bool on) {
  dashed_ = on;
  applyPen();
}

void Graphics::setFontName(const QString& name) {
  fontName_ = name;
  applyFont();
}

void Graphics::setFontSize(double size) {
  fontSize_ = size;
  applyFont();
}

void Graphics::setBold(bool on) {
  bold_ = on;
  applyFont();
}

void Graphics::setItalic(bool on) {
  italic_ = on;
  applyFont();
}

QFont Graphics::currentFont() const {
  const QString family =
      (fontName_.isEmpty() || fontName_ == QLatin1String("System")) ? systemFontFamily() : fontName_;
  QFont font(family);
  // A size below one pixel cannot be drawn; keep text visible rather than fail.
  const double size = std::isfinite(fontSize_) ? fontSize_ : 12.0;
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(std::min(size, 4000.0)))));
  font.setBold(bold_);
  font.setItalic(italic_);
  return font;
}

void Graphics::applyPen() {
  if (painter_ == nullptr) return;
  QPen pen(toQColor(color_));
  pen.setWidthF(std::isfinite(pen_) && pen_ > 0 ? pen_ : 1.0);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::BevelJoin);
  if (dashed_) pen.setStyle(Qt::DashLine);
  painter_->setPen(pen);
}

void Graphics::applyFont() {
  metrics_.reset();
  widths_ = nullptr;
  if (painter_ == nullptr) return;
  painter_->setFont(currentFont());
}

void Graphics::startRecording() {
  recording_ = true;
  ops_.clear();
}

void Graphics::record(DrawOp op) {
  if (!recording_) return;
  op.color = color_;
  op.pen = pen_;
  op.fontSize = fontSize_;
  op.bold = bold_;
  op.italic = italic_;
  ops_.push_back(std::move(op));
}

bool Graphics::finite(std::initializer_list<double> values, DrawKind kind, const QString& text) {
  for (double v : values) {
    if (!std::isfinite(v)) {
      DrawOp op = makeOp(DrawKind::NonFinite, 0, 0, 0, 0);
      op.text = text;
      (void)kind;
      record(op);
      return false;
    }
  }
  return true;
}

void Graphics::drawLine(double x1, double y1, double x2, double y2) {
  if (!finite({x1, y1, x2, y2}, DrawKind::Line, QString())) return;
  if (!clipFar(x1, y1, x2, y2)) return;
  record(makeOp(DrawKind::Line, x1, y1, x2, y2));
  if (painter_ != nullptr) painter_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Graphics::drawPolyline(const std::vector<double>& xs, const std::vector<double>& ys) {
  const size_t n = std::min(xs.size(), ys.size());
  // Stroked as separate lines in one call: Qt strokes a wide antialiased
  // polyline as one self-overlapping outline, which is many times slower.
  std::vector<QLineF> lines;
  lines.reserve(n);
  // Dashes are cut here as solid pieces (4 pen widths on, 2 off, the phase
  // running on along the polyline): Qt's own dashing of long curves costs
  // more than all the other curves of a plot together.
  const double width = std::isfinite(pen_) && pen_ > 0 ? pen_ : 1.0;
  const double on = 4 * width, period = 6 * width;
  double phase = 0;
  for (size_t i = 0; i + 1 < n; ++i) {
    double x1 = xs[i], y1 = ys[i], x2 = xs[i + 1], y2 = ys[i + 1];
    if (!finite({x1, y1, x2, y2}, DrawKind::Line, QString())) continue;
    if (!clipFar(x1, y1, x2, y2)) continue;
    record(makeOp(DrawKind::Line, x1, y1, x2, y2));
    if (!dashed_) {
      lines.emplace_back(x1, y1, x2, y2);
      continue;
    }
    const double length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    double at = 0;
    while (at < length) {
      const double inPeriod = std::fmod(phase + at, period);
      const double step = inPeriod < on ? on - inPeriod : period - inPeriod;
      const double end = std::min(length, at + step);
      if (inPeriod < on && length > 0)
        lines.emplace_back(x1 + (x2 - x1) * at / length, y1 + (y2 - y1) * at / length,
                           x1 + (x2 - x1) * end / length, y1 + (y2 - y1) * end / length);
      at = end;
    }
    phase = std::fmod(phase + length, period);
  }
  if (painter_ != nullptr && !lines.empty()) {
    if (dashed_) {
      // The pieces are drawn solid with the current pen.
      QPen pen = painter_->pen();
      pen.setStyle(Qt::SolidLine);
      pen.setCapStyle(Qt::FlatCap);
      painter_->save();
      painter_->setPen(pen);
      painter_->drawLines(lines.data(), static_cast<int>(lines.size()));
      painter_->restore();
    } else {
      painter_->drawLines(lines.data(), static_cast<int>(lines.size()));
    }
  }
}

void Graphics::drawText(const QString& text, double x, double y) {
  if (text.isEmpty()) return;
  if (!finite({x, y}, DrawKind::Text, text)) return;
  if (std::fabs(x) > kFar || std::fabs(y) > kFar) return;
  DrawOp op = makeOp(DrawKind::Text, x, y, x + textWidth(text), y);
  op.text = text;
  record(op);
  if (painter_ != nullptr) painter_->drawText(QPointF(x, y), text);
}

const QFontMetricsF& Graphics::metrics() const {
  if (!metrics_) {
    const QFont font = currentFont();
    if (painter_ != nullptr && painter_->device() != nullptr) metrics_.emplace(font, painter_->device());
    else metrics_.emplace(font);
  }
  return *metrics_;
}

double Graphics::textWidth(const QString& text) const {
  QHash<QString, double>& widths = widthsOfFont();
  auto it = widths.constFind(text);
  if (it != widths.constEnd()) return *it;
  // A bound on what one font keeps: a drawing measures a few hundred texts.
  if (widths.size() >= 4096) widths.clear();
  return *widths.insert(text, metrics().horizontalAdvance(text));
}

QHash<QString, double>& Graphics::widthsOfFont() const {
  if (widths_ != nullptr) return *widths_;
  // A bound on the fonts kept: a drawing uses a handful.
  if (widthsByFont_.size() >= 32) widthsByFont_.clear();
  const QString key = QStringLiteral("%1|%2|%3%4").arg(fontName_).arg(fontSize_, 0, 'g', 17).arg(bold_).arg(italic_);
  widths_ = &widthsByFont_[key];
  return *widths_;
}

namespace {

// Text with characters set right to left: shaping may reorder it and give
// a letter another form by what follows, so its beginnings are measured
// each on its own.
bool mixedDirection(const QString& text) {
  for (const QChar c : text) {
    switch (c.direction()) {
      case QChar::DirR:
      case QChar::DirAL:
      case QChar::DirAN:
      case QChar::DirRLE:
      case QChar::DirRLO:
      case QChar::DirRLI:
        return true;
      default:
        break;
    }
  }
  return false;
}

// Length of the character that starts at i: 2 for a whole surrogate pair.
qsizetype charLength(const QString& text, qsizetype i) {
  return (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
}

}  // namespace

std::vector<double> Graphics::prefixWidths(const QString& text) const {
  const qsizetype n = text.size();
  std::vector<double> widths(static_cast<size_t>(n) + 1, 0.0);
  const QFontMetricsF& m = metrics();
  if (mixedDirection(text)) {
    for (qsizetype i = 1; i <= n; ++i) widths[static_cast<size_t>(i)] = m.horizontalAdvance(text.left(i));
    return widths;
  }
  // A beginning grows by the width of its next character together with the
  // two before it, less those two alone: that is the character's advance
  // with the kerning and ligatures it forms with them, just as measuring the
  // longer beginning whole gives it. Names repeat their letters, and labels
  // their names, so each piece is measured once per font.
  auto width = [this](const QString& s) { return textWidth(s); };
  double sum = 0;
  QString previous;  // the character before the last one
  QString last;
  for (qsizetype i = 0; i < n;) {
    const qsizetype len = charLength(text, i);
    const QString ch = text.mid(i, len);
    // Inside a surrogate pair: the width before the pair.
    for (qsizetype k = i + 1; k < i + len; ++k) widths[static_cast<size_t>(k)] = sum;
    const QString context = previous + last;
    sum += context.isEmpty() ? width(ch) : width(context + ch) - width(context);
    i += len;
    widths[static_cast<size_t>(i)] = sum;
    previous = last;
    last = ch;
  }
  return widths;
}

double Graphics::textHeight() const { return metrics().height(); }

double Graphics::fontAscent() const { return metrics().ascent(); }

void Graphics::fillRectangle(double x, double y, double w, double h) {
  if (!finite({x, y, w, h}, DrawKind::Rect, QString())) return;
  const double x2 = std::clamp(x + w, -kFar, kFar), y2 = std::clamp(y + h, -kFar, kFar);
  x = std::clamp(x, -kFar, kFar);
  y = std::clamp(y, -kFar, kFar);
  record(makeOp(DrawKind::Rect, x, y, x2 - x, y2 - y));
  if (painter_ != nullptr) painter_->fillRect(QRectF(x, y, x2 - x, y2 - y), toQColor(color_));
}

void Graphics::fillOval(double x, double y, double w, double h) {
  if (!finite({x, y, w, h}, DrawKind::Oval, QString())) return;
  if (std::fabs(x) > kFar || std::fabs(y) > kFar || std::fabs(w) > kFar || std::fabs(h) > kFar)
    return;
  record(makeOp(DrawKind::Oval, x, y, w, h));
  if (painter_ != nullptr) {
    painter_->save();
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(toQColor(color_));
    painter_->drawEllipse(QRectF(x, y, w, h));
    painter_->restore();
  }
}

void Graphics::drawOval(double x, double y, double w, double h) {
  if (!finite({x, y, w, h}, DrawKind::OvalOutline, QString())) return;
  if (std::fabs(x) > kFar || std::fabs(y) > kFar || std::fabs(w) > kFar || std::fabs(h) > kFar)
    return;
  record(makeOp(DrawKind::OvalOutline, x, y, w, h));
  if (painter_ != nullptr) {
    painter_->save();
    applyPen();
    painter_->setBrush(Qt::NoBrush);
    painter_->drawEllipse(QRectF(x, y, w, h));
    painter_->restore();
  }
}

void Graphics::drawPicture(const QImage& picture, double x, double y, double w, double h,
                           double sx, double sy, double sw, double sh) {
  if (picture.isNull()) return;
  if (!finite({x, y, w, h, sx, sy, sw, sh}, DrawKind::Picture, QString())) return;
  record(makeOp(DrawKind::Picture, x, y, w, h));
  if (painter_ != nullptr) {
    const double dpr = picture.devicePixelRatio();
    painter_->drawImage(QRectF(x, y, w, h), picture,
                        QRectF(sx * dpr, sy * dpr, sw * dpr, sh * dpr));
  }
}

void Graphics::drawObject(const TextShape& shape, double dx, double dy) {
  const double x = shape.x + dx, y = shape.y + dy;
  if (shape.text.isEmpty()) return;
  if (!finite({x, y, shape.rotation, shape.fontSize}, DrawKind::Shape, shape.text)) return;
  if (std::fabs(x) > kFar || std::fabs(y) > kFar) return;
  QFont font = currentFont();
  if (!shape.fontName.isEmpty() && shape.fontName != QLatin1String("System"))
    font.setFamily(shape.fontName);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(std::min(shape.fontSize, 4000.0)))));
  const double w = QFontMetricsF(font).horizontalAdvance(shape.text);
  if (recording_) {
    DrawOp op = makeOp(DrawKind::Shape, x, y, w, shape.rotation);
    op.text = shape.text;
    op.color = shape.fillColor;
    op.pen = pen_;
    op.fontSize = shape.fontSize;
    ops_.push_back(op);
  }
  if (painter_ != nullptr) {
    painter_->save();
    painter_->translate(x, y);
    painter_->rotate(shape.rotation * 180.0 / M_PI);
    painter_->setFont(font);
    painter_->setPen(toQColor(shape.fillColor));
    painter_->drawText(QPointF(-w / 2.0, 0.0), shape.text);
    painter_->restore();
  }
}

Picture::Picture(int width, int height, Color fill)
    : image_(std::max(1, width), std::max(1, height), QImage::Format_RGB32) {
  // A new QImage holds undefined memory: fill it before anything is drawn.
  image_.fill(QColor(fill.r, fill.g, fill.b));
  painter_ = std::make_unique<QPainter>(&image_);
  painter_->setRenderHint(QPainter::Antialiasing, true);
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
  graphics_ = std::make_unique<Graphics>(painter_.get(), image_.width(), image_.height());
}

Picture::~Picture() { finish(); }

void Picture::finish() {
  if (painter_ && painter_->isActive()) painter_->end();
}

bool Picture::savePng(const QString& path, int compressionQuality) {
  finish();
  return image_.save(path, "PNG", compressionQuality);
}

}  // namespace platform
