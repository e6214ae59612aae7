#pragma once
// Generator of the program's own pictures and sound.

#include <QImage>
#include <QString>
#include <functional>

class QPainter;

namespace gen {

// Draws a picture of logical size w x h at the given scale and saves it.
bool savePicture(const QString& path, int w, int h, double scale,
                 const std::function<void(QPainter&)>& draw);

void drawIcon(QPainter& p);           // 64 x 64
void drawDaviesEquation(QPainter& p);  // kDaviesSize
void drawCaEquation(QPainter& p);      // kCaSize
bool writeBeep(const QString& path);

constexpr int kDaviesWidth = 420, kDaviesHeight = 90;
constexpr int kCaWidth = 420, kCaHeight = 90;

// Definitions pictures: logical size of one page.
constexpr int kPageWidth = 1000, kPageHeight = 750;
// Names of the Definitions pages, and the drawing of each.
struct DefinitionPage {
  const char* name;
  std::function<void(QPainter&)> draw;
};
const std::vector<DefinitionPage>& definitionPages();

}  // namespace gen
