#pragma once
// The precipitation titration window ("Solubility Constant"): the constant
// of a 1:1 precipitation (typed as K or log K), the analyte and titrant
// concentrations and the initial volume of one series (no2), which curves
// the plot draws and against what. It computes nothing: the main window's
// renderer draws the titration from what store leaves in the shared state.
//
// Controls keep their names as objectName.

#include "state/module1.h"
#include "windows/common/inputwindow.h"

class WindowKs : public windows::Window<WindowKs> {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::Ks;
  static constexpr bool* kOpenFlag = &Module1::windowKsisopen;
  static constexpr int kWidth = 370;
  static constexpr int kHeight = 275;

  // --- the window's own routines
  // Stores the edited series and repaints this window, the title editor and
  // the plot.
  void process() override;
  void store(int series) override;
  void retrieve(int series) override;
  // Shows the series navigator while series are overlaid.
  void overlay() override;
  // True when the user chose to edit a constant above 1 (a solubility
  // constant is far below 1). Nothing asks it yet.
  bool CheckInput();

  // Brings the navigator and the fraction-titrated note up to date, then
  // asks for a repaint.
  void Refresh() override;
  // Draws the family's note under the buttons. Exposed for tests.
  void paintForm(platform::Graphics& g);

  // --- handlers
  void PushButton1_Pressed();
  void PushButton2_Pressed();
  void PushButton3_Pressed();
  void PushButton4_Pressed();
  void BevelButtonClear_Pressed();
  void BevelButtonExample_Pressed();
  void BevelButtonHelp_Pressed();
  void BevelButtonKeep_Pressed();
  void CheckboxLogK_ValueChanged();
  void CheckboxmL_ValueChanged();
  void CheckboxAnalyte_ValueChanged();
  void CheckboxTitrant_ValueChanged();

  // --- controls
  QGroupBox* GroupBox2;           // frame of the series navigator
  QPushButton* PushButton2;       // "<": the previous series
  QLineEdit* EditField1;          // total analyte, mol/L
  QLineEdit* EditField8;          // titrant, mol/L
  QLineEdit* EditField12;         // initial volume, mL (volume axis only)
  QLineEdit* EditField2;          // the solubility constant, K or log K
  QLabel* StaticText1;            // caption of EditField1 (the stacked family's note in type 24)
  QCheckBox* CheckboxLogK;        // the constant typed as log K (Kslog of the series shown)
  QLabel* StaticText9;            // caption of EditField8
  QCheckBox* CheckboxmL;          // titration axis in mL (imL)
  QLabel* StaticText15;           // caption of EditField12
  QCheckBox* CheckboxAnalyte;     // draw pAnalyte (ianalyte)
  QCheckBox* CheckboxTitrant;     // draw pTitrant (ititrant)
  QLabel* StaticText3;            // "for 1:1 reaction"
  QPushButton* BevelButtonClear;  // clear the form
  QPushButton* BevelButtonExample;  // the example of the plot type
  QLabel* StaticText8;            // heading: K or log K values
  QLabel* LabelExample;           // unused caption, always hidden
  QLabel* LabelOverlay;           // "Overlay series k of n"
  QPushButton* PushButton3;       // ">": the next series
  QPushButton* PushButton1;       // Close
  QPushButton* PushButton4;       // Apply
  QLabel* LabelEnter;             // hint: Enter presses Apply
  QPushButton* BevelButtonHelp;   // the help window
  QPushButton* BevelButtonKeep;   // the keep record
  QLabel* Label9;                 // note: the graph shows fraction titrated
  QLabel* StaticText4;            // the subscript s of the constant's caption
  QLabel* StaticText2;            // caption of EditField2: "K" or "Log K"

 protected:
  void opening() override;
  void paintWindow(platform::Graphics& g) override { paintForm(g); }

 private:
  template <class W>
  friend W* shell::accessor();
  WindowKs();

  void createControls();
  // The Log K box and its captions as the series shown reads its constant.
  // Called while the form is being filled (doprocess False): the box's
  // handler then writes the flag back without processing.
  void showConstantForm();
  void setConstantCaptions(bool logForm);
  void showVolumeRow(bool shown);
  // What every repaint must show: the note over the volume row while the
  // axis is the fraction titrated, and the navigator.
  void layoutStep();
  // "<" and ">".
  void page(int step);
};
