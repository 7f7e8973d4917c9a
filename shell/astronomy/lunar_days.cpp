#include "lunar_days.h"

#include <cstdio>

#include "time_angles.h"

namespace {

// Dates searched for a moonrise after a date without one: the Moon rises at
// least once a month at any latitude short of the poles.
constexpr int kMoonriseSearchDays = 31;

std::string Date_Only(double x) {
  std::string date, time;
  Day_To_Date_Text(x, date, time);
  return date;
}

// The first moonrise on the UT date of x or a later date; false when none
// is found within the search.
bool Moonrise_From_Date(double x, double longitude, double latitude, double& moment) {
  for (int i = 0; i < kMoonriseSearchDays; ++i) {
    const TCalendarMoment c = Day_To_Date(x + i);
    if (Moonrise_Moment(c.Day, c.Month, c.Year, longitude, latitude, moment)) return true;
  }
  return false;
}

}  // namespace

TLunationTable Build_Lunation_Table(int year) {
  TLunationTable t;
  TLunarPhases p = Lunar_Phases(Date_To_Day(1, 1, year, 0, 0, 0));
  for (int n = 0; n < kLunationsListed; ++n) {
    t.Phases[static_cast<std::size_t>(n)] = p;
    t.New_Moon_Table[static_cast<std::size_t>(n)] = p.New_Moon;
    p = Lunar_Phases(p.Last_Quarter + 15);
  }
  t.New_Moon_Table[kLunationsListed] = p.New_Moon;
  return t;
}

std::string Lunation_Table_Text(const TLunationTable& table) {
  std::string text = "\n\n Лун.месяц  Новолуние   Перв.четверть   Полнолуние     Третья четверть\n\n";
  for (int n = 0; n < kLunationsListed; ++n) {
    const TLunarPhases& p = table.Phases[static_cast<std::size_t>(n)];
    char number[16];
    std::snprintf(number, sizeof number, "%6d", n + 1);
    text += std::string(number) + "      " + Date_Only(p.New_Moon) + "    " + Date_Only(p.First_Quarter) +
            "     " + Date_Only(p.Full_Moon) + "     " + Date_Only(p.Last_Quarter) + "\n";
  }
  return text;
}

bool Moonrise_Moment(int day, int month, int year, double longitude, double latitude, double& moment) {
  double rise = -1, set = -1;
  Moonrise_For_Date(day, month, year, 0, longitude, latitude, rise, set);
  if (rise < 0) return false;
  moment = Date_To_Day(day, month, year, static_cast<int>(Trunc(rise)), static_cast<int>(Trunc(Frac(rise) * 60)),
                       0);
  return true;
}

TLunarDays Build_Lunar_Days(double start, double end, double longitude, double latitude, double zone_hours) {
  TLunarDays days;
  const double zone = zone_hours / 24.0;
  double moment = 0;
  // Lunar day 1: the moonrise of the new moon's date, or a later one when
  // that comes before the new moon.
  if (!Moonrise_From_Date(start, longitude, latitude, moment)) return days;
  if (moment < start && !Moonrise_From_Date(start + 1, longitude, latitude, moment)) return days;
  days.Entries[0] = {moment, moment + zone};
  for (int i = 0; i <= 28; ++i) {
    const double d = days.Entries[static_cast<std::size_t>(i)].Start + 1;
    if (d > end) break;
    if (!Moonrise_From_Date(d, longitude, latitude, moment)) break;
    days.Entries[static_cast<std::size_t>(i + 1)] = {moment, moment + zone};
    ++days.Count;
  }
  return days;
}
