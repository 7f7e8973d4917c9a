// Whether a point of a chart was cast. One that was not (a cusp or a lot of
// a chart whose houses were refused, a body the ephemeris could not give)
// is never drawn, printed or measured: no longitude, distance, midpoint,
// aspect, cusp line, numeral or degree; its cell stays empty. Many pages
// and grids ask here before they show or measure a point; others, and the
// wheels, read the point's Unavailable flag themselves, which is the same
// test.
#pragma once

#include <cmath>
#include <optional>

#include "mainvar7.h"
#include "time_angles.h"

inline bool Is_Cast(const TChartPoint& p) { return !p.Unavailable; }
inline bool Is_Cast(const TLot& lot) { return !lot.Unavailable; }

// The longitude of a point or a lot; none unless it was cast.
inline std::optional<double> Cast_Position(const TChartPoint& p) {
  if (!Is_Cast(p)) return std::nullopt;
  return p.Longitude;
}
inline std::optional<double> Cast_Position(const TLot& lot) {
  if (!Is_Cast(lot)) return std::nullopt;
  return lot.Longitude;
}

// Whether the houses of a chart were cast (its cusps are available).
inline bool Houses_Cast(const TChartPoints& points) { return Is_Cast(points[kFirstCuspEntry]); }

// The angular distance (0..180) between two points; none unless both were
// cast.
inline std::optional<double> Cast_Distance(const TChartPoint& a, const TChartPoint& b) {
  if (!Is_Cast(a) || !Is_Cast(b)) return std::nullopt;
  const double d = std::fabs(a.Longitude - b.Longitude);
  return d > 180 ? 360 - d : d;
}

// The midpoint of two points (Mid_Point); none unless both were cast.
inline std::optional<double> Cast_Midpoint(const TChartPoint& a, const TChartPoint& b) {
  if (!Is_Cast(a) || !Is_Cast(b)) return std::nullopt;
  return Mid_Point(a.Longitude, b.Longitude);
}
