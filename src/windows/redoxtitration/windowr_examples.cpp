// The redox titration window's three examples: each fills the whole form
// for the edited series, names it by the series' roles and applies it.

#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "state/module1.h"
#include "windows/redoxtitration/windowr.h"

namespace {

// One half reaction as typed: electrons, H+, H2O, E°.
struct Row {
  const char* electrons;
  const char* protons;
  const char* water;
  const char* potential;
};

struct Example {
  std::array<const char*, 8> species;
  std::array<Row, 6> rows;
  const char* reductantInFlask;  // note when the reductant is the analyte
  const char* oxidantInFlask;    // note for the reverse
};

constexpr Row kNone = {"", "", "", ""};

constexpr Example kExamples[3] = {
    {{"Sn+2", "Sn+4", "", "", "Fe+3", "Fe+2", "", ""},
     {{{"2", "0", "0", "0.139"}, kNone, kNone, {"1", "0", "0", ".732"}, kNone, kNone}},
     "Titration of Sn+2 with Fe+3",
     "Titration of Fe+3 with Sn+2"},
    {{"U+4", "UO2+2", "", "", "Ce+4", "Ce+3", "", ""},
     {{{"2", "4", "2", "0.334"}, kNone, kNone, {"1", "0", "0", "1.44"}, kNone, kNone}},
     "Titration of U+4 with Ce+4",
     "Titration of Ce+4 with U+4"},
    {{"V+2", "V+3", "VO+2", "VO2+", "MnO4-", "Mn+2", "", ""},
     {{{"1", "0", "0", "-0.255"},
       {"1", "2", "1", "0.337"},
       {"1", "2", "1", "1.001"},
       {"5", "8", "4", "1.507"},
       kNone,
       kNone}},
     "Titration of V+2 with MnO4-",
     "Titration of MnO4- with  V+2"},
};

}  // namespace

void WindowR::loadExample(Example which, QPushButton* pressed) {
  using namespace Module1;
  const ::Example& e = kExamples[static_cast<int>(which)];
  nameleft(3) = pressed->x() + 2;
  auto set = [](QLineEdit* field, const char* text) { field->setText(QString::fromUtf8(text)); };
  for (size_t i = 0; i < 8; ++i) set(EditField1[i], e.species[i]);
  for (size_t r = 0; r < 6; ++r) {
    set(EditField2[r], e.rows[r].electrons);
    set(EditField3[r], e.rows[r].protons);
    set(EditField10[r], e.rows[r].water);
    set(EditField4[r], e.rows[r].potential);
  }
  EditField5->setText(QStringLiteral("0"));
  EditField6->setText(QStringLiteral("0"));
  EditField7->setText(QStringLiteral("0.1"));
  EditField8->setText(QStringLiteral("0.1"));
  EditField9->setText(QStringLiteral("50"));
  name(3) = QString::fromUtf8(ior(no2) == 0 ? e.reductantInFlask : e.oxidantInFlask);
  mytitle(5) = name(3);
  process();
}

void WindowR::BevelButtonExample1_Pressed() { loadExample(Example::One, BevelButtonExample1); }
void WindowR::BevelButtonExample2_Pressed() { loadExample(Example::Two, BevelButtonExample2); }
void WindowR::BevelButtonExample3_Pressed() { loadExample(Example::Three, BevelButtonExample3); }
