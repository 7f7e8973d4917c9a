// The printed chart page of a return: the natal chart in the outer band
// and the return chart in the inner band of one wheel, the aspect chords
// inside, a legend under the wheel, the ephemeris of the return points and
// the cusps of both charts. The wheel's size follows the page width; the
// settings (orientation, printer kind, aspect filter and colours, shown
// points, house system) are the program's.
#pragma once

#include "mainvar7.h"
#include "grid_pages.h"

// The height of one line of Arial 10 on paper, in cm (10 points and the
// font's line gap).
inline constexpr double kLegendLineCm = 0.42;

// One print job; false when it could not begin or the printer failed.
bool Print_Return_Chart_Page(const TPageHeader& header, const TChartPoints& return_points,
                             const TChartPoints& natal_points, const TCusps& return_cusps,
                             const TCusps& natal_cusps, bool return_aspects, bool cross_aspects,
                             const TAspectMatrix& return_matrix, const TAspectMatrix& cross_matrix);
