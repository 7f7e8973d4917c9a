// The real-progressions program's date step: the date moved by one step and
// the progression computed (the natal chart of slot 2 and the progressed
// chart, their houses and the cross aspects; target below 1 ms).
#include <benchmark/benchmark.h>

#include "chart.h"
#include "chart_test_support.h"
#include "positions.h"
#include "progression.h"
#include "qt_bench_main.h"
#include "settings_file.h"

namespace {

void Prepare() {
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
    Compute_Progression(v, date, p);
    benchmark::DoNotOptimize(v.Aspects_4[0][0]);
  }
}
// One day and thirty days.
BENCHMARK(BM_Progression_Date_Step)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace

ORVALIS_QT_BENCHMARK_MAIN();
