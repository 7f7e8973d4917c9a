/*
 * Layouts for the profection window's grids: square aspect-glyph grids, wider distance grids, and
 * an ephemeris table built on the direction window's.
 */
#include "profection_grids.h"

// Square 36 by 36 cells, with the cells in a glyph font one size above the heads.
TSquareGridStyle Profection_Aspect_Style() {
  TSquareGridStyle s;
  s.width = s.row_height = 36;
  s.glyph_top = s.glyph_side = TCellPlace{5, 0, Glyph_Cell_Font(18)};
  s.cusp_top = s.cusp_side = TCellPlace{0, 4, Arial_Font(12)};
  s.cell = TCellPlace{5, 0, Glyph_Cell_Font(19)};
  return s;
}

// cross is false for the profection chart's own distances, and only that grid blanks its diagonal.
TSquareGridStyle Profection_Distance_Style(bool cross) {
  TSquareGridStyle s;
  s.width = 50;
  s.row_height = 36;
  s.glyph_top = TCellPlace{5, 0, Glyph_Cell_Font(18)};
  s.glyph_side = TCellPlace{15, 0, Glyph_Cell_Font(18)};
  s.cusp_top = s.cusp_side = TCellPlace{6, 6, Arial_Font(12)};
  s.cell = TCellPlace{5, 5, Cell_Font(QStringLiteral("System"), 10, Font_Bold)};
  s.blank_diagonal = !cross;
  return s;
}

// Starts from the direction window's style and replaces only the widths, the first head row and
// two fonts.
TForecastEphemerisStyle Profection_Ephemeris_Style() {
  TForecastEphemerisStyle s = Direction_Ephemeris_Style();
  s.widths = {110, 40, 100, 70, 60, 40, 80, 40, 40};
  s.head1 = {"", "", "  радикса", "  радикса", "  радикса", " рад.", " профекций", "проф", "рад."};
  s.name_font = Arial_Font(10);
  s.speed_font = Arial_Font(11);
  return s;
}
