#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "platform/application.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::Application app(argc, argv);
  QGuiApplication::setQuitOnLastWindowClosed(false);
  shell::registerWindows();
  ::benchmark::Initialize(&argc, argv);
  if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  return 0;
}
