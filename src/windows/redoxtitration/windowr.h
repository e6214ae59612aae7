#pragma once
// The redox titration input window: a reductant (species from the lowest to
// the highest oxidation state, half reactions 1..3) and an oxidant (highest
// to lowest, half reactions 4..6) with electrons, H+, H2O and E° per half
// reaction, both concentrations, which of the two is in the flask, the pH,
// the reference electrode and the initial volume of one redox titration
// series (no2); the half reactions drawn between the fields, the series
// navigator and three examples.
//
// Controls keep their names as objectName; the five field sets share one
// name per set and carry their member index (from 1) in the "index"
// property.

#include <array>

#include "state/module1.h"
#include "windows/common/inputwindow.h"

class QComboBox;

class WindowR : public windows::Window<WindowR> {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::R;
  static constexpr bool* kOpenFlag = &Module1::windowRisopen;
  static constexpr int kWidth = 460;
  static constexpr int kHeight = 505;

  // --- the window's own routines
  // Stores the edited series, shows the initial-volume warning and
  // repaints this window, the title editor and the plot.
  void process() override;
  void store(int series) override;
  void retrieve(int series) override;
  // The series navigator, while overlaid series are shown.
  void overlay() override;
  // Brings the fraction-titrated note and the navigator up to date, then
  // asks for a repaint.
  void Refresh() override;

  // Draws the half reactions, the arrows and the note. Exposed for tests.
  void paintForm(platform::Graphics& g);

  // "Titration of " + analyte + " with " + titrant, by the role of no2.
  QString roleTitle() const;

  // --- handlers
  void EditField1_TextChanged();
  void PopupMenu1_SelectionChanged();
  void PopupMenu2_SelectionChanged();
  void CheckboxmL_ValueChanged();
  void BevelButtonClear_Pressed();
  void PushButton1_Pressed();
  void PushButton2_Pressed();
  void PushButton3_Pressed();
  void PushButton4_Pressed();
  void BevelButtonHelp_Pressed();
  void BevelButtonKeep_Pressed();
  void BevelButtonExample1_Pressed();
  void BevelButtonExample2_Pressed();
  void BevelButtonExample3_Pressed();

  // --- controls
  std::array<QLineEdit*, 8> EditField1{};   // species 1..8 (index 1..8): reductant 1..4, oxidant 5..8
  std::array<QLineEdit*, 6> EditField2{};   // electrons of half reaction 1..6
  std::array<QLineEdit*, 6> EditField3{};   // H+ of half reaction 1..6
  std::array<QLineEdit*, 6> EditField4{};   // E° of half reaction 1..6, volts
  std::array<QLineEdit*, 6> EditField10{};  // H2O of half reaction 1..6
  QLineEdit* EditField5;                    // pH
  QLineEdit* EditField6;                    // reference electrode, volts
  QLineEdit* EditField7;                    // reductant, mol/L
  QLineEdit* EditField8;                    // oxidant, mol/L
  QLineEdit* EditField9;                    // initial volume of the analyte, mL
  QComboBox* PopupMenu1;                    // reductant's role: analyte (flask) / titrant (buret)
  QComboBox* PopupMenu2;                    // oxidant's role: titrant (buret) / analyte (flask)
  QCheckBox* CheckboxmL;                    // titration axis in mL
  QLabel* StaticText1;                      // caption of the pH field
  QLabel* StaticText4;                      // type 40: the pH varies, see the key
  QLabel* StaticText60;                     // caption of the initial volume
  QLabel* Label3;                           // warning: initial volume required
  QLabel* Label10;                          // note: the graph shows fraction titrated
  QLabel* LabelEnter;                       // hint: Enter presses Apply
  QLabel* LabelOverlay;                     // "Overlay series k of n"
  QLabel* LabelExample;                     // never shown
  QGroupBox* GroupBox2;                     // frame of the series navigator
  QPushButton* PushButton1;                 // Close
  QPushButton* PushButton2;                 // "<": the previous series
  QPushButton* PushButton3;                 // ">": the next series
  QPushButton* PushButton4;                 // Apply
  QPushButton* BevelButtonClear;            // clear the form
  QPushButton* BevelButtonHelp;             // the help window
  QPushButton* BevelButtonKeep;             // the keep record
  QPushButton* BevelButtonExample1;         // tin(II) with iron(III)
  QPushButton* BevelButtonExample2;         // uranium(IV) with cerium(IV)
  QPushButton* BevelButtonExample3;         // vanadium(II) with permanganate

 protected:
  void opening() override;
  void paintWindow(platform::Graphics& g) override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowR();

  void createControls();
  // The five single-precision fields under the half-reactions: pH,
  // reference, the two concentrations and the volume.
  std::array<QLineEdit*, 5> singleFields() const {
    return {EditField5, EditField6, EditField7, EditField8, EditField9};
  }
  // Sets a role pop-up's row; the other pop-up's handler follows at once
  // when the row changes.
  static void selectRow(QComboBox* popup, int row);
  void updateForm();
  enum class Example { One, Two, Three };
  void loadExample(Example which, QPushButton* pressed);
};
