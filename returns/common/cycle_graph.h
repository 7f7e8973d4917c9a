// The frame of the cycle programs' graphs of a body's longitude: the sign
// column on the left and the date strip below, each kGraphMargin pixels,
// around the plot area; the signs down the column with their boundaries
// across the plot; the glyph beside a level.
#pragma once

#include <QString>

#include "canvas.h"

inline constexpr int kGraphMargin = 30;
// RGB(255, 252, 215), RGB(223, 244, 249) as Windows colour values.
inline constexpr TColor kSignColumnColor = 0xD7FCFF;
inline constexpr TColor kPlotAreaColor = 0xF9F4DF;

// The canvas of `width` x `height` silver, then the sign column, the plot
// area and the date strip outlined in black.
void Draw_Graph_Frame(TCanvas& canvas, int width, int height);

// The twelve signs of `row` pixels each: their glyphs (red) and rules in
// the sign column, their boundaries (silver) across the plot.
void Draw_Graph_Signs(TCanvas& canvas, int width, int row);

// A level's glyph centred `offset` pixels above its line at y, or below it
// where the line is near the top.
void Draw_Level_Glyph(TCanvas& canvas, int x, int y, int offset, const QString& glyph, const TFontChoice& font);
