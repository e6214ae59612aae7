#pragma once
// The buffer or second-ligand window: a buffer pair HL/L whose base form also
// binds the metal of the metal-ligand series (types 13-19), or another
// ligand of that metal (types 11, 12). Its texts are kept per series in
// Kfbtext and parsed into record 0 of the metal-ligand arrays; its results
// are the metal's side-reaction function F0prime(no2) for the metal-ligand
// window and the buffer pH for the acid-base window.
//
// Controls keep their names as objectName.

#include "shell/dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class WindowBufferKf : public shell::Dialog {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::BufferKf;
  static constexpr int kWidth = 370;
  static constexpr int kHeight = 405;
  // The open window, or a new one (which opens beside its input window,
  // restores no2 and applies).
  static WindowBufferKf* instance();
  // The open window, or null: for code that only updates an open window.
  static WindowBufferKf* ifOpen();

  // The pH text shown when the pair gives no [H+].
  static const QString kNoBufferPh;

  // --- record 0 and the text record
  // Stores series no2, computes the formation function and the buffer pH
  // and hands them to the open input windows.
  void process();
  void store(int series);
  // Fills the note and the fields from the series' text record, then
  // processes.
  void retrieve(int series);
  // Shows or hides the activity controls by iDavies(series).
  void wDavies(int series);

  // The buffer pH text of the last process ("14.000" when there is none).
  const QString& bufferPh() const { return bufferPh_; }

  // Draws the constant captions and the note. Exposed for tests.
  void paintForm(platform::Graphics& g);

  // --- handlers
  void PushButton1_Pressed();
  void CheckboxLogK_ValueChanged();
  void BevelButtonClear_Pressed();
  void BevelButtonExample_Pressed();
  void BevelButtonKeep_Pressed();
  void EditField10_TextChanged();
  void EditField12_TextChanged();
  void Checkboxf_ValueChanged();
  void PushButton4_Pressed();

  // --- controls, in the order of creation
  QPushButton* PushButton1;
  QLabel* StaticText8;
  QLineEdit* EditField1;
  QLineEdit* EditField2;
  QLineEdit* EditField3;
  QLineEdit* EditField4;
  QLineEdit* EditField5;
  QCheckBox* CheckboxLogK;
  QLabel* StaticText1;
  QLabel* StaticText9;
  QLabel* StaticText10;
  QLabel* StaticText13;
  QPushButton* BevelButtonClear;
  QPushButton* BevelButtonExample;
  QPushButton* BevelButtonKeep;
  QLabel* StaticText24;
  QLabel* StaticText25;
  QLabel* StaticText23;
  QLineEdit* EditField10;
  QLineEdit* EditField11;
  QLineEdit* EditField12;
  QCheckBox* Checkboxf;
  QLabel* StaticText15;
  QLabel* StaticText14;
  QLabel* StaticText20;
  QLabel* StaticText16;
  QLabel* StaticText17;
  QLabel* StaticText18;
  QLabel* StaticText19;
  QLineEdit* EditField9;
  QLineEdit* EditField8;
  QLineEdit* EditField7;
  QLineEdit* EditField6;
  QLabel* LabelExample;
  QLabel* Label8;
  QPushButton* PushButton4;
  QLabel* LabelEnter;
  QLabel* Label9;

 protected:
  void opening() override;
  void closing() override;
  void paintWindow(platform::Graphics& g) override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowBufferKf();

  void createControls();
  // The seven constant fields in record order: Ka, then Kf1..Kf6.
  QLineEdit* constantField(int k) const;
  // Record 0 takes activity corrections only when its charges lie inside
  // the coefficient table; otherwise the user is told once per charge text.
  bool chargesCorrectable();
  // mytitle(1) from the metal-ligand note and the ligand's protonation.
  static QString ligandTitle();

  // The design size of the two result lines, which shrink to show a long
  // number whole.
  int resultPixels_ = 0;
  QString bufferPh_;
  QString lastChargeMessage_;
};
