#include "natal_place.h"

#include "chart.h"
#include "numbers.h"
#include "shown_moment.h"
#include "time_angles.h"

bool Move_Natal_Chart(TMainvar7& v, const TInData& placed, std::string& error) {
  double zone = 0;
  if (!Parse_Double(placed.ZoneText, zone)) {
    error = "Часовой пояс места \"" + placed.ZoneText + "\" не является числом.";
    return false;
  }
  Copy_Chart(v.Charts[3], v.Charts[2], placed, v.Person_2);
  TInData& n = v.Person_2;
  n.ZoneHours = zone;
  // The universal moment of the birth stays; the local clock follows the
  // zone of the new place (no summer hour).
  const TCalendarMoment local = Day_To_Nearest_Second(n.DayNumber + zone / 24.0);
  n.LocalDay = local.Day;
  n.LocalMonth = local.Month;
  n.LocalYear = local.Year;
  n.LocalHour = local.Hour;
  n.LocalMinute = local.Minute;
  n.LocalSecond = local.Second;
  Compute_Chart(n, v.Settings.House_System, v.Settings, v.Charts[2]);
  return true;
}
