#pragma once
// The acid-base input window: acid constants Ka1..Ka6 and Kw, concentrations
// and charges, titration settings, activity corrections, the series
// navigator and the examples of one acid-base series (no2). It also serves
// as the ligand-acid window of the metal-ligand types 13-19.
//
// Controls keep their names as objectName; the two control arrays share one
// name per array (findChildren returns them in index order).

#include <array>

#include "shell/dialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class WindowKa : public shell::Dialog {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::Ka;
  static constexpr int kWidth = 370;
  static constexpr int kHeight = 510;
  static WindowKa* instance();

  // --- the window's own routines
  // Stores the edited series, re-evaluates the warnings, runs the solver or
  // the chosen-pH step of the type and repaints what depends on the series.
  void process();
  void store(int series);
  void retrieve(int series);
  // Shows or hides the series navigator.
  void overlay();
  // Sets the "f" box and the activity and charge fields for a series.
  void wDavies(int series);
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
  QLabel* StaticText8;
  std::array<QLineEdit*, 6> EditField2{};
  QLineEdit* EditFieldKw;
  QLabel* Label3;
  QCheckBox* CheckboxLogK;
  QCheckBox* CheckboxKw;
  QLabel* StaticText1;
  QLineEdit* EditField1;
  QLabel* Label4;
  QLabel* StaticText9;
  QLineEdit* EditField8;
  QLabel* Label5;
  QLabel* StaticText11;
  QLineEdit* EditField9;
  QLabel* StaticText10;
  QLineEdit* EditField10;
  QLabel* StaticText15;
  QLineEdit* EditField12;
  QCheckBox* CheckboxmL;
  QLabel* Label9;
  QGroupBox* GroupBox1;
  std::array<QRadioButton*, 2> RadioButton1{};
  QCheckBox* CheckboxBuffer;
  QLabel* StaticText13;
  QLineEdit* EditField11;
  QLabel* StaticText14;
  QLabel* Label10;
  QPushButton* PushButton6;
  QCheckBox* Checkboxf;
  QLabel* StaticText20;
  QLineEdit* EditField13;
  QPushButton* PushButton1;
  QPushButton* PushButton4;
  QLabel* LabelEnter;
  QPushButton* BevelButtonExample1;
  QPushButton* BevelButtonExample2;
  QPushButton* BevelButtonExample3;
  QPushButton* BevelButtonClear;
  QPushButton* BevelButtonHelp;
  QPushButton* BevelButtonKeep;
  QGroupBox* GroupBox2;
  QPushButton* PushButton2;
  QPushButton* PushButton3;
  QLabel* LabelOverlay;
  // Range warnings beside the six constant fields (0..5) and the Kw field
  // (6): a constant that single precision cannot hold is not stored.
  std::array<QLabel*, 7> LabelRange{};

 protected:
  void opening() override;
  void closing() override;
  void paintWindow(platform::Graphics& g) override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowKa();

  void createControls();
  // The control's own visibility, also before the window is first shown.
  bool shown(const QWidget* w) const;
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
