#pragma once
// Redox species series for tests, typed into the redox species window and
// stored by its own store: every text as typed, the numbers read from them,
// the solid flag and the row count.

#include <QString>
#include <QStringList>
#include <vector>

namespace testing_support {

// One half-reaction row as typed: oxidised coefficient, electrons, H+,
// reduced coefficient, H2O, E°.
struct RedoxRow {
  QString ox, electrons, protons, red, water, potential;
};

// Stores series s: species lowest oxidation state first, rows[r - 1] joins
// species r and r + 1; pH and concentration as numbers; element the Frost
// species index (0-based). The system's name becomes the family's note, as
// the window stores it from there.
void storeRedox(int s, const QString& system, const QStringList& species, const std::vector<RedoxRow>& rows,
                double pH = 0, double c = 0.1, int element = 0);

// The five example systems (1 iron, 2 vanadium, 3 manganese, 4 nitrogen,
// 5 chlorine) stored as series s by the window's example buttons: pH 0,
// concentration 0.1 mol/L, chosen E 0.5 V and the Frost element.
void storeRedoxExample(int s, int example);

}  // namespace testing_support
