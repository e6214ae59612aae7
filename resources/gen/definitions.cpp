#include <QPainter>

#include "gen.h"

namespace gen {

namespace {
void titled(QPainter& p, const QString& title) {
  p.fillRect(QRectF(0, 0, kPageWidth, kPageHeight), Qt::white);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(36);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(QPointF(40, 70), title);
}
}  // namespace

const std::vector<DefinitionPage>& definitionPages() {
  static const std::vector<DefinitionPage> pages = {
      {"DefinitionLogC", [](QPainter& p) { titled(p, "Log concentration"); }},
      {"DefinitionAlpha", [](QPainter& p) { titled(p, "Acid alpha fractions"); }},
      {"DefinitionSolvepH", [](QPainter& p) { titled(p, "Solve pH"); }},
      {"DefinitionSolvepH2", [](QPainter& p) { titled(p, "Solve pH (continued)"); }},
      {"DefinitionTitration", [](QPainter& p) { titled(p, "Titration"); }},
      {"DefinitionBuffer", [](QPainter& p) { titled(p, "Buffer capacity"); }},
      {"DefinitionDelta", [](QPainter& p) { titled(p, "Metal ligand fractions"); }},
      {"DefinitionRedox", [](QPainter& p) { titled(p, "Redox fractions"); }},
      {"DefinitionEHpH", [](QPainter& p) { titled(p, "E vs pH"); }},
      {"DefinitionCyclic", [](QPainter& p) { titled(p, "Cyclic voltammetry"); }},
      {"DefinitionCyclic2", [](QPainter& p) { titled(p, "Cyclic voltammetry (continued)"); }},
      {"DefinitionBaseSaturation", [](QPainter& p) { titled(p, "Base saturation"); }},
      {"DefinitionIonicStrength", [](QPainter& p) { titled(p, "Ionic strength"); }},
      {"DefinitionFrost", [](QPainter& p) { titled(p, "Frost diagram"); }},
      {"DefinitionChemDraw", [](QPainter& p) { titled(p, "Chemical formulas"); }},
      {"DefinitionKfTable", [](QPainter& p) { titled(p, "Kf table"); }},
  };
  return pages;
}

}  // namespace gen
