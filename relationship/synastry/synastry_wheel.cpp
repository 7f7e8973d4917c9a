#include "synastry_wheel.h"

#include "print_prims.h"
#include "qt_text.h"

namespace {
constexpr TColor kColourA = 0x008000;  // green
constexpr TColor kColourB = 0xFF00FF;  // fuchsia
}  // namespace

TDoubleWheelGeometry Synastry_Wheel_Geometry(int Mode, const TSynastryType& Type) {
  TDoubleWheelGeometry g;
  // A's band from 0.65 h to the zodiac band at 0.92 h, B's from the aspect
  // circle at 0.38 h to 0.65 h.
  g.zodiac_outer = 0.99;
  g.zodiac_inner = 0.92;
  g.outer_inner = 0.65;
  g.inner_outer = 0.65;
  g.aspect_circle = 0.38;
  g.inner_disc = 0.38;
  g.centre_disc = 0.03;
  const TFontChoice legend{QStringLiteral("Arial"), 9, Font_Regular, Color_Black};
  g.boxes = {Wheel_Box(QRect(QPoint(5, 5), QPoint(140, 67)), QPoint(15, 12), 17,
                       {QStringLiteral("Внешний круг -"), QStringLiteral("дома и планеты"), To_QString(Type.Genitive_A)},
                       legend),
             Wheel_Box(QRect(QPoint(140, 5), QPoint(5, 67)), QPoint(136, 12), 17,
                       {QStringLiteral("Внутренний круг -"), QStringLiteral("дома и планеты"),
                        To_QString(Type.Genitive_B)},
                       legend, true)};
  g.sign_font = TFontChoice{Glyph_Font_Name, 11, Font_Regular, Color_Red};
  g.sign_inset = 15;
  // Grey cusp lines; B's from the aspect circle. Numerals bold in each
  // person's colour, without the cusp's degree.
  g.cusp_line_colour = Color_Gray;
  g.inner_cusp_from = 0.38;
  g.outer_numeral_offset = 4;
  g.outer_numeral_font = TFontChoice{QStringLiteral("Arial"), 9, Font_Bold, kColourA};
  g.outer_degrees = false;
  g.inner_numeral_above_aspect = 16;
  g.inner_numeral_offset = 5;
  g.inner_numeral_font = TFontChoice{QStringLiteral("Arial"), 9, Font_Bold, kColourB};
  g.inner_degrees = false;
  // A's points: glyphs 15, dots of 3 px just outside A's band edge, a mark
  // line outward from the aspect circle. B's: glyphs 14, dots just inside
  // that edge, a mark line inward. The chords 8 px inside the circle.
  g.outer_point_pen_width = 2;
  g.inner_point_pen_width = 2;
  g.outer_glyph_size = 15;
  g.outer_dot = 3;
  g.outer_dot_shift = 3;
  g.outer_slot_in = 8;
  g.outer_slot_out = 5;
  g.outer_mark = TAspectMark{0, 6, 2, 0};
  g.inner_glyph_size = 14;
  g.inner_dot = 3;
  g.inner_dot_shift = -3;
  g.inner_slot_start = 10;
  g.inner_slot_end = 10;
  g.inner_band_tick = false;
  g.inner_mark = TAspectMark{6, 0, 2, 0};
  g.chord_inset = 8;
  // Both charts' cusps first, so the glyphs stand over the cusp lines; the
  // glyphs alone, without degree or retrograde mark.
  g.order = {TWheelPart::Outer_Cusps, TWheelPart::Inner_Cusps, TWheelPart::Outer_Points, TWheelPart::Inner_Points};
  g.glyph_alone = true;
  g.outer_colour = kColourA;
  g.inner_colour = kColourB;
  // Septiles and other codes outside the groups keep the colour of the
  // chord before them, A's entries taken one by one with each of B's; no
  // choice of applying or separating aspects.
  g.ungrouped_keeps_colour = true;
  g.cross_outer_first = true;
  g.phase_filter = false;
  // Style of the one-chart wheel and whose ascendant turns it.
  switch (Mode) {
    case 1: g.style = 0; g.orient_by_outer = false; break;
    case 2: g.style = 1; break;
    case 3: g.style = 2; g.orient_by_outer = true; break;
    case 4: g.style = 2; g.orient_by_outer = false; break;
    case 5: g.style = 3; break;
    default: g.style = 0; g.orient_by_outer = true; break;
  }
  return g;
}

void Draw_Synastry_Wheel(TCanvas& Canvas, int Width, int Height, const TChartPoints& Points_A,
                         const TChartPoints& Points_B, const TCusps& Cusps_A, const TCusps& Cusps_B,
                         const TAspectMatrix& Cross, int Mode, const TSynastryType& Type, bool Draw,
                         const TChartSettings& Settings) {
  // The double wheel reads its cross aspects with the inner chart's entries
  // as rows.
  TAspectMatrix b_by_a;
  for (std::size_t i = 0; i < b_by_a.size(); ++i)
    for (std::size_t j = 0; j < b_by_a.size(); ++j) b_by_a[i][j] = Cross[j][i];
  TDoubleWheelCharts charts;
  charts.outer_points = &Points_A;
  charts.outer_cusps = &Cusps_A;
  charts.inner_points = &Points_B;
  charts.inner_cusps = &Cusps_B;
  charts.cross_aspects = &b_by_a;
  Draw_Double_Wheel(Canvas, Width, Height, Synastry_Wheel_Geometry(Mode, Type), charts, false, true, 15, Draw,
                    Settings);
}
