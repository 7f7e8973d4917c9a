/*
 * Implements the Hamburg rectification, the Bonatti midpoint lines and the Gerich points declared
 * in the header. Hamburg_Rectify derives the arc from the two records' dates. Iterate casts the
 * marriage-place chart at the natal day number and, over four passes, moves that moment by a
 * sidereal correction toward a target MC, recasting the chart each time. The second variant runs
 * only when a first-variant pass found the degree far from the MC's. Midpoint_Parts underlies both
 * the Bonatti lines and the Gerich points.
 */
#include "bonati.h"

#include <cmath>

#include "chart_houses.h"
#include "houses.h"
#include "time_angles.h"

namespace {

// The tenth cusp's entry among the chart points, read below as the MC; kFirstCuspEntry itself is
// read as the ascendant.
constexpr int kMcEntry = kFirstCuspEntry + 9;

// One cast chart: the outputs Compute_Points_And_Houses fills, kept together so each recast
// overwrites all of them.
struct TSlot {
  TChartPoints points{};
  TCusps cusps{};
  TCuspSigns cusp_signs{};
  THouseRulers rulers{};
};

bool Compute(TSlot& s, const std::string& place, double x) {
  return Compute_Points_And_Houses(place, 0, x, s.points, s.cusps, s.cusp_signs, s.rulers);
}

// Casts the houses with empty points only to read the sidereal time, in hours, of moment x at the
// place.
double Sidereal_Hours(const std::string& place, double x) {
  return Compute_House_Cusps(place, 0, x, TChartPoints{}).Sidereal_Hours;
}

// Four passes from the birth moment seen from the marriage place. `second`
// chooses the target rule of the second variant. False when the houses of
// the marriage or the birth place cannot be cast (the core has said why).
bool Iterate(const TInData& natal, const TInData& marriage, double arc, bool second, THamburgVariant& v,
             bool& second_needed) {
  TSlot s3;
  double c = natal.DayNumber;
  if (!Compute(s3, marriage.Coords, c)) return false;
  double target = 0.0;
  // Each pass reads the significator and the MC from the chart cast last, so the target follows
  // the chart as c moves; this is why the chart is cast once before the loop.
  for (int pass = 0; pass < 4; ++pass) {
    const int sig = Marriage_Significator(natal.Sex, s3.points[0].House);
    double deg = s3.points[static_cast<std::size_t>(sig - 1)].Longitude;
    while (deg >= 30.0) deg -= 30.0;
    // The degree moved back by the arc, wrapped into [0, 30): a degree of 10 with an arc of 25
    // gives -15, then 15.
    double p = deg - arc;
    while (p < 0.0) p += 30.0;
    const double mc = s3.points[kMcEntry].Longitude;
    const int mc_sign = static_cast<int>(mc / 30.0) + 1;
    const double g = mc - 30.0 * (mc_sign - 1);
    // Far means more than 15 degrees from the MC's own degree within its sign; any far pass asks
    // for the second variant.
    const bool far = std::fabs(p - g) > 15.0;
    if (far) second_needed = true;
    if (!second) {
      target = 30.0 * (mc_sign - 1) + p;
    } else if (far && p > g) {
      target = Norm_Angle(p + 30.0 * (mc_sign - 2));
    } else if (far && p < g) {
      target = Norm_Angle(p + 30.0 * mc_sign);
    }
    const double h = Right_Ascension_Hours(target);
    // The sidereal difference is added as solar hours, divided by 24 for the day number, and
    // reduced to (-12, 12] so c never moves more than half a day.
    c += Sidereal_Correction_Hours(h, Sidereal_Hours(marriage.Coords, c)) / 24.0;
    if (!Compute(s3, marriage.Coords, c)) return false;
  }
  // The results come from the chart after the fourth correction; the birth-place chart is cast at
  // that same c.
  v.C = c;
  v.Target_Mc = target;
  v.Asc_Marriage = s3.points[kFirstCuspEntry].Longitude;
  TSlot birth;
  if (!Compute(birth, natal.Coords, c)) return false;
  v.Asc_Birth = birth.points[kFirstCuspEntry].Longitude;
  v.Mc_Birth = birth.points[kMcEntry].Longitude;
  return true;
}

std::string Short_Zodiac(double lon) {
  std::string s, l;
  Lon_To_Zodiac_Text(lon, s, l);
  return s;
}

}  // namespace

TMidpointParts Midpoint_Parts(double x, double y) {
  TMidpointParts r;
  // This is (x + y) / 2. The opposite point is taken when the two lie more than 180 degrees apart,
  // so the result is on the shorter arc: x = 350 and y = 10 give 180 with a half-distance of 170 >
  // 90, so the midpoint is 0.
  double m = x - (x - y) / 2.0;
  double alt = m + 180.0;
  if (alt >= 360.0) alt -= 360.0;
  double d = std::fabs(m - x);
  if (d > 360.0) d -= 360.0;
  if (d > 90.0) m = alt;
  r.M = m;
  r.G = static_cast<int>(Trunc(m));
  r.N = static_cast<int>(Trunc(Frac(m) * 60.0));
  // The sign comes from the whole degrees and is clamped to 12: G = 0 gives sign 1, and G = 359
  // gives sign 12 with Sign_Degree 29.
  r.S = r.G / 30 + 1;
  if (r.S > 12) r.S = 12;
  r.Sign_Degree = r.G - 30 * (r.S - 1);
  return r;
}

double Day_Of_Year(const TInData& record, bool summer) {
  // A month outside 1..12 is read as January, so the table index stays in range.
  const int mo = record.LocalMonth >= 1 && record.LocalMonth <= 12 ? record.LocalMonth : 1;
  return Days_Before_Month[static_cast<std::size_t>(mo)] + record.LocalDay +
         (record.LocalHour + record.LocalMinute / 60.0 - record.ZoneHours - (summer ? 1.0 : 0.0)) / 24.0;
}

int Leap_Count(int birth_year, int marriage_year) {
  int k = 0;
  for (int y = birth_year; y <= marriage_year; ++y)
    if (y % 4 == 0) ++k;
  return k;
}

double Hamburg_Arc(const TInData& birth, bool birth_summer, const TInData& marriage, bool marriage_summer) {
  // Leap days are added by count, since Day_Of_Year uses the common-year table. Birth on 1 March
  // 1993 and wedding on 1 June 1995, at the same hour and zone: 152 - 60 = 92 days with no leap
  // years, and 92 * 30 / 365 ≈ 7.56 degrees.
  double a = Day_Of_Year(marriage, marriage_summer) - Day_Of_Year(birth, birth_summer) +
             Leap_Count(birth.LocalYear, marriage.LocalYear);
  if (a < 0.0) a += 365.0;
  return a * 30.0 / 365.0;
}

int Marriage_Significator(const std::string& sex, int sun_house) {
  // Houses 1..6 pick the first value of each pair; a house number outside 1..12 counts as upper.
  const bool lower = sun_house >= 1 && sun_house <= 6;
  if (sex == "M") return lower ? 2 : 4;
  if (sex == "F") return lower ? 5 : 1;
  return 1;
}

double Right_Ascension_Hours(double longitude) {
  const double t = longitude * kPi / 180.0;
  // atan2 keeps the longitude's quadrant: 90 degrees gives 6 hours and 180 gives 12.
  double a = std::atan2(std::sin(t) * std::cos(kHamburgObliquity), std::cos(t));
  if (a < 0.0) a += 2.0 * kPi;
  return a / (2.0 * kPi) * 24.0;
}

double Sidereal_Correction_Hours(double target_hours, double actual_hours) {
  // fmod keeps the sign, so d lies in (-24, 24) before the reduction: a target of 0.5 h and an
  // actual 23.5 h give -23, then +1 hour.
  double d = std::fmod(target_hours - actual_hours, 24.0);
  if (d > 12.0) d -= 24.0;
  if (d <= -12.0) d += 24.0;
  return d;
}

THamburgResult Hamburg_Rectify(const TInData& natal, const TInData& marriage) {
  THamburgResult r;
  // The natal season is tested against kSummerFlag and the marriage's against "L"; each decides
  // whether Day_Of_Year takes off the summer hour.
  r.Arc = Hamburg_Arc(natal, natal.SeasonFlag == kSummerFlag, marriage, marriage.SeasonFlag == "L");
  bool second_needed = false;
  // An early return leaves Ok false with whatever was already filled. The far flags of the second
  // variant's own passes are not kept.
  if (!Iterate(natal, marriage, r.Arc, false, r.First, second_needed)) return r;
  r.Second_Needed = second_needed;
  if (second_needed) {
    bool ignored = false;
    if (!Iterate(natal, marriage, r.Arc, true, r.Second, ignored)) return r;
  }
  r.Ok = true;
  return r;
}

std::string Hamburg_Date_Text(double x) {
  const TCalendarMoment m = Day_To_Date(x);
  return std::to_string(m.Day) + "." + std::to_string(m.Month) + "." + std::to_string(m.Year) + "      " +
         std::to_string(m.Hour) + " час. " + std::to_string(m.Minute) + " мин. GMT";
}

std::vector<std::string> Bonati_Lines(const TChartPoints& natal) {
  std::vector<std::string> lines;
  // Points 2..10 are each paired with the Sun, point 1. Chart points are indexed from 0 and the
  // glyph tables from 1, hence p - 1 and p.
  for (int p = 2; p <= 10; ++p) {
    const TMidpointParts m = Midpoint_Parts(natal[0].Longitude, natal[static_cast<std::size_t>(p - 1)].Longitude);
    lines.push_back(" " + Glyph_Text(Point_Glyphs[1]) + "/" + Glyph_Text(Point_Glyphs[static_cast<std::size_t>(p)]) +
                    "  " + std::to_string(m.Sign_Degree) + Glyph_Text(Sign_Glyphs[static_cast<std::size_t>(m.S)]) +
                    std::to_string(m.N));
  }
  return lines;
}

std::array<double, 2> Gerich_Points(const TChartPoints& natal) {
  const double sun = natal[0].Longitude, moon = natal[1].Longitude, saturn = natal[6].Longitude;
  // Each midpoint is cut to whole degrees before the next is taken: p1 is the midpoint of
  // Saturn/Sun and Moon/Sun, and p2 that of Saturn/Moon and p1.
  const double a = Midpoint_Parts(moon, sun).G;
  const double b = Midpoint_Parts(saturn, sun).G;
  const double p1 = Midpoint_Parts(b, a).G;
  const double c = Midpoint_Parts(saturn, moon).G;
  const double p2 = Midpoint_Parts(c, p1).G;
  return {p1, p2};
}

std::vector<std::string> Gerich_Lines(const TChartPoints& natal) {
  const auto p = Gerich_Points(natal);
  return {" " + Short_Zodiac(p[0]), " " + Short_Zodiac(p[1])};
}
