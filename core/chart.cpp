#include "chart.h"

#include "aspects.h"
#include "chart_houses.h"
#include "house_strength.h"
#include "lots.h"
#include "stars.h"

bool Compute_Chart(const TInData& person, int system, const TChartSettings& settings,
                   TChartSlot& chart) {
  TChartPoints& points = chart.Points;
  const bool houses_ok = Compute_Points_And_Houses(person.Coords, system, person.DayNumber,
                                                   points, chart.Cusps, chart.Cusp_Signs,
                                                   chart.House_Rulers);
  Houses_Of_Points(points, chart.Cusps, chart.House_Numbers);
  for (int e = 0; e <= kVertexEntry; ++e) points[e].House = chart.House_Numbers[e];
  Aspect_Matrix(points, settings, chart.Aspects);
  Aspect_Scores(chart.Aspects, points);
  Star_Conjunctions(points, person, chart.Star_Table);
  Compute_Lots(points, chart.House_Rulers, chart.Lots, chart.Lot_Aspects);
  House_Strength(points, chart.Cusp_Signs, chart.Aspects, person, chart.House_Scores);
  return houses_ok;
}

void Copy_Chart(const TChartSlot& source, TChartSlot& target, const TInData& source_person,
                TInData& target_person) {
  const TChartPoints& source_points = source.Points;
  TChartPoints& target_points = target.Points;
  const TInData& sp = source_person;
  TInData& tp = target_person;
  if (&sp != &tp) {
    tp.InfoText = sp.InfoText;
    tp.PersonName = sp.PersonName;
    tp.DateText = sp.DateText;
    tp.TimeText = sp.TimeText;
    tp.SeasonFlag = sp.SeasonFlag;
    tp.Sex = sp.Sex;
    tp.ZoneText = sp.ZoneText;
    tp.Coords = sp.Coords;
    tp.PlaceName = sp.PlaceName;
    tp.LocalDay = sp.LocalDay;
    tp.LocalMonth = sp.LocalMonth;
    tp.LocalYear = sp.LocalYear;
    tp.LocalHour = sp.LocalHour;
    tp.LocalMinute = sp.LocalMinute;
    tp.LocalSecond = sp.LocalSecond;
    tp.UtDay = sp.UtDay;
    tp.UtMonth = sp.UtMonth;
    tp.UtYear = sp.UtYear;
    tp.UtHour = sp.UtHour;
    tp.UtMinute = sp.UtMinute;
    tp.UtSecond = sp.UtSecond;
    tp.DateText2 = sp.DateText2;
    tp.TimeText2 = sp.TimeText2;
    tp.ZoneHours = sp.ZoneHours;
    tp.DayNumber = sp.DayNumber;
  }
  for (int e = 0; e <= 42; ++e) {
    const TChartPoint& s = source_points[e];
    TChartPoint& t = target_points[e];
    t.Longitude = s.Longitude;
    t.Declination = s.Declination;
    t.Speed = s.Speed;
    t.House = s.House;
    t.LonDeg = s.LonDeg;
    t.LonMin = s.LonMin;
    t.LonSec = s.LonSec;
    t.Sign = s.Sign;
    t.SignDeg = s.SignDeg;
    t.SignDeg1 = s.SignDeg1;
    t.AspectScore = s.AspectScore;
    t.Unavailable = s.Unavailable;
  }
  for (int k = 1; k <= 12; ++k) target.Cusps[k] = source.Cusps[k];
}
