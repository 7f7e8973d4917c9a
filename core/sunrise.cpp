#include "sunrise.h"

#include <cmath>

#include "time_angles.h"

namespace {

constexpr double kSinH0 = -0.014544410433333333;  // sin(-50')

struct TSunFix {
  double sin_phi, cos_phi, d0, lon_hours;

  // Sine of the Sun's altitude minus that of the rise altitude at hour t.
  double Altitude(double t) const {
    const double x = d0 + t / 24.0;
    const double tc = (x - 36525.0) / 36525.0;
    const double two_pi = 2.0 * kPi;
    const double m = two_pi * Frac(0.993133 + 99.997361 * tc);
    const double l = two_pi * Frac(0.7859453 + m / two_pi +
                                   (6893.0 * std::sin(m) + 72.0 * std::sin(2.0 * m) + 6191.2 * tc) /
                                       1296000.0);
    const double s = 0.39778 * std::sin(l);
    const double c = std::sqrt(1.0 - s * s);
    const double delta = std::atan(s / c);
    double alpha = 2.0 * std::atan(0.91748 * std::sin(l) / (std::cos(l) + c));
    if (alpha < 0) alpha += 6.283185307;
    const double tau = Sidereal_Time(x, lon_hours) * 0.2617993878 - alpha;
    return sin_phi * std::sin(delta) + cos_phi * std::cos(delta) * std::cos(tau) - kSinH0;
  }
};

}  // namespace

void Sun_Rise_Set(int day, int month, int year, double zone, double latitude, double longitude,
                  double& rise, double& set) {
  const double phi = latitude * 0.01745329252;
  const TSunFix sun{std::sin(phi), std::cos(phi), Date_To_Day(day, month, year, 0, 0, 0) - zone / 24.0,
                    longitude / 15.0};
  bool rises = false, sets = false;
  double y_minus = sun.Altitude(0.0);
  for (int t = 1; t < 25 && !(rises && sets); t += 2) {
    const double y0 = sun.Altitude(t);
    const double y_plus = sun.Altitude(t + 1);
    // Parabola through (-1, y-), (0, y0), (1, y+).
    const double a = (y_plus + y_minus) / 2.0 - y0;
    const double b = (y_plus - y_minus) / 2.0;
    const double xe = -b / (2.0 * a);
    const double ye = (a * xe + b) * xe + y0;
    const double disc = b * b - 4.0 * a * y0;
    int n = 0;
    double r1 = 0, r2 = 0;
    if (disc >= 0) {
      const double dx = std::sqrt(disc) / (2.0 * std::fabs(a));
      r1 = xe - dx;
      r2 = xe + dx;
      if (std::fabs(r1) <= 1.0) ++n;
      if (std::fabs(r2) <= 1.0) ++n;
      if (r1 < -1.0) r1 = r2;
    }
    if (n == 1) {
      if (y_minus < 0) {
        rise = t + r1;
        rises = true;
      } else {
        set = t + r1;
        sets = true;
      }
    } else if (n == 2) {
      if (ye < 0) {
        rise = t + r2;
        set = t + r1;
      } else {
        rise = t + r1;
        set = t + r2;
      }
      rises = sets = true;
    }
    y_minus = y_plus;
  }
  if (!rises) rise = -1.0;
  if (!sets) set = -1.0;
}
