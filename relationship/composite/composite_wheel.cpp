#include "composite_wheel.h"

#include <cmath>
#include <functional>

#include "cast_points.h"
#include "chart_wheel.h"
#include "glyph_slots.h"
#include "print_prims.h"
#include "time_angles.h"

namespace {

const char* const kNumerals[13] = {"",    "I",    "II", "III", "IV", "V",  "VI",
                                   "VII", "VIII", "IX", "X",   "XI", "XII"};

constexpr TColor kRingA = 0xE4EFFC;
constexpr TColor kRingB = 0xDEFAEA;
constexpr int kSectors = 36;
constexpr int kSlots = 2;

int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

void Disc(TCanvas& canvas, int cx, int cy, int r, TColor colour) {
  canvas.brush = TBrush{colour, TBrushStyle::Solid};
  canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
}

bool Point_Shown(const TChartSettings& s, const TChartPoints& pts, int p) {
  return s.Shown_Point_Set.test(static_cast<std::size_t>(p)) && !pts[p - 1].Unavailable;
}

// The colour of an aspect line, or false when the wheel draws none: the
// conjunction, no aspect and the codes of no kind are never drawn; the
// phase does not matter.
bool Line_Colour(const TChartSettings& s, std::uint32_t code, TColor& colour) {
  if (code == 0 || code > 180 || !s.Shown_Aspect_Set.test(code)) return false;
  const int group = Aspect_Colour_Group(static_cast<int>(code));
  if (group == 0) return false;
  colour = static_cast<TColor>(s.Aspect_Colours[static_cast<std::size_t>(group)]);
  return true;
}

QString Sign_Degree(const TChartPoints& pts, int cusp) {
  return QString::number(pts[kVertexEntry + cusp].SignDeg1);
}

void Legend_Box(TCanvas& c, int x1, int y1, int x2, int y2, TColor colour,
                std::initializer_list<std::pair<QPoint, QString>> texts) {
  c.font = TFontChoice{QStringLiteral("Arial"), 8, Font_Regular, Color_Black};
  c.brush = TBrush{colour, TBrushStyle::Solid};
  c.pen = TPen{Color_Black, 1, TPenStyle::Solid};
  c.Rectangle(x1, y1, x2, y2);
  for (const auto& [at, text] : texts) c.Text_Out(at.x(), at.y(), text);
}

void Inner_Legend(TCanvas& c) {
  Legend_Box(c, 10, 10, 140, 72, Color_White,
             {{{15, 17}, QStringLiteral("Внутренний круг -")},
              {{15, 34}, QStringLiteral("дома и планеты")},
              {{15, 51}, QStringLiteral("композита")}});
}

void Signs(TCanvas& c, const TCompositeRadii& g, int inner, int outer,
           const std::function<double(double)>& angle_of, int style) {
  const TFontChoice font{Glyph_Font_Name, 14, Font_Regular, Color_Red};
  for (int j = 1; j <= 12; ++j) {
    const double f = angle_of(30.0 * (j - 1));
    Canvas_Polar_Line(g.cx, g.cy, inner, f, outer, f, 1, Color_Black, TPenStyle::Solid, c);
    Canvas_Polar_Text(g.cx, g.cy, outer - 12, Composite_Wheel_Offset(style, f, 4),
                      Glyph_Char(Sign_Glyphs[static_cast<std::size_t>(j)]), font, c, 1);
  }
}

// How a ring of cusps is drawn.
struct TCuspRing {
  int inner = 0, outer = 0;   // the line across the ring
  int tick = 0;               // a second line from tick to tick + 8 when above 0
  int label_r = 0;            // radius of the numeral and the degree
  double numeral_off = 4, degree_off = 9;
  bool heavy_axis = false;    // cusps 1 and 7 three pixels wide
  int mode = 1;               // copy mode of the labels
};

// Cusp lines of one chart with the numeral and the degree of each cusp; a
// cusp the chart could not give is left out.
void Cusp_Ring(TCanvas& c, const TCompositeRadii& g, const TCusps& cusps, const TChartPoints& pts,
               const TCuspRing& ring, const std::function<double(double)>& angle_of, int style) {
  const TFontChoice font{QStringLiteral("Arial"), 9, Font_Regular, Color_Black};
  for (int i = 1; i <= 12; ++i) {
    if (!Is_Cast(pts[static_cast<std::size_t>(kVertexEntry + i)])) continue;
    const double f = angle_of(cusps[static_cast<std::size_t>(i)]);
    int width = (i == 1 || i == 4 || i == 7 || i == 10) ? 2 : 1;
    if (ring.heavy_axis && (i == 1 || i == 7)) width = 3;
    Canvas_Polar_Line(g.cx, g.cy, ring.inner, f, ring.outer, f, width, Color_Black, TPenStyle::Solid, c);
    if (ring.tick > 0)
      Canvas_Polar_Line(g.cx, g.cy, ring.tick, f, ring.tick + 8, f, width, Color_Black, TPenStyle::Solid, c);
    Canvas_Polar_Text(g.cx, g.cy, ring.label_r, Composite_Wheel_Offset(style, f, ring.numeral_off),
                      QString::fromLatin1(kNumerals[i]), font, c, ring.mode);
    Canvas_Polar_Text(g.cx, g.cy, ring.label_r, Composite_Wheel_Offset(style, f, ring.degree_off),
                      Sign_Degree(pts, i), font, c, ring.mode);
  }
}

// A glyph's place: the free slot, or its own angle at the first slot's
// radius when its sector and the next are full.
void Glyph_Place(bool from_outer, int inner, int outer, double f, TGlyphSlotTable& table,
                 double& angle, int& radius) {
  const int step = (outer - inner) / kSlots;
  angle = f;
  radius = from_outer ? outer - step / 2 : inner + step / 2;
  if (from_outer)
    Find_Slot_From_Outer(inner, outer, kSectors, f, kSlots, table, angle, radius);
  else
    Find_Slot_From_Inner(inner, outer, kSectors, f, kSlots, table, angle, radius);
}

// How one chart's points 1..31 go on a wheel: dots on one or two circles,
// the glyph in a slot of the band inner..outer (counted from its outer edge
// when from_outer) drawn with the copy mode, all in one colour.
struct TPointBand {
  std::initializer_list<int> dots;
  bool from_outer = false;
  int inner = 0, outer = 0;
  int mode = 1;
  int glyph_size = 15;
  TColor colour = Color_Red;
};

// The chart's shown points 1..31 with marks one pixel wide across the given
// radii at each point's own angle.
void Chart_Points(TCanvas& c, const TCompositeRadii& g, const TChartPoints& points, const TChartSettings& s,
                  const std::function<double(double)>& angle_of, const TPointBand& band,
                  std::initializer_list<std::pair<int, int>> marks = {}) {
  TGlyphSlotTable table = New_Glyph_Slot_Table(kSectors, kSlots);
  for (int p = 1; p <= 31; ++p) {
    if (!Point_Shown(s, points, p)) continue;
    const double f = angle_of(points[p - 1].Longitude);
    c.pen = TPen{band.colour, 1, TPenStyle::Solid};
    for (int r : band.dots) Canvas_Polar_Dot(g.cx, g.cy, r, 1, f, band.colour, c);
    double angle = 0;
    int radius = 0;
    Glyph_Place(band.from_outer, band.inner, band.outer, f, table, angle, radius);
    Canvas_Point_Glyph(points, g.cx, g.cy, radius, angle, p, c, band.glyph_size, band.colour, band.mode);
    for (const auto& [from, to] : marks)
      Canvas_Polar_Line(g.cx, g.cy, from, f, to, f, 1, band.colour, TPenStyle::Solid, c);
  }
}

// The wheel angle of a longitude in the style, by the three charts' first cusps.
std::function<double(double)> Angle_Of(int style, const TCompositeCharts& charts) {
  return [style, &charts](double lon) {
    return Composite_Wheel_Angle(style, lon, *charts.comp_cusps, *charts.a_cusps, *charts.b_cusps);
  };
}

// Clears the whole canvas to white; true when a composite is to be drawn.
bool Clear_Wheel(TCanvas& c, bool draw) {
  c.brush = TBrush{Color_White, TBrushStyle::Solid};
  c.Fill_Rect(c.Clip_Rect());
  return draw;
}

void Centre(TCanvas& c, const TCompositeRadii& g) {
  c.pen = TPen{Color_Black, 1, TPenStyle::Solid};
  Disc(c, g.cx, g.cy, g.r0, Color_White);
}

}  // namespace

double Composite_Wheel_Angle(int Style, double L, const TCusps& Comp, const TCusps& A,
                             const TCusps& B) {
  switch (Style) {
    case 1: return Norm_Angle(180.0 - L + A[1]);
    case 2: return Norm_Angle(180.0 - L + B[1]);
    case 3: return Norm_Angle(180.0 - L);
    case 4: return Norm_Angle(L - Comp[1]);
    case 5: return Norm_Angle(L - A[1]);
    case 6: return Norm_Angle(L - B[1]);
    case 7: return Norm_Angle(L);
    default: return Norm_Angle(180.0 - L + Comp[1]);
  }
}

double Composite_Wheel_Offset(int Style, double Angle, double Offset) {
  return Style >= 4 && Style <= 7 ? Angle + Offset : Angle - Offset;
}

TCompositeRadii Composite_Radii(int Width, int Height) {
  TCompositeRadii g;
  g.cx = Round(Width / 2.0);
  g.cy = Round(Height / 2.0);
  const double half = Wheel_Half_Side(Width, Height);
  g.r0 = Round(0.04 * half);
  g.r6 = Round(0.3 * half);
  g.r1 = Round(0.59 * half);
  const int d = Round(0.1 * half);
  g.r2 = g.r1 + d;
  g.r3 = g.r2 + d;
  g.r4 = g.r3 + d;
  g.r5 = g.r4 + d;
  g.ra = Round(0.54 * half);
  g.rb = Round(0.62 * half);
  g.rc = Round(0.87 * half);
  g.rd = Round(0.98 * half);
  const auto half_way = [](int inner, int outer) { return static_cast<int>(std::trunc(outer - (outer - inner) / 2.0)); };
  g.label_comp = half_way(g.r1, g.r2);
  g.label_a = half_way(g.r2, g.r3);
  g.label_b = half_way(g.r3, g.r4);
  g.label_bi = half_way(g.ra, g.rb);
  return g;
}

void Draw_Composite_Wheel(TCanvas& Canvas, int Width, int Height, const TCompositeCharts& C,
                          const TCompositeLegend& Legend, int GlyphSize, int Style, bool Draw,
                          const TChartSettings& S) {
  TCanvas& c = Canvas;
  if (!Clear_Wheel(c, Draw)) return;
  const TCompositeRadii g = Composite_Radii(Width, Height);
  const TChartPoints& comp = *C.comp;
  const auto angle_of = Angle_Of(Style, C);

  Inner_Legend(c);
  Legend_Box(c, Width - 135, 10, Width - 10, 40, kRingA,
             {{{Width - 130, 17}, QStringLiteral("Дома ") + Legend.genitive_a}});
  Legend_Box(c, Width - 135, 40, Width - 10, 70, kRingB,
             {{{Width - 130, 47}, QStringLiteral("Дома ") + Legend.genitive_b}});

  c.pen = TPen{Color_Black, 1, TPenStyle::Solid};
  Disc(c, g.cx, g.cy, g.r5, Wheel_Ring_Color);
  Disc(c, g.cx, g.cy, g.r4, kRingB);
  Disc(c, g.cx, g.cy, g.r3, kRingA);
  Disc(c, g.cx, g.cy, g.r2, Color_White);
  Disc(c, g.cx, g.cy, g.r1, Color_White);

  Signs(c, g, g.r4, g.r5, angle_of, Style);
  Cusp_Ring(c, g, *C.a_cusps, *C.a, {g.r2, g.r3, 0, g.label_a}, angle_of, Style);
  Cusp_Ring(c, g, *C.b_cusps, *C.b, {g.r3, g.r4, 0, g.label_b}, angle_of, Style);

  Chart_Points(c, g, comp, S, angle_of, {{g.r1}, false, g.r6 + 3, g.r1 - 13, 2, GlyphSize},
                   {{g.r1 - 4, g.r2 + 4}, {g.r6 - 4, g.r6 + 4}, {g.r3, g.r3 + 8}});

  // Composite cusps, also marked on the outer edge of B's ring.
  Cusp_Ring(c, g, *C.comp_cusps, comp, {g.r1, g.r2, g.r4, g.label_comp, 5, 10, true, 2}, angle_of,
            Style);

  // Aspects among the composite's points: not between the nodes, never
  // between opposite cusps.
  if (C.comp_aspects) {
    for (int l = 1; l <= 42; ++l) {
      if (!Point_Shown(S, comp, l)) continue;
      for (int m = l + 1; m <= 43; ++m) {
        if (!Point_Shown(S, comp, m)) continue;
        if (l == 13 && m == 14) continue;
        if (l >= 32 && l <= 37 && m == l + 6) continue;
        TColor colour = 0;
        if (!Line_Colour(S, (*C.comp_aspects)[l - 1][m - 1].AspectIndex, colour)) continue;
        Canvas_Polar_Line(g.cx, g.cy, g.r6, angle_of(comp[l - 1].Longitude), g.r6,
                          angle_of(comp[m - 1].Longitude), 1, colour, TPenStyle::Solid, c);
      }
    }
  }
  Centre(c, g);
}

void Draw_Composite_Bi_Wheel(TCanvas& Canvas, int Width, int Height, const TCompositeCharts& C,
                             const TCompositeLegend& Legend, bool PersonIsA, int GlyphSize,
                             int Style, bool Draw, const TChartSettings& S) {
  TCanvas& c = Canvas;
  if (!Clear_Wheel(c, Draw)) return;
  const TCompositeRadii g = Composite_Radii(Width, Height);
  const TChartPoints& comp = *C.comp;
  const TChartPoints& person = PersonIsA ? *C.a : *C.b;
  const TCusps& person_cusps = PersonIsA ? *C.a_cusps : *C.b_cusps;
  const TAspectMatrix* cross = PersonIsA ? C.cross_a : C.cross_b;
  const TColor ring = PersonIsA ? kRingA : kRingB;
  const auto angle_of = Angle_Of(Style, C);

  Inner_Legend(c);
  Legend_Box(c, Width - 135, 10, Width - 10, 72, ring,
             {{{Width - 130, 17}, QStringLiteral("Дома и планеты")},
              {{Width - 130, 34}, PersonIsA ? Legend.genitive_a : Legend.genitive_b}});

  c.pen = TPen{Color_Black, 1, TPenStyle::Solid};
  Disc(c, g.cx, g.cy, g.rd, Wheel_Ring_Color);
  Disc(c, g.cx, g.cy, g.rc, ring);
  Disc(c, g.cx, g.cy, g.rb, Color_White);
  Disc(c, g.cx, g.cy, g.ra, Color_White);

  Signs(c, g, g.rc, g.rd, angle_of, Style);
  Cusp_Ring(c, g, person_cusps, person, {g.rb, g.rc, 0, g.rc - 10}, angle_of, Style);

  Chart_Points(c, g, person, S, angle_of, {{g.rb, g.r6}, false, g.rb, g.rc - 8, 1, GlyphSize, Color_Black});

  Chart_Points(c, g, comp, S, angle_of, {{g.ra}, true, g.r6 + 3, g.ra - 13, 1, GlyphSize},
                   {{g.ra - 4, g.rb + 4}, {g.r6 - 4, g.r6 + 4}});

  Cusp_Ring(c, g, *C.comp_cusps, comp, {g.ra, g.rb, g.rc, g.label_bi, 4, 9, false, 2}, angle_of,
            Style);

  if (cross) {
    for (int u = 1; u <= 43; ++u) {
      if (!Point_Shown(S, person, u)) continue;
      for (int k = 1; k <= 43; ++k) {
        if (!Point_Shown(S, comp, k)) continue;
        TColor colour = 0;
        if (!Line_Colour(S, (*cross)[k - 1][u - 1].AspectIndex, colour)) continue;
        Canvas_Polar_Line(g.cx, g.cy, g.r6, angle_of(comp[k - 1].Longitude), g.r6,
                          angle_of(person[u - 1].Longitude), 1, colour, TPenStyle::Solid, c);
      }
    }
  }
  Centre(c, g);
}
