// Rectification of the birth time by the trutine of Hermes. At the epoch
// (the moment of conception) the Moon stands on the natal ascendant when the
// natal Moon is waxing, on the descendant when it is waning, and the epoch's
// ascendant (waxing) or descendant (waning) stands on the natal Moon. From a
// standard pregnancy length the epoch is estimated, up to six epoch moments
// meeting the second condition are found, and for each the birth moment near
// the recorded one at which the ascendant equals the epoch Moon (waxing) or
// the point opposite it (waning).
//
// The ascendant of these searches is the trutine's own: mean sidereal time
// of the day's 0 h UT plus the sidereal hours since, and the mean obliquity.
// Every search for a moment goes through the core's crossing finder (the
// difference reduced to (-180, 180], a bracket and bisection, a bound on the
// time searched), so a fast ascendant at high latitudes is not stepped over
// and no search runs on without end.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "crossing.h"
#include "mainvar7.h"

// The ascendant (degrees 0..360) for a latitude, a RAMC and an obliquity,
// all in radians.
double Asc_From_RAMC(double latitude, double ramc, double obliquity);
// The RAMC in degrees (any multiple of 360 may remain) of a place of
// longitude `longitude` (degrees, east positive) at day number x.
double Hermes_RAMC(double longitude, double x);
// The ascendant at day number x for the place of a place text; false when
// the text holds no coordinates.
bool Asc_At(std::string_view place_text, double x, double& asc);

// The first 0 h UT after day number x (day numbers start at noon; floor, so
// that days before 1900, whose numbers are negative, are not skipped).
double Next_Midnight(double x);

// Bounds of the searches (days): the ascendant passes every degree once in
// a sidereal day; the Moon enters every sign once a month.
inline constexpr double kAscSearchDays = 1.1;
inline constexpr double kMoonSearchDays = 30.0;

// The moment near `start` at which the ascendant of the place equals
// `target`, searched in the direction of the shorter arc from `natal_asc`
// (through 0 degrees Aries when that is shorter), no further than a day.
// Not found when the place text is bad or no crossing lies there.
TCrossing Find_Asc_Time(std::string_view place_text, double natal_asc, double start, double target);

// A stay of the Moon in a sign: Entry the last ingress into the sign at or
// before T, Exit the first moment after T at which the Moon leaves it. When
// the Moon is in the sign at T this is its stay there; when it is not, the
// interval runs from the last entry before T to the first exit after T.
struct TMoonStay {
  bool Found = false;
  double Entry = 0.0;
  double Exit = 0.0;
};
TMoonStay Find_Moon_Sign_Stay(int sign, double t);
// The stay that begins with the first ingress into the sign after t.
TMoonStay Next_Moon_Sign_Stay(int sign, double t);
// The sign (1..12) of the Moon at t; 0 when the ephemeris cannot give it.
int Moon_Sign_At(double t);

// The standard pregnancy lengths of the choice, in days.
inline constexpr std::array<int, 5> kPregnancyDays = {191, 219, 246, 273, 301};

// What the trutine reads of the natal chart and the person.
struct THermesNatal {
  double Sun = 0.0, Moon = 0.0, Asc = 0.0, Desc = 0.0;  // longitudes
  int Moon_House = 0;
  int Moon_Sign = 0, Asc_Sign = 0, Desc_Sign = 0;
  std::string Coords;            // place text of the birth
  double Day_Number = 0.0;       // the recorded birth moment (UT)
  double Local_Day_Number = 0.0; // the local date and time read as a day number
};
THermesNatal Hermes_Natal(const TInData& person, const TChartPoints& points, const TCusps& cusps);

// Branch and correction of the pregnancy length from the natal Sun, Moon,
// the Moon's house, the ascendant and the descendant.
struct THermesBranch {
  bool Waxing = true;
  bool Add = true;
  double Distance = 0.0;  // D: degrees of the Moon past the ascendant or descendant
  int Correction = 0;     // K: D / 13 rounded
};
THermesBranch Hermes_Branch(double sun, double moon, int moon_house, double asc, double desc);

// Epoch moments of slots 1..6 (element 0 unused; 0 = none).
using THermesEpochs = std::array<double, 7>;
THermesEpochs Epoch_Candidates_Waxing(const THermesNatal& natal, double t0);
THermesEpochs Epoch_Candidates_Waning(const THermesNatal& natal, double t0);

struct THermesVariant {
  int Slot = 0;         // 1..6
  double Epoch = 0.0;
  double Target = 0.0;  // L: the ascendant of the variant
  double Birth = 0.0;   // the rectified birth moment (UT day number)
  double Mc = 0.0;
};

struct THermesResult {
  THermesBranch Branch;
  int Pregnancy_Days = 0;
  int Adjusted_Days = 0;
  double Epoch_Base = 0.0;  // T0
  THermesEpochs Epochs{};
  std::vector<THermesVariant> Variants;       // in the order found
  std::array<std::string, 7> Variant_Texts;   // slots 1..6 (UTF-8, glyph texts)
};

// The whole trutine for a pregnancy length N. `pump` is called between the
// main steps (the window repaints there).
THermesResult Hermes_Trutine(const THermesNatal& natal, int pregnancy_days,
                             const std::function<void()>& pump = {});

// "DD.MM.YYYY   HH:MM      <ascendant>     <MC>" of a variant (UT).
std::string Hermes_Variant_Text(const THermesVariant& v);
// Shown in a slot whose epoch was found but no birth moment near the
// recorded one.
inline constexpr std::string_view kBirthNotFound = "время рождения не найдено";
