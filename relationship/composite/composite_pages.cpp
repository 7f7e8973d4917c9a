#include "composite_pages.h"

#include <QApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "chart_pages.h"
#include "chart_pages_detail.h"
#include "chart_wheel.h"
#include "point_texts.h"
#include "composite_wheel.h"
#include "glyph_slots.h"
#include "message_box.h"
#include "print_prims.h"
#include "printer.h"
#include "grid_pages.h"
#include "time_angles.h"
#include "wait_cursor.h"

using namespace chart_pages_detail;

namespace {

constexpr int kSectors = 60;
constexpr int kSlots = 2;

const char* const kNumerals[13] = {"",    "I",    "II", "III", "IV", "V",  "VI",
                                   "VII", "VIII", "IX", "X",   "XI", "XII"};

bool Begin(const QString& title) {
  if (!Printer().Begin_Doc(title)) return false;
  TMainvar7& v = Mainvar7();
  Get_Printer_Scale(v.Page_Width_Cm, v.Page_Height_Cm, v.Dots_Per_Cm_X, v.Dots_Per_Cm_Y);
  Print_Composite_Header(title);
  return true;
}

// How far the fixed left legend of a wheel page, its last line at `last_y`,
// must move up for that line (9 points and the line gap) to end above the
// ephemeris title at `title_y`: 0 where it already does.
double Legend_Lift(double last_y, double title_y) { return std::min(0.0, title_y - (last_y + kLegendLine9Cm)); }

QString Role(const TRelationType& type, bool person_a) { return To_QString(person_a ? type.Genitive_A : type.Genitive_B); }

QString Right_Trimmed(const std::string& text) {
  QString s = To_QString(text);
  while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
  return s;
}

QString House_System_Text() {
  const int system = Mainvar7().Settings.House_System;
  const QString name = system >= 0 && system < kHouseSystemCount ? To_QString(House_System_Names[static_cast<std::size_t>(system)])
                                                                 : QString::number(system);
  return QStringLiteral("Дома: ") + name.left(28);
}

TColor Ring_Colour(const TChartSettings& s) { return s.Print_Kind <= 0 ? Color_Yellow : TColor{0xFFFFBD}; }
TColor Composite_Glyph_Colour(const TChartSettings& s) { return s.Print_Kind <= 0 ? Color_Black : Color_Red; }

bool Shown(const TChartSettings& s, const TChartPoints& points, int p) { return Wheel_Point_Shown(s, points, p); }

// One wheel page: its geometry, orientation and the ring colour.
struct TWheel {
  TCompositePageGeometry g;
  int style = 0;
  const TMainvar7& v;
  TColor ring = Color_Yellow;

  double Angle(double lon) const { return Composite_Print_Angle(style, lon, v.Cusps_1, v.Cusps_2, v.Cusps_3); }
  double Offset(double angle, double by) const { return Composite_Print_Offset(style, angle, by); }
  bool Mirrored() const { return style >= 4 && style <= 7; }

  void Text_At(const QString& text, const QString& font, int size, double r, double a,
               TFontStyles font_style = Font_Regular, TColor colour = Color_Black,
               TColor brush = Color_White) const {
    Print_Polar_Text(text, font, size, g.cx, g.cy, r, a, font_style, colour, brush, TBrushStyle::Solid);
  }
  void Line_At(int width, TColor colour, double r1, double r2, double a) const {
    Print_Polar_Line(width, colour, TPenStyle::Solid, g.cx, g.cy, r1, a, r2, a);
  }

  // Discs from the outside in: the zodiac ring, then white ones.
  void Discs(std::initializer_list<double> white) const {
    Printer().pen = TPen{Color_Black, 1, TPenStyle::Solid};
    Print_Circle(ring, TBrushStyle::Solid, g.cx, g.cy, g.r1);
    for (double r : white) Print_Circle(Color_White, TBrushStyle::Solid, g.cx, g.cy, r);
  }

  void Signs() const {
    for (int j = 1; j <= 12; ++j) {
      const double f = Angle(30.0 * (j - 1));
      Line_At(1, Color_Black, g.r1, g.r2, f);
      Text_At(G(Sign_Glyphs[static_cast<std::size_t>(j)]), Glyph_Font_Name, 13, g.r1 - 0.4, Offset(f, 4),
              Font_Regular, Color_Black, ring);
    }
  }

  // One chart's cusps across the ring inner..outer, with the numeral and the
  // cusp's degree in its sign; a cusp the chart could not give is left out.
  struct TCuspLabels {
    double numeral_r, degree_r, numeral_off, degree_off;
  };
  void Cusps(const TCusps& cusps, const TChartPoints& points, double outer, double inner, const TCuspLabels& l,
             double tick = 0) const {
    for (int i = 1; i <= 12; ++i) {
      const TChartPoint& cusp = points[static_cast<std::size_t>(kVertexEntry + i)];
      if (cusp.Unavailable) continue;
      const double f = Angle(cusps[static_cast<std::size_t>(i)]);
      const int width = (i == 1 || i == 4 || i == 7 || i == 10) ? 4 : 1;
      Line_At(width, Color_Black, outer, inner, f);
      if (tick > 0) Line_At(2, Color_Black, tick - 0.1, tick + 0.1, f);
      Text_At(QString::fromLatin1(kNumerals[i]), QStringLiteral("Arial"), 11, l.numeral_r, Offset(f, l.numeral_off));
      Text_At(QString::number(cusp.SignDeg1), Glyph_Font_Name, 8, l.degree_r, Offset(f, l.degree_off));
    }
  }

  // A point's glyph in its slot (or at its own angle when its sector and
  // the next are full) with its degree in the sign outside it.
  void Glyph(const TChartPoints& points, int p, double f, TPrintSlotTable& table, bool from_outer, double inner,
             double outer, TColor colour) const {
    double angle = f;
    const double step = (outer - inner) / kSlots;
    double radius = from_outer ? outer - step / 2 : inner + step / 2;
    if (from_outer)
      Find_Print_Slot_From_Outer(kSectors, kSlots, table, f, inner, outer, angle, radius);
    else
      Find_Print_Slot_From_Inner(kSectors, kSlots, table, f, inner, outer, angle, radius);
    Text_At(G(Point_Glyphs[static_cast<std::size_t>(p)]), Glyph_Font_Name, 15, radius, angle, Font_Regular, colour);
    Text_At(QString::number(points[static_cast<std::size_t>(p - 1)].SignDeg1), Glyph_Font_Name, 7, radius + 0.4,
            angle);
  }

  // The composite's shown points 1..31: each glyph in a slot of the band
  // inner..outer counted from its outer edge, and marks two pixels wide
  // across the given radii at the point's own angle, in the composite's ink.
  void Composite_Points(double inner, double outer, std::initializer_list<std::pair<double, double>> marks) const {
    const TColor ink = Composite_Glyph_Colour(v.Settings);
    const TChartPoints& comp = v.Points_1;
    TPrintSlotTable table = New_Glyph_Slot_Table(kSectors, kSlots);
    for (int p = 1; p <= 31; ++p) {
      if (!Shown(v.Settings, comp, p)) continue;
      const double f = Angle(comp[static_cast<std::size_t>(p - 1)].Longitude);
      Glyph(comp, p, f, table, true, inner, outer, ink);
      for (const auto& [from, to] : marks) Line_At(2, ink, from, to, f);
    }
  }

  // The line of the cell (row, col) of an aspect matrix between the rows'
  // point and the columns' point, both on the circle r.
  void Aspect_Line(const TAspectMatrix& m, const TChartPoints& rows, int row, const TChartPoints& cols, int col,
                   double r) const {
    const auto i = static_cast<std::size_t>(row - 1), j = static_cast<std::size_t>(col - 1);
    TPen pen;
    if (!Composite_Print_Aspect_Pen(v.Settings, m[i][j], pen)) return;
    Print_Polar_Line(pen.width, pen.color, pen.style, g.cx, g.cy, r, Angle(rows[i].Longitude), r,
                     Angle(cols[j].Longitude));
  }

  // The legend lines stand closer than a 9-point line is high: printed
  // without a background, so that none blanks the descenders of the line
  // above it.
  void Legends(std::initializer_list<std::tuple<QString, double, double>> texts) const {
    for (const auto& [text, x, y] : texts)
      Print_Text(text, QStringLiteral("Arial"), 9, x, y, Font_Regular, Color_Black, Color_White, TBrushStyle::Clear);
  }

  void Centre(double r) const {
    Printer().pen = TPen{Color_Black, 1, TPenStyle::Solid};
    Print_Circle(Color_White, TBrushStyle::Solid, g.cx, g.cy, r);
  }
};

TWheel Make_Wheel(const TCompositePageGeometry& g) {
  const TMainvar7& v = Mainvar7();
  return TWheel{g, v.Settings.Comp_Chart_Style, v, Ring_Colour(v.Settings)};
}

void Box(double x1, double y1, double x2, double y2) {
  TPrinter& printer = Printer();
  printer.pen = TPen{Color_Black, 1, TPenStyle::Solid};
  printer.brush = TBrush{Color_White, TBrushStyle::Solid};
  Print_Rectangle(x1, y1, x2, y2);
}

// A longitude as the ephemeris blocks print it: degrees, sign glyph,
// minutes and seconds; blank for a point the ephemeris could not give.
QString Lon(const TChartPoint& p) { return Point_Lon_Text(p); }

}  // namespace

void Print_Composite_Header(const QString& Title) {
  const TMainvar7& v = Mainvar7();
  Text(Title, 19.2 - 0.235 * Title.size(), 0, 10);
  Rule(1, 1, 0.45, v.Page_Width_Cm - 1, 0.45);
  Rule(1, 1, 0.5, v.Page_Width_Cm - 1, 0.5);
  // Three lines of a name and its place or birth, in one size, their
  // second texts in one column.
  const TInData& pair = v.Person_1;
  const auto person = [](const TInData& p, double y) {
    return THeaderLine{To_QString(p.PersonName), Header_Moment_Text(p), y, Font_Bold};
  };
  const QString pair_place = Right_Trimmed(pair.PlaceName) + QStringLiteral("  ") + To_QString(pair.Coords);
  Print_Header_Lines(
      {{To_QString(pair.PersonName), pair_place, 0.7, Font_Italic}, person(v.Person_2, 1.1), person(v.Person_3, 1.5)},
      6);
}

double Composite_Print_Angle(int Style, double L, const TCusps& Comp, const TCusps& A, const TCusps& B) {
  // The screen style that draws the same picture once mirrored.
  const int screen = Style >= 0 && Style <= 7 ? (Style + 4) % 8 : 4;
  return Composite_Wheel_Angle(screen, L, Comp, A, B);
}

double Composite_Print_Offset(int Style, double Angle, double Offset) {
  return Style >= 4 && Style <= 7 ? Angle - Offset : Angle + Offset;
}

namespace {

// The centre 1.3 cm below the middle of a square of the page's width; r1
// 0.8 cm inside its edge, each further radius `widths` inside the last.
TCompositePageGeometry Page_Geometry(double width_cm, const std::array<double, 5>& widths) {
  TCompositePageGeometry g;
  g.cx = width_cm / 2;
  g.cy = width_cm / 2 + 1.3;
  g.r1 = g.cx - 0.8;
  double* const inner[] = {&g.r2, &g.r3, &g.r4, &g.r5, &g.r6};
  double r = g.r1;
  for (std::size_t i = 0; i < widths.size(); ++i) *inner[i] = r -= widths[i];
  return g;
}

}  // namespace

TCompositePageGeometry Composite_Page_Geometry(double Width_Cm) {
  return Page_Geometry(Width_Cm, {0.8, 0.8, 0.8, 0.8, 2.5});
}

TCompositePageGeometry Composite_Bi_Page_Geometry(double Width_Cm) {
  return Page_Geometry(Width_Cm, {0.8, 2.0, 0.8, 2.0, 0});
}

bool Composite_Print_Aspect_Pen(const TChartSettings& Settings, const TAspectCell& Cell, TPen& Pen) {
  const std::uint32_t code = Cell.AspectIndex;
  if (code == 0 || code > 180 || !Aspect_Passes(Settings, Cell)) return false;
  const int group = Aspect_Colour_Group(static_cast<int>(code));
  if (group == 0) return false;
  if (Settings.Print_Kind <= 0) {
    Pen = TPen{Color_Black, 1, group == 2 || group == 4 ? TPenStyle::Dot : TPenStyle::Solid};
  } else {
    Pen = TPen{static_cast<TColor>(Settings.Aspect_Colours[static_cast<std::size_t>(group)]), Settings.Print_Kind,
               TPenStyle::Solid};
  }
  return true;
}

bool Print_Composite_Page(const TRelationType& Type) {
  TWaitCursor wait;
  if (!Begin(QStringLiteral("КОМПОЗИТ"))) return false;
  const TMainvar7& v = Mainvar7();
  const TChartSettings& s = v.Settings;
  const TWheel w = Make_Wheel(Composite_Page_Geometry(v.Page_Width_Cm));
  const TCompositePageGeometry& g = w.g;
  const TChartPoints& comp = v.Points_1;

  w.Discs({g.r2, g.r3, g.r4, g.r5});
  w.Signs();
  const bool m = w.Mirrored();
  w.Cusps(v.Cusps_3, v.Points_3, g.r2, g.r3, {m ? g.r2 - 0.3 : g.r2 - 0.4, g.r2 - 0.4, 4, 7});
  w.Cusps(v.Cusps_2, v.Points_2, g.r3, g.r4, {m ? g.r3 - 0.4 : g.r3 - 0.3, g.r3 - 0.4, 4, 7});
  w.Cusps(v.Cusps_1, comp, g.r4, g.r5, {g.r4 - 0.4, g.r4 - 0.4, 4, 7});

  w.Composite_Points(g.r6 + 0.1, g.r5 - 0.3, {{g.r3 + 0.1, g.r3}, {g.r4 + 0.1, g.r5 - 0.1}, {g.r6 + 0.1, g.r6 - 0.1}});

  // Aspects among the composite's points: never between the nodes nor
  // between opposite cusps.
  Printer().brush = TBrush{Color_White, TBrushStyle::Solid};
  for (int l = 1; l <= 42; ++l) {
    if (!Shown(s, comp, l)) continue;
    for (int k = l + 1; k <= 43; ++k) {
      if (!Shown(s, comp, k) || (l == 13 && k == 14) || (l >= 32 && l <= 37 && k == l + 6)) continue;
      w.Aspect_Line(v.Aspects_1, comp, l, comp, k, g.r6);
    }
  }
  w.Centre(0.4);

  // The ephemeris title below follows the page's width while the legend
  // stands at fixed places: on a page narrower than about 20.2 cm (A4 with
  // 5 mm margins is 20 cm) the left legend is lifted just enough for its last
  // line to keep clear of the title.
  const double x0 = 1.5, y0 = g.cy + g.r1 + 1.0, c2 = x0 + 4.6, c3 = x0 + 9.8;
  const double lift = Legend_Lift(20.5, y0 - 0.8);
  w.Legends({{QStringLiteral("Внутренний круг - "), 1.2, 19.1 + lift},
             {QStringLiteral("дома и планеты"), 1.2, 19.4 + lift},
             {QStringLiteral("композита"), 1.2, 19.7 + lift},
             {QStringLiteral("Средний круг - дома ") + Role(Type, true), 1.2, 20.2 + lift},
             {QStringLiteral("Внешний круг - дома ") + Role(Type, false), 1.2, 20.5 + lift},
             {QStringLiteral("Аспекты композита"), 15.3, 19.8}});

  // Ephemerides of the 31 points in three columns.
  Glyphs(QStringLiteral("Эфемериды планет композита"), x0 + 4.2, y0 - 0.8, 12);
  Box(x0 - 0.2, y0 - 0.2, x0 + 14.05, y0 + 5.2);
  Rule(1, c2 - 0.3, y0 - 0.2, c2 - 0.3, y0 + 5.2);
  Rule(1, c3 - 0.2, y0 - 0.2, c3 - 0.2, y0 + 5.2);
  // A column's names get smaller where the longest would reach its glyphs.
  const int size_1 = Point_Name_Size(1, 10, x0, x0 + 1.6), size_2 = Point_Name_Size(11, 20, c2, c2 + 2.2),
            size_3 = Point_Name_Size(21, 31, c3, c3 + 1.5);
  const auto row = [&](int p, double x, int name_size, double glyph_dx, double lon_dx, double y) {
    Glyphs(To_QString(Point_Names[static_cast<std::size_t>(p - 1)]), x, y + 0.1, name_size);
    Glyphs(G(Point_Glyphs[static_cast<std::size_t>(p)]), x + glyph_dx, y, 12, Font_Bold);
    Glyphs(Lon(comp[static_cast<std::size_t>(p - 1)]), x + lon_dx, y, 11);
  };
  for (int k = 1; k <= 10; ++k) {
    row(k, x0, size_1, 1.6, 2.3, y0 + 0.5 * (k - 1));
    row(10 + k, c2, size_2, 2.2, 2.9, y0 + 0.5 * (k - 1));
  }
  for (int k = 1; k <= 11; ++k) row(20 + k, c3, size_3, 1.5, 2.2, y0 + 0.43 * (k - 1));

  // The composite's cusps.
  const double x1 = x0 + 14.4;
  Glyphs(House_System_Text(), x1 - 0.2, y0 - 0.8, 10);
  Box(x1 - 0.2, y0 - 0.2, x1 + 3.0, y0 + 5.2);
  for (int i = 1; i <= 12; ++i) {
    const double y = y0 + 0.1 + 0.4 * (i - 1);
    Text(To_QString(House_Numerals[static_cast<std::size_t>(i)]), x1 + 0.1, y, 10);
    Glyphs(Lon(comp[static_cast<std::size_t>(kVertexEntry + i)]), x1 + 1.1, y, 10);
  }
  return End_Page();
}

bool Print_Composite_Bi_Page(const TRelationType& Type, bool PersonIsA) {
  TWaitCursor wait;
  if (!Begin(To_QString(PersonIsA ? Type.Bi_Page_Title_A : Type.Bi_Page_Title_B))) return false;
  const TMainvar7& v = Mainvar7();
  const TChartSettings& s = v.Settings;
  const TWheel w = Make_Wheel(Composite_Bi_Page_Geometry(v.Page_Width_Cm));
  const TCompositePageGeometry& g = w.g;
  const TChartPoints& comp = v.Points_1;
  const TChartPoints& person = PersonIsA ? v.Points_2 : v.Points_3;
  const TCusps& person_cusps = PersonIsA ? v.Cusps_2 : v.Cusps_3;
  const TAspectMatrix& cross = PersonIsA ? v.Aspects_4 : v.Aspects_5;
  const QString role = Role(Type, PersonIsA);

  w.Discs({g.r2, g.r3, g.r4});
  w.Signs();
  w.Cusps(person_cusps, person, g.r2, g.r3, {g.r2 - 0.3, g.r2 - 0.3, 4, 7});

  TPrintSlotTable person_table = New_Glyph_Slot_Table(kSectors, kSlots);
  for (int p = 1; p <= 31; ++p) {
    if (!Shown(s, person, p)) continue;
    const double f = w.Angle(person[static_cast<std::size_t>(p - 1)].Longitude);
    Print_Polar_Dot(Color_Black, TBrushStyle::Solid, g.cx, g.cy, g.r3, f, 0.05);
    Print_Polar_Dot(Color_Black, TBrushStyle::Solid, g.cx, g.cy, g.r5, f, 0.05);
    w.Glyph(person, p, f, person_table, false, g.r3, g.r2 - 0.2, Color_Black);
  }

  w.Cusps(v.Cusps_1, comp, g.r3, g.r4, {g.r3 - 0.4, g.r3 - 0.4, 4, 8}, g.r2);

  w.Composite_Points(g.r5 + 0.1, g.r4 - 0.3, {{g.r3 + 0.1, g.r4 - 0.1}, {g.r5 + 0.1, g.r5 - 0.1}});

  // Every shown pair of a composite point and a person's point.
  Printer().brush = TBrush{Color_White, TBrushStyle::Solid};
  for (int c = 1; c <= 43; ++c) {
    if (!Shown(s, comp, c)) continue;
    for (int u = 1; u <= 43; ++u) {
      if (!Shown(s, person, u)) continue;
      w.Aspect_Line(cross, comp, c, person, u, g.r5);
    }
  }
  w.Centre(0.5);

  // The left legend is lifted as on the composite page; its two pairs
  // stand too close for the second to be lifted alone.
  const double x0 = 1.0, y0 = g.cy + g.r1 + 1.0;
  const double lift = Legend_Lift(20.55, y0 - 0.8);
  w.Legends({{QStringLiteral("Внутренний круг - "), 1.0, 19.4 + lift},
             {QStringLiteral("дома и планеты композита"), 1.0, 19.75 + lift},
             {QStringLiteral("Внешний круг -"), 1.0, 20.2 + lift},
             {QStringLiteral("дома и планеты ") + role, 1.0, 20.55 + lift},
             {QStringLiteral("Взаимные аспекты"), 15.3, 19.7}});

  // Ephemerides of points 1..18 of both charts, in two halves.
  const double c1 = x0 + 2.0, c2 = c1 + 2.2, c3 = c2 + 2.3, c4 = c3 + 2.9, c5 = c4 + 2.15, c6 = c5 + 2.15;
  Glyphs(QStringLiteral("Э ф е м е р и д ы   п л а н е т"), x0 + 3.8, y0 - 0.8, 12);
  Box(x0, y0 - 0.2, c3 - 0.1, y0 + 5.2);
  Box(c3, y0 - 0.2, c6, y0 + 5.2);
  Rule(1, x0, y0 + 0.3, c6, y0 + 0.3);
  for (double x : {c1, c2, c3 - 0.1, c3, c4, c5}) Rule(1, x, y0 - 0.2, x, y0 + 5.2);
  // A column's head at 9 points, or smaller where a long genitive would
  // cross the column's right edge.
  const auto head = [&](const QString& text, double x, double right) {
    Text(text, x, y0 - 0.15, Print_Fitting_Size({text}, QStringLiteral("Arial"), 9, 6, right - x - 0.05));
  };
  const std::tuple<double, QString, double> heads[] = {
      {x0 + 0.3, QStringLiteral("Планеты"), c1},   {c1 + 0.3, QStringLiteral("композита"), c2},
      {c2 + 0.3, role, c3 - 0.1},                  {c3 + 0.6, QStringLiteral("Планеты"), c4},
      {c4 + 0.3, QStringLiteral("композита"), c5}, {c5 + 0.3, role, c6}};
  for (const auto& [x, text, right] : heads) head(text, x, right);
  const auto lon_column = [&](const TChartPoint& p, double x, double y) {
    Glyphs(Lon(p), x + 0.1, y, 9);
    if (!p.Unavailable && p.Speed < 0) Glyphs(G(Retrograde_Mark_Code), x + 1.8, y, 9);
  };
  // Left half points 1..9, right half 10..18: name, glyph, the composite's
  // longitude, the person's.
  struct THalf {
    int first;
    double name_x, glyph_x, comp_x, person_x;
  } const halves[] = {{1, x0 + 0.1, x0 + 1.55, c1, c2}, {10, c3 + 0.1, c3 + 2.55, c4, c5}};
  // A half's names get smaller where the longest would reach its glyphs.
  const int name_sizes[2] = {Point_Name_Size(halves[0].first, halves[0].first + 8, halves[0].name_x, halves[0].glyph_x),
                             Point_Name_Size(halves[1].first, halves[1].first + 8, halves[1].name_x, halves[1].glyph_x)};
  for (int k = 1; k <= 9; ++k) {
    const double y = y0 + 0.5 * k;
    for (const THalf& h : halves) {
      const std::size_t e = static_cast<std::size_t>(h.first + k - 2);
      Glyphs(To_QString(Point_Names[e]), h.name_x, y, name_sizes[&h == &halves[0] ? 0 : 1]);
      Glyphs(G(Point_Glyphs[e + 1]), h.glyph_x, y, 11, Font_Bold);
      lon_column(comp[e], h.comp_x, y);
      lon_column(person[e], h.person_x, y);
    }
  }

  // Both charts' cusps.
  const double x1 = c6 + 0.1;
  Glyphs(House_System_Text(), x1 + 0.1, y0 - 0.8, 11);
  Box(x1, y0 - 0.2, x1 + 4.7, y0 + 5.2);
  Rule(1, x1, y0 + 0.3, x1 + 4.7, y0 + 0.3);
  Rule(1, x1 + 0.85, y0 - 0.2, x1 + 0.85, y0 + 5.2);
  Rule(1, x1 + 2.78, y0 - 0.2, x1 + 2.85, y0 + 5.2);
  Text(QStringLiteral("Дом"), x1 + 0.1, y0 - 0.15, 9);
  Text(QStringLiteral("композита"), x1 + 0.9, y0 - 0.15, 9);
  head(role, x1 + 2.9, x1 + 4.7);
  for (int i = 1; i <= 12; ++i) {
    const double y = y0 + 0.4 + 0.38 * (i - 1);
    Text(To_QString(House_Numerals[static_cast<std::size_t>(i)]), x1 + 0.1, y, 9);
    Glyphs(Lon(comp[static_cast<std::size_t>(kVertexEntry + i)]), x1 + 0.95, y, 9);
    Glyphs(Lon(person[static_cast<std::size_t>(kVertexEntry + i)]), x1 + 2.95, y, 9);
  }
  return End_Page();
}

bool Print_Composite_Wheel_Page(const TRelationType& Type, int Tab) {
  if (Tab == 1 || Tab == 2) return Print_Composite_Bi_Page(Type, Tab == 1);
  return Print_Composite_Page(Type);
}

// ------------------------------------------------------------ table pages

namespace {

void Print_Star_Page(const TStarTable& stars) {
  Printer().New_Page();
  Print_Composite_Header(QStringLiteral("ЗВЕЗДЫ КОМПОЗИТА"));
  Print_Star_Table(stars, QStringLiteral("Соединения планет и точек композита со звездами"), {true, true});
}

// What the rows and columns of the distance and aspect grids are.
QString Grid_Caption(const TRelationType& type, int tab) {
  if (tab == 1 || tab == 2)
    return QStringLiteral("По вертикали - планеты композита, по горизонтали - ") + Role(type, tab == 1);
  return QStringLiteral("По вертикали и по горизонтали - планеты композита");
}

}  // namespace

bool Print_Composite_Ephemeris(const TRelationType& Type) {
  TWaitCursor wait;
  if (!Begin(QStringLiteral("ЭФЕМЕРИДЫ КОМПОЗИТА"))) return false;
  const TMainvar7& v = Mainvar7();
  const TChartPoints &comp = v.Points_1, &a = v.Points_2, &b = v.Points_3;
  const double x0 = 1.0, y0 = 4.5, yb = y0 + 44 * 0.45;
  const double c1 = x0 + 2.8, c2 = c1 + 0.8, c3 = c2 + 2.2, c4 = c3 + 0.8, c5 = c4 + 0.8, c6 = c5 + 0.8;
  const double a0 = c6 + 0.1, a1 = c6 + 2.2, a2 = a1 + 1.2, a3 = a2 + 0.8, a4 = a3 + 0.8;
  const double b0 = a4 + 0.1, b1 = a4 + 2.2, b2 = b1 + 1.2, b3 = b2 + 0.8, b4 = b3 + 0.8;

  Text(QStringLiteral("Эфемериды планет и точек композита"), x0 + 5.0, y0 - 2.1, 12, Font_Italic);
  Rule(4, x0, y0 - 1.4, b4, y0 - 1.4);
  Rule(4, c1, y0 - 0.7, b4, y0 - 0.7);
  Rule(4, x0, y0, b4, y0);
  Rule(4, x0, yb, b4, yb);
  for (double x : {x0, c1, c6, a4, b4}) Rule(4, x, y0 - 1.4, x, yb);
  for (double x : {c2, c3, c4, c5, a1, a2, a3, b1, b2, b3}) Rule(1, x, y0 - 0.7, x, yb);

  Text(QStringLiteral("Эфемериды композита"), c1 + 0.7, y0 - 1.3, 10);
  Text(QStringLiteral("Эфемериды ") + Role(Type, true), a0 + 0.5, y0 - 1.3, 10);
  Text(QStringLiteral("Эфемериды ") + Role(Type, false), b0 + 0.5, y0 - 1.3, 10);
  Text(QStringLiteral("Планета"), x0 + 0.5, y0 - 0.9, 10);
  const std::pair<double, const char*> heads[] = {
      {c1 + 0.1, "Сим."},      {c2 + 0.2, "Эфемериды"}, {c3 + 0.1, "Дом"},    {c4 + 0.1, "Д.1"},
      {c5 + 0.1, "Д.2"},       {a0 + 0.2, "Эфемериды"}, {a1 + 0.2, "Склон."}, {a2 + 0.1, "Дом"},
      {a3 + 0.1, "Д.К."},      {b0 + 0.2, "Эфемериды"}, {b1 + 0.2, "Склон."}, {b2 + 0.1, "Дом"},
      {b3 + 0.1, "Д.К."}};
  for (const auto& [x, head] : heads) Text(To_QString(head), x, y0 - 0.5, 8);

  for (int i = 1; i <= 43; ++i) {
    const std::size_t e = static_cast<std::size_t>(i - 1);
    const double y = y0 + 0.3 + 0.45 * (i - 1);
    Text(To_QString(Point_Names[e]), x0 + 0.2, y, 9);
    if (i <= 31) Glyphs(G(Point_Glyphs[static_cast<std::size_t>(i)]), c1 + 0.2, y, 10, Font_Bold);
    Glyphs(Lon(comp[e]), c2 + 0.1, y, 10);
    if (i <= 31 && !comp[e].Unavailable) Text(House_Number_Text(comp[e].House), c3 + 0.2, y, 10);
    Text(House_Number_Text(v.House_Numbers_3[e]), c4 + 0.2, y, 10);
    Text(House_Number_Text(v.House_Numbers_4[e]), c5 + 0.2, y, 10);
    // Each person's block: longitude with the retrograde mark,
    // declination of Sun to Pluto, own house, house among the composite's.
    const auto person = [&](const TChartPoint& p, const THouseNumbers& in_comp, double x, double xd, double xh,
                            double xk) {
      Glyphs(Lon(p), x + 0.1, y, 10);
      // No blank box for a direct point: it would cut the longitude's seconds.
      if (i <= 30 && !p.Unavailable && p.Speed < 0) Text(QStringLiteral("R"), x + 1.8, y + 0.05, 10);
      if (i <= 10 && !p.Unavailable && p.Declination < 90)
        Text(To_QString(Decl_To_Text(p.Declination)), xd + 0.1, y, 10);
      if (i <= 31 && !p.Unavailable) Text(House_Number_Text(p.House), xh + 0.2, y, 10);
      Text(House_Number_Text(in_comp[e]), xk + 0.2, y, 10);
    };
    person(a[e], v.House_Numbers_5, a0, a1, a2, a3);
    person(b[e], v.House_Numbers_7, b0, b1, b2, b3);
  }

  wait.Release();
  if (Ask_Yes_No(QStringLiteral("   Соединения со звездами печатать?   "))) {
    TWaitCursor stars_wait;
    Print_Star_Page(v.Star_Table_1);
  }
  return End_Page();
}

namespace {

// The distance page (aspects false) or the aspect glyph page of a tab: the
// grid page of the return programs with the composite's header and
// caption, the frame from y = 3.2, rows from y = 4.0.
TGridPageLayout Composite_Grid_Layout(const TRelationType& type, int tab, bool aspects) {
  const bool mutual = tab == 1 || tab == 2;
  TGridPageLayout l;
  l.kind = aspects ? (mutual ? TGridPageKind::Mutual_Aspects : TGridPageKind::Return_Aspects)
                   : (mutual ? TGridPageKind::Mutual_Distances : TGridPageKind::Return_Distances);
  l.job_title = aspects ? QStringLiteral("АСПЕКТЫ КОМПОЗИТА") : QStringLiteral("АСПЕКТЫ КОМПОЗИТА - ЦИФРЫ");
  l.header = [title = l.job_title] { Print_Composite_Header(title); };
  l.caption = aspects ? Grid_Caption(type, tab) : QStringLiteral("Угловые расстояния. ") + Grid_Caption(type, tab);
  l.caption_x = aspects ? 4.0 : 1.6;
  l.caption_y = 2.65;
  l.caption_size = 11;
  l.caption_style = Font_Italic;
  l.top = 3.2;
  l.bottom = 4.0 + 43 * 0.52 + 0.1;
  l.heads_y = 3.4;
  l.first_row = 4.0;
  l.numeral_dy = aspects ? 0.05 : 0.15;
  l.frame_width = aspects ? 1 : 2;
  l.heads_rule_colour = Color_Black;
  l.first_grid_line = 2;
  l.closing_rules = true;
  return l;
}

const TChartPoints& Column_Points(int tab) {
  const TMainvar7& v = Mainvar7();
  return tab == 1 ? v.Points_2 : tab == 2 ? v.Points_3 : v.Points_1;
}

const TAspectMatrix& Tab_Matrix(int tab) {
  const TMainvar7& v = Mainvar7();
  return tab == 1 ? v.Aspects_4 : tab == 2 ? v.Aspects_5 : v.Aspects_1;
}

}  // namespace

bool Print_Composite_Numbers(const TRelationType& Type, int Tab) {
  TWaitCursor wait;
  return Print_Grid_Page(Composite_Grid_Layout(Type, Tab, false), Mainvar7().Points_1, Column_Points(Tab),
                         Tab_Matrix(Tab), 0, 0, 0);
}

bool Print_Composite_Aspects(const TRelationType& Type, int Tab) {
  TWaitCursor wait;
  return Print_Grid_Page(Composite_Grid_Layout(Type, Tab, true), Mainvar7().Points_1, Column_Points(Tab),
                         Tab_Matrix(Tab), 0, 0, 0);
}
