// A country click in the place window on the shipped atlases: the atlas read
// again, the country's cities listed and the list drawn, for the longest
// lists (the United States' central zone, European Russia) and a short one.
#include <QListWidget>
#include <QTemporaryDir>

#include "mainvar7.h"
#include "place_form.h"
#include "qt_bench_main.h"
#include "registry.h"

namespace {

void BM_Place_Country_Click(benchmark::State& state, int region, const char* country) {
  QTemporaryDir reg;
  Registry_Use_Folder(reg.path());  // no folders in the registry: Sys_Dir stays
  Reset_Mainvar7();
  Mainvar7().Sys_Dir = ORVALIS_SOURCE_DIR "/data/System/";
  TInput2Form form;
  form.show();
  form.Region_Click(region);
  if (!form.Choose_Country(QString::fromUtf8(country))) {
    state.SkipWithError("country not in the atlas");
    return;
  }
  for (auto _ : state) {
    form.Country_Click();
    form.City_List()->repaint();
  }
  state.counters["cities"] = form.City_List()->count();
  form.Cancel_Click();
  Registry_Use_Folder(QString());
}
BENCHMARK_CAPTURE(BM_Place_Country_Click, usa_chicago, 4, "США (Чикаго)")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Place_Country_Click, cis_russia_moscow, 2, "Россия (Москва)")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Place_Country_Click, russia_samara, 1, "Россия (Самара)")->Unit(benchmark::kMillisecond);

}  // namespace

ORVALIS_QT_BENCHMARK_MAIN()
