/*
 * Implements the free helpers declared in time_angles.h. Truncation and signed fractions underlie
 * angle reduction, the day-number round trip and sidereal time. Date_To_Day and Day_To_Date agree
 * on historical years, so Shift_Date can go to a day number, add the offset and come back.
 * Date_To_Text turns historical years into astronomical ones only for display. Parse_Place_Text
 * reads fixed character columns of a UTF-8 text, and the aspect tests compare a folded separation
 * against an orb widened by kBoundaryTolerance.
 */
#include "time_angles.h"

#include <cmath>

#include "text_codec.h"
#include "numbers.h"

double Trunc(double x) { return std::trunc(x); }

double Frac(double x) { return x - std::trunc(x); }

// Under the default floating-point rounding mode std::nearbyint sends halves to the even
// neighbour: 2.5 gives 2, 3.5 gives 4.
double Pascal_Round(double x) { return std::nearbyint(x); }

double Norm_Angle(double x) {
  // Frac keeps the sign, so a negative angle comes out negative here and is lifted next: x = -30
  // gives 360 * Frac(-0.0833) = -30, then 330.
  double r = 360.0 * Frac(x / 360.0);
  if (r < 0) r += 360.0;
  // A tiny negative argument rounds up to exactly 360: that is 0.
  if (r >= 360.0) r = 0.0;
  return r;
}

// The result has the sign of x: Mod_Real(-25, 24) = 24 * Frac(-1.0417) = -1, and callers add m
// themselves when they need a positive value.
double Mod_Real(double x, double m) { return m * Frac(x / m); }

double Deg_To_Rad(double x) { return x * kPi / 180.0; }

double Tangent(double x) { return std::sin(x) / std::cos(x); }

// atan(x / sqrt(1 - x*x)) equals asin(x) for |x| < 1, so the result lies in (-pi/2, pi/2).
double Arc_Sin(double x) { return std::atan(x / std::sqrt(1.0 - x * x)); }

double Arc_Cos(double x) { return kPi / 2.0 - Arc_Sin(x); }

// std::atan gives (-pi/2, pi/2), and the two corrections below place it in its quadrant. For (y,
// x) = (1, -1): -pi/4 + pi = 3pi/4. For (-1, 1): -pi/4 + pi + pi = 7pi/4. For (-1, -1): pi/4 + pi
// = 5pi/4.
double Arc_Tan_Full(double y, double x) {
  if (x == 0.0) return y >= 0.0 ? kPi / 2.0 : 3.0 * kPi / 2.0;
  double c = std::atan(y / x);
  if (c < 0) c += kPi;
  if (y < 0) c += kPi;
  // With y = 0 and x < 0, atan(-0) is a signed zero, so neither correction fires; this line sets
  // pi explicitly.
  if (y == 0.0 && x < 0) c = kPi;
  // A tiny negative angle plus 2 pi rounds to exactly 2 pi: that is 0.
  if (c >= 2.0 * kPi) c = 0.0;
  return c;
}

// Trace of day number 0: 31.12.1899 12:00 gives b = 2 - 18 + 4 = -12, c = 693609 - 694025 = -416,
// d = trunc(30.6001 * 13) = 397, and -12 - 416 + 397 + 31 + 0.5 - 0.5 = 0.
double Date_To_Day(int day, int month, int year, int hour, int minute, int second) {
  double y = year;
  if (year < 0) y += 1;  // historical years have no year 0
  double m = month;
  // January and February count as months 13 and 14 of the year before, so the leap day ends the
  // counted year and 30.6001 * (m + 1) works as a plain month table.
  if (month < 3) {
    m = month + 12;
    y -= 1;
  }
  double b = 0;
  // The calendar follows the date as given, so 5..14 October 1582 fall to the Julian branch
  // instead of being rejected.
  const bool gregorian = year > 1582 || (year == 1582 && month > 10) ||
                         (year == 1582 && month == 10 && day >= 15);
  if (gregorian) {
    const double a = std::trunc(y / 100.0);
    b = 2.0 - a + std::trunc(a / 4.0);
  }
  // For negative y the extra -0.75 makes the truncation toward zero land where floor would: y = -1
  // gives trunc(-366.0) = -366, y = -2 gives trunc(-731.25) = -731.
  const double c = y >= 0 ? std::trunc(365.25 * y) - 694025.0
                          : std::trunc(365.25 * y - 0.75) - 694025.0;
  const double d = std::trunc(30.6001 * (m + 1.0));
  // The day number starts at noon, hence the final -0.5.
  return b + c + d + day + hour / 24.0 + minute / 1440.0 + second / 86400.0 - 0.5;
}

void Day_To_Date(double x, std::int32_t& day, std::int32_t& month, std::int32_t& year,
                 std::int32_t& hour, std::int32_t& minute, std::int32_t& second) {
  // Back to a Julian day; the +0.5 below moves the day boundary from noon to midnight, and z is
  // that whole civil day.
  const double j = x + kJulianDayOffset;
  const double z = std::trunc(j + 0.5);
  double a;
  // Julian days below 2299161 take the Julian calendar. From there on, alpha adds the century
  // correction that b adds in Date_To_Day.
  if (z < 2299161.0) {
    a = z + 1524.0;
  } else {
    const double alpha = std::trunc((z - 1867216.25) / 36524.25);
    a = z + 1.0 + alpha - std::trunc(alpha / 4.0) + 1524.0;
  }
  const double c = std::trunc((a - 122.1) / 365.25);
  const double d = 365.0 * c + std::trunc(c / 4.0);
  const double e = std::trunc((a - d) / 30.6001);
  day = static_cast<std::int32_t>(std::trunc(a - d + 0.5) - std::trunc(30.6001 * e));
  // e is 14 or 15 for January and February, so subtracting 13 gives 1 or 2. Otherwise 12 * trunc(e
  // / 14) is 0 and the month is e - 1.
  month = static_cast<std::int32_t>(e - 1.0 - 12.0 * std::trunc(e / 14.0));
  // trunc((month + 7) / 10) is 1 for months 3..12 and 0 for 1 and 2. So the year is c - 4716 for
  // March to December and c - 4715 for January and February.
  year = static_cast<std::int32_t>(c - 4715.0 - std::trunc((month + 7.0) / 10.0));
  // Astronomical year 0 is 1 BC: give the historical year Date_To_Day takes.
  if (year <= 0) year -= 1;
  // Hours since local midnight of z: the fractional part of j + 0.5 times 24.
  const double h = (j + 0.5 - z) * 24.0;
  hour = static_cast<std::int32_t>(std::trunc(h));
  minute = static_cast<std::int32_t>(std::trunc(Frac(h) * 60.0));
  second = static_cast<std::int32_t>(std::trunc(Frac(Frac(h) * 60.0) * 60.0));
}

TCalendarMoment Day_To_Date(double x) {
  TCalendarMoment m;
  Day_To_Date(x, m.Day, m.Month, m.Year, m.Hour, m.Minute, m.Second);
  return m;
}

// Only values below 10 gain a leading zero: 5 gives "05", 12 stays "12".
std::string Two_Digits(int value) {
  std::string s = std::to_string(value);
  if (value < 10) s = "0" + s;
  return s;
}

// Four characters also for a year before our era: a minus and three digits.
std::string Four_Digit_Year(int year) {
  if (year < 0) {
    // A minus and three digits, so the text keeps its four characters.
    std::string digits = std::to_string(-year);
    // -7 gives "-007"; a year below -999 keeps all its digits and so runs past four characters.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return "-" + digits;
  }
  std::string s = std::to_string(year);
  // 50 gives "0050".
  if (s.size() < 4) s.insert(0, 4 - s.size(), '0');
  return s;
}

void Date_To_Text(int day, int month, int year, int hour, int minute, int second,
                  std::string& date_text, std::string& time_text) {
  // The text counts the years before our era astronomically: 1 BC (the
  // historical year -1) is year 0000, 2 BC is -001.
  const int shown_year = year < 0 ? year + 1 : year;
  // Example: 5, 3, -44 is shown with year -43 and gives "05.03.-043".
  date_text = Two_Digits(day) + "." + Two_Digits(month) + "." + Four_Digit_Year(shown_year);
  time_text = Two_Digits(hour) + ":" + Two_Digits(minute) + ":" + Two_Digits(second);
}

void Day_To_Date_Text(double x, std::string& date_text, std::string& time_text) {
  const TCalendarMoment m = Day_To_Date(x);
  Date_To_Text(m.Day, m.Month, m.Year, m.Hour, m.Minute, m.Second, date_text, time_text);
}

// The move goes through the day number, so any carry across day, month or year and the calendar
// switch comes from Date_To_Day and Day_To_Date.
TCalendarMoment Shift_Date(int day, int month, int year, int hour, int minute, int second,
                           int days, int hours, int minutes, int seconds) {
  return Day_To_Date(Date_To_Day(day, month, year, hour, minute, second) + days + hours / 24.0 +
                     minutes / 1440.0 + seconds / 86400.0);
}

double Obliquity(double x) {
  // t counts centuries of 36525 days from day number 0.
  const double t = x / 36525.0;
  return Deg_To_Rad(23.452294 - 0.0130125 * t - 1.64e-6 * t * t + 5.03e-6 * t * t * t);
}

double Sidereal_Time(double x, double lon_hours) {
  double f = Frac(x + 0.5);  // fraction of the UT day
  if (f < 0) f += 1.0;
  // x - f is the day number of the preceding 0h UT: x = 0.25 gives f = 0.75 and -0.5; x = -0.75
  // gives f = 0.75 after the lift and -1.5.
  const double t = (x - f) / 36525.0;
  // Sidereal time at that 0h UT, in hours, as a polynomial in t; Mod_Real can leave it negative,
  // hence the lift.
  double theta0 = Mod_Real(6.6460656 + 2400.051262 * t + 2.581e-5 * t * t, 24.0);
  if (theta0 < 0) theta0 += 24.0;
  // The UT hours since midnight are scaled by 1.002737909 sidereal hours per solar hour, and the
  // longitude in hours is added.
  double lst = Mod_Real(lon_hours + theta0 + f * 24.0 * 1.002737909, 24.0);
  if (lst < 0) lst += 24.0;
  // As in Norm_Angle, a value that rounds up to exactly 24 counts as 0.
  if (lst >= 24.0) lst = 0.0;
  return lst;
}

// Counts characters, not bytes: each lead byte takes its 10xxxxxx continuation bytes along. "Мир"
// with len 5 keeps all 6 bytes and adds two ch. With len 2 it keeps "Ми". A len of 0 or less gives
// an empty string.
std::string Pad_String(std::string_view s, int len, char ch) {
  std::string out;
  int count = 0;
  std::size_t i = 0;
  while (i < s.size() && count < len) {
    std::size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    out.append(s.substr(i, n));
    i += n;
    ++count;
  }
  while (count < len) {
    out.push_back(ch);
    ++count;
  }
  return out;
}

namespace {

// Decodes the first `count` characters of a UTF-8 text; missing characters
// become blanks. False on a malformed sequence.
bool Decode_Columns(std::string_view text, char32_t* out, int count) {
  std::size_t i = 0;
  for (int c = 0; c < count; ++c) {
    if (i >= text.size()) {
      out[c] = U' ';
      continue;
    }
    char32_t cp = 0;
    if (!Decode_Utf8_At(text, i, cp)) return false;
    out[c] = cp;
  }
  return true;
}

// An integer in the columns first..first+count-1 (numbered from 1).
bool Column_Number(const char32_t* cols, int first, int count, int& value) {
  char buf[8];
  for (int k = 0; k < count; ++k) {
    const char32_t ch = cols[first - 1 + k];
    // A non-ASCII character in a number column fails the read before Parse_Int sees the text.
    if (ch >= 0x80) return false;
    buf[k] = static_cast<char>(ch);
  }
  return Parse_Int(std::string_view(buf, count), value);
}

// Compares the two adjacent columns first and first + 1.
bool Column_Is(const char32_t* cols, int first, char32_t a, char32_t b) {
  return cols[first - 1] == a && cols[first] == b;
}

}  // namespace

// Column layout used below: longitude degrees in 1..3 and minutes in 5..6, its hemisphere code in
// 8..9, latitude degrees in 12..13 and minutes in 15..16, its code in 18..19.
bool Parse_Place_Text(std::string_view place_text, double& longitude, double& latitude,
                      std::string* error) {
  // Only the first 19 characters belong to the place text; columns are
  // characters.
  char32_t cols[19];
  int lon_deg = 0, lon_min = 0, lat_deg = 0, lat_min = 0;
  if (!Decode_Columns(place_text, cols, 19) || !Column_Number(cols, 1, 3, lon_deg) ||
      !Column_Number(cols, 5, 2, lon_min) || !Column_Number(cols, 12, 2, lat_deg) ||
      !Column_Number(cols, 15, 2, lat_min)) {
    if (error) *error = "Неверные координаты места: \"" + std::string(place_text) + "\"";
    return false;
  }
  // Minutes add as sixtieths: 037 and 30 give 37.5.
  const double lon = lon_deg + lon_min / 60.0;
  const double lat = lat_deg + lat_min / 60.0;
  if (Column_Is(cols, 8, U'В', U'Д')) longitude = lon;
  // The second longitude code stores 360 - lon, so 37.5 becomes 322.5.
  if (Column_Is(cols, 8, U'З', U'Д')) longitude = 360.0 - lon;
  if (Column_Is(cols, 18, U'С', U'Ш')) latitude = lat;
  if (Column_Is(cols, 18, U'Ю', U'Ш')) latitude = -lat;
  return true;
}

void Lon_To_Zodiac_Text(double lon, std::string& short_text, std::string& long_text) {
  // Only out-of-range values are reduced, so an in-range longitude is not passed through Frac and
  // rescaled.
  if (lon < 0 || lon >= 360.0) lon = Norm_Angle(lon);
  int d = static_cast<int>(std::trunc(lon));
  const int m = static_cast<int>(std::trunc(Frac(lon) * 60.0));
  // Seconds come from the original longitude before the loop changes d: 95.5 gives d = 95, m = 30,
  // s = 0.
  const int s = static_cast<int>(std::trunc((lon - d - m / 60.0) * 3600.0));
  int sign = 1;
  // Each 30 degrees moves one sign on: 95 runs through 65 and 35 to 5 with sign 4.
  while (d > 29) {
    d -= 30;
    ++sign;
  }
  std::string deg = std::to_string(d);
  if (d < 10) deg = " " + deg;
  // Signs 1..12 map to the single bytes 0x40..0x4B, which are converted from Windows-1251 to UTF-8
  // for the glyph font.
  const char sign_byte = static_cast<char>(0x40 + sign - 1);
  short_text = deg + Cp1251_To_Utf8(std::string_view(&sign_byte, 1)) + std::to_string(m);
  long_text = short_text + Cp1251_To_Utf8("\xAF") + std::to_string(s) + Cp1251_To_Utf8("\xB0");
}

std::string Lon_To_Zodiac_Long_Text(double lon) {
  std::string short_text, long_text;
  Lon_To_Zodiac_Text(lon, short_text, long_text);
  return long_text;
}

std::string Decl_To_Text(double decl) {
  const double a = std::fabs(decl);
  const int deg = static_cast<int>(std::trunc(a));
  const int min = static_cast<int>(std::trunc(Frac(a) * 60.0));
  // The sign test uses decl, so -5.25 gives "5S15", -0.1 gives "0S6", and both 0 and -0.0 give
  // "0N0".
  return std::to_string(deg) + (decl >= 0 ? "N" : "S") + std::to_string(min);
}

double Mid_Point(double a, double b) {
  double m = (a + b) / 2.0;
  // A mean more than 90 degrees from a lies on the long arc and is moved to the opposite point:
  // 350 and 10 give 180, which becomes 0.
  if (std::fabs(m - a) > 90.0) {
    m += 180.0;
    if (m >= 360.0) m -= 360.0;
  }
  return m;
}

namespace {
double Separation(double lon1, double lon2) {
  double s = std::fabs(lon1 - lon2);
  // Folds the separation into 0..180: 350 and 10 give 340, then 20.
  if (s > 180.0) s = std::fabs(s - 360.0);
  return s;
}
}  // namespace

int Test_Aspect_Angle(int angle, double lon1, double lon2, double orb) {
  return std::fabs(Separation(lon1, lon2) - angle) <= orb + kBoundaryTolerance ? angle : 255;
}

int Find_Major_Aspect(double lon1, double lon2, double orb, double& deviation) {
  const double s = Separation(lon1, lon2);
  // The angles are tried in this order and the first within orb wins: with orb 20 a separation of
  // 75 returns 60 with deviation 15, not 90.
  for (const int angle : {0, 60, 90, 120, 180}) {
    const double dev = std::fabs(s - angle);
    if (dev <= orb + kBoundaryTolerance) {
      deviation = dev;
      return angle;
    }
  }
  deviation = 9.9;
  return 255;
}

int Find_Major_Aspect(double lon1, double lon2, double orb) {
  double deviation = 0.0;
  return Find_Major_Aspect(lon1, lon2, orb, deviation);
}
