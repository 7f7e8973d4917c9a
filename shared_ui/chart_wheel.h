// The screen wheel of one chart: the zodiac ring with the house cusps and
// their numerals, the sign sectors with their glyphs, the shown points with
// glyphs kept apart by a slot table, and the aspect lines coloured by group.
//
// Geometry: centre (W/2, H/2), circles at 4, 50, 89 and 99 per cent of half
// the canvas's smaller side (Wheel_Half_Side). Wheel angles are canvas
// angles (0 to the right, growing clockwise).
#pragma once

#include "canvas.h"
#include "glyph_slots.h"
#include "mainvar7.h"

struct TWheelGeometry {
  int cx = 0, cy = 0;
  int r04 = 0, r50 = 0, r89 = 0, r99 = 0;
};
TWheelGeometry Wheel_Geometry(int Width, int Height);

// What every screen wheel's radii are fractions of: half the smaller side of
// its Width x Height picture, rounded half to even. A wheel so fills its
// picture's smaller side and is whole on a picture of any shape; on a
// picture wider than tall (as every wheel page opens) this is half the
// height.
int Wheel_Half_Side(int Width, int Height);

// Wheel angle of longitude L for an orientation (0: ascendant left,
// counterclockwise; 1: 0 Aries left; 2: ascendant right, clockwise; 3: 0 Aries
// right), C1 the longitude of cusp 1. An unknown orientation draws as 0.
double Wheel_Angle(int Chart_Style, double L, double C1);
// The wheel angle moved by Offset degrees toward increasing longitude.
double Wheel_Offset(int Chart_Style, double Angle, double Offset);

// Finds a place for a glyph whose point lies at wheel angle X: the first free
// slot of X's sector, else of the next sector (sector 1 follows the last).
// The glyph stands at the sector's middle, the slot's middle radius
// R1 + (k - 1) step + step / 2 with step = (R2 - R1) / N. When both sectors
// are full nothing is taken, the function returns false, and the glyph goes
// to its own angle X at the innermost slot's radius.
bool Find_Glyph_Slot(int R1, int R2, int Count, double X, int N, TGlyphSlotTable& Table, double& Angle,
                     int& Radius);

// Draws the wheel of one chart on Canvas (Width x Height pixels) with the
// orientation, phase filter, aspect kinds and colours, shown points and
// degree switch of Settings. With Draw false the canvas is only cleared.
void Draw_Chart_Wheel(TCanvas& Canvas, int Width, int Height, const TChartPoints& Points, const TCusps& Cusps,
                      const TAspectMatrix& Aspects, int GlyphSize, bool Draw, const TChartSettings& Settings);
// The same wheel drawn over what the canvas holds (nothing is cleared), so
// that a window's boxes drawn first lie under it.
void Draw_Chart_Wheel_Over(TCanvas& Canvas, int Width, int Height, const TChartPoints& Points, const TCusps& Cusps,
                           const TAspectMatrix& Aspects, int GlyphSize, const TChartSettings& Settings);
// The wheel of a harmonic chart, always drawn: as the chart wheel, but
// turned by its own ascendant (orientations 1 and 3 draw as 0 and 2), with
// the four angles as its only cusps (the labels of the descendant and the MC
// turn back when they lie within 6 degrees of those of the ascendant and the
// IC), and aspect lines between points 1..31 of every phase, the nodes' pair
// included, the conjunction never.
void Draw_Harmonic_Wheel(TCanvas& Canvas, int Width, int Height, const TChartPoints& Points, const TCusps& Cusps,
                         const TAspectMatrix& Aspects, int GlyphSize, const TChartSettings& Settings);
// The same with the program's settings.
void Draw_Chart_Wheel(TCanvas& Canvas, int Width, int Height, const TChartPoints& Points, const TCusps& Cusps,
                      const TAspectMatrix& Aspects, int GlyphSize, bool Draw);

// Colour group of an aspect code: 1 harmonious (30, 60, 120), 2 tense (45,
// 90, 135, 150, 180), 3 creative (36, 72, 108, 144), 4 karmic (20, 40, 80,
// 100); 0 for any other code.
int Aspect_Colour_Group(int code);
// The light turquoise of the zodiac ring.
constexpr TColor Wheel_Ring_Color = 0xF2EDAA;
