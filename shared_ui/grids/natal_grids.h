// What the nine grids of a natal-type main window show, cell by cell: the
// aspect glyphs, the angular distances, the ephemeris, the star
// conjunctions, the midpoints of one point, the lots, the lot formulas, the
// house strength and the cosmogram statistics. Every cell is described from
// the program's state as it stands (nothing is kept), so a grid repainted
// after a new computation shows the new chart.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "grid_cells.h"

enum class TNatalGrid {
  Aspect_Glyphs,    // DrawGrid1, 44 x 44
  Aspect_Numbers,   // DrawGrid2, 44 x 44
  Information,      // DrawGrid3, 5 x 21
  Stars,            // DrawGrid4, 7 x 15
  Ephemeris,        // DrawGrid5, 6 x 44
  House_Strength,   // DrawGrid6, 13 x 18
  Lots,             // DrawGrid7, 45 x 30
  Lot_Formulas,     // DrawGrid8, 3 x 30
  Midpoints         // DrawGrid9, 3 x 32
};

// Window state the grids read besides the chart.
struct TNatalGridState {
  bool chart_ready = false;     // a chart has been computed (bodies stay blank before)
  int midpoint_point = 1;       // 1..31
  double midpoint_orb = 1.0;
  int info_point_count = 10;
  int text_raise = 0;           // ephemeris and star texts drawn this many pixels higher
  // Column 0 and the first head of the star grid (the program's look).
  TColor star_head_colour = kEphemerisHeaderColor;
};

TGridGeometry Natal_Grid_Geometry(TNatalGrid grid, int info_row_height = 27);

// The chart a window's grids show: its points, aspects, star table, lots,
// lot aspects and house scores, and the cosmogram texts of the information
// grid (Info_Texts, refreshed by the caller first).
struct TGridChart {
  const TChartPoints& points;
  const TAspectMatrix& aspects;
  const TStarTable& stars;
  const TLots& lots;
  const TLotAspects& lot_aspects;
  const THouseScores& house_scores;
  const std::array<std::string, 105>& info_texts;
};
// Chart 1 of the program's state.
TGridChart Grid_Chart_1(const TMainvar7& v);

// The entries of the list that chooses the midpoint point, points 1..31
// ("  Солнце" .. "  Vertex").
extern const std::array<const char*, 31> Midpoint_List_Names;
// The midpoint orb as its label shows it: one decimal, cut to four
// characters; a sum of tenths a hair below zero shows as "0.0".
QString Orb_Display_Text(double orb);

// The star grid as the two-chart windows (returns, profections) lay it out:
// 7 x 15 rows of 27 pixels of the natal star cells, column 0 and the first
// head in the header colour, the heads `head_y` pixels down and the first
// text of each body column at (x, y) of its cell. The defaults are the
// solar return window's places.
struct TStarGridPlaces {
  int head_y = 1;
  std::array<int, 7> x{5, 3, 3, 2, 3, 13, 2};
  std::array<int, 7> y{0, 2, 2, 2, 2, 2, 2};
};
TGridGeometry Two_Chart_Star_Geometry();
std::vector<TCellRule> Two_Chart_Star_Rules(const TStarGridPlaces& places = {});

// The content of cell (col, row) of a grid of one chart.
TCellContent Natal_Cell(TNatalGrid grid, int col, int row, const TGridChart& chart, const TNatalGridState& s);
// The same for chart 1 of the program's state.
TCellContent Natal_Cell(TNatalGrid grid, int col, int row, const TMainvar7& v, const TNatalGridState& s);
