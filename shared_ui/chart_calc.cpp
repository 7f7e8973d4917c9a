#include "chart_calc.h"

#include "chart_houses.h"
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

void Houses_Of_Points(const TChartPoints& points, const TCusps& cusps, THouseNumbers& houses) {
  ::Houses_Of_Points(points, cusps, houses);
}

}  // namespace chart_calc
