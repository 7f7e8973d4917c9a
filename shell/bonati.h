// Rectification aids of the Hamburg school, Bonatti and the Gerich number.
//
// Hamburg school: from the first marriage, a significator of marriage is
// moved back by an arc proportional to the part of the year between the
// birthday and the wedding; the MC of the birth is taken to stand in the
// resulting degree, and the birth moment near the recorded one giving that
// MC at the marriage place is found in four passes (the sidereal difference
// applied as solar hours, reduced to +-12 hours so that a target just past
// 0 h sidereal time is not reached by going round the whole day). A second
// variant puts the MC in the neighbouring sign when the degree lies more
// than 15 degrees from the MC's own.
// Bonatti: the midpoints of the Sun with the Moon and Mercury .. Pluto.
// Gerich: two derived midpoints of the Sun, the Moon and Saturn.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "mainvar7.h"

// Midpoint on the shorter arc in whole degrees G, minutes N, sign S (1..12)
// and the degree within the sign.
struct TMidpointParts {
  double M = 0.0;
  int G = 0, N = 0, S = 1, Sign_Degree = 0;
};
TMidpointParts Midpoint_Parts(double x, double y);

// Days of a common year before each month 1..12 (element 0 unused).
inline constexpr std::array<int, 13> Days_Before_Month = {0,   0,   31,  59,  90,  120, 151,
                                                          181, 212, 243, 273, 304, 334};
// Day of the year of a record's local moment less its zone and summer hour.
double Day_Of_Year(const TInData& record, bool summer);
// Years from the birth's to the marriage's (both included) divisible by 4;
// 0 when the marriage year is earlier.
int Leap_Count(int birth_year, int marriage_year);
// The arc in degrees: the days from the birthday to the wedding (plus the
// leap count, plus a year when negative) times 30/365.
double Hamburg_Arc(const TInData& birth, bool birth_summer, const TInData& marriage, bool marriage_summer);
// Point number of the significator of marriage: a man the Moon (Sun in
// houses 1..6) or Venus, a woman Mars or the Sun, any other sex the Sun.
int Marriage_Significator(const std::string& sex, int sun_house);
// Right ascension in hours of an ecliptic longitude, for the fixed obliquity.
inline constexpr double kHamburgObliquity = 0.40910178825;  // radians
double Right_Ascension_Hours(double longitude);
// The correction in hours from the actual to the target sidereal time,
// reduced to (-12, 12].
double Sidereal_Correction_Hours(double target_hours, double actual_hours);

struct THamburgVariant {
  double C = 0.0;            // the rectified birth moment (UT day number)
  double Target_Mc = 0.0;    // the MC of the last pass
  double Asc_Marriage = 0.0; // ascendant of C at the marriage place
  double Asc_Birth = 0.0;    // ascendant and MC of C at the birth place
  double Mc_Birth = 0.0;
};

struct THamburgResult {
  bool Ok = false;           // false: the houses of a place cannot be cast
  double Arc = 0.0;
  bool Second_Needed = false;
  THamburgVariant First, Second;
};

// The Hamburg calculation for the natal record (its place, zone, season
// flag and day number) and the marriage record (local date and time, zone,
// season flag "L" summer / "Z" winter, the marriage place text). Where the
// houses of the marriage or the birth place cannot be cast (beyond the polar
// circle) the core's message says why and no result is given.
THamburgResult Hamburg_Rectify(const TInData& natal, const TInData& marriage);

// "d.m.y      h час. m мин. GMT" of a day number (no leading zeros).
std::string Hamburg_Date_Text(double x);

// Bonatti: nine lines " ☉/<point>  <degree><sign><minutes>" (glyph font).
std::vector<std::string> Bonati_Lines(const TChartPoints& natal);
// Gerich: the two points in whole degrees.
std::array<double, 2> Gerich_Points(const TChartPoints& natal);
std::vector<std::string> Gerich_Lines(const TChartPoints& natal);
