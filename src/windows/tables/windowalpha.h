#pragma once
// The species table: fraction and concentration of every species of the
// edited series (no2) at one chosen pH (types 7, 8) or pL (types 17, 18),
// with the summary values of that point. Its three input fields are live:
// each keystroke stores the value, copies it to the input window it serves
// and recomputes the table and the plot.
//
// Controls keep their names as objectName; the control sets share one name
// per set and carry their element index in the "index" property.

#include <array>

#include "shell/dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class WindowAlpha : public shell::Dialog {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::Alpha;
  static constexpr int kWidth = 370;
  static constexpr int kHeight = 510;
  // The open table, or a new one (which opens, restores no2 and computes).
  static WindowAlpha* instance();
  // The open table, or null: for code that only updates an open table.
  static WindowAlpha* ifOpen();

  // Recomputes the rows and results of series no2 for the current type,
  // sets the captions and optional fields of the type, then repaints the
  // table and the main window.
  void process();
  // Fills the three live fields from the shared state of a series; stores
  // nothing and does not process.
  void retrieve(int series);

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
  std::array<QLineEdit*, kRows> EditField1{};  // fractions
  std::array<QLineEdit*, kRows> EditField2{};  // concentrations
  std::array<QLabel*, 7> StaticText1{};        // elements 0..6
  std::array<QLabel*, 9> StaticText2{};        // elements 2..8 (0 and 1 unused)
  QLabel* StaticText3;
  QLabel* StaticText4;
  QLabel* StaticText5;
  QLabel* StaticText6;
  QLabel* StaticText7;
  QLabel* StaticText8;
  QLabel* StaticText9;
  QLabel* StaticText10;
  QLabel* StaticText11;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLineEdit* EditField3;
  QLineEdit* EditField4;
  QLineEdit* EditField5;
  QLineEdit* EditField6;
  QLineEdit* EditField7;
  QLineEdit* EditField8;
  QLineEdit* EditField9;
  QLineEdit* Editfield10;
  QPushButton* PushButton1;
  QPushButton* BevelButtonKeep;
  QLabel* LabelExample;

 protected:
  void opening() override;
  void closing() override;
  void paintWindow(platform::Graphics& g) override;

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
