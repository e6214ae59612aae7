#pragma once

#include <QString>

namespace keep {

// One half reaction as the redox records write it, every piece present
// whether its text is empty or not:
// "<ox> + <n> e- + <h> H+ = <red> + <w> H2O, Eo = <E°>".
QString halfReactionLine(const QString& oxidised, const QString& electrons, const QString& protons,
                         const QString& reduced, const QString& water, const QString& potential);

}  // namespace keep
