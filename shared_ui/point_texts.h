// The texts the pages and grids of a chart give of a house number and of a
// distance between two points, empty where the chart lacks what they need.
// What may be shown or measured at all is told by cast_points.h.
#pragma once

#include <QString>

#include "cast_points.h"

// The house number right-aligned in `width` characters, or empty for house
// 0: the point lies in no house (a chart whose houses were refused, a point
// the ephemeris could not give), and no "0" is ever shown.
inline QString House_Number_Text(int house, int width = 2) {
  return house > 0 ? QString::number(house).rightJustified(width) : QString();
}

// The angular distance of two points with one decimal in a field of five
// characters, empty unless both were cast.
QString Distance_Text(const TChartPoint& a, const TChartPoint& b);
