#pragma once
// The activity-coefficient calculator ("Activity Corrections"): for a typed
// ionic strength, the Davies coefficients f0..f5 and the water constant
// corrected for activities, 1e-14/f1². Every change of the field computes at
// once; the typed value becomes the ionic strength of the edited series
// (no2), which a corrected plot of that series uses at its next repaint. The
// calculator never repaints the plot.
//
// Controls keep their names as objectName; the two control sets share one
// name per set and carry their member index in the "index" property.

#include <array>

#include "state/module1.h"
#include "windows/common/inputwindow.h"

class WindowDavies : public windows::Window<WindowDavies> {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::Davies;
  static constexpr bool* kOpenFlag = &Module1::windowDaviesisopen;
  static constexpr int kWidth = 250;
  static constexpr int kHeight = 395;

  // Shows f0..f5 and the corrected water constant of the last computation;
  // empty fields when the typed ionic strength could not be used.
  void process() override;

  // Draws the captions f0..f5 and Kw beside the fields. Exposed for tests.
  void paintForm(platform::Graphics& g);

  // --- handlers
  void PushButton1_Pressed();
  void BevelButtonClear_Pressed();
  void BevelButtonKeep_Pressed();
  void EditField3_TextChanged();
  void BevelButtonExample_Pressed();

  // --- controls, in the order of creation
  QPushButton* PushButton1;          // Close
  QLabel* StaticText10;              // caption "Kw", hidden: the paint draws it
  QLineEdit* EditField4;             // the corrected water constant
  QPushButton* BevelButtonClear;     // ionic strength 0
  QPushButton* BevelButtonKeep;      // the keep record
  QLineEdit* EditField3;             // the chosen ionic strength
  std::array<QLineEdit*, 6> EditField1;   // f0..f5
  QLabel* StaticText3;               // caption of EditField3
  std::array<QLabel*, 6> StaticText1;     // captions "f0".."f5", hidden: the paint draws them
  QLabel* StaticText8;               // "Live Edit"
  QLabel* StaticText9;               // heading
  QLabel* ImageWell1;                // the Davies equation
  QLabel* StaticText80;              // "Subscript is z-value"
  QPushButton* BevelButtonExample;   // ionic strength 0.1
  QLabel* LabelExample;              // footnote
  QLabel* LabelRangeI;               // warning: an ionic strength the series cannot take

 protected:
  void opening() override;
  void closing() override;
  void paintWindow(platform::Graphics& g) override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowDavies();

  void createControls();

  // False while the typed ionic strength cannot be used (negative, or so
  // large that the coefficients overflow): the series keeps its own, the
  // warning shows, and the results are the typed strength's own where they
  // are finite.
  bool usable_ = true;
  float typed_ = 0;
};
