// Small helpers shared by the tests of the chart routines (header only).
#pragma once

#include <swephexp.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "mainvar7.h"
#include "time_angles.h"

namespace chart_test {

// Angular distance of two longitudes, 0..180.
inline double Arc_Diff(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180.0 ? 360.0 - d : d;
}

// Ecliptic longitude of a body (SE_SUN ...) by the ephemeris library at a
// UT day number, with the data files of the build.
inline double Swe_Longitude(int body, double day_number) {
  double xx[6] = {};
  char err[AS_MAXCH] = {};
  swe_set_ephe_path(const_cast<char*>(ORVALIS_EPHE_DIR));
  swe_calc_ut(day_number + 2415020.0, body, SEFLG_SPEED, xx, err);
  return xx[0];
}

// The chart entries the library gives one body each, as the moved-chart
// oracles check them: the ten planets, Chiron, the true node and Ceres.
struct TLibraryBody {
  int entry;
  int body;
};
inline constexpr TLibraryBody kLibraryBodies[] = {
    {0, SE_SUN},     {1, SE_MOON},   {2, SE_MERCURY}, {3, SE_VENUS},      {4, SE_MARS},
    {5, SE_JUPITER}, {6, SE_SATURN}, {7, SE_URANUS},  {8, SE_NEPTUNE},    {9, SE_PLUTO},
    {10, SE_CHIRON}, {12, SE_TRUE_NODE}, {18, SE_CERES}};

// A place text for whole degrees and minutes.
inline std::string Place(int lon_deg, int lon_min, bool east, int lat_deg, int lat_min,
                         bool north) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%3d°%02d’%s  %2d°%02d’%s", lon_deg, lon_min,
                east ? "ВД" : "ЗД", lat_deg, lat_min, north ? "СШ" : "ЮШ");
  return buf;
}

// Moscow, 15 June 1990 12:30:00 local summer time (zone 3): 08:30 UT.
inline TInData Moscow_1990_Person(const std::string& sex = "M") {
  TInData p;
  p.PersonName = "Иванова Анна";
  p.DateText = "15.06.1990";
  p.TimeText = "12:30:00";
  p.PlaceName = "Москва";
  p.ZoneText = "3";
  p.SeasonFlag = "Л";
  p.Coords = Place(37, 37, true, 55, 45, true);
  p.Sex = sex;
  p.DayNumber = Date_To_Day(15, 6, 1990, 8, 30, 0);
  return p;
}

// A person born at the local moment `local` at Moscow in `zone` hours east
// (one hour more when `summer`): day number and UT fields derived, date and
// time texts set.
inline TInData Person_Born(const TCalendarMoment& local, double zone, bool summer = false) {
  TInData p;
  p.PersonName = "Проверка";
  p.PlaceName = "Москва";
  p.Coords = Place(37, 37, true, 55, 45, true);
  p.ZoneText = std::to_string(static_cast<int>(zone));
  p.ZoneHours = zone;
  p.SeasonFlag = std::string(summer ? kSummerFlag : kStandardFlag);
  p.LocalDay = local.Day, p.LocalMonth = local.Month, p.LocalYear = local.Year;
  p.LocalHour = local.Hour, p.LocalMinute = local.Minute, p.LocalSecond = local.Second;
  p.DayNumber = Date_To_Day(local.Day, local.Month, local.Year, local.Hour, local.Minute, local.Second) -
                (zone + (summer ? 1 : 0)) / 24.0;
  // A millisecond keeps 08:30:00 from reading 08:29:59 after the zone.
  Day_To_Date(p.DayNumber + 1e-8, p.UtDay, p.UtMonth, p.UtYear, p.UtHour, p.UtMinute, p.UtSecond);
  Date_To_Text(local.Day, local.Month, local.Year, local.Hour, local.Minute, local.Second, p.DateText, p.TimeText);
  return p;
}

// Day number of a UT moment by the ephemeris library.
inline double Day_Number(int day, int month, int year, double hours) {
  return swe_julday(year, month, day, hours, SE_GREG_CAL) - 2415020.0;
}

// A chart whose entries 0..42 sit at the given longitudes (others at 0),
// every entry available.
inline TChartPoints Points_At(std::initializer_list<std::pair<int, double>> entries) {
  TChartPoints p{};
  for (const auto& [e, lon] : entries) p[static_cast<std::size_t>(e)].Longitude = lon;
  return p;
}

// Settings with one orb for every point and aspect.
inline TChartSettings Uniform_Orbs(double orb, int mode = 0) {
  TChartSettings s;
  for (auto& row : s.Orbs) row.fill(orb);
  s.Orb_Mode = mode;
  return s;
}

}  // namespace chart_test
