#pragma once
// The Pourbaix input window: an element, up to seven species that contain
// it, the master ion and one other species, for each species the reduction
// half reaction that forms it from the element with its E°, and the
// potential range of the E versus pX diagram (plot type 39). The form draws
// the balanced half reactions as they are typed; Apply stores the series
// (no2) and repaints the diagram.
//
// Every control is registered under its name, the members of the five field
// arrays under the array's name and their index; the accessors look a
// control up each time and raise an error for a name or index that is not
// registered, or for a control of another kind.

#include <QString>
#include <map>
#include <utility>

#include "state/module1.h"
#include "windows/common/inputwindow.h"
#include "windows/pourbaix/pourbaixrows.h"

class QFrame;

class WindowP : public windows::Window<WindowP> {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::P;
  static constexpr bool* kOpenFlag = &Module1::windowPisopen;
  static constexpr int kWidth = 750;
  static constexpr int kHeight = 410;

  // The number of controls the form is made of.
  static constexpr int kControls = 102;

  // --- the window's own routines
  // Stores series no2 and repaints the form, the title editor and the plot.
  void process() override;
  void store(int series) override;
  void retrieve(int series) override;
  // "Overlay series k of n" with the arrows that lead to another series,
  // while series are overlaid; hidden otherwise.
  void overlay() override;
  // Brings the navigator up to date, then repaints: the paint only draws.
  void Refresh() override;

  // Draws the species names beside the coefficient fields, each named row's
  // element, species and balanced half reaction, and the note. Exposed for
  // tests.
  void paintForm(platform::Graphics& g);

  // --- handlers
  void EditField1_TextChanged();
  void EditField2_TextChanged();
  void EditField3_TextChanged();
  void EditField4_TextChanged();
  void BevelButtonClear_Pressed();
  void BevelButtonExample1_Pressed();
  void BevelButtonExample2_Pressed();
  void BevelButtonHelp_Pressed();
  void BevelButtonKeep_Pressed();
  void PushButton1_Pressed();
  void PushButton2_Pressed();
  void PushButton3_Pressed();
  void PushButton4_Pressed();

  // --- the control registry
  // The control registered under name (and index, for an array member);
  // throws std::out_of_range naming what was asked for when there is none.
  QWidget* control(const QString& name, int index = -1) const;
  int controlCount() const { return static_cast<int>(controls_.size()); }

  // --- accessors
  QLineEdit* EditField1(int i) const;  // 0 element, 1..7 species, 8 master ion, 9 other species
  QLineEdit* EditField2(int i) const;  // a, the other species' coefficient of row i (1..7)
  QLineEdit* EditField3(int i) const;  // b, the master ion's coefficient
  QLineEdit* EditField4(int i) const;  // c, the electrons
  QLineEdit* EditField5(int i) const;  // E° of row i, volts
  QLineEdit* EditField6() const;       // the activity field, hidden and never read
  QLineEdit* EditField7() const;       // E max, volts
  QLineEdit* EditField8() const;       // E min, volts
  QGroupBox* GroupBox2() const;        // frame of the series navigator
  QLabel* Label01() const;             // "Overlay series k of n"
  QLabel* LabelEnter() const;          // hint: Enter presses Apply
  QPushButton* PushButton1() const;    // Close
  QPushButton* PushButton2() const;    // "<"
  QPushButton* PushButton3() const;    // ">"
  QPushButton* PushButton4() const;    // Apply
  QPushButton* BevelButtonClear() const;
  QPushButton* BevelButtonExample1() const;
  QPushButton* BevelButtonExample2() const;
  QPushButton* BevelButtonHelp() const;
  QPushButton* BevelButtonKeep() const;
  QFrame* Separator1() const;          // rule between the rows and the half reactions

 protected:
  void opening() override;
  void paintWindow(platform::Graphics& g) override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowP();

  void createControls();
  template <class T>
  T* find(const char* name, int index = -1) const;
  // The form as texts, and back.
  pourbaix::SeriesTexts formTexts() const;
  void fillForm(const pourbaix::SeriesTexts& texts);
  void loadExample(const pourbaix::Example& example, QPushButton* pressed);
  // Repaints the form while code is not filling it.
  void followTyping();

  std::map<std::pair<QString, int>, QWidget*> controls_;
};
