// The month's transits and the HTML page of the monthly transit program:
// which aspects the transiting Sun, Mercury, Venus and Mars form each day
// with the natal Sun, Mercury .. Pluto, the one-line texts of the chosen
// theme, and the page that lists them day by day.
//
// Texts are UTF-8 in memory; the theme files, the style files and the page
// are CP1251 on disk.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Point types of the planets the report uses (the Moon is never used).
inline constexpr std::array<int, 4> Transit_Planets = {1, 3, 4, 5};
inline constexpr std::array<int, 9> Natal_Planets = {1, 3, 4, 5, 6, 7, 8, 9, 10};
// The aspects, tried in this order, and their common orb in degrees.
inline constexpr std::array<int, 5> Report_Aspects = {0, 60, 90, 120, 180};
inline constexpr double Transit_Orb = 2.0;
// The longest text line taken from a theme record, in characters.
inline constexpr std::size_t Theme_Line_Limit = 255;
// The longest record body read, in characters; a longer body ends there.
inline constexpr std::size_t Theme_Body_Limit = 10000;

// Days of a month of the Gregorian calendar: February has 29 days in the
// years divisible by 4, except the centuries not divisible by 400.
int Days_In_Month(int year, int month);

// The first of 0, 60, 90, 120, 180 whose distance from the separation of
// the two longitudes is at most `Orb` (the boundary counts), else 255.
void Aspect_tra22(std::int32_t& Res, double Transit, double Natal, double Orb);

// One record of a theme file: the weight (-5..5 from the keys 1..5 and
// 101..105, 0 for any other number) and the first line of its body.
struct TThemeRecord {
  std::int32_t weight = 0;
  std::string text;  // UTF-8, at most Theme_Line_Limit characters
};

// The records of one theme file, looked up by transiting planet, aspect
// angle and natal planet; the first record of the file with the three keys
// counts. A header whose key columns do not read as numbers is skipped with
// its record; a body without '@' ends at the end of the file.
class TThemeTexts {
 public:
  static TThemeTexts Parse(std::string_view cp1251_bytes);
  // The texts of a theme whose file is not there: no record, and no line
  // of an aspect is written at all (see Find_Asp_tra2).
  static TThemeTexts Missing();
  const TThemeRecord* Find(int transit, int angle, int natal) const;
  std::size_t Size() const { return records_.size(); }
  bool File_Present() const { return present_; }

 private:
  std::map<std::array<int, 3>, TThemeRecord> records_;
  bool present_ = true;
};

// The raw weight of a header (1..5, 101..105) as the page and the curve use
// it: 1..5, -1..-5; 0 for any other number.
std::int32_t Theme_Weight(int key);

// The page line of one found aspect: the bar of its weight, the record's
// text, then the aspect note (" (Солнце в трине с Луной) <br>") when
// `ShowAspect`, else "<br>". Text is the line, Weight the record's weight;
// both empty and 0 when the theme has no such record (Text then still
// carries the note or "<br>"). Without a theme file Text is empty, note
// and "<br>" included, and Weight is 0.
void Find_Asp_tra2(const TThemeTexts& texts, int TransitPlanet, int Angle, std::string& Text,
                   std::int32_t& Weight, bool ShowAspect, int NatalPlanet);

// The bar prefix of a weight ("<p><img ... src=\"b_blu3.gif\" >"), empty for
// a weight outside -5..-1, 1..5.
std::string Bar_Prefix(int weight);

// One aspect of a day: transiting planet, angle, natal planet.
struct TDayAspect {
  int transit = 0;
  int angle = 0;
  int natal = 0;
  bool operator==(const TDayAspect&) const = default;
};

// The natal longitudes at noon UT of the birth date and the transits of each
// day of the month at noon UT, with the aspects found (in the page's order:
// transiting planet, then natal planet).
struct TMonthTransits {
  int year = 0, month = 0, days = 0;
  std::array<double, 11> natal{};                   // by point type
  std::vector<std::array<double, 11>> transit;      // per day, by point type
  std::vector<std::vector<TDayAspect>> aspects;     // per day
};

// Computes the month. False, with a message for the user in `error`, when
// the ephemeris cannot give a position (nothing is then usable).
bool Compute_Month_Transits(int natal_year, int natal_month, int natal_day, int year, int month,
                            TMonthTransits& out, std::string* error);

// The choices of one page.
struct TMonthChoice {
  int theme = 1;  // 1 personal life, 2 business, 3 health
  int natal_year = 0, natal_month = 0, natal_day = 0;
  bool show_aspects = true;
};

// The page's file name of the curve picture; the page references it by this
// relative name, beside the page.
inline constexpr std::string_view Month_Picture_Name = "Horoscop.jpeg";
inline constexpr std::string_view Month_Page_Name = "Horoscop.html";

// The page's lines (UTF-8, without line ends): head with the style lines,
// title, birth date, picture, the days, the legend and the help lines.
std::vector<std::string> Make_Month_1(const TMonthChoice& choice, const TMonthTransits& month,
                                      const TThemeTexts& texts, const std::vector<std::string>& style_lines,
                                      const std::vector<std::string>& help_lines);

// The daily values of the score curve: 2.2 x the sum of the weights of the
// day's aspects.
std::vector<double> Day_Scores(const TMonthTransits& month, const TThemeTexts& texts);

// The lines of a CP1251 text file (CR LF, CR or LF ends), decoded.
std::vector<std::string> Text_Lines(std::string_view cp1251_bytes);
