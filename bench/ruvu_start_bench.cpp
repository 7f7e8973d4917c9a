// Start-up of the marriage chart program on a laid-out main folder, and the
// chart on screen after the first "Рассчитать...".
#include "qt_bench_main.h"
#include "ruvu_window.h"
#include "start_bench_folder.h"

namespace {

void BM_Ruvu_Window_Start(benchmark::State& state) {
  static TBenchFolder folder({"TEXTS", "T_Ruvu", "T_Raziz"}, QStringLiteral("Set_Ruvu.dat"));
  Run_Window_Start<TZ_RuvuForm>(state, [](TZ_RuvuForm& w) { w.BitBtn6Click(); });
}
BENCHMARK(BM_Ruvu_Window_Start)->Unit(benchmark::kMillisecond);

}  // namespace

ORVALIS_QT_BENCHMARK_MAIN()
