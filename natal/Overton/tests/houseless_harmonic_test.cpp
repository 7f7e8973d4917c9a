// What the harmonics program's own grids and pages show of a natal chart
// whose houses were refused: no house 0, no lot or cusp position, speed or
// distance; the same cells of a chart with houses are all filled.
#include <gtest/gtest.h>

#include <functional>

#include "chart_houses.h"
#include "harmonic_chart.h"
#include "harmonic_grids.h"
#include "harmonic_pages.h"
#include "houseless_probes.h"
#include "qt_test_app.h"

using namespace houseless;

namespace {

constexpr int kOrder = 5;

// The rows of the harmonic columns: the points, the Vertex and the four angles.
std::vector<int> Harmonic_Rows() {
  std::vector<int> rows;
  for (int r = 1; r <= 32; ++r) rows.push_back(r);
  for (int r : {35, 38, 41}) rows.push_back(r);
  return rows;
}

// The natal chart in slot 2 and its harmonic of order 5 in slot 1, with
// the harmonic points' houses among the natal cusps, as the window holds
// them.
void Load_Harmonic(const TCastChart& natal) {
  Load_Chart_1(natal);
  TMainvar7& v = Mainvar7();
  v.Charts[2] = natal.slot;
  Harmonic_Chart(v.Points_2, kOrder, v.Points_1, v.Cusps_1);
  Houses_Of_Points(v.Points_1, v.Cusps_2, v.House_Numbers_3);
}

TProbes Ephemeris_Grid() {
  const THarmonicGridState ready{true, true};
  const auto cell = [&](int col, int row) { return Cell_Text(Harmonic_Ephemeris_Cell(col, row, Mainvar7(), ready)); };
  TProbes out;
  for (int row : Houseless_Entries()) out.push_back({Row("natal position", row), cell(2, row)});
  for (int row : {17, 18}) out.push_back({Row("natal speed", row), cell(3, row)});
  for (int row = 1; row <= 31; ++row) out.push_back({Row("natal house", row), cell(5, row)});
  for (int row : Harmonic_Rows()) out.push_back({Row("house of the harmonic point", row), cell(7, row)});
  return out;
}

TProbes Ephemeris_Page() {
  TPrinted page([] { return Print_Harmonic_Ephemeris_Page(Mainvar7().Points_1, kOrder); });
  const auto y = [](int j) { return 4.1 + 0.5 * (j - 1); };
  TProbes out;
  for (int j : Houseless_Entries()) out.push_back({Row("natal position", j), page.At(7.3, y(j))});
  for (int j : {17, 18}) out.push_back({Row("natal speed", j), page.At(9.9, y(j))});
  for (int j = 1; j <= 31; ++j) out.push_back({Row("natal house", j), page.At(14, y(j))});
  for (int j : Harmonic_Rows()) out.push_back({Row("house of the harmonic point", j), page.At(18, y(j))});
  return out;
}

TProbes Distance_Grid() {
  const THarmonicGridState ready{true, true};
  TProbes out;
  for (int lot : {17, 18})
    for (int other = 1; other <= 31; ++other) {
      if (other == lot) continue;
      out.push_back({Row("row", lot) + Row(" column", other),
                     Cell_Text(Harmonic_Distance_Cell(other, lot, Mainvar7(), ready))});
      out.push_back({Row("column", lot) + Row(" row", other),
                     Cell_Text(Harmonic_Distance_Cell(lot, other, Mainvar7(), ready))});
    }
  return out;
}

TProbes Distance_Page() {
  TPrinted page([] { return Print_Harmonic_Numbers_Page(Mainvar7().Points_1, Mainvar7().Aspects_1, kOrder); });
  // Cells 0.15 under the heads' rule at 3.85 cm, 0.52 apart.
  const auto at = [&](int k, int m) { return page.At(1.9 + 0.55 * (k - 1), 4.0 + 0.52 * (m - 1)); };
  TProbes out;
  for (int lot : {17, 18})
    for (int other = 1; other <= 31; ++other) {
      if (other == lot) continue;
      out.push_back({Row("row", lot) + Row(" column", other), at(other, lot)});
      out.push_back({Row("column", lot) + Row(" row", other), at(lot, other)});
    }
  return out;
}

const std::vector<TBuilderCase> kBuilders = {
    {"harmonic ephemeris grid", Ephemeris_Grid},
    {"harmonic ephemeris page", Ephemeris_Page},
    {"harmonic distance grid", Distance_Grid},
    {"harmonic distance page", Distance_Page},
};

}  // namespace

TEST(HouselessHarmonic, EveryBuilderLeavesEmptyWhatAChartWithoutHousesLacks) {
  Test_App();
  Expect_Builders(kBuilders, Load_Harmonic);
}
