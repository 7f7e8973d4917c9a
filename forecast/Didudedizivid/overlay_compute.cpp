#include "overlay_compute.h"

#include <cmath>

#include "chart.h"
#include "chart_houses.h"
#include "houses.h"
#include "positions.h"
#include "return_search.h"

namespace {

constexpr int kLastEntry = 42;       // entries 0..42: points, Vertex, cusps
constexpr int kLastPointEntry = 29;  // entries 0..29: the point types
constexpr int kMcEntry = kVertexEntry + 10;

void Set_All_Degree_Fields(TChartPoints& points, int last) {
  for (int e = 0; e <= last; ++e) Set_Degree_Fields(points[static_cast<std::size_t>(e)]);
}

std::string Whole(double x) { return std::to_string(static_cast<long long>(std::trunc(x))); }

// The directed chart: every natal entry moved on by the return age.
void Direct_Chart(const TChartPoints& natal, double arc, TChartSlot& directed) {
  directed = TChartSlot{};
  Profect_Entries(natal, arc, 0, kLastEntry, directed.Points);
  Set_All_Degree_Fields(directed.Points, kLastEntry);
  for (int k = 1; k <= 12; ++k) directed.Cusps[k] = directed.Points[kVertexEntry + k].Longitude;
}

// The profected chart: the solar-return record and points with the natal
// points moved on by thirty degrees a year, and cusps from the profected
// MC at the return moment and the birth place. False when the house
// routine refused (reported; the cusps and the Vertex are then unavailable).
bool Profect_Chart(TMainvar7& v, double age, int system) {
  TChartSlot& profected = v.Charts[4];
  Copy_Chart(v.Charts[2], profected, v.Person_2, v.Person_4);
  const double arc = age * kProfectionDegreesPerYear;
  for (int e = 0; e <= kLastPointEntry; ++e) {
    TChartPoint& p = profected.Points[static_cast<std::size_t>(e)];
    const TChartPoint& n = v.Points_1[static_cast<std::size_t>(e)];
    p.Longitude = Norm_Angle(arc + n.Longitude);
    p.Unavailable = n.Unavailable;
  }
  const bool ok = !v.Points_1[kMcEntry].Unavailable &&
                  Profect_Cusps_From_MC(v.Person_4, system, v.Points_1[kMcEntry].Longitude, arc,
                                        profected.Points, profected.Cusps);
  if (!ok) {
    for (int k = 0; k <= 12; ++k) {
      profected.Points[static_cast<std::size_t>(kVertexEntry + k)].Longitude = 0.0;
      profected.Points[static_cast<std::size_t>(kVertexEntry + k)].Unavailable = true;
      if (k > 0) profected.Cusps[k] = 0.0;
    }
  }
  Set_All_Degree_Fields(profected.Points, kLastEntry);
  return ok;
}

// The progressed chart: the natal UT moment plus `age` days, cut to the
// whole minute, at the birth place.
void Progress_Chart(TMainvar7& v, double age) {
  const TInData& n = v.Person_1;
  const double natal_ut = Date_To_Day(n.UtDay, n.UtMonth, n.UtYear, n.UtHour, n.UtMinute, n.UtSecond);
  TCalendarMoment m = Day_To_Date(natal_ut + age);
  m.Second = 0;
  Copy_Chart(v.Charts[1], v.Charts[5], v.Person_1, v.Person_5);
  TInData& p = v.Person_5;
  p.UtDay = m.Day, p.UtMonth = m.Month, p.UtYear = m.Year;
  p.UtHour = m.Hour, p.UtMinute = m.Minute, p.UtSecond = 0;
  p.DayNumber = Date_To_Day(m.Day, m.Month, m.Year, m.Hour, m.Minute, 0);
  Day_To_Date_Text(p.DayNumber, p.DateText2, p.TimeText2);
  Compute_Chart(p, v.Settings.House_System, v.Settings, v.Charts[5]);
}

}  // namespace

std::string Progression_Arc_Text(double age) {
  const double d = std::trunc(age);
  const double h = std::trunc(24.0 * Frac(age));
  const double m = std::trunc((age - d - h / 24.0) * 1440.0);
  const double s = std::trunc((age - d - h / 24.0 - m / 1440.0) * 86400.0);
  return Whole(d) + "д  " + Whole(h) + "ч  " + Whole(m) + "м  " + Whole(s) + "с";
}

void Cross_Aspect_Angles(const TChartPoints& a, const TChartPoints& b, TAspectMatrix& m,
                         double orb) {
  for (int r = 0; r <= kLastEntry; ++r) {
    for (int c = 0; c <= kLastEntry; ++c) {
      TAspectCell& cell = m[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      cell = TAspectCell{kNoAspect, 0};
      const TChartPoint& pa = a[static_cast<std::size_t>(r)];
      const TChartPoint& pb = b[static_cast<std::size_t>(c)];
      if (pa.Unavailable || pb.Unavailable) continue;
      for (const std::int32_t angle : Aspect_Codes) {
        if (Test_Aspect_Angle(angle, pa.Longitude, pb.Longitude, orb) == angle) {
          cell.AspectIndex = static_cast<std::uint32_t>(angle);
          break;
        }
      }
    }
  }
}

bool Compute_Solar_Return(TMainvar7& v, TOverlayYear& y, int year, std::string& error) {
  if (!Unequal_House_System(v.Settings.House_System)) {
    error = std::string(kEqualHousesRefused);
    return false;
  }
  if (year < v.Person_1.LocalYear) {
    error = "   Год соляра " + std::to_string(year) + " раньше года рождения " +
            std::to_string(v.Person_1.LocalYear) + ": выберите другой год.   ";
    return false;
  }
  // The return of the natal Sun first: nothing is stored before the search
  // has succeeded. Then the natal chart with the current settings.
  TChartPoint sun;
  std::string sun_error;
  if (!Point_Position(kSun, v.Person_1.DayNumber, sun, &sun_error)) {
    error = "   Положение Солнца в натальной карте не рассчитано: соляр не ищется.   \n" + sun_error;
    return false;
  }
  const TReturnSearch found =
      Find_Solar_Return(sun.Longitude, v.Person_1.LocalDay, v.Person_1.LocalMonth, year);
  if (!found.Found) {
    error = found.Error;
    return false;
  }
  Compute_Chart(v.Person_1, v.Settings.House_System, v.Settings, v.Charts[1]);
  Copy_Chart(v.Charts[1], v.Charts[2], v.Person_1, v.Person_2);
  // The return record: the moment in UT, and its calendar fields in UT too
  // (the clock time of the forecast charts).
  TInData& r = v.Person_2;
  r.DayNumber = found.X;
  const TCalendarMoment m = Day_To_Date(found.X);
  r.LocalDay = r.UtDay = m.Day;
  r.LocalMonth = r.UtMonth = m.Month;
  r.LocalYear = r.UtYear = m.Year;
  r.LocalHour = r.UtHour = m.Hour;
  r.LocalMinute = r.UtMinute = m.Minute;
  r.LocalSecond = r.UtSecond = m.Second;
  Day_To_Date_Text(found.X, r.DateText, r.TimeText);
  r.DateText2 = r.DateText;
  r.TimeText2 = r.TimeText;
  Compute_Chart(r, v.Settings.House_System, v.Settings, v.Charts[2]);
  y.Solar_Year_Start = found.X;
  y.Solar_Year_End = found.X + kSolarYearDays;
  y.Forecast_Day = m.Day;
  y.Forecast_Month = m.Month;
  y.Forecast_Year = m.Year;
  return Compute_Superposition(v, y, error);
}

bool Compute_Superposition(TMainvar7& v, TOverlayYear& y, std::string& error) {
  const int system = v.Settings.House_System;
  if (!Unequal_House_System(system)) {
    error = std::string(kEqualHousesRefused);
    return false;
  }
  const TInData& natal = v.Person_1;
  const TInData& ret = v.Person_2;

  // Directed chart: one degree a year of the age at the return.
  y.Return_Age = (ret.DayNumber - natal.DayNumber) / kDaysPerYear;
  y.Direction_Arc_Text = Arc_Degree_Text(y.Return_Age);
  Direct_Chart(v.Points_1, y.Return_Age, v.Charts[3]);

  // Profected chart: the forecast date at the clock time of the return.
  const double forecast = Date_To_Day(y.Forecast_Day, y.Forecast_Month, y.Forecast_Year,
                                      ret.LocalHour, ret.LocalMinute, ret.LocalSecond);
  const double age = (forecast - natal.DayNumber) / kDaysPerYear;
  Profect_Chart(v, age, system);
  Cross_Aspect_Angles(v.Points_4, v.Points_1, v.Aspects_4, kProfectionOrb);
  y.Profection_Arc_Text = Sign_Arc_Text(age * kProfectionDegreesPerYear);

  // Transit chart at the same moment, at the birth place.
  TChartSlot& transit = v.Charts[6];
  Compute_Points_And_Houses(natal.Coords, system, forecast, transit.Points, transit.Cusps,
                            transit.Cusp_Signs, transit.House_Rulers);
  Cross_Aspect_Angles(v.Points_6, v.Points_1, v.Aspects_6, kTransitOrb);

  // Progressed chart: a day after birth for each year of age, the forecast
  // date taken at the natal clock time. On the birth day itself that moment
  // may lie a few hours before the birth; a progression has no meaning
  // before the birth, so the offset then is zero (the natal moment).
  const double progressed = Date_To_Day(y.Forecast_Day, y.Forecast_Month, y.Forecast_Year,
                                        natal.LocalHour, natal.LocalMinute, natal.LocalSecond);
  const double days = std::max(0.0, (progressed - natal.DayNumber) / kDaysPerYear);
  y.Progression_Arc_Text = Progression_Arc_Text(days);
  Progress_Chart(v, days);
  v.Aspects_3 = v.Aspects_5;  // the progressed chart's own aspects
  Cross_Aspect_Angles(v.Points_5, v.Points_1, v.Aspects_5, kProgressionOrb);

  y.Charts_Computed = true;
  return true;
}

bool Step_Forecast_Date(const TOverlayYear& y, bool forwards, int days, TCalendarMoment& date) {
  const double x = Date_To_Day(y.Forecast_Day, y.Forecast_Month, y.Forecast_Year, 12, 0, 0) +
                   (forwards ? days : -days);
  if (x <= y.Solar_Year_Start || x >= y.Solar_Year_End) return false;
  date = Day_To_Date(x);
  return true;
}
