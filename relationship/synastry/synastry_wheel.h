// The synastry bi-wheel on the screen: person A's houses and points in the
// outer band, person B's in the inner band, the zodiac around both and the
// cross aspects as chords; the double wheel of the return programs with the
// synastry's radii, colours, legends and orientation.
#pragma once

#include "canvas.h"
#include "mainvar7.h"
#include "double_wheel.h"
#include "synastry_types.h"

// The geometry for a synastry orientation (Syn_Chart_Style 0..5: A's or B's
// ascendant, or 0 Aries, on the left with the zodiac counterclockwise, or on
// the right clockwise; any other value draws as 0).
TDoubleWheelGeometry Synastry_Wheel_Geometry(int Mode, const TSynastryType& Type);

// Draws the bi-wheel; Cross holds rows A, columns B. With Draw false the
// canvas is only cleared.
void Draw_Synastry_Wheel(TCanvas& Canvas, int Width, int Height, const TChartPoints& Points_A,
                         const TChartPoints& Points_B, const TCusps& Cusps_A, const TCusps& Cusps_B,
                         const TAspectMatrix& Cross, int Mode, const TSynastryType& Type, bool Draw,
                         const TChartSettings& Settings);
