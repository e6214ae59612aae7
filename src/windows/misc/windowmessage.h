#pragma once
// The help window: one page of explanation for the current plot type,
// repainted with every repaint of the main window.

#include "shell/dialog.h"

class QLabel;
class QPushButton;

class WindowMessage : public shell::SingleDialog<WindowMessage> {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::Message;

  QPushButton* PushButton1() const { return close_; }
  QLabel* Canvas1() const { return canvas1_; }
  QLabel* LabelEnter() const { return enter_; }

  void PushButton1_Pressed();
  // Draws the page of the current itype; exposed for tests and pictures.
  void paintPage(platform::Graphics& g);

  // The text size of the page (pixels).
  static constexpr int kPageFontSize = 11;

 protected:
  void opening() override;
  void closing() override;
  void paintWindow(platform::Graphics& g) override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowMessage();

  QPushButton* close_;
  QLabel* canvas1_;
  QLabel* enter_;
};
