#pragma once
// The base-saturation calculator ("Base Saturation") of a soil's cation-
// exchange sites: from the base saturation CaX2 and three exchange constants
// it computes HX, AlX3 and the exponent x of [Ca+2] = 10^x [H+]², at every
// change of a field (no Apply), and paints the captions and results itself.
// Its texts and results live in KBStext, KBS and CaX for the run; its log
// mode is its own (KBSlog), so that its "Log K" box changes nothing of the
// metal-ligand series.
//
// Controls keep their names as objectName.

#include "state/module1.h"
#include "windows/common/inputwindow.h"

class WindowBaseSaturation : public windows::Window<WindowBaseSaturation> {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::BaseSaturation;
  static constexpr bool* kOpenFlag = &Module1::windowBaseSaturationisopen;
  static constexpr int kWidth = 370;
  static constexpr int kHeight = 420;

  // Reads the four fields, computes into KBS and CaX, shows or hides the
  // percentage warning and repaints the window.
  void process() override;
  // The four texts into KBStext, and back (the series is not used: the
  // calculator keeps one set for the run).
  void store(int series) override;
  void retrieve(int series) override;

  // Draws the captions and the results. Exposed for tests.
  void paintForm(platform::Graphics& g);

  // --- handlers
  void PushButton1_Pressed();
  void EditField1_TextChanged();
  void EditField3_TextChanged();
  void EditField4_TextChanged();
  void EditField5_TextChanged();
  void BevelButtonClear_Pressed();
  void BevelButtonExample_Pressed();
  void BevelButtonKeep_Pressed();
  void CheckboxLogK_ValueChanged();

  // --- controls, in the order of creation
  QPushButton* PushButton1;         // Close
  QLabel* StaticText8;              // heading: log K or K entry
  QLineEdit* EditField1;            // the base saturation CaX2, as a fraction
  QLineEdit* EditField3;            // first constant, H/Al
  QLineEdit* EditField4;            // second constant, Al/Ca
  QLineEdit* EditField5;            // third constant, H/Ca
  QLabel* StaticText1;              // caption "Base Saturation"
  QLabel* StaticText21;             // results HX, AlX3: hidden, the paint draws them
  QLabel* StaticText22;             // "Live Edit"
  QLabel* ImageWell1;               // the exchange equations
  QPushButton* BevelButtonClear;    // clear the form
  QPushButton* BevelButtonExample;  // the peat soil example
  QPushButton* BevelButtonKeep;     // the keep record
  QLabel* StaticText15;             // caption "Log KH/Ca", hidden
  QLabel* StaticText14;             // caption "Log KAl/Ca", hidden
  QLabel* StaticText20;             // caption "Log KAl", hidden
  QLabel* LabelExample;             // footnote: the example's source
  QLabel* StaticText26;             // warning: a percentage typed
  QLabel* StaticText29;             // the [Ca+2] line, hidden: the paint draws it
  QLabel* StaticText30;             // "= CaX2", hidden
  QCheckBox* CheckboxLogK;          // constants typed as log K (KBSlog)
  QLabel* LabelX;                   // legend beside the picture

 protected:
  void opening() override;
  void closing() override;
  void paintWindow(platform::Graphics& g) override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowBaseSaturation();

  void createControls();
  // The heading over the constants for the log mode.
  void setHeading(bool logMode);
};
