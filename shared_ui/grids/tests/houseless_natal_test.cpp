// What the pages and grids of one chart show of a chart whose houses were
// refused: no cusp, lot, distance or midpoint of a point it does not have,
// no house 0 and no statistics by house; the same cells of a chart with
// houses are all filled.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "chart_info.h"
#include "chart_pages.h"
#include "houseless_probes.h"
#include "lots.h"
#include "natal_grids.h"
#include "printer.h"
#include "qt_test_app.h"
#include "qt_text.h"

using namespace houseless;

namespace {

constexpr double kWideOrb = 10.0;  // every midpoint of the Moscow chart has an aspect within it

// The aspects of a midpoints text that name the lot of fortune or fate.
QString Aspects_To_Lots(const QString& aspects) {
  // Each of lots 17 and 18 is checked at five angles, and each aspect-and-lot glyph pair found in
  // the text is appended.
  QString out;
  for (int lot : {17, 18})
    for (int angle : {0, 60, 90, 120, 180}) {
      const QString pair = Glyph_Char(Aspect_Glyphs[angle]) + Glyph_Char(Point_Glyphs[lot]);
      if (aspects.contains(pair)) out += pair;
    }
  return out;
}

// Probes each houseless entry's row against points 1..31, and the columns of 17 and 18 over all 43
// rows, skipping the diagonal. Positions are centimetres, 0.55 across and 0.52 down per entry.
TProbes Distance_Page() {
  const TMainvar7& v = Mainvar7();
  TPrinted page([&] { return Print_Aspect_Numbers_Page(v.Points_1); });
  TProbes out;
  const auto cell = [&](int k, int m) {
    if (k != m) out.push_back({Row("column", k) + Row(" row", m), page.At(1.9 + 0.55 * (k - 1), 3.7 + 0.52 * (m - 1))});
  };
  for (int m : Houseless_Entries())
    for (int k = 1; k <= 31; ++k) cell(k, m);
  for (int k : {17, 18})
    for (int m = 1; m <= 43; ++m) cell(k, m);
  return out;
}

TProbes Midpoints_Of_The_Sun_Page() {
  // Midpoints of point 1 at the wide orb.
  TPrinted page([] { return Print_Midpoints_Page(Mainvar7().Points_1, 1, kWideOrb); });
  TProbes out;
  QString to_lots;
  // Aspects to the lots are gathered from every row, but midpoint and aspect texts are probed only
  // for rows 17, 18 and the cusps 32..43.
  for (int i = 1; i <= 43; ++i) {
    const double y = 4.3 + 0.5 * (i - 1);
    to_lots += Aspects_To_Lots(page.At(7.3, y));
    if (i != 17 && i != 18 && i < 32) continue;
    out.push_back({Row("midpoint", i), page.At(4.3, y)});
    out.push_back({Row("aspects of midpoint", i), page.At(7.3, y)});
  }
  out.push_back({"aspects to the lots of fortune and fate", to_lots});
  return out;
}

TProbes Midpoints_Of_Fortune_Page() {
  TPrinted page([] { return Print_Midpoints_Page(Mainvar7().Points_1, 17, kWideOrb); });
  TProbes out;
  // With point 17 chosen, every row's midpoint is probed.
  for (int i = 1; i <= 43; ++i) out.push_back({Row("midpoint", i), page.At(4.3, 4.3 + 0.5 * (i - 1))});
  return out;
}

TProbes Ephemeris_Page() {
  TPrinted page([] { return Print_Ephemeris_Page(Mainvar7().Points_1); });
  TProbes out;
  // Rows stand 0.5 cm apart from 4.1 cm.
  const auto y = [](int j) { return 4.1 + 0.5 * (j - 1); };
  for (int j : Houseless_Entries()) out.push_back({Row("position", j), page.At(9.3, y(j))});
  for (int j : {17, 18}) out.push_back({Row("speed", j), page.At(11.9, y(j))});
  for (int j = 1; j <= 31; ++j) out.push_back({Row("house", j), page.At(16, y(j))});
  return out;
}

bool Print_Lots_Page_1() {
  const TMainvar7& v = Mainvar7();
  return Print_Lots_Page(v.Points_1, v.Lots_1, v.Lot_Aspects_1);
}
bool Print_Lot_Cusp_Page_1() {
  const TMainvar7& v = Mainvar7();
  return Print_Lot_Cusp_Aspects_Page(v.Points_1, v.Lots_1, v.Lot_Aspects_1);
}

// Lots stand 0.57 cm apart from 3.9 cm, at the same x on both lot pages.
TProbes Lot_Positions(const std::function<bool()>& print) {
  TPrinted page(print);
  TProbes out;
  for (int l = 1; l <= kLotCount; ++l) out.push_back({Row("lot", l), page.At(6.3, 3.9 + 0.57 * (l - 1))});
  return out;
}

TProbes Chart_Page() {
  const TMainvar7& v = Mainvar7();
  TPrinted page([&] { return Print_Chart_Page(v.Points_1, v.Person_1, v.Aspects_1, v.Cusps_1, "КАРТА"); });
  TProbes out;
  const double y0 = 20.2;  // under the wheel of a 20 cm page
  // House block lines stand 0.4 cm apart and are probed 0.1 cm below each line's start.
  for (int n = 1; n <= 12; ++n) out.push_back({Row("house block cusp", n), page.At(17.0, y0 + 0.4 * (n - 1) + 0.1)});
  for (int r : {7, 8}) out.push_back({Row("ephemeris block point", 10 + r), page.At(9.0, y0 + 0.5 * (r - 1))});
  QString numerals;
  // Collects every 12-point Arial text equal to a trimmed cusp numeral, so the probe lists which
  // numerals were printed.
  for (const TPrintRecord& r : page.printer.Of(TPrintOp::Text))
    for (int n = 1; n <= 12; ++n)
      if (r.font.name == "Arial" && r.font.size == 12 && r.text == To_QString(House_Numerals[n]).trimmed())
        numerals += r.text + " ";
  out.push_back({"cusp numerals on the ring", numerals});
  return out;
}

// The counts of the statistics by house: rows 12..20 of the table, in the
// columns that have a label above them.
template <typename TCount>
TProbes House_Statistics(TCount count) {
  // Only the even rows 12..20 hold counts. A column is probed when Info_Labels has a label at
  // index (row - 1) * kInfoCols + col.
  TProbes out;
  for (int row = 12; row <= 20; row += 2)
    for (int col = 1; col < kInfoCols; ++col)
      if (!Info_Labels[(row - 1) * kInfoCols + col].empty())
        out.push_back({Row("statistic row", row) + Row(" column", col), count(row, col)});
  return out;
}

TProbes Info_Page() {
  // The statistics are computed for 10 points before the page is printed.
  Compute_Chart_Info(10);
  TPrinted page([] { return Print_Info_Page(); });
  // Columns start 3.7 cm apart and are probed 0.3 cm in. Row 12 maps to 10.3 + 0.95 = 11.25 cm,
  // and row 20 maps to 15.05 cm.
  constexpr double kColumnStarts[5] = {1, 4.7, 8.4, 12.1, 15.8};
  // The second block's count rows stand 0.95 cm apart from 11.25 cm.
  return House_Statistics(
      [&](int row, int col) { return page.At(kColumnStarts[col] + 0.3, 10.3 + 0.95 * ((row - 10) / 2)); });
}

TProbes Info_Texts() {
  const TMainvar7& v = Mainvar7();
  // Builds the texts straight from chart 1's points and cusps, without going through the grid.
  const TInfoTexts texts = Chart_Info_Texts(v.Points_1, v.Cusps_1, 10);
  return House_Statistics([&](int row, int col) { return QString::fromStdString(texts[row * kInfoCols + col]); });
}

// A ready state at the wide orb, so only the chart's own gaps can leave a cell empty.
TCellContent Cell(TNatalGrid grid, int col, int row, int midpoint_point = 1) {
  TNatalGridState s;
  s.chart_ready = true;
  s.midpoint_point = midpoint_point;
  s.midpoint_orb = kWideOrb;
  return Natal_Cell(grid, col, row, Mainvar7(), s);
}
QString Cell_Of(TNatalGrid grid, int col, int row, int midpoint_point = 1) {
  return Cell_Text(Cell(grid, col, row, midpoint_point));
}

// Houseless entries are probed both as rows against every column and as columns against every row,
// skipping the diagonal.
TProbes Distance_Grid() {
  TProbes out;
  const auto cell = [&](int col, int row) {
    if (col != row) out.push_back({Row("column", col) + Row(" row", row), Cell_Of(TNatalGrid::Aspect_Numbers, col, row)});
  };
  for (int row : Houseless_Entries())
    for (int col = 1; col <= 43; ++col) cell(col, row);
  for (int col : Houseless_Entries())
    for (int row = 1; row <= 43; ++row) cell(col, row);
  return out;
}

TProbes Ephemeris_Grid() {
  TProbes out;
  for (int row : Houseless_Entries()) out.push_back({Row("position", row), Cell_Of(TNatalGrid::Ephemeris, 2, row)});
  for (int row : {17, 18}) out.push_back({Row("speed", row), Cell_Of(TNatalGrid::Ephemeris, 3, row)});
  for (int row = 1; row <= 31; ++row) out.push_back({Row("house", row), Cell_Of(TNatalGrid::Ephemeris, 5, row)});
  return out;
}

TProbes Midpoint_Grid_Of_The_Sun() {
  TProbes out;
  QString to_lots;
  // Lot aspects are gathered from all 31 rows, while only rows 17 and 18 are probed in full.
  for (int row = 1; row <= 31; ++row) to_lots += Aspects_To_Lots(Cell_Of(TNatalGrid::Midpoints, 2, row));
  for (int row : {17, 18})
    for (int col : {1, 2}) out.push_back({Row("row", row) + Row(" column", col), Cell_Of(TNatalGrid::Midpoints, col, row)});
  out.push_back({"aspects to the lots of fortune and fate", to_lots});
  return out;
}

TProbes Midpoint_Grid_Of(int lot) {
  TProbes out;
  for (int row = 1; row <= 31; ++row)
    for (int col : {1, 2}) out.push_back({Row("row", row) + Row(" column", col), Cell_Of(TNatalGrid::Midpoints, col, row, lot)});
  return out;
}

// Column 1 of the lot grid is each lot's position, matching what Lot_Positions reads from the
// pages.
TProbes Lot_Grid() {
  TProbes out;
  for (int row = 1; row <= kLotCount; ++row) out.push_back({Row("lot", row), Cell_Of(TNatalGrid::Lots, 1, row)});
  return out;
}

// The statistics are computed for 10 points first, as for the printed page, so grid and page probe
// the same texts.
TProbes Information_Grid() {
  Compute_Chart_Info(10);
  return House_Statistics([](int row, int col) { return Cell_Of(TNatalGrid::Information, col, row); });
}

TProbes House_Strength_Totals() {
  TProbes out;
  // Row 17 is the totals row, drawn even when 0 for a chart with houses.
  for (int col = 1; col <= 12; ++col) out.push_back({Row("total of house", col), Cell_Of(TNatalGrid::House_Strength, col, 17)});
  return out;
}

// Each case pairs a label with a probe builder; the first cases read printed pages and the later
// ones read the grids.
const std::vector<TBuilderCase> kBuilders = {
    {"АСПЕКТЫ - ЦИФРЫ", Distance_Page},
    {"МИДПОЙНТЫ of the Sun", Midpoints_Of_The_Sun_Page},
    {"МИДПОЙНТЫ of the lot of fortune", Midpoints_Of_Fortune_Page},
    {"ЭФЕМЕРИДЫ", Ephemeris_Page},
    {"ЖРЕБИИ", [] { return Lot_Positions(Print_Lots_Page_1); }},
    {"lot and cusp aspects page", [] { return Lot_Positions(Print_Lot_Cusp_Page_1); }},
    {"chart page", Chart_Page},
    {"ИНФОРМАЦИЯ page", Info_Page},
    {"cosmogram statistics", Info_Texts},
    {"distance grid", Distance_Grid},
    {"ephemeris grid", Ephemeris_Grid},
    {"midpoint grid of the Sun", Midpoint_Grid_Of_The_Sun},
    {"midpoint grid of the lot of fortune", [] { return Midpoint_Grid_Of(17); }},
    {"midpoint grid of the cross of fate", [] { return Midpoint_Grid_Of(18); }},
    {"lot grid", Lot_Grid},
    {"information grid", Information_Grid},
    {"house strength totals", House_Strength_Totals},
};

class HouselessNatalTest : public ::testing::Test {
 protected:
  // The shared program state is reset before and after each test, so a chart loaded by one test
  // does not carry into the next.
  void SetUp() override {
    Test_App();
    Reset_Mainvar7();
  }
  void TearDown() override { Reset_Mainvar7(); }
};

}  // namespace

TEST_F(HouselessNatalTest, EveryBuilderLeavesEmptyWhatAChartWithoutHousesLacks) {
  Expect_Builders(kBuilders, Load_Chart_1);
}

// Mars unavailable: the lots whose formula (or house ruler) needs it have no
// position on the lots page and in the lot grid; every other lot has one.
TEST_F(HouselessNatalTest, ALotNeedingAnUnavailablePointAloneShowsNoPosition) {
  TCastChart chart = Moscow_Chart();
  constexpr int kMarsEntry = 4, kMarsType = 5;
  chart.slot.Points[kMarsEntry].Unavailable = true;
  // Lots are recomputed from the changed points before the chart is loaded, so their positions
  // reflect the unavailable point.
  ASSERT_TRUE(Compute_Lots(chart.slot.Points, chart.slot.House_Rulers, chart.slot.Lots, chart.slot.Lot_Aspects));
  Load_Chart_1(chart);
  std::set<int> need_mars = {2, 8, 13, 21, 29};
  // Lot 20 joins the set only when House_Rulers[2] holds kMarsType.
  if (chart.slot.House_Rulers[2] == kMarsType) need_mars.insert(20);
  const TProbes page = Lot_Positions(Print_Lots_Page_1);
  const TProbes grid = Lot_Grid();
  ASSERT_EQ(page.size(), static_cast<std::size_t>(kLotCount));
  for (int l = 1; l <= kLotCount; ++l) {
    const bool shown = !need_mars.count(l);
    // Page and grid must agree: a lot's probe is non-blank exactly when the lot is outside
    // need_mars.
    for (const TProbes* probes : {&page, &grid})
      EXPECT_EQ(!(*probes)[l - 1].text.trimmed().isEmpty(), shown) << "lot " << l << " " << Lot_Names[l];
  }
}
