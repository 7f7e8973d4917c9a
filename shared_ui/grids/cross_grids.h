// The aspect grids of two charts. The pair grids (the composite and a
// person, two persons of a synastry): 44 x 44 cells whose rows are the
// entries of one chart and whose columns are the entries of the other; heads
// show the point glyphs and the cusp numerals, cells the aspect glyph of the
// pair in blue or the angular distance of the pair. The cross grids of a
// chart against the natal chart: the same heads as the natal aspect grids,
// cells coloured by the phase of the cross aspect.
#pragma once

#include <bitset>

#include "grid_cells.h"
#include "mainvar7.h"

struct TCrossGrid {
  const TChartPoints& rows;
  const TChartPoints& cols;
  const TAspectMatrix& aspects;  // [row entry][column entry]
  bool ready = false;            // the charts have been computed (cells stay blank before)
  int glyph_size = 18;           // aspect glyphs
};

// 44 x 44, cells of 36 x 36 (glyphs) or 50 x 36 (distances).
TGridGeometry Cross_Grid_Geometry(bool glyphs);
// Cell (col, row) of the glyph grid or of the distance grid.
TCellContent Cross_Grid_Cell(bool glyphs, int col, int row, const TCrossGrid& grid);

// The two head columns of a pair's ephemeris grid, rows 1..43: column 0 the
// point's name, column 1 its glyph (the cusp numeral from row 32). False
// for any other cell, which is left as it was.
bool Pair_Ephemeris_Head_Cell(TCellContent& c, int col, int row);

// The 44 x 44 grids of a chart against itself or against the natal chart
// (a return, transit or profection chart in the rows): heads as the aspect
// grids have them, cells coloured by the phase of the aspect. Each program
// gives its own look as a style record.
struct TSquareGridStyle {
  int width = 50, row_height = 36;  // every column, every row
  // Heads: point glyphs along the top and down the side, cusp labels
  // (Cusp_Labels) along the top and down the side.
  TCellPlace glyph_top, glyph_side, cusp_top, cusp_side;
  // The aspect glyph (its colour by phase) or the distance (its colour by
  // the phase of the grid's aspect cell).
  TCellPlace cell;
  bool blank_diagonal = false;  // distances: an entry against itself left blank
  // The colour of a cell: by the phase of its aspect cell, or (with
  // colour_by_phase false) red for the codes in red_codes, black otherwise.
  bool colour_by_phase = true;
  std::bitset<181> red_codes;
  // Glyphs: only the codes in red_codes are drawn.
  bool only_red_codes = false;
  // The body drawn from the slots as they stand before the first
  // computation (the empty slots' zeros); otherwise blank until then.
  bool before_ready = false;
};

TGridGeometry Square_Grid_Geometry(const TSquareGridStyle& style);
// Cell (col, row) of the aspect-glyph grid: the glyph of cell [row - 1][col - 1].
TCellContent Square_Aspect_Cell(const TSquareGridStyle& style, int col, int row, const TAspectMatrix& aspects,
                                bool ready);
// Cell (col, row) of the distance grid: the distance of row entry row - 1
// from column entry col - 1, folded to 0..180 degrees, with one decimal.
TCellContent Square_Distance_Cell(const TSquareGridStyle& style, int col, int row, const TChartPoints& rows,
                                  const TChartPoints& cols, const TAspectMatrix& aspects, bool ready);
