#pragma once
// The redox species window, "Reduction equilibria": up to nine species of
// one element from the lowest to the highest oxidation state, the eight
// half reactions that join neighbours with their standard potentials, the
// pH, the total concentration and, for the redox fractions, a chosen
// potential, of one redox series (no2). It serves the species plots against
// E (31, 32), the Frost diagram (35) and the redox fractions (37, 38); the
// window computes nothing itself, the renderers and the species table read
// what it stores.
//
// Controls keep their names as objectName; the members of a control set
// share the set's name and carry their index in the "index" property, and
// code reaches them through the set's accessor with that index.

#include <array>
#include <stdexcept>

#include "state/module1.h"
#include "windows/common/inputwindow.h"

namespace platform {
class RadioSet;
}

class WindowE : public windows::Window<WindowE> {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::E;
  static constexpr bool* kOpenFlag = &Module1::windowEisopen;
  static constexpr int kWidth = 550;
  static constexpr int kHeight = 490;

  // --- the window's own routines
  // Stores the edited series (and the chosen E for 37 and 38), shows the
  // concentration warning, refreshes the open species table and title
  // editor and repaints.
  void process() override;
  void store(int series) override;
  void retrieve(int series) override;
  // Shows the series navigator in overlay mode with two or more series.
  void overlay() override;
  // Empties the form (pH "0"), selects the first Frost reference and clears
  // the family's note and title; no series changes until the next store.
  void emptyfields();
  // A repaint request: the navigator first, so that the paint only draws.
  void Refresh() override;

  // Draws the species names, "e-", "H+", "H2O" and the arrows of the half
  // reactions and the family's note. Exposed for tests.
  void paintForm(platform::Graphics& g);

  // --- control sets, by index: species 1..9, half-reaction rows 1..8,
  // plot style 0..1, Frost reference 0..8 (member k marks species k + 1)
  QLineEdit* EditField1(int species) const { return member(species_, species, 1); }
  QLineEdit* EditField9(int row) const { return member(oxidised_, row, 1); }
  QLineEdit* EditField2(int row) const { return member(electrons_, row, 1); }
  QLineEdit* EditField3(int row) const { return member(protons_, row, 1); }
  QLineEdit* EditField10(int row) const { return member(reduced_, row, 1); }
  QLineEdit* EditField8(int row) const { return member(water_, row, 1); }
  QLineEdit* EditField4(int row) const { return member(potential_, row, 1); }
  QRadioButton* RadioButton1(int index) const { return member(style_, index, 0); }
  QRadioButton* RadioButton2(int index) const { return member(reference_, index, 0); }

  // --- handlers
  void PushButton2_Pressed();
  void PushButton3_Pressed();
  void EditField1_TextChanged();
  void RadioButton1_ValueChanged();
  void BevelButtonClear_Pressed();
  void BevelButtonExample3_Pressed();
  void BevelButtonHelp_Pressed();
  void PushButton1_Pressed();
  void PushButton4_Pressed();
  void BevelButtonKeep_Pressed();
  void BevelButtonExample1_Pressed();
  void BevelButtonExample2_Pressed();
  void RadioButton2_ValueChanged(int member);
  void BevelButtonExample4_Pressed();
  void BevelButtonExample5_Pressed();
  void PushButton6_Pressed();

  // --- single controls
  QLabel* Label1;          // instruction line (relabelled for the Frost diagram)
  QLabel* Label2;          // "Reduction half reactions"
  QLabel* Label3;          // note on names, subscripts and superscripts
  QLabel* Label4;          // caption of EditField5
  QLineEdit* EditField5;   // pH (also written by the species table)
  QLabel* Label5;          // caption of EditField6
  QLineEdit* EditField6;   // chosen E, V (37, 38; also written by the species table)
  QLabel* Label6;          // caption of EditField7
  QLineEdit* EditField7;   // total concentration, mol/L
  QLabel* Label7;          // warning: EditField7 needs mol/L
  QPushButton* PushButton1;  // Close
  QPushButton* PushButton4;  // Apply
  QLabel* LabelEnter;        // hint: Enter presses Apply
  QGroupBox* GroupBox1;      // frame of the plot-style pair
  QGroupBox* GroupBox2;      // frame of the series navigator
  QPushButton* PushButton2;  // "<": the previous series
  QPushButton* PushButton3;  // ">": the next series
  QLabel* LabelOverlay;      // "Overlay series k of n"
  QPushButton* PushButton6;  // "Show Table": the species table
  QPushButton* BevelButtonExample1;  // "example 1": iron
  QPushButton* BevelButtonExample3;  // "example 2": vanadium
  QPushButton* BevelButtonExample2;  // "example 3": manganese
  QPushButton* BevelButtonExample4;  // "example 4": nitrogen
  QPushButton* BevelButtonExample5;  // "example 5": chlorine
  QPushButton* BevelButtonClear;     // clear the form
  QPushButton* BevelButtonHelp;      // the help window
  QPushButton* BevelButtonKeep;      // the keep record
  // The "+" and "E° =" labels of the grid, rows 1..8.
  std::array<QLabel*, 8> plusBeforeElectrons{};  // StaticText30..37
  std::array<QLabel*, 8> plusBeforeProtons{};    // StaticText40..47
  std::array<QLabel*, 8> plusBeforeWater{};      // StaticText50..57
  std::array<QLabel*, 8> potentialCaption{};     // StaticText60..67

  // The instruction line of the form, and the one of the Frost diagram.
  static const QString kSpeciesInstruction;
  static const QString kFrostInstruction;

 protected:
  void opening() override;
  void paintWindow(platform::Graphics& g) override;
  // The species table's pH and chosen potential.
  void follow(const windows::FieldNotice& notice) override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowE();

  using RowFields = std::array<QLineEdit*, 9>;  // index 0 unused
  // A set's member; an index outside the set throws, like every checked
  // array of the program.
  template <class T, size_t N>
  static T* member(const std::array<T*, N>& set, int index, int first) {
    if (index < first) throw std::out_of_range("control set index");
    return set.at(static_cast<size_t>(index));
  }

  void createControls();
  void layoutForType();
  // The plot-style pair at the opening: the member for dlc(no2), with the
  // type following it also when that member is already selected.
  void selectStyle(int member);
  // The type and the concentration field as the plot-style pair says.
  void applyStyleType();
  enum class Example { Iron, Vanadium, Manganese, Nitrogen, Chlorine };
  void loadExample(Example which, QPushButton* pressed);

  std::array<QLineEdit*, 10> species_{};  // index 0 unused
  RowFields oxidised_{}, electrons_{}, protons_{}, reduced_{}, water_{}, potential_{};
  std::array<QRadioButton*, 2> style_{};
  // The Frost references report every choice, also of the one already
  // chosen: a selection by code always reaches iel.
  std::array<QRadioButton*, 9> reference_{};
  platform::RadioSet* referenceSet_ = nullptr;
};
