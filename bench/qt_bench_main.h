// The main function of a benchmark program that needs windows: the
// application object on the offscreen platform (unless the environment
// names another), then the benchmarks.
#pragma once
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontDatabase>

#include "positions.h"

// The ephemeris files and the glyph font of the build, loaded once per
// program (call from a benchmark's preparation, after the application).
inline void Load_Ephemeris_And_Glyph_Font() {
  static const bool done = [] {
    Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
    QFontDatabase::addApplicationFont(QStringLiteral(ORVALIS_BIN_DIR "/Sigilla3.ttf"));
    return true;
  }();
  (void)done;
}

#define ORVALIS_QT_BENCHMARK_MAIN()                                                             \
  int main(int argc, char** argv) {                                                             \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    QApplication app(argc, argv);                                                               \
    benchmark::Initialize(&argc, argv);                                                         \
    benchmark::RunSpecifiedBenchmarks();                                                        \
    benchmark::Shutdown();                                                                      \
    return 0;                                                                                   \
  }
