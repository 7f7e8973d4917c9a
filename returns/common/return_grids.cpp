/*
 * Builds the grid layouts of the return windows for the solar, lunar and two cycle variants, and
 * gives each grid cell its content from a layout and the chart data. Solar_Layout is the base; the
 * other variants copy it and change columns, fonts and placement rules. Return_Grid_Cell picks the
 * cell's source by grid: the four square grids go to Square_Cell, the ephemeris to Ephemeris_Cell,
 * midpoints to Return_Midpoint_Cell, and the rest to Natal_Cell; rules are applied to the last two
 * groups. Points_1 holds the return chart and Points_2 the natal chart throughout.
 */
#include "return_grids.h"

#include <algorithm>
#include <cmath>

#include "cast_points.h"
#include "point_texts.h"
#include "table_pages.h"
#include "time_angles.h"

TCellContent Return_Midpoint_Cell(int col, int row, const TMainvar7& v, int point, double orb, bool ready,
                                  const QString& return_mark) {
  TNatalGridState state;
  state.chart_ready = ready;
  // The point is clamped to 1..31, so an unset 0 becomes 1.
  state.midpoint_point = std::clamp(point, 1, 31);
  state.midpoint_orb = orb;
  // Only the midpoint column (2) of rows 1..31 of a found return is computed here; heads, other
  // columns and the grid before a return come from the natal midpoint grid.
  if (col != 2 || row < 1 || row > 31 || !ready) return Natal_Cell(TNatalGrid::Midpoints, col, row, v, state);
  // No midpoint with a point that was not cast (the lots of a chart without
  // houses among them).
  const std::optional<double> mid = Cast_Midpoint(v.Points_1[row - 1], v.Points_1[state.midpoint_point - 1]);
  TCellContent c;
  if (mid)
    Add_Text(c, 5, 0, Midpoint_Aspect_Line(*mid, v.Points_1, v.Points_2, orb, return_mark, QStringLiteral("р")),
             Glyph_Cell_Font(14));
  return c;
}

// ---------------------------------------------------------------------------
// The layout table.

namespace {

// The glyph drawn beside a longitude whose speed is negative.
constexpr unsigned char kRetrogradeGlyph = 0xB2;

TCellPlace Place(int x, int y, const TFontChoice& font) { return TCellPlace{x, y, font}; }

TGridGeometry Geometry(int cols, int rows, std::vector<int> widths, int row_height) {
  TGridGeometry g;
  g.cols = cols;
  g.rows = rows;
  g.widths = std::move(widths);
  g.row_height = row_height;
  return g;
}

std::vector<int> Lot_Widths() {
  // 45 columns of 34 pixels, the first two widened to 180 and 100.
  std::vector<int> w(45, 34);
  w[0] = 180;
  w[1] = 100;
  return w;
}

std::vector<int> Strength_Widths() {
  // 13 columns of 40 pixels, the first widened to 240.
  std::vector<int> w(13, 40);
  w[0] = 240;
  return w;
}

// The two-chart ephemeris columns of the solar window.
std::vector<TEphemerisColumn> Solar_Ephemeris() {
  using C = TEphemerisContent;
  // Ten columns: six natal ones, a 4-pixel empty spacer at index 6, then three return ones.
  // last_row limits the rows a column fills, for example 12 for the natal declination.
  std::vector<TEphemerisColumn> e(10);
  const auto set = [&](int i, int width, C content, bool natal, const char* h0, const char* h1, int head_x,
                       TCellPlace data, int last_row) {
    TEphemerisColumn& c = e[static_cast<std::size_t>(i)];
    c.width = width;
    c.content = content;
    c.natal = natal;
    c.head0 = QString::fromUtf8(h0);
    c.head1 = QString::fromUtf8(h1);
    c.head_x = head_x;
    c.data = data;
    c.last_row = last_row;
  };
  set(0, 130, C::Name, true, "Планета", "", 20, Place(5, 5, Arial_Font(9)), 44);
  set(1, 60, C::Glyph, true, "Символ", "", 2, Place(13, 4, Glyph_Cell_Font(13)), 44);
  // In the glyph column, rows past the points (the cusps) put their house numeral at this place
  // instead.
  e[1].extra = Place(10, 0, Arial_Font(10));
  set(2, 100, C::Longitude, true, "Эфемерида", "  радикса", 10, Place(3, 4, Glyph_Cell_Font(10)), 44);
  // Where the retrograde glyph goes beside the natal longitude.
  e[2].extra = Place(75, 2, Glyph_Cell_Font(10));
  set(3, 80, C::Speed, true, "Град/сутки", "  радикса", 3, Place(10, 4, Glyph_Cell_Font(10)), 31);
  set(4, 80, C::Declination, true, "Склонение", "  радикса", 2, Place(10, 4, Arial_Font(10)), 12);
  set(5, 50, C::House, true, " Дом", " рад.", 2, Place(12, 4, Arial_Font(11)), 32);
  set(6, 4, C::None, true, "", "", 0, Place(0, 0, Arial_Font(9)), 0);
  set(7, 100, C::Longitude, false, " Эфемерида", "    Соляра", 2, Place(3, 4, Glyph_Cell_Font(10)), 44);
  e[7].extra = Place(75, 4, Glyph_Cell_Font(10));
  set(8, 80, C::Return_House, false, "Дом", " сол.", 2, Place(10, 4, Arial_Font(10)), 32);
  set(9, 80, C::Natal_House_Of_Return, false, "Дом", "рад.", 2, Place(10, 4, Arial_Font(10)), 44);
  return e;
}

void Square_Styles(TReturnGridLayout& l) {
  const TCellPlace glyph_top = Place(5, 0, Glyph_Cell_Font(18));
  const TCellPlace glyph_side = Place(15, 0, Glyph_Cell_Font(18));
  const TFontChoice cusp = Arial_Font(12);
  const TFontChoice number = Cell_Font(QStringLiteral("System"), 10, Font_Bold);
  // All four square grids share the same heading glyph places and differ only in cusp label and
  // cell places.
  const auto square = [&](TCellPlace cusp_top, TCellPlace cusp_side, TCellPlace cell) {
    TSquareGridStyle s;
    s.glyph_top = glyph_top;
    s.glyph_side = glyph_side;
    s.cusp_top = cusp_top;
    s.cusp_side = cusp_side;
    s.cell = cell;
    // Before the first search the grids show the empty return slots.
    s.before_ready = true;
    return s;
  };
  l.square[0] = square(Place(0, 6, cusp), Place(0, 6, cusp), Place(10, 0, Glyph_Cell_Font(18)));
  // Square 1 writes System-font numbers and leaves its diagonal blank.
  l.square[1] = square(Place(6, 8, cusp), Place(6, 8, cusp), Place(5, 8, number));
  l.square[1].blank_diagonal = true;
  l.square[2] = square(Place(5, 8, cusp), Place(5, 4, cusp), Place(10, 0, Glyph_Cell_Font(18)));
  l.square[3] = square(Place(6, 6, cusp), Place(6, 6, cusp), Place(5, 5, number));
}

void Set_Square_Geometry(TReturnGridLayout& l) {
  // Each square style is stored under the same index as its grid value, the index Square_Cell also
  // uses, and its geometry is computed from the style as it is at this point.
  for (std::size_t i = 0; i < l.square.size(); ++i) l.geometry[i] = Square_Grid_Geometry(l.square[i]);
}

TCellRule Rule(int row_first, int row_last, int col_first, int col_last) {
  TCellRule r;
  r.row_first = row_first;
  r.row_last = row_last;
  r.col_first = col_first;
  r.col_last = col_last;
  return r;
}

TCellRule Place_Rule(int row_first, int row_last, int col_first, int col_last, std::optional<int> x,
                     std::optional<int> y, bool every_text = true) {
  TCellRule r = Rule(row_first, row_last, col_first, col_last);
  r.x = x;
  r.y = y;
  r.every_text = every_text;
  return r;
}

// Rules are kept in one list per grid, indexed by the grid's value.
std::vector<TCellRule>& Rules(TReturnGridLayout& l, TReturnGrid grid) { return l.rules[static_cast<std::size_t>(grid)]; }

// The two-chart ephemeris grid: 45 rows of 27 pixels under both heading
// rows, which stay in view (with the names' column) while the grid scrolls.
void Set_Ephemeris_Geometry(TReturnGridLayout& l, const std::vector<int>& widths) {
  TGridGeometry& g = l.geometry[static_cast<std::size_t>(TReturnGrid::Ephemeris)];
  g = Geometry(static_cast<int>(widths.size()), 45, widths, 27);
  // The heading rows, as many as the layout names, stay fixed while the body scrolls.
  g.fixed_rows = l.ephemeris_heading_rows;
}

TReturnGridLayout Solar_Layout() {
  TReturnGridLayout l;
  l.ephemeris = Solar_Ephemeris();
  std::vector<int> widths;
  // The widths are copied from the columns so the geometry matches them.
  for (const TEphemerisColumn& c : l.ephemeris) widths.push_back(c.width);
  Set_Ephemeris_Geometry(l, widths);
  l.geometry[static_cast<std::size_t>(TReturnGrid::Stars)] = Two_Chart_Star_Geometry();
  l.geometry[static_cast<std::size_t>(TReturnGrid::Midpoints)] = Geometry(3, 32, {100, 120, 500}, 32);
  l.geometry[static_cast<std::size_t>(TReturnGrid::Lots)] = Geometry(45, 30, Lot_Widths(), 32);
  l.geometry[static_cast<std::size_t>(TReturnGrid::Lot_Formulas)] = Geometry(3, 30, {180, 150, 150}, 32);
  l.geometry[static_cast<std::size_t>(TReturnGrid::House_Strength)] = Geometry(13, 18, Strength_Widths(), 35);
  Square_Styles(l);
  Set_Square_Geometry(l);
  Rules(l, TReturnGrid::Stars) = Two_Chart_Star_Rules();
  std::vector<TCellRule>& strength = Rules(l, TReturnGrid::House_Strength);
  // Row 0 across all columns puts its text at y 10; the 1000 reaches past the last column.
  strength.push_back(Place_Rule(0, 0, 0, 1000, std::nullopt, 10));
  // The total row's first cell places its text at (5, 10).
  strength.push_back(Place_Rule(17, 17, 0, 0, 5, 10, false));
  return l;
}

// The lunar window: the solar grids with the lunar words, narrower house
// columns, cusp labels one size smaller and larger aspect glyphs.
TReturnGridLayout Lunar_Layout() {
  TReturnGridLayout l = Solar_Layout();
  l.ephemeris[7].head1 = QStringLiteral("    Лунара");
  l.ephemeris[8].head1 = QStringLiteral(" лун.");
  // Columns 8 and 9 are narrowed to 50 pixels.
  l.ephemeris[8].width = l.ephemeris[9].width = 50;
  std::vector<int> widths;
  for (const TEphemerisColumn& c : l.ephemeris) widths.push_back(c.width);
  // The geometry was built from the solar widths, so only its widths are replaced; rows and fixed
  // rows stay.
  l.geometry[static_cast<std::size_t>(TReturnGrid::Ephemeris)].widths = widths;
  for (TSquareGridStyle& s : l.square) {
    s.cusp_top.font.size = s.cusp_side.font.size = 11;
  }
  // Only the aspect glyph grids, 0 and 2, get the larger cell font.
  for (int i : {0, 2}) l.square[static_cast<std::size_t>(i)].cell.font.size = 19;
  return l;
}

void Set_Ephemeris_Widths(TReturnGridLayout& l, const std::vector<int>& widths) {
  // Columns past the old count are default-constructed, and existing ones keep their other
  // settings.
  l.ephemeris.resize(widths.size());
  for (std::size_t i = 0; i < widths.size(); ++i) l.ephemeris[i].width = widths[i];
  Set_Ephemeris_Geometry(l, widths);
}

// The fast-body cycle window: the solar columns 0..9 drawn higher, two
// empty columns after them.
TReturnGridLayout Cycle_One_Layout() {
  TReturnGridLayout l = Solar_Layout();
  // Twelve widths: columns 10 and 11 are new and 40 pixels wide.
  Set_Ephemeris_Widths(l, {130, 60, 100, 80, 80, 50, 4, 100, 70, 70, 40, 40});
  for (TEphemerisColumn& c : l.ephemeris) c.head0_y = c.head1_y = 3;
  // Column 9's second head line sits higher, at y 1.
  l.ephemeris[9].head1_y = 1;
  l.ephemeris[7].head1 = QStringLiteral("    обращ.");
  l.ephemeris[8].head1 = QStringLiteral(" обр.");
  l.ephemeris[0].data.y = 2;
  l.ephemeris[1].data.y = 0;
  for (int i : {2, 3, 5, 7}) l.ephemeris[static_cast<std::size_t>(i)].data.y = 2;
  l.ephemeris[2].extra = Place(75, 2, Glyph_Cell_Font(10));
  l.ephemeris[7].extra = Place(75, 2, Glyph_Cell_Font(10));
  l.geometry[static_cast<std::size_t>(TReturnGrid::House_Strength)].row_height = 36;
  // The return side of midpoint lines is marked "о".
  l.midpoint_return_mark = QStringLiteral("о");
  return l;
}

// The slow-body cycle window: twelve columns with the speed, declination
// and both houses of the return chart; larger glyphs, texts lower.
TReturnGridLayout Cycle_Two_Layout() {
  using C = TEphemerisContent;
  TReturnGridLayout l = Solar_Layout();
  // Every column is redefined below, so only the widths come from this list.
  Set_Ephemeris_Widths(l, {130, 60, 100, 70, 70, 50, 4, 100, 70, 70, 50, 50});
  struct Column {
    C content;
    bool natal;
    const char *h0, *h1;
    int head_x;
    TCellPlace data;
    int last_row;
  };
  const Column columns[12] = {
      {C::Name, true, "Планета", "", 20, Place(5, 4, Arial_Font(9)), 44},
      {C::Glyph, true, "Символ", "", 2, Place(13, 4, Glyph_Cell_Font(13)), 44},
      {C::Longitude, true, "Эфемерида", " радикса", 7, Place(5, 4, Glyph_Cell_Font(11)), 44},
      {C::Speed, true, "Град/сутки", " радикса", 3, Place(10, 4, Glyph_Cell_Font(11)), 31},
      {C::Declination, true, "Склонение", " радикса", 2, Place(10, 4, Arial_Font(11)), 10},
      {C::House, true, "Дом", "рад.", 6, Place(12, 4, Arial_Font(11)), 32},
      {C::None, true, "", "", 0, Place(0, 0, Arial_Font(9)), 0},
      {C::Longitude, false, " Эфемерида", " обращения", 2, Place(5, 4, Glyph_Cell_Font(11)), 44},
      {C::Speed, false, "Град/сутки", "  обращ.", 3, Place(10, 4, Glyph_Cell_Font(11)), 31},
      {C::Declination, false, "Склонение", "  обращ.", 2, Place(10, 4, Arial_Font(11)), 10},
      {C::Return_House, false, "Дом", "обр.", 6, Place(10, 4, Arial_Font(10)), 32},
      {C::Natal_House_Of_Return, false, "Дом", "рад.", 6, Place(10, 4, Arial_Font(10)), 44},
  };
  // Every column gets its content, heads and data place from the table, both head lines at y 5,
  // and the retrograde glyph at (82, 4).
  for (std::size_t i = 0; i < 12; ++i) {
    TEphemerisColumn& e = l.ephemeris[i];
    const Column& c = columns[i];
    e.content = c.content;
    e.natal = c.natal;
    e.head0 = QString::fromUtf8(c.h0);
    e.head1 = QString::fromUtf8(c.h1);
    e.head_x = c.head_x;
    e.head0_y = e.head1_y = 5;
    e.data = c.data;
    e.last_row = c.last_row;
    e.extra = Place(82, 4, Glyph_Cell_Font(11));
  }
  // The glyph column's extra place holds the house numerals, so it is set apart from the
  // retrograde place.
  l.ephemeris[1].extra = Place(10, 4, Arial_Font(10));
  // The spacer column is filled with the header colour on every row.
  l.ephemeris[6].header_fill = true;
  // The aspect grids: side glyphs further left, cusp labels higher, the
  // aspect glyphs one size larger.
  for (int i : {0, 2}) {
    TSquareGridStyle& s = l.square[static_cast<std::size_t>(i)];
    s.glyph_side.x = 5;
    s.cusp_top = s.cusp_side = Place(0, 4, Arial_Font(12));
    s.cell = Place(5, 0, Glyph_Cell_Font(19));
  }
  // Square 1 keeps its number cells but its cusp labels move and its numbers sit at y 5.
  l.square[1].cusp_top = l.square[1].cusp_side = Place(6, 6, Arial_Font(12));
  l.square[1].cell.y = 5;
  l.geometry[static_cast<std::size_t>(TReturnGrid::House_Strength)].row_height = 36;
  l.midpoint_return_mark = QStringLiteral("о");
  // The other grids: texts lower and further in, the house strength body
  // white under a total row in the header colour.
  Rules(l, TReturnGrid::Stars) = Two_Chart_Star_Rules({5, {5, 5, 5, 5, 5, 13, 5}, {5, 4, 5, 5, 5, 5, 5}});
  const auto with_font = [](TCellRule r, const TFontChoice& font) {
    r.font = font;
    return r;
  };
  std::vector<TCellRule>& strength = Rules(l, TReturnGrid::House_Strength);
  // The body covers rows 1..16 and the total row is 17; a last column of 1000 reaches past the 13
  // columns.
  TCellRule body = Rule(1, 16, 1, 1000), total = Rule(17, 17, 0, 1000);
  body.background = Color_White;
  total.background = kHeaderColor;
  strength = {body,
              total,
              with_font(Place_Rule(0, 0, 0, 1000, 5, 6), Arial_Font(9)),
              with_font(Place_Rule(17, 17, 0, 0, 5, 10), Arial_Font(11, Font_Bold)),
              with_font(Place_Rule(17, 17, 1, 1000, 12, 10), Arial_Font(11, Font_Bold)),
              with_font(Place_Rule(1, 16, 1, 1000, 12, 6), Arial_Font(11))};
  // The head row uses glyph font 11 at y 1, and column 1 of the body rows places its text at (7,
  // 2).
  Rules(l, TReturnGrid::Midpoints) = {with_font(Place_Rule(0, 0, 0, 1000, std::nullopt, 1), Glyph_Cell_Font(11)),
                                      Place_Rule(1, 1000, 1, 1, 7, 2, false)};
  // Lot heads use Arial 9, columns 33 and beyond in row 0 and column 1 of the body get fixed
  // places.
  Rules(l, TReturnGrid::Lots) = {with_font(Place_Rule(0, 0, 0, 0, 15, 5), Arial_Font(9)),
                                 with_font(Place_Rule(0, 0, 1, 1, 7, 5), Arial_Font(9)),
                                 Place_Rule(0, 0, 33, 1000, 10, 5, false), Place_Rule(1, 1000, 1, 1, 7, 5, false)};
  // Only the head row of the lot formulas has a rule.
  Rules(l, TReturnGrid::Lot_Formulas) = {with_font(Place_Rule(0, 0, 0, 1000, 15, 5), Arial_Font(9))};
  return l;
}

QString Point_Name_Text(int entry) {
  // Point_Names is indexed from 0, so entry 0 is the first point, unlike the genitive table.
  const std::string_view n = Point_Names[static_cast<std::size_t>(entry)];
  return QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size()));
}

// A house number; none where the chart has no houses (0).
void House_Text(TCellContent& c, const TEphemerisColumn& e, int house) {
  // An empty house text, as for a chart with no houses, adds nothing.
  if (const QString text = House_Number_Text(house); !text.isEmpty()) Add_Text(c, e.data.x, e.data.y, text, e.data.font);
}

TCellContent Ephemeris_Cell(const TReturnGridLayout& l, int col, int row, const TMainvar7& v, bool ready) {
  TCellContent c;
  // A column the layout does not have gives an empty cell.
  if (col < 0 || col >= static_cast<int>(l.ephemeris.size())) return c;
  const TEphemerisColumn& e = l.ephemeris[static_cast<std::size_t>(col)];
  // Heading rows, the names column and header-fill columns take the header colour, whatever their
  // content.
  if (row < l.ephemeris_heading_rows || col == 0 || e.header_fill) c.background = kHeaderColor;
  // Rows 0 and 1 hold the two head lines; an empty head adds no text.
  if (row == 0 || row == 1) {
    const QString& head = row == 0 ? e.head0 : e.head1;
    if (!head.isEmpty()) Add_Text(c, e.head_x, row == 0 ? e.head0_y : e.head1_y, head, Arial_Font(9));
    return c;
  }
  // Rows past a column's last_row stay blank: with last_row 12 only entries 0..10 are filled.
  if (row > e.last_row || row > 44) return c;
  // Row 2 is entry 0, so row 44 is entry 42.
  const int entry = row - 2;  // 0..42
  using C = TEphemerisContent;
  if (e.content == C::Name) {
    Add_Text(c, e.data.x, e.data.y, QStringLiteral(" ") + Point_Name_Text(entry), e.data.font);
    return c;
  }
  if (e.content == C::Glyph) {
    // Entries 0..30 take point glyphs 1..31; entries 31..42 take numerals 1..12, so row 33 (entry
    // 31) shows the first house numeral.
    if (entry <= 30)
      Add_Text(c, e.data.x, e.data.y, QStringLiteral(" ") + Glyph(Point_Glyphs[static_cast<std::size_t>(entry + 1)]),
               e.data.font);
    else
      Add_Text(c, e.extra.x, e.extra.y,
               QString::fromUtf8(House_Numerals[static_cast<std::size_t>(entry - 30)].data(),
                                 static_cast<qsizetype>(House_Numerals[static_cast<std::size_t>(entry - 30)].size())),
               e.extra.font);
    return c;
  }
  if (e.content == C::None) return c;
  // The natal chart is there from the start; the return's columns wait for
  // a return.
  const bool natal = e.natal && e.content != C::Return_House && e.content != C::Natal_House_Of_Return;
  // Return columns stay blank before the first return unless the layout asks to show them.
  if (!natal && !ready && !l.return_columns_before_search) return c;
  const TChartPoint& p = (natal ? v.Points_2 : v.Points_1)[static_cast<std::size_t>(entry)];
  // A point that was not cast leaves the whole cell blank.
  if (!Is_Cast(p)) return c;
  switch (e.content) {
    case C::Longitude:
      Add_Text(c, e.data.x, e.data.y, QString::fromStdString(Lon_To_Zodiac_Long_Text(p.Longitude)), e.data.font);
      // A negative speed adds the retrograde glyph at the column's extra place.
      if (p.Speed < 0) Add_Text(c, e.extra.x, e.extra.y, Glyph(kRetrogradeGlyph), e.extra.font);
      break;
    case C::Speed:
      // Seven characters with three decimals: -0.123 becomes " -0.123".
      Add_Text(c, e.data.x, e.data.y, QString::asprintf("%7.3f", p.Speed), e.data.font);
      break;
    case C::Declination:
      // Declinations of 90 or more give no text.
      if (p.Declination < 90)
        Add_Text(c, e.data.x, e.data.y, QString::fromStdString(Decl_To_Text(p.Declination)), e.data.font);
      break;
    case C::House:
      House_Text(c, e, p.House);
      break;
    case C::Return_House:
      // Return houses are indexed by entry, like the points.
      House_Text(c, e, v.Return_Houses[static_cast<std::size_t>(entry)]);
      break;
    case C::Natal_House_Of_Return:
      House_Text(c, e, v.Return_Natal_Houses[static_cast<std::size_t>(entry)]);
      break;
    default:
      break;
  }
  return c;
}

TCellContent Square_Cell(const TReturnGridLayout& l, TReturnGrid grid, int col, int row, const TMainvar7& v,
                         bool ready) {
  const TSquareGridStyle& s = l.square[static_cast<std::size_t>(grid)];
  // The cross grids pair the return chart with the natal one, so they read Aspects_3 and take
  // Points_2 as the second side.
  const bool cross = grid == TReturnGrid::Cross_Aspects || grid == TReturnGrid::Cross_Distances;
  const TAspectMatrix& aspects = cross ? v.Aspects_3 : v.Aspects_1;
  if (grid == TReturnGrid::Aspects || grid == TReturnGrid::Cross_Aspects)
    return Square_Aspect_Cell(s, col, row, aspects, ready);
  // Distance grids need both point sets; the plain ones pass the return points twice.
  return Square_Distance_Cell(s, col, row, v.Points_1, cross ? v.Points_2 : v.Points_1, aspects, ready);
}

TNatalGrid Chart_Grid(TReturnGrid grid) {
  switch (grid) {
    case TReturnGrid::Stars: return TNatalGrid::Stars;
    case TReturnGrid::Lots: return TNatalGrid::Lots;
    case TReturnGrid::Lot_Formulas: return TNatalGrid::Lot_Formulas;
    case TReturnGrid::House_Strength: return TNatalGrid::House_Strength;
    // Any grid not listed maps to the midpoint grid.
    default: return TNatalGrid::Midpoints;
  }
}

}  // namespace

TReturnGridLayout Return_Grid_Layout(TReturnGridVariant variant) {
  switch (variant) {
    case TReturnGridVariant::Lunar: return Lunar_Layout();
    case TReturnGridVariant::Cycle_One: return Cycle_One_Layout();
    case TReturnGridVariant::Cycle_Two: return Cycle_Two_Layout();
    // Solar, and any value not listed, falls through to the solar layout.
    case TReturnGridVariant::Solar: break;
  }
  return Solar_Layout();
}

const TGridGeometry& Return_Grid_Geometry(const TReturnGridLayout& layout, TReturnGrid grid) {
  return layout.geometry[static_cast<std::size_t>(grid)];
}

TCellContent Return_Grid_Cell(const TReturnGridLayout& layout, TReturnGrid grid, int col, int row,
                              const TMainvar7& v, const TReturnGridState& s) {
  switch (grid) {
    case TReturnGrid::Aspects:
    case TReturnGrid::Distances:
    case TReturnGrid::Cross_Aspects:
    case TReturnGrid::Cross_Distances: return Square_Cell(layout, grid, col, row, v, s.ready);
    case TReturnGrid::Ephemeris: return Ephemeris_Cell(layout, col, row, v, s.ready);
    case TReturnGrid::Midpoints: {
      TCellContent c = Return_Midpoint_Cell(col, row, v, s.midpoint_point, s.midpoint_orb, s.ready,
                                            layout.midpoint_return_mark);
      // The rules are applied after the content is built, so they set places and colours on the
      // finished cell.
      Apply_Cell_Rules(layout.rules[static_cast<std::size_t>(grid)], col, row, c);
      return c;
    }
    default: {
      // The natal state gets only the ready flag; its midpoint fields keep their defaults, since
      // midpoints are handled above.
      TNatalGridState state;
      state.chart_ready = s.ready;
      TCellContent c = Natal_Cell(Chart_Grid(grid), col, row, v, state);
      Apply_Cell_Rules(layout.rules[static_cast<std::size_t>(grid)], col, row, c);
      return c;
    }
  }
}
