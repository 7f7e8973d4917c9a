#include "motion_plots.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "crossing.h"
#include "mainvar7.h"
#include "print_prims.h"
#include "time_angles.h"

namespace {

int Round(double x) { return static_cast<int>(std::nearbyint(x)); }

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

// The curve: a step whose height jumps by more than kJumpPixels moves the
// pen without drawing.
template <typename Y>
void Draw_Curve(TCanvas& c, const TMotionCurve& curve, int steps, int w, Y y_of) {
  if (curve.Longitudes.empty()) return;
  Set_Pen(c, Color_Red, 2);
  int y = y_of(curve.Longitudes[0]);
  c.Move_To(kGraphMargin, y);
  for (std::size_t k = 1; k < curve.Longitudes.size(); ++k) {
    const int y1 = y_of(curve.Longitudes[k]);
    const int x = Round(static_cast<double>(w - kGraphMargin) / steps * static_cast<double>(k) + kGraphMargin);
    if (std::abs(y1 - y) > kJumpPixels)
      c.Move_To(x, y1);
    else
      c.Line_To(x, y1);
    y = y1;
  }
}

}  // namespace

int Long_Plot_Y(double longitude, int height) { return Round((height - kGraphMargin) / 360.0 * longitude); }

int Short_Plot_Y(double degrees, int height) { return Round((height - kGraphMargin) / 30.0 * degrees); }

void Draw_Motion_20_Years(int planet, double natal, int year, const TMotionCurve& curve, TCanvas& c, int w, int h) {
  const int row = Round((h - kGraphMargin) / 12.0);
  const int col = Round((w - kGraphMargin) / 10.0);
  Draw_Graph_Frame(c, w, h);
  // Year labels under each two-year column.
  for (int i = 1; i <= 10; ++i)
    Canvas_Centred_Text((i - 1) * col + kGraphMargin, h - 15, QString::number(year + 2 * (i - 1)), System_Font(12), c,
                        kAndMode);
  // Signs and two-year columns.
  Draw_Graph_Signs(c, w, row);
  for (int l = 1; l <= 9; ++l) c.Line(l * col + kGraphMargin, 0, l * col + kGraphMargin, h - kGraphMargin);
  // The natal level and the aspect levels with their glyphs.
  const int y0 = Long_Plot_Y(natal, h);
  Set_Pen(c, Color_Red, 3);
  c.Line(kGraphMargin, y0, w, y0);
  Set_Pen(c, Color_Blue, 2, TPenStyle::Dot);
  for (std::size_t i = 1; i < kLevelOffsets.size(); ++i) {
    const int y = Long_Plot_Y(Norm_Angle(natal + kLevelOffsets[i]), h);
    c.Line(kGraphMargin, y, w, y);
  }
  const QString body = Glyph_Char(Point_Glyphs[static_cast<std::size_t>(planet)]);
  Draw_Level_Glyph(c, 40, y0, 15, body, Glyph_Font(16, Color_Blue));
  Draw_Level_Glyph(c, w - 15, y0, 15, body, Glyph_Font(16, Color_Blue));
  for (std::size_t i = 1; i < kLevelOffsets.size(); ++i) {
    const int y = Long_Plot_Y(Norm_Angle(natal + kLevelOffsets[i]), h);
    const QString glyph = Glyph_Char(Aspect_Glyphs[static_cast<std::size_t>(std::abs(kLevelOffsets[i]))]);
    Draw_Level_Glyph(c, 40, y, 10, glyph, Glyph_Font(16, Color_Blue));
  }
  Draw_Curve(c, curve, kLongSteps, w, [h](double lon) { return Long_Plot_Y(lon, h); });
}

void Draw_Motion_2_Years(int planet, double natal, int sign, int plot_year, const TMotionCurve& curve, TCanvas& c,
                         int w, int h) {
  const int row = Round((h - kGraphMargin) / 6.0);
  const int col = Round((w - kGraphMargin) / 12.0);
  Draw_Graph_Frame(c, w, h);
  Canvas_Centred_Text(kGraphMargin, h - 15, QString::number(plot_year - 1), System_Font(12), c, kAndMode);
  Canvas_Centred_Text(6 * col + kGraphMargin, h - 15, QString::number(plot_year), System_Font(12), c, kAndMode);
  // The last year's label stands near the right edge; on a narrow plot it
  // is moved left so that it is whole, clear of the strip's frame line.
  const QString last_year = QString::number(plot_year + 1);
  const int label_width = QFontMetrics(Screen_Font(System_Font(12))).horizontalAdvance(last_year);
  const int last_x = std::min(11 * col + 60, w - 5 - (label_width - Round(label_width / 2.0)));
  Canvas_Centred_Text(last_x, h - 15, last_year, System_Font(12), c, kAndMode);
  Canvas_Centred_Text(15, kGraphMargin, Glyph_Char(63 + sign), Glyph_Font(16, Color_Red), c, kAndMode);
  Set_Pen(c, Color_Silver, 1);
  for (int i = 1; i <= 5; ++i) {
    c.Line(kGraphMargin, i * row + 1, w - 1, i * row + 1);
    Canvas_Centred_Text(13, i * row, QString::number(5 * i), System_Font(10), c, kAndMode);
    Canvas_Centred_Text(23, i * row, Glyph_Char(174), Glyph_Font(16, Color_Black), c, kAndMode);
  }
  for (int j = 1; j <= 12; ++j) c.Line(j * col + kGraphMargin, 0, j * col + kGraphMargin, h - kGraphMargin);
  // The levels that fall in the sign.
  const QString body = Glyph_Char(Point_Glyphs[static_cast<std::size_t>(planet)]);
  for (const int a : kLevelOffsets) {
    double t = 0;
    if (Sign_Of_Longitude(Norm_Angle(natal + a), t) != sign) continue;
    const int y = Short_Plot_Y(t, h);
    if (a == 0) {
      Set_Pen(c, Color_Red, 3);
      c.Line(kGraphMargin, y, w - 4, y);
      // A glyph that would stand above the plot goes under its level.
      Draw_Level_Glyph(c, 40, y, 15, body, Glyph_Font(15, Color_Blue));
    } else {
      Set_Pen(c, Color_Blue, 2);
      c.Line(kGraphMargin, y, w - 4, y);
      const TFontChoice font = Glyph_Font(17, Color_Blue, Font_Bold);
      Draw_Level_Glyph(c, 40, y, 15, Glyph_Char(Aspect_Glyphs[static_cast<std::size_t>(std::abs(a))]), font);
      Draw_Level_Glyph(c, 55, y, 15, body, font);
    }
  }
  Draw_Curve(c, curve, kShortSteps, w, [h, sign](double lon) {
    double degrees = 0;
    return Sign_Of_Longitude(lon, degrees) == sign ? Short_Plot_Y(degrees, h) : 0;
  });
}
