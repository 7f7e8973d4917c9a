// The printed pages of two charts when one of them has no houses (cast at
// Murmansk, where Placidus is refused): the cusps and lots of that chart
// show no position, distance, midpoint, speed, house, cusp line, numeral or
// degree, while every such cell of a chart with houses is filled.
#include <gtest/gtest.h>

#include <functional>

#include "chart_houses.h"
#include "double_chart_page.h"
#include "forecast_chart_page.h"
#include "forecast_pages.h"
#include "grid_pages.h"
#include "print_prims.h"
#include "message_box.h"
#include "qt_test_app.h"
#include "table_pages.h"
#include "two_chart_houseless.h"

namespace {

using two_chart_houseless::TAnchor;
using two_chart_houseless::TCells;
using two_chart_houseless::TPageCase;
using two_chart_houseless::TPair;
using houseless::Houseless_Entries;

TCells Distance_Cells(const TGridPageLayout& l, bool mutual) {
  return two_chart_houseless::Grid_Distance_Cells(l.first_row, mutual, l.blank_diagonal);
}

class HouselessTwoChartPagesTest : public two_chart_houseless::TPagesTest {};

// In every case the first chart of the pair is the natal chart, the second
// the return or forecast chart.

std::vector<TPageCase> Page_Cases() {
  const TAspectMatrix none{};
  std::vector<TPageCase> cases;
  for (TGridPageKind kind : {TGridPageKind::Return_Distances, TGridPageKind::Mutual_Distances}) {
    const bool mutual = kind == TGridPageKind::Mutual_Distances;
    cases.push_back({mutual ? "mutual distances" : "return distances",
                     [=](const TPair& p) {
                       return Print_Grid_Page(Grid_Page_Layout(kind), p.second.slot.Points, p.first.slot.Points,
                                              none, 1, 0, 0);
                     },
                     [=] { return Distance_Cells(Grid_Page_Layout(kind), mutual); }});
  }
  for (bool mutual : {false, true}) {
    cases.push_back({mutual ? "forecast mutual distances" : "forecast distances",
                     [=](const TPair& p) {
                       return Print_Forecast_Distances_Page(p.second.slot.Points, p.first.slot.Points,
                                                            p.second.person, p.first.person, mutual,
                                                            Profection_Words());
                     },
                     [=] { return Distance_Cells(Forecast_Distances_Layout(Profection_Words(), mutual), mutual); }});
  }
  // The midpoints of the Sun: the rows of the return's cusps and lots.
  cases.push_back({"midpoints of the Sun",
                   [](const TPair& p) {
                     return Print_Return_Midpoints_Page(Cycle_Header(1, 0), TMidpointPageStyle{},
                                                        p.second.slot.Points, p.first.slot.Points, 1, 1.0);
                   },
                   [] {
                     TCells cells;
                     for (int l : Houseless_Entries()) cells.second.push_back({4.3, 4.3 + 0.5 * (l - 1)});
                     return cells;
                   }});
  // The midpoints of the lot of Fortune: every row.
  cases.push_back({"midpoints of Fortune",
                   [](const TPair& p) {
                     return Print_Return_Midpoints_Page(Cycle_Header(17, 0), TMidpointPageStyle{},
                                                        p.second.slot.Points, p.first.slot.Points, 17, 1.0);
                   },
                   [] {
                     TCells cells;
                     for (int l = 1; l <= 43; ++l) cells.second.push_back({4.3, 4.3 + 0.5 * (l - 1)});
                     return cells;
                   }});
  cases.push_back({"lots",
                   [](const TPair& p) {
                     return Print_Return_Lots_Page(Cycle_Header(1, 0), TLotsPageStyle{}, p.second.slot.Lots,
                                                   p.second.slot.Lot_Aspects);
                   },
                   [] {
                     TCells cells;
                     for (int n = 1; n <= kLotCount; ++n) cells.second.push_back({6.3, 3.8 + 0.57 * (n - 1) + 0.15});
                     return cells;
                   }});
  // The ephemeris: positions and speeds of the lots, positions of the
  // cusps, the houses of both charts and the natal houses of the return
  // points.
  cases.push_back({"ephemeris",
                   [](const TPair& p) {
                     TEphemerisPageStyle style;
                     style.offer_stars = false;
                     THouseNumbers natal_houses{};
                     Houses_Of_Points(p.second.slot.Points, p.first.slot.Cusps, natal_houses);
                     return Print_Return_Ephemeris_Page(Cycle_Header(1, 0), style, p.second.slot.Points,
                                                        p.first.slot.Points, natal_houses, TStarTable{});
                   },
                   [] {
                     TCells cells;
                     const auto y = [](int m) { return 3.9 + 0.5 * (m - 1); };
                     for (int m : Houseless_Entries()) {
                       cells.first.push_back({6.2, y(m)});
                       cells.second.push_back({12.0, y(m)});
                       cells.second.push_back({18.3, y(m)});
                     }
                     for (int m : {17, 18}) {
                       cells.first.push_back({8.1, y(m)});
                       cells.second.push_back({14.5, y(m)});
                     }
                     for (int m = 1; m <= 31; ++m) {
                       cells.first.push_back({10.9, y(m)});
                       cells.second.push_back({17.3, y(m)});
                     }
                     for (int m = 1; m <= 43; ++m) cells.first.push_back({18.3, y(m)});
                     return cells;
                   }});
  // The chart page's cusp table and the lots in its ephemeris block.
  cases.push_back({"return chart page",
                   [](const TPair& p) {
                     return Print_Return_Chart_Page(Cycle_Header(1, 0), p.second.slot.Points, p.first.slot.Points,
                                                    p.second.slot.Cusps, p.first.slot.Cusps, true, true,
                                                    p.second.slot.Aspects, TAspectMatrix{});
                   },
                   [] {
                     const double y0 = Mainvar7().Page_Width_Cm + 0.7;
                     TCells cells;
                     for (int h = 1; h <= 12; ++h) {
                       cells.second.push_back({15.8, y0 + 0.3 + 0.4 * (h - 1)});
                       cells.first.push_back({17.8, y0 + 0.3 + 0.4 * (h - 1)});
                     }
                     for (int p = 17; p <= 18; ++p) cells.second.push_back({8.3, y0 + 0.5 * (p - 11)});
                     return cells;
                   }});
  return cases;
}

TEST_F(HouselessTwoChartPagesTest, CuspAndLotCellsAreEmptyForAChartWithoutHouses) {
  two_chart_houseless::Expect_Pages(printer, Page_Cases());
}

// The wheels of the two chart pages: cusp lines, numerals and cusp degrees
// of each ring. The natal ring stands outside the other.
struct TRing {
  int numerals = 0, degrees = 0, angular_lines = 0;
};

struct TWheelCase {
  const char* name;
  std::function<bool(const TPair&)> print;
  // The wheel's centre below half the page's width, the radius between
  // the two rings of numerals and degrees, the font of a cusp's degree and
  // the widths of the angular cusp lines of the natal and the inner chart.
  double centre_dy, ring_split;
  QString degree_font;
  int degree_size;
  int natal_width, inner_width;
};

std::vector<TWheelCase> Wheel_Cases() {
  return {{"return chart page",
           [](const TPair& p) {
             return Print_Return_Chart_Page(Cycle_Header(1, 0), p.second.slot.Points, p.first.slot.Points,
                                            p.second.slot.Cusps, p.first.slot.Cusps, false, false, TAspectMatrix{},
                                            TAspectMatrix{});
           },
           0.7, 7.0, QStringLiteral("Arial"), 7, 4, 5},
          {"forecast chart page",
           [](const TPair& p) {
             TForecastChartPageStyle style;
             style.header = Cycle_Header(1, 0);
             return Print_Forecast_Chart_Page(style, p.second.slot.Points, p.first.slot.Points, p.second.slot.Cusps,
                                              p.first.slot.Cusps, TAspectMatrix{}, TAspectMatrix{},
                                              Mainvar7().Settings);
           },
           1.3, 7.2, Glyph_Font_Name, 8, 4, 4}};
}

TEST_F(HouselessTwoChartPagesTest, WheelsDrawTheCuspsOfAChartWithHousesOnly) {
  const QStringList numerals = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
  for (const TWheelCase& c : Wheel_Cases()) {
    for (const TPair& pair : two_chart_houseless::Pairs()) {
      SCOPED_TRACE(std::string(c.name) + ", " + pair.name);
      printer.Clear();
      ASSERT_TRUE(c.print(pair));
      const TMainvar7& v = Mainvar7();
      const double cx = v.Page_Width_Cm / 2, cy = cx + c.centre_dy;
      TRing natal, inner;
      for (const TPrintRecord& r : printer.Of(TPrintOp::Text)) {
        const double radius = std::hypot(r.x1 - cx, r.y1 - cy);
        if (radius > cx) continue;  // the wheel only
        TRing& ring = radius > c.ring_split ? natal : inner;
        if (r.font.name == QStringLiteral("Arial") && r.font.size == 11 && numerals.contains(r.text.trimmed()))
          ++ring.numerals;
        bool digits = false;
        r.text.toInt(&digits);
        if (r.font.name == c.degree_font && r.font.size == c.degree_size && digits) ++ring.degrees;
      }
      for (const TPrintRecord& r : printer.Of(TPrintOp::Line)) {
        if (r.pen.width == c.natal_width) ++natal.angular_lines;
        if (r.pen.width == c.inner_width && c.inner_width != c.natal_width) ++inner.angular_lines;
      }
      EXPECT_EQ(natal.numerals, pair.first.houses ? 12 : 0);
      EXPECT_EQ(natal.degrees, pair.first.houses ? 12 : 0);
      EXPECT_EQ(inner.numerals, pair.second.houses ? 12 : 0);
      EXPECT_EQ(inner.degrees, pair.second.houses ? 12 : 0);
      if (c.inner_width != c.natal_width) {
        EXPECT_EQ(natal.angular_lines, pair.first.houses ? 4 : 0);
        EXPECT_EQ(inner.angular_lines, pair.second.houses ? 8 : 0);
      } else {
        EXPECT_EQ(natal.angular_lines, (pair.first.houses ? 4 : 0) + (pair.second.houses ? 4 : 0));
      }
    }
  }
}

}  // namespace
