#include "year_graph.h"

#include <cmath>

#include "cycle_graph.h"
#include "cycle_one_search.h"
#include "glyph_font.h"
#include "grid_cells.h"
#include "positions.h"
#include "print_prims.h"
#include "time_angles.h"

namespace {

int Round(double x) { return static_cast<int>(Pascal_Round(x)); }

// A curve that jumps further than this between two days has passed 0
// degrees: it is broken, not joined.
constexpr int kJump = 100;

const char* const kMonths[13] = {"", "", "Фев", "Мар", "Апр", "Май", "Июн",
                                 "Июл", "Авг", "Сен", "Окт", "Ноя", "Дек"};

void Pen(TCanvas& c, TColor color, int width, TPenStyle style = TPenStyle::Solid) {
  c.pen.color = color;
  c.pen.width = width;
  c.pen.style = style;
}

}  // namespace

int Graph_Y(double longitude, int height) { return Round(longitude * (height - kGraphMargin) / 360.0); }

bool Draw_Year_Graph(TCanvas& c, int type, int year, double natal, int W, int H, std::string* error) {
  const int M = kGraphMargin;
  const int R = Round((H - M) / 12.0);
  const int C = Round((W - M) / 12.0);
  const int y0 = Graph_Y(natal, H), y90 = Graph_Y(Norm_Angle(natal + 90), H),
            y180 = Graph_Y(Norm_Angle(natal + 180), H), y270 = Graph_Y(Norm_Angle(natal - 90), H);

  Draw_Graph_Frame(c, W, H);

  const TFontChoice text = Cell_Font(QStringLiteral("System"), 12);
  Canvas_Centred_Text(50, H - 15, QString::number(year), text, c, 1);
  for (int m = 2; m <= 12; ++m)
    Canvas_Centred_Text((m - 1) * C + 60, H - 15, QString::fromUtf8(kMonths[m]), text, c, 1);

  Draw_Graph_Signs(c, W, R);
  for (int j = 1; j <= 11; ++j) c.Line(j * C + M, 0, j * C + M, H - M);

  Pen(c, Color_Red, 3);
  c.Line(M, y0, W, y0);
  Pen(c, Color_Blue, 2, TPenStyle::Dot);
  for (int y : {y90, y180, y270}) c.Line(M, y, W, y);

  const TFontChoice levels = Glyph_Cell_Font(16, Font_Regular, Color_Blue);
  const QString body = Glyph(Point_Glyphs[static_cast<std::size_t>(type)]);
  Draw_Level_Glyph(c, 40, y0, 15, body, levels);
  Draw_Level_Glyph(c, W - 15, y0, 15, body, levels);
  Draw_Level_Glyph(c, 40, y90, 10, Glyph(Aspect_Glyphs[90]), levels);
  Draw_Level_Glyph(c, 40, y180, 10, Glyph(Aspect_Glyphs[180]), levels);
  Draw_Level_Glyph(c, 40, y270, 10, Glyph(Aspect_Glyphs[90]), levels);

  Pen(c, Color_Red, 2);
  double x = Date_To_Day(1, 1, year, 0, 0, 0);
  double lon = 0, speed = 0;
  if (!Point_Longitude(type, x, lon, speed, error)) return false;
  int y = Round((H - M) / 360.0 * lon);
  c.Move_To(M, y);
  for (int i = 1; i <= 365; ++i) {
    x += 1.0;
    if (!Point_Longitude(type, x, lon, speed, error)) return false;
    const int y1 = Round((H - M) / 360.0 * lon);
    const int px = Round((W - M) / 365.0 * i + M);
    if (std::abs(y1 - y) > kJump) c.Move_To(px, y1);
    else c.Line_To(px, y1);
    y = y1;
  }
  return true;
}
