// Cost of the chart positions beside the ephemeris calls they make, and of
// one house computation per system.
#include <benchmark/benchmark.h>
#include <swephexp.h>

#include <chrono>

#include "houses.h"
#include "positions.h"
#include "time_angles.h"

namespace {

const double kStart = Date_To_Day(12, 4, 1961, 6, 7, 0);
constexpr double kStep = 0.37;  // days between successive charts

void Setup() {
  static bool done = false;
  if (!done) {
    Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
    done = true;
  }
}

// The 30 point types of one chart.
void All_Positions(double x, TChartPoints& points) {
  for (int type = 1; type <= 30; ++type) Point_Position(type, x, points[type - 1]);
}

// The library calls those 30 positions make: the time correction and the
// ecliptic position with speed for every type the library gives (the south
// node repeats the north node's call), and the obliquity of the moment for
// the declinations.
void Library_Calls(double x, double* sink) {
  static constexpr int kBodies[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  15, 11, 11, 12,
                                    17, 18, 19, 20, 40, 41, 42, 43, 44, 45, 46, 47};
  char serr[AS_MAXCH];
  double r[6];
  const double jd = x + 2415020.0;
  for (const int body : kBodies) {
    swe_calc(jd + swe_deltat(jd), body, SEFLG_SPEED, r, serr);
    sink[0] += r[0];
  }
  swe_calc(jd + swe_deltat(jd), SE_ECL_NUT, 0, r, serr);
  sink[1] += r[0];
}

void BM_Positions_30(benchmark::State& state) {
  Setup();
  TChartPoints points{};
  double x = kStart;
  for (auto _ : state) {
    All_Positions(x, points);
    benchmark::DoNotOptimize(points);
    x += kStep;
  }
}
BENCHMARK(BM_Positions_30);

void BM_Library_Calls_Of_30_Positions(benchmark::State& state) {
  Setup();
  double sink[2] = {0, 0};
  double x = kStart;
  for (auto _ : state) {
    Library_Calls(x, sink);
    benchmark::DoNotOptimize(sink);
    x += kStep;
  }
}
BENCHMARK(BM_Library_Calls_Of_30_Positions);

// Both side by side in alternating blocks over the same moments; the counter
// "ratio" is the time of the positions over the time of their library calls.
void BM_Positions_Over_Library(benchmark::State& state) {
  Setup();
  using Clock = std::chrono::steady_clock;
  TChartPoints points{};
  double sink[2] = {0, 0};
  double own = 0, lib = 0;
  double x = kStart;
  for (auto _ : state) {
    constexpr int kBlock = 20;
    const auto t0 = Clock::now();
    for (int i = 0; i < kBlock; ++i) All_Positions(x + i * kStep, points);
    const auto t1 = Clock::now();
    for (int i = 0; i < kBlock; ++i) Library_Calls(x + i * kStep + 0.001, sink);
    const auto t2 = Clock::now();
    benchmark::DoNotOptimize(points);
    benchmark::DoNotOptimize(sink);
    own += std::chrono::duration<double>(t1 - t0).count();
    lib += std::chrono::duration<double>(t2 - t1).count();
    x += kBlock * kStep;
  }
  state.counters["ratio"] = own / lib;
}
BENCHMARK(BM_Positions_Over_Library);

// One position (the Sun) for scale.
void BM_One_Position(benchmark::State& state) {
  Setup();
  TChartPoint p;
  double x = kStart;
  for (auto _ : state) {
    Point_Position(1, x, p);
    benchmark::DoNotOptimize(p);
    x += kStep;
  }
}
BENCHMARK(BM_One_Position);

void BM_House_Cusps(benchmark::State& state) {
  Setup();
  const int system = static_cast<int>(state.range(0));
  TChartPoints points{};
  All_Positions(kStart, points);
  const std::string place = " 37°37’ВД  55°45’СШ";
  double x = kStart;
  for (auto _ : state) {
    THouseResult r = Compute_House_Cusps(place, system, x, points);
    benchmark::DoNotOptimize(r);
    x += kStep;
  }
  state.SetLabel(std::string(House_System_Names[system]));
}
BENCHMARK(BM_House_Cusps)->DenseRange(0, 28);

}  // namespace

BENCHMARK_MAIN();
