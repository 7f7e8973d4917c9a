// The fast-body return search against an independent oracle: every
// crossing of the natal longitude found by a fine scan of the library's own
// swe_calc_ut and bisected far below a second, for Mercury, Venus, Mars and
// Ceres, direct and retrograde (Mercury's triple crossing), at 0 Aries and
// elsewhere. Then the date under a click, the click test and the years of
// the ephemeris files.
#include "cycle_one_search.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <vector>

#include "crossing.h"
#include "cycle_common.h"
#include "library_crossings.h"
#include "positions.h"
#include "qt_test_app.h"
#include "time_angles.h"

namespace {

constexpr double kSecond = 1.0 / 86400.0;

class CycleSearchTest : public ::testing::Test {
 protected:
  void SetUp() override { Set_Ephemeris_Path(ORVALIS_EPHE_DIR); }
};

// The library's body number of a point type.
int Swe_Body(int type) {
  switch (type) {
    case 3: return SE_MERCURY;
    case 4: return SE_VENUS;
    case 5: return SE_MARS;
    case 19: return SE_CERES;
    default: return -1;
  }
}

// Longitude at day number x (UT) straight from the library.
double Oracle_Longitude(int type, double x) {
  double xx[6];
  char serr[AS_MAXCH];
  EXPECT_GE(swe_calc_ut(x + kJulianDayOffset, Swe_Body(type), SEFLG_SWIEPH, xx, serr), 0) << serr;
  return xx[0];
}

// Every crossing of `target` in [from, to]: a scan of an hour, then
// bisection far below a second.
std::vector<double> Oracle_Crossings(int type, double target, double from, double to) {
  return library_crossings::Library_Crossings(Swe_Body(type), false, target, from, to, 1.0 / 24);
}

struct Case {
  int type;
  double natal;
  int year;
  const char* why;
};

// Bodies, natal longitudes (negative: the body's own on 1 July) and years: the retrograde loop of Mercury in
// Taurus in 2023 (15 to 5 Taurus: 10 Taurus is crossed three times), Venus
// and Mars across 0 Aries, Mars retrograde in Gemini and Cancer in 2024-25,
// Ceres, and plain direct crossings.
const Case kCases[] = {
    {3, 40.0, 2023, "Mercury 10 Taurus, retrograde loop: three crossings"},
    {3, 0.2, 2023, "Mercury just after 0 Aries"},
    {4, 359.8, 2024, "Venus just before 0 Aries"},
    {4, 150.0, 1987, "Venus direct"},
    {5, 0.0, 2022, "Mars exactly at 0 Aries"},
    {5, 110.0, 2025, "Mars in Cancer, retrograde early in the year"},
    {19, -1.0, 2030, "Ceres at its place of 1 July"},
    {3, 275.5, 1950, "Mercury in Capricorn, 1950"},
};

TEST_F(CycleSearchTest, EveryCrossingAgreesWithTheOracleAndTheNearestIsTaken) {
  for (Case c : kCases) {
    const double jan1 = Date_To_Day(1, 1, c.year, 0, 0, 0);
    // A negative natal longitude: the body's own of 1 July.
    if (c.natal < 0) c.natal = Oracle_Longitude(c.type, Date_To_Day(1, 7, c.year, 0, 0, 0));
    // The oracle's crossings of the year and 130 days beyond either end, so
    // the nearest to any click is among them.
    const std::vector<double> all = Oracle_Crossings(c.type, c.natal, jan1 - 130, jan1 + 495);
    std::vector<double> in_year;
    for (double x : all)
      if (x >= jan1 && x < jan1 + 365) in_year.push_back(x);
    ASSERT_FALSE(in_year.empty()) << c.why;
    for (double crossing : in_year) {
      // Clicks on whole days about the crossing where the body is within
      // the click orb, as the graph's clicks are.
      for (int offset : {-2, -1, 0, 1, 2}) {
        // 0:00 UT of the days about the crossing (day numbers count from noon).
        const double click = std::round(crossing - 0.5) + 0.5 + offset;
        if (!Click_Near_Natal(c.natal, Oracle_Longitude(c.type, click))) continue;
        double expected = all.front();
        for (double x : all)
          if (std::fabs(x - click) < std::fabs(expected - click)) expected = x;
        const TReturnSearch r = Find_Cycle_Return(c.type, c.natal, click);
        ASSERT_TRUE(r.Found) << c.why << " " << r.Error;
        EXPECT_NEAR(r.X, expected, 30 * kSecond) << c.why << " click " << click;
        // A search costs a few dozen positions, not hundreds.
        EXPECT_LT(r.Calls, 200) << c.why;
      }
    }
  }
}

TEST_F(CycleSearchTest, MercuryRetrogradeCrossesThreeTimesAndEachIsFound) {
  const double from = Date_To_Day(1, 3, 2023, 0, 0, 0);
  const std::vector<double> crossings = Oracle_Crossings(3, 40.0, from, from + 120);
  ASSERT_EQ(crossings.size(), 3u);
  double lon = 0, speed = 0;
  for (std::size_t i = 0; i < crossings.size(); ++i) {
    // Direct, retrograde, direct again.
    ASSERT_TRUE(Point_Longitude(3, crossings[i], lon, speed));
    EXPECT_EQ(speed < 0, i == 1) << i;
    const TReturnSearch r = Find_Cycle_Return(3, 40.0, crossings[i] + 0.3);
    ASSERT_TRUE(r.Found) << r.Error;
    EXPECT_NEAR(r.X, crossings[i], 30 * kSecond) << i;
  }
}

// The day number of the library's station (speed through zero) of a body
// between `from` and `to`: an hourly scan of the speed, then bisection.
double Oracle_Station(int type, double from, double to) {
  const auto speed = [type](double x) {
    double xx[6];
    char serr[AS_MAXCH];
    EXPECT_GE(swe_calc_ut(x + kJulianDayOffset, Swe_Body(type), SEFLG_SWIEPH | SEFLG_SPEED, xx, serr), 0) << serr;
    return xx[3];
  };
  double x0 = from, s0 = speed(from);
  for (double x1 = from + 1.0 / 24; x1 <= to; x1 += 1.0 / 24) {
    const double s1 = speed(x1);
    if ((s0 < 0) != (s1 < 0)) {
      double lo = x0, hi = x1;
      while (hi - lo > 1e-7) {
        const double m = 0.5 * (lo + hi);
        if ((speed(m) < 0) == (s0 < 0)) lo = m; else hi = m;
      }
      return 0.5 * (lo + hi);
    }
    x0 = x1;
    s0 = s1;
  }
  ADD_FAILURE() << "no station between " << from << " and " << to;
  return from;
}

// Near a station the body crosses a natal longitude a fraction of a degree
// from the station's twice, a day or two apart. A click on the days about
// them must give the nearer of the two, not a crossing a month away: a scan
// step coarser than the gap lets the two crossings cancel out.
TEST_F(CycleSearchTest, TwoCrossingsADayOrTwoApartNearAStationAreBothFound) {
  struct Station {
    int type;
    int day, month, year;  // a date a few days before the station
    const char* why;
  } const stations[] = {
      {3, 10, 1, 2023, "Mercury turns direct at 8 Capricorn, 18 January 2023"},
      {3, 15, 12, 2022, "Mercury turns retrograde at 24 Capricorn, 29 December 2022"},
      {4, 10, 7, 2023, "Venus turns retrograde at 28 Leo, 23 July 2023"},
  };
  for (const Station& st : stations) {
    const double from = Date_To_Day(st.day, st.month, st.year, 0, 0, 0);
    const double station = Oracle_Station(st.type, from, from + 30);
    const double at_station = Oracle_Longitude(st.type, station);
    // Retrograde after the station: the body turns back below its longitude
    // there, so natal places just below it are crossed twice; direct after
    // the station, just above it.
    const double after = Oracle_Longitude(st.type, station + 1);
    const double side = Reduced_Difference(after, at_station) < 0 ? -1.0 : 1.0;
    for (double offset : {0.2, 0.35, 0.5}) {
      const double natal = Norm_Angle(at_station + side * offset);
      const std::vector<double> all = Oracle_Crossings(st.type, natal, station - 200, station + 200);
      std::vector<double> pair;
      for (double x : all)
        if (std::fabs(x - station) < 10) pair.push_back(x);
      ASSERT_EQ(pair.size(), 2u) << st.why << " offset " << offset;
      for (int day = -6; day <= 6; ++day) {
        const double click = std::round(station - 0.5) + 0.5 + day;
        if (!Click_Near_Natal(natal, Oracle_Longitude(st.type, click))) continue;
        double expected = all.front();
        for (double x : all)
          if (std::fabs(x - click) < std::fabs(expected - click)) expected = x;
        const TReturnSearch r = Find_Cycle_Return(st.type, natal, click);
        ASSERT_TRUE(r.Found) << st.why << " offset " << offset << " " << r.Error;
        EXPECT_NEAR(r.X, expected, 30 * kSecond) << st.why << " offset " << offset << " click day " << day;
      }
    }
  }
}

// Clicks near Mercury's station of January 2023 with a natal Mercury of
// 278.19: the return of 17 January about 16:13 UT (the crossing before the
// station), not one of December 2022.
TEST_F(CycleSearchTest, MercuryNearItsStationOfJanuary2023) {
  for (int day : {15, 16, 17}) {
    const TReturnSearch r = Find_Cycle_Return(3, 278.19, Date_To_Day(day, 1, 2023, 0, 0, 0));
    ASSERT_TRUE(r.Found) << day << " " << r.Error;
    const TCalendarMoment m = Day_To_Date(r.X + 0.5 * kSecond);
    EXPECT_EQ((std::array{m.Day, m.Month, m.Year, m.Hour, m.Minute}), (std::array{17, 1, 2023, 16, 13}))
        << "click on " << day << " January";
  }
}

TEST_F(CycleSearchTest, NothingNearOrOutsideTheEphemerisIsReportedNotInvented) {
  // Mars far from 0 Aries: no crossing within 120 days.
  const double x = Date_To_Day(1, 7, 2022, 0, 0, 0);
  double lon = 0, speed = 0;
  ASSERT_TRUE(Point_Longitude(5, x, lon, speed));
  const TReturnSearch far = Find_Cycle_Return(5, Norm_Angle(lon + 150), x);
  EXPECT_FALSE(far.Found);
  EXPECT_FALSE(far.Error.empty());
  // A date the files do not cover.
  const TReturnSearch outside = Find_Cycle_Return(3, 10.0, Date_To_Day(1, 1, 9000, 0, 0, 0));
  EXPECT_FALSE(outside.Found);
  EXPECT_FALSE(outside.Error.empty());
}

// The first program's own refinement, kept here as a second oracle for a
// body that moves forwards: a fifth and then a tenth of the remaining
// difference (degrees taken as days) until the difference is below 1e-5
// degrees. It does not wrap at 0 Aries and grows when the body moves back,
// so it is asked only where it converges.
bool Stepped_Return(int type, double natal, double x, double& out) {
  double lon = 0, speed = 0;
  if (!Point_Longitude(type, x, lon, speed)) return false;
  double diff = natal - lon;
  x += diff / 20;
  for (int pass = 0; pass < 2000; ++pass) {
    x += diff / 10;
    if (!Point_Longitude(type, x, lon, speed)) return false;
    diff = natal - lon;
    if (std::fabs(diff) < 0.00001) {
      out = x;
      return true;
    }
  }
  return false;
}

TEST_F(CycleSearchTest, DirectReturnsMatchTheSteppedRefinement) {
  struct Direct {
    int type;
    int day, month, year;
    double ahead;  // the natal longitude this far ahead of the body
  } const cases[] = {
      {3, 10, 2, 1995, 1.5}, {4, 5, 8, 2010, 2.0}, {5, 20, 6, 2031, 0.8}, {3, 1, 11, 1972, -2.5},
  };
  for (const Direct& c : cases) {
    // The first week from the date on which the body moves well forwards.
    double x = Date_To_Day(c.day, c.month, c.year, 0, 0, 0);
    double lon = 0, speed = 0;
    ASSERT_TRUE(Point_Longitude(c.type, x, lon, speed));
    for (int week = 0; speed < 0.3 && week < 20; ++week) {
      x += 7;
      ASSERT_TRUE(Point_Longitude(c.type, x, lon, speed));
    }
    ASSERT_GE(speed, 0.3) << c.type << " " << c.year;
    const double natal = lon + c.ahead;
    ASSERT_GT(natal, 0.0);
    ASSERT_LT(natal, 360.0);
    double stepped = 0;
    ASSERT_TRUE(Stepped_Return(c.type, natal, x, stepped)) << c.type << " " << c.year;
    const TReturnSearch r = Find_Cycle_Return(c.type, natal, x);
    ASSERT_TRUE(r.Found) << r.Error;
    EXPECT_NEAR(r.X, stepped, 30 * kSecond) << c.type << " " << c.year;
  }
}

TEST(CycleClick, DateUnderTheMouse) {
  struct Case {
    int x, width, year;
    int day, month, out_year;
    const char* why;
  } const cases[] = {
      {5, 830, 2023, 1, 1, 2023, "left of the plot: 1 January"},
      {30, 830, 2023, 1, 1, 2023, "at the plot's left edge"},
      {830, 830, 2023, 1, 1, 2024, "right edge of a common year: next 1 January"},
      {830, 830, 2024, 31, 12, 2024, "right edge of a leap year: 31 December"},
      // 400 of 800 pixels: 182.625 days, rounded to 183.
      {430, 830, 2023, 3, 7, 2023, "the middle"},
  };
  for (const Case& c : cases) {
    const TCalendarMoment d = Click_Date(c.x, c.width, c.year);
    EXPECT_EQ(d.Day, c.day) << c.why;
    EXPECT_EQ(d.Month, c.month) << c.why;
    EXPECT_EQ(d.Year, c.out_year) << c.why;
    EXPECT_EQ(d.Hour, 0) << c.why;
  }
}

TEST(CycleClick, TheBodyMustBeNearItsNatalLongitudeTheShorterWay) {
  struct Case {
    double natal, body;
    bool near;
    const char* why;
  } const cases[] = {
      {359.5, 0.5, true, "one degree across 0 Aries"},
      {0.5, 359.5, true, "the other way across 0 Aries"},
      {10.0, 7.1, true, "2.9 behind"},
      {10.0, 13.0, false, "exactly 3 ahead"},
      {10.0, 190.0, false, "opposite"},
      {200.0, 140.0, false, "far"},
  };
  for (const Case& c : cases) EXPECT_EQ(Click_Near_Natal(c.natal, c.body), c.near) << c.why;
}

TEST(CycleLabels, TheMomentLineIsCutAsTheLabelsShowIt) {
  struct Case {
    const char *date, *time, *shown;
  } const cases[] = {
      {"07.05.2023", "03:04:05", "07.05.2023  03:04:05"},
      // A longer date keeps one blank; the whole is cut at 20.
      {"07.05.-3000", "03:04:05", "07.05.-3000 03:04:05"},
      {"07.05.2023", "03:04:05.5", "07.05.2023  03:04:05"},
      {"", "03:04:05", "  03:04:05"},
  };
  for (const Case& c : cases) EXPECT_EQ(Moment_Label_Text(c.date, c.time), QString::fromUtf8(c.shown)) << c.date;
}

TEST(CycleYears, TheFilesOfTheFolderGiveTheYears) {
  Test_App();
  struct Case {
    std::vector<const char*> files;
    const char* prefix;
    int near_year;
    int first, last;  // first > last: none
    const char* why;
  } const cases[] = {
      {{"sepl_18.se1"}, "sepl", 2020, 1801, 2398, "the basic file alone"},
      {{"sepl_18.se1", "sepl_24.se1", "seas_18.se1"}, "sepl", 2020, 1801, 2998, "two files in a row"},
      {{"SEPL_18.SE1", "sepl_30.se1"}, "sepl", 2020, 1801, 2398, "a gap: the run that holds the year"},
      {{"sepl_06.se1", "sepl_30.se1", "sepl_36.se1"}, "sepl", 2020, 3001, 4198, "none holds it: the longest"},
      {{"seplm06.se1", "sepl_00.se1"}, "sepl", 2020, -599, 598, "before our era"},
      {{"seas_18.se1"}, "seas", 2020, 1801, 2398, "the asteroids' file"},
      {{"seas_18.se1", "semo_18.se1"}, "sepl", 2020, 0, -1, "no planet file"},
      {{"sepl_18.se1.bak", "xsepl_18.se1"}, "sepl", 2020, 0, -1, "names that only look alike"},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    for (const char* f : c.files) {
      QFile file(dir.filePath(QString::fromLatin1(f)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const TYearRange r = Ephemeris_Years(dir.path().toStdString() + "/", c.prefix, c.near_year);
    if (c.first > c.last) {
      EXPECT_FALSE(r.Valid()) << c.why;
      EXPECT_FALSE(Year_Outside_Message(2020, r).isEmpty());
      continue;
    }
    EXPECT_EQ(r.first, c.first) << c.why;
    EXPECT_EQ(r.last, c.last) << c.why;
    EXPECT_TRUE(Year_Outside_Message(c.last + 1, r).contains(QString::number(c.last))) << c.why;
  }
  EXPECT_EQ(Ephemeris_File_Prefix(3), "sepl");
  EXPECT_EQ(Ephemeris_File_Prefix(21), "seas");
}

}  // namespace

namespace {

// The report has texts (T_Mercur, T_Venera, T_Mars) for the three planets
// of the list; the four asteroids have none.
TEST(CycleBodies, MercuryVenusAndMarsHaveTextsTheAsteroidsNone) {
  const struct {
    int body;
    const char* item;
    bool texts;
  } cases[] = {
      {3, "   Меркурий", true}, {4, "   Венера", true},  {5, "   Марс", true},   {19, "   Церера", false},
      {20, "   Паллада", false}, {21, "   Юнона", false}, {22, "   Веста", false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_STREQ(Cycle_Body_Items[i], cases[i].item);
    EXPECT_EQ(Cycle_Body_Has_Texts(cases[i].body), cases[i].texts) << cases[i].item;
  }
}

}  // namespace
