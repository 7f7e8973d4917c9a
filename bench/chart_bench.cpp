// Cost of one whole chart (points and houses, aspects, stars, lots, house
// strength) beside the bare ephemeris calls it makes for the same moment,
// bodies and flags, and beside its floor (one position call per body and the
// houses); and the heap allocations of a chart after the first.
#include <benchmark/benchmark.h>
#include <swephexp.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <new>
#include <vector>

#include "aspects.h"
#include "chart.h"
#include "positions.h"
#include "settings_file.h"
#include "time_angles.h"

// Every allocation of the program is counted.
namespace {
std::atomic<long long> g_allocations{0};
}

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

const double kStart = Date_To_Day(12, 4, 1961, 6, 7, 0);
constexpr double kStep = 0.37;  // days between successive charts

struct TChartSlots {
  TInData person;
  TChartSettings settings = Default_Settings("Raziz");
  TChartSlot chart;
  TChartSlots() {
    person.Coords = " 30°19’ВД  59°57’СШ";
    person.Sex = "M";
    person.LocalYear = 1961;
  }
  void Compute(double x) {
    person.DayNumber = x;
    Compute_Chart(person, 0, settings, chart);
  }
};

void Setup() {
  static bool done = false;
  if (!done) {
    Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
    done = true;
  }
}

// The library calls of one chart: for every point type the library gives,
// the time correction and the ecliptic position with speed (the south node
// repeats the north node's call), and the obliquity of the moment for the
// declinations.
void Library_Calls(double x, double* sink) {
  char serr[AS_MAXCH];
  double r[6];
  const double jd = x + 2415020.0;
  const double et = jd + swe_deltat(jd);
  for (int type = 1; type <= 30; ++type) {
    const int body = Ephemeris_Body(type);
    if (body < 0) continue;
    swe_calc(jd + swe_deltat(jd), body, SEFLG_SPEED, r, serr);
    sink[0] += r[0];
  }
  swe_calc(et, SE_ECL_NUT, 0, r, serr);
  sink[1] += r[0];
}

// What no chart can do without: one position call per body and the houses
// of the place (Placidus, the settings' system).
void Floor_Calls(double x, double* sink) {
  char serr[AS_MAXCH];
  double r[6];
  const double jd = x + 2415020.0;
  const double et = jd + swe_deltat(jd);
  for (int type = 1; type <= 30; ++type) {
    const int body = Ephemeris_Body(type);
    if (body < 0 || type == kSouthNode) continue;
    swe_calc(et, body, SEFLG_SPEED, r, serr);
    sink[0] += r[0];
  }
  double cusps[13], ascmc[10];
  swe_houses(jd, 59.0 + 57.0 / 60.0, 30.0 + 19.0 / 60.0, 'P', cusps, ascmc);
  sink[1] += cusps[1];
}

void BM_Compute_Chart(benchmark::State& state) {
  Setup();
  TChartSlots c;
  double x = kStart;
  c.Compute(x);  // the first chart fills the star texts
  const long long before = g_allocations.load();
  long long charts = 0;
  for (auto _ : state) {
    x += kStep;
    c.Compute(x);
    benchmark::DoNotOptimize(c.chart.House_Scores);
    ++charts;
  }
  state.counters["allocs_per_chart"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(charts);
}
BENCHMARK(BM_Compute_Chart);

void BM_Library_Calls_Of_Chart(benchmark::State& state) {
  Setup();
  double sink[2] = {0, 0};
  double x = kStart;
  for (auto _ : state) {
    x += kStep;
    Library_Calls(x, sink);
    benchmark::DoNotOptimize(sink);
  }
}
BENCHMARK(BM_Library_Calls_Of_Chart);

// Processor time of the calling thread (seconds), the kernel's share
// included: on a shared machine it does not count the time the thread
// waits for a processor.
double Thread_Seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The chart and a reference side by side in alternating blocks over the
// same moments (the reference a millisecond later, so the library's cache of
// the last position of each body cannot serve it); "ratio" is the time of
// the charts over the time of the reference, "cpu_ratio" the same in
// processor time of the thread.
void Chart_Over(benchmark::State& state, void (*reference)(double, double*)) {
  Setup();
  using Clock = std::chrono::steady_clock;
  TChartSlots c;
  c.Compute(kStart);
  double sink[2] = {0, 0};
  double own = 0, ref = 0, own_cpu = 0, ref_cpu = 0;
  double x = kStart;
  for (auto _ : state) {
    constexpr int kBlock = 20;
    const double c0 = Thread_Seconds();
    const auto t0 = Clock::now();
    for (int i = 0; i < kBlock; ++i) c.Compute(x + i * kStep);
    const auto t1 = Clock::now();
    const double c1 = Thread_Seconds();
    for (int i = 0; i < kBlock; ++i) reference(x + i * kStep + 0.001 / 86.4, sink);
    const auto t2 = Clock::now();
    const double c2 = Thread_Seconds();
    benchmark::DoNotOptimize(c.chart.House_Scores);
    benchmark::DoNotOptimize(sink);
    own += std::chrono::duration<double>(t1 - t0).count();
    ref += std::chrono::duration<double>(t2 - t1).count();
    own_cpu += c1 - c0;
    ref_cpu += c2 - c1;
    x += kBlock * kStep;
  }
  state.counters["ratio"] = own / ref;
  state.counters["cpu_ratio"] = own_cpu / ref_cpu;
}

// The aspect matrix alone, over the points of 64 charts computed before.
void BM_Aspect_Matrix(benchmark::State& state) {
  Setup();
  TChartSlots c;
  std::vector<TChartPoints> points(64);
  for (std::size_t i = 0; i < points.size(); ++i) {
    c.Compute(kStart + static_cast<double>(i) * kStep);
    points[i] = c.chart.Points;
  }
  std::size_t i = 0;
  for (auto _ : state) {
    Aspect_Matrix(points[i], c.settings, c.chart.Aspects);
    benchmark::DoNotOptimize(c.chart.Aspects);
    i = (i + 1) % points.size();
  }
}
BENCHMARK(BM_Aspect_Matrix);

// The chart against the library calls it makes.
void BM_Chart_Over_Library(benchmark::State& state) { Chart_Over(state, Library_Calls); }
BENCHMARK(BM_Chart_Over_Library);

// The chart against its floor.
void BM_Chart_Over_Floor(benchmark::State& state) { Chart_Over(state, Floor_Calls); }
BENCHMARK(BM_Chart_Over_Floor);

}  // namespace

BENCHMARK_MAIN();
