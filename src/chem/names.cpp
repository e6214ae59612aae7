#include "chem/names.h"

#include "platform/numtext.h"

namespace chem {

QString chargeText(int charge) {
  if (charge == 0) return QString();
  if (charge == 1) return QStringLiteral("+");
  if (charge == -1) return QStringLiteral("-");
  return platform::Format(charge, QStringLiteral("+#"));
}

QString acidSpeciesName(int protons, int charge) {
  const QString c = chargeText(charge);
  if (protons == 0) return QStringLiteral("A") + c;
  if (protons == 1) return QStringLiteral("HA") + c;
  if (protons >= 2 && protons <= 6) return QStringLiteral("H") + QString::number(protons) + "A" + c;
  return QString();
}

}  // namespace chem
