// The overlay of forecast methods on one solar year, without the window:
// the solar return of a chosen year and its chart, and for a forecast date
// inside that solar year the directed, profected, progressed and transit
// charts, their arcs as texts and their cross angles with the natal chart.
//
// Slots: Person_1 / Charts[1] the natal chart (the person read without the
// summer hour), Person_2 / Charts[2] the solar return, Charts[3] the
// directed chart (no record), Person_4 / Charts[4] the profected chart,
// Person_5 / Charts[5] the progressed chart, Charts[6] the transit chart
// (no record). Aspects_4, Aspects_5 and Aspects_6 hold the cross angles of
// the profected, progressed and transit charts (rows) with the natal chart
// (columns); Aspects_3 keeps the progressed chart's own aspects.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "forecast_moment.h"
#include "mainvar7.h"
#include "profection.h"
#include "time_angles.h"

// The length of the solar year from the return moment; the cross-angle orbs
// (days per year of age and degrees of profection per year: profection.h).
inline constexpr double kSolarYearDays = 365.0;
inline constexpr double kProfectionOrb = 3.0;
inline constexpr double kTransitOrb = 3.0;
inline constexpr double kProgressionOrb = 1.0;

// Days per date step, by the item of the step choice.
inline constexpr std::array<int, 5> kForecastStepDays = {1, 3, 7, 10, 30};

inline constexpr std::string_view kLeavesSolarYearMessage =
    "  Новая дата прогноза выходит за пределы этого солярного года  ";

// The values of the overlay that live as long as the program.
struct TOverlayYear {
  double Solar_Year_Start = 0.0;  // day number of the solar return
  double Solar_Year_End = 0.0;    // Solar_Year_Start + 365
  std::int32_t Forecast_Day = 0, Forecast_Month = 0, Forecast_Year = 0;
  double Return_Age = 0.0;  // years from birth to the return; the direction arc in degrees
  std::string Direction_Arc_Text;
  std::string Profection_Arc_Text;
  std::string Progression_Arc_Text;
  bool Charts_Computed = false;  // the wheels and grids show nothing until set
};

// The arcs as texts: Arc_Degree_Text (the direction arc) and Sign_Arc_Text
// (the profection arc) of profection.h.
// A progression offset of `age` days: days "д  ", hours "ч  ", minutes "м  ",
// seconds "с".
std::string Progression_Arc_Text(double age);

// The first of the 18 aspect angles (in whole degrees, in the order of
// Aspect_Codes) within `orb` of the separation of entry r of `a` and entry c
// of `b` (the boundary included), for r, c in 0..42; 255 where none or where
// either position is unavailable. The phase of every cell is 0; row and
// column 43 are left as they are.
void Cross_Aspect_Angles(const TChartPoints& a, const TChartPoints& b, TAspectMatrix& m,
                         double orb);

// The solar return of `year` and its chart, then Compute_Superposition for
// the return's date. Refused, with nothing changed and `error` saying why:
// a house system above 8, a year before the year of birth, a return the
// ephemeris cannot give. The natal chart is computed again with the
// current settings.
bool Compute_Solar_Return(TMainvar7& v, TOverlayYear& year_values, int year, std::string& error);

// The four forecast charts for the forecast date of `year_values` (taken at
// the clock time of the return moment in UT), the arc texts and the cross
// angles; sets Charts_Computed. Refused with nothing changed for a house
// system above 8.
bool Compute_Superposition(TMainvar7& v, TOverlayYear& year_values, std::string& error);

// The forecast date moved by `days` forwards or backwards: false when the
// new date at noon would lie on or before the return moment or on or after
// the end of the solar year (the date is then left as it was).
bool Step_Forecast_Date(const TOverlayYear& year_values, bool forwards, int days,
                        TCalendarMoment& date);
