// Angles, trigonometry, the day number and the calendar, the obliquity of
// the ecliptic, sidereal time, the texts of dates, times and positions,
// midpoints and simple aspect tests. Free functions without state.
//
// Day number: Julian day - 2415020, Universal Time (0 = 1899-12-31 12:00 UT).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr double kPi = 3.1415926535897932385;
// Degree-to-radian factor of the house routines.
inline constexpr double kDegToRad = 0.017453292519943;
// Julian day of day number 0.
inline constexpr double kJulianDayOffset = 2415020.0;

// Arithmetic as the system's routines use it: Trunc and Int cut toward zero,
// Frac keeps the sign of its argument (Frac(-0.25) = -0.25), Round is
// half-to-even.
double Trunc(double x);
double Frac(double x);
double Pascal_Round(double x);

// Angle reduced to 0 <= result < 360.
double Norm_Angle(double x);
// M * Frac(X / M): the result has the sign of X.
double Mod_Real(double x, double m);
double Deg_To_Rad(double x);
double Tangent(double x);
// ArcSin for |x| < 1, through ArcTan (radians).
double Arc_Sin(double x);
double Arc_Cos(double x);
// Polar angle of the vector (x, y), 0 <= result < 2 pi.
double Arc_Tan_Full(double y, double x);

// Calendar moment: six integers.
struct TCalendarMoment {
  std::int32_t Day = 0, Month = 0, Year = 0, Hour = 0, Minute = 0, Second = 0;
};

// Day number of a calendar moment: Gregorian calendar from 1582-10-15,
// Julian before. Historical years (no year 0: -1 is 1 BC). The values are
// not checked, so 29.02 of a common year counts on to 1 March.
double Date_To_Day(int day, int month, int year, int hour, int minute, int second);
// Calendar moment of a day number (Julian calendar before 1582-10-15);
// minutes and seconds are truncated. Years before 1 AD come back as
// historical years (-1 = 1 BC), as Date_To_Day takes them.
void Day_To_Date(double x, std::int32_t& day, std::int32_t& month, std::int32_t& year,
                 std::int32_t& hour, std::int32_t& minute, std::int32_t& second);
TCalendarMoment Day_To_Date(double x);

// "DD.MM.YYYY" and "HH:MM:SS", every component zero-filled.
void Date_To_Text(int day, int month, int year, int hour, int minute, int second,
                  std::string& date_text, std::string& time_text);
void Day_To_Date_Text(double x, std::string& date_text, std::string& time_text);
// Two-digit form of a date/time component ("05") and four-digit year ("0050").
std::string Two_Digits(int value);
std::string Four_Digit_Year(int year);

// The moment moved by whole days, hours, minutes and seconds (any sign).
TCalendarMoment Shift_Date(int day, int month, int year, int hour, int minute, int second,
                           int days, int hours, int minutes, int seconds);

// Mean obliquity of the ecliptic in radians.
double Obliquity(double x);
// Local sidereal time in hours, 0 <= result < 24. lon_hours: geographic
// longitude in hours, east positive (west may come as 12..24).
double Sidereal_Time(double x, double lon_hours);

// S padded on the right with ch, or cut, to len characters (UTF-8 aware).
std::string Pad_String(std::string_view s, int len, char ch);

// Longitude (degrees 0..360, west as 360 - x) and latitude (south negative)
// from a place text. A hemisphere code that is neither of the two leaves its
// output unchanged. False, with a message naming the text, when a number
// column does not hold a number.
bool Parse_Place_Text(std::string_view place_text, double& longitude, double& latitude,
                      std::string* error = nullptr);

// Zodiac texts of a longitude for the glyph font (UTF-8): short = degree in
// sign (two places), sign glyph, minutes; long = short, 0xAF, seconds, 0xB0.
void Lon_To_Zodiac_Text(double lon, std::string& short_text, std::string& long_text);
// The long text alone.
std::string Lon_To_Zodiac_Long_Text(double lon);
// Declination text: "23N30", "5S15", "0N0".
std::string Decl_To_Text(double decl);

// Midpoint of two longitudes on the shorter arc.
double Mid_Point(double a, double b);
// Angle when the separation of the two longitudes is within orb of it
// (boundary included), else 255.
int Test_Aspect_Angle(int angle, double lon1, double lon2, double orb);
// The first of 0, 60, 90, 120, 180 within orb (boundary included) and its
// deviation; 255 with deviation 9.9 when none.
int Find_Major_Aspect(double lon1, double lon2, double orb, double& deviation);
// The same without the deviation.
int Find_Major_Aspect(double lon1, double lon2, double orb);

// Tolerance of comparisons that the system states on an exact boundary.
inline constexpr double kBoundaryTolerance = 1e-9;
