#include "double_chart_page.h"

#include <QApplication>
#include <algorithm>

#include "cast_points.h"
#include "chart_pages.h"
#include "chart_wheel.h"
#include "glyph_slots.h"
#include "print_prims.h"
#include "printer.h"
#include "time_angles.h"

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
QString G(unsigned char code) { return Glyph_Char(code); }

void Text(const QString& text, double x, double y, int size, TFontStyles style = Font_Regular,
          const QString& font = QStringLiteral("Arial"), TColor colour = Color_Black) {
  Print_Text(text, font, size, x, y, style, colour, Color_White, TBrushStyle::Solid);
}

const char* const kCuspNumerals[13] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

bool Angular(int cusp) { return cusp == 1 || cusp == 4 || cusp == 7 || cusp == 10; }

// Pen of an aspect chord; false for a code no pen is given for.
bool Chord_Pen(int code, const TChartSettings& s, TPen& pen) {
  const int group = Aspect_Colour_Group(code);
  if (group == 0) return false;
  if (s.Print_Kind <= 0) {
    pen = TPen{Color_Black, 1, group == 1 || group == 3 ? TPenStyle::Solid : TPenStyle::Dot};
  } else {
    pen = TPen{static_cast<TColor>(s.Aspect_Colours[static_cast<std::size_t>(group)]), s.Print_Kind,
               TPenStyle::Solid};
  }
  return true;
}

}  // namespace

bool Print_Return_Chart_Page(const TPageHeader& header, const TChartPoints& ret, const TChartPoints& nat,
                             const TCusps& return_cusps, const TCusps& natal_cusps, bool return_aspects,
                             bool cross_aspects, const TAspectMatrix& return_matrix,
                             const TAspectMatrix& cross_matrix) {
  TPrintSlotTable natal_slots = New_Glyph_Slot_Table(60, 2);
  TPrintSlotTable return_slots = New_Glyph_Slot_Table(60, 2);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool begun = Begin_Return_Page(header);
  QApplication::restoreOverrideCursor();
  if (!begun) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);

  const TMainvar7& v = Mainvar7();
  const TChartSettings& s = v.Settings;
  const int style = s.Chart_Style;
  const double w = v.Page_Width_Cm;
  const double cx = w / 2, cy = w / 2 + 0.7;
  const double r1 = w / 2 - 1, r2 = r1 - 0.8, r3 = r2 - 2, r4 = r3 - 0.8, r5 = r4 - 2;
  const double asc = return_cusps[1];
  const auto angle_of = [&](double lon) { return Print_Wheel_Angle(style, lon, asc); };
  // d degrees past a boundary, in the direction the zodiac runs.
  const auto past = [&](double a, double d) { return style == 2 || style == 3 ? a - d : a + d; };
  const auto shown = [&](int p, const TChartPoints& pts) {
    return p >= 1 && p <= 43 && s.Shown_Point_Set.test(static_cast<std::size_t>(p)) && Is_Cast(pts[p - 1]);
  };
  const TColor fill = s.Print_Kind == 0 ? Color_Yellow : static_cast<TColor>(0xFFFFBD);  // RGB 189, 255, 255

  // Rings.
  Printer().pen = TPen{Color_Black, 1, TPenStyle::Solid};
  Print_Circle(fill, TBrushStyle::Solid, cx, cy, r1);
  for (double r : {r2, r3, r4}) Print_Circle(Color_White, TBrushStyle::Solid, cx, cy, r);

  // Signs.
  for (int j = 1; j <= 12; ++j) {
    const double a = angle_of((j - 1) * 30.0);
    Print_Polar_Line(1, Color_Black, TPenStyle::Solid, cx, cy, r1, a, r2, a);
    Print_Polar_Text(G(Sign_Glyphs[j]), Glyph_Font_Name, 13, cx, cy, r1 - 0.4, past(a, 3), Font_Regular, Color_Black,
                     fill, TBrushStyle::Solid);
  }

  // Natal cusps and points in the outer band; a chart without houses has
  // no cusps to draw.
  for (int k = 1; k <= 12; ++k) {
    if (!Is_Cast(nat[kVertexEntry + k])) continue;
    const double a = angle_of(natal_cusps[k]);
    Print_Polar_Line(Angular(k) ? 4 : 1, Color_Black, TPenStyle::Solid, cx, cy, r2, a, r3, a);
    Print_Polar_Text(QString::fromLatin1(kCuspNumerals[k]), QStringLiteral("Arial"), 11, cx, cy, r2 - 0.3,
                     past(a, 4), Font_Regular, Color_Black, Color_White, TBrushStyle::Solid);
    Print_Polar_Text(QString::number(nat[kFirstCuspEntry + k - 1].SignDeg1), QStringLiteral("Arial"), 7, cx, cy,
                     r2 - 0.3, past(a, 7), Font_Regular, Color_Black, Color_White, TBrushStyle::Solid);
  }
  double slot_angle = 0, slot_radius = r3;
  for (int p = 1; p <= 31; ++p) {
    if (!shown(p, nat)) continue;
    const double a = angle_of(nat[p - 1].Longitude);
    Print_Polar_Dot(Color_Black, TBrushStyle::Solid, cx, cy, r3, a, 0.05);
    Print_Polar_Dot(Color_Black, TBrushStyle::Solid, cx, cy, r5, a, 0.05);
    // A glyph that finds no free slot goes where the one before it went.
    Find_Print_Slot_From_Inner(60, 2, natal_slots, a, r3, r2 - 0.25, slot_angle, slot_radius);
    Print_Polar_Text(G(Point_Glyphs[p]), Glyph_Font_Name, 15, cx, cy, slot_radius, slot_angle, Font_Regular,
                     Color_Black, Color_White, TBrushStyle::Solid);
    Print_Polar_Text(QString::number(nat[p - 1].SignDeg1), Glyph_Font_Name, 7, cx, cy, slot_radius + 0.45,
                     slot_angle, Font_Regular, Color_Black, Color_White, TBrushStyle::Solid);
  }

  // Return cusps and points in the inner band.
  for (int m = 1; m <= 12; ++m) {
    if (!Is_Cast(ret[kVertexEntry + m])) continue;
    const double a = angle_of(return_cusps[m]);
    const int width = Angular(m) ? 5 : 2;
    Print_Polar_Line(width, Color_Black, TPenStyle::Solid, cx, cy, r3, a, r4, a);
    Print_Polar_Line(width, Color_Black, TPenStyle::Solid, cx, cy, r2 - 0.3, a, r2, a);
    Print_Polar_Text(QString::fromLatin1(kCuspNumerals[m]), QStringLiteral("Arial"), 11, cx, cy, r3 - 0.4,
                     past(a, 4), Font_Regular, Color_Black, Color_White, TBrushStyle::Solid);
    Print_Polar_Text(QString::number(ret[kFirstCuspEntry + m - 1].SignDeg1), QStringLiteral("Arial"), 7, cx, cy,
                     r3 - 0.4, past(a, 8), Font_Regular, Color_Black, Color_White, TBrushStyle::Solid);
  }
  const TColor point_colour = s.Print_Kind == 0 ? Color_Black : Color_Red;
  slot_angle = 0, slot_radius = r4 - 0.3;
  for (int f = 1; f <= 31; ++f) {
    if (!shown(f, ret)) continue;
    const double a = angle_of(ret[f - 1].Longitude);
    Find_Print_Slot_From_Outer(60, 2, return_slots, a, r5 + 0.1, r4 - 0.3, slot_angle, slot_radius);
    Print_Polar_Text(G(Point_Glyphs[f]), Glyph_Font_Name, 15, cx, cy, slot_radius, slot_angle, Font_Regular,
                     point_colour, Color_White, TBrushStyle::Solid);
    Print_Polar_Line(1, point_colour, TPenStyle::Solid, cx, cy, r3 + 0.1, a, r4 - 0.1, a);
    Print_Polar_Line(1, point_colour, TPenStyle::Solid, cx, cy, r5 + 0.1, a, r5 - 0.1, a);
    Print_Polar_Text(QString::number(ret[f - 1].SignDeg1), Glyph_Font_Name, 7, cx, cy, slot_radius + 0.45,
                     slot_angle, Font_Regular, Color_Black, Color_White, TBrushStyle::Solid);
  }

  // Aspect chords on circle R5.
  const auto chord = [&](const TAspectCell& cell, double a1, double a2) {
    const std::uint32_t code = cell.AspectIndex;
    if (code == 0 || code > 180 || !Aspect_Passes(s, cell)) return;
    TPen pen;
    if (!Chord_Pen(static_cast<int>(code), s, pen)) return;
    Print_Polar_Line(pen.width, pen.color, pen.style, cx, cy, r5, a1, r5, a2);
  };
  if (return_aspects) {
    for (int g = 1; g <= 42; ++g) {
      if (!shown(g, ret)) continue;
      for (int o = 2; o <= 43; ++o)
        if (o != g && shown(o, ret))
          chord(return_matrix[g - 1][o - 1], angle_of(ret[g - 1].Longitude), angle_of(ret[o - 1].Longitude));
    }
  }
  if (cross_aspects) {
    for (int g = 1; g <= 43; ++g) {
      if (!shown(g, ret)) continue;
      for (int o = 1; o <= 43; ++o)
        if (shown(o, nat))
          chord(cross_matrix[g - 1][o - 1], angle_of(ret[g - 1].Longitude), angle_of(nat[o - 1].Longitude));
    }
  }
  Printer().pen = TPen{Color_Black, 1, TPenStyle::Solid};
  Print_Circle(Color_White, TBrushStyle::Solid, cx, cy, 0.5);

  // Legend. The ephemeris block below follows the page's width while the
  // legend stands at fixed places; on a page narrower than about 20.2 cm
  // (A4 with 5 mm margins is 20 cm) the last legend line would run into the
  // block's title, so the second pair of lines is lifted just enough.
  const double y0 = w + 0.7;
  const double title_y = y0 - 0.8;
  const double lift = std::min(0.0, title_y - (19.7 + kLegendLineCm));
  Text(QStringLiteral("Внешнее кольцо - "), 1, 18.1, 10);
  Text(QStringLiteral("дома и планеты радикса"), 1, 18.5, 10);
  Text(QStringLiteral("Внутреннее кольцо - "), 1, 19.3 + lift, 10);
  Text(QStringLiteral("дома и планеты обращения"), 1, 19.7 + lift, 10);
  if (return_aspects) Text(QStringLiteral("Аспекты обращения"), 15, 19.3 + lift, 10);
  if (cross_aspects) Text(QStringLiteral("Аспекты обращения и радикса."), 14, 19.3 + lift, 10);

  // Ephemeris of the return points, and the cusps of both charts.
  Text(QStringLiteral("Э ф е м е р и д ы   п л а н е т"), 4.8, title_y, 12, Font_Regular, Glyph_Font_Name);
  Printer().pen = TPen{Color_Black, 1, TPenStyle::Solid};
  Printer().brush = TBrush{Color_White, TBrushStyle::Solid};
  Print_Rectangle(1, y0 - 0.2, 14.8, y0 + 5.2);
  for (double x : {5.3, 10.3}) Print_Line(1, Color_Black, TPenStyle::Solid, x, y0 - 0.2, x, y0 + 5.2);
  struct TBlock {
    int first, last;
    double step, name_x, glyph_x, mark_x, mark_dy, lon_x, lon_dy;
  } const blocks[] = {{1, 10, 0.5, 1.1, 2.55, 2.95, 0, 3.3, 0},
                      {11, 20, 0.5, 5.4, 7.5, 7.95, 0, 8.3, 0},
                      {21, 31, 0.435, 10.4, 11.85, 12.35, 0.1, 12.8, 0.1}};
  for (const TBlock& b : blocks) {
    // A column's names get smaller where the longest would reach its glyphs.
    const int name_size = Point_Name_Size(b.first, b.last, b.name_x, b.glyph_x);
    for (int p = b.first; p <= b.last; ++p) {
      const double y = y0 + b.step * (p - b.first);
      const TChartPoint& pt = ret[p - 1];
      Text(Q(Point_Names[p - 1]), b.name_x, y + 0.1, name_size, Font_Regular, Glyph_Font_Name);
      Text(G(Point_Glyphs[p]), b.glyph_x, y, 12, Font_Bold, Glyph_Font_Name);
      if (p <= 30 && pt.Speed < 0) Text(G(Retrograde_Mark_Code), b.mark_x, y + b.mark_dy, 11, Font_Regular, Glyph_Font_Name);
      if (Is_Cast(pt))
        Text(Q(Lon_To_Zodiac_Long_Text(pt.Longitude)), b.lon_x, y + b.lon_dy, 11, Font_Regular, Glyph_Font_Name);
    }
  }
  const int system = std::clamp(s.House_System, 0, kHouseSystemCount - 1);
  Text((QStringLiteral("Дома: ") + Q(House_System_Names[static_cast<std::size_t>(system)])).left(28), 15.0, y0 - 0.8,
       11, Font_Regular, Glyph_Font_Name);
  Printer().pen = TPen{Color_Black, 1, TPenStyle::Solid};
  Printer().brush = TBrush{Color_White, TBrushStyle::Solid};
  Print_Rectangle(14.9, y0 - 0.2, 19.9, y0 + 5.2);
  Text(QStringLiteral("Обращение      Радикс"), 15.8, y0, 9);
  for (int h = 1; h <= 12; ++h) {
    const double y = y0 + 0.3 + 0.4 * (h - 1);
    Text(Q(Cusp_Labels[h]), 15.0, y, 10);
    if (Is_Cast(ret[kVertexEntry + h]))
      Text(Q(Lon_To_Zodiac_Long_Text(return_cusps[h])), 15.8, y, 10, Font_Regular, Glyph_Font_Name);
    if (Is_Cast(nat[kVertexEntry + h]))
      Text(Q(Lon_To_Zodiac_Long_Text(natal_cusps[h])), 17.8, y, 10, Font_Regular, Glyph_Font_Name);
  }
  QApplication::restoreOverrideCursor();
  return End_Return_Page();
}
