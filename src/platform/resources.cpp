#include "platform/resources.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#ifdef TARVO_HAVE_MULTIMEDIA
#include <QSoundEffect>
#endif

namespace platform {

QString resourcePath(const QString& fileName) {
  return QStringLiteral(":/resources/") + fileName;
}

QImage loadPicture(const QString& fileName) {
  const QFileInfo info(fileName);
  const QString base = info.completeBaseName();
  const QString suffix = info.suffix().isEmpty() ? QStringLiteral("png") : info.suffix();
  for (int scale = 3; scale >= 1; --scale) {
    const QString name =
        scale == 1 ? base + "." + suffix : QStringLiteral("%1@%2x.%3").arg(base).arg(scale).arg(suffix);
    QImage image(resourcePath(name));
    if (!image.isNull()) {
      image.setDevicePixelRatio(scale);
      return image;
    }
  }
  return QImage();
}

struct Sound::Impl {
#ifdef TARVO_HAVE_MULTIMEDIA
  QSoundEffect effect;
#endif
};

Sound* Sound::load(const QString& fileName) {
  if (!QFile::exists(resourcePath(fileName))) return nullptr;
  auto* sound = new Sound;
  sound->impl_ = new Impl;
#ifdef TARVO_HAVE_MULTIMEDIA
  sound->impl_->effect.setSource(QUrl(QStringLiteral("qrc:/resources/") + fileName));
  sound->impl_->effect.setVolume(0.5f);
#endif
  return sound;
}

namespace {
int g_plays = 0;
}

void Sound::play() {
  ++g_plays;
#ifdef TARVO_HAVE_MULTIMEDIA
  if (impl_ != nullptr) impl_->effect.play();
#endif
}

int Sound::playCount() { return g_plays; }

Sound::~Sound() { delete impl_; }

}  // namespace platform
