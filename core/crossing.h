// The one crossing finder of the return and cycle searches: the moment at
// which an angle that moves with time (a body's longitude, or its distance
// from another body) reaches a value, modulo 360 degrees.
//
// The difference between the angle and its target is always taken reduced
// to (-180, 180], so a target near 0 degrees Aries is no special case.
// Two ways to find a crossing:
// - Converge_Crossing steps from a start moment by the remaining difference
//   divided by a rate (a fixed rate, e.g. one degree a day for the Sun, or
//   the body's own speed at each pass) until the step just applied is below
//   the time tolerance; it lands on the crossing next to the start. It
//   serves the fast bodies, which never stand still.
// - Bracketed searches scan an interval at a step shorter than the time
//   between two crossings or two stations of the body, and bisect each
//   bracket where the difference changes sign through zero (not through
//   the opposite point). They serve slow bodies, which may be retrograde
//   and cross the same longitude three times, and the lunar node.
// Every search caps its passes and reports an ephemeris failure (a date
// outside the ephemeris files) instead of a moment.
#pragma once

#include <functional>
#include <string>
#include <vector>

// An angle in degrees and its rate in degrees per day at day number x (UT).
// Returns false, with the cause in `error` when given, where the ephemeris
// cannot give it.
using TAngleFunction =
    std::function<bool(double x, double& angle, double& rate, std::string* error)>;

// Longitude of chart point type `type` (1..30).
TAngleFunction Body_Longitude(int type);
// Longitude of `type` minus longitude of `other` (the aspect the two form).
TAngleFunction Body_Separation(int type, int other);

// a - b reduced to (-180, 180].
double Reduced_Difference(double a, double b);

struct TCrossing {
  bool Found = false;
  double X = 0.0;      // day number (UT) of the crossing
  int Passes = 0;      // steps or bisections taken
  int Calls = 0;       // evaluations of the angle (ephemeris calls)
  std::string Error;   // why nothing was found
};

struct TConvergeOptions {
  // Stop once the step just applied is smaller than this (days).
  double Tolerance = 1e-6;
  // > 0: a step is the difference divided by this many degrees per day;
  // 0: divided by the angle's own rate at that pass.
  double FixedRate = 0.0;
  // The first difference is taken in [0, 360): the search only moves
  // forwards, to the first crossing after the start.
  bool Forward = false;
  int MaxPasses = 60;
};

// Steps from `start` to the moment the angle equals `target` (mod 360).
// Not found when the passes run out, when the rate at a pass is too small
// to divide by, or on an ephemeris failure.
TCrossing Converge_Crossing(const TAngleFunction& angle, double target, double start,
                            const TConvergeOptions& options = {});

// Every crossing of `target` in [from, to], in time order, scanning at
// `scan_step` days and bisecting to `tolerance` days. A crossing at which
// the angle only touches the target and turns back (a station exactly on
// it) may be missed. On an ephemeris failure the result holds the
// crossings found before it and one last entry, not found, with the error.
std::vector<TCrossing> Find_All_Crossings(const TAngleFunction& angle, double target,
                                          double from, double to, double scan_step,
                                          double tolerance = 1e-6);

// The error of a search that ran without an ephemeris failure and met no
// crossing.
inline constexpr const char* kNoCrossingError = "Нет пересечения в заданном интервале.";

// The crossing nearest to x within x - window .. x + window.
TCrossing Find_Nearest_Crossing(const TAngleFunction& angle, double target, double x,
                                double window, double scan_step, double tolerance = 1e-6);

// The first crossing at or after `from`, looking no further than `limit`
// days ahead.
TCrossing Find_Next_Crossing(const TAngleFunction& angle, double target, double from,
                             double limit, double scan_step, double tolerance = 1e-6);
