#pragma once
// The cyclic-voltammetry input window "Electrochemical Parameters": one
// series (no2) as fifteen texts, the scan direction, the plot kind (i(V),
// V(t), C(x)), the species of the profile plot and the axis convention. It
// computes nothing: process stores the texts into Module1::cyclic and the
// main window's paint simulates and draws from them. Its check label shows
// the first problem of the stored inputs of the series.

#include <array>

#include "state/module1.h"
#include "windows/common/inputwindow.h"

namespace platform {
class RadioSet;
}

class WindowCyclic : public windows::Window<WindowCyclic> {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::Cyclic;
  static constexpr bool* kOpenFlag = &Module1::windowCyclicisopen;
  static constexpr int kWidth = 370;
  static constexpr int kHeight = 520;

  void process() override;
  void store(int series) override;
  void retrieve(int series) override;
  void overlay() override;
  // Runs the input checks and the navigator, then asks for a repaint.
  void Refresh() override;

  // The first problem of the stored inputs of a series, or the empty text
  // (a message's lines joined with CR).
  static QString checkInputs(int series);
  // The field that holds input k (1..15) of the record.
  QLineEdit* field(int k) const;
  // The captions of the species buttons 0..2, which name the substances by
  // the starting state of the series the profiles show.
  void setSpeciesCaptions(const std::array<QString, 3>& captions);

  // --- handlers
  void PushButton1_Pressed();
  void PushButton2_Pressed();
  void PushButton3_Pressed();
  void PushButton4_Pressed();
  void PushButton7_Pressed();
  void RadioButton1_ValueChanged();
  void RadioButton2_ValueChanged(int index);
  void RadioButton3_ValueChanged(int index);
  void CheckBoxIUPAC_ValueChanged();
  void BevelButtonClear_Pressed();
  void BevelButtonHelp_Pressed();
  void BevelButtonKeep_Pressed();
  void BevelButtonExample1_Pressed();
  void BevelButtonExample2_Pressed();
  void BevelButtonExample3_Pressed();
  void BevelButtonExample4_Pressed();

  // --- controls
  QLabel* StaticText0;       // heading
  QLabel* Label3;            // the first problem of the stored inputs
  QLineEdit* EditField1;     // E°1, V
  QLineEdit* EditField2;     // n1
  QLineEdit* EditField3;     // E°2, V
  QLineEdit* Editfield4;     // n2
  QLineEdit* EditField5;     // bulk concentration of the initial species, mol/L
  QLineEdit* EditField6;     // electrode area, cm²
  QLineEdit* EditField7;     // diffusion coefficient, cm²/s
  QLineEdit* EditField8;     // ke1, cm/s
  QLineEdit* EditField9;     // kc1, 1/s
  QLineEdit* EditField10;    // ke2, cm/s
  QLineEdit* EditField11;    // kc2, 1/s
  QLineEdit* EditField12;    // scan rate, V/s
  QLineEdit* EditField13;    // initial (rest) potential, V
  QLineEdit* EditField14;    // upper potential, V
  QLineEdit* EditField15;    // lower potential, V
  QLabel* StaticText12;      // caption of EditField12
  QLabel* StaticText13;      // caption of EditField13
  QLabel* Label6;            // "(rest potential)"
  QLabel* StaticText14;      // caption of EditField14
  QLabel* StaticText15;      // caption of EditField15
  QGroupBox* GroupBox5;      // "Initial scan direction"
  std::array<QRadioButton*, 2> RadioButton1{};  // Rising, Falling
  QLabel* Label9;            // note on the transport and rate fields
  QCheckBox* CheckBoxIUPAC;  // IUPAC axes
  QGroupBox* GroupBox1;      // "Plot"
  std::array<QRadioButton*, 3> RadioButton2{};  // i(V), V(t), C(x)
  QPushButton* PushButton1;  // Close
  QPushButton* PushButton4;  // Apply
  QLabel* LabelEnter;        // "(keyboard = enter)"
  QGroupBox* GroupBox2;      // frame of the series navigator
  QLabel* Label8;            // "Series 1 y-scale used for overlays."
  QPushButton* PushButton2;  // "<"
  QLabel* LabelOverlay;      // "Overlay series k of n"
  QPushButton* PushButton3;  // ">"
  QLabel* Label11;           // hint on the potentials (i(V), V(t))
  QGroupBox* GroupBox6;      // species of the profile plot
  std::array<QRadioButton*, 4> RadioButton3{};  // three species, all three offset
  QPushButton* PushButton7;  // the data table window
  QLabel* Label5;            // note on the profile colours (C(x))
  QPushButton* BevelButtonExample1;
  QPushButton* BevelButtonExample2;
  QPushButton* BevelButtonClear;
  QPushButton* BevelButtonHelp;
  QPushButton* BevelButtonKeep;
  QPushButton* BevelButtonExample3;
  QPushButton* BevelButtonExample4;

  // What clear or an example types into the form.
  struct Example {
    const char* texts[15];  // fields 1..15
    const char* note;
    bool sets;              // an example: the title, direction and species follow
    int direction;          // 0 rising, 1 falling
    int speciesIupac;       // species button with IUPAC axes
    int speciesOther;       // and without
  };
  void fill(const Example& e);

  platform::RadioSet* direction() const { return direction_; }
  platform::RadioSet* plotKind() const { return plotKind_; }
  platform::RadioSet* species() const { return species_; }

 protected:
  void opening() override;
  void closing() override;
  void paintWindow(platform::Graphics& g) override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowCyclic();

  void createControls();
  // Shows the controls of a plot kind, and the main window's slider for C(x).
  void showPlotKind(int kind);

  platform::RadioSet* direction_ = nullptr;
  platform::RadioSet* plotKind_ = nullptr;
  platform::RadioSet* species_ = nullptr;
};
