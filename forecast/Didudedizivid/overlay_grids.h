// The grids of the overlay window: the ephemeris of the six charts (natal,
// solar return, directed, profected, progressed, transit) and the cross
// angles of a forecast chart (rows) with the natal chart (columns), as
// glyphs or as angular distances. Nothing shows in the bodies before the
// first overlay.
#pragma once

#include "grid_cells.h"
#include "mainvar7.h"

// 8 columns x 44 rows: name, glyph, then the six charts.
TGridGeometry Overlay_Ephemeris_Geometry();
TCellContent Overlay_Ephemeris_Cell(int col, int row, const TMainvar7& v, bool computed);

// 44 x 44, columns of `col_width` pixels, rows of 36.
TGridGeometry Overlay_Aspect_Geometry(int col_width);
// The glyph of the angle of cell [row - 1][col - 1] for the nine main angles;
// the other angles are not shown.
TCellContent Overlay_Aspect_Cell(int col, int row, const TAspectMatrix& cross, bool computed);
// The separation of forecast entry row - 1 and natal entry col - 1, 0..180.
TCellContent Overlay_Distance_Cell(int col, int row, const TChartPoints& forecast, const TChartPoints& natal,
                                   bool computed);
