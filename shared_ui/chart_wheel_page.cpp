// The printed chart page: the wheel with its glyph slots and aspect lines,
// a block of ephemerides and the house cusps.
#include "chart_pages.h"
#include "chart_pages_detail.h"
#include "time_angles.h"
#include "qt_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace chart_pages_detail;

bool Find_Print_Glyph_Slot(int Count, int N, TGlyphSlotTable& Table, double X, double RIn, double ROut,
                           double& Angle, double& Radius) {
  if (Find_Slot(TSlotLayout{false, false, 0}, Count, N, Table, X, RIn, ROut, Angle, Radius)) return true;
  // A crowded cluster: the glyph stands by its own dot rather than over
  // another glyph.
  Angle = X;
  Radius = RIn + (ROut - RIn) / Table.depth / 2;
  return false;
}

TPrintWheelGeometry Print_Wheel_Geometry(double Width_Cm) {
  TPrintWheelGeometry g;
  g.cx = Width_Cm / 2;
  g.cy = Width_Cm / 2 + 0.5;
  g.r0 = Width_Cm / 2 - 1.3;
  g.r1 = g.r0 - 0.8;
  g.r2 = g.r0 - 4.3;
  return g;
}

double Print_Wheel_Angle(int Chart_Style, double L, double C1) {
  switch (Chart_Style) {
    case 1: return Norm_Angle(L);
    case 2: return Norm_Angle(180 - L + C1);
    case 3: return Norm_Angle(180 - L);
    default: return Norm_Angle(L - C1);
  }
}

namespace {

double Print_Offset(int style, double angle, double offset) {
  return (style == 2 || style == 3) ? angle - offset : angle + offset;
}

const char* const kRomanNumerals[13] = {"",   "I",   "II",   "III", "IV", "V",  "VI",
                                        "VII", "VIII", "IX", "X",   "XI", "XII"};

// Width of every aspect line on the printed wheel, by the printer kind.
int Aspect_Line_Width(const TChartSettings& settings) { return settings.Print_Kind <= 0 ? 1 : settings.Print_Kind; }

// Pen of an aspect line on the printed wheel; false for a code of no group.
bool Aspect_Pen(int code, const TChartSettings& settings, TPen& pen) {
  const int kind = settings.Print_Kind;
  pen.width = Aspect_Line_Width(settings);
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

void Print_Ephemeris_Row(const TChartPoints& points, int point, int name_size, double name_x, double glyph_x,
                         double mark_x, double lon_x, double y, double glyph_dy, double text_dy, bool with_mark) {
  const TChartPoint& p = points[point - 1];
  Glyphs(To_QString(Point_Names[point - 1]), name_x, y + 0.1, name_size);
  Glyphs(G(Point_Glyphs[point]), glyph_x, y + glyph_dy, 12, Font_Bold);
  if (with_mark && p.Speed < 0) Glyphs(G(Retrograde_Mark_Code), mark_x, y + text_dy, 11);
  Glyphs(Point_Lon_Text(p), lon_x, y + text_dy, 11);
}

}  // namespace

namespace chart_pages_detail {

void Print_Chart_Wheel_Body(TPrintWheelKind kind, const TChartPoints& Points, const TAspectMatrix& Aspects,
                            const TCusps& Cusps) {
  const bool harmonic = kind == TPrintWheelKind::Harmonic;
  const TMainvar7& state = Mainvar7();
  const TChartSettings& settings = state.Settings;
  const int style = settings.Chart_Style;
  const TPrintWheelGeometry g = Print_Wheel_Geometry(state.Page_Width_Cm);
  const double c1 = Cusps[1];
  const auto angle_of = [&](double lon) { return Print_Wheel_Angle(style, lon, c1); };
  TPrinter& printer = Printer();

  // Zodiac ring.
  const TColor ring = settings.Print_Kind <= 0 ? Color_Yellow : TColor{0xFFFFBD};
  printer.pen.color = Color_Black;
  Print_Circle(ring, TBrushStyle::Solid, g.cx, g.cy, g.r0);
  Print_Circle(Color_White, TBrushStyle::Solid, g.cx, g.cy, g.r1);

  // House cusps with numerals and degrees on the ring; a harmonic chart
  // shows its four angles only.
  const double rm = g.r1 + (g.r0 - g.r1) / 2;
  for (int i = 1; i <= 12; ++i) {
    // A refused house system leaves its cusps unavailable: none is printed.
    if (Points[kVertexEntry + i].Unavailable) continue;
    const bool angle = i == 1 || i == 4 || i == 7 || i == 10;
    if (harmonic && !angle) continue;
    const double a = angle_of(Cusps[i]);
    const int w = angle ? 10 : 3;
    // The labels of the descendant and the MC of a harmonic chart turn back
    // when they would meet those of the ascendant and the IC.
    double side = 1;
    if (harmonic && ((i == 7 && std::fabs(Cusps[1] - Cusps[7]) < 6) ||
                     (i == 10 && std::fabs(Cusps[4] - Cusps[10]) < 6)))
      side = -1;
    Print_Polar_Line(w, Color_Black, TPenStyle::Solid, g.cx, g.cy, g.r0, a, g.r1, a);
    Print_Polar_Line(w, Color_Black, TPenStyle::Solid, g.cx, g.cy, g.r2, a, g.r2 + 0.3, a);
    Print_Polar_Text(QString::fromLatin1(kRomanNumerals[i]), QStringLiteral("Arial"), 12, g.cx, g.cy, rm,
                     Print_Offset(style, a, 4 * side), Font_Regular, Color_Black, ring, TBrushStyle::Solid);
    Print_Polar_Text(QString::number(Points[kVertexEntry + i].SignDeg + 1), QStringLiteral("Arial"), harmonic ? 8 : 9,
                     g.cx, g.cy, rm, Print_Offset(style, a, 7 * side), Font_Regular, Color_Black, ring,
                     TBrushStyle::Solid);
  }

  // Sign boundaries and glyphs.
  for (int j = 1; j <= 12; ++j) {
    const double a = angle_of(30.0 * (j - 1));
    Print_Polar_Line(1, Color_Black, TPenStyle::Solid, g.cx, g.cy, g.r1, a, g.r2, a);
    Print_Polar_Text(G(Sign_Glyphs[j]), Glyph_Font_Name, 15, g.cx, g.cy, g.r1 - 0.5, Print_Offset(style, a, 4),
                     Font_Bold, Color_Red, Color_White, TBrushStyle::Solid);
  }
  Print_Circle(Color_White, TBrushStyle::Solid, g.cx, g.cy, g.r2);

  // Points: a dot at the exact angle, the glyph with its degree (and the
  // retrograde mark) in a slot.
  const auto shown = [&](int p) { return Wheel_Point_Shown(settings, Points, p); };
  TGlyphSlotTable slot_table = New_Glyph_Slot_Table(50, 2);
  for (int k = 1; k <= 31; ++k) {
    if (!shown(k)) continue;
    const TChartPoint& p = Points[k - 1];
    const double a = angle_of(p.Longitude);
    Print_Polar_Dot(Color_Black, TBrushStyle::Solid, g.cx, g.cy, g.r2, a, 0.05);
    double angle = a, radius = g.r2;
    Find_Print_Glyph_Slot(50, 2, slot_table, a, g.r2 + 0.1, g.r1 - 0.6, angle, radius);
    Print_Polar_Text(G(Point_Glyphs[k]), Glyph_Font_Name, 17, g.cx, g.cy, radius, angle, Font_Regular, Color_Black,
                     Color_White, TBrushStyle::Solid);
    Print_Polar_Text(QString::number(p.SignDeg + 1), Glyph_Font_Name, 8, g.cx, g.cy, radius + 0.5, angle,
                     Font_Regular, Color_Black, Color_White, TBrushStyle::Solid);
    if (p.Speed < 0) {
      Print_Polar_Text(G(Retrograde_Mark_Code), Glyph_Font_Name, 9, g.cx, g.cy, radius - 0.45, angle, Font_Regular,
                       Color_Black, Color_White, TBrushStyle::Solid);
    }
  }

  // Aspect lines between the dots: on the chart page to the cusps too,
  // never the nodes' opposition; on the harmonic page between points 1..31
  // only, the nodes' pair included. There a code of no group (the
  // conjunction, the septiles) has no pen of its own: its line takes the
  // colour and style of the line before it (black and solid for the page's
  // first), and the printer kind's width.
  printer.brush = TBrush{Color_White, TBrushStyle::Clear};
  const int last_l = harmonic ? 30 : 42, last_m = harmonic ? 31 : 43;
  TPen before{Color_Black, 1, TPenStyle::Solid};
  for (int l = 1; l <= last_l; ++l) {
    if (!shown(l)) continue;
    for (int m = l + 1; m <= last_m; ++m) {
      if (harmonic ? !(shown(m) && Aspect_Passes(settings, Aspects[l - 1][m - 1]))
                   : !Aspect_Line_Shown(settings, Points, Aspects, l, m))
        continue;
      const int code = static_cast<int>(Aspects[l - 1][m - 1].AspectIndex);
      TPen pen;
      if (harmonic && code <= 180 && Aspect_Colour_Group(code) == 0) {
        pen = before;
        pen.width = Aspect_Line_Width(settings);
      } else if (!Aspect_Pen(code, settings, pen)) {
        continue;
      }
      before = pen;
      Print_Polar_Line(pen.width, pen.color, pen.style, g.cx, g.cy, g.r2, angle_of(Points[l - 1].Longitude), g.r2,
                       angle_of(Points[m - 1].Longitude));
    }
  }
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
  const int size_1 = Point_Name_Size(1, 10, 1.8, 3.25);
  const int size_2 = Point_Name_Size(11, 20, 6.1, 8.2);
  const int size_3 = Point_Name_Size(21, 31, 11.1, 12.55);
  for (int r = 1; r <= 10; ++r) {
    const double y = y0 + 0.5 * (r - 1);
    Print_Ephemeris_Row(Points, r, size_1, 1.8, 3.25, 3.65, 4.0, y, 0, 0, true);
    Print_Ephemeris_Row(Points, 10 + r, size_2, 6.1, 8.2, 8.65, 9.0, y, 0, 0, true);
  }
  for (int r = 1; r <= 11; ++r) {
    const double y = y0 + (harmonic ? 0.435 : 0.437) * (r - 1);
    Print_Ephemeris_Row(Points, 20 + r, size_3, 11.1, 12.55, 13.05, 13.5, y, harmonic ? 0 : 0.02, 0.1,
                        harmonic || r <= 10);
  }

  // House block beside it.
  const int system = settings.House_System;
  const QString system_name =
      system >= 0 && system < kHouseSystemCount ? To_QString(House_System_Names[system]) : QString::number(system);
  if (harmonic) Glyphs(QStringLiteral("Дома: ") + system_name, 15.7, y0 - 0.8, 11);
  else Text(QStringLiteral("Дома: ") + system_name, 15.7, y0 - 0.8, 11);
  printer.pen = TPen{Color_Black, 1, TPenStyle::Solid};
  printer.brush = TBrush{Color_White, TBrushStyle::Solid};
  Print_Rectangle(15.6, y0 - 0.2, 19.1, y0 + 5.2);
  for (int n = 1; n <= 12; ++n) {
    const double y = y0 + 0.4 * (n - 1);
    const bool unavailable = Points[kVertexEntry + n].Unavailable;
    if (!harmonic) {
      Text(To_QString(House_Numerals[n]), 15.75, y + 0.15, 9, Font_Bold);
      if (!unavailable) Glyphs(Lon_Glyph_Text(Cusps[n]), 17.0, y + 0.1, 10);
      continue;
    }
    Text(To_QString(House_Numerals[n]), 15.8, y + 0.15, 10);
    if (!unavailable && (n == 1 || n == 4 || n == 7 || n == 10)) Glyphs(Lon_Glyph_Text(Cusps[n]), 16.7, y + 0.1, 10);
  }
}

}  // namespace chart_pages_detail

bool Print_Chart_Page(const TChartPoints& Points, const TInData& Data, const TAspectMatrix& Aspects,
                      const TCusps& Cusps, const QString& Title, int /*Count*/) {
  if (!Begin_Page(Data, Title)) return false;
  Print_Chart_Wheel_Body(TPrintWheelKind::Chart, Points, Aspects, Cusps);
  return End_Page();
}
