/*
 * Runs the return searches on the core's crossing finder and turns each result into a
 * TReturnSearch, adding the out-of-range message when nothing was found. The solar search and the
 * single lunar search each call Converge_Crossing once. The year list chains fourteen forward
 * lunar searches, each starting a fixed number of days after the return before it.
 * Set_Return_Moment and Compute_Return_Chart then fill the record and the chart slots for a found
 * moment, and the year parsers check the user's text before any search runs.
 */
#include "return_search.h"

#include <cerrno>
#include <cstdlib>

#include "aspects.h"
#include "chart.h"
#include "chart_houses.h"
#include "crossing.h"
#include "positions.h"
#include "time_angles.h"

namespace {

// Days from one lunar return to the start of the search for the next:
// less than the shortest lunar month.
constexpr double kLunarRestart = 25.0;

const char* const kOutsideEphemeris =
    "Дата вне диапазона файлов эфемерид: выберите другой год.";

TReturnSearch From_Crossing(const TCrossing& c) {
  TReturnSearch r;
  r.Found = c.Found;
  r.X = c.X;
  r.Passes = c.Passes;
  r.Calls = c.Calls;
  // The user's error always starts with the out-of-range sentence; the finder's own text is added
  // on a new line only when it has one.
  if (!c.Found) r.Error = std::string(kOutsideEphemeris) + (c.Error.empty() ? "" : "\n" + c.Error);
  return r;
}

}  // namespace

TReturnSearch Find_Solar_Return(double natal_sun, int day, int month, int year) {
  const double start =
      Date_To_Day(day, month, year, kReturnStartHour, kReturnStartMinute, kReturnStartSecond);
  TConvergeOptions o;
  o.FixedRate = 1.0;  // one degree of difference taken as one day
  o.Tolerance = kSolarTolerance;
  o.MaxPasses = 30;
  return From_Crossing(Converge_Crossing(Body_Longitude(kSun), natal_sun, start, o));
}

TReturnSearch Find_Lunar_Return(double natal_moon, double x) {
  TConvergeOptions o;
  o.Tolerance = kLunarTolerance;  // steps by the Moon's own speed
  o.MaxPasses = 30;
  return From_Crossing(Converge_Crossing(Body_Longitude(kMoon), natal_moon, x, o));
}

void Clear_Lunar_Returns(TLunarReturns& rows) {
  // The loop includes element 0, so the unused slot is also emptied and numbered 0.
  for (int i = 0; i <= kLunarRows; ++i) {
    rows[i] = TLunarReturnRow{};
    rows[i].Number = i;
  }
}

TReturnSearch List_Lunar_Returns(double natal_moon, int year, TLunarReturns& rows) {
  Clear_Lunar_Returns(rows);
  TReturnSearch total;
  double x = Date_To_Day(1, 1, year, 0, 0, 0);
  TConvergeOptions o;
  o.Tolerance = kLunarTolerance;
  o.Forward = true;  // the first return at or after the start
  o.MaxPasses = 30;
  for (int i = 1; i <= kLunarRows; ++i) {
    const TReturnSearch r =
        From_Crossing(Converge_Crossing(Body_Longitude(kMoon), natal_moon, x, o));
    // Costs are added before the Found check, so a list that stops early still reports the
    // ephemeris calls spent on the failed row.
    total.Calls += r.Calls;
    total.Passes += r.Passes;
    if (!r.Found) {
      total.Error = r.Error;
      return total;
    }
    TLunarReturnRow& row = rows[i];
    const TCalendarMoment m = Day_To_Date(r.X);
    row.Day = m.Day;
    row.Month = m.Month;
    row.Year = m.Year;
    std::string time_text;
    Day_To_Date_Text(r.X, row.DateText, time_text);
    row.X = r.X;
    row.Filled = true;
    // Restarting past the return just found lets the forward search skip it. For example, a return
    // at day 100.0 starts the next search at 125.0, before the following return.
    x = r.X + kLunarRestart;
  }
  total.Found = true;
  // The summary's moment is row 1, the first return of the year.
  total.X = rows[1].X;
  return total;
}

void Set_Return_Moment(TInData& record, double x, bool summer) {
  record.DayNumber = x;
  Day_To_Date_Text(x, record.DateText, record.TimeText);
  record.SeasonFlag = std::string(summer ? kSummerFlag : kStandardFlag);
  // Local time adds the zone in days and one more hour in summer. For example, x = 100.5 with
  // ZoneHours 3 and summer gives 100.5 + 0.125 + 0.041667 = 100.666667. DateText and TimeText stay
  // in UT.
  const TCalendarMoment local = Day_To_Date(x + record.ZoneHours / 24.0 + (summer ? 1.0 / 24.0 : 0.0));
  record.LocalDay = local.Day;
  record.LocalMonth = local.Month;
  record.LocalYear = local.Year;
  record.LocalHour = local.Hour;
  record.LocalMinute = local.Minute;
  record.LocalSecond = local.Second;
}

bool Compute_Return_Chart(TMainvar7& g) {
  const bool houses = Compute_Chart(g.Person_1, g.Settings.House_System, g.Settings, g.Charts[1]);
  Cross_Aspect_Matrix(g.Points_1, g.Points_2, g.Aspects_3);
  // A refused house system clears the return's cusps, so its points lie in
  // no house of their own; the natal cusps still place them.
  Houses_Of_Points(g.Points_1, g.Cusps_1, g.Return_Houses);
  Houses_Of_Points(g.Points_1, g.Cusps_2, g.Return_Natal_Houses);
  // A refused house system is reported only through this result; the aspect and house arrays above
  // are filled either way.
  return houses;
}

bool Parse_Year_Field(const std::string& text, const std::string& field_name, int& year, std::string& error) {
  std::size_t b = text.find_first_not_of(" \t");
  std::size_t e = text.find_last_not_of(" \t");
  // Blanks and tabs are trimmed at both ends, and text that is all blanks becomes empty and is
  // refused.
  const std::string t = b == std::string::npos ? "" : text.substr(b, e - b + 1);
  char* end = nullptr;
  // errno is cleared so that ERANGE can only come from this strtol call.
  errno = 0;
  const long v = t.empty() ? 0 : std::strtol(t.c_str(), &end, 10);
  // " 2024 " passes. "2024a" fails because end stops at the letter, and "100000" fails the
  // five-digit bound.
  if (t.empty() || *end != '\0' || errno == ERANGE || v < -99999 || v > 99999) {
    error = "Поле \"" + field_name + "\": год должен быть целым числом.";
    return false;
  }
  year = static_cast<int>(v);
  return true;
}

bool Parse_Return_Year(const std::string& text, int birth_year, const std::string& field_name,
                       int& year, std::string& error) {
  int v = 0;
  if (!Parse_Year_Field(text, field_name, v, error)) return false;
  // The birth year itself is accepted; only earlier years are refused.
  if (v < birth_year) {
    error = "Поле \"" + field_name + "\": год не может быть раньше года рождения (" +
            std::to_string(birth_year) + ").";
    return false;
  }
  year = v;
  return true;
}
