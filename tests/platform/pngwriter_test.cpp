// The PNG encoder: files that a real reader (Qt's, which is libpng) reads
// back pixel for pixel, whatever the size and the number of strips, and a
// wait that keeps the program's events going.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <cstdint>
#include <random>

#include "platform/pngwriter.h"

namespace {

// A picture with something different in every row and column: a noisy
// gradient, a plot-like white background with lines and text.
QImage sample(int width, int height, unsigned seed) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  std::mt19937 rng(seed);
  for (int y = 0; y < height; y += 3)
    for (int x = (y * 7) % 5; x < width; x += 5)
      image.setPixel(x, y, qRgb(x % 256, y % 256, static_cast<int>(rng() % 256)));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(200, 0, 30), 3));
  p.drawLine(0, height - 1, width - 1, 0);
  p.drawText(QRectF(0, 0, width, height), Qt::AlignCenter, QStringLiteral("pKa 4.76"));
  return image;
}

void expectSamePixels(const QImage& a, const QImage& b) {
  ASSERT_EQ(a.size(), b.size());
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if ((a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff)) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") differs";
        return;
      }
}

TEST(PngEncoder, ReadsBackPixelForPixel) {
  // One row, a few rows (one strip), and sizes that split into several
  // strips with rows left over.
  const QSize sizes[] = {{1, 1}, {3, 2}, {17, 63}, {640, 480}, {333, 1027}};
  for (const QSize& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    const QImage image = sample(size.width(), size.height(), 7);
    const QByteArray png = platform::encodePng(image);
    ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
    QImage back;
    ASSERT_TRUE(back.loadFromData(png, "PNG"));
    EXPECT_FALSE(back.hasAlphaChannel());
    expectSamePixels(image, back);
  }
}

TEST(PngEncoder, DropsAlphaAndTakesOtherFormats) {
  QImage argb(50, 130, QImage::Format_ARGB32);
  argb.fill(qRgba(10, 120, 230, 255));
  argb.setPixel(3, 100, qRgba(255, 0, 0, 255));
  QImage back;
  ASSERT_TRUE(back.loadFromData(platform::encodePng(argb), "PNG"));
  expectSamePixels(argb, back);
  EXPECT_TRUE(platform::encodePng(QImage()).isEmpty());
}

TEST(PngEncoder, CancelledEncodingGivesNothing) {
  platform::PngProgress progress;
  progress.cancel = true;
  EXPECT_TRUE(platform::encodePng(sample(200, 300, 1), &progress).isEmpty());
}

// A device that takes no bytes, as a full disk does.
class FullDevice : public QIODevice {
 public:
  FullDevice() { open(QIODevice::WriteOnly); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64) override {
    setErrorString(QStringLiteral("No space left on device"));
    return -1;
  }
};

TEST(PngEncoder, WriteReportsADeviceThatFails) {
  const QImage image = sample(64, 64, 3);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QString error;
  ASSERT_TRUE(platform::writePng(image, buffer, &error)) << error.toStdString();
  EXPECT_EQ(bytes, platform::encodePng(image));

  FullDevice full;
  EXPECT_FALSE(platform::writePng(image, full, &error));
  EXPECT_EQ(error, QStringLiteral("No space left on device"));
  EXPECT_FALSE(platform::writePng(QImage(), buffer, &error));
}

// While a large picture is encoded, the interface thread goes on handling
// its events (repaints, timers) instead of freezing.
TEST(PngEncoder, EventsGoOnWhileALargePictureIsEncoded) {
  // Noise does not compress: this takes well over the first 50 ms wait.
  QImage noise(3000, 3000, QImage::Format_RGB32);
  std::mt19937 rng(11);
  for (int y = 0; y < noise.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(noise.scanLine(y));
    for (int x = 0; x < noise.width(); ++x) row[x] = 0xff000000u | (rng() & 0xffffffu);
  }
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
  timer.start(5);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QString error;
  ASSERT_TRUE(platform::writePng(noise, buffer, &error)) << error.toStdString();
  EXPECT_GT(ticks, 0);
  QImage back;
  ASSERT_TRUE(back.loadFromData(bytes, "PNG"));
  EXPECT_EQ(back.size(), noise.size());
}

}  // namespace
