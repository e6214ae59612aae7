#include "support/redox_series.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "state/module1.h"
#include "support/windowstore.h"
#include "windows/redox/windowe.h"

namespace testing_support {

void storeRedox(int s, const QString& system, const QStringList& species, const std::vector<RedoxRow>& rows,
                double pH, double c, int element) {
  storeThroughWindow<WindowE>(s, [&](WindowE& w) {
    // The window stores the family's note as the series' name.
    Module1::name(3) = system;
    for (int i = 1; i <= 9; ++i) w.EditField1(i)->setText(i <= species.size() ? species[i - 1] : QString());
    for (int r = 1; r <= 8; ++r) {
      const size_t k = static_cast<size_t>(r - 1);
      const RedoxRow row = k < rows.size() ? rows[k] : RedoxRow{};
      w.EditField9(r)->setText(row.ox);
      w.EditField2(r)->setText(row.electrons);
      w.EditField3(r)->setText(row.protons);
      w.EditField10(r)->setText(row.red);
      w.EditField8(r)->setText(row.water);
      w.EditField4(r)->setText(row.potential);
    }
    w.EditField5->setText(QString::number(pH));
    w.EditField7->setText(QString::number(c));
    w.RadioButton2(element)->click();
  });
}

void storeRedoxExample(int s, int example) {
  storeThroughWindow<WindowE>(s, [example](WindowE& w) {
    QPushButton* const buttons[5] = {w.BevelButtonExample1, w.BevelButtonExample3, w.BevelButtonExample2,
                                     w.BevelButtonExample4, w.BevelButtonExample5};
    buttons[example - 1]->click();
  });
}

}  // namespace testing_support
