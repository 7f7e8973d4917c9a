// The transit pages when the natal or the transit chart has no houses
// (cast at Murmansk, where Placidus is refused): that chart's cusps and lots
// show no position, distance, speed or house, while every such cell of a
// chart with houses is filled.
#include <gtest/gtest.h>

#include <functional>

#include "chart_houses.h"
#include "forecast_pages.h"
#include "message_box.h"
#include "qt_test_app.h"
#include "transit_pages.h"
#include "two_chart_houseless.h"

namespace {

using houseless::Houseless_Entries;
using two_chart_houseless::TCells;
using two_chart_houseless::TPageCase;
using two_chart_houseless::TPair;

class HouselessTransitPagesTest : public two_chart_houseless::TPagesTest {};

// The natal chart is the pair's first chart, the transit chart its second.
std::vector<TPageCase> Page_Cases() {
  std::vector<TPageCase> cases;
  for (int mode : {0, 1}) {
    const bool mutual = mode == 1;
    cases.push_back({mutual ? "mutual distances" : "transit distances",
                     [=](const TPair& p) {
                       return Print_Transit_Distances_Page(p.second.slot.Points, p.first.slot.Points, mode);
                     },
                     [=] {
                       const TGridPageLayout l = Forecast_Distances_Layout(TForecastWords{}, mutual);
                       return two_chart_houseless::Grid_Distance_Cells(l.first_row, mutual, l.blank_diagonal);
                     }});
  }
  // Each half: positions of the cusps and lots, speeds of the lots, the
  // houses; then the natal houses of the transit points.
  cases.push_back({"ephemeris",
                   [](const TPair& p) {
                     Houses_Of_Points(p.second.slot.Points, p.first.slot.Cusps, Mainvar7().Return_Natal_Houses);
                     return Print_Transit_Ephemeris_Page(p.second.slot.Points, p.first.slot.Points);
                   },
                   [] {
                     TCells cells;
                     const auto y = [](int l) { return 4.3 + 0.5 * (l - 1); };
                     struct THalf {
                       std::vector<two_chart_houseless::TAnchor>& own;
                       double lon, speed, house;
                     } const halves[2] = {{cells.first, 6.1, 8.5, 11.3}, {cells.second, 12.2, 14.6, 17.4}};
                     for (const THalf& h : halves) {
                       for (int l : Houseless_Entries()) h.own.push_back({h.lon, y(l)});
                       for (int l : {17, 18}) h.own.push_back({h.speed, y(l)});
                       for (int l = 1; l <= 31; ++l) h.own.push_back({h.house, y(l)});
                     }
                     for (int l = 1; l <= 43; ++l) cells.first.push_back({18.4, y(l)});
                     for (int l : Houseless_Entries()) cells.second.push_back({18.4, y(l)});
                     return cells;
                   }});
  return cases;
}

TEST_F(HouselessTransitPagesTest, CuspAndLotCellsAreEmptyForAChartWithoutHouses) {
  two_chart_houseless::Expect_Pages(printer, Page_Cases());
}

}  // namespace
