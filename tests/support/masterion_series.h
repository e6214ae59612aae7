#pragma once
// Master-ion series for tests, as the master-ion window's store leaves them:
// the typed texts of each row and the numbers derived from them.

#include <QString>
#include <initializer_list>

namespace testing_support {

// One equation row as typed: [name] = 10^logK (or K) x [X]^n x [C]^m.
struct MasterRow {
  QString name;
  QString K;       // the K text (log K while logK is set)
  QString n;       // power of the master ion
  QString m = {};  // power of the constant species
  QString weight = QStringLiteral("1");
};

// Series s with master ion `master`, rows 0.. in order, constants typed as
// log K (logK) or K; no constant species.
void storeMaster(int s, const QString& master, std::initializer_list<MasterRow> rows, bool logK = true);

}  // namespace testing_support
