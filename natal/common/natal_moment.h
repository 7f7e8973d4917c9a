// The chart moment of a natal-type main window: the local moment typed in
// its six spin edits, Universal Time derived from it with the person's zone
// and season flag, time steps, the window size for a screen, and the date
// and time texts that "Сохранить" writes.
#pragma once

#include <array>
#include <string>

#include "mainvar7.h"
#include "time_angles.h"
#include "window_size.h"

inline TWindowSize Natal_Window_Size(int screen_width, int screen_height) {
  return Screen_Window_Size(screen_width, screen_height);
}

// Time steps of the panel, in the order of its radio items.
inline constexpr int kTimeStepCount = 6;
// Length of step item 0..5 in days: 30 s, 1, 5, 10, 20 min, 1 h.
double Time_Step_Days(int item);
// The small addition that makes the truncating calendar conversion land on
// the stepped second exactly (0.45 s).
inline constexpr double kStepGuard = 1.0 / 192000.0;

// Local moment as a day number (no zone applied).
double Local_Day_Number(const TCalendarMoment& local);
// The local moment moved one step forwards or backwards.
TCalendarMoment Step_Local_Moment(const TCalendarMoment& local, int item, bool forwards);

// Sets the six local fields of `person` and derives the UT day number (zone
// and summer hour taken off), the six UT fields and DateText2 / TimeText2.
void Set_Local_Moment(TInData& person, const TCalendarMoment& local);

// True when day, month and year name a day of the calendar the system uses
// (Julian before 15.10.1582, Gregorian after) and the time is 0..23:0..59:0..59.
bool Valid_Moment(const TCalendarMoment& m);

// "DD.MM.YYYY" and "HH:MM:SS" of a moment, zero-filled.
std::string Moment_Date_Text(const TCalendarMoment& m);
std::string Moment_Time_Text(const TCalendarMoment& m);

// The names of the six spin-edit fields, as the panel labels them.
extern const std::array<const char*, 6> Moment_Field_Names;
