/*
 * Builds the cells of the 44 x 44 cross grids. Row 0 and column 0 become header cells numbered by
 * the other coordinate. Inner cells show either an aspect glyph from the aspect matrix or the
 * distance between a row entry and a column entry.
 */
#include "cross_grids.h"

namespace {

void Head(TCellContent& c, int n, bool glyph_grid) {
  c.background = kHeaderColor;
  if (glyph_grid)
    Add_Entry_Head(c, n, {5, 0, Glyph_Cell_Font(18)}, {0, 10, Arial_Font(11)});
  else
    Add_Entry_Head(c, n, {11, 0, Glyph_Cell_Font(18)}, {6, 6, Arial_Font(12)});
}

}  // namespace

TGridGeometry Cross_Grid_Geometry(bool glyphs) {
  TGridGeometry g;
  g.cols = g.rows = 44;
  g.widths.assign(44, glyphs ? 36 : 50);
  g.row_height = 36;
  return g;
}

TCellContent Cross_Grid_Cell(bool glyphs, int col, int row, const TCrossGrid& grid) {
  TCellContent c;
  if (row == 0 || col == 0) {
    Head(c, row == 0 ? col : row, glyphs);
    return c;
  }
  // Cells beyond 43, or any cell before the charts are ready, stay empty. The chart entries and
  // the matrix are indexed from zero, hence row - 1 and col - 1.
  if (!grid.ready || row > 43 || col > 43) return c;
  if (glyphs) {
    const TAspectCell& cell = grid.aspects[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
    if (cell.AspectIndex != kNoAspect && cell.AspectIndex <= 180)
      Add_Text(c, 7, 2, Glyph(Aspect_Glyphs[cell.AspectIndex]), Glyph_Cell_Font(grid.glyph_size, Font_Bold, Color_Blue));
    return c;
  }
  // When one chart is set against itself, the diagonal would show an entry's distance from itself,
  // so that cell is left blank.
  if (grid.skip_diagonal && col == row) return c;
  Add_Distance(c, grid.rows[static_cast<std::size_t>(row - 1)], grid.cols[static_cast<std::size_t>(col - 1)], 5, 8,
               Cell_Font(QStringLiteral("System"), 10, Font_Bold));
  return c;
}
