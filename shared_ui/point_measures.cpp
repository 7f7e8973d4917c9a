#include "point_measures.h"

#include <cmath>
#include <cstdio>

#include "time_angles.h"

std::optional<double> Distance_Between(const TChartPoint& a, const TChartPoint& b) {
  const std::optional<double> la = Position_Of(a), lb = Position_Of(b);
  if (!la || !lb) return std::nullopt;
  double d = std::fabs(*la - *lb);
  if (d > 180) d = 360 - d;
  return d;
}

QString Distance_Text(const TChartPoint& a, const TChartPoint& b) {
  const std::optional<double> d = Distance_Between(a, b);
  if (!d) return {};
  char field[32];
  std::snprintf(field, sizeof field, "%5.1f", *d);
  return QString::fromLatin1(field);
}

std::optional<double> Midpoint_Between(const TChartPoint& a, const TChartPoint& b) {
  const std::optional<double> la = Position_Of(a), lb = Position_Of(b);
  if (!la || !lb) return std::nullopt;
  return Mid_Point(*la, *lb);
}
