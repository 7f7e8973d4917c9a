#include "lots.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "time_angles.h"

namespace {

// Terms of a formula: a chart entry 0..52, or a house ruler.
constexpr int kSun = 0, kMoon = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5,
              kSaturn = 6, kUranus = 7, kNeptune = 8, kSouthNode = 13;
constexpr int kAsc = 31, kCusp2 = 32, kCusp7 = 37, kCusp8 = 38, kMc = 40;
constexpr int kRuler2 = -2, kRuler4 = -4;

// first + second_sign * second + third_sign * third
struct TLotFormula {
  int first;
  int second_sign;
  int second;
  int third_sign;
  int third;
};

constexpr TLotFormula P(int a, int s1, int b, int s2, int c) { return {a, s1, b, s2, c}; }

// Day and night formulas of lots 1..29 (element 0 not used).
constexpr std::array<std::array<TLotFormula, 2>, kLotCount + 1> kFormulas = {{
    {},
    {P(kAsc, +1, kMoon, -1, kSun), P(kAsc, -1, kMoon, +1, kSun)},
    {P(kAsc, +1, kMars, -1, kSaturn), P(kAsc, -1, kMars, +1, kSaturn)},
    {P(kAsc, +1, kSaturn, -1, kSun), P(kAsc, -1, kSaturn, +1, kSun)},
    {P(kAsc, +1, kMoon, -1, kVenus), P(kAsc, -1, kMoon, +1, kVenus)},
    {P(kAsc, +1, kJupiter, -1, kSaturn), P(kAsc, -1, kJupiter, +1, kSaturn)},
    {P(kAsc, +1, kMoon, -1, kJupiter), P(kAsc, -1, kMoon, +1, kJupiter)},
    {P(kAsc, +1, kMoon, -1, kSaturn), P(kAsc, -1, kMoon, +1, kSaturn)},
    {P(kAsc, +1, kMars, -1, kSaturn), P(kAsc, -1, kMars, +1, kSaturn)},
    {P(kAsc, +1, kVenus, -1, kSun), P(kAsc, -1, kVenus, +1, kSun)},
    {P(kAsc, +1, kMercury, -1, kMoon), P(kAsc, -1, kMercury, +1, kMoon)},
    {P(kAsc, +1, kMoon, -1, kMercury), P(kAsc, -1, kMoon, +1, kMercury)},
    {P(kAsc, +1, kJupiter, -1, kSun), P(kAsc, -1, kJupiter, +1, kSun)},
    {P(kAsc, +1, kMars, -1, kJupiter), P(kAsc, -1, kMars, +1, kJupiter)},
    {P(kMc, +1, kMoon, -1, kSun), P(kMc, -1, kMoon, +1, kSun)},
    {P(kAsc, +1, kMercury, -1, kUranus), P(kAsc, -1, kMercury, +1, kUranus)},
    {P(kAsc, +1, kNeptune, -1, kUranus), P(kAsc, -1, kNeptune, +1, kUranus)},
    {P(kAsc, +1, kSun, -1, kMoon), P(kAsc, -1, kSun, +1, kMoon)},
    {P(kAsc, +1, kMoon, -1, kUranus), P(kAsc, +1, kMoon, -1, kUranus)},
    {P(kAsc, +1, kVenus, -1, kJupiter), P(kAsc, +1, kVenus, -1, kJupiter)},
    {P(kCusp2, -1, kRuler2, +1, kAsc), P(kCusp2, -1, kRuler2, +1, kAsc)},
    {P(kAsc, +1, kRuler4, -1, kMars), P(kAsc, -1, kRuler4, +1, kMars)},
    {P(kAsc, +1, kMoon, -1, kSaturn), P(kAsc, -1, kMoon, +1, kSaturn)},
    {P(kVenus, -1, kSaturn, +1, kAsc), P(kVenus, -1, kSaturn, +1, kAsc)},
    {P(kVenus, -1, kSun, +1, kAsc), P(kVenus, -1, kSun, +1, kAsc)},
    {P(kAsc, +1, kVenus, -1, kCusp7), P(kAsc, +1, kVenus, -1, kCusp7)},
    {P(kAsc, +1, kSouthNode, -1, kSaturn), P(kAsc, +1, kSouthNode, -1, kSaturn)},
    {P(kCusp8, -1, kMoon, +1, kSaturn), P(kCusp8, -1, kMoon, +1, kSaturn)},
    {P(kCusp8, -1, kMoon, +1, kAsc), P(kCusp8, -1, kMoon, +1, kAsc)},
    {P(kMercury, -1, kMars, +1, kSaturn), P(kMercury, +1, kMars, -1, kSaturn)},
}};

// Longitude of a term; false when it has none.
bool Term(int term, const TChartPoints& points, const THouseRulers& rulers, double& lon) {
  int entry = term;
  if (term == kRuler2 || term == kRuler4) {
    const int type = rulers[term == kRuler2 ? 2 : 4];
    if (type < 1 || type > 30) return false;
    entry = type - 1;
  }
  const TChartPoint& p = points[entry];
  if (p.Unavailable) return false;
  lon = p.Longitude;
  return true;
}

constexpr double kLotAngles[] = {60.0, 90.0, 120.0, 180.0, 0.0};

}  // namespace

bool Compute_Lots(const TChartPoints& points, const THouseRulers& house_rulers, TLots& lots,
                  TLotAspects& lot_aspects) {
  for (int l = 1; l <= kLotCount; ++l) {
    lots[l] = TLot{0.0, true};
    lot_aspects[l].fill(static_cast<std::uint8_t>(kNoAspect));
  }
  const int sun_house = points[0].Unavailable ? 0 : points[0].House;
  if (sun_house < 1 || sun_house > 12) return false;
  const int variant = sun_house >= 7 ? 0 : 1;  // day : night

  // The entries' longitudes side by side, and whether every one lies within
  // 0..360: then every separation below is within 0..180, and since the
  // angles lie at least 60 degrees apart only the multiple of 30 nearest to
  // it can be within the orb of 1 degree; the loop tests that one, without
  // branches. Otherwise every angle is tried.
  std::array<double, 43> lon;
  std::array<bool, 43> available;
  bool in_range = true;
  for (int e = 0; e <= 42; ++e) {
    lon[e] = points[e].Longitude;
    available[e] = !points[e].Unavailable;
    in_range = in_range && lon[e] >= 0.0 && lon[e] < 360.0;
  }

  for (int l = 1; l <= kLotCount; ++l) {
    const TLotFormula& f = kFormulas[l][variant];
    double a = 0.0, b = 0.0, c = 0.0;
    if (!Term(f.first, points, house_rulers, a) || !Term(f.second, points, house_rulers, b) ||
        !Term(f.third, points, house_rulers, c))
      continue;
    const double lot = Norm_Angle(a + f.second_sign * b + f.third_sign * c);
    lots[l] = TLot{lot, false};
    std::array<std::uint8_t, 44>& cells = lot_aspects[l];
    if (in_range) {
      // Every entry's cell is written (no aspect where none is found, or
      // where the point is unavailable).
      for (int e = 0; e <= 42; ++e) {
        // The nearer way round (360 less a separation over 180).
        double d = std::fabs(lot - lon[e]);
        d = std::min(d, 360.0 - d);
        const int step = static_cast<int>(d * (1.0 / 30.0) + 0.5);
        const double angle = 30.0 * step;
        // Steps 1 and 5 (30 and 150 degrees) are no lot aspects.
        const bool counts = available[e] & (step != 1) & (step != 5) &
                            (std::fabs(d - angle) <= 1.0 + kBoundaryTolerance);
        cells[e] = static_cast<std::uint8_t>(counts ? 30 * step : static_cast<int>(kNoAspect));
      }
      continue;
    }
    for (int e = 0; e <= 42; ++e) {
      if (!available[e]) continue;
      double d = std::fabs(lot - lon[e]);
      if (d > 180.0) d = 360.0 - d;
      for (const double angle : kLotAngles)
        if (std::fabs(d - angle) <= 1.0 + kBoundaryTolerance) cells[e] = static_cast<std::uint8_t>(angle);
    }
  }
  return true;
}
