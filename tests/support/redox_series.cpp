#include "support/redox_series.h"

#include "platform/numtext.h"
#include "state/module1.h"

namespace testing_support {

void storeRedox(int s, const QString& system, const QStringList& species, const std::vector<RedoxRow>& rows,
                double pH, double c, int element) {
  using namespace Module1;
  EEtext(0, 0, s) = system;
  for (int i = 1; i <= 9; ++i) {
    const QString text = i <= species.size() ? species[i - 1] : QString();
    EEtext(1, i, s) = text;
    speciesname(i - 1, s) = text;
  }
  iMs(s) = species.isEmpty() || species[0].indexOf(QStringLiteral("(s)"), 0, Qt::CaseInsensitive) < 1 ? 0 : 1;
  nK(s) = 0;
  for (int r = 1; r <= 8; ++r) {
    const RedoxRow row = static_cast<size_t>(r) <= rows.size() ? rows[static_cast<size_t>(r - 1)] : RedoxRow{};
    EEtext(2, r, s) = row.electrons;
    EEtext(3, r, s) = row.protons;
    EEtext(4, r, s) = row.potential;
    EEtext(5, r, s) = row.water;
    EEtext(6, r, s) = row.ox;
    EEtext(7, r, s) = row.red;
    if (r > 7) continue;
    if (!EEtext(1, r + 1, s).isEmpty()) nK(s) = r;
    EE(0, r, s) = static_cast<float>(platform::Val(row.potential));
    EE(1, r, s) = static_cast<float>(platform::Val(row.electrons));
    EE(2, r, s) = static_cast<float>(platform::Val(row.protons));
    EE(3, r, s) = static_cast<float>(platform::Val(row.water));
    EE(4, r, s) = static_cast<float>(platform::Val(row.ox));
    EE(5, r, s) = static_cast<float>(platform::Val(row.red));
  }
  Module1::pH(s) = static_cast<float>(pH);
  C(s) = static_cast<float>(c);
  iel(s) = element;
}

void storeRedoxExample(int s, int example) {
  switch (example) {
    case 1:
      storeRedox(s, "Iron", {"Fe(s)", "Fe+2", "Fe+3"},
                 {{"1", "2", "0", "1", "0", "-0.44"}, {"1", "1", "0", "1", "0", "0.771"}});
      break;
    case 2:
      storeRedox(s, "Vanadium", {"V(s)", "V+2", "V+3", "VO+2", "VO2+"},
                 {{"1", "2", "0", "1", "0", "-1.125"},
                  {"1", "1", "0", "1", "0", "-0.255"},
                  {"1", "1", "2", "1", "1", "0.337"},
                  {"1", "1", "2", "1", "1", "1.001"}});
      break;
    case 3:
      storeRedox(s, "Manganese", {"Mn(s)", "Mn+2", "Mn+3", "MnO2", "MnO4-2", "MnO4-"},
                 {{"1", "2", "0", "1", "0", "-1.182"},
                  {"1", "1", "0", "1", "0", "1.56"},
                  {"1", "1", "4", "1", "2", "0.90"},
                  {"1", "2", "4", "1", "2", "2.258"},
                  {"1", "1", "0", "1", "0", "0.56"}});
      break;
    case 4:
      storeRedox(s, "Nitrogen", {"NH4+", "N2H5+", "NH3OH+", "N2", "N2O", "NO", "HNO2", "NO2", "HNO3"},
                 {{"0.5", "1", "1.5", "1", "0", "1.33"},
                  {"1", "1", "0.5", "0.5", "1", "1.40"},
                  {"0.5", "1", "2", "1", "-1", "-1.83"},
                  {"0.5", "1", ".5", "0.5", "1", "1.769"},
                  {"1", "1", ".1", "0.5", "1", "1.587"},
                  {"1", "1", "1", "1", "1", "0.984"},
                  {"1", "1", "1", "1", "1", "1.07"},
                  {"1", "1", "1", "1", "1", ".798"}},
                 0, 0.1, 3);
      break;
    default:
      storeRedox(s, "Chlorine", {"Cl-", "Cl2", "HOCl", "ClO2-", "ClO2", "ClO3-", "ClO4-"},
                 {{"0.5", "1", "0", "1", "0", "1.396"},
                  {"1", "1", "1", "0.5", "1", "1.630"},
                  {"1", "2", "2", "1", "1", "1.674"},
                  {"1", "1", "0", "1", "0", "1.068"},
                  {"1", "1", ".2", "1", "1", "1.130"},
                  {"1", "2", "2", "1", "1", "1.226"}},
                 0, 0.1, 1);
      break;
  }
  Module1::name(3) = Module1::EEtext(0, 0, s);
}

}  // namespace testing_support
