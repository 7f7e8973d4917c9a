/*
 * Builds the profection chart into the program's shared state and turns profection arcs into text.
 * Compute_Profection copies the natal entries of slot 2 and moves their longitudes by thirty
 * degrees per year of age through Profect_Entries. It then either moves the cusps the same way or
 * casts them again from the advanced MC through Profect_Cusps_From_MC. Under the MC method it
 * places the two lots again. It then finds the houses, the star conjunctions and the two aspect
 * matrices, whose cells Profection_Aspect_Pair fills.
 */
#include "profection.h"

#include <cmath>
#include <cstdio>

#include "aspects.h"
#include "chart.h"
#include "chart_houses.h"
#include "houses.h"
#include "notifier.h"
#include "stars.h"
#include "time_angles.h"

namespace {

constexpr int kLastEntry = 42;  // entries 0..42: points, Vertex, cusps
// The MC is the tenth cusp entry after the Vertex entry.
constexpr int kMcEntry = kVertexEntry + 10;
// Entry indexes of the four bodies the lots are built from, and of the two lots themselves.
constexpr int kSunEntry = 0, kMoonEntry = 1, kMarsEntry = 4, kSaturnEntry = 6;
constexpr int kFortuneEntry = 16, kFateEntry = 17;
// Every profected point moves on at this speed (degrees per day).
constexpr double kProfectedSpeed = 0.1;
// Exact boundaries of an orb count as inside it.
constexpr double kBoundary = 1e-9;

// Whole part toward zero as plain digits: 7.9 gives "7".
std::string Whole(double x) { return std::to_string(static_cast<long long>(std::trunc(x))); }

// Degrees within the sign for a non-negative longitude: 75 gives 15. A negative longitude comes
// back unchanged.
double Degree_In_Sign(double lon) {
  while (lon >= 30.0) lon -= 30.0;
  return lon;
}

}  // namespace

// Minutes and seconds are truncated, not rounded: 7.5 gives 7, 30 and 0, so " 7°30’0”".
std::string Arc_Degree_Text(double arc) {
  const double deg = std::trunc(arc);
  const double min = std::trunc(Frac(arc) * 60.0);
  const double sec = std::trunc((arc - deg - min / 60.0) * 3600.0);
  char degrees[16];
  std::snprintf(degrees, sizeof degrees, "%2lld", static_cast<long long>(deg));
  return std::string(degrees) + "°" + Whole(min) + "’" + Whole(sec) + "”";
}

// Whole signs are counted off the absolute arc once it is reduced to one circle. For 97.5 that
// leaves 3 signs and 7.5, so "3зн   7°30’0”", the two blanks of "зн  " followed by the
// right-aligned degree.
std::string Sign_Arc_Text(double arc) {
  double r = Norm_Angle(std::fabs(arc));
  int signs = 0;
  while (r >= 30.0) {
    r -= 30.0;
    ++signs;
  }
  return std::to_string(signs) + "зн  " + Arc_Degree_Text(r);
}

// At thirty degrees a year, 3.25 years is 97.5 degrees. The minus is added here because
// Sign_Arc_Text drops the sign.
std::string Profection_Arc_Text(double years) {
  return (years < 0.0 ? "-" : "") + Sign_Arc_Text(years * kProfectionDegreesPerYear);
}

// Each entry is copied whole first, so only its longitude differs from natal, and Norm_Angle
// brings it back into one circle.
void Profect_Entries(const TChartPoints& natal, double arc, int first, int last, TChartPoints& out) {
  for (int e = first; e <= last; ++e) {
    const auto k = static_cast<std::size_t>(e);
    out[k] = natal[k];
    out[k].Longitude = Norm_Angle(natal[k].Longitude + arc);
  }
}

bool Profect_Cusps_From_MC(const TInData& place_person, int system, double natal_mc, double arc,
                           TChartPoints& points, TCusps& cusps) {
  // vertex and cast are local, so a refusal puts only zeros and the unavailable flags into points
  // and cusps. cusps[0] is never written.
  double vertex = 0.0;
  TCusps cast{};
  const bool ok = House_Cusps_From_MC(place_person, system, Norm_Angle(natal_mc + arc), cast, vertex);
  // Cusp k goes both into cusps[k] and into the k-th entry after the Vertex entry, so the table
  // and the chart entries agree.
  for (int k = 1; k <= 12; ++k) {
    TChartPoint& c = points[static_cast<std::size_t>(kVertexEntry + k)];
    c.Longitude = cusps[k] = ok ? cast[k] : 0.0;
    c.Unavailable = !ok;
  }
  points[kVertexEntry].Longitude = ok ? vertex : 0.0;
  points[kVertexEntry].Unavailable = !ok;
  return ok;
}

// The shorter arc between the two longitudes: 350 and 10 give 340, which folds to 20.
bool Profection_Aspect_Pair(int j, double a, double b, double orb, TAspectCell& cell) {
  double d = std::fabs(a - b);
  if (d > 180.0) d = std::fabs(d - 360.0);
  if (std::fabs(d - Aspect_Angles[static_cast<std::size_t>(j)]) > orb + kBoundary) return false;
  cell.AspectIndex = static_cast<std::uint32_t>(Aspect_Codes[static_cast<std::size_t>(j)]);
  // The phase compares degrees within the sign only, not whole longitudes. A at 12 degrees and B
  // at 140 give 12 against 20, so applying.
  cell.Phase = Degree_In_Sign(a) <= Degree_In_Sign(b) ? kPhaseApplying : kPhaseSeparating;
  return true;
}

// Every cell is reset first because Profection_Aspect_Pair leaves the cell untouched when an angle
// misses. The break keeps the first angle that fits.
void Profection_Aspect_Matrix(const TChartPoints& points, TAspectMatrix& matrix, double orb) {
  for (int r = 0; r <= kLastEntry; ++r) {
    for (int c = 0; c <= kLastEntry; ++c) {
      TAspectCell& cell = matrix[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      cell = TAspectCell{kNoAspect, kPhaseExact};
      const TChartPoint& pr = points[static_cast<std::size_t>(r)];
      const TChartPoint& pc = points[static_cast<std::size_t>(c)];
      if (r == c || pr.Unavailable || pc.Unavailable) continue;
      for (int j = 0; j < kAspectCount; ++j)
        if (Profection_Aspect_Pair(j, pr.Longitude, pc.Longitude, orb, cell)) break;
    }
  }
}

bool Compute_Profection(TMainvar7& v, int method, double orb, int house_system, double years,
                        std::string& arc_text) {
  const double arc = years * kProfectionDegreesPerYear;
  const TChartPoints natal = v.Points_2;
  // points starts as Points_1, so entries past kLastEntry keep their current values. Both branches
  // rewrite entries 0..42 from natal.
  TChartPoints points = v.Points_1;
  TCusps cusps{};
  if (method == kProfectionByMc) {
    // The houses first: a refusal leaves everything as it was.
    if (natal[kMcEntry].Unavailable) {
      Notify(TNoticeKind::Error, std::string(kNoNatalMcMessage));
      return false;
    }
    if (!Profect_Cusps_From_MC(v.Person_2, house_system, natal[kMcEntry].Longitude, arc, points, cusps))
      return false;
    // Slot 4 gets its copy of slot 2 only once the cast has succeeded.
    Copy_Chart(v.Charts[2], v.Charts[4], v.Person_2, v.Person_4);
    // The cast longitudes are saved because Profect_Entries and the loop below overwrite entries
    // with natal copies.
    const TChartPoints cast = points;
    // Entries before the Vertex move by the arc. From the Vertex to the twelfth cusp, each natal
    // entry is kept but takes the cast longitude.
    Profect_Entries(natal, arc, 0, kVertexEntry - 1, points);
    for (int e = kVertexEntry; e <= kLastEntry; ++e) {
      const auto k = static_cast<std::size_t>(e);
      const double lon = cast[k].Longitude;
      points[k] = natal[k];
      points[k].Longitude = lon;
    }
  } else {
    // By arc, the Vertex and the cusp entries move like the planets, and the cusp table is read
    // back from them. cusps[0] stays 0.
    Profect_Entries(natal, arc, 0, kLastEntry, points);
    for (int k = 1; k <= 12; ++k) cusps[k] = points[static_cast<std::size_t>(kVertexEntry + k)].Longitude;
  }
  // Under the MC method the lots are set back to speed 0 further down.
  for (int e = 0; e <= kLastEntry; ++e) points[static_cast<std::size_t>(e)].Speed = kProfectedSpeed;
  v.Points_1 = points;
  v.Cusps_1 = cusps;
  // Cusps_2 is rebuilt from the natal cusp entries, so it matches Points_2 whatever it held
  // before.
  for (int k = 1; k <= 12; ++k) v.Cusps_2[k] = natal[static_cast<std::size_t>(kVertexEntry + k)].Longitude;

  TChartPoints& p = v.Points_1;
  if (method == kProfectionByMc) {
    // The lots from the profected points and the new ascendant, by the
    // house of the profected Sun: above the horizon the day formula.
    p[kFortuneEntry].Longitude = p[kFateEntry].Longitude = 0.0;
    // The lots were zeroed just above. This first pass only serves to find the profected Sun's
    // house.
    Houses_Of_Points(p, v.Cusps_1, v.Profection_Houses);
    const double asc = v.Cusps_1[1];
    // Houses 7 to 12 lie above the horizon.
    const bool day = v.Profection_Houses[kSunEntry] >= 7;
    const double sun = p[kSunEntry].Longitude, moon = p[kMoonEntry].Longitude;
    const double mars = p[kMarsEntry].Longitude, saturn = p[kSaturnEntry].Longitude;
    // By day, Asc 100, Moon 200 and Sun 50 give 100 + 200 - 50 = 250. By night, Moon and Sun trade
    // signs.
    p[kFortuneEntry].Longitude = Norm_Angle(day ? asc + moon - sun : asc - moon + sun);
    p[kFateEntry].Longitude = Norm_Angle(day ? asc + mars - saturn : asc - mars + saturn);
    p[kFortuneEntry].Declination = p[kSunEntry].Declination;
    p[kFateEntry].Declination = kNoDeclination;
    // The lots do not move at the profected speed. Each is unavailable when any of its four
    // sources is.
    for (const int e : {kFortuneEntry, kFateEntry}) {
      p[static_cast<std::size_t>(e)].Speed = 0.0;
      p[static_cast<std::size_t>(e)].Unavailable =
          p[kSunEntry].Unavailable || p[kMoonEntry].Unavailable || p[kMarsEntry].Unavailable ||
          p[kSaturnEntry].Unavailable;
    }
  }
  // The houses of every entry, the lots' included, among the profected and
  // among the natal cusps.
  Houses_Of_Points(p, v.Cusps_1, v.Profection_Houses);
  // Only entries up to the Vertex take the house into their House field. The cusp entries keep the
  // fields copied from natal.
  for (int e = 0; e <= kVertexEntry; ++e)
    p[static_cast<std::size_t>(e)].House = v.Profection_Houses[static_cast<std::size_t>(e)];
  Houses_Of_Points(p, v.Cusps_2, v.Profection_Natal_Houses);
  Houses_Of_Points(p, v.Cusps_3, v.Search_Natal_Houses);
  for (int e = 0; e <= kLifePointEntry; ++e) Set_Degree_Fields(p[static_cast<std::size_t>(e)]);

  Star_Conjunctions(p, v.Person_1, v.Star_Table_1);
  Profection_Aspect_Matrix(p, v.Aspects_1, orb);
  // The cross aspects use the orbs of v.Settings, not orb.
  Cross_Aspect_Matrix(p, natal, v.Settings, v.Aspects_4);
  arc_text = Profection_Arc_Text(years);
  return true;
}
