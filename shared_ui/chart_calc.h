// The few angle and text routines of the core that the wheel, the statistics
// and the printed pages use, behind names of their own.
#pragma once

#include "mainvar7.h"

#include <string>

namespace chart_calc {

// Angle reduced to 0 <= result < 360.
double Norm_Angle(double x);

// Longitude as the glyph-font text with seconds (UTF-8).
std::string Lon_Text(double lon);

// Declination text ("23N30").
std::string Decl_Text(double decl);

// Midpoint of two longitudes on the shorter arc.
double Mid_Point(double a, double b);

// The first of 0, 60, 90, 120, 180 within orb, or 255.
int Find_Major_Aspect(double lon1, double lon2, double orb);

// House 1..12 of every entry 0..43 among the cusps; 0 for an entry that lies
// in no house or whose position is unavailable.
void Houses_Of_Points(const TChartPoints& points, const TCusps& cusps, THouseNumbers& houses);

}  // namespace chart_calc
