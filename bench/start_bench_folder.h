// The start-up benchmarks of the chart programs: a main folder laid out as
// the shell leaves it (ephemeris files, the program's settings file, the
// glyph font, a person in Client.dat), and one run of a program's main
// window made, activated and painted once, as when the shell starts it.
// Offscreen; the process start itself (loading the libraries, the
// application object) is outside the loop.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>
#include <vector>

#include "chart_test_support.h"
#include "main_folder.h"
#include "mainvar7.h"
#include "person_line.h"

struct TBenchFolder {
  TTestMainFolder folder;
  TBenchFolder(const std::vector<std::string>& subfolders, const QString& settings_file) : folder(subfolders) {
    folder.Link_Ephemeris();
    folder.Copy_Data(QStringLiteral("System/") + settings_file);
    folder.Copy_Glyph_Font();
    const TInData p = chart_test::Moscow_1990_Person("F");
    std::string line;
    Make_Person_Line(p, true, line);
    folder.Put_File(QStringLiteral("System/Client.dat"), line + "\r\n");
  }
};

// The window made and shown (its first activation computes the chart) and
// the events of its first painting processed; `after_show` runs next (a
// program whose chart waits for a button presses it there).
template <class TWindow, class TAfterShow>
void Run_Window_Start(benchmark::State& state, TAfterShow after_show) {
  for (auto _ : state) {
    Reset_Mainvar7();
    TWindow window;
    window.show();
    after_show(window);
    QApplication::processEvents();
    benchmark::DoNotOptimize(Mainvar7().Points_1[0].Longitude);
  }
}

template <class TWindow>
void Run_Window_Start(benchmark::State& state) {
  Run_Window_Start<TWindow>(state, [](TWindow&) {});
}
