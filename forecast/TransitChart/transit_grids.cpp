/*
 * Builds the transit window's ephemeris grid, cell by cell, and the styles of its square aspect
 * and distance grids. Transit_Ephemeris_Cell is asked for one (col, row) at a time and reads both
 * point tables and the natal-cusp houses. Rows 0 and 1 get the two heading lines. Columns 0 and 1
 * get the entry's name and its glyph or cusp label. Columns 2..5 get the natal values and 6..9 the
 * transit values, through the small Add_ helpers. Column 10 gets the house from the natal-cusp
 * table. Columns 6 and up take the transit colours.
 */
#include "transit_grids.h"

#include <cstdio>

#include "point_texts.h"
#include "time_angles.h"

namespace {

// Uses the view's explicit size, so the text need not be null-terminated.
QString U(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Formats one double into a 32-byte buffer. snprintf cuts longer output, so the result has at most
// 31 characters. Latin-1 is enough for the digits, sign and point this produces.
QString Format(const char* fmt, double value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, fmt, value);
  return QString::fromLatin1(buf);
}

// Longitude with the retrograde mark at 70 pixels.
void Add_Longitude(TCellContent& c, const TChartPoint& p) {
  Add_Text(c, 3, 4, QString::fromStdString(Lon_To_Zodiac_Long_Text(p.Longitude)), Glyph_Cell_Font(10));
  if (p.Speed < 0) Add_Text(c, 70, 4, Glyph(178), Glyph_Cell_Font(10));
}

void Add_Speed(TCellContent& c, const TChartPoint& p, int row) {
  // Speed is shown only for rows up to 31, that is entries 0..29. With "%7.3f", -0.512 becomes "
  // -0.512".
  if (row <= 31) Add_Text(c, 2, 4, Format("%7.3f", p.Speed), Arial_Font(10));
}

void Add_Declination(TCellContent& c, const TChartPoint& p, int row) {
  // Rows up to 31 only, and a declination of 90 or more leaves the cell blank.
  if (row <= 31 && p.Declination < 90) Add_Text(c, 2, 4, QString::fromStdString(Decl_To_Text(p.Declination)), Arial_Font(10));
}

void Add_House(TCellContent& c, int house, int row) {
  const QString text = House_Number_Text(house);
  // Rows up to 32 (entries 0..30). An empty text from House_Number_Text also leaves the cell
  // blank.
  if (row <= 32 && !text.isEmpty()) Add_Text(c, 6, 4, text, Arial_Font(10));
}

}  // namespace

// 11 columns 599 pixels wide in all. There are 45 rows: 2 heading rows plus 43 entries.
TGridGeometry Transit_Ephemeris_Geometry() {
  TGridGeometry g;
  g.cols = 11;
  g.rows = 45;
  g.widths = {104, 25, 85, 55, 47, 32, 85, 55, 47, 32, 32};
  g.row_height = 22;
  return g;
}

TCellContent Transit_Ephemeris_Cell(int col, int row, const TChartPoints& transit, const TChartPoints& natal,
                                    const THouseNumbers& natal_houses, bool ready) {
  TCellContent c;
  // Column 10 belongs to the transit half for colouring, although it shows houses among the natal
  // cusps.
  const bool transit_half = col >= 6;
  if (col == 0 || row <= 1) c.background = kHeaderColor;
  // Runs after the header colour, so in columns 6..10 the transit colours replace it, heading rows
  // included.
  if (transit_half) c.background = row <= 1 ? kTransitHeaderColor : kTransitBodyColor;
  if (row <= 1) {
    static const char* const heads[2][11] = {
        {"Планета", " ", "Эфемериды", "Гр/сут", "Склон.", "Дом", "Эфемериды", "Гр/сут", "Склон.", "Дом", "Дом"},
        {"", "", "радикса", "рад", "рад", "рад.", "транзитов", "транз.", "транз.", "тран.", "рад."}};
    // The col < 11 test keeps the heads index inside its 11 columns.
    if (col < 11) Add_Text(c, 3, 2, QString::fromUtf8(heads[row][col]), Arial_Font(9));
    return c;
  }
  // Cells beyond row 44 or column 10 come back empty.
  if (row > 44 || col > 10) return c;
  // Row 2 is entry 0 and row 44 is entry 42.
  const int e = row - 2;  // chart entry
  if (col == 0) {
    Add_Text(c, 3, 4, QStringLiteral(" ") + U(Point_Names[static_cast<std::size_t>(e)]), Arial_Font(9));
    return c;
  }
  if (col == 1) {
    // Rows 2..32 show the glyph of entry e + 1, because the glyph table is one ahead of the
    // entries. Later rows show a cusp label indexed by e minus kVertexEntry.
    if (row <= 32)
      Add_Text(c, 3, 2, Glyph(Point_Glyphs[static_cast<std::size_t>(e + 1)]), Glyph_Cell_Font(11));
    else
      Add_Text(c, 0, 4, U(Cusp_Labels[static_cast<std::size_t>(e - kVertexEntry)]), Arial_Font(10));
    return c;
  }
  // Names and glyphs appear before any calculation. The values only appear once ready is set.
  if (!ready) return c;
  const TChartPoint& n = natal[static_cast<std::size_t>(e)];
  const TChartPoint& t = transit[static_cast<std::size_t>(e)];
  // Columns up to 5 read the natal entry and the rest read the transit entry. Column 10 therefore
  // takes its Unavailable check from the transit point.
  const TChartPoint& p = col <= 5 ? n : t;
  if (p.Unavailable) return c;
  switch (col) {
    case 2: case 6: Add_Longitude(c, p); break;
    case 3: case 7: Add_Speed(c, p, row); break;
    case 4: case 8: Add_Declination(c, p, row); break;
    case 5: case 9: Add_House(c, p.House, row); break;
    case 10: Add_House(c, natal_houses[static_cast<std::size_t>(e)], row); break;
    default: break;
  }
  return c;
}

TSquareGridStyle Transit_Aspect_Style() {
  TSquareGridStyle s;
  // Square cells: width and row height are both 36.
  s.width = s.row_height = 36;
  s.glyph_top = s.glyph_side = TCellPlace{5, 0, Glyph_Cell_Font(18)};
  s.cusp_top = s.cusp_side = TCellPlace{0, 4, Arial_Font(12)};
  s.cell = TCellPlace{5, 0, Glyph_Cell_Font(19)};
  return s;
}

TSquareGridStyle Transit_Distance_Style(bool cross) {
  TSquareGridStyle s;
  s.width = 50;
  s.row_height = 30;
  s.glyph_top = TCellPlace{5, 0, Glyph_Cell_Font(18)};
  s.glyph_side = TCellPlace{15, 0, Glyph_Cell_Font(18)};
  s.cusp_top = s.cusp_side = TCellPlace{6, 6, Arial_Font(12)};
  s.cell = TCellPlace{5, 5, Cell_Font(QStringLiteral("System"), 10)};
  // Own distances (cross false) blank the diagonal, where a point meets itself. Cross distances
  // fill it.
  s.blank_diagonal = !cross;
  return s;
}
