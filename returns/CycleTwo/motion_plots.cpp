#include "motion_plots.h"

#include <cmath>
#include <cstdlib>

#include "crossing.h"
#include "mainvar7.h"
#include "print_prims.h"
#include "time_angles.h"

namespace {

int Round(double x) { return static_cast<int>(std::nearbyint(x)); }

constexpr TColor kSignColumn = Rgb_Color(255, 252, 215);
constexpr TColor kPlotArea = Rgb_Color(223, 244, 249);
constexpr int kAndMode = 1;

TFontChoice System_Font(int size) { return TFontChoice{QStringLiteral("System"), size, Font_Regular, Color_Black}; }
TFontChoice Glyph_Font(int size, TColor colour, TFontStyles style = Font_Regular) {
  return TFontChoice{Glyph_Font_Name, size, style, colour};
}

void Set_Pen(TCanvas& c, TColor colour, int width, TPenStyle style = TPenStyle::Solid) {
  c.pen.color = colour;
  c.pen.width = width;
  c.pen.style = style;
}

// Sign column, plot area and date strip.
void Draw_Background(TCanvas& c, int w, int h) {
  Set_Pen(c, Color_Black, 2);
  c.Set_Brush_Color(kSignColumn);
  c.Rectangle(0, 0, kPlotMargin, h - kPlotMargin);
  c.Set_Brush_Color(kPlotArea);
  c.Rectangle(kPlotMargin - 1, 0, w, h - kPlotMargin);
  c.Set_Brush_Color(Color_White);
  c.Rectangle(0, h - kPlotMargin, w, h);
}

// The curve: a step whose height jumps by more than kJumpPixels moves the
// pen without drawing.
template <typename Y>
void Draw_Curve(TCanvas& c, const TMotionCurve& curve, int steps, int w, Y y_of) {
  if (curve.Longitudes.empty()) return;
  Set_Pen(c, Color_Red, 2);
  int y = y_of(curve.Longitudes[0]);
  c.Move_To(kPlotMargin, y);
  for (std::size_t k = 1; k < curve.Longitudes.size(); ++k) {
    const int y1 = y_of(curve.Longitudes[k]);
    const int x = Round(static_cast<double>(w - kPlotMargin) / steps * static_cast<double>(k) + kPlotMargin);
    if (std::abs(y1 - y) > kJumpPixels)
      c.Move_To(x, y1);
    else
      c.Line_To(x, y1);
    y = y1;
  }
}

}  // namespace

int Long_Plot_Y(double longitude, int height) { return Round((height - kPlotMargin) / 360.0 * longitude); }

int Short_Plot_Y(double degrees, int height) { return Round((height - kPlotMargin) / 30.0 * degrees); }

void Draw_Motion_20_Years(int planet, double natal, int year, const TMotionCurve& curve, TCanvas& c, int w, int h) {
  c.brush.style = TBrushStyle::Solid;
  c.Set_Brush_Color(Color_Silver);
  Set_Pen(c, Color_Silver, 1);
  c.Rectangle(-2, -2, w, h);
  const int row = Round((h - kPlotMargin) / 12.0);
  const int col = Round((w - kPlotMargin) / 10.0);
  Draw_Background(c, w, h);
  // Year labels under each two-year column.
  for (int i = 1; i <= 10; ++i)
    Canvas_Centred_Text((i - 1) * col + kPlotMargin, h - 15, QString::number(year + 2 * (i - 1)), System_Font(12), c,
                        kAndMode);
  // Sign column.
  Set_Pen(c, Color_Black, 1);
  for (int i = 1; i <= 12; ++i) {
    c.Line(0, i * row + 1, kPlotMargin, i * row + 1);
    Canvas_Centred_Text(15, (i - 1) * row + 20, Glyph_Char(Sign_Glyphs[static_cast<std::size_t>(i)]),
                        Glyph_Font(16, Color_Red), c, kAndMode);
  }
  // Sign boundaries and two-year columns.
  Set_Pen(c, Color_Silver, 1);
  for (int j = 1; j <= 11; ++j) c.Line(kPlotMargin, j * row + 1, w - 1, j * row + 1);
  for (int l = 1; l <= 9; ++l) c.Line(l * col + kPlotMargin, 0, l * col + kPlotMargin, h - kPlotMargin);
  // The natal level and the aspect levels with their glyphs.
  const int y0 = Long_Plot_Y(natal, h);
  Set_Pen(c, Color_Red, 3);
  c.Line(kPlotMargin, y0, w, y0);
  Set_Pen(c, Color_Blue, 2, TPenStyle::Dot);
  for (std::size_t i = 1; i < kLevelOffsets.size(); ++i) {
    const int y = Long_Plot_Y(Norm_Angle(natal + kLevelOffsets[i]), h);
    c.Line(kPlotMargin, y, w, y);
  }
  const QString body = Glyph_Char(Point_Glyphs[static_cast<std::size_t>(planet)]);
  const int body_y = y0 < 31 ? y0 + 15 : y0 - 15;
  Canvas_Centred_Text(40, body_y, body, Glyph_Font(16, Color_Blue), c, kAndMode);
  Canvas_Centred_Text(w - 15, body_y, body, Glyph_Font(16, Color_Blue), c, kAndMode);
  for (std::size_t i = 1; i < kLevelOffsets.size(); ++i) {
    const int y = Long_Plot_Y(Norm_Angle(natal + kLevelOffsets[i]), h);
    const QString glyph = Glyph_Char(Aspect_Glyphs[static_cast<std::size_t>(std::abs(kLevelOffsets[i]))]);
    Canvas_Centred_Text(40, y < 31 ? y + 10 : y - 10, glyph, Glyph_Font(16, Color_Blue), c, kAndMode);
  }
  Draw_Curve(c, curve, kLongSteps, w, [h](double lon) { return Long_Plot_Y(lon, h); });
}

void Draw_Motion_2_Years(int planet, double natal, int sign, int plot_year, const TMotionCurve& curve, TCanvas& c,
                         int w, int h) {
  const int row = Round((h - kPlotMargin) / 6.0);
  const int col = Round((w - kPlotMargin) / 12.0);
  Draw_Background(c, w, h);
  Canvas_Centred_Text(kPlotMargin, h - 15, QString::number(plot_year - 1), System_Font(12), c, kAndMode);
  Canvas_Centred_Text(6 * col + kPlotMargin, h - 15, QString::number(plot_year), System_Font(12), c, kAndMode);
  Canvas_Centred_Text(11 * col + 60, h - 15, QString::number(plot_year + 1), System_Font(12), c, kAndMode);
  Canvas_Centred_Text(15, kPlotMargin, Glyph_Char(63 + sign), Glyph_Font(16, Color_Red), c, kAndMode);
  Set_Pen(c, Color_Silver, 1);
  for (int i = 1; i <= 5; ++i) {
    c.Line(kPlotMargin, i * row + 1, w - 1, i * row + 1);
    Canvas_Centred_Text(13, i * row, QString::number(5 * i), System_Font(10), c, kAndMode);
    Canvas_Centred_Text(23, i * row, Glyph_Char(174), Glyph_Font(16, Color_Black), c, kAndMode);
  }
  for (int j = 1; j <= 12; ++j) c.Line(j * col + kPlotMargin, 0, j * col + kPlotMargin, h - kPlotMargin);
  // The levels that fall in the sign.
  const QString body = Glyph_Char(Point_Glyphs[static_cast<std::size_t>(planet)]);
  for (const int a : kLevelOffsets) {
    double t = 0;
    if (Sign_Of_Longitude(Norm_Angle(natal + a), t) != sign) continue;
    const int y = Short_Plot_Y(t, h);
    // A glyph that would stand above the plot goes under its level.
    const int glyph_y = y < 31 ? y + 15 : y - 15;
    if (a == 0) {
      Set_Pen(c, Color_Red, 3);
      c.Line(kPlotMargin, y, w - 4, y);
      Canvas_Centred_Text(40, glyph_y, body, Glyph_Font(15, Color_Blue), c, kAndMode);
    } else {
      Set_Pen(c, Color_Blue, 2);
      c.Line(kPlotMargin, y, w - 4, y);
      const TFontChoice font = Glyph_Font(17, Color_Blue, Font_Bold);
      Canvas_Centred_Text(40, glyph_y, Glyph_Char(Aspect_Glyphs[static_cast<std::size_t>(std::abs(a))]), font, c,
                          kAndMode);
      Canvas_Centred_Text(55, glyph_y, body, font, c, kAndMode);
    }
  }
  Draw_Curve(c, curve, kShortSteps, w, [h, sign](double lon) {
    double degrees = 0;
    return Sign_Of_Longitude(lon, degrees) == sign ? Short_Plot_Y(degrees, h) : 0;
  });
}
