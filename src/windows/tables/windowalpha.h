#pragma once
// The species table: fraction and concentration of every species of the
// edited series (no2) at one chosen pH (types 7, 8) or pL (types 17, 18),
// with the summary values of that point. Its three input fields are live:
// each keystroke stores the value, announces it to the input window it
// serves and recomputes the table and the plot.
//
// Controls keep their names as objectName; the control sets share one name
// per set and carry their element index in the "index" property.

#include <array>

#include "state/module1.h"
#include "windows/common/inputwindow.h"

class WindowAlpha : public windows::Window<WindowAlpha> {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::Alpha;
  static constexpr bool* kOpenFlag = &Module1::windowAlphaisopen;
  static constexpr int kWidth = 370;
  static constexpr int kHeight = 510;

  // Recomputes the rows and results of series no2 for the current type,
  // sets the captions and optional fields of the type, then repaints the
  // table and the main window.
  void process() override;
  // Fills the three live fields from the shared state of a series; stores
  // nothing and does not process.
  void retrieve(int series) override;

  // Draws the species labels and fraction symbols beside the rows and, in
  // types 7 and 8, records the species names in HA. Exposed for tests.
  void paintTable(platform::Graphics& g);

  // --- handlers
  void EditField3_TextChanged();
  void EditField4_TextChanged();
  void Editfield10_TextChanged();
  void PushButton1_Pressed();
  void BevelButtonKeep_Pressed();

  // --- controls
  static constexpr int kRows = 8;
  std::array<QLineEdit*, kRows> EditField1{};  // fraction of each species (row i)
  std::array<QLineEdit*, kRows> EditField2{};  // concentration of each species, mol/L
  std::array<QLabel*, 7> StaticText1{};        // row numbers beside the fractions, hidden (0..6)
  std::array<QLabel*, 9> StaticText2{};        // row numbers beside the concentrations, hidden (2..8)
  QLabel* StaticText3;                         // caption of EditField3: chosen pH or pL
  QLabel* StaticText4;                         // caption of EditField4: total acid or metal
  QLabel* StaticText5;                         // caption of EditField5: dissociation or formation function
  QLabel* StaticText6;                         // caption of EditField6: protons lost or ligands gained
  QLabel* StaticText7;                         // caption of EditField7: total ligand
  QLabel* StaticText8;                         // caption of EditField8: pH on the activity scale, or uncomplexed ligand
  QLabel* StaticText9;                         // caption of EditField9: free ligand [L]
  QLabel* StaticText10;                        // caption of Editfield10: ionic strength
  QLabel* StaticText11;                        // note: the deprotonated fraction was taken as 1
  QLabel* Label1;                              // hint: EditField3 takes effect as typed
  QLabel* Label2;                              // hint: EditField4 takes effect as typed
  QLabel* Label3;                              // hint: Editfield10 takes effect as typed
  QLineEdit* EditField3;                       // chosen pH (types 7, 8) or pL (17, 18), live
  QLineEdit* EditField4;                       // total acid or metal, mol/L, live
  QLineEdit* EditField5;                       // result: D0 or F0
  QLineEdit* EditField6;                       // result: nH or nL
  QLineEdit* EditField7;                       // result: total ligand
  QLineEdit* EditField8;                       // result: pH on the activity scale, or uncomplexed ligand
  QLineEdit* EditField9;                       // result: free ligand [L]
  QLineEdit* Editfield10;                      // ionic strength, live
  QPushButton* PushButton1;                    // Close
  QPushButton* BevelButtonKeep;                // the keep record
  QLabel* LabelExample;                        // where the Definitions explain the table

 protected:
  void opening() override;
  void paintWindow(platform::Graphics& g) override;
  // The chosen pH, total and ionic strength of the input windows.
  void follow(const windows::FieldNotice& notice) override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowAlpha();

  void createControls();
  void processAcid();
  void processMetal();
  // Captions, title and optional fields of the type and of the series'
  // activity switch.
  void showFieldsForType();
};
