#pragma once
// The buffer or second-ligand window: a buffer pair HL/L whose base form also
// binds the metal of the metal-ligand series (types 13-19), or another
// ligand of that metal (types 11, 12). Its texts are kept per series in
// Kfbtext and parsed into record 0 of the metal-ligand arrays; its results
// are the metal's side-reaction function F0prime(no2) for the metal-ligand
// window and the buffer pH for the acid-base window.
//
// Controls keep their names as objectName.

#include "state/module1.h"
#include "windows/common/inputwindow.h"

class WindowBufferKf : public windows::Window<WindowBufferKf> {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::BufferKf;
  static constexpr bool* kOpenFlag = &Module1::windowBufferKfisopen;
  static constexpr int kWidth = 370;
  static constexpr int kHeight = 405;

  // The pH text shown when the pair gives no [H+].
  static const QString kNoBufferPh;

  // --- record 0 and the text record
  // Stores series no2, computes the formation function and the buffer pH
  // and hands them to the open input windows.
  void process() override;
  void store(int series) override;
  // Fills the note and the fields from the series' text record, then
  // processes.
  void retrieve(int series) override;
  // Shows or hides the activity controls by iDavies(series).
  void wDavies(int series) override;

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
  QPushButton* PushButton1;      // Close
  QLabel* StaticText8;           // heading over the constants: K or log K entry
  QLineEdit* EditField1;         // buffer base form, or other ligand, mol/L
  QLineEdit* EditField2;         // buffer acid form, mol/L
  QLineEdit* EditField3;         // Ka of the buffer acid (or log Ka)
  QLineEdit* EditField4;         // Kf1 of the buffer ligand with the metal (or log)
  QLineEdit* EditField5;         // Kf2
  QCheckBox* CheckboxLogK;       // constants typed as log K
  QLabel* StaticText1;           // caption of EditField1
  QLabel* StaticText9;           // caption of EditField2
  QLabel* StaticText10;          // result: the buffer pH
  QLabel* StaticText13;          // result: the formation function
  QPushButton* BevelButtonClear;    // clear the form
  QPushButton* BevelButtonExample;  // the example of the plot type
  QPushButton* BevelButtonKeep;     // the keep record
  QLabel* StaticText24;          // caption of EditField11
  QLabel* StaticText25;          // caption of EditField12
  QLabel* StaticText23;          // caption of EditField10
  QLineEdit* EditField10;        // metal charge
  QLineEdit* EditField11;        // charge of the buffer or other ligand
  QLineEdit* EditField12;        // ionic strength
  QCheckBox* Checkboxf;          // activity corrections
  QLabel* StaticText15;          // row caption "Log Kf2", hidden: the paint draws the captions
  QLabel* StaticText14;          // row caption "Log Kf1", hidden
  QLabel* StaticText20;          // row caption "Log Ka", hidden
  QLabel* StaticText16;          // row caption "Log Kf3", hidden
  QLabel* StaticText17;          // row caption "Log Kf4", hidden
  QLabel* StaticText18;          // row caption "Log Kf5", hidden
  QLabel* StaticText19;          // row caption "Log Kf6", hidden
  QLineEdit* EditField9;         // Kf6
  QLineEdit* EditField8;         // Kf5
  QLineEdit* EditField7;         // Kf4
  QLineEdit* EditField6;         // Kf3
  QLabel* LabelExample;          // note: identify the example
  QLabel* Label8;                // note: 0 = unchanged K
  QPushButton* PushButton4;      // Apply
  QLabel* LabelEnter;            // hint: Enter presses Apply
  QLabel* Label9;                // note: this buffer controls the solution pH

 protected:
  void opening() override;
  void closing() override;  // the acid-base window's buffer note goes with this window
  void paintWindow(platform::Graphics& g) override;
  // The ionic strength and metal charge of the acid-base and metal-ligand
  // windows.
  void follow(const windows::FieldNotice& notice) override;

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
