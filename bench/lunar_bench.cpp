// The shell's lunar tools: a lunation table, the lunar days of one lunation
// at a place (about 30 moonrise searches), and the eclipses of one year.
#include <benchmark/benchmark.h>

#include "lunar_days.h"
#include "positions.h"
#include "time_angles.h"

namespace {

void BM_LunationTable(benchmark::State& state) {
  int year = 1900;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Build_Lunation_Table(year));
    year = year == 2100 ? 1900 : year + 1;
  }
}
BENCHMARK(BM_LunationTable);

void BM_LunarDaysOfALunation(benchmark::State& state) {
  const TLunationTable t = Build_Lunation_Table(2024);
  int n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Build_Lunar_Days(t.New_Moon_Table[n], t.New_Moon_Table[n + 1], 37.62, 55.75, 3));
    n = (n + 1) % kLunationsListed;
  }
}
BENCHMARK(BM_LunarDaysOfALunation)->Unit(benchmark::kMicrosecond);

void BM_EclipsesOfAYear(benchmark::State& state) {
  Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
  int year = 1900;
  TEclipseRecords records;
  for (auto _ : state) {
    Find_Eclipses(records, Date_To_Day(1, 1, year, 0, 0, 0), Date_To_Day(1, 1, year + 1, 0, 0, 0));
    benchmark::DoNotOptimize(records);
    year = year == 2100 ? 1900 : year + 1;
  }
}
BENCHMARK(BM_EclipsesOfAYear)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
