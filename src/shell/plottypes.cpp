#include "shell/plottypes.h"

#include "shell/typetable.h"
#include "state/module1.h"

namespace shell {

const std::vector<TypeItem>& typeItems() {
  using G = MenuGroup;
  static const std::vector<TypeItem> items = {
      {G::Plot, "DistributionKa", "Distribution vs pH for acid Ka", "", 1},
      {G::Plot, "LogConcKa", "Log[CONC] vs pH for acid Ka", "Ctrl+1", 2},
      {G::Plot, "TitrateKa", "pH titration", "", 3},
      {G::Plot, "TitrateDistributionKa", "Distribution during pH titration", "", 4},
      {G::Plot, "StackedTitrateKa", "Stacked pH titration (M)", "", 9},
      {G::Plot, "TitrateLogConcKa", "Log[CONC] during pH titration", "", 10},
      {G::Plot, "DistributionKf", "Distribution vs pL for ligand Kf", "", 11, true},
      {G::Plot, "LogConcKf", "Log[CONC] vs pL for ligand Kf", "", 12},
      {G::Plot, "TitrateKf", "pM titration", "", 13},
      {G::Plot, "TitrateDistributionLigand", "Distribution during pM titration", "", 14},
      {G::Plot, "StackedTitrateKf", "Stacked pM titration (M)", "", 19},
      {G::Plot, "DistributionK", "Distribution vs pX (with Ks)", "", 21, true},
      {G::Plot, "LogConcK", "Log[CONC] vs pX (with Ks)", "", 22},
      {G::Plot, "TitrateKs", "Precipitation titration", "", 23},
      {G::Plot, "StackedTitrateKs", "Stacked precipitation titration (M)", "", 24},
      {G::Plot, "DistributionE", "Distribution vs E for redox", "", 31, true},
      {G::Plot, "LogConcE", "Log[CONC] vs E for redox", "", 32},
      {G::Plot, "TitrateE", "Redox titration", "", 33},
      {G::Plot, "TitrateDistributionVolts", "Distribution during redox titration", "", 34},
      {G::Plot, "StackedTitrateE", "Stacked redox titration (pH)", "", 40},
      {G::Plot, "Frost", "Frost oxidation state diagram", "Ctrl+9", 35},
      {G::Plot, "Cyclic", "Cyclic voltammetry", "", 36},
      {G::Plot, "Pourbaix", "E vs pH (Pourbaix)", "", 39},

      {G::Solve, "SolvepH", "pH", "", 5},
      {G::Solve, "SolveAlpha", "Acid alpha fractions", "", 7},
      {G::Solve, "SolveLigand", "Free ligand", "", 15, true},
      {G::Solve, "SolveDelta", "Metal ligand fractions", "", 17},
      {G::Solve, "SolveMasterIon", "Master ion concentration", "", 25, true},
      {G::Solve, "SolveSpecies", "Species concentrations", "", 27},
      {G::Solve, "SolveRho", "Redox fractions", "Ctrl+E", 37, true},

      {G::Definitions, "DefinitionLogC", "Log concentration", "", 41},
      {G::Definitions, "DefinitionAlpha", "Acid alpha fractions", "", 42},
      {G::Definitions, "DefinitionSolvepH", "Solve pH", "", 43},
      {G::Definitions, "DefinitionTitration", "Titration", "", 44},
      {G::Definitions, "DefinitionBuffer", "Buffer capacity", "", 45},
      {G::Definitions, "DefinitionDelta", "Metal ligand fractions", "", 46},
      {G::Definitions, "DefinitionRedox", "Redox fractions", "", 47},
      {G::Definitions, "DefinitionEHpH", "E vs pH", "", 48},
      {G::Definitions, "DefinitionCyclic", "Cyclic voltammetry", "", 49},
      {G::Definitions, "DefinitionBaseSaturation", "Base saturation", "", 50},
      {G::Definitions, "DefinitionIonicStrength", "Ionic strength", "", 51},
      {G::Definitions, "DefinitionFrost", "Frost diagram", "", 52},
      {G::Definitions, "DefinitionChemDraw", "Chemical formulas", "", 53},
      {G::Definitions, "DefinitionKfTable", "Kf table", "", 54},
  };
  return items;
}

const TypeItem* typeItemByName(const QString& name) {
  for (const TypeItem& item : typeItems())
    if (name == QLatin1String(item.name)) return &item;
  return nullptr;
}

int solveType(const TypeItem& item) {
  return Module1::dlc(1) == -1 ? item.type : types::inStyle(item.type, types::PlotStyle::Log, types::row(item.type).family);
}

std::vector<QString> definitionPictureFiles(int itype) {
  for (const TypeItem& item : typeItems()) {
    if (item.group != MenuGroup::Definitions || item.type != itype) continue;
    const QString stem = QString::fromLatin1(item.name);
    std::vector<QString> files{stem + QStringLiteral(".png")};
    for (int page = 2; page <= types::row(itype).picturePages; ++page)
      files.push_back(stem + QString::number(page) + QStringLiteral(".png"));
    return files;
  }
  return {};
}

}  // namespace shell
