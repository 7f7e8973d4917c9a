// The profection aspect search: a year's search over every pair of the 43
// profected and 43 natal points with every aspect (target below 50 ms; the
// search makes no ephemeris call, only the arithmetic of at most 1849 pairs
// x 1201 steps), once scanning every pair whole and once as the window runs
// it, ending at its row limit; and the profected chart it starts from.
#include <benchmark/benchmark.h>

#include "chart.h"
#include "chart_test_support.h"
#include "positions.h"
#include "profection.h"
#include "profection_search.h"
#include "settings_file.h"

namespace {

double Prepare() {
  Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
  Reset_Mainvar7();
  TMainvar7& v = Mainvar7();
  v.Settings = Default_Settings("Set_Vadi.dat");
  v.Person_1 = v.Person_2 = v.Person_3 = chart_test::Moscow_1990_Person();
  Compute_Chart(v.Person_2, 0, v.Settings, v.Charts[2]);
  Compute_Chart(v.Person_3, 0, v.Settings, v.Charts[3]);
  v.Points_1 = v.Points_2;
  const double t0 = Forecast_Day_Number(v.Person_2, 1, 3, 2026);
  std::string arc;
  Compute_Profection(v, kProfectionByMc, kProfectionAspectOrb, 0, Profection_Years(t0, v.Person_2.DayNumber), arc);
  return t0;
}

TSearchChoices Everything() {
  TSearchChoices c;
  for (int p = 1; p <= 43; ++p) c.Natal.set(static_cast<std::size_t>(p)), c.Profection.set(static_cast<std::size_t>(p));
  for (const TSearchAspectBox& b : Search_Aspect_Boxes) c.Aspects.set(static_cast<std::size_t>(b.Angle));
  return c;
}

void BM_Search_Year_All_Pairs(benchmark::State& state) {
  const double t0 = Prepare();
  const TMainvar7& v = Mainvar7();
  TSearchControl control;
  control.Row_Limit = 1 << 20;  // no limit: every pair scanned
  std::size_t rows = 0;
  for (auto _ : state) {
    const TSearchOutcome out = Search_Profection_Aspects(v.Points_1, v.Points_3, t0, 2, Everything(), control);
    rows = out.Rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_Search_Year_All_Pairs)->Unit(benchmark::kMillisecond);

void BM_Search_Year_Up_To_The_Row_Limit(benchmark::State& state) {
  const double t0 = Prepare();
  const TMainvar7& v = Mainvar7();
  for (auto _ : state)
    benchmark::DoNotOptimize(Search_Profection_Aspects(v.Points_1, v.Points_3, t0, 2, Everything()));
}
BENCHMARK(BM_Search_Year_Up_To_The_Row_Limit)->Unit(benchmark::kMillisecond);

void BM_Compute_Profection(benchmark::State& state) {
  const double t0 = Prepare();
  TMainvar7& v = Mainvar7();
  std::string arc;
  for (auto _ : state)
    benchmark::DoNotOptimize(Compute_Profection(v, kProfectionByMc, kProfectionAspectOrb, 0,
                                                Profection_Years(t0, v.Person_2.DayNumber), arc));
}
BENCHMARK(BM_Compute_Profection)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
