#include <QDir>
#include <QGuiApplication>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

#include "gen.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: tarvo_resgen <output folder>\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  // Every file is one job; the jobs paint into their own images and run on a
  // few threads, which keeps the build step short.
  struct Job {
    QString file;
    int w, h, scale;
    std::function<void(QPainter&)> draw;
  };
  std::vector<Job> jobs;
  auto picture = [&](const QString& name, int w, int h, const std::vector<int>& scales,
                     const std::function<void(QPainter&)>& draw) {
    for (int s : scales) {
      const QString file = s == 1 ? name + ".png" : QStringLiteral("%1@%2x.png").arg(name).arg(s);
      jobs.push_back({out.filePath(file), w, h, s, draw});
    }
  };
  picture("tarvo64", 64, 64, {1, 2, 3}, gen::drawIcon);
  picture("daviesPNG", gen::kDaviesWidth, gen::kDaviesHeight, {1, 2, 3}, gen::drawDaviesEquation);
  picture("eqnCaPNG", gen::kCaWidth, gen::kCaHeight, {1, 2, 3}, gen::drawCaEquation);
  for (const gen::DefinitionPage& page : gen::definitionPages())
    picture(QString::fromLatin1(page.name), gen::kPageWidth, gen::kPageHeight, {1, 2}, page.draw);

  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  auto worker = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      const Job& j = jobs[i];
      if (!gen::savePicture(j.file, j.w, j.h, j.scale, j.draw)) ok = false;
    }
  };
  const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < n; ++t) threads.emplace_back(worker);
  worker();
  for (std::thread& t : threads) t.join();

  if (!gen::writeBeep(out.filePath("beep.wav"))) ok = false;
  if (!ok) std::fprintf(stderr, "tarvo_resgen: a file could not be written\n");
  return ok ? 0 : 1;
}
