// Cells of the return window grids that the natal grids do not have: the
// aspects and the angular distances between the return chart (rows) and
// the natal chart (columns).
#pragma once

#include "mainvar7.h"
#include "natal_grids.h"

// Cell (col, row) of the 44 x 44 cross-aspect grid: the point headers as on
// the aspect grid, the aspect glyph of the cell of row - 1 and col - 1 once
// a return has been found.
TCellContent Cross_Aspect_Cell(int col, int row, const TAspectMatrix& cross, bool ready);

// Cell (col, row) of the 44 x 44 cross-distance grid: the distance of
// return entry row - 1 from natal entry col - 1, folded to 0..180 degrees,
// coloured by the phase of the cross aspect.
TCellContent Cross_Distance_Cell(int col, int row, const TChartPoints& return_points,
                                 const TChartPoints& natal_points, const TAspectMatrix& cross,
                                 bool ready);

// Cell (col, row) of the 3 x 32 midpoint grid of the return window: as the
// natal midpoint grid, with the aspects of each midpoint to the return
// points (marked "с") and then to the natal points (marked "р").
TCellContent Return_Midpoint_Cell(int col, int row, const TMainvar7& v, int point, double orb, bool ready);
