#include "windows/common/notifier.h"

#include "shell/window1.h"

namespace windows {

Notifier::Notifier() {
  connect(this, &Notifier::repaintRequested, this, [] { Window1::instance()->Refresh(); });
}

Notifier& Notifier::instance() {
  static Notifier notifier;
  return notifier;
}

void Notifier::announce(SharedField field, int series, const QString& text,
                        std::initializer_list<shell::DialogKind> followers) {
  for (shell::DialogKind follower : followers) emit fieldChanged(FieldNotice{field, series, text, follower});
}

void Notifier::repaintPlot() { emit repaintRequested(); }

}  // namespace windows
