// What a page or a grid may show of a chart entry or a lot. An entry the
// ephemeris could not give, every cusp of a chart whose houses were refused
// and a lot that was not cast are marked unavailable: such a point has no
// position, and nothing is measured from it (no distance, midpoint or
// aspect). Every builder asks here rather than reading the longitude.
#pragma once

#include <QString>
#include <optional>

#include "mainvar7.h"

// The longitude of a point, none when it is unavailable.
inline std::optional<double> Position_Of(const TChartPoint& p) {
  if (p.Unavailable) return std::nullopt;
  return p.Longitude;
}
inline std::optional<double> Position_Of(const TLot& lot) {
  if (lot.Unavailable) return std::nullopt;
  return lot.Longitude;
}

// Whether the houses of the chart were cast (its cusps are available).
inline bool Houses_Cast(const TChartPoints& points) { return Position_Of(points[kFirstCuspEntry]).has_value(); }

// The angular distance 0..180 of two points, none when either is unavailable.
std::optional<double> Distance_Between(const TChartPoint& a, const TChartPoint& b);
// The same with one decimal in a field of five characters, empty when either
// is unavailable.
QString Distance_Text(const TChartPoint& a, const TChartPoint& b);

// The midpoint of two points, none when either is unavailable.
std::optional<double> Midpoint_Between(const TChartPoint& a, const TChartPoint& b);
