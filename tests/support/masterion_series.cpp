#include "support/masterion_series.h"

#include <QCheckBox>
#include <QLineEdit>

#include "state/module1.h"
#include "support/windowstore.h"
#include "windows/masterion/windowk.h"

namespace testing_support {

void storeMaster(int s, const QString& master, std::initializer_list<MasterRow> rows, bool logK,
                 const QString& constant, const QString& constantValue) {
  Module1::Kslog(s) = logK ? 1 : 0;
  storeThroughWindow<WindowK>(s, [&](WindowK& w) {
    w.CheckboxExp->setChecked(logK);
    w.EditField5->setText(master);
    w.EditField6->setText(constant);
    w.EditField7->setText(constantValue);
    for (size_t r = 0; r < WindowK::kRows; ++r) {
      const MasterRow row = r < rows.size() ? rows.begin()[r] : MasterRow{{}, {}, {}, {}, {}};
      w.EditField1[r]->setText(row.weight);
      w.EditField2[r]->setText(row.name);
      w.EditField3[r]->setText(row.K);
      w.EditField4[r]->setText(row.n);
      w.EditField8[r]->setText(row.m);
    }
  });
}

}  // namespace testing_support
