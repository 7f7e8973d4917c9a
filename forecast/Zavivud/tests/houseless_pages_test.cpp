// The profection ephemeris page when the natal or the profected chart has no
// houses (cast at Murmansk, where Placidus is refused): that chart's cusps
// and lots show no position, speed or house, while every such cell of a
// chart with houses is filled.
#include <gtest/gtest.h>

#include "chart_houses.h"
#include "two_chart_houseless.h"
#include "zavivud_pages.h"

namespace {

using houseless::Houseless_Entries;
using two_chart_houseless::TCells;
using two_chart_houseless::TPair;

class HouselessProfectionPagesTest : public two_chart_houseless::TPagesTest {};

// The natal chart is the pair's first chart, the profected chart its
// second: its houses among its own cusps and among the natal cusps.
TEST_F(HouselessProfectionPagesTest, CuspAndLotCellsAreEmptyForAChartWithoutHouses) {
  two_chart_houseless::Expect_Pages(
      printer, {{"ephemeris",
                 [](const TPair& pair) {
                   // The program's state after a search, and nothing else.
                   Reset_Mainvar7();
                   TMainvar7& v = Mainvar7();
                   v.Points_3 = pair.first.slot.Points;
                   v.Points_1 = pair.second.slot.Points;
                   v.Profection_Houses = pair.second.slot.House_Numbers;
                   Houses_Of_Points(v.Points_1, pair.first.slot.Cusps, v.Search_Natal_Houses);
                   return Print_Profection_Ephemeris_Page();
                 },
                 [] {
                   TCells cells;
                   const auto y = [](int m) { return 4.3 + 0.5 * (m - 1); };
                   for (int m : Houseless_Entries()) {
                     cells.first.push_back({6.2, y(m)});
                     cells.second.push_back({12.0, y(m)});
                     cells.second.push_back({15.2, y(m)});
                   }
                   for (int m : {17, 18}) cells.first.push_back({8.2, y(m)});
                   for (int m = 1; m <= 31; ++m) {
                     cells.first.push_back({11.0, y(m)});
                     cells.second.push_back({14.2, y(m)});
                   }
                   for (int m = 1; m <= 43; ++m) cells.first.push_back({15.2, y(m)});
                   return cells;
                 }}});
}

}  // namespace
