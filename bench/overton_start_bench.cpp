// Start-up of the harmonics program on a laid-out main folder: the natal
// chart at activation, then the harmonic chart of the first "Рассчитать..."
// drawn on its tab.
#include "overton_window.h"
#include "qt_bench_main.h"
#include "start_bench_folder.h"

namespace {

void BM_Overton_Window_Start(benchmark::State& state) {
  static TBenchFolder folder({"TEXTS"}, QStringLiteral("Set_Harm.dat"));
  Run_Window_Start<TZ_OvertonForm>(state, [](TZ_OvertonForm& w) { w.BitBtn6Click(); });
}
BENCHMARK(BM_Overton_Window_Start)->Unit(benchmark::kMillisecond);

}  // namespace

ORVALIS_QT_BENCHMARK_MAIN()
