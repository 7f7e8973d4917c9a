/*
 * Directs a birth time toward an event date and keeps the results in the shared TMainvar7 slots.
 * Compute_Directions sets slot 2 from the edited birth fields, recomputes that chart and takes the
 * arc from the two moments. It then moves each natal longitude by the arc into Points_1, copies
 * the cusps out of their point entries, and fills the houses, the cross-aspect matrix and the star
 * table in that order. Step_Ten_Seconds and Life_Point_Aspects stand apart and touch no shared
 * state.
 */
#include "directions.h"

#include <cmath>
#include <cstdio>

#include "aspects.h"
#include "chart.h"
#include "chart_houses.h"
#include "forecast_moment.h"
#include "stars.h"

namespace {

// Tried in this order for each cell; the first angle that fills the cell stops the search.
constexpr int kDirectionAngles[9] = {0, 30, 45, 60, 90, 120, 135, 150, 180};
// Index of the last entry handled, so row and column 43 of the matrix are never written.
constexpr int kLastEntry = 42;

}  // namespace

double Direction_Orb(int row, int angle) {
  if (angle == 0 || row == 0) return 2.0;
  return row == 1 ? 1.5 : 1.0;
}

void Rect_Cross_Aspect_Matrix(const TChartPoints& directed, const TChartPoints& natal, TAspectMatrix& matrix) {
  // The reset is needed because the angle loop stops on any cell that already holds an aspect, so
  // a stale cell would survive.
  matrix = TAspectMatrix{};
  for (int i = 0; i <= kLastEntry; ++i) {
    const TChartPoint& a = directed[static_cast<std::size_t>(i)];
    if (a.Unavailable) continue;
    for (int j = 0; j <= kLastEntry; ++j) {
      const TChartPoint& b = natal[static_cast<std::size_t>(j)];
      if (b.Unavailable) continue;
      TAspectCell& cell = matrix[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      for (int angle : kDirectionAngles) {
        if (cell.AspectIndex != kNoAspect) break;
        Aspect_Of_Pair(i + 1, j + 1, static_cast<std::uint32_t>(angle), angle, Direction_Orb(i, angle), a.Longitude,
                       a.Speed, b.Longitude, b.Speed, cell);
      }
    }
  }
}

double Direction_Birth_Moment(const TCalendarMoment& b, const TInData& natal) {
  double x = Date_To_Day(b.Day, b.Month, b.Year, b.Hour, b.Minute, b.Second) - natal.ZoneHours / 24.0;
  // Only the birth loses the summer hour: zone 3 and summer time turn a local 12:30 into 08:30 UT,
  // while the event keeps 09:30.
  if (natal.SeasonFlag == kSummerFlag) x -= 1.0 / 24.0;
  return x;
}

double Direction_Event_Moment(const TCalendarMoment& e, const TCalendarMoment& b, const TInData& natal) {
  return Date_To_Day(e.Day, e.Month, e.Year, b.Hour, b.Minute, b.Second) - natal.ZoneHours / 24.0;
}

std::string Direction_Arc_Text(double arc) {
  const double d = Trunc(arc);
  const double m = Trunc(Frac(arc) * 60);
  // Trunc cuts toward zero, so for -400 days (arc -1.0951) this gives -1, -5 and -42.
  const double s = Trunc((arc - d - m / 60) * 3600);
  char degrees[16];
  // A one-digit degree gets a leading space (" 0"); a minus sign fills the second place ("-1").
  std::snprintf(degrees, sizeof degrees, "%2d", static_cast<int>(d));
  return std::string(degrees) + "°" + std::to_string(static_cast<int>(m)) + "’" +
         std::to_string(static_cast<int>(s)) + "”";
}

// The absolute value makes an event before the birth still move the point forward: 10958 days is
// 30 years, so 30 × 30/7 = 128.577.
double Life_Point_Of(double days) { return Norm_Angle(std::fabs(days) / 365.25 * kLifePointRate); }

bool Compute_Directions(TMainvar7& v, const TCalendarMoment& birth, const TCalendarMoment& event_date,
                        TDirection& out) {
  const int system = v.Settings.House_System;
  // Returning here, before any slot is touched, leaves v and out unchanged.
  if (!Unequal_House_System(system)) return false;
  TInData& n = v.Person_2;
  n.LocalDay = birth.Day;
  n.LocalMonth = birth.Month;
  n.LocalYear = birth.Year;
  n.LocalHour = birth.Hour;
  n.LocalMinute = birth.Minute;
  n.LocalSecond = birth.Second;
  const double b = Direction_Birth_Moment(birth, n);
  n.DayNumber = b;
  Compute_Chart(n, system, v.Settings, v.Charts[2]);
  const double e = Direction_Event_Moment(event_date, birth, n);
  TDirection d;
  // One degree per year, negative when the event comes before the birth.
  d.Arc = (e - b) / 365.25;
  d.Life_Point = Life_Point_Of(e - b);
  d.Arc_Text = Direction_Arc_Text(d.Arc);
  // Only the longitudes are directed: declinations and speeds stay those of
  // the chart read at start.
  for (int i = 0; i <= kLastEntry; ++i) {
    TChartPoint& p = v.Points_1[static_cast<std::size_t>(i)];
    const TChartPoint& natal = v.Points_2[static_cast<std::size_t>(i)];
    p.Unavailable = natal.Unavailable;
    // An unavailable entry gets longitude 0 rather than a directed value.
    p.Longitude = natal.Unavailable ? 0.0 : Norm_Angle(natal.Longitude + d.Arc);
    Set_Degree_Fields(p);
  }
  for (int k = 1; k <= 12; ++k) {
    // Cusp k is held in point entry kVertexEntry + k; index 0 of each cusp array is left alone.
    v.Cusps_1[static_cast<std::size_t>(k)] = v.Points_1[static_cast<std::size_t>(kVertexEntry + k)].Longitude;
    v.Cusps_2[static_cast<std::size_t>(k)] = v.Points_2[static_cast<std::size_t>(kVertexEntry + k)].Longitude;
  }
  // Runs after both cusp arrays are filled, since each house lookup reads them.
  Houses_Of_Points(v.Points_1, v.Cusps_2, v.Return_Natal_Houses);
  Houses_Of_Points(v.Points_1, v.Cusps_1, v.Return_Houses);
  Rect_Cross_Aspect_Matrix(v.Points_1, v.Points_2, v.Aspects_3);
  Star_Conjunctions(v.Points_1, v.Person_1, v.Star_Table_1);
  // out is written only here, so a false return leaves it as it was.
  out = std::move(d);
  return true;
}

bool Step_Ten_Seconds(int& hour, int& minute, int& second, bool forwards) {
  const int total = hour * 3600 + minute * 60 + second;
  // 23:59:41 is 86381 seconds. Forwards, 23:59:41 and every later time are refused; backwards,
  // 00:00:19 and every earlier time are refused.
  if (forwards ? total >= 23 * 3600 + 59 * 60 + 41 : total <= 19) return false;
  if (forwards) {
    second += 10;
    if (second > 59) {
      minute += 1;
      second -= 60;
    }
    // Checked after the seconds carry: 12:59:55 forwards gives 12:60:05 and then 13:00:05.
    if (minute > 59) {
      minute -= 60;
      hour += 1;
    }
  } else {
    second -= 10;
    if (second < 0) {
      minute -= 1;
      second += 60;
    }
    if (minute < 0) {
      minute += 60;
      hour -= 1;
    }
  }
  return true;
}

std::vector<TLifePointAspect> Life_Point_Aspects(const TChartPoints& natal, double life_point) {
  std::vector<TLifePointAspect> rows;
  // A row is kept only when Test_Aspect_Angle returns the angle tried, so one entry can give more
  // than one row.
  for (int e = 0; e <= kLastEntry; ++e) {
    const TChartPoint& p = natal[static_cast<std::size_t>(e)];
    if (p.Unavailable) continue;
    for (int angle : {0, 60, 90, 120, 180})
      if (Test_Aspect_Angle(angle, p.Longitude, life_point, 2.66) == angle) rows.push_back({e, angle});
  }
  return rows;
}
