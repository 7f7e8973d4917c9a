// House cusps of the 29 house systems, with the MC, the ascendant, the
// Vertex and the local sidereal time.
//
// Systems: 0 Placidus, 1 Koch, 2 Topocentric, 3 Regiomontanus, 4 Campanus,
// 5 Morinus, 6 Meridian, 7 Porphyry, 8 Brahmagupta and 9 Medicinal (built on
// the day's sunrise and sunset), 10 equal from the ascendant, 11 equal from
// the MC, 12 equal from 0 Aries, 13..28 equal from the longitude of chart
// entry system - 13 (Sun .. Lilith).
#pragma once

#include <string>
#include <string_view>

#include "mainvar7.h"

enum class THouseStatus {
  Ok,
  High_Latitude,    // systems 0..9 beyond 65 degrees of latitude
  No_Sunrise,       // systems 8 and 9: the Sun does not rise or set that day
  Ephemeris_Error,  // a position the system needs is not available
  Bad_Place,        // the place text does not hold coordinates
  Bad_System,       // system index outside 0..28
  No_Routine        // the system cannot be built from a given MC
};

// Limit of the latitude (radians) for systems 0..9.
inline constexpr double kHighLatitudeLimit = 1.1345;

struct THouseResult {
  THouseStatus Status = THouseStatus::Ok;
  TCusps Cusps{};             // cusps 1..12; valid only when Status is Ok
  double Mc = 0.0;            // degrees
  double Asc = 0.0;           // degrees
  double Vertex = 0.0;        // degrees; set whenever the place was read
  double Sidereal_Hours = 0.0;  // local sidereal time, 0 <= h < 24
  std::string Message;        // for the user when Status is not Ok
};

// Computes without side effects. `points` gives the longitudes for systems
// 13..28 (entries 0..15).
THouseResult Compute_House_Cusps(std::string_view place_text, int system, double x,
                                 const TChartPoints& points);

// Cusps of the systems built from the RAMC alone (0..7 and 10..12) for a
// RAMC, obliquity and latitude in degrees. Other systems give Bad_System.
// No latitude limit is applied.
THouseStatus House_Cusps_From_RAMC(int system, double ramc, double obliquity, double latitude,
                                   TCusps& cusps, double& mc, double& asc, double& vertex);

// Cusps trisecting the four quadrants between the ascendant and the MC.
void Trisected_Quadrant_Cusps(double asc, double mc, TCusps& cusps);

// Whole hours, minutes and seconds of a sidereal time in hours (truncated).
void Split_Sidereal_Time(double hours, std::int32_t& hour, std::int32_t& minute,
                         std::int32_t& second);

// The house routine of a chart: cusps 1..12 and the Vertex of the place and
// moment, and the globals Sid_Hour, Sid_Min, Sid_Sec. On refusal it reports
// the reason through the notifier, returns false and leaves Cusps as they
// were: the caller must not use them. The Vertex and the sidereal time are
// set whenever the place text could be read.
bool House_Cusps(std::string_view place_text, int system, double x, const TChartPoints& points,
                 TCusps& cusps, double& vertex);

// Cusps for a chart whose MC is given (composites, profections, overlays):
// the latitude of the person's place, the obliquity of its day number, the
// RAMC of the MC. Systems 0..7 as usual, 8 the trisection of the quadrants,
// 10..12 from the ascendant, the MC and 0 Aries, 13..28 from `points` when
// given. System 9 (and 13..28 without points) cannot be built this way:
// reported and refused like a high latitude. Sets Sid_Hour, Sid_Min, Sid_Sec.
bool House_Cusps_From_MC(const TInData& person, int system, double mc, TCusps& cusps,
                         double& vertex, const TChartPoints* points = nullptr);

// House_Cusps for a chart held outside the globals: the sidereal time goes
// to the caller as hour, minute and the rest of the hour in 1/1440 hour.
bool House_Cusps_For_Chart(const TChartPoints& points, std::string_view place_text, int system,
                           double x, TCusps& cusps, double& vertex, std::int32_t& hour,
                           std::int32_t& minute, std::int32_t& remainder);

// Messages of the refusals.
inline constexpr std::string_view kHighLatitudeMessage =
    "   В высоких широтах выбранная система домов не работает.   ";
inline constexpr std::string_view kHighLatitudeMessageMc =
    "   В высоких широтах выбранная система домов не работает   ";
inline constexpr std::string_view kNoSunriseMessage =
    "   В этот день Солнце в этом месте не восходит или не заходит: выбранная система домов "
    "не работает.   ";
