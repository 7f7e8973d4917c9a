// Angles, calendar, sidereal time and texts, checked against the Swiss
// Ephemeris' own calendar and sidereal-time routines where they exist.
#include "time_angles.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>

#include "text_codec.h"

namespace {

constexpr double kJd0 = 2415020.0;

int Astronomical_Year(int year) { return year < 0 ? year + 1 : year; }

bool Is_Gregorian(int d, int m, int y) {
  return y > 1582 || (y == 1582 && m > 10) || (y == 1582 && m == 10 && d >= 15);
}

}  // namespace

TEST(AnglesTest, NormAngleStaysBelow360) {
  const struct {
    double in, out;
  } cases[] = {{0, 0},       {360, 0},   {720.5, 0.5}, {-30, 330},
               {-360, 0},    {-1e-14, 0}, {-1e-300, 0}, {359.999999, 359.999999}};
  for (const auto& c : cases) {
    const double r = Norm_Angle(c.in);
    EXPECT_NEAR(r, c.out, 1e-9) << c.in;
    EXPECT_GE(r, 0.0) << c.in;
    EXPECT_LT(r, 360.0) << c.in;
  }
}

TEST(AnglesTest, PascalArithmetic) {
  EXPECT_DOUBLE_EQ(Frac(-0.25), -0.25);
  EXPECT_DOUBLE_EQ(Trunc(-2.7), -2.0);
  EXPECT_DOUBLE_EQ(Pascal_Round(2.5), 2.0);
  EXPECT_DOUBLE_EQ(Pascal_Round(3.5), 4.0);
  EXPECT_NEAR(Mod_Real(-25, 24), -1.0, 1e-12);
}

TEST(AnglesTest, ArcTanFullQuadrants) {
  EXPECT_NEAR(Arc_Tan_Full(0, -1), kPi, 1e-15);
  EXPECT_NEAR(Arc_Tan_Full(-1, 0), 3 * kPi / 2, 1e-15);
  EXPECT_NEAR(Arc_Tan_Full(-1, 1), 7 * kPi / 4, 1e-15);
  EXPECT_NEAR(Arc_Tan_Full(1, 0), kPi / 2, 1e-15);
  EXPECT_NEAR(Arc_Tan_Full(1, -1), 3 * kPi / 4, 1e-15);
  EXPECT_NEAR(Arc_Cos(0.5), kPi / 3, 1e-15);
  // Just below the positive x axis the angle stays below 2 pi.
  const double below_axis = Arc_Tan_Full(-1e-17, 1);
  EXPECT_LT(below_axis, 2 * kPi);
  EXPECT_GE(below_axis, 0.0);
}

TEST(CalendarTest, WorkedExamples) {
  EXPECT_DOUBLE_EQ(Date_To_Day(31, 12, 1899, 12, 0, 0), 0.0);
  EXPECT_DOUBLE_EQ(Date_To_Day(1, 1, 2000, 12, 0, 0), 36525.0);
  // The Gregorian reform: 4 October 1582 is followed by 15 October.
  EXPECT_DOUBLE_EQ(Date_To_Day(15, 10, 1582, 0, 0, 0) - Date_To_Day(4, 10, 1582, 0, 0, 0), 1.0);
  const TCalendarMoment before = Day_To_Date(Date_To_Day(4, 10, 1582, 12, 0, 0));
  EXPECT_EQ(before.Day, 4);
  EXPECT_EQ(before.Month, 10);
  // 29 February of a common year counts on to 1 March.
  EXPECT_DOUBLE_EQ(Date_To_Day(29, 2, 2001, 0, 0, 0), Date_To_Day(1, 3, 2001, 0, 0, 0));
}

// Date_To_Day against swe_julday over five thousand years of both calendars.
TEST(CalendarTest, DateToDayMatchesLibrary) {
  int checked = 0;
  for (int year = -3000; year <= 3000; year += 7) {
    if (year == 0) continue;
    for (int month = 1; month <= 12; ++month) {
      const int day = 1 + (year * 7 + month * 3 + 3000 * 7) % 28;
      const int hour = (month * 5) % 24, minute = (year + 3000) % 60, second = (month * 13) % 60;
      const double mine = Date_To_Day(day, month, year, hour, minute, second);
      const double jd = swe_julday(Astronomical_Year(year), month, day,
                                   hour + minute / 60.0 + second / 3600.0,
                                   Is_Gregorian(day, month, year) ? SE_GREG_CAL : SE_JUL_CAL);
      ASSERT_NEAR(mine + kJd0, jd, 1e-8) << day << "." << month << "." << year;
      ++checked;
    }
  }
  EXPECT_GT(checked, 10000);
}

// Day_To_Date against swe_revjul, and back again.
TEST(CalendarTest, DayToDateMatchesLibrary) {
  for (double jd = 625000.3; jd < 2816000; jd += 1234.567) {
    const double x = jd - kJd0;
    const TCalendarMoment m = Day_To_Date(x);
    int y = 0, mo = 0, d = 0;
    double h = 0;
    swe_revjul(jd, jd >= 2299160.5 ? SE_GREG_CAL : SE_JUL_CAL, &y, &mo, &d, &h);
    ASSERT_EQ(Astronomical_Year(m.Year), y) << jd;
    ASSERT_EQ(m.Month, mo) << jd;
    ASSERT_EQ(m.Day, d) << jd;
    const double mine_h = m.Hour + m.Minute / 60.0 + m.Second / 3600.0;
    ASSERT_NEAR(mine_h, h, 1.0 / 3600.0 + 1e-9) << jd;
    ASSERT_LE(mine_h, h + 1e-9) << "seconds are truncated";
    // Round trip through the historical year.
    EXPECT_NEAR(Date_To_Day(m.Day, m.Month, m.Year, m.Hour, m.Minute, m.Second), x,
                1.0 / 86400.0 + 1e-9);
  }
}

TEST(CalendarTest, BeforeOurEraRoundTrips) {
  // 1 BC is year -1; there is no year 0.
  const TCalendarMoment m = Day_To_Date(Date_To_Day(15, 3, -1, 6, 0, 0));
  EXPECT_EQ(m.Year, -1);
  EXPECT_EQ(m.Month, 3);
  EXPECT_EQ(m.Day, 15);
  EXPECT_DOUBLE_EQ(Date_To_Day(31, 12, -1, 0, 0, 0) + 1, Date_To_Day(1, 1, 1, 0, 0, 0));
}

TEST(CalendarTest, TextsAndShift) {
  std::string date, time;
  Date_To_Text(5, 3, 5, 7, 8, 9, date, time);
  EXPECT_EQ(date, "05.03.0005");
  EXPECT_EQ(time, "07:08:09");
  Date_To_Text(31, 12, 50, 23, 59, 0, date, time);
  EXPECT_EQ(date, "31.12.0050");
  // Years before our era: the text counts 1 BC as year 0 and keeps its ten
  // characters.
  const struct {
    int year;
    const char* text;
  } before_our_era[] = {{-1, "15.03.0000"}, {-2, "15.03.-001"}, {-45, "15.03.-044"}, {1, "15.03.0001"}};
  for (const auto& c : before_our_era) {
    Day_To_Date_Text(Date_To_Day(15, 3, c.year, 6, 0, 0) + 1e-6, date, time);
    EXPECT_EQ(date, c.text) << c.year;
  }
  Day_To_Date_Text(Date_To_Day(1, 1, 2000, 12, 30, 15), date, time);
  EXPECT_EQ(date, "01.01.2000");
  EXPECT_EQ(time.substr(0, 5), "12:30");
  const TCalendarMoment s = Shift_Date(31, 12, 1999, 23, 0, 0, 0, 1, 30, 0);
  EXPECT_EQ(s.Year, 2000);
  EXPECT_EQ(s.Day, 1);
  EXPECT_EQ(s.Hour, 0);
  EXPECT_GE(s.Minute, 29);
  const TCalendarMoment back = Shift_Date(1, 3, 2000, 0, 0, 30, -1, 0, 0, 0);
  EXPECT_EQ(back.Day, 29);
  EXPECT_EQ(back.Month, 2);
}

// Sidereal time against the library's mean sidereal time (no nutation).
TEST(SiderealTimeTest, MatchesLibrary) {
  for (double x = Date_To_Day(1, 1, 1700, 0, 0, 0); x < Date_To_Day(1, 1, 2300, 0, 0, 0);
       x += 1789.37) {
    const double st = Sidereal_Time(x, 0.0);
    const double lib = swe_sidtime0(x + kJd0, 23.44, 0.0);
    double diff = std::fabs(st - lib);
    if (diff > 12) diff = 24 - diff;
    ASSERT_LT(diff * 3600.0, 1.0) << x;  // within a second of time
    ASSERT_GE(st, 0.0);
    ASSERT_LT(st, 24.0);
  }
}

TEST(SiderealTimeTest, NormalisedForAnyLongitudeAndNegativeDays) {
  // Before 1899-12-31 00:00 the fraction of the day is taken upward.
  const double x = Date_To_Day(30, 12, 1899, 18, 0, 0);  // x = -0.75
  ASSERT_LT(x, -0.5);
  const double st = Sidereal_Time(x, 0.0);
  const double lib = swe_sidtime0(x + kJd0, 23.44, 0.0);
  EXPECT_NEAR(st, lib, 1.0 / 3600.0);
  for (const double lon_h : {-11.9, 0.0, 13.5, 23.99, 30.0}) {
    const double v = Sidereal_Time(x, lon_h);
    EXPECT_GE(v, 0.0);
    EXPECT_LT(v, 24.0);
    const double shift = std::fmod(v - st - lon_h + 48.0, 24.0);
    EXPECT_NEAR(std::min(shift, 24.0 - shift), 0.0, 1e-9);
  }
}

// Mean obliquity against the library's (SE_ECL_NUT gives it in element 1).
TEST(ObliquityTest, MatchesLibraryMeanObliquity) {
  for (int year = 1600; year <= 2400; year += 50) {
    const double jd = swe_julday(year, 6, 1, 0.0, SE_GREG_CAL);
    double xx[6];
    char serr[AS_MAXCH];
    ASSERT_GE(swe_calc(jd + swe_deltat(jd), SE_ECL_NUT, 0, xx, serr), 0);
    const double mine = Obliquity(jd - kJd0) / kDegToRad;
    EXPECT_NEAR(mine, xx[1], 3.0 / 3600.0) << year;  // within 3 arc seconds
  }
}

TEST(PlaceTextTest, ReadsColumns) {
  const struct {
    const char* text;
    double lon, lat;
  } cases[] = {
      {" 37°37’ВД  55°45’СШ", 37 + 37 / 60.0, 55.75},
      {" 73°56’ЗД  40°40’СШ", 360 - (73 + 56 / 60.0), 40 + 40 / 60.0},
      {"  0°30’ЗД  33°55’ЮШ", 359.5, -(33 + 55 / 60.0)},
      {"151°12’ВД   0°05’ЮШ", 151.2, -5 / 60.0},
  };
  for (const auto& c : cases) {
    double lon = -1, lat = -1;
    ASSERT_TRUE(Parse_Place_Text(c.text, lon, lat)) << c.text;
    EXPECT_NEAR(lon, c.lon, 1e-12) << c.text;
    EXPECT_NEAR(lat, c.lat, 1e-12) << c.text;
  }
}

TEST(PlaceTextTest, UnknownHemisphereLeavesValueAndBadNumberFails) {
  double lon = 7, lat = 8;
  ASSERT_TRUE(Parse_Place_Text(" 37°37’XX  55°45’YY", lon, lat));
  EXPECT_EQ(lon, 7);
  EXPECT_EQ(lat, 8);
  std::string error;
  EXPECT_FALSE(Parse_Place_Text(" 3x°37’ВД  55°45’СШ", lon, lat, &error));
  EXPECT_NE(error.find("3x"), std::string::npos);
  EXPECT_FALSE(Parse_Place_Text(" 37°37’ВД", lon, lat));
  EXPECT_FALSE(Parse_Place_Text(" 37°37’ВД  55°45’С\xD0", lon, lat)) << "a cut character";
}

TEST(TextsTest, ZodiacAndDeclination) {
  std::string s, l;
  Lon_To_Zodiac_Text(5 + 7 / 60.0 + 30 / 3600.0 + 1e-9, s, l);
  EXPECT_EQ(s, " 5" + Cp1251_To_Utf8("\x40") + "7");
  EXPECT_EQ(l, s + Cp1251_To_Utf8("\xAF") + "30" + Cp1251_To_Utf8("\xB0"));
  EXPECT_EQ(Lon_To_Zodiac_Long_Text(5 + 7 / 60.0 + 30 / 3600.0 + 1e-9), l);
  Lon_To_Zodiac_Text(359.5, s, l);
  EXPECT_EQ(s, "29" + Cp1251_To_Utf8("\x4B") + "30");
  Lon_To_Zodiac_Text(123.25, s, l);  // 3°15' Leo
  EXPECT_EQ(s, " 3" + Cp1251_To_Utf8("\x44") + "15");
  EXPECT_EQ(Decl_To_Text(23.5), "23N30");
  EXPECT_EQ(Decl_To_Text(-5.25), "5S15");
  EXPECT_EQ(Decl_To_Text(0.0), "0N0");
  EXPECT_EQ(Pad_String("Луна", 6, '*'), "Луна**");
  EXPECT_EQ(Pad_String("Меркурий", 3, ' '), "Мер");
}

TEST(AspectTestsTest, MidpointsAndBoundaries) {
  EXPECT_DOUBLE_EQ(Mid_Point(10, 50), 30);
  EXPECT_DOUBLE_EQ(Mid_Point(350, 10), 0);
  EXPECT_DOUBLE_EQ(Mid_Point(300, 100), 20);
  double dev = 0;
  EXPECT_EQ(Find_Major_Aspect(0, 185, 6, dev), 180);
  EXPECT_DOUBLE_EQ(dev, 5);
  EXPECT_EQ(Find_Major_Aspect(0, 45, 6, dev), 255);
  EXPECT_DOUBLE_EQ(dev, 9.9);
  // A separation exactly on the orb's edge counts, also with rounding noise.
  EXPECT_EQ(Test_Aspect_Angle(120, 10.1, 130.2, 0.1), 120);
  EXPECT_EQ(Find_Major_Aspect(10.1, 70.3, 0.2, dev), 60);
  EXPECT_EQ(Find_Major_Aspect(10.1, 70.3, 0.2), 60);
  EXPECT_EQ(Find_Major_Aspect(0, 45, 6), 255);
  EXPECT_EQ(Test_Aspect_Angle(120, 10.1, 130.21, 0.1), 255);
  EXPECT_EQ(Test_Aspect_Angle(90, 350, 80.5, 0.5), 90);
}
