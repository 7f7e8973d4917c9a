// "Рассчитать !" of the composite window without the drawing: the natal
// charts of both persons and the composite (target: under 5 ms).
#include <benchmark/benchmark.h>

#include "chart_test_support.h"
#include "composite_calc.h"
#include "notifier.h"
#include "positions.h"
#include "settings_file.h"

namespace {

TInData Person(int day, int month, int year, double ut, std::string coords) {
  TInData p;
  p.PersonName = "Партнер";
  p.DateText = "01.01.2000";
  p.TimeText = "12:00:00";
  p.Coords = std::move(coords);
  p.LocalYear = year;
  p.DayNumber = chart_test::Day_Number(day, month, year, ut);
  return p;
}

void BM_CompositeCompute(benchmark::State& state) {
  Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
  Reset_Mainvar7();
  TMainvar7& v = Mainvar7();
  v.Settings = Default_Settings("CompCouple");
  v.Settings.Comp_Kind_1 = static_cast<int>(state.range(0));
  v.Settings.Comp_Kind_2 = static_cast<int>(state.range(1));
  v.Person_2 = Person(15, 6, 1990, 8.5, chart_test::Place(37, 37, true, 55, 45, true));
  v.Person_3 = Person(3, 9, 1975, 14.5, chart_test::Place(30, 19, true, 59, 57, true));
  TInData place;
  place.PlaceName = "Казань";
  place.Coords = chart_test::Place(49, 8, true, 55, 47, true);
  place.ZoneText = "3";
  place.ZoneHours = 3;
  TNoticeRecorder quiet;
  for (auto _ : state) {
    const bool ok = Compute_Composite_Charts(v, place);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(v.Points_1[0].Longitude);
  }
}
BENCHMARK(BM_CompositeCompute)->Args({0, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
