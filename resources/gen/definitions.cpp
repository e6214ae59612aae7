#include <QPainter>

#include "gen.h"
#include "pages.h"

namespace gen {

const std::vector<DefinitionPage>& definitionPages() {
  static const std::vector<DefinitionPage> pages = {
      {"DefinitionLogC", pageLogC},
      {"DefinitionAlpha", pageAlpha},
      {"DefinitionSolvepH", pageSolvepH},
      {"DefinitionSolvepH2", pageSolvepH2},
      {"DefinitionTitration", pageTitration},
      {"DefinitionBuffer", pageBuffer},
      {"DefinitionDelta", pageDelta},
      {"DefinitionRedox", pageRedox},
      {"DefinitionEHpH", pageEHpH},
      {"DefinitionCyclic", pageCyclic},
      {"DefinitionCyclic2", pageCyclic2},
      {"DefinitionBaseSaturation", pageBaseSaturation},
      {"DefinitionIonicStrength", pageIonicStrength},
      {"DefinitionFrost", pageFrost},
      {"DefinitionChemDraw", pageChemDraw},
      {"DefinitionKfTable", pageKfTable},
  };
  return pages;
}

}  // namespace gen
