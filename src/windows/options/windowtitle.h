#pragma once
// The title and note editor ("Edit Plot Title and Data Note"): one text that
// "Apply to" writes into the plot title of the current family, the notes of
// the open input windows, or both; for the metal-ligand types two more
// fields, the buffer window's note ("Complexation") and the acid-base
// window's ("Protonation"), whose texts the title's clauses quote.
//
// The fields follow the stored notes: the editor reloads them after it
// opens and whenever code asks it to redraw (an input window processing its
// input), queued after that code, never inside a paint.
//
// Controls keep their names as objectName.

#include "state/module1.h"
#include "windows/common/inputwindow.h"
#include "windows/options/titlenotes.h"

class WindowTitle : public windows::Window<WindowTitle> {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::Title;
  static constexpr bool* kOpenFlag = &Module1::windowTitleisopen;
  static constexpr int kWidth = 500;
  static constexpr int kHeight = 161;

  // The window's height for a plot type: 161 with both extra rows (the
  // metal-ligand titrations and solve types), 135 with "Complexation" only
  // (types 11, 12), 109 otherwise: each ends under the Enter hint or the
  // last row it shows.
  static int heightFor(int itype);

  // Apply: writes the titles and notes and requests the repaints.
  void process() override;
  // Requests a repaint and queues the reload of the fields.
  void Refresh() override;
  // The fields from the notes (the reload itself, run from the queue).
  void reload();

  // --- handlers
  void PushButton1_Pressed();
  void PushButton4_Pressed();
  void CheckBoxOff_ValueChanged();
  void CheckBox3_ValueChanged();
  void CheckBox2_ValueChanged();

  // --- controls, in the order of creation
  QLabel* StaticText1;       // hint: the text is drawn as a chemical formula
  QLineEdit* EditField1 = nullptr;  // the title and note text
  QPushButton* PushButton1;  // Close
  QPushButton* PushButton4;  // Apply to (default button)
  QLabel* LabelEnter;        // hint: Enter presses Apply to
  QCheckBox* CheckBoxOff;    // turn off all formatting (":" prefix)
  QLineEdit* EditField2 = nullptr;  // complexation: the buffer window's note
  QLineEdit* EditField3 = nullptr;  // protonation: the acid-base window's note
  QLabel* StaticText40;      // caption of EditField2
  QLabel* Label01;           // caption of EditField3
  QCheckBox* CheckBox3;      // Apply writes the notes (plotnote)
  QCheckBox* CheckBox2;      // Apply writes the title (plottitle)

 protected:
  void opening() override;
  void closing() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowTitle();

  void createControls();
  options::TitleForm form() const;
  void queueReload();

  bool reloadQueued_ = false;
};
