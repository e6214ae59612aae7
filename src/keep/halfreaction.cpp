#include "keep/halfreaction.h"

namespace keep {

QString halfReactionLine(const QString& oxidised, const QString& electrons, const QString& protons,
                         const QString& reduced, const QString& water, const QString& potential) {
  return oxidised + QStringLiteral(" + ") + electrons + QStringLiteral(" e- + ") + protons +
         QStringLiteral(" H+ = ") + reduced + QStringLiteral(" + ") + water + QStringLiteral(" H2O, Eo = ") +
         potential;
}

}  // namespace keep
