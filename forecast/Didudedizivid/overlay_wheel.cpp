/*
 * Draws the overlay wheel. Once computed, it draws the corner legends, paints nested discs from
 * the largest down to form the bands, draws the zodiac band, then draws four rings in turn: natal,
 * solar return, directed, and the inner forecast chart. Each ring has cusp lines with labels, and
 * point glyphs placed through its own glyph slot table. Every longitude goes through Overlay_Angle
 * relative to the solar return's Ascendant, so all rings share one orientation. Overlay_Preset
 * supplies what differs between the three methods: the method name, the arc caption, and whether
 * the inner ring has cusps.
 */
#include "overlay_wheel.h"

#include <cmath>

#include "chart_wheel.h"
#include "glyph_slots.h"
#include "print_prims.h"
#include "time_angles.h"

namespace {

// Ring colours (Windows colour values).
constexpr TColor kZodiacColor = 15461589;
// The legend boxes reuse these ring colours, so each box matches the band it names.
constexpr TColor kNatalColor = 15663103;
constexpr TColor kSolarColor = 15398123;
constexpr TColor kDirectedColor = 14414071;
constexpr TColor kInnerColor = 15990526;

// Each glyph slot table splits the circle into 60 sectors of 6 degrees, with two radial slots per
// sector.
constexpr int kSectors = 60;

// The house numeral without the blanks that align it in the grids.
QString Numeral(int k) {
  // The label table is indexed directly by house number k, 1..12.
  const std::string_view n = Cusp_Labels[static_cast<std::size_t>(k)];
  return QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size())).trimmed();
}

// Fills with `colour`; the outline comes from whatever pen is current.
void Disc(TCanvas& canvas, int cx, int cy, int r, TColor colour) {
  canvas.brush = TBrush{colour, TBrushStyle::Solid};
  canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
}

// The box is filled first. The brush is then switched to Clear so the texts are written over the
// fill without a background of their own.
void Legend_Box(TCanvas& canvas, int x1, int y1, int x2, int y2, TColor fill,
                std::initializer_list<std::pair<QPoint, QString>> texts) {
  canvas.pen = TPen{Color_Black, 1, TPenStyle::Solid};
  canvas.brush = TBrush{fill, TBrushStyle::Solid};
  canvas.Rectangle(x1, y1, x2, y2);
  canvas.font = TFontChoice{QStringLiteral("System"), 10, Font_Regular, Color_Black};
  canvas.brush = TBrush{fill, TBrushStyle::Clear};
  for (const auto& [at, text] : texts) canvas.Text_Out(at.x(), at.y(), text);
}

// One chart's ring: where its cusps, labels, dots and glyphs go.
struct TRing {
  const TChartPoints* points;
  const TCusps* cusps;
  int cusp_from, cusp_to;    // cusp lines
  int label_radius;
  double d1, d2;             // label and degree offsets from the cusp
  int dot_radius;
  TColor colour;
  // The radial band, between these two radii, where the ring's point glyphs are placed.
  int band_inner, band_outer;
  bool outer_first;          // glyph slots tried from the outer edge
};

}  // namespace

// The default case covers profections. Transits get no arc caption, so no upper-right box is
// drawn, and inner_cusps is false, so the inner ring draws no cusps.
TOverlayPreset Overlay_Preset(TOverlayMethod method) {
  switch (method) {
    case TOverlayMethod::Progressions:
      return {QStringLiteral("Прогрессии"), QStringLiteral("Прогр. дуга:"), true};
    case TOverlayMethod::Transits:
      return {QStringLiteral("Транзиты"), QString(), false};
    default:
      return {QStringLiteral("Профекции"), QStringLiteral("Профекц. дуга:"), true};
  }
}

// Example for orientation 1: L = 100 and A = 40 give an angle of 60.
double Overlay_Angle(int Chart_Style, double L, double A) {
  switch (Chart_Style) {
    case 1: return Norm_Angle(L - A);
    case 2: return Wheel_Angle(1, L, A);  // 0 Aries on the left
    case 3: return Wheel_Angle(3, L, A);  // 0 Aries on the right
    default: return Wheel_Angle(0, L, A);
  }
}

bool Overlay_Clockwise(int Chart_Style) { return Chart_Style == 1 || Chart_Style == 3; }

bool Place_Overlay_Glyph(bool OuterFirst, int Inner, int Outer, double A, TGlyphSlotTable& Table,
                         double& Angle, int& Radius) {
  Angle = A;
  // These values stand as the fallback (the point's own angle in the middle of the band) when both
  // sectors are full.
  Radius = (Inner + Outer) / 2;
  if (!OuterFirst) return Find_Slot_From_Inner(Inner, Outer, kSectors, A, 2, Table, Angle, Radius);
  // The outer slot first, but both slots' radii counted from the inner edge,
  // Trunc(Inner + (j - 1) x step + step / 2) with step = Trunc((Outer -
  // Inner) / 2): the allocator from the outer edge over the band of exactly
  // two whole steps gives those radii, slot 2 first.
  const int step = (Outer - Inner) / 2;
  // Example: Inner 100 and Outer 131 give step 15 and a band of 100..130. The slots fall at
  // Trunc(100 + 7.5) = 107 and Trunc(115 + 7.5) = 122, so the odd pixel at the outer edge is
  // dropped.
  return Find_Slot_From_Outer(Inner, Inner + 2 * step, kSectors, A, 2, Table, Angle, Radius);
}

int Overlay_Radius(int W, int H, double k) {
  // nearbyint rounds half to even under the default rounding mode. Example: a half side of 500 and
  // k = 0.15 give 75.
  return static_cast<int>(std::nearbyint(Wheel_Half_Side(W, H) * k));
}

void Draw_Overlay_Wheel(TCanvas& Canvas, int Width, int Height, const TOverlayPreset& P,
                        const TOverlayCharts& C, int GlyphSize, const QString& InnerArc,
                        const QString& DirectionArc, bool Computed, const TChartSettings& S) {
  Canvas.brush = TBrush{Color_White, TBrushStyle::Solid};
  // The whole clip area is cleared first, so an uncomputed page ends up plain white.
  Canvas.Fill_Rect(Canvas.Clip_Rect());
  if (!Computed) return;
  const int W = Width, H = Height;
  const int cx = static_cast<int>(std::nearbyint(W / 2.0));
  const int cy = static_cast<int>(std::nearbyint(H / 2.0));
  // The radii nest as r15 < r44 < r60 < r76 < r92 < r99. The bands are: zodiac r92..r99, natal
  // r76..r92, solar r60..r76, directed r44..r60, inner r15..r44.
  const int r15 = Overlay_Radius(W, H, 0.15), r44 = Overlay_Radius(W, H, 0.44), r60 = Overlay_Radius(W, H, 0.6);
  const int r76 = Overlay_Radius(W, H, 0.76), r92 = Overlay_Radius(W, H, 0.92), r99 = Overlay_Radius(W, H, 0.99);
  const int style = S.Chart_Style;
  // Cusp 1 of the solar return orients every ring. The `offset` lambda below moves a label `d`
  // degrees in the direction of growing longitude, with the sign flipped for clockwise
  // orientations.
  const double asc = (*C.solar_cusps)[1];
  const auto V = [&](double lon) { return Overlay_Angle(style, lon, asc); };
  // Labels stand a few degrees on into their sign or house.
  const auto offset = [&](double a, double d) { return Overlay_Clockwise(style) ? a + d : a - d; };

  // Legends.
  Legend_Box(Canvas, 10, 10, 100, 40, kNatalColor, {{QPoint(20, 17), QStringLiteral("Радикс")}});
  Legend_Box(Canvas, 10, 39, 100, 70, kSolarColor, {{QPoint(20, 47), QStringLiteral("Соляр")}});
  Legend_Box(Canvas, 10, 68, 100, 100, kDirectedColor, {{QPoint(20, 77), QStringLiteral("Дирекции")}});
  Legend_Box(Canvas, 10, H - 60, 150, H - 10, kInnerColor,
             {{QPoint(20, H - 55), QStringLiteral("Внутренний круг:")}, {QPoint(20, H - 35), P.method_name}});
  // Only drawn when the preset has an arc caption, so the transit wheel has no upper-right box.
  if (!P.arc_caption.isEmpty())
    Legend_Box(Canvas, W - 150, 10, W - 10, 60, kInnerColor,
               {{QPoint(W - 140, 15), P.arc_caption}, {QPoint(W - 140, 35), InnerArc}});
  Legend_Box(Canvas, W - 150, H - 60, W - 10, H - 10, kDirectedColor,
             {{QPoint(W - 140, H - 55), QStringLiteral("Дирекцион. дуга:")}, {QPoint(W - 140, H - 35), DirectionArc}});

  // Rings, from the largest down.
  Canvas.pen = TPen{Color_Black, 1, TPenStyle::Solid};
  // The discs are painted from the largest down, so each smaller disc covers the middle of the one
  // before and leaves a band. The white disc at r15 clears the centre.
  Disc(Canvas, cx, cy, r99, kZodiacColor);
  Disc(Canvas, cx, cy, r92, kNatalColor);
  Disc(Canvas, cx, cy, r76, kSolarColor);
  Disc(Canvas, cx, cy, r60, kDirectedColor);
  Disc(Canvas, cx, cy, r44, kInnerColor);
  Disc(Canvas, cx, cy, r15, Color_White);

  // Zodiac band.
  const TFontChoice sign_font{Glyph_Font_Name, 14, Font_Regular, Color_Red};
  // Sign j starts at longitude 30 x (j - 1). Its boundary runs across the zodiac band, and its
  // glyph stands 4 degrees into the sign, 14 pixels inside the outer edge.
  for (int j = 1; j <= 12; ++j) {
    const double a = V(30.0 * (j - 1));
    Canvas_Polar_Line(cx, cy, r92, a, r99, a, 1, Color_Black, TPenStyle::Solid, Canvas);
    Canvas_Polar_Text(cx, cy, r99 - 14, offset(a, 4), Glyph_Char(Sign_Glyphs[j]), sign_font, Canvas, 1);
  }

  // Each entry follows the field order of TRing. Only the inner ring is red, has its glyph band
  // tried from the outer slot first, and has its labels set out from r15 rather than in from its
  // outer edge.
  const TRing rings[4] = {
      {C.natal, C.natal_cusps, r76, r92, r92 - 10, 2, 4, r76, Color_Blue, r76 + 3, r92 - 13, false},
      {C.solar, C.solar_cusps, r60, r76, r76 - 10, 2, 5, r60, Color_Blue, r60 + 3, r76 - 13, false},
      {C.directed, C.directed_cusps, r44, r60, r60 - 15, 3, 8, r44 + 3, Color_Blue, r44 + 3, r60 - 13, false},
      {C.inner, C.inner_cusps, r15, r44, r15 + 15, 4, 12, r44 - 4, Color_Red, r15 + 10, r44 - 10, true},
  };
  const TFontChoice label_font{QStringLiteral("Arial"), 9, Font_Regular, Color_Black};
  for (int i = 0; i < 4; ++i) {
    const TRing& ring = rings[i];
    const TChartPoints& pts = *ring.points;
    const bool inner = i == 3;
    // The three outer rings always draw cusps; the inner ring draws them only when the preset asks
    // for them.
    if (!inner || P.inner_cusps) {
      for (int k = 1; k <= 12; ++k) {
        // Cusp k is kept in the point array at entry kVertexEntry + k. That entry decides whether
        // the cusp is drawn and supplies the degree shown in its label.
        if (pts[kVertexEntry + k].Unavailable) continue;
        const double a = V((*ring.cusps)[k]);
        // Cusps 1, 4, 7 and 10 are drawn two pixels wide.
        const int width = (k == 1 || k == 4 || k == 7 || k == 10) ? 2 : 1;
        Canvas_Polar_Line(cx, cy, ring.cusp_from, a, ring.cusp_to, a, width, Color_Black, TPenStyle::Solid, Canvas);
        Canvas_Polar_Text(cx, cy, ring.label_radius, offset(a, ring.d1), Numeral(k),
                          label_font, Canvas, 1);
        Canvas_Polar_Text(cx, cy, ring.label_radius, offset(a, ring.d2),
                          QString::number(pts[kVertexEntry + k].SignDeg1), label_font, Canvas, 1);
      }
    }
    // Each ring gets a fresh table, so glyphs only compete for slots with glyphs of the same ring.
    TGlyphSlotTable table = New_Glyph_Slot_Table(kSectors, 2);
    // p is the 1-based point number: the longitude comes from entry p - 1, while the shown test
    // and the glyph take p itself.
    for (int p = 1; p <= 31; ++p) {
      if (!Wheel_Point_Shown(S, pts, p)) continue;
      const double a = V(pts[p - 1].Longitude);
      Canvas.pen = TPen{ring.colour, 1, TPenStyle::Solid};
      Canvas_Polar_Dot(cx, cy, ring.dot_radius, 3, a, ring.colour, Canvas);
      double sa = a;
      int sr = 0;
      // The return value is not used. When no slot is free, sa and sr hold the fallback position.
      Place_Overlay_Glyph(ring.outer_first, ring.band_inner, ring.band_outer, a, table, sa, sr);
      Canvas_Point_Glyph(pts, cx, cy, sr, sa, p, Canvas, GlyphSize, ring.colour, 1);
      // Each inner point also gets short red ticks across the directed/solar and solar/natal
      // boundaries at its angle.
      if (inner) {
        Canvas_Polar_Line(cx, cy, r60 - 6, a, r60 + 6, a, 1, Color_Red, TPenStyle::Solid, Canvas);
        Canvas_Polar_Line(cx, cy, r76 - 6, a, r76 + 6, a, 1, Color_Red, TPenStyle::Solid, Canvas);
      }
    }
  }
  // The pen goes back to black after the coloured point pens.
  Canvas.pen = TPen{Color_Black, 1, TPenStyle::Solid};
}
