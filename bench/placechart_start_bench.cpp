// Start-up of the relocation program on a laid-out main folder: the natal
// and the relocated chart (the same place until another is chosen).
#include "qt_bench_main.h"
#include "reloc_window.h"
#include "start_bench_folder.h"

namespace {

void BM_PlaceChart_Window_Start(benchmark::State& state) {
  static TBenchFolder folder({"TEXTS", "T_Reloc"}, QStringLiteral("Set_Relo.dat"));
  Run_Window_Start<TZ_RelocForm>(state);
}
BENCHMARK(BM_PlaceChart_Window_Start)->Unit(benchmark::kMillisecond);

}  // namespace

ORVALIS_QT_BENCHMARK_MAIN()
