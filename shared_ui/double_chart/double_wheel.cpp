/*
 * Draws a two-chart wheel on a canvas from a geometry record and a bundle of chart pointers.
 * Double_Wheel_Charts collects the charts' addresses, and a geometry function (the default one, or
 * Transit_Wheel_Geometry) supplies radii, fonts and switches. Draw_Double_Wheel clears the canvas
 * and paints the legend boxes, the ring discs and the signs. It then draws the four cusp and point
 * parts in the geometry's order, then the aspect chords, and last a small centre disc. Because the
 * charts bundle holds raw pointers, everything passed to Double_Wheel_Charts must stay alive while
 * the bundle is used.
 */
#include "double_wheel.h"

#include <cmath>

#include "chart_wheel.h"
#include "glyph_slots.h"
#include "print_prims.h"

namespace {

// Entry 0 is empty so cusp k indexes its numeral directly; for example, kNumerals[4] is "IV".
const char* const kNumerals[13] = {"",    "I",    "II", "III", "IV", "V",  "VI",
                                   "VII", "VIII", "IX", "X",   "XI", "XII"};

int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

// The pixel at radius r and wheel angle a (degrees, y growing downwards).
QPoint Polar_Pixel(int cx, int cy, int r, double a) {
  // With y growing downwards, angles increase clockwise on screen; r = 100 and a = 90 give (cx, cy
  // + 100), straight below the centre.
  const double rad = a * M_PI / 180.0;
  return QPoint(Round(cx + r * std::cos(rad)), Round(cy + r * std::sin(rad)));
}

// Fills with the canvas's current brush and outlines with its current pen, so callers set both
// first.
void Disc(TCanvas& canvas, int cx, int cy, int r) {
  canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
}

}  // namespace

// Expects w < k; it matches (13,14) and the six pairs (32,38) through (37,43).
bool Always_Opposite_Pair(int w, int k) { return (w == 13 && k == 14) || (w >= 32 && w <= 37 && k == w + 6); }

TDoubleWheelCharts Double_Wheel_Charts(const TChartPoints& inner, const TCusps& inner_cusps, const TChartPoints& outer,
                                       const TCusps& outer_cusps, const TAspectMatrix* inner_aspects,
                                       const TAspectMatrix* cross_aspects) {
  // The glyph-centre pointers stay null, so no glyph positions are recorded unless the caller sets
  // them afterwards.
  TDoubleWheelCharts charts;
  charts.inner_points = &inner;
  charts.outer_points = &outer;
  charts.inner_cusps = &inner_cusps;
  charts.outer_cusps = &outer_cusps;
  charts.inner_aspects = inner_aspects;
  charts.cross_aspects = cross_aspects;
  return charts;
}

TWheelBox Wheel_Box(const QRect& rect, const QPoint& at, int step, const QStringList& lines, const TFontChoice& font,
                    bool from_right) {
  TWheelBox box;
  box.rect = rect;
  box.from_right = from_right;
  box.font = font;
  // An empty line is skipped but still uses its row, so it leaves a gap; with at.y 12 and step 17,
  // the third line lands at y 46 whatever the second holds.
  for (int i = 0; i < lines.size(); ++i)
    if (!lines[i].isEmpty()) box.texts.emplace_back(QPoint(at.x(), at.y() + step * i), lines[i]);
  return box;
}

TDoubleWheelGeometry Transit_Wheel_Geometry() {
  // Starts from the default geometry and changes only the fields below.
  TDoubleWheelGeometry g;
  g.zodiac_inner = 0.89;
  g.aspect_circle = 0.30;
  g.sign_inset = 12;
  g.outer_dot = 1;
  g.inner_slot_start = 3;
  g.outer_numeral_offset = 4;
  g.outer_degree_offset = 9;
  g.inner_degree_offset = 9;
  g.boxes = {Wheel_Box(QRect(QPoint(5, 5), QPoint(140, 67)), QPoint(10, 12), 17,
                       {QStringLiteral("Внутренний круг -"), QStringLiteral("дома и планеты"),
                        QStringLiteral("транзитов")},
                       TFontChoice{QStringLiteral("System"), 10, Font_Regular, Color_Black})};
  return g;
}

void Draw_Wheel_Box(TCanvas& canvas, int width, const TWheelBox& box) {
  // With from_right, v is measured leftwards from the right edge; on an 800-pixel picture, v = 5
  // becomes x = 795.
  const auto x = [&](int v) { return box.from_right ? width - v : v; };
  canvas.font = box.font;
  canvas.pen = TPen{Color_Black, 1, TPenStyle::Solid};
  // The white brush fills the box, hiding whatever lies beneath it.
  canvas.brush = TBrush{Color_White, TBrushStyle::Solid};
  canvas.Rectangle(x(box.rect.left()), box.rect.top(), x(box.rect.right()), box.rect.bottom());
  for (const auto& [at, text] : box.texts) canvas.Text_Out(x(at.x()), at.y(), text);
}

namespace {

void Aspect_Mark(TCanvas& canvas, int cx, int cy, int r, double a, const TAspectMark& m, TColor colour) {
  // The line runs radially from m.in pixels inside radius r to m.out outside it; the dot is
  // centred on the circle itself.
  if (m.in != 0 || m.out != 0)
    Canvas_Polar_Line(cx, cy, r - m.in, a, r + m.out, a, m.width, colour, TPenStyle::Solid, canvas);
  if (m.dot > 0) Canvas_Polar_Dot(cx, cy, r, m.dot, a, colour, canvas);
}

}  // namespace

void Draw_Double_Wheel(TCanvas& Canvas, int Width, int Height, const TDoubleWheelGeometry& G,
                       const TDoubleWheelCharts& C, bool DrawInnerAspects, bool DrawCrossAspects,
                       int GlyphSize, bool Draw, const TChartSettings& S) {
  Canvas.brush = TBrush{Color_White, TBrushStyle::Solid};
  // Clears the whole clip rectangle, so a call with Draw false still leaves a blank white picture.
  Canvas.Fill_Rect(Canvas.Clip_Rect());
  if (!Draw) return;
  const TChartPoints& in = *C.inner_points;
  const TChartPoints& out = *C.outer_points;
  const int cx = Round(Width / 2.0), cy = Round(Height / 2.0);
  const int half = Wheel_Half_Side(Width, Height);
  // With half = 300 and the default fractions, the radii are 297, 270, 183, 159 and 75, and r4 is
  // 12.
  const int r99 = Round(G.zodiac_outer * half), r90 = Round(G.zodiac_inner * half);
  const int r61 = Round(G.outer_inner * half), r53 = Round(G.inner_outer * half);
  const int r25 = Round(G.aspect_circle * half), r4 = Round(G.centre_disc * half);
  const int r_disc = G.inner_disc < 0 ? r53 : Round(G.inner_disc * half);
  const int r_cusp = G.inner_cusp_from < 0 ? r53 : Round(G.inner_cusp_from * half);
  const int style = G.style >= 0 ? G.style : S.Chart_Style;
  // Cusp 1 of the chosen chart turns the wheel, so that cusp's longitude sets where every angle
  // starts.
  const double asc = (G.orient_by_outer ? *C.outer_cusps : *C.inner_cusps)[1];
  const auto angle_of = [&](double lon) { return Wheel_Angle(style, lon, asc); };
  const auto shown = [&](int p, const TChartPoints& pts) {
    // Points are numbered from 1 but stored from 0; a point is drawn only if the settings show it
    // and its entry is available.
    return S.Shown_Point_Set.test(p) && !pts[p - 1].Unavailable;
  };

  for (const TWheelBox& box : G.boxes) Draw_Wheel_Box(Canvas, Width, box);

  Canvas.pen = TPen{Color_Black, 1, TPenStyle::Solid};
  Canvas.brush = TBrush{Wheel_Ring_Color, TBrushStyle::Solid};
  // The discs go from largest to smallest, so each white disc covers the middle of the one before
  // it. This leaves the zodiac band in the ring colour; drawing them in another order would hide
  // the smaller rings.
  Disc(Canvas, cx, cy, r99);
  Canvas.brush = TBrush{Color_White, TBrushStyle::Solid};
  Disc(Canvas, cx, cy, r90);
  Disc(Canvas, cx, cy, r61);
  Disc(Canvas, cx, cy, r_disc);

  // Signs.
  for (int k = 1; k <= 12; ++k) {
    // Sign k begins at 30*(k-1) degrees: sign 1 at 0 and sign 12 at 330.
    const double a = angle_of(30.0 * (k - 1));
    Canvas_Polar_Line(cx, cy, r90, a, r99, a, 1, Color_Black, TPenStyle::Solid, Canvas);
    Canvas_Polar_Text(cx, cy, r99 - G.sign_inset, Wheel_Offset(style, a, G.sign_offset), Glyph_Char(Sign_Glyphs[k]),
                      G.sign_font, Canvas, 1);
  }

  // The glyph of point p of a chart at its slot.
  const auto glyph = [&](const TChartPoints& pts, int p, int r, double a, int size, TColor colour) {
    // With glyph_alone, only the point's glyph is written, using the caller's size and colour.
    if (G.glyph_alone)
      Canvas_Polar_Text(cx, cy, r, a, Glyph_Char(Point_Glyphs[static_cast<std::size_t>(p)]),
                        TFontChoice{Glyph_Font_Name, size, Font_Regular, colour}, Canvas, 2);
    else
      Canvas_Point_Glyph(pts, cx, cy, r, a, p, Canvas, size, colour, 2);
  };
  // Cusps 1, 4, 7 and 10 get a 2-pixel line; all other cusps get 1 pixel.
  const auto wide = [](int k) { return k == 1 || k == 4 || k == 7 || k == 10 ? 2 : 1; };

  const auto outer_cusps = [&] {
    for (int k = 1; k <= 12; ++k) {
      // Cusp k's availability and degree in its sign are read from entry kVertexEntry + k of the
      // point list.
      if (out[kVertexEntry + k].Unavailable) continue;
      const double a = angle_of((*C.outer_cusps)[k]);
      Canvas_Polar_Line(cx, cy, r61, a, r90, a, wide(k), G.cusp_line_colour, TPenStyle::Solid, Canvas);
      const int rn = r90 - G.outer_numeral_inset;
      Canvas_Polar_Text(cx, cy, rn, Wheel_Offset(style, a, G.outer_numeral_offset),
                        QString::fromLatin1(kNumerals[k]), G.outer_numeral_font, Canvas, 1);
      if (G.outer_degrees)
        Canvas_Polar_Text(cx, cy, rn, Wheel_Offset(style, a, G.outer_degree_offset),
                          QString::number(out[kVertexEntry + k].SignDeg1), G.cusp_degree_font, Canvas, 1);
    }
  };

  // Outer chart points, glyph slots counted from the inner edge of the band.
  const auto outer_points = [&] {
    const TColor dot_colour = G.outer_dot_colour.value_or(G.outer_colour);
    // Each chart builds its own slot table, so outer glyphs only avoid each other, not the inner
    // chart's glyphs.
    TGlyphSlotTable table = New_Glyph_Slot_Table(G.sectors, 2);
    // Only points 1..31 get dots and glyphs, while the chord loops below run up to 43.
    for (int p = 1; p <= 31; ++p) {
      if (!shown(p, out)) continue;
      const double a = angle_of(out[p - 1].Longitude);
      Canvas.pen = TPen{dot_colour, G.outer_point_pen_width, TPenStyle::Solid};
      Canvas_Polar_Dot(cx, cy, r61 + G.outer_dot_shift, G.outer_dot, a, dot_colour, Canvas);
      Aspect_Mark(Canvas, cx, cy, r25, a, G.outer_mark, dot_colour);
      double sa = a;
      int sr = r61;
      // sa and sr start at the point's own angle and the band's inner edge before the slot search.
      Find_Slot_From_Inner(r61 + G.outer_slot_in, r90 - G.outer_slot_out, G.sectors, a, 2, table, sa, sr);
      glyph(out, p, sr, sa, G.outer_glyph_size > 0 ? G.outer_glyph_size : GlyphSize, G.outer_colour);
      // Stores the glyph's pixel in entry p - 1, only when the caller supplied an array.
      if (C.outer_glyph_centres)
        (*C.outer_glyph_centres)[static_cast<std::size_t>(p - 1)] = Polar_Pixel(cx, cy, sr, sa);
    }
  };

  // Inner chart points, glyph slots counted from the outer edge.
  const auto inner_points = [&] {
    const TColor dot_colour = G.inner_dot_colour.value_or(G.inner_colour);
    TGlyphSlotTable table = New_Glyph_Slot_Table(G.sectors, 2);
    for (int p = 1; p <= 31; ++p) {
      if (!shown(p, in)) continue;
      const double a = angle_of(in[p - 1].Longitude);
      Canvas.pen = TPen{dot_colour, G.inner_point_pen_width, TPenStyle::Solid};
      Canvas_Polar_Dot(cx, cy, r53 + G.inner_dot_shift, G.inner_dot, a, dot_colour, Canvas);
      double sa = a;
      int sr = r53;
      // With the defaults and half = 300, the slots run from 72 (3 pixels inside the aspect
      // circle) to 146.
      Find_Slot_From_Outer(r25 + G.inner_slot_start, r53 - G.inner_slot_end, G.sectors, a, 2, table, sa, sr);
      glyph(in, p, sr, sa, G.inner_glyph_size > 0 ? G.inner_glyph_size : GlyphSize, G.inner_colour);
      if (C.inner_glyph_centres)
        (*C.inner_glyph_centres)[static_cast<std::size_t>(p - 1)] = Polar_Pixel(cx, cy, sr, sa);
      if (G.inner_band_tick)
        Canvas_Polar_Line(cx, cy, r53 - 4, a, r61 + 4, a, 1, G.inner_colour, TPenStyle::Solid, Canvas);
      Aspect_Mark(Canvas, cx, cy, r25, a, G.inner_mark, G.inner_colour);
    }
  };

  const auto inner_cusps = [&] {
    // Styles outside 0..3 fall back to copy mode 0.
    const int numeral_mode =
        style >= 0 && style < 4 ? G.inner_cusp_text_mode[static_cast<std::size_t>(style)] : 0;
    // By default rn is the ring's middle: with r61 = 183 and r53 = 159, that is 183 - 12 = 171.
    const int rn = G.inner_numeral_above_aspect >= 0 ? r25 + G.inner_numeral_above_aspect
                                                     : static_cast<int>(r61 - (r61 - r53) / 2.0);
    for (int k = 1; k <= 12; ++k) {
      if (in[kVertexEntry + k].Unavailable) continue;
      const double a = angle_of((*C.inner_cusps)[k]);
      Canvas_Polar_Line(cx, cy, r_cusp, a, r61, a, wide(k), G.cusp_line_colour, TPenStyle::Solid, Canvas);
      // A second, 8-pixel stub marks the inner cusp just inside the zodiac band's inner edge.
      Canvas_Polar_Line(cx, cy, r90, a, r90 + 8, a, wide(k), G.cusp_line_colour, TPenStyle::Solid, Canvas);
      Canvas_Polar_Text(cx, cy, rn, Wheel_Offset(style, a, G.inner_numeral_offset),
                        QString::fromLatin1(kNumerals[k]), G.inner_numeral_font, Canvas, numeral_mode);
      if (G.inner_degrees)
        Canvas_Polar_Text(cx, cy, rn, Wheel_Offset(style, a, G.inner_degree_offset),
                          QString::number(in[kVertexEntry + k].SignDeg1), G.cusp_degree_font, Canvas, numeral_mode);
    }
  };

  // Parts are drawn in the listed order, so later parts overdraw earlier ones.
  for (const TWheelPart part : G.order) {
    switch (part) {
      case TWheelPart::Outer_Cusps: outer_cusps(); break;
      case TWheelPart::Outer_Points: outer_points(); break;
      case TWheelPart::Inner_Cusps: inner_cusps(); break;
      case TWheelPart::Inner_Points: inner_points(); break;
    }
  }

  // Aspect chords.
  const int r_chord = r25 - G.chord_inset;
  // last_colour carries over between chords, so with ungrouped_keeps_colour an ungrouped chord's
  // colour depends on the loop order.
  TColor last_colour = static_cast<TColor>(S.Aspect_Colours[1]);
  const auto chord = [&](const TAspectCell& cell, double a1, double a2, bool conjunctions = false) {
    const std::uint32_t code = cell.AspectIndex;
    // Code 0 is skipped unless the call passes true, which only the cross chords do, through
    // cross_conjunctions.
    if (code == 0 && !conjunctions) return;
    // The size check keeps test() from being called with an index beyond the set.
    const bool shown_code = code < S.Shown_Aspect_Set.size() && S.Shown_Aspect_Set.test(code);
    // With phase_filter on, Aspect_Passes alone decides and the shown-aspect set is ignored.
    if (G.phase_filter ? !Aspect_Passes(S, cell) : !shown_code) return;
    const int group = Aspect_Colour_Group(static_cast<int>(code));
    const TColor colour = group > 0                  ? static_cast<TColor>(S.Aspect_Colours[group])
                          : G.ungrouped_keeps_colour ? last_colour
                                                     : Color_Black;
    last_colour = colour;
    // Both ends sit on the same radius, so each chord is a straight line across the aspect circle.
    Canvas_Polar_Line(cx, cy, r_chord, a1, r_chord, a2, 1, colour, TPenStyle::Solid, Canvas);
  };
  if (DrawInnerAspects && C.inner_aspects) {
    for (int w = 1; w <= 43; ++w) {
      if (!shown(w, in)) continue;
      // Starting k at w + 1 visits each unordered pair once and never pairs a point with itself.
      for (int k = w + 1; k <= 43; ++k) {
        if (!shown(k, in)) continue;
        if (G.skip_opposite_pairs && Always_Opposite_Pair(w, k)) continue;
        chord((*C.inner_aspects)[w - 1][k - 1], angle_of(in[w - 1].Longitude),
              angle_of(in[k - 1].Longitude));
      }
    }
  }
  if (DrawCrossAspects && C.cross_aspects) {
    // The outer loop runs over one chart's entries (i), the inner over the
    // other's (j).
    const TChartPoints& first = G.cross_outer_first ? out : in;
    const TChartPoints& second = G.cross_outer_first ? in : out;
    const int skip_first = G.cross_outer_first ? G.skip_outer_column : G.skip_inner_row;
    const int skip_second = G.cross_outer_first ? G.skip_inner_row : G.skip_outer_column;
    for (int i = 1; i <= 43; ++i) {
      if (!shown(i, first) || i == skip_first) continue;
      for (int j = 1; j <= 43; ++j) {
        if (!shown(j, second) || j == skip_second) continue;
        // The matrix is always indexed [inner][outer]; with cross_outer_first, i = 5 (outer) and j
        // = 2 (inner) read cell [1][4].
        const int w = G.cross_outer_first ? j : i, k = G.cross_outer_first ? i : j;
        chord((*C.cross_aspects)[w - 1][k - 1], angle_of(first[i - 1].Longitude), angle_of(second[j - 1].Longitude),
              G.cross_conjunctions);
      }
    }
  }

  Canvas.pen = TPen{Color_Black, 1, TPenStyle::Solid};
  Canvas.brush = TBrush{Color_White, TBrushStyle::Solid};
  // Drawn after the chords, the centre disc covers their ends where they pass through the middle.
  Disc(Canvas, cx, cy, r4);
}

void Draw_Return_Wheel(TCanvas& Canvas, int Width, int Height, const TChartPoints& ReturnPoints,
                       const TChartPoints& NatalPoints, const TCusps& ReturnCusps,
                       const TCusps& NatalCusps, bool DrawReturnAspects, bool DrawCrossAspects,
                       const TAspectMatrix& ReturnAspects, const TAspectMatrix& CrossAspects,
                       int GlyphSize, bool DrawChart, const TChartSettings& Settings) {
  // The return chart goes inside and the natal chart outside; both matrices are passed by address,
  // so neither is null here.
  Draw_Double_Wheel(Canvas, Width, Height, Return_Wheel_Geometry(),
                    Double_Wheel_Charts(ReturnPoints, ReturnCusps, NatalPoints, NatalCusps, &ReturnAspects,
                                        &CrossAspects),
                    DrawReturnAspects,
                    DrawCrossAspects, GlyphSize, DrawChart, Settings);
}
