/*
 * Draws the fixed parts of a longitude graph on a TCanvas. The frame fills the whole canvas, so it
 * is drawn first and the sign rows are drawn over it; level glyphs go on top.
 */
#include "cycle_graph.h"

#include "grid_cells.h"
#include "mainvar7.h"
#include "print_prims.h"

namespace {

// Sets colour, width and solid style together, so each step starts from a known pen.
void Pen(TCanvas& c, TColor color, int width) {
  c.pen.color = color;
  c.pen.width = width;
  c.pen.style = TPenStyle::Solid;
}

}  // namespace

void Draw_Graph_Frame(TCanvas& c, int W, int H) {
  const int M = kGraphMargin;
  c.brush.style = TBrushStyle::Solid;
  c.brush.color = Color_Silver;
  Pen(c, Color_Silver, 1);
  c.Rectangle(-2, -2, W, H);
  Pen(c, Color_Black, 2);
  c.Set_Brush_Color(kSignColumnColor);
  c.Rectangle(0, 0, M, H - M);
  c.Set_Brush_Color(kPlotAreaColor);
  c.Rectangle(M - 1, 0, W, H - M);
  c.Set_Brush_Color(Color_White);
  c.Rectangle(0, H - M, W, H);
}

void Draw_Graph_Signs(TCanvas& c, int W, int R) {
  const int M = kGraphMargin;
  const TFontChoice signs = Glyph_Cell_Font(16, Font_Regular, Color_Red);
  Pen(c, Color_Black, 1);
  for (int i = 1; i <= 12; ++i) {
    // With R = 40, sign 1 has its glyph centred at y 20 and its lower rule at y 41.
    c.Line(0, i * R + 1, M, i * R + 1);
    Canvas_Centred_Text(15, (i - 1) * R + 20, Glyph(Sign_Glyphs[static_cast<std::size_t>(i)]), signs, c, 1);
  }
  Pen(c, Color_Silver, 1);
  for (int j = 1; j <= 11; ++j) c.Line(M, j * R + 1, W - 1, j * R + 1);
}

void Draw_Level_Glyph(TCanvas& c, int x, int y, int offset, const QString& glyph, const TFontChoice& font) {
  // Lines at y 30 or less, near the top, get their glyph below the line so it stays on the canvas.
  Canvas_Centred_Text(x, y > kGraphMargin ? y - offset : y + offset, glyph, font, c, 1);
}
