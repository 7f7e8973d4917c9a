// The synastry's printed pages when one person's chart has no houses (born
// at Murmansk, where Placidus is refused): that chart's cusps and lots show
// no position, distance, speed, house or cusp degree, while every such cell
// of a chart with houses is filled.
#include <gtest/gtest.h>

#include <functional>

#include "message_box.h"
#include "notifier.h"
#include "qt_test_app.h"
#include "synastry_calc.h"
#include "synastry_pages.h"
#include "two_chart_houseless.h"

namespace {

using houseless::Houseless_Entries;
using two_chart_houseless::TCells;
using two_chart_houseless::TPageCase;
using two_chart_houseless::TPair;

class HouselessSynastryPagesTest : public two_chart_houseless::TPagesTest {};

// Person A, down the pages' rows, is the pair's second chart; person B,
// across them, its first.
struct TSynastry {
  TAspectMatrix cross{};
  THouseNumbers a_in_b{}, b_in_a{};
};

TSynastry Synastry_Of(const TPair& p) {
  TSynastry s;
  Compute_Synastry(p.second.slot.Points, p.first.slot.Points, Mainvar7().Settings, s.cross, s.a_in_b, s.b_in_a);
  return s;
}

const TSynastryType& Type() { return *Find_Synastry_Type("NP"); }

std::vector<TPageCase> Page_Cases() {
  std::vector<TPageCase> cases;
  cases.push_back({"distances",
                   [](const TPair& p) {
                     return Print_Synastry_Distance_Page(p.second.slot.Points, p.first.slot.Points,
                                                         Synastry_Of(p).cross, Type(), QStringLiteral("СИНАСТРИЯ"));
                   },
                   [] { return two_chart_houseless::Grid_Distance_Cells(3.8, true, false); }});
  // Each half of the ephemeris: positions of the cusps and lots, speeds of
  // the lots, the person's own houses and the houses in the partner's chart.
  cases.push_back({"ephemeris",
                   [](const TPair& p) {
                     const TSynastry s = Synastry_Of(p);
                     return Print_Synastry_Ephemeris_Page(p.second.slot.Points, p.first.slot.Points, s.a_in_b,
                                                          s.b_in_a, Type(), QStringLiteral("ЭФЕМЕРИДЫ"));
                   },
                   [] {
                     TCells cells;
                     const auto y = [](int m) { return 4.1 + 0.5 * (m - 1); };
                     struct THalf {
                       std::vector<two_chart_houseless::TAnchor>&own, &other;
                       double lon, speed, house, in_other;
                     } const halves[2] = {{cells.second, cells.first, 4.8, 6.85, 10.13, 11.15},
                                          {cells.first, cells.second, 11.9, 13.95, 17.25, 18.25}};
                     for (const THalf& h : halves) {
                       for (int m : Houseless_Entries()) {
                         h.own.push_back({h.lon, y(m)});
                         h.own.push_back({h.in_other, y(m)});
                       }
                       for (int m : {17, 18}) h.own.push_back({h.speed, y(m)});
                       for (int m = 1; m <= 31; ++m) h.own.push_back({h.house, y(m)});
                       for (int m = 1; m <= 43; ++m) h.other.push_back({h.in_other, y(m)});
                     }
                     return cells;
                   }});
  // The chart page's cusp table and the lots of its ephemeris block.
  cases.push_back({"chart page",
                   [](const TPair& p) {
                     return Print_Synastry_Chart_Page(p.second.slot.Points, p.first.slot.Points, p.second.slot.Cusps,
                                                      p.first.slot.Cusps, Synastry_Of(p).cross, Type(),
                                                      QStringLiteral("КАРТА"));
                   },
                   [] {
                     const double y0 = Mainvar7().Page_Width_Cm + 0.7;
                     TCells cells;
                     for (int k = 1; k <= 12; ++k) {
                       cells.second.push_back({15.75, y0 + 0.4 + 0.38 * (k - 1)});
                       cells.first.push_back({17.75, y0 + 0.4 + 0.38 * (k - 1)});
                     }
                     for (int p = 17; p <= 18; ++p) {
                       cells.second.push_back({10.5, y0 + 0.5 * (p - 9)});
                       cells.first.push_back({12.65, y0 + 0.5 * (p - 9)});
                     }
                     return cells;
                   }});
  return cases;
}

TEST_F(HouselessSynastryPagesTest, CuspAndLotCellsAreEmptyForAChartWithoutHouses) {
  two_chart_houseless::Expect_Pages(printer, Page_Cases());
}

}  // namespace
