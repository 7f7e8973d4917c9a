/*
 * Computes the instants of the lunar phases and the kind of solar or lunar eclipse at a syzygy
 * from a mean-lunation series indexed by lunation number k, and finds moonrise and moonset by
 * sampling the Moon's altitude every hour. Mean_Lunation turns k into a mean instant and three
 * angles held in a TMeanLunation, which the correction helpers and Gamma_U read. An integer k
 * gives a new moon, k + 0.5 a full moon and the other quarters give the quarter phases.
 * Find_Eclipses steps half a lunation at a time, alternating Solar_Eclipse_At and
 * Lunar_Eclipse_At, each of which moves its argument onto the phase instant. The rise and set
 * search feeds three altitude samples at a time into Quad_Roots.
 */
#include "lunar_astronomy.h"

#include <cmath>

#include "positions.h"
#include "time_angles.h"

namespace {

constexpr double kRad = 0.01745329252;

// Mean instant and the Sun's and Moon's mean anomalies and the Moon's
// argument of latitude (radians) of lunation number k.
struct TMeanLunation {
  double T = 0, J = 0, M = 0, Mp = 0, F = 0;
};

double Angle_Rad(double degrees) { return Mod_Real(degrees, 360.0) * kRad; }

TMeanLunation Mean_Lunation(double k) {
  TMeanLunation m;
  // t counts Julian centuries at the mean month rate and only weights the small secular terms.
  const double t = kSynodicMonth * k / 36525.0;
  const double t2 = t * t, t3 = t2 * t;
  m.T = t;
  // J is a day number; a fractional k shifts it by that fraction of a month.
  m.J = 0.75933 + kSynodicMonth * k + 0.0001178 * t2 - 0.000000155 * t3 +
        0.00033 * std::sin(Angle_Rad(166.56 + 132.87 * t - 0.009173 * t2));
  m.M = Angle_Rad(359.2242 + 29.10535608 * k - 0.0000333 * t2 - 0.00000347 * t3);
  m.Mp = Angle_Rad(306.0253 + 385.81691806 * k + 0.0107306 * t2 + 0.00001236 * t3);
  m.F = Angle_Rad(21.2964 + 390.67050646 * k - 0.0016528 * t2 - 0.00000239 * t3);
  return m;
}

// Correction of a new or full moon; sign_2f is +1 for the phases and -1 for
// the instant of an eclipse.
double Syzygy_Correction(const TMeanLunation& m, double sign_2f) {
  // The result is in days and is added to m.J by each caller.
  return (0.1734 - 0.000393 * m.T) * std::sin(m.M) + 0.0021 * std::sin(2 * m.M) - 0.4068 * std::sin(m.Mp) +
         0.0161 * std::sin(2 * m.Mp) + sign_2f * 0.0104 * std::sin(2 * m.F) - 0.0051 * std::sin(m.M + m.Mp) -
         0.0074 * std::sin(m.M - m.Mp);
}

double Quarter_Correction(const TMeanLunation& m) {
  return (0.1721 - 0.0004 * m.T) * std::sin(m.M) + 0.0021 * std::sin(2 * m.M) - 0.6280 * std::sin(m.Mp) +
         0.0089 * std::sin(2 * m.Mp) + 0.0079 * std::sin(2 * m.F) - 0.0119 * std::sin(m.M + m.Mp) -
         0.0047 * std::sin(m.M - m.Mp) + 0.0021 * std::sin(2 * m.F - m.Mp);
}

// Distance of the shadow axis from the Earth's centre (gamma) and the
// radius term u of an eclipse.
void Gamma_U(const TMeanLunation& m, double& gamma, double& u) {
  const double s = 5.19595 - 0.0048 * std::cos(m.M) + 0.0020 * std::cos(2 * m.M) - 0.3283 * std::cos(m.Mp) -
                   0.0060 * std::cos(m.M + m.Mp) + 0.0041 * std::cos(m.M - m.Mp);
  const double c = 0.2070 * std::sin(m.M) + 0.0024 * std::sin(2 * m.M) - 0.0390 * std::sin(m.Mp) +
                   0.0115 * std::sin(2 * m.Mp) - 0.0073 * std::sin(m.M + m.Mp) -
                   0.0067 * std::sin(m.M - m.Mp) + 0.0117 * std::sin(2 * m.F);
  gamma = s * std::sin(m.F) + c * std::cos(m.F);
  u = 0.0059 + 0.0046 * std::cos(m.M) - 0.0182 * std::cos(m.Mp) + 0.0004 * std::cos(2 * m.Mp) -
      0.0005 * std::cos(m.M + m.Mp);
}

// Quotient rounded half away from zero.
double Round_Away(double q) { return Trunc(q >= 0 ? q + 0.5 : q - 0.5); }

}  // namespace

TLunarPhases Lunar_Phases(double x) {
  double k0 = Trunc(x / kSynodicMonth);
  // Trunc moves negative quotients toward zero, so x = -1 (quotient about -0.034) would give
  // lunation 0, whose new moon lies after x; subtracting one gives lunation -1.
  if (x < 0) k0 -= 1;
  TLunarPhases p;
  TMeanLunation m = Mean_Lunation(k0);
  p.New_Moon = m.J + Syzygy_Correction(m, 1.0);
  m = Mean_Lunation(k0 + 0.25);
  // The quarters share one series and differ by the fixed 0.0028-day offset, plus for the first
  // and minus for the last.
  p.First_Quarter = m.J + Quarter_Correction(m) + 0.0028;
  m = Mean_Lunation(k0 + 0.5);
  p.Full_Moon = m.J + Syzygy_Correction(m, 1.0);
  m = Mean_Lunation(k0 + 0.75);
  p.Last_Quarter = m.J + Quarter_Correction(m) - 0.0028;
  return p;
}

std::uint8_t Solar_Eclipse_At(double& x) {
  // Nearest new moon: a quotient of 10.4 gives k = 10, and 10.6 gives k = 11.
  const double k = Round_Away(x / kSynodicMonth);
  const TMeanLunation m = Mean_Lunation(k);
  // x is rewritten before the kind is judged, so the caller gets the phase instant even when no
  // eclipse is reported.
  x = m.J + Syzygy_Correction(m, -1.0);
  double gamma = 0, u = 0;
  Gamma_U(m, gamma, u);
  const double g = std::fabs(gamma);
  // The tests run from wide to central: beyond 1.5432 + u there is no eclipse, beyond 0.9972 + |u|
  // it is partial, and otherwise the sign of u chooses total or annular.
  if (g > 1.5432 + u) return kEclipseNone;
  if (g > 0.9972 + std::fabs(u)) return kEclipsePartial;
  if (u <= 0) return kEclipseTotal;
  // A small positive u can still be hybrid near the centre line; w falls back to 1 where 1 -
  // gamma² would be negative.
  if (u < 0.0047) {
    const double w = g < 1.0 ? std::sqrt(1.0 - gamma * gamma) : 1.0;
    if (u < 0.00464 * w) return kEclipseAnnularTotal;
  }
  return kEclipseAnnular;
}

std::uint8_t Lunar_Eclipse_At(double& x) {
  const double q = x / kSynodicMonth;
  const double n = Round_Away(q);
  // k is the half-integer in the same whole-lunation interval as q: 10.3 rounds to 10 and 10.7 to
  // 11, and both give 10.5, even when a neighbouring full moon is nearer.
  const double k = n > q ? n - 0.5 : n + 0.5;
  const TMeanLunation m = Mean_Lunation(k);
  x = m.J + Syzygy_Correction(m, -1.0);
  double gamma = 0, u = 0;
  Gamma_U(m, gamma, u);
  const double g = std::fabs(gamma);
  // Umbral magnitude above 1 means total and above 0 partial; only otherwise is the penumbral
  // magnitude tried.
  const double umbral = (1.0129 - u - g) / 0.545;
  if (umbral > 1) return kEclipseTotal;
  if (umbral > 0) return kEclipsePartial;
  const double penumbral = (1.5572 + u - g) / 0.545;
  return penumbral > 0 ? kEclipsePenumbral : kEclipseNone;
}

bool Find_Eclipses(TEclipseRecords& records, double start, double end, std::string* error) {
  // Every slot is cleared first, so slots after the last found eclipse read Present = 0.
  for (TEclipseRecord& r : records) r = TEclipseRecord{};
  bool positions = true;
  int count = 0;
  // The new moon nearest to half a lunation before start lies before start,
  // so the first full moon after start is among those looked at.
  double t = start - kHalfSynodicMonth;
  bool lunar = false;
  std::uint8_t kind = Solar_Eclipse_At(t);
  while (t < end && count < kEclipseSlots) {
    if (start <= t && kind != kEclipseNone) {
      TEclipseRecord& r = records[static_cast<std::size_t>(count)];
      r.Present = 1;
      r.IsLunar = lunar ? 1 : 0;
      r.Kind = kind;
      r.Time = t;
      double lon = 0, decl = 0, speed = 0;
      int sign = 0;
      std::string cause;
      const bool found = lunar ? Moon_Position(t, lon, decl, speed, sign, &cause)
                               : Sun_Position(t, lon, decl, speed, sign, &cause);
      // Only the first failure writes error; later failures still get Position 0 and a slot.
      if (!found && positions) {
        positions = false;
        if (error) *error = Ephemeris_Failure_Message({lunar ? kMoon : kSun}, cause);
      }
      r.Position = found ? lon : 0.0;
      ++count;
    }
    // Half a month past a new moon lies inside the same lunation, so Lunar_Eclipse_At finds its
    // full moon; half a month past a full moon, the nearest new moon is the next one.
    t += kHalfSynodicMonth;
    lunar = !lunar;
    kind = lunar ? Lunar_Eclipse_At(t) : Solar_Eclipse_At(t);
  }
  return positions;
}

TQuadRoots Quad_Roots(double y_minus, double y0, double y_plus) {
  TQuadRoots r;
  const double a = 0.5 * (y_plus + y_minus) - y0;
  const double b = 0.5 * (y_plus - y_minus);
  // Samples on a line would make the quadratic formula divide by zero.
  if (a == 0.0) {
    // A straight line: no extremum inside, one root where it crosses zero.
    r.XE = 0;
    r.YE = y0;
    if (b != 0.0) {
      const double root = -y0 / b;
      r.Root1 = r.Root2 = root;
      // Constant samples (b == 0) leave RootCount at 0.
      if (std::fabs(root) <= 1.0) r.RootCount = 1;
    }
    return r;
  }
  r.XE = -b / (2.0 * a);
  r.YE = y0 + r.XE * (b + a * r.XE);
  const double d = b * b - 4.0 * a * y0;
  if (d >= 0) {
    // Dividing by |a| keeps Root1 <= Root2 whichever way the parabola opens.
    const double dx = std::sqrt(d) / (2.0 * std::fabs(a));
    r.Root1 = r.XE - dx;
    r.Root2 = r.XE + dx;
    if (std::fabs(r.Root1) <= 1.0) ++r.RootCount;
    if (std::fabs(r.Root2) <= 1.0) ++r.RootCount;
    // Example (-0.75, -0.75, 1.25): a = 1, b = 1, roots -1.5 and 0.5; the lone root inside moves
    // into Root1, where single-root callers read it.
    if (r.Root1 < -1.0) r.Root1 = r.Root2;
  }
  return r;
}

void Low_Precision_Moon(double x, double& right_ascension, double& declination) {
  constexpr double kTwoPi = 6.283185307;
  constexpr double kArcsec = 206264.80625;
  // t counts Julian centuries from day number 36525; l0 stays in revolutions while l, ls, d and f
  // become radians.
  const double t = (x - 36525.0) / 36525.0;
  const double l0 = Frac(0.606433 + 1336.855225 * t);
  const double l = kTwoPi * Frac(0.374897 + 1325.55241 * t);
  const double ls = kTwoPi * Frac(0.993133 + 99.997361 * t);
  const double d = kTwoPi * Frac(0.827361 + 1236.853086 * t);
  const double f = kTwoPi * Frac(0.259086 + 1342.227825 * t);
  const double dl = 22640 * std::sin(l) - 4586 * std::sin(l - 2 * d) + 2370 * std::sin(2 * d) +
                    769 * std::sin(2 * l) - 668 * std::sin(ls) - 412 * std::sin(2 * f) -
                    212 * std::sin(2 * l - 2 * d) - 206 * std::sin(l + ls - 2 * d) + 192 * std::sin(l + 2 * d) -
                    165 * std::sin(ls - 2 * d) - 125 * std::sin(d) - 110 * std::sin(l + ls) +
                    148 * std::sin(l - ls) - 55 * std::sin(2 * f - 2 * d);
  const double s = f + (dl + 412 * std::sin(2 * f) + 541 * std::sin(ls)) / kArcsec;
  const double h = f - 2 * d;
  const double n = -526 * std::sin(h) + 44 * std::sin(l + h) - 31 * std::sin(h - l) - 23 * std::sin(ls + h) +
                   11 * std::sin(h - ls) - 25 * std::sin(f - 2 * l) + 21 * std::sin(f - l);
  // dl is in arcseconds and 1296000 of them make one revolution, so it is added to l0 before
  // scaling to radians.
  const double lon = kTwoPi * Frac(l0 + dl / 1296000.0);
  const double lat = (18520 * std::sin(s) + n) / kArcsec;
  const double cb = std::cos(lat);
  const double xx = cb * std::cos(lon);
  const double v = cb * std::sin(lon);
  const double w = std::sin(lat);
  // Rotation from ecliptic to equatorial axes by the cosine and sine of the obliquity.
  const double y = 0.91748 * v - 0.39778 * w;
  const double z = 0.39778 * v + 0.91748 * w;
  const double rho = std::sqrt(1.0 - z * z);
  declination = std::atan(z / rho);
  // x + rho vanishes only on the negative x axis, at right ascension pi.
  right_ascension = xx + rho == 0.0 ? kPi : 2.0 * std::atan(y / (xx + rho));
  if (right_ascension < 0) right_ascension += kTwoPi;
}

double Moon_Sin_Altitude(const TMoonSearch& search, double hours) {
  const double t = search.Search_Start + hours / 24.0;
  double ra = 0, decl = 0;
  Low_Precision_Moon(t, ra, decl);
  const double theta = Sidereal_Time(t, search.Longitude_Hours);
  // 0.2617993878 is pi / 12, turning the sidereal time in hours into radians; minus ra it is the
  // hour angle in the altitude formula.
  return search.Sin_Latitude * std::sin(decl) +
         search.Cos_Latitude * std::cos(decl) * std::cos(0.2617993878 * theta - ra);
}

void Find_Moon_Rise_Set(const TMoonSearch& search, double& rise, double& set) {
  // Rising altitude of the Moon's centre: +8' (parallax less refraction and
  // semidiameter).
  const double s0 = std::sin(0.0023271056693333);
  bool rise_found = false, set_found = false;
  rise = -1;
  set = -1;
  // Each pass fits the window hour - 1..hour + 1 and reuses y_plus as the next y_minus, so windows
  // centred at 1, 3, ... 23 cover hours 0 to 24.
  double y_minus = Moon_Sin_Altitude(search, 0) - s0;
  double hour = 1;
  do {
    const double y0 = Moon_Sin_Altitude(search, hour) - s0;
    const double y_plus = Moon_Sin_Altitude(search, hour + 1) - s0;
    const TQuadRoots q = Quad_Roots(y_minus, y0, y_plus);
    if (q.RootCount == 1) {
      // One crossing: above the horizon at the window's start means the crossing is a set.
      if (y_minus > 0) {
        set = hour + q.Root1;
        set_found = true;
      } else {
        rise = hour + q.Root1;
        rise_found = true;
      }
    } else if (q.RootCount == 2) {
      // Two crossings: a maximum above the horizon means the Moon is up between the roots and
      // rises at the smaller; a minimum means it is down between them.
      if (q.YE > 0) {
        rise = hour + q.Root1;
        set = hour + q.Root2;
      } else {
        rise = hour + q.Root2;
        set = hour + q.Root1;
      }
      rise_found = set_found = true;
    }
    y_minus = y_plus;
    hour += 2;
  } while (hour < 25 && !(rise_found && set_found));
}

void Moonrise_For_Date(int day, int month, int year, int hour, double longitude, double latitude,
                       double& rise, double& set) {
  TMoonSearch search;
  search.Search_Start = Date_To_Day(day, month, year, hour, 0, 0);
  // 15 degrees of longitude make an hour; the latitude is kept as sine and cosine so that each
  // sample reuses them.
  search.Longitude_Hours = longitude / 15.0;
  const double phi = latitude * 0.01745329252;
  search.Sin_Latitude = std::sin(phi);
  search.Cos_Latitude = std::cos(phi);
  Find_Moon_Rise_Set(search, rise, set);
}
