// The real-progressions program's date step: the date moved by one step and
// the progression computed (the natal chart of slot 2 and the progressed
// chart, their houses and the cross aspects; target below 1 ms), and the
// redraw of the visible wheel at a window's image size (target below 5 ms).
#include <benchmark/benchmark.h>

#include <QFontDatabase>
#include <QImage>

#include "chart.h"
#include "chart_test_support.h"
#include "forecast_wheels.h"
#include "positions.h"
#include "progression.h"
#include "qt_bench_main.h"
#include "settings_file.h"

namespace {

void Prepare() {
  static const bool font = QFontDatabase::addApplicationFont(QStringLiteral(ORVALIS_BIN_DIR "/Sigilla3.ttf")) >= 0;
  (void)font;
  Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
  Reset_Mainvar7();
  TMainvar7& v = Mainvar7();
  v.Settings = Default_Settings("Set_RealPro.dat");
  v.Person_1 = chart_test::Moscow_1990_Person();
  Day_To_Date(v.Person_1.DayNumber, v.Person_1.UtDay, v.Person_1.UtMonth, v.Person_1.UtYear, v.Person_1.UtHour,
              v.Person_1.UtMinute, v.Person_1.UtSecond);
  v.Person_1.LocalHour = 12, v.Person_1.LocalMinute = 30;
  Copy_Chart(v.Charts[1], v.Charts[3], v.Person_1, v.Person_3);
  Compute_Chart(v.Person_3, v.Settings.House_System, v.Settings, v.Charts[3]);
  Copy_Chart(v.Charts[1], v.Charts[2], v.Person_1, v.Person_2);
  Compute_Chart(v.Person_2, v.Settings.House_System, v.Settings, v.Charts[2]);
}

void BM_Progression_Date_Step(benchmark::State& state) {
  Prepare();
  TMainvar7& v = Mainvar7();
  TCalendarMoment date{13, 12, 2026};
  const int item = static_cast<int>(state.range(0));
  TProgression p;
  for (auto _ : state) {
    date = Step_Progression_Date(date, item, true);
    if (!Progression_Year_In_Range(date)) date = {13, 12, 2026};
    // As the window steps: the natal chart of slot 2 is already computed.
    Compute_Progression(v, date, p, true);
    benchmark::DoNotOptimize(v.Aspects_4[0][0]);
  }
}
// One day and thirty days.
BENCHMARK(BM_Progression_Date_Step)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

// "Рассчитать !" after a change of the settings: both charts.
void BM_Progression_Both_Charts(benchmark::State& state) {
  Prepare();
  TMainvar7& v = Mainvar7();
  TProgression p;
  for (auto _ : state) {
    Compute_Progression(v, {13, 12, 2026}, p, false);
    benchmark::DoNotOptimize(v.Aspects_4[0][0]);
  }
}
BENCHMARK(BM_Progression_Both_Charts)->Unit(benchmark::kMicrosecond);

// The three wheel tabs at the image size of the wheel page at 1024x768
// (about 850 x 690) and 1280x1024.
void BM_Progression_Wheel_Redraw(benchmark::State& state) {
  Prepare();
  TMainvar7& v = Mainvar7();
  TProgression p;
  Compute_Progression(v, {13, 12, 2026}, p);
  const TProgressionTexts texts{p.Arc_Text, p.Age_Text, p.Date_Text};
  const int tab = static_cast<int>(state.range(0));
  const int w = static_cast<int>(state.range(1)), h = static_cast<int>(state.range(2));
  QImage image(w, h, QImage::Format_RGB32);
  for (auto _ : state) {
    TCanvas canvas(image);
    if (tab == 1)
      Draw_Progressed_Wheel(canvas, w, h, true, texts, 15, v.Aspects_1, v.Cusps_1, v.Points_1, v.Settings);
    else
      Draw_Progression_Biwheel(canvas, w, h, v.Points_1, v.Points_2, true, texts, true, 15, v.Aspects_4, v.Cusps_2,
                               v.Cusps_1, v.Settings);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_Progression_Wheel_Redraw)
    ->Args({1, 850, 690})
    ->Args({2, 850, 690})
    ->Args({2, 1100, 940})
    ->Unit(benchmark::kMillisecond);

}  // namespace

ORVALIS_QT_BENCHMARK_MAIN();
