// The five examples of the redox species window: iron, vanadium, manganese,
// nitrogen and chlorine, each from the lowest to the highest oxidation state
// with its half reactions, loaded into the edited series, named, made the
// family's title and applied. The texts go into the fields exactly as they
// stand here (".5" and "0.90" included).

#include <QLineEdit>
#include <QPushButton>

#include "platform/radioset.h"
#include "state/module1.h"
#include "windows/redox/windowe.h"

namespace {

// One half reaction: ox species r+1 + n e- + h H+ = red species r + w H2O.
struct Row {
  const char* ox;
  const char* electrons;
  const char* protons;
  const char* red;
  const char* water;
  const char* potential;
};

struct System {
  const char* name;
  int element;  // the Frost reference: the species of oxidation state 0, from 0
  const char* species[9];  // null ends the list
  Row rows[8];             // as many as species less one
};

const System kSystems[5] = {
    {"Iron",
     0,
     {"Fe(s)", "Fe+2", "Fe+3"},
     {{"1", "2", "0", "1", "0", "-0.44"}, {"1", "1", "0", "1", "0", "0.771"}}},
    {"Vanadium",
     0,
     {"V(s)", "V+2", "V+3", "VO+2", "VO2+"},
     {{"1", "2", "0", "1", "0", "-1.125"},
      {"1", "1", "0", "1", "0", "-0.255"},
      {"1", "1", "2", "1", "1", "0.337"},
      {"1", "1", "2", "1", "1", "1.001"}}},
    {"Manganese",
     0,
     {"Mn(s)", "Mn+2", "Mn+3", "MnO2", "MnO4-2", "MnO4-"},
     {{"1", "2", "0", "1", "0", "-1.182"},
      {"1", "1", "0", "1", "0", "1.56"},
      {"1", "1", "4", "1", "2", "0.90"},
      {"1", "2", "4", "1", "2", "2.258"},
      {"1", "1", "0", "1", "0", "0.56"}}},
    {"Nitrogen",
     3,
     {"NH4+", "N2H5+", "NH3OH+", "N2", "N2O", "NO", "HNO2", "NO2", "HNO3"},
     {{"0.5", "1", "1.5", "1", "0", "1.33"},
      {"1", "1", "0.5", "0.5", "1", "1.40"},
      {"0.5", "1", "2", "1", "-1", "-1.83"},
      {"0.5", "1", ".5", "0.5", "1", "1.769"},
      {"1", "1", ".1", "0.5", "1", "1.587"},
      {"1", "1", "1", "1", "1", "0.984"},
      {"1", "1", "1", "1", "1", "1.07"},
      {"1", "1", "1", "1", "1", ".798"}}},
    {"Chlorine",
     1,
     {"Cl-", "Cl2", "HOCl", "ClO2-", "ClO2", "ClO3-", "ClO4-"},
     {{"0.5", "1", "0", "1", "0", "1.396"},
      {"1", "1", "1", "0.5", "1", "1.630"},
      {"1", "2", "2", "1", "1", "1.674"},
      {"1", "1", "0", "1", "0", "1.068"},
      {"1", "1", ".2", "1", "1", "1.130"},
      {"1", "2", "2", "1", "1", "1.226"}}},
};

QString text(const char* s) { return QString::fromLatin1(s); }

}  // namespace

void WindowE::BevelButtonExample1_Pressed() { loadExample(Example::Iron, BevelButtonExample1); }
void WindowE::BevelButtonExample3_Pressed() { loadExample(Example::Vanadium, BevelButtonExample3); }
void WindowE::BevelButtonExample2_Pressed() { loadExample(Example::Manganese, BevelButtonExample2); }
void WindowE::BevelButtonExample4_Pressed() { loadExample(Example::Nitrogen, BevelButtonExample4); }
void WindowE::BevelButtonExample5_Pressed() { loadExample(Example::Chlorine, BevelButtonExample5); }

void WindowE::loadExample(Example which, QPushButton* pressed) {
  using namespace Module1;
  const System& system = kSystems[static_cast<int>(which)];
  emptyfields();
  // Reported also when already chosen: the series takes the element shown.
  referenceSet_->select(system.element);
  nameleft(3) = pressed->x() + 2;
  iscale = 0;
  {
    const windows::FormFill fill;
    for (int r = 1; r <= 8 && system.species[r] != nullptr; ++r) {
      const Row& row = system.rows[r - 1];
      EditField9(r)->setText(text(row.ox));
      EditField1(r + 1)->setText(text(system.species[r]));
      EditField2(r)->setText(text(row.electrons));
      EditField3(r)->setText(text(row.protons));
      EditField10(r)->setText(text(row.red));
      if (r == 1) EditField1(1)->setText(text(system.species[0]));
      EditField8(r)->setText(text(row.water));
      EditField4(r)->setText(text(row.potential));
    }
    EditField5->setText(QStringLiteral("0"));
    EditField6->setText(QStringLiteral(".5"));
    EditField7->setText(QStringLiteral("0.1"));
    name(3) = text(system.name);
  }
  mytitle(3) = name(3);
  process();
}
