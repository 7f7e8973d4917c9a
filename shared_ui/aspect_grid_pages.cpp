// The printed aspect grid and the grid of angular distances: 31 point
// columns, 43 rows of points and cusps.
#include "chart_pages.h"
#include "chart_pages_detail.h"
#include "point_texts.h"
#include "qt_text.h"

using namespace chart_pages_detail;

namespace {

constexpr double kCellWidth = 0.55;
constexpr double kCellHeight = 0.52;

// Row heads of the grid pages: glyphs for points 1..31, four-character
// numerals for the cusps (rows up to `rows`).
void Grid_Row_Heads(int rows, double glyph_y0, double numeral_y0) {
  for (int l = 1; l <= rows; ++l) {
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

namespace chart_pages_detail {

TPointGridLayout Chart_Aspects_Layout() {
  TPointGridLayout g;
  g.title = QStringLiteral("Аспекты планет и точек гороскопа");
  g.title_x = 5.8;
  g.title_y = 1.9;
  g.rows = 43;
  g.top = 2.5;
  g.bottom = 25.86;
  return g;
}

TPointGridLayout Chart_Numbers_Layout() {
  TPointGridLayout g;
  g.title = QStringLiteral("Угловые расстояния между планетами и точками гороскопа");
  g.title_x = 3;
  g.title_y = 2.1;
  g.rows = 43;
  g.top = 2.7;
  g.bottom = 25.96;
  return g;
}

void Print_Aspect_Grid(const TAspectMatrix& Aspects, const TPointGridLayout& g) {
  const bool colour = Mainvar7().Settings.Print_Kind >= 1;
  Title(g.title, g.title_x, g.title_y);
  for (double y : {g.top, g.bottom}) Rule(2, 1, y, 19.05, y);
  for (double x : {1.0, 19.05}) Rule(2, x, g.top, x, g.bottom);
  Grid_Column_Heads(g.top + 0.2);
  Grid_Row_Heads(g.rows, g.top + 0.85, g.top + 0.85);
  for (int k = 1; k <= 31; ++k) {
    for (int l = 1; l <= g.rows; ++l) {
      const TAspectCell& cell = Aspects[k - 1][l - 1];
      if (cell.AspectIndex == kNoAspect || cell.AspectIndex > 180) continue;
      // Applying red, separating blue on a colour printer; an exact aspect
      // (or one without a phase) black, as the screen grid shows it.
      TColor ink = Color_Black;
      if (colour && cell.Phase == kPhaseApplying) ink = Color_Red;
      if (colour && cell.Phase == kPhaseSeparating) ink = Color_Blue;
      Glyphs(G(Aspect_Glyphs[cell.AspectIndex]), 2 + kCellWidth * (k - 1), g.top + 0.8 + kCellHeight * (l - 1), 15,
             Font_Regular, ink);
    }
  }
  for (int m = 1; m <= g.rows; ++m) {
    const double y = g.top + 0.85 + kCellHeight * (m - 1);
    Print_Line(1, Color_Aqua, TPenStyle::Solid, 1, y, 19.05, y);
  }
  for (int l = 1; l <= 31; ++l) {
    const double x = 1.9 + kCellWidth * (l - 1);
    Print_Line(1, Color_Aqua, TPenStyle::Solid, x, g.top, x, g.bottom);
  }
}

void Print_Distance_Grid(const TChartPoints& Points, const TPointGridLayout& g) {
  Title(g.title, g.title_x, g.title_y);
  const double heads_bottom = g.top + 0.85;
  for (double y : {g.top, g.bottom}) Rule(2, 1, y, 19.05, y);
  for (double x : {1.0, 19.05}) Rule(2, x, g.top, x, g.bottom);
  if (g.aqua_inner_rules) {
    Print_Line(1, Color_Aqua, TPenStyle::Solid, 1, heads_bottom, 19.05, heads_bottom);
    Print_Line(1, Color_Aqua, TPenStyle::Solid, 1.8, g.top, 1.8, g.bottom);
  } else {
    Rule(2, 1, heads_bottom, 19.05, heads_bottom);
    Rule(1, 1.8, g.top, 1.8, g.bottom);
  }
  Grid_Column_Heads(g.top + 0.2);
  Grid_Row_Heads(g.rows, heads_bottom, heads_bottom + 0.1);
  for (int k = 1; k <= 31; ++k) {
    for (int m = 1; m <= g.rows; ++m) {
      if (k == m) continue;
      const QString distance = Distance_Text(Points[k - 1], Points[m - 1]);
      if (distance.isEmpty()) continue;
      Text(distance, 1.9 + kCellWidth * (k - 1), heads_bottom + 0.15 + kCellHeight * (m - 1), 6);
    }
  }
}

}  // namespace chart_pages_detail

bool Print_Aspects_Page(const TChartPoints&, const TAspectMatrix& Aspects) {
  if (!Begin_Page(Mainvar7().Person_1, QStringLiteral("АСПЕКТЫ"))) return false;
  Print_Aspect_Grid(Aspects, Chart_Aspects_Layout());
  return End_Page();
}

bool Print_Aspect_Numbers_Page(const TChartPoints& Points) {
  if (!Begin_Page(Mainvar7().Person_1, QStringLiteral("АСПЕКТЫ - ЦИФРЫ"))) return false;
  Print_Distance_Grid(Points, Chart_Numbers_Layout());
  return End_Page();
}
