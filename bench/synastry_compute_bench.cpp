// "Рассчитать" of the synastry window without the drawing: the natal charts
// of both persons and the synastry (cross aspects and the houses of each in
// the other's chart). Target: under 5 ms.
#include <benchmark/benchmark.h>

#include "chart_test_support.h"
#include "notifier.h"
#include "positions.h"
#include "settings_file.h"
#include "synastry_calc.h"

namespace {

void BM_SynastryCompute(benchmark::State& state) {
  Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
  Reset_Mainvar7();
  TMainvar7& v = Mainvar7();
  v.Settings = Default_Settings("SynCouple");
  v.Settings.House_System = static_cast<int>(state.range(0));
  v.Person_2 = chart_test::Moscow_1990_Person();
  v.Person_3 = chart_test::Moscow_1990_Person("F");
  v.Person_3.Coords = chart_test::Place(30, 19, true, 59, 57, true);
  v.Person_3.DayNumber = chart_test::Day_Number(3, 9, 1975, 14.5);
  TNoticeRecorder quiet;
  for (auto _ : state) {
    Compute_Synastry_Charts(v);
    benchmark::DoNotOptimize(v.Aspects_4[0][0].AspectIndex);
    benchmark::DoNotOptimize(v.Houses_A_In_B[0]);
  }
}
// Placidus (0) and Koch (1).
BENCHMARK(BM_SynastryCompute)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
