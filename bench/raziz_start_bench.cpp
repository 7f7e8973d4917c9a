// Start-up of the natal program on a laid-out main folder.
#include "qt_bench_main.h"
#include "raziz_window.h"
#include "start_bench_folder.h"

namespace {

void BM_Raziz_Window_Start(benchmark::State& state) {
  static TBenchFolder folder({"TEXTS", "T_Raziz"}, QStringLiteral("Set_Rezu.dat"));
  Run_Window_Start<TZ_NatalForm>(state);
}
BENCHMARK(BM_Raziz_Window_Start)->Unit(benchmark::kMillisecond);

}  // namespace

ORVALIS_QT_BENCHMARK_MAIN()
