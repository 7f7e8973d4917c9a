// The aspect grids of two charts. The pair grids (the composite and a
// person, two persons of a synastry): 44 x 44 cells whose rows are the
// entries of one chart and whose columns are the entries of the other; heads
// show the point glyphs and the cusp numerals, cells the aspect glyph of the
// pair in blue or the angular distance of the pair. The cross grids of a
// chart against the natal chart: the same heads as the natal aspect grids,
// cells coloured by the phase of the cross aspect.
#pragma once

#include "grid_cells.h"
#include "mainvar7.h"

struct TCrossGrid {
  const TChartPoints& rows;
  const TChartPoints& cols;
  const TAspectMatrix& aspects;  // [row entry][column entry]
  bool ready = false;            // the charts have been computed (cells stay blank before)
  int glyph_size = 18;           // aspect glyphs
  bool skip_diagonal = false;    // no distance of an entry from itself (one chart against itself)
};

// 44 x 44, cells of 36 x 36 (glyphs) or 50 x 36 (distances).
TGridGeometry Cross_Grid_Geometry(bool glyphs);
// Cell (col, row) of the glyph grid or of the distance grid.
TCellContent Cross_Grid_Cell(bool glyphs, int col, int row, const TCrossGrid& grid);

// The two head columns of a pair's ephemeris grid, rows 1..43: column 0 the
// point's name, column 1 its glyph (the cusp numeral from row 32). False
// for any other cell, which is left as it was.
bool Pair_Ephemeris_Head_Cell(TCellContent& c, int col, int row);

// The cross grids of a chart against the natal chart (a return, transit or
// profection chart in the rows, the natal chart in the columns).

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
