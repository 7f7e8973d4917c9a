// The printed aspect grid and the grid of angular distances: 31 point
// columns, 43 rows of points and cusps.
#include "chart_pages.h"
#include "chart_pages_detail.h"
#include "qt_text.h"

#include <cmath>
#include <cstdio>

using namespace chart_pages_detail;

namespace {

constexpr double kCellWidth = 0.55;
constexpr double kCellHeight = 0.52;

// Row heads of the two grid pages: glyphs for points 1..31, four-character
// numerals for the cusps.
void Grid_Row_Heads(double glyph_y0, double numeral_y0) {
  for (int l = 1; l <= 43; ++l) {
    if (l <= 31) {
      Glyphs(G(Point_Glyphs[l]), 1.3, glyph_y0 + kCellHeight * (l - 1), 12);
    } else {
      Text(To_QString(Cusp_Labels_Print[l - 31]), 1.2, numeral_y0 + kCellHeight * (l - 1), 10);
    }
  }
}

void Grid_Column_Heads(double y) {
  for (int j = 1; j <= 31; ++j) Glyphs(G(Point_Glyphs[j]), 2 + kCellWidth * (j - 1), y, 12);
}

}  // namespace

bool Print_Aspects_Page(const TChartPoints&, const TAspectMatrix& Aspects) {
  if (!Begin_Page(Mainvar7().Person_1, QStringLiteral("АСПЕКТЫ"))) return false;
  const bool colour = Mainvar7().Settings.Print_Kind >= 1;
  Title(QStringLiteral("Аспекты планет и точек гороскопа"), 5.8, 1.9);
  for (double y : {2.5, 25.86}) Rule(2, 1, y, 19.05, y);
  for (double x : {1.0, 19.05}) Rule(2, x, 2.5, x, 25.86);
  Grid_Column_Heads(2.7);
  Grid_Row_Heads(3.35, 3.35);
  for (int k = 1; k <= 31; ++k) {
    for (int l = 1; l <= 43; ++l) {
      const TAspectCell& cell = Aspects[k - 1][l - 1];
      if (cell.AspectIndex == kNoAspect || cell.AspectIndex > 180) continue;
      // Applying red, separating blue on a colour printer; an exact aspect
      // (or one without a phase) black, as the screen grid shows it.
      TColor ink = Color_Black;
      if (colour && cell.Phase == kPhaseApplying) ink = Color_Red;
      if (colour && cell.Phase == kPhaseSeparating) ink = Color_Blue;
      Glyphs(G(Aspect_Glyphs[cell.AspectIndex]), 2 + kCellWidth * (k - 1), 3.3 + kCellHeight * (l - 1), 15,
             Font_Regular, ink);
    }
  }
  for (int m = 1; m <= 43; ++m) {
    const double y = 3.35 + kCellHeight * (m - 1);
    Print_Line(1, Color_Aqua, TPenStyle::Solid, 1, y, 19.05, y);
  }
  for (int l = 1; l <= 31; ++l) {
    const double x = 1.9 + kCellWidth * (l - 1);
    Print_Line(1, Color_Aqua, TPenStyle::Solid, x, 2.5, x, 25.86);
  }
  return End_Page();
}

bool Print_Aspect_Numbers_Page(const TChartPoints& Points) {
  if (!Begin_Page(Mainvar7().Person_1, QStringLiteral("АСПЕКТЫ - ЦИФРЫ"))) return false;
  Title(QStringLiteral("Угловые расстояния между планетами и точками гороскопа"), 3, 2.1);
  for (double y : {2.7, 25.96, 3.55}) Rule(2, 1, y, 19.05, y);
  for (double x : {1.0, 19.05}) Rule(2, x, 2.7, x, 25.96);
  Rule(1, 1.8, 2.7, 1.8, 25.96);
  Grid_Column_Heads(2.9);
  Grid_Row_Heads(3.55, 3.65);
  for (int k = 1; k <= 31; ++k) {
    for (int m = 1; m <= 43; ++m) {
      if (k == m) continue;
      double d = std::fabs(Points[k - 1].Longitude - Points[m - 1].Longitude);
      if (d > 180) d = 360 - d;
      char field[32];
      std::snprintf(field, sizeof field, "%5.1f", d);
      Text(QString::fromLatin1(field), 1.9 + kCellWidth * (k - 1), 3.7 + kCellHeight * (m - 1), 6);
    }
  }
  return End_Page();
}
