// Astronomy of the shell's lunar tools: the instants of the four phases of a
// lunation and the solar and lunar eclipses from the mean-lunation series
// with periodic corrections, the search for the eclipses of a period, and
// moonrise and moonset at a place from a low-precision lunar series searched
// with three-point interpolation. No windows.
//
// Times are day numbers (Julian day - 2415020). The instants of the series are
// taken as Universal Time as they stand.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Mean synodic month in days, and half of it.
inline constexpr double kSynodicMonth = 29.53058868;
inline constexpr double kHalfSynodicMonth = 14.76529434;

// Eclipse kinds (index of the kind texts).
inline constexpr std::uint8_t kEclipseNone = 0, kEclipseTotal = 1, kEclipseAnnular = 2,
                              kEclipsePartial = 3, kEclipseAnnularTotal = 4, kEclipsePenumbral = 6;

struct TLunarPhases {
  double New_Moon = 0, First_Quarter = 0, Full_Moon = 0, Last_Quarter = 0;
};

// One found eclipse.
struct TEclipseRecord {
  std::uint8_t Present = 0;  // 1 when the slot holds an eclipse
  std::uint8_t IsLunar = 0;  // 0 solar, 1 lunar
  std::uint8_t Kind = 0;     // kEclipse*
  double Time = 0;           // day number, UT
  double Position = 0;       // longitude of the Sun (solar) or the Moon (lunar), degrees
};

inline constexpr int kEclipseSlots = 15;
using TEclipseRecords = std::array<TEclipseRecord, kEclipseSlots>;

// The four phases of lunation k0 = Trunc(x / synodic month) (one less for
// negative x): its new moon lies at most about a day and a half after x.
TLunarPhases Lunar_Phases(double x);

// Kind of the solar eclipse at the new moon nearest to x; x becomes the
// instant of that new moon (also when there is no eclipse).
std::uint8_t Solar_Eclipse_At(double& x);
// Kind of the lunar eclipse at the full moon of the lunation that contains
// x; x becomes the instant of that full moon.
std::uint8_t Lunar_Eclipse_At(double& x);

// The eclipses with start <= instant < end, in time order, solar and lunar
// mixed, filled from the first slot; slots after the last found stay empty.
// The search begins half a lunation before start, so an eclipse close after
// start is not skipped. More eclipses than slots: the list stops at the last
// slot. False, with the ephemeris's explanation in `error`, when the
// position of the Sun or the Moon of a found eclipse could not be computed
// (its Position is then 0).
bool Find_Eclipses(TEclipseRecords& records, double start, double end, std::string* error = nullptr);

// The parabola through (-1, y_minus), (0, y0), (1, y_plus): its extremum
// (xe, ye) and its roots within -1..1 (root_count 0, 1 or 2; with one root it
// is root1). Three samples on a straight line give that line's root.
struct TQuadRoots {
  double XE = 0, YE = 0, Root1 = 0, Root2 = 0;
  std::uint8_t RootCount = 0;
};
TQuadRoots Quad_Roots(double y_minus, double y0, double y_plus);

// Right ascension (0..2 pi) and declination of the Moon in radians at day
// number x, from the low-precision series.
void Low_Precision_Moon(double x, double& right_ascension, double& declination);

// The moonrise search: hour 0 at Search_Start, the observer's longitude in
// hours (east positive) and the sine and cosine of the latitude.
struct TMoonSearch {
  double Search_Start = 0;
  double Longitude_Hours = 0;
  double Sin_Latitude = 0, Cos_Latitude = 1;
};

// Sine of the Moon's geometric altitude at Search_Start + hours / 24.
double Moon_Sin_Altitude(const TMoonSearch& search, double hours);
// Moonrise and moonset in hours after Search_Start within 24 hours; -1 for
// an event that does not happen.
void Find_Moon_Rise_Set(const TMoonSearch& search, double& rise, double& set);
// The same from 0 minutes of the given UT hour of a date; longitude in
// degrees east (west as 360 - x), latitude north positive.
void Moonrise_For_Date(int day, int month, int year, int hour, double longitude, double latitude,
                       double& rise, double& set);
