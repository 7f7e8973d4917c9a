/*
 * Builds the cells of the forecast ephemeris grid and of the four square aspect grids, and the
 * styles that the progression and direction windows give them. Forecast_Ephemeris_Geometry sizes
 * the grid from a style's column widths. Forecast_Ephemeris_Cell fills one cell from the natal and
 * moved charts in TForecastGridCharts, drawing only heads, names and glyphs until the ready flag
 * is set. Each of the four square cell functions passes one style from TForecastSquareStyles, with
 * the matching aspect table, to Square_Aspect_Cell or Square_Distance_Cell. The direction styles
 * start as copies of the progression styles and change only some of their fields.
 */
#include "forecast_grids.h"

#include <cstdio>

#include "point_texts.h"
#include "time_angles.h"

namespace {

// The conversion uses the view's size, so a view without a terminating zero is still read to its
// end only.
QString U(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

constexpr unsigned char kRetrogradeGlyph = 0xB2;

// The position text sits at 4,4; the retrograde mark goes at x 85, and only when the caller asks
// for it and the speed is below zero.
void Add_Position(TCellContent& c, const TChartPoint& p, bool retrograde_mark) {
  Add_Text(c, 4, 4, QString::fromStdString(Lon_To_Zodiac_Long_Text(p.Longitude)), Glyph_Cell_Font(11));
  if (retrograde_mark && p.Speed < 0) Add_Text(c, 85, 4, Glyph(kRetrogradeGlyph), Glyph_Cell_Font(11));
}

void Add_Speed(TCellContent& c, const TChartPoint& p, int row, const TFontChoice& font) {
  char buf[32];
  // Width 7 with three decimals, so a speed of -0.512 becomes " -0.512"; only rows up to 31 show
  // it.
  std::snprintf(buf, sizeof buf, "%7.3f", p.Speed);
  if (row <= 31) Add_Text(c, 4, 4, QString::fromLatin1(buf), font);
}

void Add_Declination(TCellContent& c, const TChartPoint& p, int row) {
  // A declination of 90 or more is left blank.
  if (row <= 31 && p.Declination < 90)
    Add_Text(c, 4, 3, QString::fromStdString(Decl_To_Text(p.Declination)), Arial_Font(11));
}

// An empty house text draws nothing; last_row lets natal-cusp houses reach row 44 while the other
// house columns stop at 32.
void Add_House(TCellContent& c, int house, int row, int last_row) {
  const QString text = House_Number_Text(house);
  if (row <= last_row && !text.isEmpty()) Add_Text(c, 12, 3, text, Arial_Font(11));
}

// The set holds aspect degrees 0..180; a code above 180 would make std::bitset::set throw
// std::out_of_range.
std::bitset<181> Codes(std::initializer_list<int> codes) {
  std::bitset<181> set;
  for (int code : codes) set.set(static_cast<std::size_t>(code));
  return set;
}

const std::bitset<181> kNineMain = Codes({0, 30, 45, 60, 90, 120, 135, 150, 180});

TSquareGridStyle Square(int width, int row_height, TCellPlace glyph_top, TCellPlace glyph_side, TCellPlace cusp,
                        TCellPlace cell) {
  TSquareGridStyle s;
  s.width = width;
  s.row_height = row_height;
  s.glyph_top = glyph_top;
  s.glyph_side = glyph_side;
  s.cusp_top = s.cusp_side = cusp;
  s.cell = cell;
  return s;
}

const TCellPlace kDistance{5, 5, Cell_Font(QStringLiteral("System"), 10, Font_Bold)};

}  // namespace

// The range check comes first, so test is never reached with a code above 180.
bool Main_Aspect_Code(std::uint32_t code) { return code <= 180 && kNineMain.test(code); }

TGridGeometry Forecast_Ephemeris_Geometry(const TForecastEphemerisStyle& s) {
  TGridGeometry g;
  // Two head rows and 43 entry rows.
  g.rows = 45;
  g.row_height = 27;
  g.cols = static_cast<int>(s.widths.size());
  g.widths = s.widths;
  return g;
}

TCellContent Forecast_Ephemeris_Cell(const TForecastEphemerisStyle& s, int col, int row, const TForecastGridCharts& v) {
  const int cols = static_cast<int>(s.widths.size());
  TCellContent c;
  // Columns beyond the style's widths and rows past 44 stay empty.
  if (col >= cols || row > 44) return c;
  if (col == 0 || row <= 1) c.background = kHeaderColor;
  // From column 6 on, the moved colours replace the header colour set just above.
  if (col >= 6) c.background = row <= 1 ? kMovedHeaderColor : kMovedBodyColor;
  if (row <= 1) {
    const QStringList& heads = row == 0 ? s.head0 : s.head1;
    if (col < heads.size()) Add_Text(c, 3, s.head_y, heads[col], Arial_Font(9));
    return c;
  }
  // The entry index skips the two head rows, so row 2 is entry 0.
  const int e = row - 2;
  if (col == 0) {
    Add_Text(c, 3, 5, QStringLiteral(" ") + U(Point_Names[static_cast<std::size_t>(e)]), s.name_font);
    return c;
  }
  if (col == 1) {
    // Up to row 32 the glyph table is read one place further on (entry 0 uses glyph 1); from row
    // 33 the column shows cusp labels counted from kVertexEntry.
    if (row <= 32)
      Add_Text(c, 3, 2, QStringLiteral(" ") + Glyph(Point_Glyphs[static_cast<std::size_t>(e + 1)]), Glyph_Cell_Font(13));
    else
      Add_Text(c, 0, 4, U(Cusp_Labels[static_cast<std::size_t>(e - kVertexEntry)]), Arial_Font(10));
    return c;
  }
  // Before the charts are ready, only the name and glyph columns are filled.
  if (!v.ready) return c;
  const TChartPoint& n = v.natal[static_cast<std::size_t>(e)];
  const TChartPoint& m = v.moved[static_cast<std::size_t>(e)];
  // Columns up to 5 read the natal point; columns from 6 read the moved point.
  const TChartPoint& p = col <= 5 ? n : m;
  if (p.Unavailable) return c;
  // With moved motion, columns 7 and 8 hold speed and declination, so the houses move to 9 and 10;
  // without it they sit at 7 and 8, as in the nine direction columns.
  const int houses_col = s.moved_motion ? 9 : 7;  // house among the moved cusps
  if (col == 2 || col == 6) {
    // The natal position always gets the retrograde mark; the moved one gets it only when moved
    // motion is shown.
    Add_Position(c, p, col == 2 || s.moved_motion);
  } else if (col == 3 || (s.moved_motion && col == 7)) {
    Add_Speed(c, p, row, s.speed_font);
  } else if (col == 4 || (s.moved_motion && col == 8)) {
    Add_Declination(c, p, row);
  } else if (col == 5) {
    // The natal house comes from the point's own House field, not from the house arrays.
    Add_House(c, n.House, row, 32);
  } else if (col == houses_col) {
    Add_House(c, v.moved_houses[static_cast<std::size_t>(e)], row, 32);
  } else if (col == houses_col + 1) {
    Add_House(c, v.natal_houses[static_cast<std::size_t>(e)], row, 44);
  }
  return c;
}

TCellContent Moved_Aspect_Cell(const TForecastSquareStyles& s, int col, int row, const TForecastGridCharts& v) {
  return Square_Aspect_Cell(s.own_glyphs, col, row, v.moved_aspects, v.ready);
}

TCellContent Moved_Distance_Cell(const TForecastSquareStyles& s, int col, int row, const TForecastGridCharts& v) {
  // The moved chart is passed as both point lists, so its own aspects are measured against itself.
  return Square_Distance_Cell(s.own_distances, col, row, v.moved, v.moved, v.moved_aspects, v.ready);
}

TCellContent Cross_Glyph_Cell(const TForecastSquareStyles& s, int col, int row, const TForecastGridCharts& v) {
  return Square_Aspect_Cell(s.cross_glyphs, col, row, v.cross, v.ready);
}

TCellContent Cross_Number_Cell(const TForecastSquareStyles& s, int col, int row, const TForecastGridCharts& v) {
  // The moved and natal charts are passed as the two point lists of the cross table.
  return Square_Distance_Cell(s.cross_distances, col, row, v.moved, v.natal, v.cross, v.ready);
}

TForecastEphemerisStyle Progression_Ephemeris_Style() {
  TForecastEphemerisStyle s;
  // Eleven widths, one for each head entry; the geometry takes its column count from this list.
  s.widths = {110, 40, 100, 70, 70, 40, 100, 70, 70, 40, 40};
  s.head0 = {"Планета", "Симв.", "Эфемерида", "Град/сутки", "Склон.", " Дом", " Эфемерида", "Град/сутки",
             "Склонение", "Дом", "Дом"};
  s.head1 = {"", "", "  радикса", "  радикса", "  радикса", " рад.", " прогресс.", "прогресс.", "прогресс.",
             "прог.", "рад."};
  s.head_y = 5;
  s.name_font = Arial_Font(9);
  s.speed_font = Glyph_Cell_Font(11);
  s.moved_motion = true;
  return s;
}

// The direction window: no speed or declination of the directed chart, the
// heads 2 px down.
TForecastEphemerisStyle Direction_Ephemeris_Style() {
  TForecastEphemerisStyle s = Progression_Ephemeris_Style();
  s.widths = {130, 60, 100, 80, 80, 50, 100, 50, 50};
  s.head0 = {"Планета", "Симв.", "Эфемерида", "Град/сутки", "Склон.", " Дом", " Эфемерида", "Дом", "Дом"};
  s.head1 = {"", "", "  радикса", "  радикса", "  радикса", " рад.", " дирекций", "дир.", "рад."};
  s.head_y = 2;
  s.moved_motion = false;
  return s;
}

// Glyph grids in cells of 36 x 36, distance grids in cells of 50 x 30: the
// progressed chart's own glyphs only for the nine main aspects, in red; the
// cross glyphs by phase; distances red for the nine main aspects (the
// cross distances for seven: not 45 and 135).
TForecastSquareStyles Progression_Square_Styles() {
  const TCellPlace glyph_head{10, 3, Glyph_Cell_Font(18)};
  const TCellPlace glyph_cusp{2, 8, Arial_Font(12)};
  const TCellPlace number_top{5, 3, Glyph_Cell_Font(18)}, number_side{15, 3, Glyph_Cell_Font(18)};
  const TCellPlace number_cusp{6, 6, Arial_Font(12)};
  TForecastSquareStyles s;
  // The own-aspect glyph sits 10 px in, the cross glyph further down only 5 px in.
  s.own_glyphs = Square(36, 36, glyph_head, glyph_head, glyph_cusp, {10, 0, Glyph_Cell_Font(22, Font_Bold)});
  s.own_glyphs.colour_by_phase = false;
  s.own_glyphs.red_codes = kNineMain;
  s.own_glyphs.only_red_codes = true;
  s.own_distances = Square(50, 30, number_top, number_side, number_cusp, kDistance);
  s.own_distances.colour_by_phase = false;
  s.own_distances.red_codes = kNineMain;
  s.own_distances.blank_diagonal = true;
  s.cross_glyphs = Square(36, 36, glyph_head, glyph_head, glyph_cusp, {5, 0, Glyph_Cell_Font(22, Font_Bold)});
  s.cross_distances = Square(50, 30, number_top, number_side, number_cusp, kDistance);
  s.cross_distances.colour_by_phase = false;
  s.cross_distances.red_codes = Codes({0, 30, 60, 90, 120, 150, 180});
  return s;
}

// The direction window has no grids of the directed chart's own aspects;
// its cross glyphs are black, 7 px in and 2 px down, under their own heads,
// and its cross distances red for all nine main aspects.
TForecastSquareStyles Direction_Square_Styles() {
  // Every style not overridden below is kept unchanged from the progression copy.
  TForecastSquareStyles s = Progression_Square_Styles();
  const TCellPlace glyph_head{5, 3, Glyph_Cell_Font(18)};
  s.cross_glyphs = Square(36, 36, glyph_head, glyph_head, {0, 4, Arial_Font(12)},
                          {7, 2, Glyph_Cell_Font(22, Font_Bold)});
  s.cross_glyphs.colour_by_phase = false;
  s.cross_distances.red_codes = kNineMain;
  return s;
}
