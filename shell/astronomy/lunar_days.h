// The lunations of a year and the lunar days of a lunation at a place: each
// lunar day begins at a moonrise.
#pragma once

#include <array>
#include <string>

#include "lunar_astronomy.h"

inline constexpr int kLunationsListed = 14;

// The 14 lunations that begin with the one in progress on 1 January of the
// year: their phases, and the new moons of lunations 1 to 15 (the 15th only
// closes the 14th).
struct TLunationTable {
  std::array<TLunarPhases, kLunationsListed> Phases{};
  std::array<double, kLunationsListed + 1> New_Moon_Table{};
};
TLunationTable Build_Lunation_Table(int year);
// The rows of the lunation table as the window shows them (UTF-8), with the
// heading and blank lines before them.
std::string Lunation_Table_Text(const TLunationTable& table);

struct TLunarDayEntry {
  double Start = 0;       // day number (UT) of the moonrise
  double LocalStart = 0;  // Start + zone hours / 24
};
inline constexpr int kLunarDaySlots = 33;
struct TLunarDays {
  std::array<TLunarDayEntry, kLunarDaySlots> Entries{};
  // Lunar days listed; day j runs from entry j - 1 to entry j.
  int Count = 0;
};

// The moonrise of a UT calendar date to the whole minute below, or false
// when the Moon does not rise that day.
bool Moonrise_Moment(int day, int month, int year, double longitude, double latitude, double& moment);

// The lunar days of the lunation from new moon `start` to new moon `end`.
// The first begins at the first moonrise after `start`; each following one
// at the moonrise of the date a day after the previous beginning, or, on a
// date without a moonrise, at the next moonrise after it (beyond the polar
// circles the Moon may stay below the horizon for days). Beginnings later
// than a day before `end` close the list; at most 29 days.
TLunarDays Build_Lunar_Days(double start, double end, double longitude, double latitude, double zone_hours);
