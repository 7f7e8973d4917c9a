// Start-up of the natal program on a laid-out main folder: the main window
// made, activated (person, settings, glyph font, chart) and painted once,
// as when the shell starts the program. Offscreen; the process start itself
// (loading the libraries, the application object) is outside the loop.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "files.h"
#include "mainvar7.h"
#include "person_line.h"
#include "raziz_window.h"
#include "registry.h"
#include "time_angles.h"

namespace {

struct TBenchFolder {
  QTemporaryDir dir;
  TBenchFolder() {
    const QString sys = dir.path() + QStringLiteral("/System/");
    QDir().mkpath(sys);
    for (const QString& f : QDir(QStringLiteral(ORVALIS_EPHE_DIR)).entryList(QDir::Files))
      QFile::link(QStringLiteral(ORVALIS_EPHE_DIR "/") + f, sys + f);
    QFile::copy(QStringLiteral(ORVALIS_SOURCE_DIR "/data/System/Set_Rezu.dat"), sys + QStringLiteral("Set_Rezu.dat"));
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

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
