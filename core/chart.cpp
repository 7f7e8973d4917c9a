#include "chart.h"

#include "aspects.h"
#include "chart_houses.h"
#include "house_strength.h"
#include "lots.h"
#include "stars.h"

bool Compute_Chart(const TInData& person, int system, const TChartSettings& settings,
                   TChartPoints& points, TAspectMatrix& aspects, TCusps& cusps,
                   TStarTable& star_table, TLots& lots, TLotAspects& lot_aspects,
                   TCuspSigns& cusp_signs, THouseScores& house_scores,
                   THouseRulers& house_rulers, THouseNumbers& house_numbers) {
  const bool houses_ok = Compute_Points_And_Houses(person.Coords, system, person.DayNumber,
                                                   points, cusps, cusp_signs, house_rulers);
  Houses_Of_Points(points, cusps, house_numbers);
  for (int e = 0; e <= kVertexEntry; ++e) points[e].House = house_numbers[e];
  Aspect_Matrix(points, settings, aspects);
  Star_Conjunctions(points, person, star_table);
  Compute_Lots(points, house_rulers, lots, lot_aspects);
  House_Strength(points, cusp_signs, aspects, person, house_scores);
  return houses_ok;
}

bool Compute_Chart(const TInData& person, int system, TChartPoints& points,
                   TAspectMatrix& aspects, TCusps& cusps, TStarTable& star_table, TLots& lots,
                   TLotAspects& lot_aspects, TCuspSigns& cusp_signs, THouseScores& house_scores,
                   THouseRulers& house_rulers) {
  TMainvar7& g = Mainvar7();
  return Compute_Chart(person, system, g.Settings, points, aspects, cusps, star_table, lots,
                       lot_aspects, cusp_signs, house_scores, house_rulers, g.House_Numbers_2);
}

void Copy_Chart(const TChartPoints& source_points, TChartPoints& target_points,
                const TInData& source_person, TInData& target_person,
                const TCusps& source_cusps, TCusps& target_cusps) {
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
  for (int k = 1; k <= 12; ++k) target_cusps[k] = source_cusps[k];
}
