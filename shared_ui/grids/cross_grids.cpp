#include "cross_grids.h"

#include "qt_text.h"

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
  if (!grid.ready || row > 43 || col > 43) return c;
  if (glyphs) {
    const TAspectCell& cell = grid.aspects[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
    if (cell.AspectIndex != kNoAspect && cell.AspectIndex <= 180)
      Add_Text(c, 7, 2, Glyph(Aspect_Glyphs[cell.AspectIndex]), Glyph_Cell_Font(grid.glyph_size, Font_Bold, Color_Blue));
    return c;
  }
  Add_Distance(c, grid.rows[static_cast<std::size_t>(row - 1)], grid.cols[static_cast<std::size_t>(col - 1)], 5, 8,
               Cell_Font(QStringLiteral("System"), 10, Font_Bold));
  return c;
}

bool Pair_Ephemeris_Head_Cell(TCellContent& c, int col, int row) {
  if (row < 1 || row > 43) return false;
  if (col == 0) {
    Add_Text(c, 3, 5, QStringLiteral(" ") + To_QString(Point_Names[static_cast<std::size_t>(row - 1)]).left(17),
             Arial_Font(9));
    return true;
  }
  if (col == 1) {
    if (row <= 31)
      Add_Text(c, 10, 2, Glyph(Point_Glyphs[static_cast<std::size_t>(row)]), Glyph_Cell_Font(13));
    else
      Add_Text(c, 4, 4, To_QString(House_Numerals[static_cast<std::size_t>(row - 31)]), Arial_Font(10));
    return true;
  }
  return false;
}

TGridGeometry Square_Grid_Geometry(const TSquareGridStyle& style) {
  TGridGeometry g;
  g.cols = g.rows = 44;
  g.widths.assign(44, style.width);
  g.row_height = style.row_height;
  return g;
}

namespace {

// Heads of row 0 and column 0; true when (col, row) is one.
bool Square_Head(TCellContent& c, const TSquareGridStyle& s, int col, int row) {
  if (row != 0 && col != 0) return false;
  c.background = kHeaderColor;
  if (row == 0) Add_Entry_Head(c, col, s.glyph_top, s.cusp_top);
  else Add_Entry_Head(c, row, s.glyph_side, s.cusp_side);
  return true;
}

bool Red_Code(const TSquareGridStyle& s, std::uint32_t code) { return code <= 180 && s.red_codes.test(code); }

TColor Cell_Colour(const TSquareGridStyle& s, const TAspectCell& cell) {
  if (s.colour_by_phase) return Phase_Color(cell.Phase);
  return Red_Code(s, cell.AspectIndex) ? Color_Red : Color_Black;
}

}  // namespace

TCellContent Square_Aspect_Cell(const TSquareGridStyle& s, int col, int row, const TAspectMatrix& aspects,
                                bool ready) {
  TCellContent c;
  if (Square_Head(c, s, col, row) || (!ready && !s.before_ready) || row > 43 || col > 43) return c;
  const TAspectCell& cell = aspects[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
  if (cell.AspectIndex == kNoAspect || cell.AspectIndex > 180) return c;
  if (s.only_red_codes && !Red_Code(s, cell.AspectIndex)) return c;
  TFontChoice font = s.cell.font;
  font.color = Cell_Colour(s, cell);
  Add_Text(c, s.cell.x, s.cell.y, Glyph(Aspect_Glyphs[cell.AspectIndex]), font);
  return c;
}

TCellContent Square_Distance_Cell(const TSquareGridStyle& s, int col, int row, const TChartPoints& rows,
                                  const TChartPoints& cols, const TAspectMatrix& aspects, bool ready) {
  TCellContent c;
  if (Square_Head(c, s, col, row) || (!ready && !s.before_ready) || row > 43 || col > 43) return c;
  if (s.blank_diagonal && row == col) return c;
  TFontChoice font = s.cell.font;
  font.color = Cell_Colour(s, aspects[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)]);
  Add_Distance(c, rows[static_cast<std::size_t>(row - 1)], cols[static_cast<std::size_t>(col - 1)], s.cell.x,
               s.cell.y, font);
  return c;
}
