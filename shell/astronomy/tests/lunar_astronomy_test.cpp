// The series' own behaviour: interpolation roots, the lunation a day number
// belongs to, the eclipses of a calendar year and the bound of the list.
#include "lunar_astronomy.h"

#include <gtest/gtest.h>

#include <cmath>

#include "positions.h"
#include "time_angles.h"

namespace {

std::string Date_Of(double x) {
  std::string d, t;
  Day_To_Date_Text(x, d, t);
  return d;
}

}  // namespace

TEST(QuadRootsTest, RootsOfTheSampledParabola) {
  const struct {
    double ym, y0, yp;
    int count;
    double root1, root2;  // checked only for count >= 1 / 2
    const char* what;
  } cases[] = {
      {0.75, -0.25, 0.75, 2, -0.5, 0.5, "two roots inside"},
      {1.25, -0.75, -0.75, 1, -0.5, 0, "one root inside, the other after +1"},
      {-0.75, -0.75, 1.25, 1, 0.5, 0, "one root inside, the other before -1 moves up"},
      {2.0, 1.0, 2.0, 0, 0, 0, "no real root"},
      {8.25, 3.25, 0.25, 0, 0, 0, "both roots beyond +1"},
      // Three samples on a straight line: a = 0, no division by it.
      {-1.0, 0.0, 1.0, 1, 0.0, 0, "line through zero"},
      {-0.5, 0.25, 1.0, 1, -1.0 / 3.0, 0, "line crossing inside"},
      {0.5, 1.0, 1.5, 0, 0, 0, "line crossing at -2"},
      {1.0, 1.0, 1.0, 0, 0, 0, "constant"},
  };
  for (const auto& c : cases) {
    const TQuadRoots r = Quad_Roots(c.ym, c.y0, c.yp);
    EXPECT_EQ(r.RootCount, c.count) << c.what;
    EXPECT_TRUE(std::isfinite(r.XE) && std::isfinite(r.YE)) << c.what;
    if (c.count >= 1) EXPECT_NEAR(r.Root1, c.root1, 1e-12) << c.what;
    if (c.count == 2) EXPECT_NEAR(r.Root2, c.root2, 1e-12) << c.what;
  }
  const TQuadRoots r = Quad_Roots(0.75, -0.25, 0.75);
  EXPECT_NEAR(r.XE, 0.0, 1e-12);
  EXPECT_NEAR(r.YE, -0.25, 1e-12);
}

// The new moon of the lunation of x lies at most a day and a half after x
// and less than a lunation (plus the correction) before it; the phases
// follow in order about a week apart. Day numbers before 1900 included.
TEST(LunarPhasesTest, TheLunationOfADayNumber) {
  for (double x = -40000; x < 80000; x += 3.7) {
    const TLunarPhases p = Lunar_Phases(x);
    ASSERT_LT(p.New_Moon, x + 1.5) << x;
    ASSERT_GT(p.New_Moon, x - kSynodicMonth - 0.6) << x;
    const double steps[] = {p.First_Quarter - p.New_Moon, p.Full_Moon - p.First_Quarter,
                            p.Last_Quarter - p.Full_Moon};
    for (const double s : steps) {
      ASSERT_GT(s, 6.0) << x;
      ASSERT_LT(s, 9.0) << x;
    }
  }
  // X = -1 belongs to lunation -1, whose new moon falls in early December 1899.
  const TLunarPhases p = Lunar_Phases(-1);
  EXPECT_EQ(Date_Of(p.New_Moon).substr(3), "12.1899");
  EXPECT_EQ(Date_Of(Lunar_Phases(0).New_Moon), "01.01.1900");
}

// Both eclipse routines move x to a phase instant also when there is no
// eclipse, so stepping half a lunation on from it reaches the next phase.
TEST(EclipseAtTest, MovesToThePhaseEvenWithoutEclipse) {
  Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
  double x = Date_To_Day(15, 3, 2001, 0, 0, 0);  // no eclipse near this new moon
  EXPECT_EQ(Solar_Eclipse_At(x), kEclipseNone);
  EXPECT_EQ(Date_Of(x), "25.03.2001");
  double again = x;
  Solar_Eclipse_At(again);
  EXPECT_DOUBLE_EQ(again, x);
  x += kHalfSynodicMonth;
  EXPECT_EQ(Lunar_Eclipse_At(x), kEclipseNone);
  EXPECT_EQ(Date_Of(x), "08.04.2001");
  // The full moon of the lunation that contains x, not the nearest one.
  double y = Date_To_Day(20, 1, 2019, 0, 0, 0);
  EXPECT_EQ(Lunar_Eclipse_At(y), kEclipseTotal);
  EXPECT_EQ(Date_Of(y), "21.01.2019");
}

// The eclipses of a year are those of the calendar year, also the lunar
// eclipses of the last evening of a leap year and of the first morning of a
// year.
TEST(FindEclipsesTest, EclipsesOfTheCalendarYear) {
  Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
  const struct {
    int year;
    const char* date;
    bool lunar;
    int kind;
    bool listed;
  } cases[] = {
      {2028, "31.12.2028", true, kEclipseTotal, true},
      {2029, "31.12.2028", true, kEclipseTotal, false},
      {2048, "01.01.2048", true, kEclipseTotal, true},
      {2047, "01.01.2048", true, kEclipseTotal, false},
      {1999, "11.08.1999", false, kEclipseTotal, true},
      {2023, "20.04.2023", false, kEclipseAnnularTotal, true},
      {2023, "05.05.2023", true, kEclipsePenumbral, true},
  };
  for (const auto& c : cases) {
    TEclipseRecords r;
    Find_Eclipses(r, Date_To_Day(1, 1, c.year, 0, 0, 0), Date_To_Day(1, 1, c.year + 1, 0, 0, 0));
    int found = 0;
    for (const auto& e : r)
      if (e.Present && Date_Of(e.Time) == c.date) {
        ++found;
        EXPECT_EQ(e.IsLunar, c.lunar ? 1 : 0) << c.date;
        EXPECT_EQ(e.Kind, c.kind) << c.date;
      }
    EXPECT_EQ(found, c.listed ? 1 : 0) << c.year << " " << c.date;
  }
}

TEST(FindEclipsesTest, SlotsInTimeOrderAndPeriodEnds) {
  Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
  TEclipseRecords r;
  Find_Eclipses(r, Date_To_Day(1, 1, 2024, 0, 0, 0), Date_To_Day(1, 1, 2025, 0, 0, 0));
  // 2024: penumbral 25.03, total 08.04, partial 18.09, annular 02.10.
  const struct {
    const char* date;
    int lunar, kind;
  } expected[] = {{"25.03.2024", 1, kEclipsePenumbral},
                  {"08.04.2024", 0, kEclipseTotal},
                  {"18.09.2024", 1, kEclipsePartial},
                  {"02.10.2024", 0, kEclipseAnnular}};
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (i < std::size(expected)) {
      ASSERT_EQ(r[i].Present, 1) << i;
      EXPECT_EQ(Date_Of(r[i].Time), expected[i].date);
      EXPECT_EQ(r[i].IsLunar, expected[i].lunar);
      EXPECT_EQ(r[i].Kind, expected[i].kind);
    } else {
      EXPECT_EQ(r[i].Present, 0) << i;
    }
  }
  // The Sun stands at the eclipse of 08.04.2024 in 19 degrees Aries, the
  // Moon at that of 18.09.2024 in 25 degrees Pisces.
  EXPECT_NEAR(r[1].Position, 19.4, 0.2);
  EXPECT_NEAR(r[2].Position, 355.7, 0.3);

  // The period is start <= instant < end.
  const double at = r[1].Time;
  TEclipseRecords from;
  Find_Eclipses(from, at, at + 10);
  EXPECT_EQ(from[0].Present, 1);
  EXPECT_DOUBLE_EQ(from[0].Time, at);
  TEclipseRecords until;
  Find_Eclipses(until, at - 10, at);
  EXPECT_EQ(until[0].Present, 0);
}

// A period with more eclipses than slots fills them all in time order and
// stops.
TEST(FindEclipsesTest, ListStopsAtTheLastSlot) {
  Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
  TEclipseRecords r;
  Find_Eclipses(r, Date_To_Day(1, 1, 2000, 0, 0, 0), Date_To_Day(1, 1, 2010, 0, 0, 0));
  for (std::size_t i = 0; i < r.size(); ++i) {
    EXPECT_EQ(r[i].Present, 1) << i;
    if (i > 0) EXPECT_GT(r[i].Time, r[i - 1].Time + 13) << i;
  }
  EXPECT_EQ(Date_Of(r[0].Time), "21.01.2000");
}

// Beyond the polar circle the Moon can stay below or above the horizon all
// day: neither event is reported.
TEST(MoonriseTest, PolarDayWithoutEvents) {
  int both_missing = 0;
  for (int d = 1; d <= 28; ++d) {
    double rise = 0, set = 0;
    Moonrise_For_Date(d, 12, 2024, 0, 18.95, 78.2, rise, set);
    if (rise < 0 && set < 0) ++both_missing;
    if (rise >= 0) EXPECT_LT(rise, 24.0);
    if (set >= 0) EXPECT_LT(set, 24.0);
  }
  EXPECT_GE(both_missing, 15);
}

// Years before 1900 use negative lunation numbers; year 0 and the Middle
// Ages give the eclipses of their calendar year with ecliptic positions.
TEST(FindEclipsesTest, EarlyYears) {
  Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
  for (const int year : {0, 1, 1500, 1899}) {
    const double start = Date_To_Day(1, 1, year, 0, 0, 0), end = Date_To_Day(1, 1, year + 1, 0, 0, 0);
    TEclipseRecords r;
    Find_Eclipses(r, start, end);
    int count = 0;
    for (const auto& e : r) {
      if (!e.Present) continue;
      ++count;
      EXPECT_GE(e.Time, start) << year;
      EXPECT_LT(e.Time, end) << year;
      EXPECT_GE(e.Position, 0.0);
      EXPECT_LT(e.Position, 360.0);
    }
    EXPECT_GE(count, 2) << year;
    EXPECT_LE(count, 7) << year;
  }
}

// Beyond the range of the ephemeris the positions cannot be had: the search
// says so instead of placing the eclipses at 0 degrees Aries.
TEST(FindEclipsesTest, PositionsOutsideTheEphemerisAreReported) {
  Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
  TEclipseRecords r;
  std::string error;
  EXPECT_FALSE(Find_Eclipses(r, Date_To_Day(1, 1, 9000, 0, 0, 0), Date_To_Day(1, 1, 9001, 0, 0, 0), &error));
  EXPECT_NE(error.find("эфемерид"), std::string::npos) << error;
  EXPECT_EQ(r[0].Present, 1);
}
