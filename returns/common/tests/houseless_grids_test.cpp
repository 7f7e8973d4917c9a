// The return kit's grids and the daily Ascendant table when the natal or the
// return chart has no houses (cast at Murmansk, where Placidus is refused):
// that chart's cusps and lots show no position, speed, house, midpoint or
// aspect, while every such cell of a chart with houses is filled.
#include <gtest/gtest.h>

#include "chart_houses.h"
#include "daily_ascendant.h"
#include "houseless_probes.h"
#include "qt_test_app.h"
#include "return_grids.h"
#include "two_chart_houseless.h"

namespace {

using houseless::Houseless_Entries;
using two_chart_houseless::TAnchor;
using two_chart_houseless::TCells;
using two_chart_houseless::TPair;

// The program's state after a search: the natal chart (the pair's first)
// in chart 2, the return chart (its second) in chart 1.
void Put_Pair(const TPair& pair) {
  Reset_Mainvar7();
  TMainvar7& v = Mainvar7();
  v.Points_2 = pair.first.slot.Points;
  v.Points_1 = pair.second.slot.Points;
  v.Return_Houses = pair.second.slot.House_Numbers;
  Houses_Of_Points(v.Points_1, pair.first.slot.Cusps, v.Return_Natal_Houses);
}

QString Cell_Text(const TReturnGridLayout& layout, TReturnGrid grid, const TAnchor& a, const TReturnGridState& s) {
  return houseless::Cell_Text(
      Return_Grid_Cell(layout, grid, static_cast<int>(a.x), static_cast<int>(a.y), Mainvar7(), s));
}

TEST(HouselessReturnGrids, CuspAndLotCellsAreEmptyForAChartWithoutHouses) {
  Test_App();
  const TReturnGridLayout layout = Return_Grid_Layout(TReturnGridVariant::Solar);
  // The ephemeris grid (row = entry + 2): positions of the cusps and lots
  // and speeds of the lots of each chart, the natal houses (column 5), the
  // return houses (8) and the natal houses of the return points (9).
  TCells ephemeris;
  for (int r : Houseless_Entries()) {
    ephemeris.first.push_back({2, r + 1.0});
    ephemeris.second.push_back({7, r + 1.0});
    ephemeris.second.push_back({9, r + 1.0});
  }
  for (int r : {17, 18}) ephemeris.first.push_back({3, r + 1.0});
  for (int r = 1; r <= 31; ++r) {
    ephemeris.first.push_back({5, r + 1.0});
    ephemeris.second.push_back({8, r + 1.0});
  }
  for (int r = 1; r <= 43; ++r) ephemeris.first.push_back({9, r + 1.0});
  // The midpoint aspects of the Sun (the rows of the lots) and of the lot of
  // Fortune (every row), with an orb wide enough for every row to have some.
  TCells sun, fortune;
  for (int r : {17, 18}) sun.second.push_back({2, static_cast<double>(r)});
  for (int r = 1; r <= 31; ++r) fortune.second.push_back({2, static_cast<double>(r)});
  struct Case {
    const char* name;
    TReturnGrid grid;
    int point;
    const TCells& cells;
  } const cases[] = {{"ephemeris", TReturnGrid::Ephemeris, 1, ephemeris},
                     {"midpoints of the Sun", TReturnGrid::Midpoints, 1, sun},
                     {"midpoints of Fortune", TReturnGrid::Midpoints, 17, fortune}};
  for (const TPair& pair : two_chart_houseless::Pairs()) {
    Put_Pair(pair);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", " + pair.name);
      TReturnGridState state;
      state.ready = true;
      state.midpoint_point = c.point;
      state.midpoint_orb = 10;
      two_chart_houseless::Expect_Cells([&](const TAnchor& a) { return Cell_Text(layout, c.grid, a, state); },
                                        c.cells, pair);
    }
  }
}

// The daily Ascendant's aspects: an Ascendant on a cusp or a lot of a chart
// with houses is in conjunction with it; a chart without houses has no cusp
// or lot to meet, even where its cleared cusps would sit (0 degrees).
TEST(HouselessDailyAscendant, NoAspectToTheCuspsAndLotsOfAChartWithoutHouses) {
  const houseless::TCastChart moscow = houseless::Moscow_Chart();
  const std::string conjunction = Glyph_Text(Aspect_Glyphs[0]);
  for (const TPair& pair : two_chart_houseless::Pairs()) {
    SCOPED_TRACE(pair.name);
    struct Side {
      const houseless::TCastChart& chart;
      const char* mark;
    } const sides[2] = {{pair.first, "р"}, {pair.second, "с"}};
    const std::string on_cusp = Ascendant_Aspect_Text(moscow.slot.Cusps[1], pair.second.slot.Points,
                                                      pair.first.slot.Points);
    const std::string on_fortune = Ascendant_Aspect_Text(moscow.slot.Points[16].Longitude,
                                                         pair.second.slot.Points, pair.first.slot.Points);
    const std::string at_zero = Ascendant_Aspect_Text(0.0, pair.second.slot.Points, pair.first.slot.Points);
    for (const Side& s : sides) {
      EXPECT_EQ(on_cusp.find(conjunction + "1" + s.mark) != std::string::npos, s.chart.houses) << s.mark;
      EXPECT_EQ(on_fortune.find(conjunction + Glyph_Text(Point_Glyphs[17]) + s.mark) != std::string::npos,
                s.chart.houses)
          << s.mark;
      if (!s.chart.houses) EXPECT_EQ(at_zero.find(conjunction + "1" + s.mark), std::string::npos) << s.mark;
    }
  }
}

}  // namespace
