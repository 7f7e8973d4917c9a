/*
 * Builds the cells of the overlay window's grids: an ephemeris of the six charts, and 44 x 44
 * grids of a forecast chart against the natal chart, shown as angle glyphs or as distances. Each
 * *_Geometry gives a grid its shape, and the grid calls the matching *_Cell for every cell it
 * paints. Row 0 and column 0 are headers, and body row r or column c reads point entry r - 1 or c
 * - 1. Body cells stay empty while `computed` is false, so a redraw after the computation is all
 * that is needed to fill them.
 */
#include "overlay_grids.h"

#include "time_angles.h"

namespace {

constexpr int kEntries = 43;

void Head(TCellContent& c, int n) {
  c.background = kHeaderColor;
  Add_Entry_Head(c, n, TCellPlace{10, 3, Glyph_Cell_Font(18)}, TCellPlace{2, 7, Arial_Font(12)});
}

// Only these nine angles get a glyph. Any other value, including 255 for "no aspect", leaves the
// cell blank.
bool Main_Angle(std::uint32_t a) {
  switch (a) {
    case 0: case 30: case 45: case 60: case 90: case 120: case 135: case 150: case 180:
      return true;
    default:
      return false;
  }
}

}  // namespace

TGridGeometry Overlay_Ephemeris_Geometry() {
  TGridGeometry g;
  g.cols = 8;
  g.rows = kEntries + 1;
  g.widths = {110, 40, 100, 100, 100, 100, 100, 100};
  g.row_height = 27;
  return g;
}

TCellContent Overlay_Ephemeris_Cell(int col, int row, const TMainvar7& v, bool computed) {
  TCellContent c;
  if (row == 0 || col == 0) c.background = kHeaderColor;
  const TFontChoice text_font = Arial_Font(9);
  if (row == 0) {
    static const char* const kHeads[8] = {"Планета", "Симв.", "Радикс ", "Соляр", "Дирекции",
                                          "Профекции", "Прогрессии", "Транзиты"};
    Add_Text(c, col == 0 ? 20 : col == 1 ? 2 : 10, 5, QString::fromUtf8(kHeads[col]), text_font);
    return c;
  }
  // Rows past the last entry stay empty.
  if (row > kEntries) return c;
  if (col == 0) {
    const std::string_view name = Point_Names[static_cast<std::size_t>(row - 1)];
    Add_Text(c, 5, 4, QStringLiteral(" ") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
             text_font);
    return c;
  }
  if (col == 1) {
    // Only the first 31 rows get a glyph, and the glyph table is indexed by the row number itself
    // rather than by row - 1.
    if (row <= 31) Add_Text(c, 7, 2, Glyph(Point_Glyphs[row]), Glyph_Cell_Font(13));
    return c;
  }
  if (!computed) return c;
  // The array is indexed by column, so columns 2..7 map to Points_1..Points_6. Slots 0 and 1 are
  // null because those columns have already returned.
  const TChartPoints* charts[8] = {nullptr,     nullptr,     &v.Points_1, &v.Points_2,
                                   &v.Points_3, &v.Points_4, &v.Points_5, &v.Points_6};
  // The transit chart has no lots, Vertex or cusps of its own here.
  if (col == 7 && (row == 17 || row == 18 || row > 30)) return c;
  const TChartPoint& p = (*charts[col])[static_cast<std::size_t>(row - 1)];
  if (p.Unavailable) return c;
  std::string short_text, long_text;
  Lon_To_Zodiac_Text(p.Longitude, short_text, long_text);
  Add_Text(c, 4, 4, QString::fromUtf8(long_text.data(), static_cast<qsizetype>(long_text.size())),
           Glyph_Cell_Font(11));
  // Retrograde mark: not for the directed and profected columns.
  if (p.Speed < 0 && col != 4 && col != 5) Add_Text(c, 85, 4, Glyph(0xB2), Glyph_Cell_Font(11));
  return c;
}

TGridGeometry Overlay_Aspect_Geometry(int col_width) {
  TGridGeometry g;
  g.cols = kEntries + 1;
  g.rows = kEntries + 1;
  g.widths.assign(static_cast<std::size_t>(g.cols), col_width);
  g.row_height = 36;
  return g;
}

TCellContent Overlay_Aspect_Cell(int col, int row, const TAspectMatrix& cross, bool computed) {
  TCellContent c;
  if (row == 0 || col == 0) {
    // The corner cell (0, 0) only gets the header colour. The other header cells show the entry
    // named by their column or by their row.
    if (row != col) Head(c, row == 0 ? col : row);
    else c.background = kHeaderColor;
    return c;
  }
  if (!computed || row > kEntries || col > kEntries) return c;
  // The row is the forecast entry and the column is the natal entry, matching the layout of
  // Aspects_4/5/6.
  const std::uint32_t a = cross[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)].AspectIndex;
  if (Main_Angle(a)) Add_Text(c, 5, 0, Glyph(Aspect_Glyphs[a]), Glyph_Cell_Font(22, Font_Bold));
  return c;
}

TCellContent Overlay_Distance_Cell(int col, int row, const TChartPoints& forecast, const TChartPoints& natal,
                                   bool computed) {
  TCellContent c;
  if (row == 0 || col == 0) {
    if (row != col) Head(c, row == 0 ? col : row);
    else c.background = kHeaderColor;
    return c;
  }
  if (!computed || row > kEntries || col > kEntries) return c;
  Add_Distance(c, forecast[static_cast<std::size_t>(row - 1)], natal[static_cast<std::size_t>(col - 1)], 10, 10,
               Cell_Font(QStringLiteral("Courier New"), 10));
  return c;
}
