/*
 * Describes, cell by cell, what each of the nine single-chart grids draws, reading a TGridChart of
 * references and the window's TNatalGridState at each call. Natal_Cell picks the per-grid function
 * by TNatalGrid. Each function treats row 0, and usually column 0, as headers and leaves cells
 * past its last entry empty. Body texts appear only once chart_ready is set. Natal_Grid_Geometry
 * supplies the counts those range checks assume. The two-chart star geometry and rules let other
 * windows reuse Star_Cell with their own placement through Apply_Cell_Rules.
 */
#include "natal_grids.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "chart_info.h"
#include "glyph_font.h"
#include "point_texts.h"
#include "time_angles.h"
#include "qt_text.h"

namespace {

QString Long_Zodiac(double lon) { return QString::fromStdString(Lon_To_Zodiac_Long_Text(lon)); }

// snprintf cuts output longer than 31 characters, so a value too wide for buf comes out shortened
// rather than overflowing.
QString Format(const char* fmt, double value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, fmt, value);
  return QString::fromLatin1(buf);
}

// Headers shared by the two 44 x 44 aspect grids: point glyphs for 1..31,
// cusp numerals for 32..43.
void Aspect_Header(TCellContent& c, int n, bool top_row, TNatalGrid grid) {
  // The glyph grid and the numbers grid place heads differently; in the numbers grid a point glyph
  // stands 7 pixels in on the top row and 11 on the side column.
  c.background = kHeaderColor;
  if (grid == TNatalGrid::Aspect_Glyphs)
    Add_Entry_Head(c, n, {5, 0, Glyph_Cell_Font(18)}, {0, 10, Arial_Font(10, Font_Bold)});
  else
    Add_Entry_Head(c, n, {top_row ? 7 : 11, 0, Glyph_Cell_Font(16, Font_Bold)}, {6, 6, Arial_Font(12)});
}

TCellContent Aspect_Cell(TNatalGrid grid, int col, int row, const TGridChart& v, const TNatalGridState& s) {
  TCellContent c;
  // Row 0 is checked before column 0, so the corner cell goes to Aspect_Header with n 0 and gets
  // only the header colour.
  if (row == 0) {
    Aspect_Header(c, col, true, grid);
    return c;
  }
  if (col == 0) {
    Aspect_Header(c, row, false, grid);
    return c;
  }
  // Row and column n read entry n - 1, so the 43 body rows and columns map to aspects[0..42] and
  // points[0..42].
  if (!s.chart_ready || row > 43 || col > 43) return c;
  const TAspectCell& cell = v.aspects[row - 1][col - 1];
  if (grid == TNatalGrid::Aspect_Glyphs) {
    Add_Aspect_Glyph(c, cell, 7, 2, 16);
    return c;
  }
  // The numbers grid leaves the diagonal, a point's distance to itself, empty; the glyph grid
  // draws whatever the diagonal aspect cell holds.
  if (col == row) return c;
  // The distance takes the colour of the same pair's aspect phase, so the distance of an applying
  // pair is red.
  Add_Distance(c, v.points[row - 1], v.points[col - 1], 5, 5,
               Cell_Font(QStringLiteral("System"), 10, Font_Bold, Phase_Color(cell.Phase)));
  return c;
}

TCellContent Ephemeris_Cell(int col, int row, const TGridChart& v, const TNatalGridState& s) {
  TCellContent c;
  // Every ephemeris text is drawn text_raise pixels higher: with 2, a text at y 4 goes to y 2.
  const int up = s.text_raise;
  if (row == 0 || col == 0) c.background = kEphemerisHeaderColor;
  if (row == 0) {
    static const char* heads[6] = {"Планета", "Символ", "Эфемерида", "Град/сутки", "Склонение", "Дом"};
    static const int xs[6] = {20, 2, 10, 3, 2, 2};
    static const int ys[6] = {1, 3, 3, 3, 3, 3};
    if (col < 6) Add_Text(c, xs[col], ys[col] - up, QString::fromUtf8(heads[col]), Arial_Font(9));
    return c;
  }
  if (row > 43) return c;
  // Point names are drawn before the chart_ready check, so the side column is filled even before
  // any chart is computed.
  if (col == 0) {
    Add_Text(c, 5, 4 - up, QStringLiteral(" ") + To_QString(Point_Names[row - 1]), Arial_Font(9));
    return c;
  }
  if (!s.chart_ready) return c;
  const TChartPoint& p = v.points[row - 1];
  // An unavailable point leaves all its body cells blank.
  if (p.Unavailable) return c;
  switch (col) {
    case 1:
      // Rows 1..31 are points, drawn as a glyph followed by R when the speed is negative; rows
      // 32..43 are cusps 1..12.
      if (row <= 31) {
        Add_Text(c, 5, 2 - up, QStringLiteral(" ") + Glyph(Point_Glyphs[row]), Glyph_Cell_Font(13));
        Add_Text(c, 30, 4 - up, p.Speed < 0 ? QStringLiteral("R") : QStringLiteral(" "), Arial_Font(10));
      } else {
        Add_Text(c, 15, 2 - up, To_QString(House_Numerals[row - 31]), Arial_Font(10));
      }
      break;
    case 2:
      Add_Text(c, 8, 4 - up, Long_Zodiac(p.Longitude), Glyph_Cell_Font(10));
      break;
    case 3:
      // %7.3f pads to seven characters: -0.5 shows as " -0.500" and 13.176 as " 13.176". Speed is
      // shown only for rows 1..30.
      if (row <= 30) Add_Text(c, 10, 4 - up, Format("%7.3f", p.Speed), Arial_Font(10));
      break;
    case 4:
      // A declination of 90 or more is not drawn.
      if (row <= 30 && p.Declination < 90) Add_Text(c, 10, 4 - up, QString::fromStdString(Decl_To_Text(p.Declination)), Arial_Font(9));
      break;
    case 5:
      if (row <= 31) Add_Text(c, 10, 4 - up, House_Number_Text(p.House), Arial_Font(9));
      break;
    default:
      break;
  }
  return c;
}

TCellContent Star_Cell(int col, int row, const TGridChart& v, const TNatalGridState& s) {
  TCellContent c;
  const int up = s.text_raise;
  // Column 0 of every row and the head above column 1 take the state's colour; the other heads
  // take kStarHeaderColor.
  if (col == 0 || (row == 0 && col == 1)) c.background = s.star_head_colour;
  else if (row == 0) c.background = kStarHeaderColor;
  if (row == 0) {
    static const char* heads[7] = {"Планета", "Эфем. пл.", "Эфем. зв.", "Звезда", "Созвездие", "Зв.в.", "Проводники"};
    static const int xs[7] = {20, 10, 10, 30, 20, 4, 18};
    if (col < 7) Add_Text(c, xs[col], 3 - up, QString::fromUtf8(heads[col]), Arial_Font(9));
    return c;
  }
  if (!s.chart_ready || row > 14 || col > 6) return c;
  // The star table is offset by one column: grid column 0 reads stars[row][1] and column 6 reads
  // stars[row][7].
  const QString text = QString::fromStdString(v.stars[row][col + 1]);
  switch (col) {
    case 0: Add_Text(c, 5, 2 - up, text, Arial_Font(9)); break;
    case 1: Add_Text(c, 3, 4 - up, text, Glyph_Cell_Font(10)); break;
    // The star ephemeris column is filled only for rows 1..10.
    case 2: if (row <= 10) Add_Text(c, 3, 4 - up, text, Glyph_Cell_Font(10)); break;
    case 3: Add_Text(c, 2, 4 - up, text, Arial_Font(9)); break;
    case 4: Add_Text(c, 3, 4 - up, text, Arial_Font(9)); break;
    case 5: Add_Text(c, 13, 4 - up, text, Arial_Font(9)); break;
    case 6: Add_Text(c, 2, 4 - up, text, Arial_Font(9)); break;
  }
  return c;
}

TCellContent Midpoint_Cell(int col, int row, const TGridChart& v, const TNatalGridState& s) {
  TCellContent c;
  // An out-of-range choice is clamped rather than rejected: 0 becomes 1 and 40 becomes 31.
  const int m = std::clamp(s.midpoint_point, 1, 31);
  if (row == 0) {
    c.background = kHeaderColor;
    static const char* heads[3] = {"Мидпойнты", "Эфемерида", "Аспекты мидпойнтов"};
    static const int xs[3] = {10, 10, 15};
    if (col < 3) Add_Text(c, xs[col], 4, QString::fromUtf8(heads[col]), Arial_Font(9, Font_Bold));
    return c;
  }
  if (row > 31) return c;
  if (col == 0) {
    c.background = kHeaderColor;
    // The side heads show the m / row glyph pair whether or not a chart is ready.
    Add_Text(c, 18, 0, Glyph(Point_Glyphs[m]) + QStringLiteral(" / ") + Glyph(Point_Glyphs[row]), Glyph_Cell_Font(14));
    return c;
  }
  if (!s.chart_ready) return c;
  // No midpoint, and so no aspect of it, with a point the chart does not
  // have (a chosen lot of a chart without houses empties every row); no
  // aspect to such a point either.
  const std::optional<double> mid = Cast_Midpoint(v.points[row - 1], v.points[m - 1]);
  if (!mid) return c;
  if (col == 1) {
    Add_Text(c, 8, 2, Long_Zodiac(*mid), Glyph_Cell_Font(12));
  } else if (col == 2) {
    // Each angle also indexes Aspect_Glyphs by its degree value.
    static constexpr int angles[5] = {0, 60, 90, 120, 180};
    QString text;
    // Every point 1..31 that has a position is tested against the midpoint at each angle, m and
    // the row's own point included; 255 from Test_Aspect_Angle means no aspect. Each hit adds an
    // aspect glyph, a point glyph and two spaces.
    for (int p = 1; p <= 31; ++p) {
      const std::optional<double> lon = Cast_Position(v.points[p - 1]);
      if (!lon) continue;
      for (int angle : angles) {
        if (Test_Aspect_Angle(angle, *lon, *mid, s.midpoint_orb) != 255) {
          text += Glyph(Aspect_Glyphs[angle]) + Glyph(Point_Glyphs[p]) + QStringLiteral("  ");
        }
      }
    }
    if (!text.isEmpty()) Add_Text(c, 5, 0, text, Glyph_Cell_Font(14));
  }
  return c;
}

TCellContent Lot_Cell(int col, int row, const TGridChart& v, const TNatalGridState& s) {
  TCellContent c;
  if (row == 0 || col == 0) c.background = kHeaderColor;
  if (row == 0) {
    // Column 2 heads point 1 and column 32 point 31; columns 33..44 take the cusp numerals I..XII.
    if (col == 0) Add_Text(c, 10, 5, QStringLiteral("Важнейшие жребии"), Arial_Font(9, Font_Bold));
    else if (col == 1) Add_Text(c, 5, 5, QStringLiteral("Эфемерида"), Arial_Font(9, Font_Bold));
    else if (col <= 32) Add_Text(c, 6, 1, Glyph(Point_Glyphs[col - 1]), Glyph_Cell_Font(14));
    else if (col <= 44) {
      static const char* labels[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI ", "XII"};
      Add_Text(c, 3, 8, QString::fromLatin1(labels[col - 33]), Arial_Font(10));
    }
    return c;
  }
  // Lot rows read 1-based tables: row r reads Lot_Names[r], lots[r] and lot_aspects[r].
  if (row > kLotCount) return c;
  if (col == 0) {
    Add_Text(c, 5, 6, To_QString(Lot_Names[row]), Arial_Font(9));
    return c;
  }
  if (!s.chart_ready) return c;
  if (col == 1) {
    // A lot without a position leaves its ephemeris cell blank.
    if (const std::optional<double> lon = Cast_Position(v.lots[row])) Add_Text(c, 8, 5, Long_Zodiac(*lon), Glyph_Cell_Font(11));
    return c;
  }
  // Column c reads lot_aspects[row][c - 2], so the geometry's last column, 44, reads index 42.
  if (col - 2 < 44) {
    const std::uint8_t code = v.lot_aspects[row][col - 2];
    // 255 means no aspect, and codes above 180 are skipped as in Add_Aspect_Glyph.
    if (code != 255 && code <= 180) Add_Text(c, 9, 0, Glyph(Aspect_Glyphs[code]), Glyph_Cell_Font(16, Font_Bold));
  }
  return c;
}

// Needs no chart: the formulas come from fixed tables and show before any computation.
TCellContent Lot_Formula_Cell(int col, int row) {
  TCellContent c;
  if (row == 0 || col == 0) c.background = kHeaderColor;
  if (row == 0) {
    static const char* heads[3] = {"Важнейшие жребии", "Дневное рождение", "Ночное рождение"};
    if (col < 3) Add_Text(c, 5, 5, QString::fromUtf8(heads[col]), Arial_Font(9, Font_Bold));
    return c;
  }
  if (row > kLotCount) return c;
  if (col == 0) {
    Add_Text(c, 5, 6, To_QString(Lot_Names[row]), Arial_Font(9));
  } else if (col <= 2) {
    const auto& f = col == 1 ? Lot_Day_Formulas[row] : Lot_Night_Formulas[row];
    QString text;
    // Each byte of a formula is one glyph-font character, appended in order.
    for (unsigned char ch : f) text += Glyph(ch);
    Add_Text(c, 35, 1, text, Glyph_Cell_Font(14));
  }
  return c;
}

TCellContent Strength_Cell(int col, int row, const TGridChart& v, const TNatalGridState& s) {
  TCellContent c;
  if (row == 0 || col == 0) c.background = kHeaderColor;
  // Row 17 is the totals row, and its colour also overrides the header colour of its column-0
  // cell.
  if (row == 17) c.background = kStrengthTotalColor;
  if (row == 0) {
    static const char* heads[13] = {"",     "  I",  "  II", " III",   "  IV", "  V",   "  VI",
                                    " VII", " VIII", " IX", "   X", "  XI ", " XII"};
    if (col >= 1 && col <= 12) Add_Text(c, 5, 8, QString::fromLatin1(heads[col]), Arial_Font(9, Font_Bold));
    return c;
  }
  if (row > 17) return c;
  if (col == 0) {
    if (row == 17) Add_Text(c, 5, 6, To_QString(House_Strength_Labels[17]), Arial_Font(10, Font_Bold));
    else Add_Text(c, 5, 6, To_QString(House_Strength_Labels[row]), Arial_Font(9));
    return c;
  }
  // A chart without houses has no strength of a house, not a strength of 0.
  if (!s.chart_ready || col > 12 || !Houses_Cast(v.points)) return c;
  if (row == 17) {
    // Totals read house_scores[16] and are drawn even when 0; other rows read house_scores[row -
    // 1] and hide a 0.
    Add_Text(c, 10, 10, QString::number(v.house_scores[16][col - 1]), Arial_Font(10, Font_Bold));
  } else {
    const int score = v.house_scores[row - 1][col - 1];
    if (score != 0) Add_Text(c, 10, 8, QString::number(score), Arial_Font(11));
  }
  return c;
}

TCellContent Info_Cell(int col, int row, const TGridChart& v, const TNatalGridState& s) {
  TCellContent c;
  static constexpr TColor kA = 9160437, kB = 11458809, kC = 15654530, kD = 16050346;
  // Backgrounds are banded by row and painted even before a chart is ready.
  if (row <= 1 || (row >= 4 && row <= 5) || (row >= 8 && row <= 9)) c.background = kA;
  else if (row <= 9) c.background = kB;
  else if (row == 10) c.background = Color_Silver;
  else if ((row >= 11 && row <= 12) || (row >= 15 && row <= 16) || row >= 19) c.background = kC;
  else c.background = kD;
  if (!s.chart_ready || row >= 21 || col >= 5) return c;
  // Texts are stored row by row, five per row: cell (col 2, row 3) reads index 17, and row 20
  // column 4 reads the last, 104.
  const std::string& text = v.info_texts[row * 5 + col];
  // No font of its own: the grid's, which is the window font (Arial of
  // 16 pixels, 12 points).
  if (!text.empty()) Add_Text(c, 5, 0, QString::fromStdString(text), Arial_Font(12));
  return c;
}

}  // namespace

// TGridChart holds references into v, so the result must not outlive v.
TGridChart Grid_Chart_1(const TMainvar7& v) {
  return TGridChart{v.Points_1, v.Aspects_1, v.Star_Table_1, v.Lots_1, v.Lot_Aspects_1, v.House_Scores_1, v.Info_Texts};
}

// Counts include the header row and column, so a 44 x 44 aspect grid has 43 body entries per side,
// matching the checks in Aspect_Cell.
TGridGeometry Natal_Grid_Geometry(TNatalGrid grid, int info_row_height) {
  TGridGeometry g;
  switch (grid) {
    case TNatalGrid::Aspect_Glyphs:
      g.cols = g.rows = 44;
      g.widths.assign(44, 36);
      g.row_height = 36;
      break;
    case TNatalGrid::Aspect_Numbers:
      g.cols = g.rows = 44;
      g.widths.assign(44, 50);
      g.widths[1] = 51;
      g.row_height = 36;
      break;
    case TNatalGrid::Ephemeris:
      g.cols = 6, g.rows = 44;
      g.widths = {130, 60, 100, 80, 80, 50};
      g.row_height = 27;
      break;
    case TNatalGrid::Stars:
      g.cols = 7, g.rows = 15;
      g.widths = {130, 100, 100, 130, 160, 40, 160};
      g.row_height = 27;
      break;
    case TNatalGrid::Midpoints:
      g.cols = 3, g.rows = 32;
      g.widths = {100, 120, 500};
      g.row_height = 32;
      break;
    case TNatalGrid::Lots:
      g.cols = 45, g.rows = 30;
      g.widths.assign(45, 34);
      g.widths[0] = 180;
      g.widths[1] = 100;
      g.row_height = 32;
      break;
    case TNatalGrid::Lot_Formulas:
      g.cols = 3, g.rows = 30;
      g.widths = {180, 150, 150};
      g.row_height = 32;
      break;
    case TNatalGrid::House_Strength:
      g.cols = 13, g.rows = 18;
      g.widths.assign(13, 40);
      g.widths[0] = 240;
      g.row_height = 35;
      break;
    case TNatalGrid::Information:
      g.cols = 5, g.rows = 21;
      // The information grid has no fixed rows or columns, and its row height is the caller's.
      g.fixed_cols = g.fixed_rows = 0;
      g.widths.assign(5, 170);
      g.widths[0] = 180;
      g.row_height = info_row_height;
      break;
  }
  return g;
}

TCellContent Natal_Cell(TNatalGrid grid, int col, int row, const TMainvar7& v, const TNatalGridState& s) {
  // Builds a fresh view of chart 1 on each call, so the cell reflects the current state.
  return Natal_Cell(grid, col, row, Grid_Chart_1(v), s);
}

TCellContent Natal_Cell(TNatalGrid grid, int col, int row, const TGridChart& v, const TNatalGridState& s) {
  switch (grid) {
    case TNatalGrid::Aspect_Glyphs:
    case TNatalGrid::Aspect_Numbers: return Aspect_Cell(grid, col, row, v, s);
    case TNatalGrid::Ephemeris: return Ephemeris_Cell(col, row, v, s);
    case TNatalGrid::Stars: return Star_Cell(col, row, v, s);
    case TNatalGrid::Midpoints: return Midpoint_Cell(col, row, v, s);
    case TNatalGrid::Lots: return Lot_Cell(col, row, v, s);
    case TNatalGrid::Lot_Formulas: return Lot_Formula_Cell(col, row);
    case TNatalGrid::House_Strength: return Strength_Cell(col, row, v, s);
    case TNatalGrid::Information: return Info_Cell(col, row, v, s);
  }
  // Reached only for a value outside the listed enumerators, and gives an empty white cell.
  return {};
}

// Entry i names point i + 1 in the midpoint chooser.
const std::array<const char*, 31> Midpoint_List_Names = {
    "  Солнце",      "  Луна",           "  Меркурий",         "  Венера",            "  Марс",
    "  Юпитер",      "  Сатурн",         "  Уран",             "  Нептун",            "  Плутон",
    "  Хирон",       "  Прозерпина",     "  Сев. Лунный узел", "  Южный Лунный узел", "  Белая Луна",
    "  Черная Луна", "  Колесо Фортуны", "  Крест Судьбы",     "  Церера",            "  Паллада",
    "  Юнона",       "  Веста",          "  Купидон",          "  Гадес",             "  Зевс",
    "  Кронос",      "  Аполлон",        "  Адметос",          "  Вулкан",            "  Посейдон",
    "  Vertex"};

QString Orb_Display_Text(double orb) {
  QString text = QString::number(orb, 'f', 1);
  // A sum of tenths slightly below zero formats as -0.0 and is shown as 0.0. left(4) keeps four
  // characters: 12.34 gives 12.3 and 123.4 gives "123.".
  if (text == QStringLiteral("-0.0")) text = QStringLiteral("0.0");
  return text.left(4);
}

// Same counts, widths and row height as the natal star grid, so Star_Cell's ranges fit it.
TGridGeometry Two_Chart_Star_Geometry() {
  TGridGeometry g;
  g.cols = 7, g.rows = 15;
  g.widths = {130, 100, 100, 130, 160, 40, 160};
  g.row_height = 27;
  return g;
}

std::vector<TCellRule> Two_Chart_Star_Rules(const TStarGridPlaces& places) {
  std::vector<TCellRule> rules;
  TCellRule side, head, heads;
  // side covers column 0 of every row, and head covers the cell above column 1; both get the
  // header colour.
  side.col_first = side.col_last = 0;
  head.row_first = head.row_last = 0;
  head.col_first = head.col_last = 1;
  side.background = head.background = kHeaderColor;
  // heads moves every text of row 0 to head_y.
  heads.row_first = heads.row_last = 0;
  heads.y = places.head_y;
  rules = {side, head, heads};
  // One rule per column from row 1 down moves only the first text to that column's place: with the
  // defaults, column 5's text goes to (13, 2).
  for (int c = 0; c < 7; ++c) {
    TCellRule body;
    body.row_first = 1;
    body.col_first = body.col_last = c;
    body.x = places.x[static_cast<std::size_t>(c)];
    body.y = places.y[static_cast<std::size_t>(c)];
    body.every_text = false;
    rules.push_back(body);
  }
  return rules;
}
