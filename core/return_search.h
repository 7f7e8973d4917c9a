// The searches of the return programs and what they set in the return
// record: the solar return of a year, the lunar returns of a year and one
// lunar return refined, the local time of a found moment, the return chart
// with its cross aspects and house arrays, and the header line naming the
// return. Every search runs on the core's crossing finder.
#pragma once

#include <array>
#include <string>

#include "mainvar7.h"

// Result of one search: the moment in universal time (day number) and what
// it cost.
struct TReturnSearch {
  bool Found = false;
  double X = 0.0;
  int Passes = 0;
  int Calls = 0;       // positions taken from the ephemeris
  std::string Error;   // for the user when nothing was found
};

// Start of the solar search on the birthday: 12:13:14, taken as UT.
inline constexpr int kReturnStartHour = 12, kReturnStartMinute = 13, kReturnStartSecond = 14;
// The solar search stops once its step (degrees taken as days) is below
// this; the lunar searches once their step is below a millionth of a day.
inline constexpr double kSolarTolerance = 5e-7;
inline constexpr double kLunarTolerance = 1e-6;

// The return of the Sun to `natal_sun` nearest to the birthday (day,
// month) of `year`. The difference is taken reduced, so a natal Sun near 0
// Aries finds the return of that year. A 29 February birthday starts on 1
// March of a common year.
TReturnSearch Find_Solar_Return(double natal_sun, int day, int month, int year);

// The return of the Moon to `natal_moon` next to the moment x (either
// side, at most half a lunar month away).
TReturnSearch Find_Lunar_Return(double natal_moon, double x);

// The lunar returns of a year: rows 1..14, row 1 the first return on or
// after 1 January 00:00 UT of the year, each next one the first return
// after the one before. A row that was not filled has Filled false and a
// blank DateText.
struct TLunarReturnRow {
  std::int32_t Number = 0;
  std::int32_t Day = 0, Month = 0, Year = 0;  // UT date of the return
  std::string DateText = " ";
  double X = 0.0;
  bool Filled = false;
};
inline constexpr int kLunarRows = 14;
using TLunarReturns = std::array<TLunarReturnRow, kLunarRows + 1>;  // element 0 unused
// Rows renumbered 1..14 and emptied.
void Clear_Lunar_Returns(TLunarReturns& rows);
// Fills the rows for `year`; returns the summary of the whole list (Calls
// summed, Found false with the error when any row could not be found; the
// rows found before it stay filled).
TReturnSearch List_Lunar_Returns(double natal_moon, int year, TLunarReturns& rows);

// Turns `record` into the record of the return moment x: DayNumber, the
// UT texts DateText and TimeText, the local time at the record's zone
// (plus one hour in summer time) in LocalDay .. LocalSecond, and the season
// flag. Name, sex, place and the other fields are left as they are.
void Set_Return_Moment(TInData& record, double x, bool summer);

// The return chart and its comparison with the natal chart, into the
// program's slots: Compute_Chart of Person_1 into slot 1, the cross aspects
// Points_1 x Points_2 into Aspects_3, the houses of the return points among
// Cusps_1 into Return_Houses and among Cusps_2 into Return_Natal_Houses.
// False when the house system was refused for the return (reported): its
// points are then in no return house (0), and still in their natal houses
// (0 only where the natal chart has no houses either).
bool Compute_Return_Chart(TMainvar7& g);

// A year given as text in the field `field_name`: the value, or an error
// naming the field when the text is not an integer (of at most five
// digits, a sign allowed, blanks around it ignored).
bool Parse_Year_Field(const std::string& text, const std::string& field_name, int& year, std::string& error);

// A year given as text: the value, or an error naming the field. The year
// must be an integer and not before `birth_year`; a year outside the
// ephemeris files is refused by the search itself.
bool Parse_Return_Year(const std::string& text, int birth_year, const std::string& field_name,
                       int& year, std::string& error);
