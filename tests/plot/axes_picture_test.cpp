// A picture of a frame, for a person to look at, and what it must show.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>

#include "frame_probe.h"

using namespace Module1;

namespace {

class AxesPicture : public frame_probe::FrameTest {
 protected:
  static QString save(platform::Picture& picture, const char* name) {
    const QString path = testing_support::outputDir() + QStringLiteral("/") + QLatin1String(name);
    EXPECT_TRUE(picture.savePng(path));
    return path;
  }
};

TEST_F(AxesPicture, TitrationFrameWithLegendBandAndBufferScale) {
  itype = 4;
  ibord = 4;
  no = 1;
  nK(1) = 3;
  ind = 1;
  ndicator(0) = 9;
  minx = 0;
  maxx = 4;
  miny = 0;
  maxy = 14;
  mytitle(0) = QStringLiteral("H3PO4 titrated with NaOH");
  icursor = 1;
  cursor_pos = QStringLiteral("2.5");
  platform::Picture picture(canvaswidth, canvasheight);
  platform::Graphics& g = picture.graphics();
  g.setFontSize(textfontsize);
  indicator(g);
  axes(g, symbol_phi, QStringLiteral("pH"), minx, maxx, miny, maxy, symbol_alpha);
  axes4(g, QStringLiteral("Buffer capacity"), QStringLiteral("0.125"), -1);
  picture.finish();
  save(picture, "axes_titration_frame.png");
  // The picture holds the pale indicator band around pH 9 inside the box,
  // white outside it, and the frame's near-black edge.
  const QImage& image = picture.image();
  auto pixel = [&image](double x, double y) {
    const QColor c = image.pixelColor(static_cast<int>(x), static_cast<int>(y));
    return platform::RGB(c.red(), c.green(), c.blue());
  };
  const double mid = xw(0.5f);
  EXPECT_EQ(pixel(mid, yh(1 - 9.0f / 14)), platform::RGB(255, 255, 150)) << "band at pH 9";
  EXPECT_EQ(pixel(mid, yh(1 - 5.0f / 14)), platform::RGB(255, 255, 255)) << "no band at pH 5";
  int darkest = 255;
  for (int dy = -1; dy <= 1; ++dy) darkest = std::min(darkest, pixel(mid, yh(1) + dy).g);
  EXPECT_LT(darkest, 100) << "bottom edge of the box";
}

}  // namespace
