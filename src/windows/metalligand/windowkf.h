#pragma once
// The metal-ligand input window: formation constants Kf1..Kf6, metal and
// ligand concentrations, the side reactions of the ligand (its fully
// deprotonated fraction) and of the metal (a buffer or second ligand), the
// initial volume, a chosen pL or [L], activity corrections, the series
// navigator and the examples of one metal-ligand series (no2). It finds the
// free ligand for the Solve free-ligand types and keeps the acid-base,
// buffer and species-table windows in step with it through the notifier.
//
// Controls keep their names as objectName; the two control arrays share one
// name per array and carry their member index in the "index" property.

#include <array>

#include "state/module1.h"
#include "windows/common/inputwindow.h"

class WindowKf : public windows::Window<WindowKf> {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::Kf;
  static constexpr bool* kOpenFlag = &Module1::windowKfisopen;
  static constexpr int kWidth = 370;
  static constexpr int kHeight = 530;

  // --- the window's own routines
  // Stores the edited series, shows the warnings, solves (types 15, 16) or
  // takes the chosen pL (17, 18), then refreshes the open species table,
  // buffer and acid-base windows and repaints.
  void process() override;
  void store(int series) override;
  void retrieve(int series) override;
  // Shows the series navigator in the types that overlay series.
  void overlay() override;
  // Sets the "f" box and shows or hides the charge and ionic-strength rows.
  void wDavies(int series) override;

  // Draws the constant captions and the note, and brings the chosen-ligand
  // caption, the fraction-titrated hint and the navigator up to date.
  // Exposed for tests.
  void paintForm(platform::Graphics& g);

  // --- handlers
  void PushButton1_Pressed();
  void PushButton2_Pressed();
  void PushButton3_Pressed();
  void PushButton4_Pressed();
  void PushButton5_Pressed();
  void PushButton6_Pressed();
  void PushButton7_Pressed();
  void BevelButtonClear_Pressed();
  void BevelButtonHelp_Pressed();
  void BevelButtonKeep_Pressed();
  void BevelButtonExample1_Pressed();
  void BevelButtonExample2_Pressed();
  void BevelButtonExample3_Pressed();
  void BevelButtonExample4_Pressed();
  void BevelButtonExample5_Pressed();
  void CheckboxLogK_ValueChanged();
  void CheckboxpL_ValueChanged();
  void CheckboxmL_ValueChanged();
  void Checkboxf_ValueChanged();
  void RadioButton1_ValueChanged();
  void EditField1_TextChanged();
  void EditField13_TextChanged();
  void EditField16_TextChanged();

  // --- controls
  QLabel* StaticText8;                     // heading over the constants: K or log K entry
  std::array<QLineEdit*, 6> EditField2{};  // Kf1..Kf6 (or log Kf), stepwise
  QCheckBox* CheckboxLogK;                 // constants typed as log K
  QCheckBox* CheckboxmL;                   // titration axis in mL of titrant
  QCheckBox* Checkboxf;                    // activity corrections
  QLabel* StaticText1;                     // caption of EditField1
  QLineEdit* EditField1;                   // total, or initial, metal, mol/L
  QLabel* Label4;                          // warning: EditField1 needs mol/L
  QLabel* StaticText9;                     // caption of EditField8
  QLineEdit* EditField8;                   // ligand titrant, or total ligand, mol/L
  QLabel* StaticText14;                    // caption of EditField13: chosen pL or [L]
  QLabel* Label5;                          // warning: EditField8 needs mol/L
  QLineEdit* EditField13;                  // chosen pL, or chosen [L] (types 17, 18)
  QCheckBox* CheckboxpL;                   // the chosen ligand typed as pL
  QLabel* StaticText13;                    // caption of EditField12
  QLabel* Label10;                         // note: the graph shows fraction titrated
  QLineEdit* EditField12;                  // initial volume, mL
  QLabel* StaticText17;                    // caption of EditField14
  QLineEdit* EditField14;                  // metal charge
  QLabel* StaticText18;                    // caption of EditField15
  QLineEdit* EditField15;                  // ligand charge
  QLabel* Label8;                          // note: 0 = unchanged K
  QLabel* StaticText19;                    // caption of EditField16
  QLineEdit* EditField16;                  // ionic strength
  QLabel* LabelRangeI;                     // warning: an ionic strength the correction cannot take
  QPushButton* PushButton1;                // Close
  QPushButton* PushButton4;                // Apply
  QLabel* LabelEnter;                      // hint: Enter presses Apply
  QLabel* Label9;                          // note: type values or open a calculate window
  QLabel* StaticText10;                    // caption of EditField9, with the ligand's pH
  QLineEdit* EditField9;                   // fraction of the free ligand fully deprotonated (aN)
  QPushButton* PushButton6;                // "Calc": the ligand-acid window
  QLabel* StaticText20;                    // note: the calculate window sets the pH
  QLabel* StaticText11;                    // caption of EditField10
  QLineEdit* EditField10;                  // formation function of the buffer or other ligand (F0prime)
  QPushButton* PushButton5;                // "Calc": the buffer window
  QLabel* StaticText15;                    // note: 1 = no effect
  QLabel* LabelRangeF0;                    // warning: a formation function below 1, or not finite
  QGroupBox* GroupBox1;                    // frame of the plot-style pair
  std::array<QRadioButton*, 2> RadioButton1{};  // distribution / log conc
  QGroupBox* GroupBox2;                    // frame of the series navigator
  QPushButton* PushButton2;                // "<": the previous series
  QLabel* LabelOverlay;                    // "Equilibrium series k of n"
  QPushButton* PushButton3;                // ">": the next series
  QPushButton* PushButton7;                // "Show Table": the species table
  QPushButton* BevelButtonClear;           // clear the form
  QPushButton* BevelButtonHelp;            // the help window
  QPushButton* BevelButtonKeep;            // the keep record
  QPushButton* BevelButtonExample1;        // example 1
  QPushButton* BevelButtonExample2;        // example 2
  QPushButton* BevelButtonExample3;        // example 3
  QPushButton* BevelButtonExample4;        // example 4
  QPushButton* BevelButtonExample5;        // example 5

  // The caption of the ligand-acid fraction at a pH text.
  static QString fractionCaption(const QString& pH);
  // The heading over the constant fields for the entry mode.
  static QString constantsHeading(bool logMode);

 protected:
  void opening() override;
  void paintWindow(platform::Graphics& g) override;
  // The ionic strength, totals, chosen ligand and metal charge of the other
  // windows; the ligand acid's fraction and pH, the buffer's formation
  // function and activity box.
  void follow(const windows::FieldNotice& notice) override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowKf();

  void createControls();
  // Selects a member of the radio pair. Selecting the member that is already
  // selected raises no change, so what the pair records is applied here.
  void selectRadio(int member);
  // What the radio pair records: the style flag and the solve type.
  void applyRadioState();
  void layoutForType();
  void updateWarnings();
  // The result of types 15-18 into cursor_pos and icursor.
  void solveFreeLigand();
  void chosenLigand();
  // The buffer and ligand-acid windows follow the series the navigator
  // moved to.
  void followSeries();
  // The metal-ligand title from the family's note and the side reactions
  // of series no2; the second ligand is "additional" in types 11 and 12
  // when otherLigandWording is set.
  static QString composeTitle(bool otherLigandWording);
  enum class Example { One, Two, Three, Four, Five };
  void loadExample(Example which, QPushButton* pressed);
};
