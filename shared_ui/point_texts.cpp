#include "point_texts.h"

#include <cstdio>

QString Distance_Text(const TChartPoint& a, const TChartPoint& b) {
  const std::optional<double> d = Cast_Distance(a, b);
  if (!d) return {};
  char field[32];
  std::snprintf(field, sizeof field, "%5.1f", *d);
  return QString::fromLatin1(field);
}
