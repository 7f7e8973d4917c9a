#include "chart_calc.h"

#include "time_angles.h"

namespace chart_calc {

double Norm_Angle(double x) { return ::Norm_Angle(x); }

std::string Lon_Text(double lon) {
  std::string short_text, long_text;
  ::Lon_To_Zodiac_Text(lon, short_text, long_text);
  return long_text;
}

std::string Decl_Text(double decl) { return ::Decl_To_Text(decl); }

double Mid_Point(double a, double b) { return ::Mid_Point(a, b); }

int Find_Major_Aspect(double lon1, double lon2, double orb) {
  double deviation = 0;
  return ::Find_Major_Aspect(lon1, lon2, orb, deviation);
}

namespace {
// The house whose span holds lon; later matches win, as the houses of the
// chart computation are found.
void House_Of_Lon(const TCusps& cusps, double lon, std::int32_t& house) {
  for (int i = 1; i <= 12; ++i) {
    const double a = cusps[i];
    const double b = cusps[i == 12 ? 1 : i + 1];
    if (b > a) {
      if (lon >= a && lon < b) house = i;
    } else if (b < a) {
      if ((lon >= a && lon < 360.0) || lon < b) house = i;
    }
  }
}
}  // namespace

void Houses_Of_Points(const TChartPoints& points, const TCusps& cusps, THouseNumbers& houses) {
  for (int e = 0; e < static_cast<int>(houses.size()); ++e) House_Of_Lon(cusps, points[e].Longitude, houses[e]);
}

}  // namespace chart_calc
