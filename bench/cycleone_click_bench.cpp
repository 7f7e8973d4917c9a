// Cost of one click on the fast-body year graph: the search of the return
// nearest to the clicked date, for Mercury (the retrograde loop of 2023 in
// Taurus included), Venus and Mars, with the ephemeris calls as a counter;
// and the drawing of the whole year graph.
#include <benchmark/benchmark.h>

#include <vector>

#include "canvas.h"
#include "cycle_one_search.h"
#include "positions.h"
#include "qt_test_app.h"
#include "time_angles.h"
#include "year_graph.h"

namespace {

void Setup() {
  static bool done = false;
  if (!done) {
    Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
    done = true;
  }
}

struct Click {
  int body;
  double natal;
  double x;
};

// Clicks on whole days next to crossings of each body (the body within the
// click orb), as the graph gives them.
std::vector<Click> Clicks() {
  std::vector<Click> clicks;
  const int bodies[] = {3, 4, 5};
  for (int year = 1990; year <= 2030; year += 4)
    for (int body : bodies) {
      const double x = Date_To_Day(1, 3, year, 0, 0, 0);
      double lon = 0, speed = 0;
      Point_Longitude(body, x, lon, speed);
      clicks.push_back({body, lon, x + 1});
    }
  // Mercury's retrograde loop: 10 Taurus, clicked in the middle of it.
  clicks.push_back({3, 40.0, Date_To_Day(3, 5, 2023, 0, 0, 0)});
  return clicks;
}

void BM_ClickSearch(benchmark::State& state) {
  Setup();
  const std::vector<Click> clicks = Clicks();
  std::size_t i = 0;
  long calls = 0, searches = 0, misses = 0;
  for (auto _ : state) {
    const Click& c = clicks[i];
    const TReturnSearch r = Find_Cycle_Return(c.body, c.natal, c.x);
    benchmark::DoNotOptimize(r.X);
    calls += r.Calls;
    misses += r.Found ? 0 : 1;
    ++searches;
    i = (i + 1) % clicks.size();
  }
  state.counters["calls_per_search"] = static_cast<double>(calls) / searches;
  state.counters["misses"] = static_cast<double>(misses);
}
BENCHMARK(BM_ClickSearch)->Unit(benchmark::kMillisecond);

void BM_YearGraph(benchmark::State& state) {
  Setup();
  Test_App();
  QImage image = New_Bitmap(830, 640);
  int year = 2000;
  for (auto _ : state) {
    TCanvas canvas(image);
    benchmark::DoNotOptimize(Draw_Year_Graph(canvas, 3, year, 40.0, image.width(), image.height()));
    year = year == 2030 ? 2000 : year + 1;
  }
}
BENCHMARK(BM_YearGraph)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
