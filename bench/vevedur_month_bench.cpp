// "Рассчитать" of the monthly transit program on a main folder laid out as
// for a user (the bar pictures of the page present): a
// month's transits, the curve drawn and saved as JPEG, the page written
// (both through temporary files), and, for the click, the page shown in the
// window's text browser. Offscreen.
#include <benchmark/benchmark.h>

#include "qt_bench_main.h"

#include <QApplication>
#include <QDir>
#include <QProcess>

#include <cstdio>

#include "chart_test_support.h"
#include "main_folder.h"
#include "mainvar7.h"
#include "person_line.h"
#include "positions.h"
#include "time_angles.h"
#include "vevedur_report.h"
#include "vevedur_window.h"

namespace {

// The main folder as tools/layout.sh lays it out for a user (the program's
// files, the ephemeris files, the bar pictures beside the page in Output),
// the glyph font of the build and a person in Client.dat.
struct TBenchFolder {
  TTestMainFolder folder;
  std::string main_dir, sys_dir;
  TBenchFolder() {
    // No build folder: the layout copies the data, not the programs.
    const int laid_out = QProcess::execute(QStringLiteral("bash"),
                                           {QStringLiteral(ORVALIS_SOURCE_DIR "/tools/layout.sh"),
                                            QStringLiteral(ORVALIS_SOURCE_DIR), folder.Root() + "/no-build",
                                            folder.Root()});
    if (laid_out != 0) std::fprintf(stderr, "vevedur_month_bench: the layout failed\n");
    folder.Copy_Glyph_Font();
    const TInData p = chart_test::Moscow_1990_Person("F");
    std::string line;
    Make_Person_Line(p, true, line);
    folder.Put_File(QStringLiteral("System/Client.dat"), line + "\r\n");
    folder.Register_Shell_Folders();
    main_dir = folder.Main();
    sys_dir = folder.Sys();
    Set_Ephemeris_Path(sys_dir);
  }
};

TBenchFolder& Folder() {
  static TBenchFolder folder;
  return folder;
}

// The page and picture of a 31-day month written to Output.
void BM_Vevedur_Month_Report(benchmark::State& state) {
  TBenchFolder& folder = Folder();
  TMonthRequest request;
  request.choice = TMonthChoice{1, 1990, 6, 15, true};
  request.year = 2026;
  request.month = 1;
  request.sys_dir = folder.sys_dir;
  request.main_dir = folder.main_dir;
  for (auto _ : state) {
    if (!Make_Month_Report(request)) state.SkipWithError("the report was not written");
  }
}
BENCHMARK(BM_Vevedur_Month_Report)->Unit(benchmark::kMillisecond);

// The whole click: the report written and the page shown in the window.
void BM_Vevedur_Calculate_Click(benchmark::State& state) {
  Folder();
  Reset_Mainvar7();
  TZ_VevedurForm window;
  window.show();
  window.SpinEdit1->setValue(1);
  window.SpinEdit2->setValue(2026);
  for (auto _ : state) {
    if (!window.BitBtn1Click()) state.SkipWithError("nothing shown");
    QApplication::processEvents();
  }
}
BENCHMARK(BM_Vevedur_Calculate_Click)->Unit(benchmark::kMillisecond);

}  // namespace

ORVALIS_QT_BENCHMARK_MAIN()
