#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdint>

#include "gen.h"
#include "layout.h"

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
  // Pictures without transparent pixels are stored without an alpha channel,
  // which makes the files (compiled into the program) smaller.
  bool opaque = true;
  for (int y = 0; y < image.height() && opaque; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(line[x]) != 255) {
        opaque = false;
        break;
      }
  }
  if (opaque) image = image.convertToFormat(QImage::Format_RGB32);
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

// Draws equation lines centred in a w x h picture, each at the largest size
// up to maxSize that fits the width, with gap pixels between lines.
void equationCard(QPainter& p, int w, int h, const std::vector<QString>& lines, double maxSize,
                  double margin) {
  fillWhite(p, w, h);
  TextStyle st;
  st.serif = true;
  st.size = maxSize;
  for (const QString& line : lines) {
    const Extent e = measure(line, st);
    if (e.width > w - 2 * margin) st.size = std::min(st.size, maxSize * (w - 2 * margin) / e.width);
  }
  st.size = std::floor(st.size);
  std::vector<Extent> ext;
  double total = 0;
  for (const QString& line : lines) {
    ext.push_back(measure(line, st));
    total += ext.back().ascent + ext.back().descent;
  }
  const double gap = lines.size() > 1 ? std::max(0.0, (h - 2 * margin - total) / (lines.size() - 1)) : 0;
  double y = lines.size() > 1 ? margin : (h - total) / 2;
  for (size_t k = 0; k < lines.size(); ++k) {
    y += ext[k].ascent;
    draw(p, margin, y, lines[k], st);
    y += ext[k].descent + std::min(gap, st.size * 0.9);
  }
}
}  // namespace

void drawDaviesEquation(QPainter& p) {
  // The Davies equation with the constants the program computes with, kept
  // tight so that it fits the calculator's small image view on one line.
  equationCard(p, kDaviesWidth, kDaviesHeight,
               {"log f_{z} = \u2212z^{2}\\,\\p{0.51\\,\\frac{\\sqrt{I}}{1\\,+\\,\\sqrt{I}} \u2212 0.15\\,I}"},
               16, 4);
}

void drawCaEquation(QPainter& p) {
  // The exchange model of the base-saturation calculator: the sites X as
  // fractions, the three constants it takes and the relation it reports.
  equationCard(p, kCaWidth, kCaHeight,
               {"CaX_{2} + HX + AlX_{3} = 1",
                "K_{H/Al} = \\frac{[Al^{3+}]}{[H^{+}]^{3}}",
                "K_{Al/Ca} = \\frac{(AlX_{3})^{2} [Ca^{2+}]^{3}}{(CaX_{2})^{3} [Al^{3+}]^{2}}",
                "K_{H/Ca} = \\frac{(HX)^{2} [Ca^{2+}]}{CaX_{2} [H^{+}]^{2}}",
                "[Ca^{2+}] = 10^{x} [H^{+}]^{2}"},
               16, 8);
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
