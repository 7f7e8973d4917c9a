#include "chart_wheel.h"

#include "time_angles.h"
#include "print_prims.h"

#include <algorithm>
#include <cmath>

TWheelGeometry Wheel_Geometry(int Width, int Height) {
  TWheelGeometry g;
  const auto round = [](double v) { return static_cast<int>(std::nearbyint(v)); };
  g.cx = round(Width / 2.0);
  g.cy = round(Height / 2.0);
  const int half = Wheel_Half_Side(Width, Height);
  g.r04 = round(0.04 * half);
  g.r50 = round(0.5 * half);
  g.r89 = round(0.89 * half);
  g.r99 = round(0.99 * half);
  return g;
}

int Wheel_Half_Side(int Width, int Height) { return static_cast<int>(std::nearbyint(std::min(Width, Height) / 2.0)); }

double Wheel_Angle(int Chart_Style, double L, double C1) {
  switch (Chart_Style) {
    case 1: return Norm_Angle(180.0 - L);
    case 2: return Norm_Angle(L - C1);
    case 3: return Norm_Angle(L);
    default: return Norm_Angle(180.0 - L + C1);
  }
}

double Wheel_Offset(int Chart_Style, double Angle, double Offset) {
  return (Chart_Style == 2 || Chart_Style == 3) ? Angle + Offset : Angle - Offset;
}

bool Find_Glyph_Slot(int R1, int R2, int Count, double X, int N, TGlyphSlotTable& Table, double& Angle,
                     int& Radius) {
  double radius = 0;
  if (Find_Slot(TSlotLayout{}, Count, N, Table, X, R1, R2, Angle, radius)) {
    Radius = static_cast<int>(radius);
    return true;
  }
  // A crowded cluster: the glyph stands by its own dot, at the innermost
  // slot's radius, rather than over another glyph.
  Angle = X;
  Radius = static_cast<int>(R1 + (R2 - R1) / Table.depth / 2.0);
  return false;
}

int Aspect_Colour_Group(int code) {
  switch (code) {
    case 30: case 60: case 120: return 1;
    case 45: case 90: case 135: case 150: case 180: return 2;
    case 36: case 72: case 108: case 144: return 3;
    case 20: case 40: case 80: case 100: return 4;
    default: return 0;
  }
}

namespace {

const char* const kRomanNumerals[13] = {"",   "I",   "II",   "III", "IV", "V",  "VI",
                                        "VII", "VIII", "IX", "X",   "XI", "XII"};

void Disc(TCanvas& canvas, int cx, int cy, int r) { canvas.Ellipse(cx - r, cy - r, cx + r, cy + r); }

// The two wheels differ in orientation, cusps and aspect lines only.
enum class TWheelKind { Chart, Harmonic };

void Draw_Wheel(TWheelKind kind, TCanvas& Canvas, int Width, int Height, const TChartPoints& Points,
                const TCusps& Cusps, const TAspectMatrix& Aspects, int GlyphSize, const TChartSettings& Settings) {
  const bool harmonic = kind == TWheelKind::Harmonic;
  const TWheelGeometry g = Wheel_Geometry(Width, Height);
  // A harmonic wheel is always turned by its own ascendant.
  const int style = harmonic ? (Settings.Chart_Style >= 2 ? 2 : 0) : Settings.Chart_Style;
  const double c1 = Cusps[1];
  const auto angle_of = [&](double lon) { return Wheel_Angle(style, lon, c1); };

  // Zodiac ring and inner circle.
  Canvas.brush = TBrush{Wheel_Ring_Color, TBrushStyle::Solid};
  Disc(Canvas, g.cx, g.cy, g.r99);
  Canvas.brush = TBrush{Color_White, TBrushStyle::Solid};
  Disc(Canvas, g.cx, g.cy, g.r89);
  Disc(Canvas, g.cx, g.cy, g.r50);

  // House cusps with their numerals and degrees.
  const int rm = static_cast<int>(g.r99 - (g.r99 - g.r89) / 2.0);
  for (int i = 1; i <= 12; ++i) {
    Canvas.font = TFontChoice{QStringLiteral("Arial"), 11, Font_Bold, Color_Black};
    // A refused house system leaves its cusps unavailable: none is drawn.
    if (Points[kVertexEntry + i].Unavailable) continue;
    const bool angle = i == 1 || i == 4 || i == 7 || i == 10;
    if (harmonic && !angle) continue;
    const double f = angle_of(Cusps[i]);
    const int w = angle ? 3 : 1;
    Canvas_Polar_Line(g.cx, g.cy, g.r89, f, g.r99 - 2, f, w, Color_Black, TPenStyle::Solid, Canvas);
    Canvas_Polar_Line(g.cx, g.cy, g.r50, f, g.r50 + 10, f, w, Color_Black, TPenStyle::Solid, Canvas);
    // Labels lie toward increasing longitude; on a harmonic wheel those of
    // the descendant and the MC turn back when they would meet the labels of
    // the ascendant and the IC (an even order puts them on one line).
    double side = 1;
    if (harmonic && ((i == 7 && std::fabs(Cusps[1] - Cusps[7]) < 6) ||
                     (i == 10 && std::fabs(Cusps[4] - Cusps[10]) < 6)))
      side = -1;
    Canvas_Polar_Text(g.cx, g.cy, rm, Wheel_Offset(style, f, 3 * side), QString::fromLatin1(kRomanNumerals[i]),
                      Canvas.font, Canvas, 1);
    Canvas.font.style = Font_Regular;
    Canvas.font.size = 9;
    Canvas_Polar_Text(g.cx, g.cy, rm, Wheel_Offset(style, f, 7 * side),
                      QString::number(Points[kVertexEntry + i].SignDeg + 1), Canvas.font, Canvas, 1);
  }

  // Sign boundaries and glyphs.
  Canvas.font = TFontChoice{Glyph_Font_Name, 13, Font_Bold, Color_Red};
  for (int j = 1; j <= 12; ++j) {
    const double f = angle_of(30.0 * (j - 1));
    Canvas_Polar_Line(g.cx, g.cy, g.r50, f, g.r89, f, 1, Color_Black, TPenStyle::Solid, Canvas);
    Canvas_Polar_Text(g.cx, g.cy, g.r89 - 13, Wheel_Offset(style, f, 4), Glyph_Char(Sign_Glyphs[j]), Canvas.font,
                      Canvas, 1);
  }

  // Points: a dot on the inner circle at the exact angle, the glyph in a slot.
  const auto shown = [&](int p) { return Wheel_Point_Shown(Settings, Points, p); };
  Canvas.font.style = Font_Regular;
  Canvas.font.color = Color_Blue;
  TGlyphSlotTable slot_table = New_Glyph_Slot_Table(50, 2);
  for (int k = 1; k <= 31; ++k) {
    if (!shown(k)) continue;
    const double f = angle_of(Points[k - 1].Longitude);
    Canvas_Polar_Dot(g.cx, g.cy, g.r50, 3, f, Color_Blue, Canvas);
    double angle = f;
    int radius = g.r50;
    Find_Glyph_Slot(g.r50, g.r89 - 30, 50, f, 2, slot_table, angle, radius);
    Canvas_Point_Glyph(Points, g.cx, g.cy, radius, angle, k, Canvas, GlyphSize, Color_Blue, 2,
                       Glyph_Char(Point_Glyphs[k]), Settings.Show_Degrees);
  }

  // Aspect lines between the dots, never the conjunction. The chart wheel
  // draws them to the cusps too, by the phase filter, without the nodes'
  // opposition; the harmonic wheel joins points only, every phase.
  Canvas.pen.style = TPenStyle::Solid;
  TColor colour = static_cast<TColor>(Settings.Aspect_Colours[1]);
  const int last_l = harmonic ? 29 : 30, last_m = harmonic ? 31 : 43;
  for (int l = 1; l <= last_l; ++l) {
    if (!shown(l)) continue;
    for (int m = l + 1; m <= last_m; ++m) {
      if (harmonic) {
        const std::uint32_t code = Aspects[l - 1][m - 1].AspectIndex;
        if (!shown(m) || code > 180 || !Settings.Shown_Aspect_Set.test(code)) continue;
      } else if (!Aspect_Line_Shown(Settings, Points, Aspects, l, m)) {
        continue;
      }
      const std::uint32_t code = Aspects[l - 1][m - 1].AspectIndex;
      if (code == 0) continue;
      const int group = Aspect_Colour_Group(static_cast<int>(code));
      if (group > 0) colour = static_cast<TColor>(Settings.Aspect_Colours[group]);
      Canvas_Polar_Line(g.cx, g.cy, g.r50, angle_of(Points[l - 1].Longitude), g.r50,
                        angle_of(Points[m - 1].Longitude), 1, colour, TPenStyle::Solid, Canvas);
    }
  }

  // Centre disc.
  Canvas.pen = TPen{Color_Black, 1, TPenStyle::Solid};
  Canvas.brush = TBrush{Color_White, TBrushStyle::Solid};
  Disc(Canvas, g.cx, g.cy, g.r04);
}

}  // namespace

void Draw_Chart_Wheel(TCanvas& Canvas, int Width, int Height, const TChartPoints& Points, const TCusps& Cusps,
                      const TAspectMatrix& Aspects, int GlyphSize, bool Draw, const TChartSettings& Settings) {
  Canvas.brush = TBrush{Color_White, TBrushStyle::Solid};
  Canvas.Fill_Rect(Canvas.Clip_Rect());
  if (Draw) Draw_Wheel(TWheelKind::Chart, Canvas, Width, Height, Points, Cusps, Aspects, GlyphSize, Settings);
}

void Draw_Chart_Wheel_Over(TCanvas& Canvas, int Width, int Height, const TChartPoints& Points, const TCusps& Cusps,
                           const TAspectMatrix& Aspects, int GlyphSize, const TChartSettings& Settings) {
  Draw_Wheel(TWheelKind::Chart, Canvas, Width, Height, Points, Cusps, Aspects, GlyphSize, Settings);
}

void Draw_Harmonic_Wheel(TCanvas& Canvas, int Width, int Height, const TChartPoints& Points, const TCusps& Cusps,
                         const TAspectMatrix& Aspects, int GlyphSize, const TChartSettings& Settings) {
  Canvas.brush = TBrush{Color_White, TBrushStyle::Solid};
  Canvas.Fill_Rect(Canvas.Clip_Rect());
  Draw_Wheel(TWheelKind::Harmonic, Canvas, Width, Height, Points, Cusps, Aspects, GlyphSize, Settings);
}

void Draw_Chart_Wheel(TCanvas& Canvas, int Width, int Height, const TChartPoints& Points, const TCusps& Cusps,
                      const TAspectMatrix& Aspects, int GlyphSize, bool Draw) {
  Draw_Chart_Wheel(Canvas, Width, Height, Points, Cusps, Aspects, GlyphSize, Draw, Mainvar7().Settings);
}
