#pragma once
// Master-ion series for tests, typed into the master-ion window and stored
// by its own store: the typed texts of each row and the numbers derived
// from them, with what the store adds (weight 1, "Eqn" names, rows without
// a K cleared).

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

// Series s with master ion `master`, rows 0.. in order (the rest of the
// form empty), constants typed as log K (logK) or K; the constant species
// and its concentration as typed (none when empty).
void storeMaster(int s, const QString& master, std::initializer_list<MasterRow> rows, bool logK = true,
                 const QString& constant = {}, const QString& constantValue = {});

}  // namespace testing_support
