#pragma once
// The about window: first window at start and the gate to the main window.

#include "shell/dialog.h"

class QLabel;
class QPushButton;

class WindowIntro : public shell::SingleDialog<WindowIntro> {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::Intro;
  // Puts the program's description, the first steps and the version line
  // (Module1::version) into the labels and shows the window, creating it
  // when it is closed.
  static void showAbout();

  QLabel* Canvas1() const { return canvas1_; }
  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QLabel* Label3() const { return label3_; }
  QPushButton* PushButton1() const { return ok_; }
  QPushButton* PushButton2() const { return quit_; }
  QLabel* LabelEnter() const { return enter_; }

  void PushButton1_Pressed();
  void PushButton2_Pressed();

 protected:
  void opening() override;
  void closing() override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowIntro();

  QLabel* canvas1_;
  QLabel* label1_;
  QLabel* label2_;
  QLabel* label3_;
  QPushButton* ok_;
  QPushButton* quit_;
  QLabel* enter_;
  bool okPressed_ = false;
};
