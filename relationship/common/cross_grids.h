// The two aspect grids of a pair of charts (the composite and a person, two
// persons of a synastry): 44 x 44 cells whose rows are the entries of one
// chart and whose columns are the entries of the other; heads show the point
// glyphs and the cusp numerals, cells the aspect glyph of the pair in blue
// or the angular distance of the pair.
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
