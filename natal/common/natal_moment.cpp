#include "natal_moment.h"

#include "shown_moment.h"

double Time_Step_Days(int item) {
  static constexpr double steps[kTimeStepCount] = {1.0 / 2880, 1.0 / 1440, 1.0 / 288,
                                                   1.0 / 144,  1.0 / 72,   1.0 / 24};
  if (item < 0 || item >= kTimeStepCount) return steps[1];
  return steps[item];
}

double Local_Day_Number(const TCalendarMoment& m) {
  return Date_To_Day(m.Day, m.Month, m.Year, m.Hour, m.Minute, m.Second);
}

TCalendarMoment Step_Local_Moment(const TCalendarMoment& local, int item, bool forwards) {
  const double d = Time_Step_Days(item);
  double t = Local_Day_Number(local);
  t = forwards ? t + d + kStepGuard : t - d + kStepGuard;
  return Day_To_Date(t);
}

std::string Moment_Date_Text(const TCalendarMoment& m) {
  return Two_Digits(m.Day) + "." + Two_Digits(m.Month) + "." + Four_Digit_Year(m.Year);
}

std::string Moment_Time_Text(const TCalendarMoment& m) {
  return Two_Digits(m.Hour) + ":" + Two_Digits(m.Minute) + ":" + Two_Digits(m.Second);
}

void Set_Local_Moment(TInData& person, const TCalendarMoment& local) {
  person.LocalDay = local.Day;
  person.LocalMonth = local.Month;
  person.LocalYear = local.Year;
  person.LocalHour = local.Hour;
  person.LocalMinute = local.Minute;
  person.LocalSecond = local.Second;
  double x = Local_Day_Number(local) - person.ZoneHours / 24.0;
  if (person.SeasonFlag == kSummerFlag) x -= 1.0 / 24.0;
  person.DayNumber = x;
  // Read to the nearest second, so 08:30:00 does not show as 08:29:59 after
  // the zone arithmetic.
  const TCalendarMoment ut = Day_To_Nearest_Second(x);
  person.UtDay = ut.Day;
  person.UtMonth = ut.Month;
  person.UtYear = ut.Year;
  person.UtHour = ut.Hour;
  person.UtMinute = ut.Minute;
  person.UtSecond = ut.Second;
  person.DateText2 = Moment_Date_Text(ut);
  person.TimeText2 = Moment_Time_Text(ut);
}

bool Valid_Moment(const TCalendarMoment& m) {
  if (m.Month < 1 || m.Month > 12 || m.Day < 1 || m.Day > 31) return false;
  if (m.Hour < 0 || m.Hour > 23 || m.Minute < 0 || m.Minute > 59 || m.Second < 0 || m.Second > 59)
    return false;
  if (m.Year == 0) return false;  // historical years: 1 BC is -1
  // The calendar conversion counts an impossible day on into the next month
  // (31.02 -> 03.03) and skips the days the Gregorian reform dropped: a day
  // that does not come back as itself does not exist.
  const TCalendarMoment back = Day_To_Date(Date_To_Day(m.Day, m.Month, m.Year, 12, 0, 0));
  return back.Day == m.Day && back.Month == m.Month && back.Year == m.Year;
}

const std::array<const char*, 6> Moment_Field_Names = {"День", "Месяц", "Год", "Час", "Мин", "Сек"};
