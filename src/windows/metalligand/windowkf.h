#pragma once
// The metal-ligand input window: formation constants Kf1..Kf6, metal and
// ligand concentrations, the side reactions of the ligand (its fully
// deprotonated fraction) and of the metal (a buffer or second ligand), the
// initial volume, a chosen pL or [L], activity corrections, the series
// navigator and the examples of one metal-ligand series (no2). It finds the
// free ligand for the Solve free-ligand types and keeps the acid-base,
// buffer and species-table windows in step with it.
//
// Controls keep their names as objectName; the two control arrays share one
// name per array and carry their member index in the "index" property.

#include <array>

#include "shell/dialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class WindowKf : public shell::Dialog {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::Kf;
  static constexpr int kWidth = 370;
  static constexpr int kHeight = 530;
  // The open window, or a new one (which opens beside the main window,
  // restores no2, lays itself out for the type and processes).
  static WindowKf* instance();
  // The open window, or null: for code that only feeds an open window.
  static WindowKf* ifOpen();

  // --- the window's own routines
  // Stores the edited series, shows the warnings, solves (types 15, 16) or
  // takes the chosen pL (17, 18), then refreshes the open species table,
  // buffer and acid-base windows and repaints.
  void process();
  void store(int series);
  void retrieve(int series);
  // Shows or hides the series navigator.
  void overlay();
  // Sets the "f" box and shows or hides the charge and ionic-strength rows.
  void wDavies(int series);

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
  QLabel* StaticText8;
  std::array<QLineEdit*, 6> EditField2{};
  QCheckBox* CheckboxLogK;
  QCheckBox* CheckboxmL;
  QCheckBox* Checkboxf;
  QLabel* StaticText1;
  QLineEdit* EditField1;
  QLabel* Label4;
  QLabel* StaticText9;
  QLineEdit* EditField8;
  QLabel* StaticText14;
  QLabel* Label5;
  QLineEdit* EditField13;
  QCheckBox* CheckboxpL;
  QLabel* StaticText13;
  QLabel* Label10;
  QLineEdit* EditField12;
  QLabel* StaticText17;
  QLineEdit* EditField14;
  QLabel* StaticText18;
  QLineEdit* EditField15;
  QLabel* Label8;
  QLabel* StaticText19;
  QLineEdit* EditField16;
  QPushButton* PushButton1;
  QPushButton* PushButton4;
  QLabel* LabelEnter;
  QLabel* Label9;
  QLabel* StaticText10;
  QLineEdit* EditField9;
  QPushButton* PushButton6;
  QLabel* StaticText20;
  QLabel* StaticText11;
  QLineEdit* EditField10;
  QPushButton* PushButton5;
  QLabel* StaticText15;
  QGroupBox* GroupBox1;
  std::array<QRadioButton*, 2> RadioButton1{};
  QGroupBox* GroupBox2;
  QPushButton* PushButton2;
  QLabel* LabelOverlay;
  QPushButton* PushButton3;
  QPushButton* PushButton7;
  QPushButton* BevelButtonClear;
  QPushButton* BevelButtonHelp;
  QPushButton* BevelButtonKeep;
  QPushButton* BevelButtonExample1;
  QPushButton* BevelButtonExample2;
  QPushButton* BevelButtonExample3;
  QPushButton* BevelButtonExample4;
  QPushButton* BevelButtonExample5;

  // The caption of the ligand-acid fraction at a pH text.
  static QString fractionCaption(const QString& pH);
  // The heading over the constant fields for the entry mode.
  static QString constantsHeading(bool logMode);

 protected:
  void opening() override;
  void closing() override;
  void paintWindow(platform::Graphics& g) override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowKf();

  void createControls();
  // The control's own visibility, also before the window is first shown.
  bool shown(const QWidget* w) const;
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
  // The metal-ligand title from the family's note and the side reactions
  // of series no2; the second ligand is "additional" in types 11 and 12
  // when otherLigandWording is set.
  static QString composeTitle(bool otherLigandWording);
  enum class Example { One, Two, Three, Four, Five };
  void loadExample(Example which, QPushButton* pressed);
};
