#include "houses.h"

#include <cmath>
#include <vector>

#include "notifier.h"
#include "positions.h"
#include "sunrise.h"
#include "time_angles.h"

namespace {

constexpr double k = kDegToRad;

// Angle of (d, n) in degrees, 0 <= a < 360.
double Angle_Of(double n, double d) { return Norm_Angle(std::atan2(n, d) / k); }

// The ecliptic point that rises at oblique ascension x (radians) under a
// pole whose tangent is tan_pole.
double Rising_Point(double x, double tan_pole, double sin_eps, double cos_eps) {
  return Angle_Of(std::sin(x), std::cos(x) * cos_eps - tan_pole * sin_eps);
}

// The ecliptic point of right ascension ra (radians).
double Point_Of_Ra(double ra, double cos_eps) { return Angle_Of(std::sin(ra), std::cos(ra) * cos_eps); }

struct TFrame {
  double ramc = 0, eps = 0, phi = 0;  // radians
  double mc = 0, asc = 0;             // degrees
};

// The Vertex: the intersection of the prime vertical with the ecliptic in
// the west. Between the tropics the ecliptic can cross the prime vertical's
// western half on either side of the ecliptic's pole, so the western point is
// chosen by its hour angle.
double Vertex_Of(double ramc, double eps, double phi) {
  double c = 0.0;
  if (std::fabs(phi) > 1e-6) {
    c = std::atan2(std::cos(ramc), std::sin(eps) / std::tan(phi) - std::sin(ramc) * std::cos(eps));
  } else if (std::cos(ramc) < 0) {
    c = kPi;
  }
  const double v = c + kPi;
  const double ra = std::atan2(std::sin(v) * std::cos(eps), std::cos(v));
  const double hour_angle = Norm_Angle((ramc - ra) / k);
  return Norm_Angle(v / k + (hour_angle > 180.0 ? 180.0 : 0.0));
}

TFrame Make_Frame(double ramc, double eps, double phi) {
  TFrame f;
  f.ramc = ramc;
  f.eps = eps;
  f.phi = phi;
  f.mc = Angle_Of(std::sin(ramc), std::cos(ramc) * std::cos(eps));
  f.asc = Angle_Of(std::cos(ramc), -std::sin(ramc) * std::cos(eps) - std::tan(phi) * std::sin(eps));
  return f;
}

// Cusps 7..12 opposite cusps 1..6 (every system here is symmetric through
// the centre, so only the first six are computed).
void Opposite_Half(TCusps& c) {
  for (int i = 1; i <= 6; ++i) c[i + 6] = Norm_Angle(c[i] + 180.0);
}

// Placidus: right ascension of an intermediate cusp, the fixed point of the
// semi-arc relation RA = RAMC + A(RA) / divisor (s = -1, diurnal arc) or
// RA = RAMC + 180 - A(RA) / divisor (s = +1, nocturnal arc), with
// A(RA) = ArcCos(s sin(RA) tan(eps) tan(phi)). The iteration runs until the
// right ascension changes by less than 1e-9 degree (at most 100 passes);
// each pass is a Newton step on the relation, so a handful suffice.
double Placidus_Ra(const TFrame& f, double start, double divisor, int s) {
  const double factor = s * std::tan(f.eps) * std::tan(f.phi);
  const double sign = s < 0 ? 1.0 : -1.0;
  const double base = s < 0 ? f.ramc : kPi + f.ramc;
  double ra = start;
  for (int pass = 0; pass < 100; ++pass) {
    const double u = std::sin(ra) * factor;
    const double g = base + sign * std::acos(u) / divisor;
    // Derivative of the right-hand side with respect to RA.
    const double dg = -sign * std::cos(ra) * factor / (divisor * std::sqrt(1.0 - u * u));
    const double next = ra - (ra - g) / (1.0 - dg);
    const double change = std::fabs(next - ra);
    ra = next;
    if (change < 1e-9 * k) break;
  }
  return ra;
}

void Placidus(const TFrame& f, TCusps& c) {
  const double ce = std::cos(f.eps);
  c[1] = f.asc;
  c[4] = Norm_Angle(f.mc + 180.0);
  const double c11 = Point_Of_Ra(Placidus_Ra(f, f.ramc + 30 * k, 3.0, -1), ce);
  const double c12 = Point_Of_Ra(Placidus_Ra(f, f.ramc + 60 * k, 1.5, -1), ce);
  c[2] = Point_Of_Ra(Placidus_Ra(f, f.ramc + 120 * k, 1.5, +1), ce);
  c[3] = Point_Of_Ra(Placidus_Ra(f, f.ramc + 150 * k, 3.0, +1), ce);
  c[5] = Norm_Angle(c11 + 180.0);
  c[6] = Norm_Angle(c12 + 180.0);
  Opposite_Half(c);
}

void Koch(const TFrame& f, TCusps& c) {
  const double se = std::sin(f.eps), ce = std::cos(f.eps), tp = std::tan(f.phi);
  const double a_mc = Arc_Sin(std::sin(f.ramc) * tp * std::tan(f.eps));
  for (int i = 1; i <= 6; ++i) {
    const double a = Norm_Angle(30.0 * i + 60.0);
    double kk;
    int s;
    if (a < 180.0) {
      kk = a / 90.0 - 1.0;
      s = +1;
    } else {
      kk = a / 90.0 - 3.0;
      s = -1;
    }
    const double ra = k * Norm_Angle(f.ramc / k + a + kk * a_mc / k);
    c[i] = Rising_Point(ra, s * tp, se, ce);
  }
  Opposite_Half(c);
}

void Topocentric(const TFrame& f, TCusps& c) {
  const double se = std::sin(f.eps), ce = std::cos(f.eps), tp = std::tan(f.phi);
  const double p1 = tp / 3.0, p2 = tp / 1.5;
  const double c11 = Rising_Point(f.ramc + 30 * k, p1, se, ce);
  const double c12 = Rising_Point(f.ramc + 60 * k, p2, se, ce);
  c[1] = Rising_Point(f.ramc + 90 * k, tp, se, ce);
  c[2] = Rising_Point(f.ramc + 120 * k, p2, se, ce);
  c[3] = Rising_Point(f.ramc + 150 * k, p1, se, ce);
  c[4] = Norm_Angle(f.mc + 180.0);
  c[5] = Norm_Angle(c11 + 180.0);
  c[6] = Norm_Angle(c12 + 180.0);
  Opposite_Half(c);
}

void Regiomontanus(const TFrame& f, TCusps& c) {
  const double se = std::sin(f.eps), ce = std::cos(f.eps), tp = std::tan(f.phi);
  for (int i = 1; i <= 6; ++i) {
    const double h = (30.0 * i + 60.0) * k;
    c[i] = Rising_Point(f.ramc + h, std::sin(h) * tp, se, ce);
  }
  Opposite_Half(c);
}

void Campanus(const TFrame& f, TCusps& c) {
  const double se = std::sin(f.eps), ce = std::cos(f.eps), tp = std::tan(f.phi);
  for (int i = 1; i <= 6; ++i) {
    // The small offset keeps the tangent away from its poles.
    const double h = (30.0 * i + 60.000001) * k;
    double a = std::atan(std::cos(f.phi) * std::tan(h));
    if (a < 0) a += kPi;
    if (std::sin(h) < 0) a += kPi;
    c[i] = Rising_Point(f.ramc + a, std::sin(a) * tp, se, ce);
  }
  Opposite_Half(c);
}

void Morinus(const TFrame& f, TCusps& c) {
  const double ce = std::cos(f.eps);
  for (int i = 1; i <= 6; ++i) {
    const double x = f.ramc + (30.0 * i + 60.0) * k;
    c[i] = Angle_Of(std::sin(x) * ce, std::cos(x));
  }
  Opposite_Half(c);
}

void Meridian(const TFrame& f, TCusps& c) {
  const double ce = std::cos(f.eps);
  for (int i = 1; i <= 6; ++i) c[i] = Point_Of_Ra(f.ramc + (30.0 * i + 60.0) * k, ce);
  Opposite_Half(c);
}

void Porphyry(const TFrame& f, TCusps& c) {
  double q = f.asc - f.mc;
  if (q < 0) q += 360.0;
  c[5] = Norm_Angle(f.mc + 180.0 + q / 3.0);
  c[6] = Norm_Angle(f.mc + 180.0 + 2.0 * q / 3.0);
  double p = Norm_Angle(f.mc + 180.0) - f.asc;
  if (p < 0) p += 360.0;
  c[1] = f.asc;
  c[2] = Norm_Angle(f.asc + p / 3.0);
  c[3] = Norm_Angle(f.asc + 2.0 * p / 3.0);
  c[4] = Norm_Angle(f.asc + p);
  Opposite_Half(c);
}

void Equal_From(double start, int first_house, TCusps& c) {
  for (int i = 1; i <= 12; ++i) c[i] = Norm_Angle(start + 30.0 * (i - first_house));
}

// Systems built from the frame alone; false for the others.
bool Frame_Cusps(int system, const TFrame& f, TCusps& c) {
  switch (system) {
    case 0: Placidus(f, c); return true;
    case 1: Koch(f, c); return true;
    case 2: Topocentric(f, c); return true;
    case 3: Regiomontanus(f, c); return true;
    case 4: Campanus(f, c); return true;
    case 5: Morinus(f, c); return true;
    case 6: Meridian(f, c); return true;
    case 7: Porphyry(f, c); return true;
    case 10: Equal_From(f.asc, 1, c); return true;
    case 11: Equal_From(f.mc, 10, c); return true;
    case 12: Equal_From(0.0, 1, c); return true;
    default: return false;
  }
}

void Refuse(THouseResult& r, THouseStatus status, std::string message) {
  r.Status = status;
  r.Message = std::move(message);
}

// Equal houses from chart entry system - 13.
void Equal_From_Point(int system, const TChartPoints& points, THouseResult& r) {
  const TChartPoint& p = points[system - 13];
  if (p.Unavailable) {
    Refuse(r, THouseStatus::Ephemeris_Error, Ephemeris_Failure_Message({system - 12}, ""));
    return;
  }
  Equal_From(p.Longitude, 1, r.Cusps);
}

// Sunrise and sunset (UT hours, 0..24) of the UT date of x; an event missing
// on that date is taken from the next or the previous date (the times move by
// minutes a day), so only a day without rise or set is refused.
bool Rise_And_Set(const TCalendarMoment& date, double lat, double lon, double& rise, double& set) {
  Sun_Rise_Set(date.Day, date.Month, date.Year, 0.0, lat, lon, rise, set);
  for (const int shift : {1, -1}) {
    if (rise >= 0 && set >= 0) break;
    const TCalendarMoment other =
        Shift_Date(date.Day, date.Month, date.Year, 12, 0, 0, shift, 0, 0, 0);
    double r2 = -1, s2 = -1;
    Sun_Rise_Set(other.Day, other.Month, other.Year, 0.0, lat, lon, r2, s2);
    if (rise < 0 && r2 >= 0) rise = r2;
    if (set < 0 && s2 >= 0) set = s2;
  }
  return rise >= 0 && set >= 0;
}

void Sunrise_Systems(int system, double x, double lat, double lon, THouseResult& r) {
  const TCalendarMoment date = Day_To_Date(x);
  double t = Frac(x + 0.5);
  if (t < 0) t += 1.0;
  t *= 24.0;  // UT hours of the moment
  double rise = -1, set = -1;
  if (!Rise_And_Set(date, lat, lon, rise, set)) {
    Refuse(r, THouseStatus::No_Sunrise, std::string(kNoSunriseMessage));
    return;
  }
  double sun = 0, decl = 0, speed = 0;
  int sign = 0;
  std::string cause;
  if (!Sun_Position(x, sun, decl, speed, sign, &cause)) {
    Refuse(r, THouseStatus::Ephemeris_Error, Ephemeris_Failure_Message({kSun}, cause));
    return;
  }
  const double anti = sun + 180.0;
  // Day and night as intervals of the 24-hour circle: a sunrise later than
  // the sunset in UT (places far from Greenwich) wraps over midnight.
  double day_length = std::fmod(set - rise + 48.0, 24.0);
  if (day_length <= 0) day_length = 24.0;
  const double night_length = 24.0 - day_length;
  const double since_rise = std::fmod(t - rise + 48.0, 24.0);
  const double since_set = std::fmod(t - set + 48.0, 24.0);
  const bool by_day = since_rise < day_length;
  const double p = by_day ? sun + 180.0 * since_rise / day_length
                          : anti + 180.0 * since_set / night_length;
  TCusps& c = r.Cusps;
  if (system == 9) {
    for (int i = 1; i <= 12; ++i) c[i] = Norm_Angle(p + 30.0 * (i - 1));
    return;
  }
  const double q = p + 180.0;
  const double m = by_day ? sun - 15.0 * (day_length / 2.0 - since_rise)
                          : anti - 15.0 * (night_length / 2.0 - since_set);
  c[1] = Norm_Angle(p);
  c[10] = Norm_Angle(m);
  c[4] = Norm_Angle(m + 180.0);
  c[7] = Norm_Angle(q);
  const double a = Norm_Angle(c[4] - p) / 3.0;
  c[2] = Norm_Angle(p + a);
  c[3] = Norm_Angle(p + 2.0 * a);
  c[8] = Norm_Angle(c[2] + 180.0);
  c[9] = Norm_Angle(c[3] + 180.0);
  const double b = Norm_Angle(q - c[4]) / 3.0;
  c[5] = Norm_Angle(c[4] + b);
  c[6] = Norm_Angle(c[4] + 2.0 * b);
  c[11] = Norm_Angle(c[5] + 180.0);
  c[12] = Norm_Angle(c[6] + 180.0);
}

bool Beyond_Latitude_Limit(double phi) {
  return std::fabs(phi) > kHighLatitudeLimit + kBoundaryTolerance;
}

}  // namespace

// Quadrants trisected between the ascendant and the MC.
void Trisected_Quadrant_Cusps(double asc, double mc, TCusps& c) {
  c[1] = asc;
  c[7] = Norm_Angle(asc + 180.0);
  c[10] = mc;
  c[4] = Norm_Angle(mc + 180.0);
  double a = c[4] - c[1];
  if (a < 0) a += 360.0;
  a /= 3.0;
  c[2] = Norm_Angle(c[1] + a);
  c[3] = Norm_Angle(c[1] + 2.0 * a);
  c[8] = Norm_Angle(c[2] + 180.0);
  c[9] = Norm_Angle(c[3] + 180.0);
  double b = c[7] - c[4];
  if (b < 0) b += 360.0;
  b /= 3.0;
  c[5] = Norm_Angle(c[4] + b);
  c[6] = Norm_Angle(c[4] + 2.0 * b);
  c[11] = Norm_Angle(c[5] + 180.0);
  c[12] = Norm_Angle(c[6] + 180.0);
}

void Split_Sidereal_Time(double hours, std::int32_t& hour, std::int32_t& minute,
                         std::int32_t& second) {
  hour = static_cast<std::int32_t>(std::trunc(hours));
  minute = static_cast<std::int32_t>(std::trunc(Frac(hours) * 60.0));
  second = static_cast<std::int32_t>(std::trunc((hours - hour - minute / 60.0) * 3600.0));
}

THouseStatus House_Cusps_From_RAMC(int system, double ramc, double obliquity, double latitude,
                                   TCusps& cusps, double& mc, double& asc, double& vertex) {
  const TFrame f = Make_Frame(ramc * k, obliquity * k, latitude * k);
  mc = f.mc;
  asc = f.asc;
  vertex = Vertex_Of(f.ramc, f.eps, f.phi);
  return Frame_Cusps(system, f, cusps) ? THouseStatus::Ok : THouseStatus::Bad_System;
}

THouseResult Compute_House_Cusps(std::string_view place_text, int system, double x,
                                 const TChartPoints& points) {
  THouseResult r;
  double lon = 0.0, lat = 0.0;
  std::string error;
  if (!Parse_Place_Text(place_text, lon, lat, &error)) {
    Refuse(r, THouseStatus::Bad_Place, error);
    return r;
  }
  const double eps = Obliquity(x);
  r.Sidereal_Hours = Sidereal_Time(x, lon / 15.0);
  const TFrame f = Make_Frame(r.Sidereal_Hours * 15.0 * k, eps, lat * k);
  r.Mc = f.mc;
  r.Asc = f.asc;
  r.Vertex = Vertex_Of(f.ramc, f.eps, f.phi);
  if (system < 0 || system >= kHouseSystemCount) {
    Refuse(r, THouseStatus::Bad_System, "Неизвестная система домов: " + std::to_string(system));
    return r;
  }
  if (system <= 9 && Beyond_Latitude_Limit(f.phi)) {
    Refuse(r, THouseStatus::High_Latitude, std::string(kHighLatitudeMessage));
    return r;
  }
  if (Frame_Cusps(system, f, r.Cusps)) return r;
  if (system == 8 || system == 9)
    Sunrise_Systems(system, x, lat, lon, r);
  else
    Equal_From_Point(system, points, r);
  return r;
}

bool House_Cusps(std::string_view place_text, int system, double x, const TChartPoints& points,
                 TCusps& cusps, double& vertex) {
  const THouseResult r = Compute_House_Cusps(place_text, system, x, points);
  if (r.Status != THouseStatus::Bad_Place) {
    vertex = r.Vertex;
    TMainvar7& g = Mainvar7();
    Split_Sidereal_Time(r.Sidereal_Hours, g.Sid_Hour, g.Sid_Min, g.Sid_Sec);
  }
  if (r.Status != THouseStatus::Ok) {
    Notify(TNoticeKind::Error, r.Message);
    return false;
  }
  for (int i = 1; i <= 12; ++i) cusps[i] = r.Cusps[i];
  return true;
}

bool House_Cusps_For_Chart(const TChartPoints& points, std::string_view place_text, int system,
                           double x, TCusps& cusps, double& vertex, std::int32_t& hour,
                           std::int32_t& minute, std::int32_t& remainder) {
  const THouseResult r = Compute_House_Cusps(place_text, system, x, points);
  if (r.Status != THouseStatus::Bad_Place) {
    vertex = r.Vertex;
    const double h = r.Sidereal_Hours;
    hour = static_cast<std::int32_t>(std::trunc(h));
    minute = static_cast<std::int32_t>(std::trunc(Frac(h) * 60.0));
    remainder = static_cast<std::int32_t>(std::trunc((h - hour - minute / 60.0) * 1440.0));
  }
  if (r.Status != THouseStatus::Ok) {
    Notify(TNoticeKind::Error, r.Message);
    return false;
  }
  for (int i = 1; i <= 12; ++i) cusps[i] = r.Cusps[i];
  return true;
}

bool House_Cusps_From_MC(const TInData& person, int system, double mc, TCusps& cusps,
                         double& vertex, const TChartPoints* points) {
  double lon = 0.0, lat = 0.0;
  std::string error;
  if (!Parse_Place_Text(person.Coords, lon, lat, &error)) {
    Notify(TNoticeKind::Error, error);
    return false;
  }
  if (system < 0 || system >= kHouseSystemCount) {
    Notify(TNoticeKind::Error, "Неизвестная система домов: " + std::to_string(system));
    return false;
  }
  const double eps = Obliquity(person.DayNumber);
  const double phi = lat * k;
  // Right ascension of the MC.
  const double m = Norm_Angle(mc) * k;
  double ramc = std::atan2(std::sin(m) * std::cos(eps), std::cos(m));
  if (ramc < 0) ramc += 2.0 * kPi;
  TMainvar7& g = Mainvar7();
  Split_Sidereal_Time(ramc / (2.0 * kPi) * 24.0, g.Sid_Hour, g.Sid_Min, g.Sid_Sec);
  TFrame f = Make_Frame(ramc, eps, phi);
  f.mc = Norm_Angle(mc);
  vertex = Vertex_Of(ramc, eps, phi);
  if (system <= 9 && Beyond_Latitude_Limit(phi)) {
    Notify(TNoticeKind::Error, std::string(kHighLatitudeMessageMc));
    return false;
  }
  TCusps c{};
  if (system == 8) {
    Trisected_Quadrant_Cusps(f.asc, f.mc, c);
  } else if (system == 9 || (system >= 13 && points == nullptr)) {
    Notify(TNoticeKind::Error, "   Система домов \"" + std::string(House_System_Names[system]) +
                                   "\" не строится по заданному MC.   ");
    return false;
  } else if (system >= 13) {
    THouseResult r;
    Equal_From_Point(system, *points, r);
    if (r.Status != THouseStatus::Ok) {
      Notify(TNoticeKind::Error, r.Message);
      return false;
    }
    c = r.Cusps;
  } else {
    Frame_Cusps(system, f, c);
  }
  for (int i = 1; i <= 12; ++i) cusps[i] = c[i];
  return true;
}
