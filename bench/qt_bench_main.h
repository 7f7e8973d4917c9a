// The main function of a benchmark program that needs windows: the
// application object on the offscreen platform (unless the environment
// names another), then the benchmarks.
#pragma once
#include <benchmark/benchmark.h>

#include <QApplication>

#define ORVALIS_QT_BENCHMARK_MAIN()                                                             \
  int main(int argc, char** argv) {                                                             \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    QApplication app(argc, argv);                                                               \
    benchmark::Initialize(&argc, argv);                                                         \
    benchmark::RunSpecifiedBenchmarks();                                                        \
    benchmark::Shutdown();                                                                      \
    return 0;                                                                                   \
  }
