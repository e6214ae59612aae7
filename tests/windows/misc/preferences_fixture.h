#pragma once
// The preferences and colour windows under test, beside a visible main
// window whose paints and beeps are counted.

#include <QAction>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include "platform/resources.h"
#include "shell/menus.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/windows.h"

namespace testing_support {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  ~PaintCounter() override {
    if (widget_ != nullptr) widget_->removeEventFilter(this);
  }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }

 private:
  QWidget* widget_;
};

class PreferencesTest : public WindowTest {
 protected:
  PreferencesTest() : WindowTest(1024, 768) {}
  void SetUp() override {
    WindowTest::SetUp();
    Window1::instance()->show();
    pump();
    counter_ = std::make_unique<PaintCounter>(Window1::instance()->canvas());
  }
  void TearDown() override {
    counter_.reset();
    WindowTest::TearDown();
    Window1::instance()->hide();
  }

  // Sets the main window's canvas size as the user's resize would.
  static void resizeMain(int width, int height) {
    Window1::instance()->setWidth(width);
    Window1::instance()->setHeight(height);
    pump();
  }
  // Runs the queued events and tells how many paints and beeps they brought
  // since the last call.
  struct Effects {
    int paints;
    int beeps;
  };
  Effects effects() {
    pump();
    const Effects e{counter_->paints, platform::Sound::playCount() - beeps_};
    counter_->paints = 0;
    beeps_ = platform::Sound::playCount();
    return e;
  }
  void forgetEffects() { effects(); }

 private:
  std::unique_ptr<PaintCounter> counter_;
  int beeps_ = platform::Sound::playCount();
};

}  // namespace testing_support
