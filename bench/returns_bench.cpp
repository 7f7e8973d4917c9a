// Cost of the return searches: one solar return, and the lunar returns of a
// year (14 of them), with the ephemeris calls each takes as counters.
#include <benchmark/benchmark.h>

#include "positions.h"
#include "return_search.h"
#include "time_angles.h"

namespace {

// Sets the ephemeris path only on the first call, so each benchmark can call it and later
// repetitions skip the work.
void Setup() {
  static bool done = false;
  if (!done) {
    Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
    done = true;
  }
}

void BM_SolarReturn(benchmark::State& state) {
  Setup();
  int year = 1950;
  double natal = 0.0;
  long calls = 0, searches = 0;
  for (auto _ : state) {
    const TReturnSearch r = Find_Solar_Return(natal, 12, 4, year);
    benchmark::DoNotOptimize(r.X);
    calls += r.Calls;
    ++searches;
    // Cycles the year through 1950 to 2050 and back to 1950, so consecutive searches do not repeat
    // one year.
    year = year == 2050 ? 1950 : year + 1;
    // Moves the natal longitude by 37.1 degrees, wrapped by Norm_Angle, so each search aims at a
    // different target.
    natal = Norm_Angle(natal + 37.1);
  }
  // Mean ephemeris calls per search, from the calls summed over all iterations.
  state.counters["calls_per_search"] = static_cast<double>(calls) / searches;
}
BENCHMARK(BM_SolarReturn)->Unit(benchmark::kMicrosecond);

void BM_LunarList(benchmark::State& state) {
  Setup();
  int year = 1950;
  double natal = 0.0;
  long calls = 0, lists = 0;
  // One row list reused by every iteration, filled by List_Lunar_Returns.
  TLunarReturns rows;
  for (auto _ : state) {
    const TReturnSearch r = List_Lunar_Returns(natal, year, rows);
    benchmark::DoNotOptimize(r.X);
    calls += r.Calls;
    ++lists;
    year = year == 2050 ? 1950 : year + 1;
    natal = Norm_Angle(natal + 37.1);
  }
  state.counters["calls_per_list"] = static_cast<double>(calls) / lists;
}
BENCHMARK(BM_LunarList)->Unit(benchmark::kMicrosecond);

void BM_LunarReturnRefined(benchmark::State& state) {
  Setup();
  double x = Date_To_Day(3, 2, 2026, 12, 13, 14);
  double natal = 0.0;
  long calls = 0, searches = 0;
  for (auto _ : state) {
    const TReturnSearch r = Find_Lunar_Return(natal, x);
    benchmark::DoNotOptimize(r.X);
    calls += r.Calls;
    ++searches;
    natal = Norm_Angle(natal + 37.1);
    // Advances the start moment 1.3 days each iteration, so the refinement starts from a new
    // point.
    x += 1.3;
  }
  state.counters["calls_per_search"] = static_cast<double>(calls) / searches;
}
BENCHMARK(BM_LunarReturnRefined)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
