#pragma once
// The master-ion window: up to ten species of one series (no2), each written
// as [S] = K x [X]^n x [C]^m through the master ion X and an optional
// constant species C held at a fixed concentration, for the plots against pX
// (types 21, 22), the master-ion solve (25, 26) and the species table at a
// chosen pX (27, 28). Its process corrects the constants of every series
// that asks for activity corrections, solves the charge balance or takes
// the chosen pX, and refreshes the species table, the title editor and the
// plot.
//
// Controls keep their names as objectName; the control arrays share one name
// per array and carry their member index in the "index" property.

#include <array>

#include "state/module1.h"
#include "windows/common/inputwindow.h"

class QFrame;

class WindowK : public windows::Window<WindowK> {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::K;
  static constexpr bool* kOpenFlag = &Module1::windowKisopen;
  // Built at the full width; narrowed to kNarrow while no constant species
  // is named.
  static constexpr int kWidth = 490;
  static constexpr int kNarrow = 370;
  static constexpr int kHeight = 590;
  static constexpr int kRows = 10;

  // --- the window's own routines
  void process() override;
  void store(int series) override;
  void retrieve(int series) override;
  void overlay() override;
  void wDavies(int series) override;
  // Lays the rows out for the entry mode and the names typed, captions the
  // chosen pX and updates the navigator, then asks for a repaint.
  void Refresh() override;

  // Draws the row captions and the note. Exposed for tests.
  void paintForm(platform::Graphics& g);

  // --- handlers
  void PushButton1_Pressed();
  void PushButton2_Pressed();
  void PushButton3_Pressed();
  void PushButton4_Pressed();
  void PushButton6_Pressed();
  void EditField5_TextChanged();
  void EditField6_TextChanged();
  void RadioButton1_ValueChanged();
  void BevelButtonClear_Pressed();
  void BevelButtonExample_Pressed();
  void BevelButtonKeep_Pressed();
  void CheckboxExp_ValueChanged();
  void Checkboxf_ValueChanged();

  // --- controls
  QLabel* StaticText21;                        // caption of EditField5, first line
  QLabel* StaticText22;                        // caption of EditField5, second line
  QLineEdit* EditField5;                       // master ion with its charge
  QLabel* StaticText49;                        // hint: examples of master ions
  QLabel* StaticText51;                        // caption of EditField6, first line
  QLabel* StaticText53;                        // caption of EditField6, second line
  QLineEdit* EditField6;                       // constant species with its charge, empty for none
  QLabel* StaticText52;                        // hint: an example constant species
  QLabel* StaticText37;                        // "=" between the constant species and its value
  QLineEdit* EditField7;                       // concentration of the constant species, mol/L
  QLabel* StaticText38;                        // "value" under EditField7
  QGroupBox* GroupBox1;                        // frame of the plot-style pair
  std::array<QRadioButton*, 2> RadioButton1{};  // distribution / log conc
  QGroupBox* GroupBox2;                        // frame of the series navigator
  QPushButton* PushButton2;                    // "<": the previous series
  QPushButton* PushButton3;                    // ">": the next series
  QPushButton* BevelButtonExample;             // the example
  QPushButton* BevelButtonClear;               // clear the form
  std::array<QLineEdit*, kRows> EditField1{};  // weight of each species in the distribution
  std::array<QLineEdit*, kRows> EditField2{};  // species formula
  std::array<QLineEdit*, kRows> EditField3{};  // K, or log K while "exponents" is ticked
  std::array<QLineEdit*, kRows> EditField4{};  // power of the master ion
  std::array<QLineEdit*, kRows> EditField8{};  // power of the constant species
  std::array<QLabel*, kRows> StaticText2{};    // design captions "] = 10", never shown
  std::array<QLabel*, kRows> StaticText3{};    // design captions "[", never shown
  std::array<QLabel*, kRows> StaticText4{};    // design captions of the master-ion factor, never shown
  std::array<QLabel*, kRows> StaticText5{};    // design captions of the constant factor, never shown
  QFrame* Separator1;                          // line under the top fields
  QLabel* StaticText1;                         // heading of the weight column
  QLabel* StaticText9;                         // heading of the formula column
  QCheckBox* CheckboxExp;                      // the K fields hold log10 K
  QFrame* Separator2;                          // line beside the weight column
  QLabel* StaticText39;                        // caption of Editfield9
  QLineEdit* Editfield9;                       // chosen ionic strength
  QCheckBox* Checkboxf;                        // activity corrections
  QLabel* StaticText40;                        // caption of EditField10: chosen pX
  QLineEdit* EditField10;                      // chosen pX (types 27, 28)
  QPushButton* PushButton1;                    // Close
  QPushButton* PushButton4;                    // Apply
  QLabel* LabelEnter;                          // hint: Enter presses Apply
  QPushButton* PushButton6;                    // "Show Table": the species table
  QLabel* LabelOverlay;                        // "Overlay series k of n"
  QPushButton* BevelButtonKeep;                // the keep record
  QLabel* StaticText48;                        // hint: how names are drawn
  QLabel* LabelExample;                        // example caption, never shown
  // Range warning under the "f" box: an ionic strength the activity
  // correction cannot take is not stored.
  QLabel* LabelRangeI;

 protected:
  void opening() override;
  void paintWindow(platform::Graphics& g) override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowK();

  void createControls();
  // The row fields' places for the entry mode and names, the chosen-pX
  // caption and the navigator: what a repaint shows.
  void layoutForm();
  // Width 370 or 490 by whether a constant species is named, placed again
  // beside the main window, with the constant-species fields shown or
  // hidden.
  void fitWidth();
  // Selects a member of the radio pair. Selecting the member that is already
  // selected raises no change, so what the pair records is applied here.
  void selectRadio(int member);
  void applyRadioState();
  void setWeightColumn(bool shown);
  // The boxes of series no2 while paging or after Overlay.
  void showSeriesFlags();
  void solve();
};
