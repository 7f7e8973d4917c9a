#include "double_wheel.h"

#include <cmath>

#include "chart_wheel.h"
#include "glyph_slots.h"
#include "print_prims.h"

namespace {

const char* const kNumerals[13] = {"",    "I",    "II", "III", "IV", "V",  "VI",
                                   "VII", "VIII", "IX", "X",   "XI", "XII"};

int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

// The pixel at radius r and wheel angle a (degrees, y growing downwards).
QPoint Polar_Pixel(int cx, int cy, int r, double a) {
  const double rad = a * M_PI / 180.0;
  return QPoint(Round(cx + r * std::cos(rad)), Round(cy + r * std::sin(rad)));
}

void Disc(TCanvas& canvas, int cx, int cy, int r) {
  canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
}

}  // namespace

bool Always_Opposite_Pair(int w, int k) { return (w == 13 && k == 14) || (w >= 32 && w <= 37 && k == w + 6); }

TDoubleWheelCharts Double_Wheel_Charts(const TChartPoints& inner, const TCusps& inner_cusps, const TChartPoints& outer,
                                       const TCusps& outer_cusps, const TAspectMatrix* inner_aspects,
                                       const TAspectMatrix* cross_aspects) {
  TDoubleWheelCharts charts;
  charts.inner_points = &inner;
  charts.outer_points = &outer;
  charts.inner_cusps = &inner_cusps;
  charts.outer_cusps = &outer_cusps;
  charts.inner_aspects = inner_aspects;
  charts.cross_aspects = cross_aspects;
  return charts;
}

TDoubleWheelGeometry Transit_Wheel_Geometry() {
  TDoubleWheelGeometry g;
  g.zodiac_inner = 0.89;
  g.aspect_circle = 0.30;
  g.sign_inset = 12;
  g.outer_dot = 1;
  g.inner_slot_start = 3;
  g.outer_numeral_offset = 4;
  g.outer_degree_offset = 9;
  g.inner_degree_offset = 9;
  g.legend_1 = QStringLiteral("Внутренний круг -");
  g.legend_2 = QStringLiteral("дома и планеты");
  g.legend_3 = QStringLiteral("транзитов");
  g.legend_font = TFontChoice{QStringLiteral("System"), 10, Font_Regular, Color_Black};
  g.legend_box = QRect(QPoint(5, 5), QPoint(140, 67));
  g.legend_at = QPoint(10, 12);
  g.legend_step = 17;
  return g;
}

void Draw_Double_Wheel(TCanvas& Canvas, int Width, int Height, const TDoubleWheelGeometry& G,
                       const TDoubleWheelCharts& C, bool DrawInnerAspects, bool DrawCrossAspects,
                       int GlyphSize, bool Draw, const TChartSettings& S) {
  Canvas.brush = TBrush{Color_White, TBrushStyle::Solid};
  Canvas.Fill_Rect(Canvas.Clip_Rect());
  if (!Draw) return;
  const TChartPoints& in = *C.inner_points;
  const TChartPoints& out = *C.outer_points;
  const int cx = Round(Width / 2.0), cy = Round(Height / 2.0);
  const int r99 = Round(G.zodiac_outer * cy), r90 = Round(G.zodiac_inner * cy);
  const int r61 = Round(G.outer_inner * cy), r53 = Round(G.inner_outer * cy);
  const int r25 = Round(G.aspect_circle * cy), r4 = Round(G.centre_disc * cy);
  const int style = G.style >= 0 ? G.style : S.Chart_Style;
  const double asc = (G.orient_by_outer ? *C.outer_cusps : *C.inner_cusps)[1];
  const auto angle_of = [&](double lon) { return Wheel_Angle(style, lon, asc); };
  const auto shown = [&](int p, const TChartPoints& pts) {
    return S.Shown_Point_Set.test(p) && !pts[p - 1].Unavailable;
  };

  if (!G.legend_1.isEmpty() || !G.legend_2.isEmpty() || !G.legend_3.isEmpty()) {
    Canvas.font = G.legend_font;
    Canvas.pen = TPen{Color_Black, 1, TPenStyle::Solid};
    Canvas.brush = TBrush{Color_White, TBrushStyle::Solid};
    Canvas.Rectangle(G.legend_box.left(), G.legend_box.top(), G.legend_box.right(), G.legend_box.bottom());
    int y = G.legend_at.y();
    for (const QString* line : {&G.legend_1, &G.legend_2, &G.legend_3}) {
      if (!line->isEmpty()) Canvas.Text_Out(G.legend_at.x(), y, *line);
      y += G.legend_step;
    }
  }
  if (!G.legend_right.isEmpty()) {
    Canvas.font = G.legend_font;
    Canvas.pen = TPen{Color_Black, 1, TPenStyle::Solid};
    Canvas.brush = TBrush{Color_White, TBrushStyle::Solid};
    const int w = G.legend_box.width(), h = G.legend_box.top() + 7 + G.legend_step * static_cast<int>(G.legend_right.size());
    Canvas.Rectangle(Width - G.legend_box.left() - w, G.legend_box.top(), Width - G.legend_box.left(), h);
    for (int i = 0; i < G.legend_right.size(); ++i)
      Canvas.Text_Out(Width - G.legend_box.left() - w + (G.legend_at.x() - G.legend_box.left()),
                      G.legend_at.y() + G.legend_step * i, G.legend_right[i]);
  }

  Canvas.pen = TPen{Color_Black, 1, TPenStyle::Solid};
  Canvas.brush = TBrush{Wheel_Ring_Color, TBrushStyle::Solid};
  Disc(Canvas, cx, cy, r99);
  Canvas.brush = TBrush{Color_White, TBrushStyle::Solid};
  Disc(Canvas, cx, cy, r90);
  Disc(Canvas, cx, cy, r61);
  Disc(Canvas, cx, cy, r53);

  // Signs.
  const TFontChoice sign_font{Glyph_Font_Name, 14, Font_Regular, Color_Red};
  for (int k = 1; k <= 12; ++k) {
    const double a = angle_of(30.0 * (k - 1));
    Canvas_Polar_Line(cx, cy, r90, a, r99, a, 1, Color_Black, TPenStyle::Solid, Canvas);
    Canvas_Polar_Text(cx, cy, r99 - G.sign_inset, Wheel_Offset(style, a, 4), Glyph_Char(Sign_Glyphs[k]),
                      sign_font, Canvas, 1);
  }

  // Outer chart cusps.
  const auto wide = [](int k) { return k == 1 || k == 4 || k == 7 || k == 10 ? 2 : 1; };
  for (int k = 1; k <= 12; ++k) {
    if (out[kVertexEntry + k].Unavailable) continue;
    const double a = angle_of((*C.outer_cusps)[k]);
    Canvas_Polar_Line(cx, cy, r61, a, r90, a, wide(k), Color_Black, TPenStyle::Solid, Canvas);
    Canvas_Polar_Text(cx, cy, r90 - 10, Wheel_Offset(style, a, G.outer_numeral_offset), QString::fromLatin1(kNumerals[k]),
                      TFontChoice{QStringLiteral("Arial"), 9, Font_Regular, Color_Black}, Canvas, 1);
    Canvas_Polar_Text(cx, cy, r90 - 10, Wheel_Offset(style, a, G.outer_degree_offset),
                      QString::number(out[kVertexEntry + k].SignDeg1),
                      TFontChoice{QStringLiteral("Arial"), 8, Font_Regular, Color_Black}, Canvas, 1);
  }

  // Outer chart points, glyph slots counted from the inner edge of the band.
  TGlyphSlotTable outer_table = New_Glyph_Slot_Table(G.sectors, 2);
  for (int p = 1; p <= 31; ++p) {
    if (!shown(p, out)) continue;
    const double a = angle_of(out[p - 1].Longitude);
    Canvas.pen = TPen{G.outer_colour, 1, TPenStyle::Solid};
    Canvas_Polar_Dot(cx, cy, r61, G.outer_dot, a, G.outer_colour, Canvas);
    Canvas_Polar_Dot(cx, cy, r25, 1, a, G.outer_colour, Canvas);
    double sa = a;
    int sr = r61;
    Find_Slot_From_Inner(r61, r90 - 8, G.sectors, a, 2, outer_table, sa, sr);
    Canvas_Point_Glyph(out, cx, cy, sr, sa, p, Canvas, GlyphSize, G.outer_colour, 2);
    if (C.outer_glyph_centres) (*C.outer_glyph_centres)[static_cast<std::size_t>(p - 1)] = Polar_Pixel(cx, cy, sr, sa);
  }

  // Inner chart points, glyph slots counted from the outer edge.
  TGlyphSlotTable inner_table = New_Glyph_Slot_Table(G.sectors, 2);
  for (int p = 1; p <= 31; ++p) {
    if (!shown(p, in)) continue;
    const double a = angle_of(in[p - 1].Longitude);
    Canvas.pen = TPen{G.inner_colour, 1, TPenStyle::Solid};
    Canvas_Polar_Dot(cx, cy, r53, 1, a, G.inner_colour, Canvas);
    double sa = a;
    int sr = r53;
    Find_Slot_From_Outer(r25 + G.inner_slot_start, r53 - 13, G.sectors, a, 2, inner_table, sa, sr);
    Canvas_Point_Glyph(in, cx, cy, sr, sa, p, Canvas, GlyphSize, G.inner_colour, 2);
    if (C.inner_glyph_centres) (*C.inner_glyph_centres)[static_cast<std::size_t>(p - 1)] = Polar_Pixel(cx, cy, sr, sa);
    Canvas_Polar_Line(cx, cy, r53 - 4, a, r61 + 4, a, 1, G.inner_colour, TPenStyle::Solid, Canvas);
    Canvas_Polar_Line(cx, cy, r25 - 4, a, r25 + 4, a, 1, G.inner_colour, TPenStyle::Solid, Canvas);
  }

  // Inner chart cusps.
  const int numeral_mode = style == 2 || style == 3 ? 1 : 0;
  const int rn = static_cast<int>(r61 - (r61 - r53) / 2.0);
  for (int k = 1; k <= 12; ++k) {
    if (in[kVertexEntry + k].Unavailable) continue;
    const double a = angle_of((*C.inner_cusps)[k]);
    Canvas_Polar_Line(cx, cy, r53, a, r61, a, wide(k), Color_Black, TPenStyle::Solid, Canvas);
    Canvas_Polar_Line(cx, cy, r90, a, r90 + 8, a, wide(k), Color_Black, TPenStyle::Solid, Canvas);
    Canvas_Polar_Text(cx, cy, rn, Wheel_Offset(style, a, 4), QString::fromLatin1(kNumerals[k]),
                      TFontChoice{QStringLiteral("Arial"), 9, Font_Regular, Color_Black}, Canvas,
                      numeral_mode);
    Canvas_Polar_Text(cx, cy, rn, Wheel_Offset(style, a, G.inner_degree_offset),
                      QString::number(in[kVertexEntry + k].SignDeg1),
                      TFontChoice{QStringLiteral("Arial"), 8, Font_Regular, Color_Black}, Canvas,
                      numeral_mode);
  }

  // Aspect chords.
  TColor last_colour = static_cast<TColor>(S.Aspect_Colours[1]);
  const auto chord = [&](const TAspectCell& cell, double a1, double a2, bool conjunctions = false) {
    const std::uint32_t code = cell.AspectIndex;
    if (code == 0 && !conjunctions) return;
    const bool shown_code = code < S.Shown_Aspect_Set.size() && S.Shown_Aspect_Set.test(code);
    if (G.phase_filter ? !Aspect_Passes(S, cell) : !shown_code) return;
    const int group = Aspect_Colour_Group(static_cast<int>(code));
    const TColor colour = group > 0                  ? static_cast<TColor>(S.Aspect_Colours[group])
                          : G.ungrouped_keeps_colour ? last_colour
                                                     : Color_Black;
    last_colour = colour;
    Canvas_Polar_Line(cx, cy, r25, a1, r25, a2, 1, colour, TPenStyle::Solid, Canvas);
  };
  if (DrawInnerAspects && C.inner_aspects) {
    for (int w = 1; w <= 43; ++w) {
      if (!shown(w, in)) continue;
      for (int k = w + 1; k <= 43; ++k) {
        if (!shown(k, in)) continue;
        if (G.skip_opposite_pairs && Always_Opposite_Pair(w, k)) continue;
        chord((*C.inner_aspects)[w - 1][k - 1], angle_of(in[w - 1].Longitude),
              angle_of(in[k - 1].Longitude));
      }
    }
  }
  if (DrawCrossAspects && C.cross_aspects) {
    for (int w = 1; w <= 43; ++w) {
      if (!shown(w, in) || w == G.skip_inner_row) continue;
      for (int k = 1; k <= 43; ++k) {
        if (!shown(k, out) || k == G.skip_outer_column) continue;
        chord((*C.cross_aspects)[w - 1][k - 1], angle_of(in[w - 1].Longitude),
              angle_of(out[k - 1].Longitude), G.cross_conjunctions);
      }
    }
  }

  Canvas.pen = TPen{Color_Black, 1, TPenStyle::Solid};
  Canvas.brush = TBrush{Color_White, TBrushStyle::Solid};
  Disc(Canvas, cx, cy, r4);
}

void Draw_Return_Wheel(TCanvas& Canvas, int Width, int Height, const TChartPoints& ReturnPoints,
                       const TChartPoints& NatalPoints, const TCusps& ReturnCusps,
                       const TCusps& NatalCusps, bool DrawReturnAspects, bool DrawCrossAspects,
                       const TAspectMatrix& ReturnAspects, const TAspectMatrix& CrossAspects,
                       int GlyphSize, bool DrawChart, const TChartSettings& Settings) {
  Draw_Double_Wheel(Canvas, Width, Height, Return_Wheel_Geometry(),
                    Double_Wheel_Charts(ReturnPoints, ReturnCusps, NatalPoints, NatalCusps, &ReturnAspects,
                                        &CrossAspects),
                    DrawReturnAspects,
                    DrawCrossAspects, GlyphSize, DrawChart, Settings);
}
