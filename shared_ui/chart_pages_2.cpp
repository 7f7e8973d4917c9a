// Aspect grid, angular distances, chart page, ephemeris with star page, and
// information page.
#include "time_angles.h"
#include "chart_info.h"
#include "chart_pages.h"
#include "chart_pages_detail.h"
#include "message_box.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace chart_pages_detail;

namespace {

// Column pitch and row pitch shared by both grid pages. Column j stands at x = 2 + 0.55 (j - 1),
// so column 31 lands at 18.5, inside the frame's right rule at 19.05.
constexpr double kCellWidth = 0.55;
constexpr double kCellHeight = 0.52;

// Row heads of the two grid pages: glyphs for points 1..31, four-character
// numerals for the cusps.
void Grid_Row_Heads(double glyph_y0, double numeral_y0) {
  // Rows 1..31 are the points and rows 32..43 the twelve cusps, with Cusp_Labels_Print read at
  // 1..12. Row 43 lies at glyph_y0 + 0.52 * 42, e.g. 3.35 + 21.84 = 25.19, above the aspect page's
  // bottom rule at 25.86.
  for (int l = 1; l <= 43; ++l) {
    if (l <= 31) {
      Glyphs(G(Point_Glyphs[l]), 1.3, glyph_y0 + kCellHeight * (l - 1), 12);
    } else {
      Text(Q(Cusp_Labels_Print[l - 31]), 1.2, numeral_y0 + kCellHeight * (l - 1), 10);
    }
  }
}

void Grid_Column_Heads(double y) {
  // Only points 1..31 get columns; the cusps appear as rows alone.
  for (int j = 1; j <= 31; ++j) Glyphs(G(Point_Glyphs[j]), 2 + kCellWidth * (j - 1), y, 12);
}

}  // namespace

// Returns false without printing when Begin_Page refuses, otherwise End_Page's result. Cell
// [k-1][l-1] pairs column point k with row l, and the points argument is not read.
bool Print_Aspects_Page(const TChartPoints&, const TAspectMatrix& Aspects) {
  if (!Begin_Page(Mainvar7().Person_1, QStringLiteral("АСПЕКТЫ"))) return false;
  // A Print_Kind of 1 or more counts as a colour printer; 0 or less prints every aspect black.
  const bool colour = Mainvar7().Settings.Print_Kind >= 1;
  Title(QStringLiteral("Аспекты планет и точек гороскопа"), 5.8, 1.9);
  for (double y : {2.5, 25.86}) Rule(2, 1, y, 19.05, y);
  for (double x : {1.0, 19.05}) Rule(2, x, 2.5, x, 25.86);
  Grid_Column_Heads(2.7);
  Grid_Row_Heads(3.35, 3.35);
  for (int k = 1; k <= 31; ++k) {
    for (int l = 1; l <= 43; ++l) {
      const TAspectCell& cell = Aspects[k - 1][l - 1];
      // Cells holding kNoAspect or a code above 180 stay blank.
      if (cell.AspectIndex == kNoAspect || cell.AspectIndex > 180) continue;
      // Applying red, separating blue on a colour printer; an exact aspect
      // (or one without a phase) black, as the screen grid shows it.
      TColor ink = Color_Black;
      // A phase other than applying or separating keeps the black ink set above.
      if (colour && cell.Phase == kPhaseApplying) ink = Color_Red;
      if (colour && cell.Phase == kPhaseSeparating) ink = Color_Blue;
      Glyphs(G(Aspect_Glyphs[cell.AspectIndex]), 2 + kCellWidth * (k - 1), 3.3 + kCellHeight * (l - 1), 15,
             Font_Regular, ink);
    }
  }
  // The aqua grid is printed after the glyphs, so its lines lie over them. Each horizontal line
  // sits at its row head's y.
  for (int m = 1; m <= 43; ++m) {
    const double y = 3.35 + kCellHeight * (m - 1);
    Print_Line(1, Color_Aqua, TPenStyle::Solid, 1, y, 19.05, y);
  }
  // Each vertical line sits 0.1 left of its column's glyph x (1.9 against 2.0).
  for (int l = 1; l <= 31; ++l) {
    const double x = 1.9 + kCellWidth * (l - 1);
    Print_Line(1, Color_Aqua, TPenStyle::Solid, x, 2.5, x, 25.86);
  }
  return End_Page();
}

// Cells hold the shorter arc between two longitudes, folded into 0..180. For example, 350 and 10
// give |340|, which becomes 360 - 340 = 20. Only the cell where k equals m is left empty.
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
      // "%5.1f" gives a fixed five-character field such as " 20.0", so the numbers line up within
      // a column.
      std::snprintf(field, sizeof field, "%5.1f", d);
      Text(QString::fromLatin1(field), 1.9 + kCellWidth * (k - 1), 3.7 + kCellHeight * (m - 1), 6);
    }
  }
  return End_Page();
}

// Returns Find_Slot's result. On failure the glyph keeps its own angle X and takes the innermost
// slot's middle radius. For example, RIn 5, ROut 7 and depth 2 give 5 + 2 / 2 / 2 = 5.5.
bool Find_Print_Glyph_Slot(int Count, int N, TGlyphSlotTable& Table, double X, double RIn, double ROut,
                           double& Angle, double& Radius) {
  if (Find_Slot(TSlotLayout{false, false, 0}, Count, N, Table, X, RIn, ROut, Angle, Radius)) return true;
  // A crowded cluster: the glyph stands by its own dot rather than over
  // another glyph.
  Angle = X;
  Radius = RIn + (ROut - RIn) / Table.depth / 2;
  return false;
}

// All radii follow from the page width. For a 21 cm width: centre (10.5, 11), r0 9.2, r1 8.4, r2
// 4.9. The zodiac band lies between r0 and r1, and the sign sectors between r1 and r2.
TPrintWheelGeometry Print_Wheel_Geometry(double Width_Cm) {
  TPrintWheelGeometry g;
  g.cx = Width_Cm / 2;
  g.cy = Width_Cm / 2 + 0.5;
  g.r0 = Width_Cm / 2 - 1.3;
  g.r1 = g.r0 - 0.8;
  g.r2 = g.r0 - 4.3;
  return g;
}

// C1 is cusp 1's longitude. Styles 0 and 2 turn the wheel by it, while 1 and 3 ignore it. For
// example, with style 2 and L = C1 the result is Norm_Angle(180) = 180. Any unknown style takes
// the default formula.
double Print_Wheel_Angle(int Chart_Style, double L, double C1) {
  switch (Chart_Style) {
    case 1: return Norm_Angle(L);
    case 2: return Norm_Angle(180 - L + C1);
    case 3: return Norm_Angle(180 - L);
    default: return Norm_Angle(L - C1);
  }
}

namespace {

// Moves an angle by offset degrees, with the sign flipped for styles 2 and 3, so labels stay on
// one side of their line in every orientation.
double Print_Offset(int style, double angle, double offset) {
  return (style == 2 || style == 3) ? angle - offset : angle + offset;
}

// Entry 0 is empty so that cusp number i indexes its numeral directly.
const char* const kRomanNumerals[13] = {"",   "I",   "II",   "III", "IV", "V",  "VI",
                                        "VII", "VIII", "IX", "X",   "XI", "XII"};

// Pen of an aspect line on the printed wheel; false for a code of no group.
bool Aspect_Pen(int code, const TChartSettings& settings, TPen& pen) {
  const int kind = settings.Print_Kind;
  pen.width = kind <= 0 ? 1 : kind;
  if (code == 0) {
    pen.color = static_cast<TColor>(settings.Aspect_Colours[1]);
    pen.style = TPenStyle::Solid;
    return true;
  }
  const int group = Aspect_Colour_Group(code);
  if (group == 0) return false;
  pen.color = kind <= 0 ? Color_Black : static_cast<TColor>(settings.Aspect_Colours[group]);
  pen.style = group == 2 ? TPenStyle::Dot : TPenStyle::Solid;
  return true;
}

// point is 1-based. Point_Names is read at point - 1 but Point_Glyphs at point. The retrograde
// mark appears only when with_mark is set and Speed is negative.
void Print_Ephemeris_Row(const TChartPoints& points, int point, int name_size, double name_x, double glyph_x,
                         double mark_x, double lon_x, double y, double glyph_dy, double text_dy, bool with_mark) {
  const TChartPoint& p = points[point - 1];
  Glyphs(Q(Point_Names[point - 1]), name_x, y + 0.1, name_size);
  Glyphs(G(Point_Glyphs[point]), glyph_x, y + glyph_dy, 12, Font_Bold);
  if (with_mark && p.Speed < 0) Glyphs(G(Retrograde_Mark_Code), mark_x, y + text_dy, 11);
  Glyphs(Point_Lon_Text(p), lon_x, y + text_dy, 11);
}

}  // namespace

bool Print_Chart_Page(const TChartPoints& Points, const TInData& Data, const TAspectMatrix& Aspects,
                      const TCusps& Cusps, const QString& Title, int /*Count*/) {
  if (!Begin_Page(Data, Title)) return false;
  const TMainvar7& state = Mainvar7();
  const TChartSettings& settings = state.Settings;
  const int style = settings.Chart_Style;
  const TPrintWheelGeometry g = Print_Wheel_Geometry(state.Page_Width_Cm);
  // Cusps is 1-based; cusp 1 fixes the turn of styles 0 and 2.
  const double c1 = Cusps[1];
  const auto angle_of = [&](double lon) { return Print_Wheel_Angle(style, lon, c1); };
  TPrinter& printer = Printer();

  // Zodiac ring.
  const TColor ring = settings.Print_Kind <= 0 ? Color_Yellow : TColor{0xFFFFBD};
  printer.pen.color = Color_Black;
  // The ring disc is drawn first and the white r1 disc over it, leaving only the band between r1
  // and r0 coloured.
  Print_Circle(ring, TBrushStyle::Solid, g.cx, g.cy, g.r0);
  Print_Circle(Color_White, TBrushStyle::Solid, g.cx, g.cy, g.r1);

  // House cusps with numerals and degrees on the ring.
  const double rm = g.r1 + (g.r0 - g.r1) / 2;
  for (int i = 1; i <= 12; ++i) {
    // A refused house system leaves its cusps unavailable: none is printed.
    if (Points[kVertexEntry + i].Unavailable) continue;
    const double a = angle_of(Cusps[i]);
    // The four angular cusps use pen width 10, the others 3.
    const int w = (i == 1 || i == 4 || i == 7 || i == 10) ? 10 : 3;
    Print_Polar_Line(w, Color_Black, TPenStyle::Solid, g.cx, g.cy, g.r0, a, g.r1, a);
    Print_Polar_Line(w, Color_Black, TPenStyle::Solid, g.cx, g.cy, g.r2, a, g.r2 + 0.3, a);
    Print_Polar_Text(QString::fromLatin1(kRomanNumerals[i]), QStringLiteral("Arial"), 12, g.cx, g.cy, rm,
                     Print_Offset(style, a, 4), Font_Regular, Color_Black, ring, TBrushStyle::Solid);
    // Prints SignDeg + 1, so a stored 0 appears as 1.
    Print_Polar_Text(QString::number(Points[kVertexEntry + i].SignDeg + 1), QStringLiteral("Arial"), 9, g.cx, g.cy,
                     rm, Print_Offset(style, a, 7), Font_Regular, Color_Black, ring, TBrushStyle::Solid);
  }

  // Sign boundaries and glyphs.
  for (int j = 1; j <= 12; ++j) {
    // Sign boundary j lies at longitude 30 (j - 1), and its glyph sits 4 degrees along.
    const double a = angle_of(30.0 * (j - 1));
    Print_Polar_Line(1, Color_Black, TPenStyle::Solid, g.cx, g.cy, g.r1, a, g.r2, a);
    Print_Polar_Text(G(Sign_Glyphs[j]), Glyph_Font_Name, 15, g.cx, g.cy, g.r1 - 0.5, Print_Offset(style, a, 4),
                     Font_Bold, Color_Red, Color_White, TBrushStyle::Solid);
  }
  // The white r2 disc wipes the inner area before the dots and aspect lines are drawn on it. The
  // cusp ticks survive because they lie outward from r2.
  Print_Circle(Color_White, TBrushStyle::Solid, g.cx, g.cy, g.r2);

  // Points: a dot at the exact angle, the glyph with its degree (and the
  // retrograde mark) in a slot.
  const auto shown = [&](int p) { return Wheel_Point_Shown(settings, Points, p); };
  // One table serves every point, built with the same 50 and 2 passed to each search. Glyphs
  // placed earlier, in order of k, hold slots that later ones must avoid.
  TGlyphSlotTable slot_table = New_Glyph_Slot_Table(50, 2);
  for (int k = 1; k <= 31; ++k) {
    if (!shown(k)) continue;
    const TChartPoint& p = Points[k - 1];
    const double a = angle_of(p.Longitude);
    // The dot always marks the exact longitude, even when the glyph is moved to a slot.
    Print_Polar_Dot(Color_Black, TBrushStyle::Solid, g.cx, g.cy, g.r2, a, 0.05);
    double angle = a, radius = g.r2;
    // The result is not needed: both outcomes leave angle and radius set.
    Find_Print_Glyph_Slot(50, 2, slot_table, a, g.r2 + 0.1, g.r1 - 0.6, angle, radius);
    Print_Polar_Text(G(Point_Glyphs[k]), Glyph_Font_Name, 17, g.cx, g.cy, radius, angle, Font_Regular, Color_Black,
                     Color_White, TBrushStyle::Solid);
    // The degree goes 0.5 outward from the glyph and the retrograde mark 0.45 inward, both on the
    // glyph's angle.
    Print_Polar_Text(QString::number(p.SignDeg + 1), Glyph_Font_Name, 8, g.cx, g.cy, radius + 0.5, angle,
                     Font_Regular, Color_Black, Color_White, TBrushStyle::Solid);
    if (p.Speed < 0) {
      Print_Polar_Text(G(Retrograde_Mark_Code), Glyph_Font_Name, 9, g.cx, g.cy, radius - 0.45, angle, Font_Regular,
                       Color_Black, Color_White, TBrushStyle::Solid);
    }
  }

  // Aspect lines between the dots (never the nodes' opposition).
  printer.brush = TBrush{Color_White, TBrushStyle::Clear};
  // Each pair is visited once, with m above l. Only l is checked with shown here; m is left to
  // Aspect_Line_Shown.
  for (int l = 1; l <= 42; ++l) {
    if (!shown(l)) continue;
    for (int m = l + 1; m <= 43; ++m) {
      if (!Aspect_Line_Shown(settings, Points, Aspects, l, m)) continue;
      const std::uint32_t code = Aspects[l - 1][m - 1].AspectIndex;
      TPen pen;
      if (!Aspect_Pen(static_cast<int>(code), settings, pen)) continue;
      Print_Polar_Line(pen.width, pen.color, pen.style, g.cx, g.cy, g.r2, angle_of(Points[l - 1].Longitude), g.r2,
                       angle_of(Points[m - 1].Longitude));
    }
  }
  // The pen is reset to black width 1 after the aspect pens, for the centre disc of radius 0.5.
  printer.pen = TPen{Color_Black, 1, TPenStyle::Solid};
  Print_Circle(Color_White, TBrushStyle::Solid, g.cx, g.cy, 0.5);

  // Ephemeris block under the wheel.
  const double y0 = g.cy + g.r0 + 1;
  Glyphs(QStringLiteral("Э ф е м е р и д ы   п л а н е т"), 5.5, y0 - 0.8, 12);
  printer.pen = TPen{Color_Black, 1, TPenStyle::Solid};
  printer.brush = TBrush{Color_White, TBrushStyle::Solid};
  Print_Rectangle(1.7, y0 - 0.2, 15.5, y0 + 5.2);
  Rule(1, 6, y0 - 0.2, 6, y0 + 5.2);
  Rule(1, 11, y0 - 0.2, 11, y0 + 5.2);
  // The names are printed at 9 points, smaller where a column's longest name
  // would run into the glyphs beside it.
  const auto name_size = [](int first, int last, double name_x, double glyph_x) {
    std::vector<QString> names;
    for (int point = first; point <= last; ++point) names.push_back(Q(Point_Names[point - 1]));
    return Print_Fitting_Size(names, Glyph_Font_Name, 9, 6, glyph_x - name_x - 0.1);
  };
  const int size_1 = name_size(1, 10, 1.8, 3.25);
  const int size_2 = name_size(11, 20, 6.1, 8.2);
  const int size_3 = name_size(21, 31, 11.1, 12.55);
  // The first two columns hold points 1..10 and 11..20 at a pitch of 0.5.
  for (int r = 1; r <= 10; ++r) {
    const double y = y0 + 0.5 * (r - 1);
    Print_Ephemeris_Row(Points, r, size_1, 1.8, 3.25, 3.65, 4.0, y, 0, 0, true);
    Print_Ephemeris_Row(Points, 10 + r, size_2, 6.1, 8.2, 8.65, 9.0, y, 0, 0, true);
  }
  // The third column squeezes eleven rows, points 21..31, into a pitch of 0.437. Its last row,
  // point 31, is printed without a retrograde mark.
  for (int r = 1; r <= 11; ++r) {
    const double y = y0 + 0.437 * (r - 1);
    Print_Ephemeris_Row(Points, 20 + r, size_3, 11.1, 12.55, 13.05, 13.5, y, 0.02, 0.1, r <= 10);
  }

  // House block beside it.
  const int system = settings.House_System;
  // A house system outside the name table is shown by its number.
  const QString system_name =
      system >= 0 && system < kHouseSystemCount ? Q(House_System_Names[system]) : QString::number(system);
  Text(QStringLiteral("Дома: ") + system_name, 15.7, y0 - 0.8, 11);
  printer.pen = TPen{Color_Black, 1, TPenStyle::Solid};
  printer.brush = TBrush{Color_White, TBrushStyle::Solid};
  Print_Rectangle(15.6, y0 - 0.2, 19.1, y0 + 5.2);
  // The numeral always prints; the cusp longitude is left out when the cusp is unavailable.
  for (int n = 1; n <= 12; ++n) {
    const double y = y0 + 0.4 * (n - 1);
    Text(Q(House_Numerals[n]), 15.75, y + 0.15, 9, Font_Bold);
    if (!Points[kVertexEntry + n].Unavailable) Glyphs(Lon_Glyph_Text(Cusps[n]), 17.0, y + 0.1, 10);
  }
  return End_Page();
}

namespace {

// The star table goes on a new page of the job already begun, with its own header. No page is
// ended here.
void Print_Star_Page(const TMainvar7& state) {
  Printer().New_Page();
  Print_Page_Header(state.Person_1, QStringLiteral("ЭФЕМЕРИДЫ"));
  // A row counts as filled when its column 1 is neither empty nor a single space.
  const auto filled = [&](int row) {
    const std::string& first = state.Star_Table_1[row][1];
    return !first.empty() && first != " ";
  };
  int n = 0;
  for (int row = 1; row <= 20; ++row) {
    if (filled(row)) ++n;
  }
  Text(QStringLiteral("Соединения планет и точек гороскопа со звездами"), 5, 2.9, 12, Font_Italic);
  // The frame grows with the count of filled rows. For example, n = 3 gives a bottom of 4.5 + 0.45
  // * 4 = 6.3.
  const double bottom = 4.5 + 0.45 * (n + 1);
  for (double y : {3.8, 4.5, bottom}) Rule(4, 1, y, 19.5, y);
  Text(QStringLiteral("Планета"), 1.7, 4.0, 10);
  Text(QStringLiteral("Эф. планеты"), 4.0, 4.0, 8);
  Text(QStringLiteral("Эф. звезды"), 6.1, 4.0, 8);
  Text(QStringLiteral("Звезда"), 9.2, 4.0, 8);
  Text(QStringLiteral("Созвездие"), 12.5, 4.0, 8);
  Text(QStringLiteral("Зв.в."), 15.2, 4.0, 8);
  Text(QStringLiteral("Проводники"), 16.8, 4.0, 8);
  // The first n rows are printed, reading columns 1..7 of each TStarRow; column 0 is not read.
  for (int l = 1; l <= n; ++l) {
    const TStarRow& row = state.Star_Table_1[l];
    const double y = 4.8 + 0.45 * (l - 1);
    Text(QString::fromStdString(row[1]), 1.2, y, 9);
    Glyphs(QString::fromStdString(row[2]), 3.9, y, 10);
    Glyphs(QString::fromStdString(row[3]), 6.0, y, 10);
    Text(QString::fromStdString(row[4]), 8.1, y, 10);
    Text(QString::fromStdString(row[5]), 11.6, y, 10);
    Text(QString::fromStdString(row[6]), 15.4, y, 10);
    Text(QString::fromStdString(row[7]), 16.1, y, 10);
  }
  Rule(4, 1, 3.8, 1, bottom);
  Rule(4, 3.8, 3.8, 3.8, bottom);
  for (double x : {5.9, 8.0, 11.5, 15.0, 16.0}) Rule(1, x, 3.8, x, bottom);
  Rule(4, 19.5, 3.8, 19.5, bottom);
}

}  // namespace

// There are 43 rows at a pitch of 0.5 from 4.1, so the last is at 25.1, above the rule at 25.8.
// Longitude prints for all rows, glyph and house for 1..31, speed for 1..30 and declination for
// 1..11.
bool Print_Ephemeris_Page(const TChartPoints& Points) {
  const TMainvar7& state = Mainvar7();
  if (!Begin_Page(state.Person_1, QStringLiteral("ЭФЕМЕРИДЫ"))) return false;
  Title(QStringLiteral("Эфемериды планет и точек гороскопа"), 6, 2);
  for (double y : {2.8, 3.8, 25.8}) Rule(2, 3.5, y, 17, y);
  Text(QStringLiteral("Планета"), 4.8, 3.1, 10);
  Text(QStringLiteral("Символ"), 7.6, 3.1, 10);
  Text(QStringLiteral("Эфемерида"), 9.2, 3.1, 10);
  Text(QStringLiteral("Градус/сут"), 11.6, 3.1, 10);
  Text(QStringLiteral("Склонение"), 13.6, 3.1, 10);
  Text(QStringLiteral("Дом"), 15.9, 3.1, 10);
  Rule(2, 3.5, 2.8, 3.5, 25.8);
  for (double x : {7.5, 9.0, 11.5, 13.5, 15.5}) Rule(1, x, 2.8, x, 25.8);
  Rule(2, 17, 2.8, 17, 25.8);
  for (int j = 1; j <= 43; ++j) {
    const TChartPoint& p = Points[j - 1];
    const double y = 4.1 + 0.5 * (j - 1);
    Text(Q(Point_Names[j - 1]), 3.8, y, 12);
    if (j <= 31) {
      Glyphs(G(Point_Glyphs[j]), 7.9, y, 12, Font_Bold);
      Text(p.Speed < 0 ? QStringLiteral("R") : QStringLiteral(" "), 8.4, y + 0.1, 10);
    }
    Glyphs(Point_Lon_Text(p), 9.3, y, 11);
    if (j <= 30) {
      char field[32];
      std::snprintf(field, sizeof field, "%7.3f", p.Speed);
      Text(QString::fromLatin1(field), 11.9, y, 11);
    }
    if (j <= 11) {
      // A declination of 90 or more prints blank.
      const QString decl = p.Declination >= 90 ? QStringLiteral(" ")
                                               : QString::fromStdString(Decl_To_Text(p.Declination));
      Text(decl, 13.8, y, 11);
    }
    if (j <= 31) {
      char field[16];
      // "%2d" right-aligns house numbers in two characters.
      std::snprintf(field, sizeof field, "%2d", p.House);
      Glyphs(QString::fromLatin1(field), 16, y, 11);
    }
  }
  // The star page is asked for before End_Page, so it joins the same job. A "no" answer ends the
  // job with the ephemeris page alone.
  if (Ask_Yes_No(QStringLiteral("   Соединения со звездами печатать?   "))) Print_Star_Page(state);
  return End_Page();
}

// Info_Texts is read as rows of five entries, where row r column c is entry r * 5 + c. Each block
// prints five label rows, each followed by its value row.
bool Print_Info_Page() {
  const TMainvar7& state = Mainvar7();
  if (!Begin_Page(state.Person_1, QStringLiteral("ИНФОРМАЦИЯ"))) return false;
  constexpr double kColumnStarts[6] = {1, 4.7, 8.4, 12.1, 15.8, 19.5};
  // Each pair of rows adds 0.55 + 0.4, and the block closes with a further 0.55. So a block ends
  // 5.3 below its start: the first runs from 3.0 to 8.3, and the second starts at 10.3.
  const auto print_block = [&](const QString& title, double title_y, double y, int first_row) {
    Title(title, 7.6, title_y);
    const double top = y + 0.3;
    for (int p = 1; p <= 5; ++p) {
      // With first_row 11 and p = 1, the label row is 11 (entries 55..59) and the value row is 12
      // (entries 60..64).
      const int label_row = first_row + 2 * (p - 1);
      y += 0.55;
      for (int c = 0; c < 5; ++c) {
        Text(QString::fromStdString(state.Info_Texts[label_row * 5 + c]), kColumnStarts[c] + 0.3, y, 10);
      }
      y += 0.4;
      for (int c = 0; c < 5; ++c) {
        Text(QString::fromStdString(state.Info_Texts[(label_row + 1) * 5 + c]), kColumnStarts[c] + 0.3, y, 10);
      }
      Rule(1, 1, y + 0.5, 19.5, y + 0.5);
    }
    y += 0.55;
    Rule(1, 1, top, 19.5, top);
    // Six column starts give six vertical rules bounding five columns, with text set 0.3 inside
    // each start.
    for (double x : kColumnStarts) Rule(1, x, top, x, y);
    return y;
  };
  const double end = print_block(QStringLiteral("Сведения о космограмме"), 2.2, 3.0, 0);
  // The second block starts 2 below the first block's end.
  print_block(QStringLiteral("Сведения о гороскопе"), 9.5, end + 2, 11);
  return End_Page();
}
