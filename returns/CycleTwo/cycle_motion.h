// The computation of the slow-body cycle program: the body's longitudes
// over the 20-year and the 2-year plot, the sign and degree of a plotted
// longitude, the aspect to the natal position under a click, and the exact
// moment of that aspect next to the clicked date.
#pragma once

#include <array>
#include <string>
#include <vector>

// The bodies of the program's list, in its order: Jupiter, Saturn, Uranus,
// Neptune, Pluto, Chiron and the (true) north node.
inline constexpr std::array<int, 7> kCycleTwoBodies = {6, 7, 8, 9, 10, 11, 13};

// 20 years of 7305 days in 300 steps; two years of 730.5 days in 200 steps.
inline constexpr int kLongSteps = 300;
inline constexpr double kLongStep = 7305.0 / kLongSteps;
inline constexpr int kShortSteps = 200;
inline constexpr double kShortStep = 730.5 / kShortSteps;
// A step of the curve longer than this (pixels) is a pass through 0 Aries
// or out of the plotted sign: the pen moves without drawing.
inline constexpr int kJumpPixels = 30;

// The aspect offsets (degrees from the natal position) drawn as levels and
// tested at a click, in their order.
inline constexpr std::array<int, 8> kLevelOffsets = {0, 60, 90, 120, 180, -60, -90, -120};
inline constexpr std::array<int, 9> kClickOffsets = {0, 60, 90, 120, 180, -60, -90, -120, -180};
// A click names an aspect when the body is within this of it (degrees).
inline constexpr double kCycleTwoClickOrb = 1.0;
// The exact moment is looked for this many days either side of the click.
inline constexpr double kAspectWindow = 12.0;
// The search scans at this step (days): shorter than the time between two
// crossings of a target by any of the bodies, the true node's short
// swings included.
inline constexpr double kAspectScanStep = 0.5;
// The moment is refined to this (days): under a tenth of a second.
inline constexpr double kAspectTolerance = 1e-6;

// Longitudes of `planet` at start + k x step for k = 0..steps. On an
// ephemeris failure Ok is false and Error says why (the longitudes computed
// before it are kept).
struct TMotionCurve {
  std::vector<double> Longitudes;
  bool Ok = true;
  std::string Error;
};
TMotionCurve Motion_Curve(int planet, double start, double step, int steps);

// The sign (1 for 0 <= x < 30 ...) and the degrees within it of a
// longitude x >= 0; x of 360 or more gives sign 13 or more.
int Sign_Of_Longitude(double x, double& degrees);

// The offset whose target (natal + offset) the body at `longitude` is
// within the click orb of, the difference taken the shorter way round; of
// several, the last in the order of kClickOffsets (-180 over 180). False
// when there is none.
bool Click_Aspect(double natal, double longitude, int& offset);

// The moment (UT day number) at which `planet` reaches natal + offset, the
// crossing nearest to `click` within the search window. Retrograde
// crossings are found like direct ones; a crossing through 0 Aries too.
struct TAspectMoment {
  bool Found = false;
  double X = 0.0;
  int Calls = 0;        // positions taken from the ephemeris
  bool Ephemeris_Failed = false;
  std::string Error;    // for the user when nothing was found
};
TAspectMoment Find_Aspect_Moment(int planet, double natal, int offset, double click);

// The words of the found aspect in the result list: "Обращение ",
// "Секстиль ", "Квадратура ", "Тригон ", "Оппозиция".
std::string Aspect_Word(int offset);
