#include "chem/tablerows.h"

#include <algorithm>
#include <cmath>

#include "chem/davies.h"
#include "chem/fractions.h"
#include "chem/masterion.h"
#include "chem/single.h"
#include "chem/text.h"
#include "platform/numtext.h"
#include "state/module1.h"

namespace chem {

namespace {

SpeciesTableRow& rowAt(SpeciesTable& table, int i) { return table.rows[static_cast<size_t>(i)]; }

// A row's value and its text; a value without a finite number shows nothing.
void show(SpeciesTable& table, int i, double value) {
  SpeciesTableRow& row = rowAt(table, i);
  row.text = resultText(value);
  row.value = std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
  table.unshown = table.unshown || row.text.isEmpty();
}

}  // namespace

QString masterIonChosenCaption(const QString& master, bool activity) {
  if (master.isEmpty()) return activity ? QStringLiteral("Chosen -log[X]") : QStringLiteral("Chosen pX");
  const QString stem = Module1::formulaStem(master);
  return activity ? QStringLiteral("Chosen -log[") + stem + QStringLiteral("]") : QStringLiteral("Chosen p") + stem;
}

double masterIonConcentration(float effectiveK, float n, double pX) {
  if (effectiveK == 0) return 0;
  if (!(effectiveK > 0) || !std::isfinite(effectiveK)) return std::numeric_limits<double>::quiet_NaN();
  // Through the logarithm of K' in Single precision, which decides the last
  // digits shown.
  const float L = Module1::log10(effectiveK);
  return std::pow(10.0, static_cast<double>(L) - static_cast<double>(n) * pX);
}

SpeciesTable masterIonSpeciesTable(int series, int masterSeries, const QString& chosenPX) {
  using namespace Module1;
  SpeciesTable table;
  const int last = std::clamp(nK(series), 0, kSpeciesTableRows - 2);
  for (int k = 0; k <= last; ++k) rowAt(table, k).species = Ktext(2, k, series);
  rowAt(table, last + 1).species = masterion(masterSeries);
  table.count = last + 2;
  if (chosenPX.isEmpty()) return table;
  const double pX = platform::Val(chosenPX);
  for (int k = 0; k <= last; ++k)
    if (masterIonRowInUse(k, series))
      show(table, k, masterIonConcentration(masterIonEffectiveK(k, series), Ks(2, k, series), pX));
  show(table, last + 1, std::pow(10.0, -pX));
  return table;
}

SpeciesTable redoxSpeciesTable(int series, const QString& chosenE) {
  using namespace Module1;
  SpeciesTable table;
  const int last = std::clamp(nK(series), 0, std::min(kSpeciesTableRows - 1, speciesname.upper(0)));
  for (int j = 0; j <= last; ++j) rowAt(table, j).species = speciesname(j, series);
  table.count = last + 1;
  if (chosenE.isEmpty()) return table;
  davies(series);
  for (int i = 0; i <= std::min(7, p.upper()); ++i) p(i) = 0;
  rhoE(toSingle(platform::Val(chosenE)), series);
  if (speciesname(0, series).indexOf(QStringLiteral("(s)"), 1, Qt::CaseInsensitive) >= 1)
    rowAt(table, 0).text = QStringLiteral("solid");
  // A solid kept out of the fractions takes row 0; the fractions follow it.
  const int solid = std::clamp(iMs(series), 0, 1);
  const int fractions = std::min(nK(series) - solid, std::min(p.upper(), kSpeciesTableRows - 1 - solid));
  for (int i = 0; i <= fractions; ++i) show(table, solid + i, p(i));
  return table;
}

}  // namespace chem
