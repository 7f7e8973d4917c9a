// What the nine grids of a natal-type main window show, cell by cell: the
// aspect glyphs, the angular distances, the ephemeris, the star
// conjunctions, the midpoints of one point, the lots, the lot formulas, the
// house strength and the cosmogram statistics. Every cell is described from
// the program's state as it stands (nothing is kept), so a grid repainted
// after a new computation shows the new chart.
#pragma once

#include <QRect>
#include <QString>
#include <vector>

#include "canvas.h"
#include "mainvar7.h"
#include "paint_types.h"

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

// Header and background colours (Windows colour values).
inline constexpr TColor kHeaderColor = 14281171;
inline constexpr TColor kEphemerisHeaderColor = 15200740;
inline constexpr TColor kStarHeaderColor = 14155007;
inline constexpr TColor kStrengthTotalColor = 13163710;

// Window state the grids read besides the chart.
struct TNatalGridState {
  bool chart_ready = false;     // a chart has been computed (bodies stay blank before)
  int midpoint_point = 1;       // 1..31
  double midpoint_orb = 1.0;
  int info_point_count = 10;
  int text_raise = 0;           // ephemeris and star texts drawn this many pixels higher
};

struct TCellText {
  int x = 0, y = 0;  // from the cell's top-left corner
  QString text;
  TFontSpec font;
};

struct TCellContent {
  TColor background = Color_White;
  std::vector<TCellText> texts;
};

// Geometry of a grid: counts, fixed row/column, widths, row height.
struct TGridGeometry {
  int cols = 0, rows = 0;
  bool fixed = true;  // row 0 and column 0 fixed
  std::vector<int> widths;
  int row_height = 0;
};
TGridGeometry Natal_Grid_Geometry(TNatalGrid grid, int info_row_height = 27);

// The content of cell (col, row). The information grid reads Info_Texts as
// they stand (the caller refreshes them first).
TCellContent Natal_Cell(TNatalGrid grid, int col, int row, const TMainvar7& v, const TNatalGridState& s);

// Fills the cell with its background and draws its texts with a clear brush.
void Paint_Cell(TCanvas& canvas, const QRect& rect, const TCellContent& content);

// Text of a glyph-font byte, and of a UTF-8 string.
QString Glyph(unsigned char code);
