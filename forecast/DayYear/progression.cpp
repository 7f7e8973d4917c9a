/*
 * Computes day-for-a-year progressions and the date steps of the window. Progression_Of turns a
 * forecast date into an age, an arc and the progressed UT moment. Compute_Progression then writes
 * that moment into slot 1, computes charts 1 and 2, the houses of the progressed points, and the
 * cross aspects in Aspects_4.
 */
#include "progression.h"

#include <cmath>

#include "aspects.h"
#include "chart.h"
#include "chart_houses.h"
#include "forecast_moment.h"
#include "numbers.h"

// Element 0 is empty so the month number can index the array directly.
const std::array<std::string_view, 13> Month_Abbreviations = {
    "", "янв", "фев", "мар", "апр", "мая", "июн", "июл", "авг", "сен", "окт", "ноя", "дек"};

// Any item outside 0..4, such as -1 or 5, falls back to 1 day.
int Progression_Step_Days(int item) {
  static constexpr int steps[kProgressionStepCount] = {1, 3, 7, 10, 30};
  if (item < 0 || item >= kProgressionStepCount) return steps[0];
  return steps[item];
}

TCalendarMoment Step_Progression_Date(const TCalendarMoment& date, int item, bool forwards) {
  const int step = Progression_Step_Days(item);
  // The day number is counted from noon, so shifting by whole days keeps the result away from the
  // day boundary before converting back.
  const double x = Date_To_Day(date.Day, date.Month, date.Year, 12, 0, 0) + (forwards ? step : -step);
  TCalendarMoment m = Day_To_Date(x);
  m.Hour = m.Minute = m.Second = 0;
  return m;
}

bool Progression_Year_In_Range(const TCalendarMoment& date) {
  return date.Year >= kProgressionFirstYear && date.Year <= kProgressionLastYear;
}

namespace {

// Turns an integer into its decimal text for the age, arc and date strings.
std::string Int(long long n) { return std::to_string(n); }

// The calendar moment `days` whole days and `seconds` seconds after a UT
// moment, counted in whole seconds so that no rounding of the day number can
// take a second off.
TCalendarMoment Add_To_Moment(const TInData& natal, int days, long long seconds) {
  // For example, UT 22:30:00 plus 5400 s gives s = 86400, so carry is 1 and s is 0: the next day
  // at 00:00:00.
  long long s = natal.UtHour * 3600LL + natal.UtMinute * 60LL + natal.UtSecond + seconds;
  long long carry = s / 86400;
  s %= 86400;
  const double noon = Date_To_Day(natal.UtDay, natal.UtMonth, natal.UtYear, 12, 0, 0);
  TCalendarMoment m = Day_To_Date(noon + static_cast<double>(days + carry));
  m.Hour = static_cast<int>(s / 3600);
  m.Minute = static_cast<int>(s / 60 % 60);
  m.Second = static_cast<int>(s % 60);
  return m;
}

}  // namespace

bool Progression_Of(const TCalendarMoment& date, const TInData& birth, const TInData& natal, TProgression& out) {
  // The forecast date at the birth's clock time, taken as it stands.
  const double t = Date_To_Day(date.Day, date.Month, date.Year, birth.LocalHour, birth.LocalMinute, birth.LocalSecond);
  // Age in years of 365.25 days. For example, 3652.5 days after the birth gives 10.0.
  const double age = (t - natal.DayNumber) / 365.25;
  if (age < 0) return false;
  TProgression p;
  p.Age = age;
  const long long years = static_cast<long long>(Trunc(age));
  // The leftover fraction of a year is counted in 365-day years and split into 30-day months. Age
  // 10.5 gives 10 years, 182 days, 6 months, so "10л 6м 2д".
  const long long days = static_cast<long long>(Trunc((age - static_cast<double>(years)) * 365));
  const long long months = days / 30;
  p.Age_Text = Int(years) + "л  " + Int(months) + "м  " + Int(days - 30 * months) + "д";
  // The arc: one day of life after the birth per year of age.
  const double d = Trunc(age);
  // The arc's hours, minutes and seconds come from the fractional part of the age. Age 10.5 gives
  // an arc of 10 days 12 hours 0 minutes 0 seconds.
  const double h = Trunc(Frac(age) * 24);
  const double mi = Trunc((age - d - h / 24) * 1440);
  const double s = Trunc((age - d - h / 24 - mi / 1440) * 86400);
  p.Arc_Days = static_cast<int>(d);
  p.Arc_Hours = static_cast<int>(h);
  p.Arc_Minutes = static_cast<int>(mi);
  p.Arc_Seconds = static_cast<int>(s);
  p.Arc_Text = Int(p.Arc_Days) + "д  " + Int(p.Arc_Hours) + "ч  " + Int(p.Arc_Minutes) + "м  " + Int(p.Arc_Seconds) + "с";
  // The progressed moment is the natal UT moment plus the arc.
  p.Moment = Add_To_Moment(natal, p.Arc_Days, p.Arc_Hours * 3600LL + p.Arc_Minutes * 60LL + p.Arc_Seconds);
  const TCalendarMoment& m = p.Moment;
  p.Date_Text = Int(m.Day) + " " + std::string(Month_Abbreviations[static_cast<std::size_t>(m.Month)]) + " " +
                Int(m.Year) + "  " + Int(m.Hour) + ":" + Int(m.Minute) + ":" + Int(m.Second) + " GMT";
  out = std::move(p);
  return true;
}

TProgressionResult Compute_Progression(TMainvar7& v, const TCalendarMoment& date, TProgression& out,
                                       bool natal_current) {
  // This is checked first, so a refusal touches no slot.
  if (!Unequal_House_System(v.Settings.House_System)) return TProgressionResult::Equal_Houses;
  TProgression p;
  // The clock time comes from Person_3 and the birth day number from Person_2; a date before the
  // birth touches no slot.
  if (!Progression_Of(date, v.Person_3, v.Person_2, p)) return TProgressionResult::Before_Birth;
  // The progressed record: the natal record at the progressed moment, cut
  // to the whole minute.
  Copy_Chart(v.Charts[2], v.Charts[1], v.Person_2, v.Person_1);
  TInData& r = v.Person_1;
  r.UtYear = p.Moment.Year;
  r.UtMonth = p.Moment.Month;
  r.UtDay = p.Moment.Day;
  r.UtHour = p.Moment.Hour;
  r.UtMinute = p.Moment.Minute;
  r.UtSecond = 0;
  r.DayNumber = Date_To_Day(r.UtDay, r.UtMonth, r.UtYear, r.UtHour, r.UtMinute, 0);
  const int system = v.Settings.House_System;
  // Slot 2 is recomputed unless the caller says it already matches the settings.
  if (!natal_current) Compute_Chart(v.Person_2, system, v.Settings, v.Charts[2]);
  Compute_Chart(v.Person_1, system, v.Settings, v.Charts[1]);
  // The houses and cross aspects come after both Compute_Chart calls because they read the fresh
  // points and cusps of slots 1 and 2.
  Houses_Of_Points(v.Points_1, v.Cusps_2, v.Return_Natal_Houses);
  Houses_Of_Points(v.Points_1, v.Cusps_1, v.Return_Houses);
  Cross_Aspect_Matrix_Orb_1(v.Points_1, v.Points_2, v.Aspects_4);
  out = std::move(p);
  return TProgressionResult::Computed;
}

