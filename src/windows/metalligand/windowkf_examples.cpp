// The five examples of the metal-ligand window: each holds a titration set
// (types 13, 14, 19) and an equilibrium set (11, 12, 15-18), fills the form
// of the edited series with the set that suits the plot type, names it,
// builds the family's title and applies.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "state/module1.h"
#include "windows/metalligand/windowkf.h"

namespace {

struct DataSet {
  const char* name;
  const char* logs[6];  // log Kf texts, Kf1 first; null ends the set
  const char* ks[6];    // the same constants as K
  const char* ligandCharge;
};

struct ExampleSets {
  DataSet titration;
  DataSet equilibrium;
  // Where the note of the titration set starts, from the button's left
  // edge: names that end at a fixed x start 6 pixels further left per
  // character (offset - 6 * length); 0 = the button's left edge + 2.
  int titrationNameEnd;
};

const ExampleSets kExamples[5] = {
    {{"Co+2 with {CH2N(CH2COO)2}2-4", {"16.45"}, {"2.8e16"}, "-4"},
     {"Cu+2 with NH3", {"3.99", "3.34", "2.73", "1.97"}, {"9.8e3", "2.2e3", "5.4e2", "93"}, "0"},
     0},
    {{"Co+2 with N(CH2COO)3-3", {"10.38", "4.01"}, {"2.4e10", "1.0e4"}, "-3"},
     {"Cu+2 with H2NCH2CH2NH2", {"10.66", "9.33"}, {"4.6e10", "2.1e9"}, "0"},
     0},
    {{"Co+2 with H2NCH2CH2NH2", {"5.89", "4.83", "3.10"}, {"7.8e5", "6.8e4", "1.3e3"}, "0"},
     {"Cu+2 with CH3COO-", {"2.23", "1.40"}, {"1.7e2", "2.5e1"}, "-1"},
     0},
    {{"Pb+2 with CH2N(CH2COO)2}2-4", {"18.0"}, {"1.0e18"}, "-4"},
     {"Pb+2 with Cl-", {"1.55", "0.65", "-0.40", "-0.34"}, {"35.5", "4.47", "0.398", "0.457"}, "-1"},
     148},
    {{"Pb+2 with C2O4-2", {"4.9", "1.9"}, {"7.9e4", "7.9e1"}, "-2"},
     {"Pb+2 with OH-", {"6.4", "4.5", "3.0", "2.4"}, {"2.5e6", "3.2e4", "1.0e3", "2.5e2"}, "-1"},
     78},
};

}  // namespace

void WindowKf::BevelButtonExample1_Pressed() { loadExample(Example::One, BevelButtonExample1); }
void WindowKf::BevelButtonExample2_Pressed() { loadExample(Example::Two, BevelButtonExample2); }
void WindowKf::BevelButtonExample3_Pressed() { loadExample(Example::Three, BevelButtonExample3); }
void WindowKf::BevelButtonExample4_Pressed() { loadExample(Example::Four, BevelButtonExample4); }
void WindowKf::BevelButtonExample5_Pressed() { loadExample(Example::Five, BevelButtonExample5); }

void WindowKf::loadExample(Example which, QPushButton* pressed) {
  using namespace Module1;
  const ExampleSets& example = kExamples[static_cast<int>(which)];
  const bool fixedEnd = example.titrationNameEnd != 0;
  if (!fixedEnd) nameleft(1) = pressed->x() + 2;
  {
    const windows::FormFill fill;
    for (QLineEdit* f : EditField2) f->setText(QString());
    iscale = 0;

    const int t = itype;
    const bool titration = t == 13 || t == 14 || t == 19;
    const bool equilibrium = t == 11 || t == 12 || (t >= 15 && t <= 18);
    if (titration || equilibrium) {
      const DataSet& set = titration ? example.titration : example.equilibrium;
      name(1) = QString::fromLatin1(set.name);
      if (fixedEnd)
        nameleft(1) = titration ? pressed->x() + example.titrationNameEnd - 6 * static_cast<int>(name(1).size())
                                : pressed->x() + 2;
      const char* const* texts = CheckboxLogK->isChecked() ? set.logs : set.ks;
      for (int k = 0; k < 6 && texts[k] != nullptr; ++k)
        EditField2[static_cast<size_t>(k)]->setText(QString::fromLatin1(texts[k]));
      EditField1->setText(QStringLiteral("0.1"));
      EditField8->setText(QStringLiteral("0.1"));
      H(no) = 1e-14;
      if (equilibrium)
        announce(windows::SharedField::Ph, QStringLiteral("14.000"), {shell::DialogKind::Ka});
      StaticText10->setText(fractionCaption(QStringLiteral("14.000")));
      EditField9->setText(QStringLiteral("1"));
      EditField10->setText(QStringLiteral("1"));
      EditField12->setText(QStringLiteral("50"));
      const bool pL = titration || CheckboxpL->isChecked();
      EditField13->setText(pL ? QStringLiteral("3") : QStringLiteral("0.0010"));
      EditField14->setText(QStringLiteral("+2"));
      EditField15->setText(QString::fromLatin1(set.ligandCharge));
      EditField16->setText(QStringLiteral("0.1"));
    }
  }
  // The title reads the side reactions still stored for the series.
  mytitle(1) = composeTitle(true);
  PushButton4->click();
}
