#pragma once
// The drawing of each Definitions page (1000 x 750 logical pixels).

class QPainter;

namespace gen {

void pageLogC(QPainter& p);
void pageAlpha(QPainter& p);
void pageSolvepH(QPainter& p);
void pageSolvepH2(QPainter& p);
void pageTitration(QPainter& p);
void pageBuffer(QPainter& p);
void pageDelta(QPainter& p);
void pageRedox(QPainter& p);
void pageEHpH(QPainter& p);
void pageCyclic(QPainter& p);
void pageCyclic2(QPainter& p);
void pageBaseSaturation(QPainter& p);
void pageIonicStrength(QPainter& p);
void pageFrost(QPainter& p);
void pageChemDraw(QPainter& p);
void pageKfTable(QPainter& p);

}  // namespace gen
