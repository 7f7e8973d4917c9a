/*
 * Computes the Ascendant from a RAMC and builds the daily table for a return. For each of the 365
 * rows it shifts the return's local date by that many days and advances the chart's sidereal time
 * by a fixed step per day. That time becomes a RAMC in radians, which gives the Ascendant, its
 * zodiac text and its aspects to the return and natal points. Row 0 is reset to defaults and is
 * never filled.
 */
#include "daily_ascendant.h"

#include <cmath>

#include "cast_points.h"

namespace {

// The only aspect angles tested.
constexpr int kTableAngles[] = {0, 30, 45, 60, 90, 120, 135, 150, 180};

// Latitude of the place text in radians (0 when it cannot be read).
double Latitude_Of(const std::string& coords) {
  double lon = 0, lat = 0;
  // A place text that cannot be read gives latitude 0, the equator, instead of failing.
  if (!Parse_Place_Text(coords, lon, lat)) return 0.0;
  return lat * kDegToRad;
}

// The cusps and lots of a chart without houses were never cast: no aspect.
void Append_Aspects(double asc, const TChartPoints& points, const char* mark, std::string& text) {
  for (int e = 1; e <= 43; ++e) {
    // Entries 1..43 skip points 19..30 and any point that was not cast, leaving points 1..18,
    // point 31 and cusps 32..43.
    if ((e > 18 && e < 31) || !Is_Cast(points[e - 1])) continue;
    for (const int angle : kTableAngles) {
      // An aspect counts only when the test with a 1-degree orb returns the very angle being
      // tried.
      if (Test_Aspect_Angle(angle, points[e - 1].Longitude, asc, 1.0) != angle) continue;
      text += "  ";
      text += Glyph_Text(Aspect_Glyphs[angle]);
      // Cusps are written by number: entry 35 gives "4".
      text += e <= 31 ? Glyph_Text(Point_Glyphs[e]) : std::to_string(e - 31);
      text += mark;
    }
  }
}

}  // namespace

double Ascendant_Of_RAMC(double latitude, double ramc, double obliquity) {
  const double f = -std::sin(ramc) * std::cos(obliquity) - std::sin(obliquity) * std::tan(latitude);
  // atan2 keeps the quadrant also where f vanishes: 90 degrees for a
  // positive cosine of the RAMC, 270 for a negative one.
  return Norm_Angle(std::atan2(std::cos(ramc), f) / kDegToRad);
}

std::string Ascendant_Aspect_Text(double asc, const TChartPoints& return_points,
                                  const TChartPoints& natal_points) {
  std::string text;
  Append_Aspects(asc, return_points, "с", text);
  Append_Aspects(asc, natal_points, "р", text);
  return text;
}

void Daily_Ascendant_Table(const TInData& record, std::int32_t sid_hour, std::int32_t sid_min,
                           std::int32_t sid_sec, const TChartPoints& return_points,
                           const TChartPoints& natal_points, TDailyAscendantTable& table) {
  const double latitude = Latitude_Of(record.Coords);
  const double eps = Obliquity(record.DayNumber);
  // Example: 6 h 30 m 0 s gives 6.5 hours.
  const double sidereal = sid_hour + sid_min / 60.0 + sid_sec / 3600.0;
  table[0] = TDailyAscendantRow{};
  for (int i = 1; i <= kDailyAscendantRows; ++i) {
    TDailyAscendantRow& row = table[i];
    row.Date = Shift_Date(record.LocalDay, record.LocalMonth, record.LocalYear, record.LocalHour,
                          record.LocalMinute, record.LocalSecond, i, 0, 0, 0);
    std::string time_text;
    Date_To_Text(row.Date.Day, row.Date.Month, row.Date.Year, 0, 0, 0, row.DateText, time_text);
    row.DateText = " " + row.DateText;
    // Example: sidereal 20.0 at row 100 adds 102 × 0.065555 = 6.68661, giving 26.68661, which
    // wraps to 2.68661.
    double s = (i + kAdvanceLead) * kSiderealAdvance + sidereal;
    if (s >= 24.0) s -= 24.0;
    // Hours become radians at 15 degrees an hour: 2.68661 h is about 40.3 degrees, or 0.7033 rad.
    row.Ramc = s * 2.0 * kPi / 24.0;
    row.Ascendant = Ascendant_Of_RAMC(latitude, row.Ramc, eps);
    std::string short_text, long_text;
    Lon_To_Zodiac_Text(row.Ascendant, short_text, long_text);
    row.AscText = " " + long_text;
    row.AspectText = Ascendant_Aspect_Text(row.Ascendant, return_points, natal_points);
  }
}
