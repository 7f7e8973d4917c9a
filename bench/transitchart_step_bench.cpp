// The transit chart program's time step: the record moved by one step and
// the transit chart, its houses among both charts' cusps and its own and
// cross aspect matrices computed (target below 1 ms); and the redraw of
// each wheel the step shows at a window's image size (target below 5 ms).
#include <benchmark/benchmark.h>

#include <QImage>

#include "chart.h"
#include "chart_test_support.h"
#include "chart_wheel.h"
#include "positions.h"
#include "qt_bench_main.h"
#include "double_wheel.h"
#include "settings_file.h"
#include "transit_moment.h"

namespace {

// The natal chart of the known person in slot 2 and a first transit chart
// at Novosibirsk in slot 1, with the shipped settings.
void Prepare() {
  Load_Ephemeris_And_Glyph_Font();
  Reset_Mainvar7();
  TMainvar7& v = Mainvar7();
  v.Settings = Default_Settings("Set_trancha.dat");
  for (int p = 1; p <= 43; ++p) v.Settings.Shown_Point_Set.set(static_cast<std::size_t>(p));
  v.Person_2 = chart_test::Moscow_1990_Person();
  Compute_Chart(v.Person_2, v.Settings.House_System, v.Settings, v.Charts[2]);
  v.Person_1 = v.Person_2;
  v.Person_1.Coords = chart_test::Place(82, 56, true, 55, 2, true);
  v.Person_1.ZoneText = "7";
  std::string error;
  Set_Transit_Record(v.Person_1, {13, 12, 2026, 21, 40, 0}, false, error);
  Compute_Transit_Chart(v);
}

void BM_Transit_Time_Step(benchmark::State& state) {
  Prepare();
  TMainvar7& v = Mainvar7();
  TCalendarMoment m{13, 12, 2026, 21, 40, 0};
  const int item = static_cast<int>(state.range(0));
  for (auto _ : state) {
    m = Step_Transit_Moment(m, item, true);
    Move_Transit_Record(v.Person_1, m);
    Compute_Transit_Chart(v);
    benchmark::DoNotOptimize(v.Aspects_3[0][0]);
  }
}
// 5 minutes and 12 hours.
BENCHMARK(BM_Transit_Time_Step)->Arg(0)->Arg(5)->Unit(benchmark::kMicrosecond);

// Image of the wheel page at 1024x768 (about 790 x 640) and 1280x1024.
void BM_Transit_Wheel_Redraw(benchmark::State& state) {
  Prepare();
  const TMainvar7& v = Mainvar7();
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  QImage image(w, h, QImage::Format_RGB32);
  const TDoubleWheelCharts charts =
      Double_Wheel_Charts(v.Points_1, v.Cusps_1, v.Points_2, v.Cusps_2, &v.Aspects_1, &v.Aspects_3);
  for (auto _ : state) {
    TCanvas canvas(image);
    Draw_Double_Wheel(canvas, w, h, Transit_Wheel_Geometry(), charts, false, true, 15, true, v.Settings);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_Transit_Wheel_Redraw)->Args({790, 640})->Args({880, 900})->Unit(benchmark::kMillisecond);

void BM_Transit_Single_Wheel_Redraw(benchmark::State& state) {
  Prepare();
  const TMainvar7& v = Mainvar7();
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  QImage image(w, h, QImage::Format_RGB32);
  for (auto _ : state) {
    TCanvas canvas(image);
    Draw_Chart_Wheel(canvas, w, h, v.Points_1, v.Cusps_1, v.Aspects_1, 15, true, v.Settings);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_Transit_Single_Wheel_Redraw)->Args({790, 640})->Args({880, 900})->Unit(benchmark::kMillisecond);

}  // namespace

ORVALIS_QT_BENCHMARK_MAIN();
