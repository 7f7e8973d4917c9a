/*
 * Tests the planet statistics table that Chart_Info_Texts builds from points and cusps, and the
 * Compute_Chart_Info wrapper that stores it in the shared state. The table is flat, kInfoCols
 * cells per row, with label rows alternating with count rows and one empty separator row. The
 * tests check the counts of a fixed chart with 10 and 12 counted points, check that every grouping
 * adds up to the number of counted planets on crowded charts, and check that houses come from the
 * cusps rather than from stored house fields.
 */
#include "chart_info.h"

#include "chart.h"
#include "chart_fixture.h"
#include "positions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace chart_fixture;

namespace {

// Slices row r out of the flat table: cells r*kInfoCols up to but not including (r+1)*kInfoCols.
std::vector<std::string> Row(const TInfoTexts& texts, int r) {
  return std::vector<std::string>(texts.begin() + r * kInfoCols, texts.begin() + (r + 1) * kInfoCols);
}

// std::stoi throws on an empty cell, so Count is only applied to columns that hold a number.
int Count(const TInfoTexts& texts, int r, int c) { return std::stoi(texts[r * kInfoCols + c]); }

TEST(ChartInfo, CountsOfTheFixedChart) {
  const TChart chart = Fixed_Chart();
  const TInfoTexts texts = Chart_Info_Texts(chart.points, chart.cusps, 10);
  using R = std::vector<std::string>;
  // Sun Ari h1, Moon Can h4, Mercury Ari h1, Venus Pis h12, Mars Lib h7,
  // Jupiter Sag h9, Saturn Aqu h11, Uranus Tau h2, Neptune Leo h5, Pluto Cap h10.
  EXPECT_EQ(Row(texts, 1), (R{"в стихиях", "4", "2", "2", "2"}));
  EXPECT_EQ(Row(texts, 3), (R{"ратах качества", "5", "3", "2", ""}));
  EXPECT_EQ(Row(texts, 5), (R{"в зонах", "4", "2", "4", ""}));
  EXPECT_EQ(Row(texts, 7), (R{"в знаках", "6", "4", "", ""}));
  EXPECT_EQ(Row(texts, 9), (R{"рантах Зодиака", "3", "2", "2", "3"}));
  EXPECT_EQ(Row(texts, 12), (R{"в домах", "5", "3", "2", ""}));
  EXPECT_EQ(Row(texts, 14), (R{"в полусферах", "6", "4", "5", "5"}));
  EXPECT_EQ(Row(texts, 16), (R{"рантах домов", "3", "2", "2", "3"}));
  EXPECT_EQ(Row(texts, 18), (R{"в зонах", "4", "2", "4", ""}));
  EXPECT_EQ(Row(texts, 20), (R{"тригонах домов", "4", "2", "2", "2"}));
  // Chiron (Aries, house 1) and Proserpina (Virgo, house 6) join with 12.
  const TInfoTexts twelve = Chart_Info_Texts(chart.points, chart.cusps, 12);
  // Chiron in Aries raises fire from 4 to 5.
  EXPECT_EQ(Row(twelve, 1), (R{"в стихиях", "5", "3", "2", "2"}));
  // Chiron in house 1 makes eastern 6→7, Proserpina in house 6 makes western 4→5, and both lie
  // below the horizon, so that column goes 5→7.
  EXPECT_EQ(Row(twelve, 14), (R{"в полусферах", "7", "5", "5", "7"}));
}

TEST(ChartInfo, LabelRowsAndTheEmptySeparator) {
  const TChart chart = Fixed_Chart();
  const TInfoTexts texts = Chart_Info_Texts(chart.points, chart.cusps, 10);
  using R = std::vector<std::string>;
  EXPECT_EQ(Row(texts, 0), (R{"Планет ", "Огонь", "Земля", "Воздух", "Вода"}));
  EXPECT_EQ(Row(texts, 2), (R{"Планет в квад-", "В кардинальном", "В фиксированном", "В мутабельном", ""}));
  EXPECT_EQ(Row(texts, 4), (R{"Планет ", "Творчества", "Стабильности", "Трансформации", ""}));
  EXPECT_EQ(Row(texts, 6), (R{"Планет ", "В мужских", "В женских", "", ""}));
  EXPECT_EQ(Row(texts, 8), (R{"Планет в квад- ", "I  Интуиция", "II  Эмоции", "III  Восприятие", "IV  Мышление"}));
  // Row 10 is the separator, blank in every column.
  EXPECT_EQ(Row(texts, 10), (R{"", "", "", "", ""}));
  EXPECT_EQ(Row(texts, 11), (R{"Планет ", "Угловых", "Следующих", "Падающих", ""}));
  EXPECT_EQ(Row(texts, 13), (R{"Планет ", "В восточной", "В западной", "Над горизонтом", "Под горизонтом"}));
  EXPECT_EQ(Row(texts, 15), (R{"Планет в квад-", "В I", "Во II", "В III", "В IV"}));
  EXPECT_EQ(Row(texts, 17), (R{"Планет ", "Творчества", "Стабильности", "Трансформации", ""}));
  EXPECT_EQ(Row(texts, 19), (R{"Планет в", "Жизни", "Деятельности", "Связи", "Трансформации"}));
  // Label rows keep their labels whole, count rows the end of the heading.
  for (int r : {0, 2, 4, 6, 8, 10, 11, 13, 15, 17, 19}) {
    for (int c = 0; c < kInfoCols; ++c) EXPECT_EQ(texts[r * kInfoCols + c], Info_Labels[r * kInfoCols + c]) << r;
  }
  // Count rows keep only their heading cell from Info_Labels; the other cells are counts.
  for (int r : {1, 3, 5, 7, 9, 12, 14, 16, 18, 20}) EXPECT_EQ(texts[r * kInfoCols], Info_Labels[r * kInfoCols]);
}

TEST(ChartInfo, EveryStatisticAddsUpToTheCountedPlanets) {
  // Charts whose planets crowd a few signs and houses, so that most groups
  // stay empty and print "0".
  struct TCase {
    double spread;  // degrees between consecutive planets
    double start;
  };
  // Spread 0 stacks all planets at 359.9 in one sign; 37 from 355 wraps around the circle; 29.9
  // from 0 walks roughly one sign per planet.
  const TCase cases[] = {{1.0, 3.0}, {37.0, 355.0}, {29.9, 0.0}, {0.0, 359.9}};
  for (const TCase& c : cases) {
    TChart chart = Fixed_Chart();
    // fmod keeps longitudes below 360, e.g. 355 + 37·1 = 392 becomes 32.
    for (int e = 0; e < 12; ++e) Set_Longitude(chart.points[e], std::fmod(c.start + c.spread * e, 360.0));
    for (int n : {10, 12}) {
      const TInfoTexts texts = Chart_Info_Texts(chart.points, chart.cusps, n);
      struct TSum {
        int row, columns;
      };
      // Each count row with its number of count columns; the columns past them must stay empty.
      // Row 14 is left out because each planet is counted twice there.
      for (const TSum s : {TSum{1, 4}, TSum{3, 3}, TSum{5, 3}, TSum{7, 2}, TSum{9, 4}, TSum{12, 3}, TSum{16, 4},
                           TSum{18, 3}, TSum{20, 4}}) {
        int sum = 0;
        for (int col = 1; col <= s.columns; ++col) sum += Count(texts, s.row, col);
        EXPECT_EQ(sum, n) << "row " << s.row << " spread " << c.spread;
        for (int col = s.columns + 1; col <= 4; ++col) EXPECT_EQ(texts[s.row * kInfoCols + col], "");
      }
      // East plus west and above plus below each cover every counted planet once.
      EXPECT_EQ(Count(texts, 14, 1) + Count(texts, 14, 2), n);
      EXPECT_EQ(Count(texts, 14, 3) + Count(texts, 14, 4), n);
    }
  }
}

TEST(ChartInfo, HousesComeFromTheCuspsAndTheChartIsLeftAsItIs) {
  Reset_Mainvar7();
  TMainvar7& state = Mainvar7();
  const TChart chart = Fixed_Chart();
  state.Points_1 = chart.points;
  state.Cusps_1 = chart.cusps;
  // Stale house fields and house numbers that the statistics must neither
  // use nor overwrite.
  for (int e = 0; e <= 30; ++e) state.Points_1[e].House = 12;
  // House_Numbers filled with 7 must come out untouched, so the statistics may not write them.
  state.House_Numbers.fill(7);
  const TChartPoints before = state.Points_1;
  // The separator cell is seeded with "old" to prove the computation rewrites it to empty.
  state.Info_Texts[10 * kInfoCols] = "old";

  Compute_Chart_Info(10);

  // Sun h1, Moon h4, Mercury h1, Mars h7 and Pluto h10 give 5 angular planets, which is only
  // possible if the houses come from the cusps and not from the stale 12s.
  EXPECT_EQ(state.Info_Texts[12 * kInfoCols + 1], "5");  // angular houses from the cusps, not house 12
  EXPECT_EQ(state.Info_Texts[10 * kInfoCols], "");
  for (int e = 0; e < kChartEntries; ++e) EXPECT_EQ(state.Points_1[e].House, before[e].House) << e;
  for (int h : state.House_Numbers) EXPECT_EQ(h, 7);
  Reset_Mainvar7();
}

TEST(ChartInfo, ComputedChartCountsAgreeWithItsHouses) {
  // 14.03.1990 12:00 UT at 30°19' E, 59°57' N, Placidus, all orbs 5.
  Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
  TInData person;
  person.Coords = " 30°19’ВД  59°57’СШ";
  person.DayNumber = 2447965.0 - 2415020.0;
  TChartSettings settings;
  for (auto& row : settings.Orbs) row.fill(5.0);
  TChartSlot chart;
  ASSERT_TRUE(Compute_Chart(person, 0, settings, chart));
  const THouseNumbers& houses = chart.House_Numbers;
  const TInfoTexts texts = Chart_Info_Texts(chart.Points, chart.Cusps, 12);
  int angular = 0, eastern = 0, fire = 0;
  for (int e = 0; e < 12; ++e) {
    // Houses 1, 4, 7 and 10 give (h−1)%3 == 0, eastern means houses 10–12 and 1–3, and fire signs
    // 1, 5 and 9 give (s−1)%4 == 0.
    angular += (houses[e] - 1) % 3 == 0 ? 1 : 0;
    eastern += (houses[e] <= 3 || houses[e] >= 10) ? 1 : 0;
    fire += (chart.Points[e].Sign - 1) % 4 == 0 ? 1 : 0;
  }
  EXPECT_EQ(Count(texts, 12, 1), angular);
  EXPECT_EQ(Count(texts, 14, 1), eastern);
  EXPECT_EQ(Count(texts, 1, 1), fire);
}

}  // namespace
