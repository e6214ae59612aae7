#pragma once
// Base of every dialog window of the program: one instance per class, fixed
// size, close box only, floating above the main window, destroyed on close.
// The accessor pattern: Class::instance() returns the open window or creates
// a new one, which builds its controls, runs its opening and shows itself.

#include <QDialog>
#include <QLabel>
#include <QPointer>

#include "platform/application.h"
#include "shell/placement.h"
#include "shell/typetable.h"

namespace platform {
class Graphics;
}

namespace shell {

// The kinds of the program's windows, as the family table names them.
using DialogKind = types::WindowKind;

class Dialog : public QDialog {
  Q_OBJECT
 public:
  // openFlag is the window's open flag in Module1 (null for windows without one).
  Dialog(DialogKind kind, bool* openFlag, const QString& title, int width, int height);
  ~Dialog() override;

  DialogKind kind() const { return kind_; }
  // The live window of a kind, or null.
  static Dialog* live(DialogKind kind);

  // Content-area position and size in screen coordinates.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  shell::Rect placementRect() const { return {Left(), Top(), Width(), Height()}; }
  void setLeft(int left);
  void setTop(int top);
  // Makes the window visible and brings it to the front.
  void Show();
  // Asks for a repaint; returns at once. A window whose redraw also brings
  // its form up to date (the title editor) does that here, never in its paint.
  virtual void Refresh();
  // Closes through the same path as the close box.
  void Close();

  // Sets the open flag, runs the opening and shows the window; called once
  // by the accessor.
  void openWindow();

 protected:
  virtual void opening() {}
  virtual void closing() {}
  virtual void paintWindow(platform::Graphics&) {}
  // The "(keyboard = enter)" hint, shown only while the window is active.
  void setEnterHint(QLabel* label) { enterHint_ = label; }

  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  // Escape: nothing (no window of the program has a cancel button).
  void reject() override;

 private:
  DialogKind kind_;
  bool* openFlag_;
  QPointer<QLabel> enterHint_;
  bool closed_ = false;
  platform::PaintFailures paintFailures_;
};

// Returns the live window of class W or creates one (setting the accessor's
// pointer before the opening runs, so code inside the opening reaches the
// window being opened).
template <class W>
W* accessor() {
  if (Dialog* d = Dialog::live(W::kKind)) return static_cast<W*>(d);
  auto* w = new W;
  w->openWindow();
  return w;
}

// The base of dialog class W, which befriends shell::accessor<W> for its
// private constructor, on Base (Dialog or one derived from it): W::instance()
// returns the open window or creates it.
template <class W, class Base = Dialog>
class SingleDialog : public Base {
 public:
  static W* instance() { return accessor<W>(); }

 protected:
  using Base::Base;
};

// Applies a pixel font size to a control.
void setFontPixelSize(QWidget* widget, int pixels, bool bold = false);

}  // namespace shell
