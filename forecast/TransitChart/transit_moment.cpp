/*
 * Prepares the transit record from the local moment entered in the window and moves it by time
 * steps. It then computes the transit chart, its houses among both charts' cusps and the cross
 * aspects against the natal slot. Set_Transit_Record has to come first, because
 * Move_Transit_Record reuses the zone hours and season flag it stored. Compute_Transit_Chart reads
 * Person_1 and the natal points and cusps already in place.
 */
#include "transit_moment.h"

#include "aspects.h"
#include "chart.h"
#include "chart_houses.h"
#include "natal_moment.h"
#include "numbers.h"

double Transit_Step_Days(int item) {
  // Steps in days: 5/1440 is 5 minutes, and 6/24 is 6 hours.
  static constexpr double steps[kTransitStepCount] = {5.0 / 1440, 10.0 / 1440, 30.0 / 1440,
                                                      1.0 / 24,   6.0 / 24,    12.0 / 24};
  // An item outside 0..5 falls back to the 5-minute step.
  if (item < 0 || item >= kTransitStepCount) return steps[0];
  return steps[item];
}

TCalendarMoment Step_Transit_Moment(const TCalendarMoment& local, int item, bool forwards) {
  const double step = Transit_Step_Days(item);
  // The guard is added after the sign is applied, so a backward step gets the same forward nudge
  // as a forward one.
  const double t = Local_Day_Number(local) + (forwards ? step : -step) + kStepGuard;
  return Day_To_Date(t);
}

bool Transit_Year_In_Range(const TCalendarMoment& m) {
  return m.Year >= kTransitFirstYear && m.Year <= kTransitLastYear;
}

namespace {

void Set_Local_Texts(TInData& person, const TCalendarMoment& local) {
  person.DateText = Moment_Date_Text(local);
  person.TimeText = Moment_Time_Text(local);
}

}  // namespace

bool Set_Transit_Record(TInData& person, const TCalendarMoment& local, bool summer, std::string& error) {
  double zone = 0;
  // The zone is parsed before anything is assigned, so on failure every field of person stays as
  // it was.
  if (!Parse_Double(person.ZoneText, zone)) {
    error = "Часовой пояс города \"" + person.ZoneText + "\" не является числом.";
    return false;
  }
  person.ZoneHours = zone;
  person.SeasonFlag = std::string(summer ? kSummerFlag : kStandardFlag);
  person.PersonName = std::string(kTransitPersonName);
  Set_Local_Texts(person, local);
  Set_Local_Moment(person, local);
  return true;
}

void Move_Transit_Record(TInData& person, const TCalendarMoment& local) {
  Set_Local_Texts(person, local);
  Set_Local_Moment(person, local);
}

bool Compute_Transit_Chart(TMainvar7& v) {
  // The whole-chart routine already leaves the transit chart's own aspect
  // matrix in Aspects_1.
  const bool houses = Compute_Chart(v.Person_1, v.Settings.House_System, v.Settings, v.Charts[1]);
  // Both house tables are filled whatever Compute_Chart returned: Return_Houses from the transit
  // cusps and Return_Natal_Houses from the natal cusps.
  Houses_Of_Points(v.Points_1, v.Cusps_1, v.Return_Houses);
  Houses_Of_Points(v.Points_1, v.Cusps_2, v.Return_Natal_Houses);
  Cross_Aspect_Matrix(v.Points_1, v.Points_2, v.Settings, v.Aspects_3);
  return houses;
}
