#include "return_grids.h"

#include <algorithm>
#include <cmath>

#include "return_table_pages.h"
#include "time_angles.h"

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

TCellContent Return_Midpoint_Cell(int col, int row, const TMainvar7& v, int point, double orb, bool ready) {
  TNatalGridState state;
  state.chart_ready = ready;
  state.midpoint_point = std::clamp(point, 1, 31);
  state.midpoint_orb = orb;
  if (col != 2 || row < 1 || row > 31 || !ready) return Natal_Cell(TNatalGrid::Midpoints, col, row, v, state);
  const double mid = Mid_Point(v.Points_1[row - 1].Longitude, v.Points_1[state.midpoint_point - 1].Longitude);
  TCellContent c;
  Add_Text(c, 5, 0,
           Midpoint_Aspect_Line(mid, v.Points_1, v.Points_2, orb, QStringLiteral("с"), QStringLiteral("р")),
           Glyph_Cell_Font(14));
  return c;
}
