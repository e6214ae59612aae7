#pragma once
// The preferences window: for the current run, the line thickness, the
// font-size step, the plotting resolution, the main window's size, the
// saving scale of printed and exported plots, the time stamp, the beep and
// the plot-type number; its "Color Palette" button opens the colour window.
// Every control writes its global at once; the plot follows at the repaint
// the change asks for, or at the next print or export.
//
// Controls keep their names as objectName; the members of the four radio
// arrays share their array's name and carry their index in the "index"
// property. Each array works as one radio set that reports every choice.

#include <array>

#include "shell/dialog.h"
#include "state/module1.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {
class RadioSet;
}

class WindowPreferences : public shell::SingleDialog<WindowPreferences> {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::Preferences;
  static constexpr bool* kOpenFlag = &Module1::windowPreferencesisopen;
  static constexpr int kWidth = 275;
  static constexpr int kHeight = 390;

  // The open window, or a new one (built, filled from the globals, shown).

  // A row of the window-size menu: the main window's canvas size it sets.
  struct SizeRow {
    const char* caption;
    int width;   // 0: "non-standard", no size
    int height;
  };
  static const std::array<SizeRow, 9>& sizeRows();
  // The row that shows a main window of this size.
  static int sizeRowFor(int width, int height);

  // --- handlers
  void PushButton1_Pressed();
  void RadioButton1_ValueChanged(int index);
  void RadioButton2_ValueChanged(int index);
  void RadioButton3_ValueChanged(int index);
  void CheckBoxTimestamp_ValueChanged();
  void CheckBoxTrack_ValueChanged();
  void PopupMenu1_SelectionChanged();
  void CheckBoxSilent_ValueChanged();
  void PushButton2_Pressed();
  void RadioButton4_ValueChanged(int index);
  void CheckBoxType_ValueChanged();

  // --- controls
  QPushButton* PushButton1;                    // "Close", the default button
  QGroupBox* GroupBox1;                        // "Line thickness"
  QLabel* StaticText3;                         // "default" under "2"
  std::array<QRadioButton*, 5> RadioButton1{};  // "1".."5": linethickness = index + 1
  QGroupBox* GroupBox2;                        // "Font size"
  QLabel* StaticText4;                         // "default" under "+0"
  std::array<QRadioButton*, 5> RadioButton2{};  // "-2".."+2": ifont = 2 * index - 4
  QGroupBox* GroupBox3;                        // "Plotting resolution"
  QLabel* StaticText5;                         // "default" under "+0"
  QLabel* Label1;                              // the same "default", over StaticText5
  std::array<QRadioButton*, 5> RadioButton3{};  // "-1".."+3": ires = index
  QCheckBox* CheckBoxTimestamp;                // istamp
  QLabel* StaticText8;                         // "Live Edit"
  QCheckBox* CheckBoxTrack;                    // track; never shown
  QComboBox* PopupMenu1;                       // main-window size
  QLabel* Label2;                              // "Window size"
  QCheckBox* CheckBoxSilent;                   // "Beep": ibeep
  QPushButton* PushButton2;                    // "Color Palette"
  QLabel* Label9;                              // "Debug tools:"
  QLabel* LabelEnter;                          // "(keyboard = enter)"
  QGroupBox* GroupBox4;                        // "Saving size times window size"
  std::array<QRadioButton*, 6> RadioButton4{};  // "1/2", "1".."5": ipf = index
  QLabel* Label8;                              // "default" under "4"
  QCheckBox* CheckBoxType;                     // "Show plot type": btype

  // The radio arrays as sets (choices by code go through select()).
  platform::RadioSet* LineThickness;
  platform::RadioSet* FontSize;
  platform::RadioSet* Resolution;
  platform::RadioSet* SavingSize;

 protected:
  void opening() override;
  void closing() override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowPreferences();
  void createControls();
  void connectHandlers();
  // Asks the main window to repaint, only while doprocess is True.
  static void repaintPlot();
};
