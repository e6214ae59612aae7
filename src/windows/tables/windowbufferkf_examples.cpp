// The buffer window's example: a ready data set for the plot type, the
// buffer note, and the metal-ligand title rebuilt around it.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "state/module1.h"
#include "windows/tables/windowbufferkf.h"

namespace {

// Field texts EditField1..EditField12; constants as log K and as K.
struct DataSet {
  const char* base;
  const char* acid;
  std::array<const char*, 7> logs;  // Ka, Kf1..Kf6; "" empties the field
  std::array<const char*, 7> ks;
  const char* ligandCharge;
  const char* note;
};

// Types 11, 12: chloride as a second ligand of copper(II).
const DataSet kOtherLigand = {"0.1", "", {"", "0.4", "", "", "", "", ""}, {"", "2.5", "", "", "", "", ""}, "-1",
                              "Cu+2 with Cl-"};
// Types 13, 14, 19: the ammonia buffer, whose base binds cobalt(II).
const DataSet kAmmoniaBuffer = {"0.1",
                                "0.1",
                                {"-9.244", "1.99", "1.51", "0.93", "0.64", "0.06", "-0.74"},
                                {"5.70e-10", "98", "32", "8.5", "4.4", "1.2", "0.18"},
                                "0",
                                "Co+2 with NH3"};
// Types 15-18: chloride beside a buffer whose acid constant is not used.
const DataSet kChloride = {"0.1", "0.1", {"", "0.4", "", "", "", "", ""}, {"", "2.5", "", "", "", "", ""}, "-1",
                           "Cu+2 with Cl-"};

// The metal-ligand note up to the first occurrence of a separator (any
// case), when something stands before it.
QString cutAt(const QString& note, const QString& separator) {
  const qsizetype at = note.indexOf(separator, 0, Qt::CaseInsensitive);
  return at >= 1 ? note.left(at) : note;
}

}  // namespace

void WindowBufferKf::BevelButtonExample_Pressed() {
  using namespace Module1;
  nameleft(5) = BevelButtonExample->x() + 2;
  {
    const windows::FormFill fill;

    const int t = itype;
    const DataSet* set = nullptr;
    if (t == 11 || t == 12) set = &kOtherLigand;
    else if (t == 13 || t == 14 || t == 19) set = &kAmmoniaBuffer;
    else if (t >= 15 && t <= 18) set = &kChloride;

    if (set != nullptr) {
      const bool logMode = CheckboxLogK->isChecked();
      const std::array<const char*, 7>& constants = logMode ? set->logs : set->ks;
      EditField1->setText(QString::fromLatin1(set->base));
      EditField2->setText(QString::fromLatin1(set->acid));
      for (int k = 0; k < 7; ++k) constantField(k)->setText(QString::fromLatin1(constants[static_cast<size_t>(k)]));
      EditField10->setText(QStringLiteral("+2"));
      EditField11->setText(QString::fromLatin1(set->ligandCharge));
      EditField12->setText(QStringLiteral("0.1"));
      if (set != &kOtherLigand) name(1) = cutAt(cutAt(name(1), QStringLiteral(" plus")), QStringLiteral(", "));
      name(5) = QString::fromLatin1(set->note);
    }

    mytitle(1) = ligandTitle() + QStringLiteral(", ") + name(5) +
                 ((t == 11 || t == 12) ? QStringLiteral(" additional complexation")
                                       : QStringLiteral(" buffer complexation"));
  }
  PushButton4->click();
}
