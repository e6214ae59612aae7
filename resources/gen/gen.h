#pragma once
// Generator of the program's own pictures and sound.

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

namespace gen {

// Draws a picture of logical size w x h at the given scale and saves it.
bool savePicture(const QString& path, int w, int h, double scale,
                 const std::function<void(QPainter&)>& draw);

void drawIcon(QPainter& p);           // 64 x 64
void drawDaviesEquation(QPainter& p);  // kDaviesWidth x kDaviesHeight
void drawCaEquation(QPainter& p);      // kCaWidth x kCaHeight
bool writeBeep(const QString& path);

// The equation pictures fill the image views that show them: 222 x 70 in the
// activity-coefficient calculator, 300 x 220 in the base-saturation calculator.
constexpr int kDaviesWidth = 222, kDaviesHeight = 70;
constexpr int kCaWidth = 300, kCaHeight = 220;

// Definitions pictures: logical size of one page.
constexpr int kPageWidth = 1000, kPageHeight = 750;
// Names of the Definitions pages, and the drawing of each.
struct DefinitionPage {
  const char* name;
  std::function<void(QPainter&)> draw;
};
const std::vector<DefinitionPage>& definitionPages();

}  // namespace gen
