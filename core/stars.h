// Conjunctions of the chart entries 0..42 (the 30 point types, the Vertex,
// the cusps) with 73 fixed stars, their positions precessed to the chart's
// year.
#pragma once

#include <array>
#include <string_view>

#include "mainvar7.h"

inline constexpr int kStarCount = 73;

// One fixed star: number 1..73, magnitude class 1..6 (index into
// Star_Class_Orbs), ecliptic longitude for 1950 in degrees and minutes, and
// the precession in arc seconds a year; name, designation and ruling planets.
struct TStarRecord {
  int Number;
  int MagClass;
  int Deg;
  int Min;
  int AnnualSec;
  std::string_view Name;
  std::string_view Designation;
  std::string_view Rulers;
};
extern const std::array<TStarRecord, kStarCount> Star_Records;

// Orb in degrees by magnitude class 1..6 (element 0 not used).
inline constexpr std::array<double, 7> Star_Class_Orbs = {0.0, 0.5, 0.33, 0.2, 0.2, 0.2, 0.2};

// The star's text of 57 characters (UTF-8): columns 1-15 name, 17-34
// designation, 36 class digit, 39-53 ruling planets, 56-57 the number
// right-aligned; blanks elsewhere. n is 1..73.
std::string_view Star_Text(int n);

// Longitude of star n (1..73) in a calendar year, in 0..360.
double Star_Longitude(int n, int year);

// The conjunction table of a chart: every one of the 80 rows is first set to
// single blanks; then, for each entry 0..42 in order (skipping unavailable
// ones) and each star in table order, a row for every star within its
// class's orb (the boundary included): the point's name, the point's and
// the star's longitude as long zodiac texts, the star's name, designation,
// class digit, rulers and number (columns of its text), and the point
// number. At most 80 rows. Only the person's LocalYear enters the
// precession.
void Star_Conjunctions(const TChartPoints& points, const TInData& person, TStarTable& table);
