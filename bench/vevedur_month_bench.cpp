// "Рассчитать" of the monthly transit program on a laid-out main folder: a
// month's transits, the curve drawn and saved as JPEG, the page written
// (both through temporary files), and, for the click, the page shown in the
// window's text browser. Offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files.h"
#include "mainvar7.h"
#include "person_line.h"
#include "positions.h"
#include "registry.h"
#include "time_angles.h"
#include "vevedur_report.h"
#include "vevedur_window.h"

namespace {

struct TBenchFolder {
  QTemporaryDir dir;
  std::string main_dir, sys_dir;
  TBenchFolder() {
    const QString sys = dir.path() + QStringLiteral("/System/");
    QDir().mkpath(sys);
    for (const QString& f : QDir(QStringLiteral(ORVALIS_EPHE_DIR)).entryList(QDir::Files))
      QFile::link(QStringLiteral(ORVALIS_EPHE_DIR "/") + f, sys + f);
    for (const QString& f : QDir(QStringLiteral(ORVALIS_SOURCE_DIR "/data/System")).entryList(QDir::Files)) {
      if (!f.startsWith(QStringLiteral("Set_")) && !f.endsWith(QStringLiteral(".wdt")))
        QFile::copy(QStringLiteral(ORVALIS_SOURCE_DIR "/data/System/") + f, sys + f);
    }
    QFile::copy(QStringLiteral(ORVALIS_BIN_DIR "/Sigilla3.ttf"), dir.path() + QStringLiteral("/Sigilla3.ttf"));
    TInData p;
    p.PersonName = "Иванова Анна";
    p.DateText = "15.06.1990";
    p.TimeText = "12:30:00";
    p.PlaceName = "Москва";
    p.ZoneText = "3";
    p.SeasonFlag = "Л";
    p.Coords = " 37°37’ВД  55°45’СШ";
    p.Sex = "F";
    p.DayNumber = Date_To_Day(15, 6, 1990, 8, 30, 0);
    std::string line;
    Make_Person_Line(p, true, line);
    Write_File_Atomic((sys + QStringLiteral("Client.dat")).toStdString(), line + "\r\n");
    Registry_Use_Folder(dir.path() + QStringLiteral("/config"));
    QDir::setCurrent(dir.path());
    main_dir = dir.path().toStdString() + "/";
    sys_dir = sys.toStdString();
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

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
