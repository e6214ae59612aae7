#pragma once
// The indicator range window ("Indicator"): the transition value of a colour
// indicator for the current titration family, shown as a pale band around it
// on the plot. Every change of its field moves, shows (any text) or hides
// (empty text) the band at once; there is no Apply.
//
// The band state is Module1's: ind (0 off, 1 on, 2 off since the window
// closed itself) and ndicator, one centre per slot itype \ 10.
//
// Controls keep their names as objectName.

#include "state/module1.h"
#include "windows/common/inputwindow.h"

class WindowIndicator : public windows::Window<WindowIndicator> {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::Indicator;
  static constexpr bool* kOpenFlag = &Module1::windowIndicatorisopen;
  // Wide and high enough for the Enter hint, whole, under the raised Close.
  static constexpr int kWidth = 251;
  static constexpr int kHeight = 89;

  // The ndicator slot of a plot type, or -1 outside the slots.
  static int slotOf(int itype);

  // Repaints the main window, whose titration renderers draw the band.
  void process() override;
  // Brings the captions up to the plot type, then repaints.
  void Refresh() override;

  // --- handlers
  void PushButton1_Pressed();
  void EditField1_TextChanged();

  // --- controls, in the order of creation
  QPushButton* PushButton1;  // Close (default button)
  QLineEdit* EditField1;     // the band centre
  QLabel* StaticText1;       // caption: "Indicator pH", "pM", "pX" or "E"
  QLabel* StaticText2;       // the band's half width
  QLabel* StaticText3;       // "Live Edit"
  QLabel* LabelEnter;        // hint: Enter presses Close

 protected:
  void opening() override;
  void closing() override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowIndicator();

  void createControls();
  void setCaptions();
};
