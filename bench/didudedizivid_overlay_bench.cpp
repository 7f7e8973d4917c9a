// The overlay program's computations: a whole overlay (the solar return
// search and chart, the natal chart again, the directed, profected,
// progressed and transit charts with their cross angles; target below
// 5 ms), one date step alone, and the redraw of one overlay wheel at the
// window's image sizes.
#include <benchmark/benchmark.h>

#include <QImage>

#include "chart_test_support.h"
#include "overlay_compute.h"
#include "overlay_wheel.h"
#include "person_line.h"
#include "positions.h"
#include "qt_bench_main.h"
#include "settings_file.h"

namespace {

TOverlayYear Prepare() {
  Load_Ephemeris_And_Glyph_Font();
  Reset_Mainvar7();
  TMainvar7& v = Mainvar7();
  v.Settings = Default_Settings("Set_super.dat");
  for (int p = 1; p <= 43; ++p) v.Settings.Shown_Point_Set.set(static_cast<std::size_t>(p));
  std::string line, error;
  Make_Person_Line(chart_test::Moscow_1990_Person(), true, line, &error);
  Parse_Person_Line(line, v.Person_1, TSummerHour::Ignored, &error);
  TOverlayYear year;
  Compute_Solar_Return(v, year, 2026, error);
  return year;
}

void BM_Overlay_Whole(benchmark::State& state) {
  TOverlayYear year = Prepare();
  std::string error;
  int y = 2000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Compute_Solar_Return(Mainvar7(), year, y, error));
    y = y == 2049 ? 2000 : y + 1;
  }
}
BENCHMARK(BM_Overlay_Whole)->Unit(benchmark::kMillisecond);

void BM_Overlay_Date_Step(benchmark::State& state) {
  TOverlayYear year = Prepare();
  std::string error;
  TCalendarMoment next;
  bool forwards = true;
  for (auto _ : state) {
    if (!Step_Forecast_Date(year, forwards, 10, next)) {
      forwards = !forwards;
      continue;
    }
    year.Forecast_Day = next.Day, year.Forecast_Month = next.Month, year.Forecast_Year = next.Year;
    benchmark::DoNotOptimize(Compute_Superposition(Mainvar7(), year, error));
  }
}
BENCHMARK(BM_Overlay_Date_Step)->Unit(benchmark::kMillisecond);

// Images of the wheel page at 1024x768 (about 790 x 600) and 1280x1024.
void BM_Overlay_Wheel_Redraw(benchmark::State& state) {
  const TOverlayYear year = Prepare();
  const TMainvar7& v = Mainvar7();
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  QImage image(w, h, QImage::Format_RGB32);
  TOverlayCharts charts{&v.Points_1, &v.Points_2, &v.Points_3, &v.Points_5,
                        &v.Cusps_1,  &v.Cusps_2,  &v.Cusps_3,  &v.Cusps_5};
  for (auto _ : state) {
    TCanvas canvas(image);
    Draw_Overlay_Wheel(canvas, w, h, Overlay_Preset(TOverlayMethod::Progressions), charts, 15,
                       QString::fromStdString(year.Progression_Arc_Text),
                       QString::fromStdString(year.Direction_Arc_Text), true, v.Settings);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_Overlay_Wheel_Redraw)->Args({790, 600})->Args({900, 880})->Unit(benchmark::kMillisecond);

}  // namespace

ORVALIS_QT_BENCHMARK_MAIN();
