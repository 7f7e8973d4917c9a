// Day-for-a-year progressions: for a forecast date, the age of the person
// in years, the moment as many days after the birth, the progressed chart of
// that moment at the place of the natal chart, its houses among both charts'
// cusps and the cross aspects with the natal chart. No window here.
//
// Slots: Person_1 / chart 1 the progressed chart, Person_2 / chart 2 the
// natal chart that is progressed (birth place or a chosen place), Person_3 /
// chart 3 the natal chart at the birth place; Aspects_4 the cross aspects
// (rows progressed points, columns natal points), Return_Houses the houses of
// the progressed points among the progressed cusps, Return_Natal_Houses among
// the natal cusps of slot 2.
#pragma once

#include "natal_place.h"

#include <array>
#include <string>
#include <string_view>

#include "mainvar7.h"
#include "time_angles.h"

// Years the date fields take; a date step that would leave them is refused.
inline constexpr int kProgressionFirstYear = 1600;
inline constexpr int kProgressionLastYear = 2200;

// Date steps of the window in the order of its items: 1, 3, 7, 10, 30 days.
inline constexpr int kProgressionStepCount = 5;
int Progression_Step_Days(int item);

// Month abbreviations 1..12 of the progressed date text (element 0 empty).
extern const std::array<std::string_view, 13> Month_Abbreviations;

// The progression of one forecast date.
struct TProgression {
  double Age = 0;  // years; equal to the arc in days
  int Arc_Days = 0, Arc_Hours = 0, Arc_Minutes = 0, Arc_Seconds = 0;
  TCalendarMoment Moment;  // the progressed moment in UT, to the second
  std::string Age_Text, Arc_Text, Date_Text;
};

enum class TProgressionResult { Computed, Equal_Houses, Before_Birth };

// The progression of the forecast date (day, month, year of `date`) for the
// natal record `natal` (its day number and UT fields) with the birth clock
// time of `birth` (its local hour, minute, second taken as they stand).
// False when the date lies before the birth moment (negative age).
bool Progression_Of(const TCalendarMoment& date, const TInData& birth, const TInData& natal, TProgression& out);

// The forecast date moved by the step of `item`; the time of day is dropped.
TCalendarMoment Step_Progression_Date(const TCalendarMoment& date, int item, bool forwards);
bool Progression_Year_In_Range(const TCalendarMoment& date);

// The whole computation: the progression of `date` for the natal chart of
// slot 2 and the birth clock time of Person_3, the progressed record and
// chart in slot 1, slot 2 recomputed, the houses and the cross aspects.
// Nothing changes when the house system has equal houses or the date lies
// before the birth. `natal_current` tells that slot 2 already holds the
// chart of its record with the settings as they are (a date step after a
// computation): it is then not computed again.
TProgressionResult Compute_Progression(TMainvar7& v, const TCalendarMoment& date, TProgression& out,
                                       bool natal_current = false);

