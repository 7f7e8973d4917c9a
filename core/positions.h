// Positions of the chart point types 1..30 at a moment: the Sun, Moon and
// planets, the true node, the mean lunar apogee, Chiron, four asteroids and
// eight hypothetical points from the Swiss Ephemeris, Proserpina and Selena
// from formulas of their own. This unit is the only caller of the
// ephemeris position routines.
#pragma once

#include <string>
#include <vector>

#include "mainvar7.h"

// Point types.
inline constexpr int kSun = 1, kMoon = 2, kProserpina = 12, kNorthNode = 13, kSouthNode = 14,
                     kSelena = 15, kLilith = 16, kLotOfFortune = 17, kCrossOfFate = 18;
inline constexpr int kPointTypeCount = 30;

// Folder of the ephemeris files (programs: the system folder).
void Set_Ephemeris_Path(const std::string& folder);

// Swiss Ephemeris body of a point type, or -1 for the types with no body
// (Proserpina, Selena, the two lots, numbers outside 1..30).
int Ephemeris_Body(int type);

// Longitude (0 <= lon < 360), declination (99 = none), daily speed and sign
// of point type `type` at day number x (UT). Types 17, 18 and numbers
// outside 1..30 compute nothing and only set the sign of the caller's
// longitude; a longitude of 360 or more gets no sign.
// Returns false when the ephemeris could not give the position (a missing
// data file, a date outside the files): the outputs then keep the caller's
// values and `error`, when given, receives the library's explanation.
bool Point_Position(int type, double x, double& lon, double& decl, double& speed, int& sign,
                    std::string* error = nullptr);

// The same into a chart entry: sets Longitude, Declination, Speed, Sign and
// marks the entry Unavailable when the ephemeris failed (clears the mark
// when it succeeded). Types without a position leave the mark alone.
bool Point_Position(int type, double x, TChartPoint& point, std::string* error = nullptr);

// Only the ecliptic longitude (0 <= lon < 360) and its daily speed of
// point type `type` at day number x (UT): one ephemeris call, for the
// searches that step a body towards a longitude. Same failure rule as
// Point_Position.
bool Point_Longitude(int type, double x, double& lon, double& speed,
                     std::string* error = nullptr);

bool Sun_Position(double x, double& lon, double& decl, double& speed, int& sign,
                  std::string* error = nullptr);
bool Moon_Position(double x, double& lon, double& decl, double& speed, int& sign,
                   std::string* error = nullptr);

// One message for the user naming the points the ephemeris could not give
// and the cause.
std::string Ephemeris_Failure_Message(const std::vector<int>& types, const std::string& cause);
