// Drawing the wheel of a full chart (all 31 points and the 12 cusps shown,
// every aspect kind on) on a 1000 x 1000 canvas. Target: well under a frame,
// below 5 ms. Links shared_ui.
#include "chart_fixture.h"
#include "chart_wheel.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Draw_Chart_Wheel_Full_Chart(benchmark::State& state) {
  chart_fixture::Load_Glyph_Font();
  const chart_fixture::TChart chart = chart_fixture::Fixed_Chart();
  TChartSettings settings = chart_fixture::Fixed_Settings(0);
  for (int p = 1; p <= 43; ++p) settings.Shown_Point_Set.set(p);
  for (int code : {0, 60, 90, 120, 180, 30, 45, 135, 150, 36, 72, 108, 144, 20, 40, 80, 100}) {
    settings.Shown_Aspect_Set.set(code);
  }
  const int size = static_cast<int>(state.range(0));
  QImage image(size, size, QImage::Format_RGB32);
  for (auto _ : state) {
    TCanvas canvas(image);
    Draw_Chart_Wheel(canvas, size, size, chart.points, chart.cusps, chart.aspects, 15, true, settings);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_Draw_Chart_Wheel_Full_Chart)->Arg(1000)->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
