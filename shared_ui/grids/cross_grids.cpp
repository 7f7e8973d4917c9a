#include "cross_grids.h"

#include <cmath>

#include "natal_grids.h"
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
  if (grid.skip_diagonal && col == row) return c;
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

namespace {

TColor Phase_Colour(std::uint32_t phase) {
  if (phase == kPhaseApplying) return Color_Red;
  if (phase == kPhaseSeparating) return Color_Blue;
  return Color_Black;
}

// The headers do not depend on the chart.
TCellContent Header(TNatalGrid grid, int col, int row) {
  static const TMainvar7 empty{};
  return Natal_Cell(grid, col, row, empty, TNatalGridState{});
}

}  // namespace

TCellContent Cross_Aspect_Cell(int col, int row, const TAspectMatrix& cross, bool ready) {
  if (row == 0 || col == 0 || !ready || row > 43 || col > 43)
    return Header(TNatalGrid::Aspect_Glyphs, col, row);
  TCellContent c;
  const TAspectCell& cell = cross[row - 1][col - 1];
  if (cell.AspectIndex == kNoAspect || cell.AspectIndex > 180) return c;
  const TFontChoice font{QStringLiteral("Sigilla v.3.0"), 16, Font_Bold, Phase_Colour(cell.Phase)};
  c.texts.push_back(TCellText{7, 2, Glyph(Aspect_Glyphs[cell.AspectIndex]), font});
  return c;
}

TCellContent Cross_Distance_Cell(int col, int row, const TChartPoints& return_points,
                                 const TChartPoints& natal_points, const TAspectMatrix& cross,
                                 bool ready) {
  if (row == 0 || col == 0 || !ready || row > 43 || col > 43)
    return Header(TNatalGrid::Aspect_Numbers, col, row);
  TCellContent c;
  const TChartPoint& a = return_points[row - 1];
  const TChartPoint& b = natal_points[col - 1];
  if (a.Unavailable || b.Unavailable) return c;
  double d = std::fabs(a.Longitude - b.Longitude);
  if (d > 180) d = 360 - d;
  const TFontChoice font{QStringLiteral("System"), 10, Font_Bold,
                       Phase_Colour(cross[row - 1][col - 1].Phase)};
  c.texts.push_back(TCellText{5, 5, QString::asprintf("%5.1f", d), font});
  return c;
}
