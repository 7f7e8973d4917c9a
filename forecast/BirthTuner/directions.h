// Directions of a birth time to an event date, for the rectification of the
// birth time: every natal point and cusp moved on by one degree per year of
// age at the event date (an event before the birth moves them back), the
// cross aspects of the directed points with the natal points by their own
// fixed orbs, the life point, and the ten-second steps of the birth time.
// No window here.
//
// Slots: Person_1 the person as read (its chart, computed once at start,
// lends the directed entries their declinations and speeds); Person_2 /
// chart 2 the natal chart at the edited birth time; Points_1 / Cusps_1 the
// directed chart; Aspects_3 the cross aspects (rows directed, columns
// natal); Return_Houses the houses of the directed points among the directed
// cusps, Return_Natal_Houses among the natal cusps; Star_Table_1 the star
// conjunctions of the directed points.
#pragma once

#include <string>
#include <vector>

#include "mainvar7.h"
#include "time_angles.h"

// Degrees the life point moves per year of age (30/7: a sign in seven years).
inline constexpr double kLifePointRate = 30.0 / 7.0;

// Cross aspects directed (rows) x natal (columns) of entries 0..42 by the
// nine angles 0, 30, 45, 60, 90, 120, 135, 150, 180 in this order, the first
// within its orb winning: 2 degrees for the conjunction and for every angle
// of the directed Sun, 1.5 for the other angles of the directed Moon, 1 for
// the rest. Every other cell is no aspect.
void Rect_Cross_Aspect_Matrix(const TChartPoints& directed, const TChartPoints& natal, TAspectMatrix& matrix);

// The orb of directed entry `row` (0..42) for the angle `angle`.
double Direction_Orb(int row, int angle);

// Birth moment B: the local birth moment less the zone hours and the summer
// hour of the record. Event moment E: the event date at the birth clock
// time less the zone hours alone.
double Direction_Birth_Moment(const TCalendarMoment& birth, const TInData& natal);
double Direction_Event_Moment(const TCalendarMoment& event_date, const TCalendarMoment& birth, const TInData& natal);

// The arc (E - B) / 365.25 in degrees as text: whole degrees right-aligned
// in two places, "°", minutes, "’", seconds, "”" (each part carries the
// arc's sign).
std::string Direction_Arc_Text(double arc);
// The life point of |E - B| days: 30/7 degrees per year from 0 Aries.
double Life_Point_Of(double days);

struct TDirection {
  double Arc = 0;  // degrees
  double Life_Point = 0;
  std::string Arc_Text;
};

// The whole computation for the birth fields and the event date: slot 2 at
// the edited birth time, the directed chart, houses, cross aspects, star
// conjunctions, arc and life point. False, with nothing changed, when the
// house system has equal houses.
bool Compute_Directions(TMainvar7& v, const TCalendarMoment& birth, const TCalendarMoment& event_date,
                        TDirection& out);

// The birth time moved by ten seconds; false (nothing changed) at the ends
// of the day: forwards from 23:59:41 on, backwards up to 00:00:19.
bool Step_Ten_Seconds(int& hour, int& minute, int& second, bool forwards);

// The aspects of the life point listed beside the wheel: for each natal
// entry 0..42 in order and each of the angles 0, 60, 90, 120, 180 in order,
// every one within 2.66 degrees.
struct TLifePointAspect {
  int entry;
  int angle;
};
std::vector<TLifePointAspect> Life_Point_Aspects(const TChartPoints& natal, double life_point);
