#pragma once
// The acid-base input window: acid constants Ka1..Ka6 and Kw, concentrations
// and charges, titration settings, activity corrections, the series
// navigator and the examples of one acid-base series (no2). It also serves
// as the ligand-acid window of the metal-ligand types 13-19.
//
// Controls keep their names as objectName; the two control arrays share one
// name per array and carry their member index in the "index" property.

#include <array>

#include "state/module1.h"
#include "windows/common/inputwindow.h"

class WindowKa : public windows::Window<WindowKa> {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::Ka;
  static constexpr bool* kOpenFlag = &Module1::windowKaisopen;
  static constexpr int kWidth = 370;
  static constexpr int kHeight = 510;
  // Tops of "Show Table": in the navigator's row, and above Close, under
  // the chosen pH, while the navigator shows.
  static constexpr int kShowTableTop = 442;
  static constexpr int kShowTableTopOverlaid = 208;

  // --- the window's own routines
  // Stores the edited series, re-evaluates the warnings, runs the solver or
  // the chosen-pH step of the type and repaints what depends on the series.
  void process() override;
  void store(int series) override;
  void retrieve(int series) override;
  // Shows the series navigator in the types that overlay series.
  void overlay() override;
  // Sets the "f" box and the activity and charge fields for a series.
  void wDavies(int series) override;
  // Asks one plausibility question about the stored constants of no2;
  // true when the user chose to edit them.
  bool CheckInput();
  // The question CheckInput asks, or the empty text when the constants look
  // plausible.
  QString plausibilityQuestion() const;

  // Draws the captions, examples key, note and activity caption, and
  // re-evaluates the labels that follow the shared state. Exposed for tests.
  void paintForm(platform::Graphics& g);

  // --- handlers
  void PushButton1_Pressed();
  void PushButton2_Pressed();
  void PushButton3_Pressed();
  void PushButton4_Pressed();
  void PushButton6_Pressed();
  void BevelButtonKeep_Pressed();
  void BevelButtonHelp_Pressed();
  void BevelButtonClear_Pressed();
  void BevelButtonExample1_Pressed();
  void BevelButtonExample2_Pressed();
  void BevelButtonExample3_Pressed();
  void RadioButton1_ValueChanged();
  void CheckboxKw_ValueChanged();
  void Checkboxf_ValueChanged();
  void CheckboxLogK_ValueChanged();
  void CheckboxBuffer_ValueChanged();
  void CheckboxmL_ValueChanged();
  void EditField1_TextChanged();
  void EditField11_TextChanged();
  void EditField13_TextChanged();

  // --- controls
  QLabel* StaticText8;                 // heading over the constants: K or log K entry
  std::array<QLineEdit*, 6> EditField2{};  // Ka1..Ka6 (or log Ka)
  QLineEdit* EditFieldKw;              // Kw (or log Kw)
  QLabel* Label3;                      // warning: log Ka are usually negative
  QCheckBox* CheckboxLogK;             // constants typed as log K
  QCheckBox* CheckboxKw;               // draw the [H+] and [OH-] lines
  QLabel* StaticText1;                 // caption of EditField1
  QLineEdit* EditField1;               // total acid, or initial analyte, mol/L
  QLabel* Label4;                      // warning: EditField1 needs mol/L
  QLabel* StaticText9;                 // caption of EditField8
  QLineEdit* EditField8;               // titrant, mol/L
  QLabel* Label5;                      // warning: EditField8 needs mol/L
  QLabel* StaticText11;                // caption of EditField9
  QLineEdit* EditField9;               // charge of the fully protonated species
  QLabel* StaticText10;                // caption of EditField10
  QLineEdit* EditField10;              // spectator ion charge
  QLabel* StaticText15;                // caption of EditField12
  QLineEdit* EditField12;              // initial volume, mL
  QCheckBox* CheckboxmL;               // titration axis in mL of titrant
  QLabel* Label9;                      // note: the graph shows fraction titrated
  QGroupBox* GroupBox1;                // frame of the radio pair: titrant, or plot style
  std::array<QRadioButton*, 2> RadioButton1{};  // strong acid / strong base, or distribution / log conc
  QCheckBox* CheckboxBuffer;           // add the buffer-capacity curve
  QLabel* StaticText13;                // caption of EditField11
  QLineEdit* EditField11;              // chosen pH (types 7, 8); fixed pH of a ligand acid (13-19)
  QLabel* StaticText14;                // result: fraction fully deprotonated (13-19)
  QLabel* Label10;                     // note: the buffer window controls the pH
  QPushButton* PushButton6;            // "Show Table": the species table
  QCheckBox* Checkboxf;                // activity corrections
  QLabel* StaticText20;                // caption of EditField13
  QLineEdit* EditField13;              // ionic strength
  QPushButton* PushButton1;            // Close
  QPushButton* PushButton4;            // Apply
  QLabel* LabelEnter;                  // hint: Enter presses Apply
  QPushButton* BevelButtonExample1;    // example 1
  QPushButton* BevelButtonExample2;    // example 2
  QPushButton* BevelButtonExample3;    // example 3
  QPushButton* BevelButtonClear;       // clear the form
  QPushButton* BevelButtonHelp;        // the help window
  QPushButton* BevelButtonKeep;        // the keep record
  QGroupBox* GroupBox2;                // frame of the series navigator
  QPushButton* PushButton2;            // "<": the previous series
  QPushButton* PushButton3;            // ">": the next series
  QLabel* LabelOverlay;                // "Equilibrium series k of n"
  // Range warnings beside the six constant fields (0..5) and the Kw field
  // (6): a constant that single precision cannot hold is not stored.
  std::array<QLabel*, 7> LabelRange{};
  // Range warning beside the ionic strength: a value the activity
  // correction cannot take is not stored.
  QLabel* LabelRangeI;

 protected:
  void opening() override;
  void paintWindow(platform::Graphics& g) override;
  // The ionic strength, total, chosen or buffer pH of the other windows,
  // and the note that a buffer window controls the pH.
  void follow(const windows::FieldNotice& notice) override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowKa();

  void createControls();
  // Selects a member of the radio pair. Selecting the member that is already
  // selected raises no change, so the type that rides on it is applied here.
  void selectRadio(int member);
  // What the radio pair records: ab or dlc, and the solve type's style.
  void applyRadioState();
  void updateWarnings();
  void updateRangeWarnings();
  // Common steps of the three examples.
  enum class Example { One, Two, Three };
  void loadExample(Example which, QPushButton* pressed);
  void composeLigandTitle();
};
