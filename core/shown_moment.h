// The calendar moment of a day number as it is shown or filed.
#pragma once

#include "time_angles.h"

// To the nearest whole second: a whole second stored as a fraction of a day
// may come back a hair below it, which Day_To_Date would truncate to the
// second before (12:30:00 read as 12:29:59), while a real 59th second stays.
// Computations keep Day_To_Date's truncation.
inline TCalendarMoment Day_To_Nearest_Second(double x) { return Day_To_Date(x + 0.5 / 86400.0); }
