// The Ascendant of a sidereal angle, and the table that follows the
// Ascendant of a solar return through the year after it: one row a day,
// the sidereal time of the return chart advanced by a fixed amount a day,
// with the aspects of that Ascendant to the return and the natal points.
#pragma once

#include <array>
#include <string>

#include "mainvar7.h"
#include "time_angles.h"

// Longitude of the Ascendant in degrees (0..360) for a latitude, a RAMC and
// an obliquity, all in radians. Where the denominator of the tangent
// vanishes the Ascendant lies at 90 or 270 degrees, on the side the RAMC
// gives.
double Ascendant_Of_RAMC(double latitude, double ramc, double obliquity);

inline constexpr int kDailyAscendantRows = 365;
// Sidereal hours added per day, and the days of advance before row 1.
inline constexpr double kSiderealAdvance = 0.065555;
inline constexpr int kAdvanceLead = 2;

struct TDailyAscendantRow {
  TCalendarMoment Date;    // the return's local moment plus i days
  double Ramc = 0.0;       // radians
  double Ascendant = 0.0;  // degrees
  std::string DateText;    // " DD.MM.YYYY"
  std::string AscText;     // " " + the long zodiac text (glyph font)
  std::string AspectText;  // the aspects (glyph font)
};
using TDailyAscendantTable = std::array<TDailyAscendantRow, kDailyAscendantRows + 1>;

// Rows 1..365 for the return record (its place and local moment), the
// sidereal time of its chart and the two charts' points.
void Daily_Ascendant_Table(const TInData& record, std::int32_t sid_hour, std::int32_t sid_min,
                           std::int32_t sid_sec, const TChartPoints& return_points,
                           const TChartPoints& natal_points, TDailyAscendantTable& table);

// The aspect text of one Ascendant: for the return chart then the natal
// chart, points 1..18, the further angle and the cusps I..XII, each aspect
// of 0, 30, 45, 60, 90, 120, 135, 150, 180 within 1 degree written as two
// blanks, the aspect glyph, the point glyph (the cusp number for a cusp)
// and "с" (return) or "р" (natal).
std::string Ascendant_Aspect_Text(double asc, const TChartPoints& return_points,
                                  const TChartPoints& natal_points);
