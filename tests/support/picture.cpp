#include "support/picture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <cmath>
#include <cstdlib>

#include "platform/graphics.h"
#include "plot/frame.h"
#include "plot/output.h"
#include "state/module1.h"
#include "support/fixture.h"

namespace testing_support {

QImage savedPicture(platform::Picture& picture, const QString& name) {
  picture.finish();
  const QString path = outputDir() + QStringLiteral("/") + name;
  if (!picture.savePng(path)) {
    ADD_FAILURE() << "cannot write " << path.toStdString();
    return {};
  }
  QImage image(path);
  if (image.isNull()) ADD_FAILURE() << "cannot read back " << path.toStdString();
  return image;
}

QImage exportedPicture(int type, const QString& name) {
  Module1::itype = type;
  platform::Picture picture(Module1::canvaswidth, Module1::canvasheight);
  plot::drawForOutput(picture.graphics());
  QImage image = savedPicture(picture, name);
  EXPECT_EQ(image.size(), QSize(Module1::canvaswidth, Module1::canvasheight)) << name.toStdString();
  return image;
}

namespace {

// Does pixel p show colour c: c itself, or c laid over white at half
// coverage or more (the edge of an antialiased line, or a line another
// curve partly covers), each component within tol?
bool shows(const QColor& p, platform::Color c, int tol) {
  const int pr = p.red(), pg = p.green(), pb = p.blue();
  if (std::abs(pr - c.r) <= tol && std::abs(pg - c.g) <= tol && std::abs(pb - c.b) <= tol) return true;
  const double dr = 255 - c.r, dg = 255 - c.g, db = 255 - c.b;
  const double norm = dr * dr + dg * dg + db * db;
  if (norm == 0) return false;
  const double coverage = ((255 - pr) * dr + (255 - pg) * dg + (255 - pb) * db) / norm;
  if (coverage < 0.5 || coverage > 1) return false;
  return std::abs(pr - (255 - coverage * dr)) <= tol && std::abs(pg - (255 - coverage * dg)) <= tol &&
         std::abs(pb - (255 - coverage * db)) <= tol;
}

}  // namespace

bool colourNear(const QImage& image, platform::Color c, double x, double y, int r, int tol) {
  const int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(y));
  for (int py = cy - r; py <= cy + r; ++py)
    for (int px = cx - r; px <= cx + r; ++px)
      if (image.valid(px, py) && shows(image.pixelColor(px, py), c, tol)) return true;
  return false;
}

bool inkIn(const QImage& image, const QRectF& area, int grey) {
  const QRect pixels = area.toAlignedRect().intersected(image.rect());
  for (int y = pixels.top(); y <= pixels.bottom(); ++y)
    for (int x = pixels.left(); x <= pixels.right(); ++x)
      if (qGray(image.pixel(x, y)) < grey) return true;
  return false;
}

QRectF titleArea(const QString& title, int border) {
  platform::Graphics metrics(Module1::canvaswidth, Module1::canvasheight);
  metrics.setFontSize(Module1::textfontsize);
  const int kept = Module1::ibord;
  Module1::ibord = border;
  const double right = Module1::xw(1);
  Module1::ibord = kept;
  const double baseline = Module1::y0 + 0.95 * metrics.textHeight();
  return {right - metrics.textWidth(title), baseline - metrics.fontAscent(), metrics.textWidth(title),
          metrics.fontAscent()};
}

}  // namespace testing_support
