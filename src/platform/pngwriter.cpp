#include "platform/pngwriter.h"

#include <zlib.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QIODevice>
#include <QImage>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <future>
#include <thread>
#include <vector>

namespace platform {

namespace {

void putBigEndian(QByteArray& out, uint32_t v) {
  const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                         static_cast<char>(v)};
  out.append(bytes, 4);
}

void putChunk(QByteArray& out, const char type[4], const char* data, size_t size) {
  putBigEndian(out, static_cast<uint32_t>(size));
  uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(type), 4);
  out.append(type, 4);
  if (size > 0) {
    out.append(data, static_cast<qsizetype>(size));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(size));
  }
  putBigEndian(out, static_cast<uint32_t>(crc));
}

// One strip of rows as raw deflate data that ends on a byte boundary (the
// last strip ends the stream), and the Adler-32 of its uncompressed bytes.
struct Strip {
  std::vector<unsigned char> data;
  uLong adler = 1;
  size_t raw = 0;
  bool ok = false;
};

// Each row is a filter byte 0 (none) and its pixels as R, G, B. Rows are
// left unfiltered at the fastest deflate level: choosing a filter per row
// costs more than the deflate itself, and a plot's long runs of one colour
// compress as well without.
void compressStrip(const QImage& rgb32, int first, int last, bool final, Strip* strip,
                   PngProgress* progress) {
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) return;
  const int width = rgb32.width();
  std::vector<unsigned char> row(static_cast<size_t>(width) * 3 + 1);
  std::array<unsigned char, 1 << 16> out{};
  bool ok = true;
  for (int y = first; y < last && ok; ++y) {
    if (progress != nullptr && progress->cancel.load(std::memory_order_relaxed)) {
      ok = false;
      break;
    }
    const auto* px = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
    unsigned char* p = row.data();
    *p++ = 0;
    for (int x = 0; x < width; ++x) {
      *p++ = static_cast<unsigned char>(qRed(px[x]));
      *p++ = static_cast<unsigned char>(qGreen(px[x]));
      *p++ = static_cast<unsigned char>(qBlue(px[x]));
    }
    strip->adler = adler32(strip->adler, row.data(), static_cast<uInt>(row.size()));
    strip->raw += row.size();
    const bool end = y + 1 == last;
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(row.size());
    const int flush = end ? (final ? Z_FINISH : Z_SYNC_FLUSH) : Z_NO_FLUSH;
    do {
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      const int rc = deflate(&z, flush);
      if (rc == Z_STREAM_ERROR) {
        ok = false;
        break;
      }
      strip->data.insert(strip->data.end(), out.data(), out.data() + (out.size() - z.avail_out));
    } while (z.avail_out == 0 || z.avail_in > 0);
    if (progress != nullptr) progress->rowsDone.fetch_add(1, std::memory_order_relaxed);
  }
  deflateEnd(&z);
  strip->ok = ok;
}

}  // namespace

QByteArray encodePng(const QImage& image, PngProgress* progress) {
  if (image.isNull()) return QByteArray();
  const QImage rgb32 =
      image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
  const int width = rgb32.width(), height = rgb32.height();

  // Strips of at least 64 rows, one per processor; each thread deflates its
  // own strip and the pieces are joined into one stream.
  const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  const int strips = std::max(1, std::min(threads, height / 64));
  std::vector<Strip> parts(static_cast<size_t>(strips));
  std::vector<std::thread> workers;
  for (int i = 0; i < strips; ++i) {
    const int first = static_cast<int>(static_cast<long long>(height) * i / strips);
    const int last = static_cast<int>(static_cast<long long>(height) * (i + 1) / strips);
    auto run = [&rgb32, first, last, i, strips, &parts, progress] {
      compressStrip(rgb32, first, last, i + 1 == strips, &parts[static_cast<size_t>(i)], progress);
    };
    if (i + 1 == strips) run();  // the calling thread takes the last strip
    else workers.emplace_back(run);
  }
  for (std::thread& t : workers) t.join();

  QByteArray idat;
  idat.append("\x78\x01", 2);  // deflate, 32 KiB window, fastest level
  uLong adler = 1;
  for (const Strip& s : parts) {
    if (!s.ok) return QByteArray();
    idat.append(reinterpret_cast<const char*>(s.data.data()), static_cast<qsizetype>(s.data.size()));
    adler = adler32_combine(adler, s.adler, static_cast<z_off_t>(s.raw));
  }
  putBigEndian(idat, static_cast<uint32_t>(adler));

  QByteArray png;
  png.reserve(idat.size() + 1024);
  png.append("\x89PNG\r\n\x1a\n", 8);
  QByteArray header;
  putBigEndian(header, static_cast<uint32_t>(width));
  putBigEndian(header, static_cast<uint32_t>(height));
  header.append("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter choice, no interlace
  putChunk(png, "IHDR", header.constData(), static_cast<size_t>(header.size()));
  // Image data in chunks of at most 1 MiB, as readers are used to.
  constexpr qsizetype kChunk = 1 << 20;
  for (qsizetype at = 0; at < idat.size(); at += kChunk)
    putChunk(png, "IDAT", idat.constData() + at, static_cast<size_t>(std::min(kChunk, idat.size() - at)));
  putChunk(png, "IEND", nullptr, 0);
  return png;
}

bool writePng(const QImage& image, QIODevice& device, QString* error) {
  const auto fail = [error](const QString& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  if (image.isNull()) return fail(QStringLiteral("The picture is empty."));

  PngProgress progress;
  std::future<QByteArray> encoded =
      std::async(std::launch::async, [&image, &progress] { return encodePng(image, &progress); });

  // Wait without freezing: repaints go on; input is held back until the
  // progress window (modal, with Cancel) is up, so no command can start
  // while the picture is being written.
  const auto ready = [&encoded] {
    return encoded.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready;
  };
  if (encoded.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready &&
      QCoreApplication::instance() != nullptr) {
    QProgressDialog dialog(QStringLiteral("Saving the picture..."), QStringLiteral("Cancel"), 0,
                           std::max(1, image.height()));
    dialog.setWindowTitle(QStringLiteral("Tarvo"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(400);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    QTimer tick;  // wakes the wait below to check the worker
    tick.start(25);
    while (!ready()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents |
                                      (dialog.isVisible() ? QEventLoop::AllEvents
                                                          : QEventLoop::ExcludeUserInputEvents));
      if (dialog.wasCanceled()) progress.cancel = true;
      dialog.setValue(std::min(progress.rowsDone.load(), dialog.maximum() - 1));
    }
  }
  const QByteArray png = encoded.get();
  if (progress.cancel) return fail(QStringLiteral("Saving was cancelled."));
  if (png.isEmpty()) return fail(QStringLiteral("The picture could not be encoded."));
  if (device.write(png) != png.size())
    return fail(device.errorString().isEmpty() ? QStringLiteral("The file could not be written.")
                                               : device.errorString());
  return true;
}

}  // namespace platform
