#include "crossing.h"

#include <cmath>

#include "positions.h"
#include "time_angles.h"

namespace {

// Below this rate (degrees per day) a step by the difference over the rate
// is no longer a sensible move.
constexpr double kSmallestRate = 1e-6;
// Bisections of one bracket: halving a bracket of a hundred years 60 times
// leaves far less than a microsecond.
constexpr int kMaxBisections = 60;

// The reduced difference angle(x) - target and the counting of calls.
struct Probe {
  const TAngleFunction& angle;
  double target;
  TCrossing& result;

  bool operator()(double x, double& difference) {
    double value = 0, rate = 0;
    ++result.Calls;
    if (!angle(x, value, rate, &result.Error)) return false;
    difference = Reduced_Difference(value, target);
    return true;
  }
};

// A sign change through zero, not through the opposite point. Zero counts
// as positive, so a crossing exactly on a scan point is found once.
bool Crosses(double before, double after) {
  return (before < 0) != (after < 0) && std::fabs(before - after) < 180.0;
}

// Bisects [lo, hi], where the difference is d_lo at lo and changes sign
// before hi, until the bracket is shorter than the tolerance.
bool Bisect(Probe& probe, double lo, double d_lo, double hi, double tolerance) {
  TCrossing& r = probe.result;
  for (int pass = 0; pass < kMaxBisections && hi - lo > tolerance; ++pass) {
    const double mid = 0.5 * (lo + hi);
    double d_mid = 0;
    if (!probe(mid, d_mid)) return false;
    ++r.Passes;
    if ((d_mid < 0) == (d_lo < 0)) {
      lo = mid;
      d_lo = d_mid;
    } else {
      hi = mid;
    }
  }
  r.X = 0.5 * (lo + hi);
  r.Found = true;
  return true;
}

// Scans [from, to] and bisects each bracket; `take` receives each crossing
// and returns false to end the scan. Returns false on an ephemeris failure,
// with its cause in `failure`.
template <typename Take>
bool Scan(const TAngleFunction& angle, double target, double from, double to, double step,
          double tolerance, TCrossing& failure, int& calls, Take take) {
  if (!(step > 0) || !(to >= from)) {
    failure.Error = "Неверный интервал поиска.";
    return false;
  }
  TCrossing scan;
  Probe probe{angle, target, scan};
  double x0 = from, d0 = 0;
  ++calls;
  if (!probe(x0, d0)) {
    failure = scan;
    return false;
  }
  // A crossing exactly at the start.
  if (d0 == 0.0) {
    TCrossing c;
    c.Found = true;
    c.X = from;
    c.Calls = 1;
    if (!take(c)) return true;
  }
  const long steps = static_cast<long>(std::ceil((to - from) / step));
  for (long i = 1; i <= steps; ++i) {
    const double x1 = i == steps ? to : from + i * step;
    double d1 = 0;
    scan = TCrossing{};
    ++calls;
    if (!probe(x1, d1)) {
      failure = scan;
      return false;
    }
    if (Crosses(d0, d1)) {
      TCrossing c;
      Probe inner{angle, target, c};
      const bool ok = Bisect(inner, x0, d0, x1, tolerance);
      calls += c.Calls;
      if (!ok) {
        failure = c;
        return false;
      }
      if (!take(c)) return true;
    }
    x0 = x1;
    d0 = d1;
  }
  return true;
}

}  // namespace

double Reduced_Difference(double a, double b) {
  const double d = Norm_Angle(a - b);  // 0 <= d < 360
  return d > 180.0 ? d - 360.0 : d;
}

TAngleFunction Body_Longitude(int type) {
  return [type](double x, double& angle, double& rate, std::string* error) {
    return Point_Longitude(type, x, angle, rate, error);
  };
}

TAngleFunction Body_Separation(int type, int other) {
  return [type, other](double x, double& angle, double& rate, std::string* error) {
    double a = 0, ra = 0, b = 0, rb = 0;
    if (!Point_Longitude(type, x, a, ra, error) || !Point_Longitude(other, x, b, rb, error))
      return false;
    angle = Norm_Angle(a - b);
    rate = ra - rb;
    return true;
  };
}

TCrossing Converge_Crossing(const TAngleFunction& angle, double target, double start,
                            const TConvergeOptions& options) {
  TCrossing r;
  double x = start, value = 0, rate = 0;
  ++r.Calls;
  if (!angle(x, value, rate, &r.Error)) return r;
  while (r.Passes < options.MaxPasses) {
    const double d = r.Passes == 0 && options.Forward ? Norm_Angle(target - value)
                                                      : Reduced_Difference(target, value);
    const double by = options.FixedRate > 0 ? options.FixedRate : rate;
    if (!(std::fabs(by) >= kSmallestRate)) {
      r.Error = "Светило почти неподвижно: шаг поиска не определен.";
      return r;
    }
    const double step = d / by;
    x += step;
    ++r.Passes;
    ++r.Calls;
    if (!std::isfinite(x) || !angle(x, value, rate, &r.Error)) {
      if (r.Error.empty()) r.Error = "Поиск вышел за пределы эфемерид.";
      return r;
    }
    if (std::fabs(step) < options.Tolerance) {
      r.Found = true;
      r.X = x;
      return r;
    }
  }
  r.Error = "Поиск не сошелся за допустимое число шагов.";
  return r;
}

std::vector<TCrossing> Find_All_Crossings(const TAngleFunction& angle, double target,
                                          double from, double to, double scan_step,
                                          double tolerance) {
  std::vector<TCrossing> found;
  TCrossing failure;
  int calls = 0, counted = 0;
  // Each crossing counts the calls spent since the one before it.
  if (!Scan(angle, target, from, to, scan_step, tolerance, failure, calls,
            [&](const TCrossing& c) {
              found.push_back(c);
              found.back().Calls = calls - counted;
              counted = calls;
              return true;
            })) {
    failure.Calls = calls - counted;
    found.push_back(failure);
  }
  return found;
}

TCrossing Find_Nearest_Crossing(const TAngleFunction& angle, double target, double x,
                                double window, double scan_step, double tolerance) {
  TCrossing best;
  int calls = 0;
  for (const TCrossing& c :
       Find_All_Crossings(angle, target, x - window, x + window, scan_step, tolerance)) {
    calls += c.Calls;
    if (!c.Found) {
      best = c;
      break;
    }
    if (!best.Found || std::fabs(c.X - x) < std::fabs(best.X - x)) best = c;
  }
  if (!best.Found && best.Error.empty()) best.Error = kNoCrossingError;
  best.Calls = calls;
  return best;
}

TCrossing Find_Next_Crossing(const TAngleFunction& angle, double target, double from,
                             double limit, double scan_step, double tolerance) {
  TCrossing next;
  TCrossing failure;
  int calls = 0;
  if (!Scan(angle, target, from, from + limit, scan_step, tolerance, failure, calls,
            [&](const TCrossing& c) {
              next = c;
              return false;
            })) {
    failure.Calls = calls;
    return failure;
  }
  if (!next.Found) next.Error = kNoCrossingError;
  next.Calls = calls;
  return next;
}
