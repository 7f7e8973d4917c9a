// The moment and the chart of the transit chart program: the transit record
// (the moment entered in the window at the chosen city, its zone and season),
// the six time steps of the panel, and the transit chart with its houses and
// its own and cross aspect matrices. No window here.
//
// Slots: Person_1 the transit record, Person_2 the natal record; chart slot 1
// the transit chart, slot 2 the natal chart, Aspects_3 the cross aspects
// (rows transit points, columns natal points); Return_Houses the houses of
// the transit points among the transit cusps, Return_Natal_Houses among the
// natal cusps.
#pragma once

#include <string>
#include <string_view>

#include "mainvar7.h"
#include "time_angles.h"

// The name the transit record carries on its pages.
inline constexpr std::string_view kTransitPersonName = "ТРАНЗИТЫ на:        ";

// Years the date inputs take; a time step that would leave them is refused.
inline constexpr int kTransitFirstYear = 1600;
inline constexpr int kTransitLastYear = 2200;

// Time steps of the panel in the order of its items: 5, 10, 30 minutes,
// 1, 6, 12 hours.
inline constexpr int kTransitStepCount = 6;
double Transit_Step_Days(int item);

// The local moment moved by step `item` forwards or backwards (0.45 s added
// either way, so the truncating calendar lands on the stepped second).
TCalendarMoment Step_Transit_Moment(const TCalendarMoment& local, int item, bool forwards);

// True when the moment's year lies within the inputs' years.
bool Transit_Year_In_Range(const TCalendarMoment& m);

// The transit record for a calculation: the name, the local moment and its
// texts, the zone hours read from the zone text, the season flag ("Л" for
// summer, "З" for winter), the UT day number and the UT fields and texts.
// False, with the record untouched and `error` saying why, when the zone
// text is not a number.
bool Set_Transit_Record(TInData& person, const TCalendarMoment& local, bool summer, std::string& error);

// A time step: the local moment and its texts, and UT with the zone hours
// and season flag the record already holds (those of the last calculation).
void Move_Transit_Record(TInData& person, const TCalendarMoment& local);

// The transit chart of Person_1 in the settings' house system into slot 1,
// the houses of its points among both charts' cusps, and the cross aspects
// with the natal chart of slot 2. False when the house system was refused
// (reported; the chart then has no houses).
bool Compute_Transit_Chart(TMainvar7& v);
