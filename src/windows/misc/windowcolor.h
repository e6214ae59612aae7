#pragma once
// The colour window: the sixteen colours of the plot palette kolor as
// numbered swatches, and six radio buttons that load a palette, in the
// table's order or reversed ("Select again to reverse color order").
//
// Opening re-chooses the palette in use and closing flips the order state
// back, so opening and closing the window leaves kolor, icolor and iflip
// as they were.

#include <array>

#include "shell/dialog.h"
#include "state/module1.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform {
class Graphics;
class RadioSet;
}

class WindowColor : public shell::SingleDialog<WindowColor> {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::Color;
  static constexpr bool* kOpenFlag = &Module1::windowColorisopen;
  static constexpr int kWidth = 275;
  static constexpr int kHeight = 370;

  // The open window, or a new one.

  // --- handlers
  void PushButton1_Pressed();
  // Loads palette `index` (the chosen button's index) and repaints this
  // window and the main window.
  void RadioButton1_ValueChanged(int index);

  // Draws the swatches of kolor over Canvas1's area; exposed for tests.
  void paintSwatches(platform::Graphics& g);

  // --- controls
  QWidget* Canvas1;                             // the swatch area, drawn by the window's paint
  QLabel* Label0;                               // "Select again to reverse color order"
  std::array<QRadioButton*, 6> RadioButton1{};  // "1".."6": palettes 0..5
  QLabel* Label3;                               // caption of "1"
  QLabel* Label2;                               // caption of "2"
  QLabel* Label1;                               // caption of "3"
  QLabel* Label4;                               // caption of "4"
  QLabel* Label5;                               // caption of "5"
  QLabel* Label6;                               // caption of "6"
  QPushButton* PushButton1;                     // "Close", the default button
  QLabel* LabelEnter;                           // "(keyboard = enter)"

  // RadioButton1 as one set (choices by code go through select()).
  platform::RadioSet* Palettes;

 protected:
  void opening() override;
  void closing() override;
  void paintWindow(platform::Graphics& g) override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowColor();
};
