// The three examples of the acid-base window: each fills the form of the
// edited series with a data set that suits the plot type, writes its
// formula into the note and the family's title, and applies.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "shell/typetable.h"
#include "state/module1.h"
#include "windows/acidbase/windowka.h"

namespace {

struct DataSet {
  const char* logs[6];  // log K texts, strongest first; null ends the set
  const char* ks[6];    // the same constants as K
  const char* charge;   // charge of the fully protonated species
  const char* formula;
  int titrant;  // radio member: 0 strong acid, 1 strong base
};

// Acid-base types: acetic acid, trimesic acid, ethylenediamine.
const DataSet kAcid[3] = {
    {{"-4.76"}, {"1.75e-5"}, "0", "CH3COOH", 1},
    {{"-2.88", "-4.75", "-7.13"}, {"1.32e-3", "1.78e-5", "7.4e-8"}, "0", "C6H3(COOH)3", 1},
    {{"-6.848", "-9.928"}, {"1.42e-7", "1.18e-10"}, "+2", "H2NCH2CH2NH2", 0},
};

// Ligand acids of the metal-ligand titrations.
const DataSet kLigand[3] = {
    {{"0.00", "-1.5", "-2.00", "-2.69", "-6.13", "-10.37"},
     {"1.0", "3.2e-2", "0.01", "2.0e-3", "7.4e-7", "4.3e-11"},
     "+2",
     "{CH2NH(CH2COOH)2}2+2",
     0},
    {{"-1.1", "-1.650", "-2.490", "-10.334"}, {"8e-2", "2.24e-2", "3.24e-3", "4.63e-11"}, "+1", "HN(CH2COOH)3+", 0},
    {{"-6.848", "-9.928"}, {"1.42e-7", "1.18e-10"}, "+2", "H3NCH2CH2NH3+2", 0},
};

// The metal-ligand solve types use ammonia whichever button is pressed.
const DataSet kAmmonia = {{"-9.244"}, {"5.702e-10"}, "+1", "NH3", 0};

}  // namespace

void WindowKa::BevelButtonExample1_Pressed() { loadExample(Example::One, BevelButtonExample1); }
void WindowKa::BevelButtonExample2_Pressed() { loadExample(Example::Two, BevelButtonExample2); }
void WindowKa::BevelButtonExample3_Pressed() { loadExample(Example::Three, BevelButtonExample3); }

void WindowKa::composeLigandTitle() {
  using namespace Module1;
  mytitle(1) = name(1) + QStringLiteral(", ") + name(0) + QStringLiteral(" titrant protonation");
  if (F0prime(no2) > 1) mytitle(1) = mytitle(1) + QStringLiteral(", ") + name(5) + QStringLiteral(" buffer complexation");
}

void WindowKa::loadExample(Example which, QPushButton* pressed) {
  using namespace Module1;
  const int index = static_cast<int>(which);
  nameleft(0) = pressed->x() + 2;
  {
    const windows::FormFill fill;
    for (QLineEdit* field : EditField2) field->setText(QString());
    iscale = 0;

    const bool logMode = CheckboxLogK->isChecked();
    auto writeConstants = [&](const DataSet& set) {
      const char* const* texts = logMode ? set.logs : set.ks;
      for (int k = 0; k < 6 && texts[k] != nullptr; ++k)
        EditField2[static_cast<size_t>(k)]->setText(QString::fromLatin1(texts[k]));
    };

    const int t = itype;
    if (types::inFamily(t, types::Family::AcidBase)) {
      const DataSet& set = kAcid[index];
      const QString conc = t == 9 ? QStringLiteral("3.16") : QStringLiteral("0.1");
      EditField1->setText(conc);
      writeConstants(set);
      EditFieldKw->setText(logMode ? QStringLiteral("-14") : QStringLiteral("1e-14"));
      name(0) = QString::fromLatin1(set.formula);
      mytitle(0) = name(0);
      EditField8->setText(conc);
      EditField9->setText(QString::fromLatin1(set.charge));
      EditField10->setText(QStringLiteral("0"));
      EditField11->setText(QStringLiteral("6"));
      EditField12->setText(QStringLiteral("50"));
      EditField13->setText(QStringLiteral("0.1"));
      ionicstrength(no2) = 0.1f;
      if (t == 3 || t == 4 || t == 9 || t == 10) selectRadio(set.titrant);
    } else if (t == 13 || t == 14 || t == 19 || (t >= 15 && t <= 18)) {
      const DataSet& set = (t >= 15 && t <= 18) ? kAmmonia : kLigand[index];
      writeConstants(set);
      EditField9->setText(QString::fromLatin1(set.charge));
      EditField13->setText(QStringLiteral("0.1"));
      name(0) = QString::fromLatin1(set.formula);
      composeLigandTitle();
    }

  }
  PushButton4->click();
}
