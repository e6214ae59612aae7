#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "gen.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: tarvo_resgen <output folder>\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  bool ok = true;
  auto picture = [&](const QString& name, int w, int h, const std::vector<int>& scales,
                     const std::function<void(QPainter&)>& draw) {
    for (int s : scales) {
      const QString file = s == 1 ? name + ".png" : QStringLiteral("%1@%2x.png").arg(name).arg(s);
      ok = gen::savePicture(out.filePath(file), w, h, s, draw) && ok;
    }
  };
  picture("tarvo64", 64, 64, {1, 2, 3}, gen::drawIcon);
  picture("daviesPNG", gen::kDaviesWidth, gen::kDaviesHeight, {1, 2, 3}, gen::drawDaviesEquation);
  picture("eqnCaPNG", gen::kCaWidth, gen::kCaHeight, {1, 2, 3}, gen::drawCaEquation);
  for (const gen::DefinitionPage& page : gen::definitionPages())
    picture(QString::fromLatin1(page.name), gen::kPageWidth, gen::kPageHeight, {1, 2}, page.draw);
  ok = gen::writeBeep(out.filePath("beep.wav")) && ok;
  if (!ok) std::fprintf(stderr, "tarvo_resgen: a file could not be written\n");
  return ok ? 0 : 1;
}
