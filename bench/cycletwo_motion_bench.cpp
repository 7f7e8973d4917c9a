// Cost of the slow-body cycle program's work: the 20-year plot (300 steps
// of the body's longitude, then the drawing on an image the size of the
// plot tab) and one click's search for the exact moment of an aspect, with
// the ephemeris calls it takes.
#include "qt_bench_main.h"

#include "canvas.h"
#include "cycle_motion.h"
#include "motion_plots.h"
#include "positions.h"
#include "time_angles.h"

namespace {

void BM_Motion20Years(benchmark::State& state) {
  Load_Ephemeris_And_Glyph_Font();
  QImage image = New_Bitmap(820, 640);
  int year = 1950, body = 0;
  for (auto _ : state) {
    const int planet = kCycleTwoBodies[static_cast<std::size_t>(body)];
    const TMotionCurve curve = Motion_Curve(planet, Date_To_Day(1, 1, year, 0, 0, 0), kLongStep, kLongSteps);
    TCanvas canvas(image);
    Draw_Motion_20_Years(planet, 123.4, year, curve, canvas, image.width(), image.height());
    benchmark::DoNotOptimize(image.constBits());
    year = year == 2050 ? 1950 : year + 1;
    body = (body + 1) % static_cast<int>(kCycleTwoBodies.size());
  }
}
BENCHMARK(BM_Motion20Years)->Unit(benchmark::kMillisecond);

void BM_AspectSearch(benchmark::State& state) {
  Load_Ephemeris_And_Glyph_Font();
  // Each body's aspect of the day: the natal position set so that the body
  // reaches natal + offset a few days from the click.
  double x = Date_To_Day(1, 3, 1990, 0, 0, 0);
  int body = 0, offset_index = 0;
  long calls = 0, searches = 0, found = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const int planet = kCycleTwoBodies[static_cast<std::size_t>(body)];
    const int offset = kClickOffsets[static_cast<std::size_t>(offset_index)];
    double lon = 0, speed = 0;
    Point_Longitude(planet, x + 4.0, lon, speed);
    const double natal = Norm_Angle(lon - offset);
    state.ResumeTiming();
    const TAspectMoment m = Find_Aspect_Moment(planet, natal, offset, x);
    benchmark::DoNotOptimize(m.X);
    calls += m.Calls;
    found += m.Found ? 1 : 0;
    ++searches;
    x += 97.3;
    body = (body + 1) % static_cast<int>(kCycleTwoBodies.size());
    offset_index = (offset_index + 1) % static_cast<int>(kClickOffsets.size());
  }
  state.counters["calls_per_search"] = static_cast<double>(calls) / searches;
  state.counters["found"] = static_cast<double>(found) / searches;
}
BENCHMARK(BM_AspectSearch)->Unit(benchmark::kMicrosecond);

}  // namespace

ORVALIS_QT_BENCHMARK_MAIN()
