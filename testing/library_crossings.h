// An independent crossing search for the tests of the searches: the
// library's own positions (swe_calc_ut) scanned at a fine step and each
// sign change of the reduced difference bisected far below a second.
#pragma once

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <vector>

#include "time_angles.h"

namespace library_crossings {

// Longitude of the library's `body` (its opposite point when `south`)
// minus `target` at day number x (UT), reduced to (-180, 180].
inline double Library_Difference(int body, bool south, double x, double target) {
  double r[6];
  char serr[AS_MAXCH];
  EXPECT_GE(swe_calc_ut(x + kJulianDayOffset, body, SEFLG_SWIEPH, r, serr), 0) << serr;
  double d = std::fmod(r[0] + (south ? 180.0 : 0.0) - target + 720.0, 360.0);
  return d > 180 ? d - 360 : d;
}

// Every day number in [from, to] at which the body passes `target`.
inline std::vector<double> Library_Crossings(int body, bool south, double target, double from, double to,
                                             double step) {
  std::vector<double> found;
  double x0 = from, d0 = Library_Difference(body, south, x0, target);
  for (double x1 = from + step; x1 <= to; x1 += step) {
    const double d1 = Library_Difference(body, south, x1, target);
    if ((d0 < 0) != (d1 < 0) && std::fabs(d0 - d1) < 180) {
      double lo = x0, hi = x1, dl = d0;
      while (hi - lo > 1e-8) {
        const double m = 0.5 * (lo + hi), dm = Library_Difference(body, south, m, target);
        if ((dm < 0) == (dl < 0)) {
          lo = m;
          dl = dm;
        } else {
          hi = m;
        }
      }
      found.push_back(0.5 * (lo + hi));
    }
    x0 = x1;
    d0 = d1;
  }
  return found;
}

}  // namespace library_crossings
