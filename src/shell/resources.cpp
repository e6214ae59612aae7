#include "shell/resources.h"

#include <QCoreApplication>
#include <QPainter>
#include <map>
#include <memory>

#include "platform/resources.h"
#include "shell/plottypes.h"

namespace shell {

namespace {
QImage cached(QImage& slot, const char* file) {
  // A picture that failed to load is tried again on the next call.
  if (slot.isNull()) slot = platform::loadPicture(QString::fromLatin1(file));
  return slot;
}
}  // namespace

namespace {
std::unique_ptr<platform::Sound> g_beep;
}  // namespace

platform::Sound* beepMP3() {
  static bool tried = false;
  if (!tried) {
    tried = true;
    g_beep.reset(platform::Sound::load(QStringLiteral("beep.wav")));
    // The sound's player must go while the application still stands: a
    // static destroyed after it crashes on the way out.
    if (QCoreApplication::instance() != nullptr) qAddPostRoutine([] { g_beep.reset(); });
  }
  return g_beep.get();
}

QImage _x_tarvo64() {
  static QImage icon;
  return cached(icon, "tarvo64.png");
}

QImage daviesPNG() {
  static QImage picture;
  return cached(picture, "daviesPNG.png");
}

QImage eqnCaPNG() {
  static QImage picture;
  return cached(picture, "eqnCaPNG.png");
}

QImage definitionPicture(int itype) {
  static std::map<int, QImage> pictures;
  auto it = pictures.find(itype);
  if (it != pictures.end()) return it->second;
  const std::vector<QString> files = definitionPictureFiles(itype);
  if (files.empty()) return QImage();
  std::vector<QImage> pages;
  for (const QString& f : files) {
    QImage page = platform::loadPicture(f);
    if (!page.isNull()) pages.push_back(page);
  }
  if (pages.empty()) return QImage();
  QImage result;
  if (pages.size() == 1) {
    result = pages.front();
  } else {
    // Stack the pages; all share the first page's width and scale.
    const double dpr = pages.front().devicePixelRatio();
    int width = pages.front().width();
    int height = 0;
    for (const QImage& p : pages) height += p.height() * width / p.width();
    result = QImage(width, height, QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    int y = 0;
    for (const QImage& p : pages) {
      const int h = p.height() * width / p.width();
      painter.drawImage(QRect(0, y, width, h), p, QRect(0, 0, p.width(), p.height()));
      y += h;
    }
    painter.end();
    result.setDevicePixelRatio(dpr);
  }
  pictures[itype] = result;
  return result;
}

}  // namespace shell
