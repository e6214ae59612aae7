#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdint>

#include "gen.h"

namespace gen {

bool savePicture(const QString& path, int w, int h, double scale,
                 const std::function<void(QPainter&)>& draw) {
  QImage image(static_cast<int>(w * scale), static_cast<int>(h * scale), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.scale(scale, scale);
  draw(p);
  p.end();
  return image.save(path, "PNG");
}

void drawIcon(QPainter& p) {
  // A flask with a titration curve rising across it.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 77, 77));
  p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
  QPainterPath flask;
  flask.moveTo(26, 10);
  flask.lineTo(38, 10);
  flask.lineTo(38, 24);
  flask.lineTo(52, 50);
  flask.quadTo(54, 55, 48, 55);
  flask.lineTo(16, 55);
  flask.quadTo(10, 55, 12, 50);
  flask.lineTo(26, 24);
  flask.closeSubpath();
  p.setBrush(QColor(235, 245, 245));
  p.drawPath(flask);
  QPainterPath liquid;
  liquid.moveTo(19.5, 40);
  liquid.lineTo(44.5, 40);
  liquid.lineTo(52, 50);
  liquid.quadTo(54, 55, 48, 55);
  liquid.lineTo(16, 55);
  liquid.quadTo(10, 55, 12, 50);
  liquid.closeSubpath();
  p.setBrush(QColor(128, 128, 255));
  p.drawPath(liquid);
  QPen pen(QColor(255, 0, 0), 3);
  pen.setCapStyle(Qt::RoundCap);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  QPainterPath curve;
  for (int i = 0; i <= 40; ++i) {
    const double x = 8 + i * 1.2;
    const double y = 36 - 22 / (1 + std::exp(-(x - 32) / 2.5)) - 0.08 * (x - 8);
    if (i == 0) curve.moveTo(x, y);
    else curve.lineTo(x, y);
  }
  p.drawPath(curve);
}

namespace {
void fillWhite(QPainter& p, int w, int h) { p.fillRect(QRectF(0, 0, w, h), Qt::white); }

// Draws text with a raised or lowered part: "_" lowers the next group in
// braces, "^" raises it. Returns the x after the text.
double rich(QPainter& p, double x, double y, const QString& text, double size) {
  QFont normal(QStringLiteral("DejaVu Serif"));
  normal.setPixelSize(static_cast<int>(size));
  QFont small = normal;
  small.setPixelSize(static_cast<int>(size * 0.7));
  int i = 0;
  while (i < text.size()) {
    if ((text[i] == '_' || text[i] == '^') && i + 1 < text.size() && text[i + 1] == '{') {
      const bool up = text[i] == '^';
      const int end = text.indexOf('}', i);
      const QString part = text.mid(i + 2, end - i - 2);
      p.setFont(small);
      p.drawText(QPointF(x, y + (up ? -size * 0.4 : size * 0.25)), part);
      x += QFontMetricsF(small).horizontalAdvance(part);
      i = end + 1;
    } else {
      int j = i;
      while (j < text.size() && !((text[j] == '_' || text[j] == '^') && j + 1 < text.size() &&
                                  text[j + 1] == '{'))
        ++j;
      const QString part = text.mid(i, j - i);
      p.setFont(normal);
      p.drawText(QPointF(x, y), part);
      x += QFontMetricsF(normal).horizontalAdvance(part);
      i = j;
    }
  }
  return x;
}

void fraction(QPainter& p, double x, double y, const QString& num, const QString& den,
              double size) {
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setPixelSize(static_cast<int>(size));
  const QFontMetricsF fm(f);
  const double w = std::max(fm.horizontalAdvance(num), fm.horizontalAdvance(den)) + 8;
  p.setFont(f);
  p.drawText(QPointF(x + (w - fm.horizontalAdvance(num)) / 2, y - size * 0.45), num);
  p.drawText(QPointF(x + (w - fm.horizontalAdvance(den)) / 2, y + size * 0.95), den);
  p.drawLine(QPointF(x, y - size * 0.3), QPointF(x + w, y - size * 0.3));
}
}  // namespace

void drawDaviesEquation(QPainter& p) {
  fillWhite(p, kDaviesWidth, kDaviesHeight);
  p.setPen(Qt::black);
  const double size = 20;
  double x = rich(p, 12, 50, QStringLiteral("log f_{z} = \u2212 0.51 z^{2} ("), size);
  fraction(p, x + 2, 50, QStringLiteral("\u221AI"), QStringLiteral("1 + \u221AI"), size);
  rich(p, x + 100, 50, QStringLiteral("\u2212 0.3 I )"), size);
}

void drawCaEquation(QPainter& p) {
  fillWhite(p, kCaWidth, kCaHeight);
  p.setPen(Qt::black);
  const double size = 20;
  double x = rich(p, 12, 50, QStringLiteral("Base saturation = "), size);
  fraction(p, x + 2, 50, QStringLiteral("[CaX] + [MgX] + [KX] + [NaX]"),
           QStringLiteral("cation exchange capacity"), size * 0.8);
}

bool writeBeep(const QString& path) {
  // 0.15 s of a 880 Hz tone, 16-bit mono PCM at 22050 Hz, with soft edges.
  const int rate = 22050;
  const int n = rate * 15 / 100;
  QByteArray pcm;
  pcm.resize(n * 2);
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double edge = std::min(1.0, std::min(i, n - i) / (0.01 * rate));
    const auto v = static_cast<int16_t>(12000 * edge * std::sin(2 * M_PI * 880 * t));
    pcm[2 * i] = static_cast<char>(v & 0xff);
    pcm[2 * i + 1] = static_cast<char>((v >> 8) & 0xff);
  }
  auto u32 = [](QByteArray& b, uint32_t v) {
    for (int k = 0; k < 4; ++k) b.append(static_cast<char>((v >> (8 * k)) & 0xff));
  };
  auto u16 = [](QByteArray& b, uint16_t v) {
    b.append(static_cast<char>(v & 0xff));
    b.append(static_cast<char>((v >> 8) & 0xff));
  };
  QByteArray wav("RIFF");
  u32(wav, 36 + static_cast<uint32_t>(pcm.size()));
  wav.append("WAVEfmt ");
  u32(wav, 16);
  u16(wav, 1);
  u16(wav, 1);
  u32(wav, rate);
  u32(wav, rate * 2);
  u16(wav, 2);
  u16(wav, 16);
  wav.append("data");
  u32(wav, static_cast<uint32_t>(pcm.size()));
  wav.append(pcm);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  return f.write(wav) == wav.size();
}

}  // namespace gen
