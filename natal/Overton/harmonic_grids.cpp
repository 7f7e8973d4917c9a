#include "harmonic_grids.h"

#include <cstdio>

#include "point_texts.h"
#include "print_prims.h"
#include "qt_text.h"
#include "time_angles.h"

namespace {

QString Format(const char* fmt, double value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, fmt, value);
  return QString::fromLatin1(buf);
}

QString Long_Zodiac(double lon) { return QString::fromStdString(Lon_To_Zodiac_Long_Text(lon)); }

// Rows of the harmonic columns: the points 1..31 (the Vertex the last) and
// the four angles (rows 32, 35, 38, 41: cusps 1, 4, 7, 10).
bool Harmonic_Row(int row) { return (row >= 1 && row <= 32) || row == 35 || row == 38 || row == 41; }

}  // namespace

TGridGeometry Harmonic_Ephemeris_Geometry() {
  TGridGeometry g;
  g.cols = 8;
  g.rows = 44;
  g.widths = {130, 60, 100, 80, 80, 50, 120, 50};
  g.row_height = 27;
  return g;
}

TCellContent Harmonic_Ephemeris_Cell(int col, int row, const TMainvar7& v, const THarmonicGridState& s) {
  TCellContent c;
  if (row == 0 || col == 0) c.background = kHeaderColor;
  else if (col >= 6) c.background = kHarmonicColumnColor;
  if (row == 0) {
    static const char* heads[8] = {"Планета", "Симв.", "Эфемерида", "Град/сутки", "Склонен.", "Дом",
                                   " Эфем. гармон.", "Дом"};
    static const int xs[8] = {20, 5, 10, 3, 5, 8, 2, 8};
    if (col < 8) Add_Text(c, xs[col], 3, QString::fromUtf8(heads[col]), Arial_Font(9));
    return c;
  }
  if (row > 43) return c;
  if (col == 0) {
    Add_Text(c, 5, 4, QStringLiteral(" ") + To_QString(Point_Names[row - 1]), Arial_Font(9));
    return c;
  }
  if (col >= 6) {
    if (!s.harmonic_ready || !Harmonic_Row(row)) return c;
    const TChartPoint& h = v.Points_1[row - 1];
    if (h.Unavailable) return c;
    if (col == 6) Add_Text(c, 8, 4, Long_Zodiac(h.Longitude), Glyph_Cell_Font(11));
    else Add_Text(c, 15, 4, House_Number_Text(v.House_Numbers_3[row - 1]), Arial_Font(9));
    return c;
  }
  if (!s.natal_ready) return c;
  const TChartPoint& p = v.Points_2[row - 1];
  if (p.Unavailable) return c;
  switch (col) {
    case 1:
      if (row <= 31) Add_Text(c, 5, 2, QStringLiteral(" ") + Glyph(Point_Glyphs[row]), Glyph_Cell_Font(13));
      else Add_Text(c, 15, 2, To_QString(House_Numerals[row - 31]), Arial_Font(10));
      break;
    case 2:
      Add_Text(c, 8, 4, Long_Zodiac(p.Longitude), Glyph_Cell_Font(11));
      Add_Text(c, 85, 4, p.Speed < 0 ? Glyph(Retrograde_Mark_Code) : QStringLiteral(" "), Glyph_Cell_Font(11));
      break;
    case 3:
      if (row <= 30) Add_Text(c, 10, 4, Format("%7.3f", p.Speed), Arial_Font(10));
      break;
    case 4:
      if (row <= 10 && p.Declination < 90) Add_Text(c, 5, 4, QString::fromStdString(Decl_To_Text(p.Declination)),
                                                    Arial_Font(9));
      break;
    case 5:
      if (row <= 31) Add_Text(c, 15, 4, House_Number_Text(p.House), Arial_Font(9));
      break;
    default:
      break;
  }
  return c;
}

TGridGeometry Harmonic_Distance_Geometry() {
  TGridGeometry g;
  g.cols = g.rows = 32;
  g.widths.assign(32, 50);
  g.row_height = 36;
  return g;
}

TCellContent Harmonic_Distance_Cell(int col, int row, const TMainvar7& v, const THarmonicGridState& s) {
  TCellContent c;
  if (row == 0 || col == 0) {
    c.background = kHeaderColor;
    const int n = row == 0 ? col : row;
    if (n >= 1 && n <= 31) Add_Text(c, row == 0 ? 10 : 12, 0, Glyph(Point_Glyphs[n]), Glyph_Cell_Font(18));
    return c;
  }
  if (!s.harmonic_ready || col == row || row > 31 || col > 31) return c;
  const TAspectCell& cell = v.Aspects_1[row - 1][col - 1];
  Add_Distance(c, v.Points_1[row - 1], v.Points_1[col - 1], 7, 7,
               Cell_Font(QStringLiteral("System"), 10, Font_Bold, Phase_Color(cell.Phase)));
  return c;
}
