// What the grids of a solar or lunar return window show after a search:
// each grid's columns, the two-chart ephemeris with the natal and the
// return chart side by side, and a distance of a return point from a natal
// point.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "draw_grid.h"
#include "return_window.h"
#include "time_angles.h"

namespace two_chart_grids {

inline QString Text_Of(const TCellContent& cell) { return cell.texts.empty() ? QString() : cell.texts[0].text; }

inline void Expect_Two_Chart_Grids(const TReturnWindow& w, const QString& return_heading, const QString& house_heading,
                                   const std::vector<int>& ephemeris_widths) {
  const TMainvar7& v = Mainvar7();
  for (const TDrawGrid* g : w.Aspect_Grids) EXPECT_EQ(g->Col_Count(), 44);
  EXPECT_EQ(w.Star_Grid->Col_Count(), 7);
  const int minor_cols[4] = {3, 45, 3, 13};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.Minor_Grids[static_cast<std::size_t>(i)]->Col_Count(), minor_cols[i]) << i;
  // The ephemeris of both charts: ten columns, the natal chart left of the
  // spacer, the return chart right of it.
  const TDrawGrid* e = w.Ephemeris_Grid;
  ASSERT_EQ(e->Col_Count(), static_cast<int>(ephemeris_widths.size()));
  for (int c = 0; c < e->Col_Count(); ++c) EXPECT_EQ(e->Col_Width(c), ephemeris_widths[static_cast<std::size_t>(c)]) << c;
  EXPECT_EQ(e->Row_Count(), 45);
  EXPECT_EQ(Text_Of(w.Grid_Cell(e, 2, 1)), QStringLiteral("  радикса"));
  EXPECT_EQ(Text_Of(w.Grid_Cell(e, 7, 1)), return_heading);
  EXPECT_EQ(Text_Of(w.Grid_Cell(e, 8, 1)), house_heading);
  EXPECT_EQ(Text_Of(w.Grid_Cell(e, 9, 1)), QStringLiteral("рад."));
  // Row 3: the Moon of each chart.
  EXPECT_EQ(Text_Of(w.Grid_Cell(e, 2, 3)), QString::fromStdString(Lon_To_Zodiac_Long_Text(v.Points_2[1].Longitude)));
  EXPECT_EQ(Text_Of(w.Grid_Cell(e, 7, 3)), QString::fromStdString(Lon_To_Zodiac_Long_Text(v.Points_1[1].Longitude)));
  EXPECT_NE(v.Points_1[1].Longitude, v.Points_2[1].Longitude);
  EXPECT_EQ(Text_Of(w.Grid_Cell(e, 5, 3)), QString::asprintf("%2d", v.Points_2[1].House));
  EXPECT_EQ(Text_Of(w.Grid_Cell(e, 8, 3)), QString::asprintf("%2d", v.Return_Houses[1]));
  EXPECT_EQ(Text_Of(w.Grid_Cell(e, 9, 3)), QString::asprintf("%2d", v.Return_Natal_Houses[1]));
  // The return Sun against the natal Moon.
  double d = std::fabs(v.Points_1[0].Longitude - v.Points_2[1].Longitude);
  if (d > 180) d = 360 - d;
  EXPECT_EQ(Text_Of(w.Grid_Cell(w.Aspect_Grids[3], 2, 1)), QString::asprintf("%5.1f", d));
}

}  // namespace two_chart_grids
