#pragma once
// PNG encoding of the program's pictures, tuned for plots: an exported plot
// at scale 4 is over 20 million pixels, mostly white, and must be written
// well within a second.

#include <QByteArray>
#include <QString>
#include <atomic>

class QImage;
class QIODevice;

namespace platform {

// Progress and cancelling of one encoding, shared with the thread that waits
// for it.
struct PngProgress {
  std::atomic<int> rowsDone{0};
  std::atomic<bool> cancel{false};
};

// An opaque picture as the bytes of an 8-bit RGB PNG file (any alpha is
// dropped). The rows are compressed in strips on several threads. Touches
// nothing but its arguments, so it may run on a worker thread. Empty when
// the picture is empty or the encoding was cancelled.
QByteArray encodePng(const QImage& image, PngProgress* progress = nullptr);

// Encodes the picture on a worker thread and writes it to the device. The
// calling (interface) thread keeps repainting meanwhile; when the encoding
// takes long, a progress window with a Cancel button appears and holds the
// rest of the program until the file is written. False, with a reason in
// error, when cancelled or the device fails.
bool writePng(const QImage& image, QIODevice& device, QString* error);

}  // namespace platform
