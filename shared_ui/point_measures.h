// The text of a distance between two points on the pages and in the grids
// of a chart; what may be shown or measured at all is told by cast_points.h.
#pragma once

#include <QString>

#include "cast_points.h"

// The angular distance of two points with one decimal in a field of five
// characters, empty unless both were cast.
QString Distance_Text(const TChartPoint& a, const TChartPoint& b);
