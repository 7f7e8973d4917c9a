#include "return_grids.h"

TCellContent Cross_Aspect_Cell(int col, int row, const TAspectMatrix& cross, bool ready) {
  // The headers do not depend on the chart.
  static const TMainvar7 empty{};
  if (row == 0 || col == 0 || !ready || row > 43 || col > 43)
    return Natal_Cell(TNatalGrid::Aspect_Glyphs, col, row, empty, TNatalGridState{});
  TCellContent c;
  const TAspectCell& cell = cross[row - 1][col - 1];
  if (cell.AspectIndex == kNoAspect || cell.AspectIndex > 180) return c;
  const TColor colour = cell.Phase == kPhaseApplying     ? Color_Red
                        : cell.Phase == kPhaseSeparating ? Color_Blue
                                                         : Color_Black;
  const TFontSpec font{QStringLiteral("Sigilla v.3.0"), 16, Font_Bold, colour};
  c.texts.push_back(TCellText{7, 2, Glyph(Aspect_Glyphs[cell.AspectIndex]), font});
  return c;
}
