// The rectification program's ten-second step: the birth time moved by ten
// seconds and the directions computed (the natal chart of the new time, the
// directed chart, houses, cross aspects and star conjunctions; target below
// 1 ms), and the redraw of the direction wheel (target below 5 ms).
#include <benchmark/benchmark.h>

#include <QFontDatabase>
#include <QImage>

#include "chart.h"
#include "chart_test_support.h"
#include "directions.h"
#include "forecast_wheels.h"
#include "positions.h"
#include "qt_bench_main.h"
#include "settings_file.h"

namespace {

void Prepare() {
  static const bool font = QFontDatabase::addApplicationFont(QStringLiteral(ORVALIS_BIN_DIR "/Sigilla3.ttf")) >= 0;
  (void)font;
  Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
  Reset_Mainvar7();
  TMainvar7& v = Mainvar7();
  v.Settings = Default_Settings("Set_Rect.dat");
  v.Person_1 = chart_test::Moscow_1990_Person();
  Compute_Chart(v.Person_1, v.Settings.House_System, v.Settings, v.Charts[1]);
  Copy_Chart(v.Charts[1], v.Charts[2], v.Person_1, v.Person_2);
}

void BM_Direction_Ten_Second_Step(benchmark::State& state) {
  Prepare();
  TMainvar7& v = Mainvar7();
  TCalendarMoment birth{15, 6, 1990, 12, 30, 0};
  const TCalendarMoment event{1, 9, 2021};
  TDirection d;
  for (auto _ : state) {
    if (!Step_Ten_Seconds(birth.Hour, birth.Minute, birth.Second, true)) birth.Hour = 12;
    Compute_Directions(v, birth, event, d);
    benchmark::DoNotOptimize(v.Aspects_3[0][0]);
  }
}
BENCHMARK(BM_Direction_Ten_Second_Step)->Unit(benchmark::kMicrosecond);

// The wheel page at 1024x768 (about 830 x 690) and 1280x1024.
void BM_Direction_Wheel_Redraw(benchmark::State& state) {
  Prepare();
  TMainvar7& v = Mainvar7();
  TDirection d;
  Compute_Directions(v, {15, 6, 1990, 12, 30, 0}, {1, 9, 2021}, d);
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  QImage image(w, h, QImage::Format_RGB32);
  TWheelGlyphCentres centres;
  for (auto _ : state) {
    TCanvas canvas(image);
    Draw_Direction_Wheel(canvas, w, h, v.Points_1, v.Points_2, true, d.Life_Point, true, d.Arc_Text, 15, v.Aspects_3,
                         v.Cusps_2, v.Cusps_1, v.Settings, &centres);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_Direction_Wheel_Redraw)->Args({830, 690})->Args({1080, 940})->Unit(benchmark::kMillisecond);

}  // namespace

ORVALIS_QT_BENCHMARK_MAIN();
