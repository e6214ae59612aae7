#pragma once
// The species table of two Solve families: beside the master-ion window
// (types 27, 28) the concentration of every species and of the master ion
// at the chosen pX; beside the redox species window (types 37, 38) the
// fraction of every redox species at the chosen potential. The rows come
// from chem/tablerows.*, as the keep records' do. Its chosen value and
// the ionic strength or pH beside it are live: a keystroke writes the
// shared state, announces the text to the input window and recomputes the
// table and the plot.
//
// The redox window is reached through the notifier and the input-window
// base, so the table does not depend on its class.
//
// Controls keep their names as objectName; the two arrays share one name
// per array and carry their member index in the "index" property.

#include <array>

#include "chem/tablerows.h"
#include "state/module1.h"
#include "windows/common/inputwindow.h"

class WindowFraction : public windows::Window<WindowFraction> {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::Fraction;
  static constexpr bool* kOpenFlag = &Module1::windowFractionisopen;
  static constexpr int kWidth = 250;
  static constexpr int kHeight = 450;
  static constexpr int kRows = chem::kSpeciesTableRows;

  // Recomputes the value column for the current type from series no, then
  // lays the window out and repaints it and the main window.
  void process() override;
  // The chosen value and the ionic strength (27, 28) or pH (37, 38) of a
  // series into the two top fields.
  void retrieve(int series) override;
  // Captions, visibility and title of the type, icursor = 1 (the plot marks
  // the chosen value while the table is shown), then a repaint.
  void Refresh() override;

  // Draws the row captions. Exposed for tests.
  void paintForm(platform::Graphics& g);

  // --- handlers
  void EditField1_TextChanged();
  void EditField3_TextChanged();
  void PushButton1_Pressed();
  void BevelButtonKeep_Pressed();

  // --- controls
  QPushButton* PushButton1;                    // Close
  QPushButton* BevelButtonKeep;                // the keep record of the current type
  QLabel* StaticText1;                         // caption of EditField1
  QLineEdit* EditField1;                       // ionic strength (27, 28) or pH (37, 38), live
  QLabel* StaticText8;                         // note: the fields take effect as typed
  QLineEdit* EditField3;                       // chosen pX (27, 28) or E (37, 38), live
  QLabel* StaticText3;                         // caption of EditField3
  std::array<QLabel*, kRows> StaticText2{};    // row numbers, never shown
  std::array<QLineEdit*, kRows> EditField2{};  // value of each row
  QLabel* LabelExample;                        // where the Definitions explain the table
  QLabel* LabelRange1;                         // warning: EditField1 cannot be used
  QLabel* LabelRange3;                         // warning: a value at EditField3 cannot be shown

 protected:
  void opening() override;
  void paintWindow(platform::Graphics& g) override;
  // The master-ion window's ionic strength.
  void follow(const windows::FieldNotice& notice) override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowFraction();

  void createControls();
  void layoutTable();
  // The rows of the current type from series no; without a chosen value
  // (`chosen` empty) the captions alone.
  static chem::SpeciesTable rows(const QString& chosen);
  void updateWarnings();

  // True while a row in use has no finite value to show.
  bool unshown_ = false;
};
