// Start-up of the natal program on a laid-out main folder: the main window
// made, activated (person, settings, glyph font, chart) and painted once,
// as when the shell starts the program. Offscreen; the process start itself
// (loading the libraries, the application object) is outside the loop.
#include <benchmark/benchmark.h>

#include "qt_bench_main.h"

#include <QApplication>

#include "chart_test_support.h"
#include "main_folder.h"
#include "mainvar7.h"
#include "person_line.h"
#include "raziz_window.h"
#include "time_angles.h"

namespace {

// The main folder the shell lays out, with a person in Client.dat.
struct TBenchFolder {
  TTestMainFolder folder{{"TEXTS", "T_Raziz"}};
  TBenchFolder() {
    folder.Link_Ephemeris();
    folder.Copy_Data(QStringLiteral("System/Set_Rezu.dat"));
    folder.Copy_Glyph_Font();
    const TInData p = chart_test::Moscow_1990_Person("F");
    std::string line;
    Make_Person_Line(p, true, line);
    folder.Put_File(QStringLiteral("System/Client.dat"), line + "\r\n");
  }
};

void BM_Raziz_Window_Start(benchmark::State& state) {
  static TBenchFolder folder;
  for (auto _ : state) {
    Reset_Mainvar7();
    TZ_NatalForm window;
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(Mainvar7().Points_1[0].Longitude);
  }
}
BENCHMARK(BM_Raziz_Window_Start)->Unit(benchmark::kMillisecond);

}  // namespace

ORVALIS_QT_BENCHMARK_MAIN()
