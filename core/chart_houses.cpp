#include "chart_houses.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "houses.h"
#include "notifier.h"
#include "positions.h"
#include "time_angles.h"

namespace {

constexpr int kSunEntry = 0, kMoonEntry = 1, kMarsEntry = 4, kSaturnEntry = 6;
constexpr int kFortuneEntry = 16, kFateEntry = 17;

// House of `lon` by the rule of one pair of neighbouring cusps: from a up to
// b, or, where the house holds 0 degrees, from a up to 360 and from 0 up to
// b; none between equal cusps. Written with bitwise operators so that it
// compiles without branches.
bool In_House(double a, double b, double lon) {
  const bool from_a = a <= lon;
  const bool inside = from_a & (lon < b);
  const bool wrapped = (from_a & (lon < 360.0)) | (lon < b);
  return b > a ? inside : (b < a) & wrapped;
}

void Mark_Unavailable(TChartPoint& p) {
  p.Longitude = 0.0;
  p.Declination = kNoDeclination;
  p.Speed = 0.0;
  p.Unavailable = true;
}

}  // namespace

int House_Of_Lon(const TCusps& cusps, double lon) {
  int house = 0;
  for (int i = 1; i <= 11; ++i) house = In_House(cusps[i], cusps[i + 1], lon) ? i : house;
  house = In_House(cusps[12], cusps[1], lon) ? 12 : house;
  return house;
}

void Houses_Of_Points(const TChartPoints& points, const TCusps& cusps, THouseNumbers& houses) {
  for (int e = 0; e <= kLifePointEntry; ++e)
    houses[e] = points[e].Unavailable ? 0 : House_Of_Lon(cusps, points[e].Longitude);
}

void Set_Degree_Fields(TChartPoint& p) {
  if (p.Unavailable) {
    p.LonDeg = p.LonMin = p.LonSec = 0;
    p.Sign = p.SignDeg = p.SignDeg1 = 0;
    return;
  }
  const double lon = (p.Longitude >= 0.0 && p.Longitude < 360.0) ? p.Longitude
                                                                  : Norm_Angle(p.Longitude);
  p.LonDeg = static_cast<std::int32_t>(std::trunc(lon));
  p.LonMin = static_cast<std::int32_t>(std::trunc(Frac(lon) * 60.0));
  p.LonSec = static_cast<std::int32_t>(std::trunc((lon - p.LonDeg - p.LonMin / 60.0) * 3600.0));
  p.Sign = p.LonDeg / 30 + 1;
  p.SignDeg = p.LonDeg % 30;
  p.SignDeg1 = p.SignDeg + 1;
}

bool Compute_Points_And_Houses(std::string_view place_text, int system, double x,
                               TChartPoints& points, TCusps& cusps, TCuspSigns& cusp_signs,
                               THouseRulers& house_rulers) {
  // 1. The point types.
  std::array<int, kPointTypeCount> failed{};
  int failed_count = 0;
  std::string cause;
  for (int t = 1; t <= kPointTypeCount; ++t) {
    TChartPoint& p = points[t - 1];
    if (t == kLotOfFortune || t == kCrossOfFate) continue;
    if (!Point_Position(t, x, p, failed_count == 0 ? &cause : nullptr)) {
      Mark_Unavailable(p);
      failed[failed_count++] = t;
    }
  }
  if (failed_count > 0)
    Notify(TNoticeKind::Error,
           Ephemeris_Failure_Message(std::vector<int>(failed.begin(), failed.begin() + failed_count),
                                     cause));

  // 2. No declination for the nodes, the hypothetical points and the Vertex.
  points[12].Declination = kNoDeclination;
  points[13].Declination = kNoDeclination;
  for (int e = 22; e <= kVertexEntry; ++e) points[e].Declination = kNoDeclination;

  // 3. The cusps.
  TCusps computed{};
  double vertex = std::numeric_limits<double>::quiet_NaN();
  const bool houses_ok = House_Cusps(place_text, system, x, points, computed, vertex);
  for (int k = 1; k <= 12; ++k) cusps[k] = houses_ok ? computed[k] : 0.0;

  // 4. The cusp entries.
  for (int k = 1; k <= 12; ++k) {
    TChartPoint& p = points[kFirstCuspEntry + k - 1];
    if (houses_ok) {
      p.Longitude = cusps[k];
      p.Declination = kNoDeclination;
      p.Speed = 0.0;
      p.Unavailable = false;
    } else {
      Mark_Unavailable(p);
    }
  }
  // 5. The Vertex (known whenever the place could be read).
  TChartPoint& vx = points[kVertexEntry];
  if (std::isnan(vertex)) {
    Mark_Unavailable(vx);
  } else {
    vx.Longitude = vertex;
    vx.Declination = 0.0;
    vx.Speed = 0.0;
    vx.Unavailable = false;
  }

  // 6-8. The lots of fortune and fate: day birth with the Sun in houses
  // 7..12, night birth in houses 1..6.
  TChartPoint& fortune = points[kFortuneEntry];
  TChartPoint& fate = points[kFateEntry];
  fortune.Longitude = fate.Longitude = 0.0;
  fortune.Unavailable = fate.Unavailable = false;
  const int sun_house =
      (houses_ok && !points[kSunEntry].Unavailable)
          ? House_Of_Lon(cusps, points[kSunEntry].Longitude)
          : 0;
  const double asc = cusps[1];
  const double sun = points[kSunEntry].Longitude, moon = points[kMoonEntry].Longitude;
  const double mars = points[kMarsEntry].Longitude, saturn = points[kSaturnEntry].Longitude;
  const bool fortune_known = sun_house != 0 && !points[kMoonEntry].Unavailable;
  const bool fate_known =
      sun_house != 0 && !points[kMarsEntry].Unavailable && !points[kSaturnEntry].Unavailable;
  const bool day = sun_house >= 7;
  if (fortune_known)
    fortune.Longitude = Norm_Angle(day ? asc + moon - sun : asc - moon + sun);
  else
    Mark_Unavailable(fortune);
  if (fate_known)
    fate.Longitude = Norm_Angle(day ? asc + mars - saturn : asc - mars + saturn);
  else
    Mark_Unavailable(fate);
  // 9.
  fortune.Declination = points[kSunEntry].Declination;
  fortune.Speed = 0.0;
  fate.Declination = kNoDeclination;
  fate.Speed = 0.0;

  // 10. Houses of all entries.
  THouseNumbers houses;
  Houses_Of_Points(points, cusps, houses);
  for (int e = 0; e <= kLifePointEntry; ++e) points[e].House = houses[e];

  // 11. Degree and sign fields.
  for (int e = 0; e <= kLifePointEntry; ++e) Set_Degree_Fields(points[e]);

  // 12-13. Cusp signs and house rulers.
  for (int k = 1; k <= 12; ++k) {
    cusp_signs[k] = 0;
    if (houses_ok) {
      const double c = cusps[k] >= 360.0 ? 1.0 : cusps[k];
      for (int l = 1; l <= 12; ++l)
        if ((l - 1) * 30.0 <= c && c < l * 30.0) cusp_signs[k] = static_cast<std::uint8_t>(l);
    }
    house_rulers[k] = Default_Sign_Rulers[cusp_signs[k]];
  }
  return houses_ok;
}
