// The crossing finder: its arithmetic on made-up angles, the Sun and Moon
// returns against the library's own crossing routines, and the triple
// crossings of slow bodies and of the node against a bisection written
// here on direct library calls.
#include "crossing.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <vector>

#include "library_crossings.h"
#include "positions.h"
#include "time_angles.h"

namespace {

constexpr double kSecond = 1.0 / 86400.0;

class CrossingTest : public ::testing::Test {
 protected:
  void SetUp() override { Set_Ephemeris_Path(ORVALIS_EPHE_DIR); }
};

// A made-up angle: value(x) mod 360 with its rate.
TAngleFunction Synthetic(double (*value)(double), double (*rate)(double)) {
  return [value, rate](double x, double& a, double& r, std::string*) {
    a = Norm_Angle(value(x));
    r = rate(x);
    return true;
  };
}

TEST(ReducedDifference, LiesInTheHalfOpenInterval) {
  struct Case {
    double a, b, expected;
  } const cases[] = {
      {10, 5, 5},       {5, 10, -5},     {0.2, 359.8, 0.4}, {359.8, 0.2, -0.4},
      {180, 0, 180},    {0, 180, 180},   {190, 0, -170},    {0, 0, 0},
      {720.5, 0, 0.5},  {-0.5, 0, -0.5}, {359.9999, 0, -0.0001},
  };
  for (const Case& c : cases) {
    const double d = Reduced_Difference(c.a, c.b);
    EXPECT_NEAR(d, c.expected, 1e-9) << c.a << " - " << c.b;
    EXPECT_GT(d, -180.0);
    EXPECT_LE(d, 180.0);
  }
}

TEST(ConvergeCrossing, StepsToTheCrossingNextToTheStart) {
  // 10 degrees a day: 0 is reached at 0, 36, 72 ...
  const TAngleFunction a = Synthetic([](double x) { return 10 * x; }, [](double) { return 10.0; });
  TConvergeOptions o;
  o.FixedRate = 9.0;  // a rate a little off converges all the same
  TCrossing c = Converge_Crossing(a, 0.0, 35.0, o);
  ASSERT_TRUE(c.Found) << c.Error;
  EXPECT_NEAR(c.X, 36.0, 1e-6);
  c = Converge_Crossing(a, 0.0, 37.5, o);
  ASSERT_TRUE(c.Found);
  EXPECT_NEAR(c.X, 36.0, 1e-6);
  // Forward: from just after a crossing to the next one.
  o.Forward = true;
  c = Converge_Crossing(a, 0.0, 37.5, o);
  ASSERT_TRUE(c.Found);
  EXPECT_NEAR(c.X, 72.0, 1e-6);
  EXPECT_LE(c.Passes, o.MaxPasses);
  EXPECT_EQ(c.Calls, c.Passes + 1);
}

TEST(ConvergeCrossing, RefusesWhatItCannotFind) {
  // No motion at all: nothing to divide by.
  const TAngleFunction still = Synthetic([](double) { return 20.0; }, [](double) { return 0.0; });
  TCrossing c = Converge_Crossing(still, 0.0, 0.0);
  EXPECT_FALSE(c.Found);
  EXPECT_FALSE(c.Error.empty());
  // A rate that makes every step overshoot by more than it gains: the cap
  // on passes ends the search.
  const TAngleFunction a = Synthetic([](double x) { return 10 * x; }, [](double) { return 10.0; });
  TConvergeOptions o;
  o.FixedRate = 4.0;
  o.MaxPasses = 30;
  c = Converge_Crossing(a, 0.0, 35.0, o);
  EXPECT_FALSE(c.Found);
  EXPECT_EQ(c.Passes, 30);
  EXPECT_FALSE(c.Error.empty());
}

TEST(FindAllCrossings, ThroughZeroOnlyAndOnTheScanPoints) {
  const TAngleFunction a = Synthetic([](double x) { return 10 * x; }, [](double) { return 10.0; });
  std::vector<TCrossing> all = Find_All_Crossings(a, 0.0, 0.0, 100.0, 1.0);
  ASSERT_EQ(all.size(), 3u);  // 0 (the start itself), 36, 72
  const double expected[] = {0.0, 36.0, 72.0};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(all[i].Found);
    EXPECT_NEAR(all[i].X, expected[i], 1e-6);
  }
  // An angle swinging about the opposite point crosses 180, never 0.
  const TAngleFunction swing =
      Synthetic([](double x) { return 180 + 5 * std::sin(x); }, [](double x) { return 5 * std::cos(x); });
  EXPECT_TRUE(Find_All_Crossings(swing, 0.0, 0.0, 50.0, 0.5).empty());
  EXPECT_EQ(Find_All_Crossings(swing, 180.0, 0.1, 50.0, 0.5).size(), 15u);  // pi, 2 pi .. 15 pi
  // A retrograde loop: 5 sin x about 0 crosses 0 at every multiple of pi.
  const TAngleFunction loop =
      Synthetic([](double x) { return 5 * std::sin(x); }, [](double x) { return 5 * std::cos(x); });
  all = Find_All_Crossings(loop, 0.0, 1.0, 10.0, 0.5, 1e-9);
  ASSERT_EQ(all.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(all[i].X, (i + 1) * kPi, 1e-8);
  // Nearest and next.
  TCrossing c = Find_Nearest_Crossing(loop, 0.0, 7.0, 4.0, 0.5, 1e-9);
  ASSERT_TRUE(c.Found);
  EXPECT_NEAR(c.X, 2 * kPi, 1e-8);
  c = Find_Next_Crossing(loop, 0.0, 6.5, 10.0, 0.5, 1e-9);
  ASSERT_TRUE(c.Found);
  EXPECT_NEAR(c.X, 3 * kPi, 1e-8);
  c = Find_Next_Crossing(loop, 0.0, 6.5, 1.0, 0.5, 1e-9);
  EXPECT_FALSE(c.Found);
  EXPECT_FALSE(c.Error.empty());
  EXPECT_FALSE(Find_Next_Crossing(loop, 0.0, 6.5, 10.0, 0.0).Found);  // no step
}

// The Sun's natal longitudes: both sides of 0 Aries, the solstices, and
// that of a birth on 29 February.
double Sun_At(double x) {
  double lon = 0, speed = 0;
  EXPECT_TRUE(Point_Longitude(kSun, x, lon, speed));
  return lon;
}

std::vector<double> Natal_Longitudes(int type) {
  double leap_lon = 0, speed = 0;
  EXPECT_TRUE(Point_Longitude(type, Date_To_Day(29, 2, 1964, 7, 30, 0), leap_lon, speed));
  return {0.0, 0.00001, 0.2, 359.8, 359.99999, 89.5, 180.0, 270.25, 333.3, leap_lon};
}

TEST_F(CrossingTest, SolarReturnsAgreeWithTheLibrary) {
  for (const double natal : Natal_Longitudes(kSun)) {
    for (int year = 1900; year <= 2100; year += 8) {
      // Start from the day the Sun is about at its natal place: the
      // search may start up to a day or two away from it.
      double start = Date_To_Day(21, 3, year, 12, 13, 14) + natal / 0.9856;
      start += Reduced_Difference(natal, Sun_At(start)) + 1.3;
      TConvergeOptions o;
      o.FixedRate = 1.0;  // degrees taken as days
      o.Tolerance = 5e-7;
      const TCrossing c = Converge_Crossing(Body_Longitude(kSun), natal, start, o);
      ASSERT_TRUE(c.Found) << natal << " " << year << " " << c.Error;
      char serr[AS_MAXCH];
      const double jd = swe_solcross_ut(natal, start + kJulianDayOffset - 5, SEFLG_SWIEPH, serr);
      ASSERT_GT(jd, 0) << serr;
      EXPECT_NEAR(c.X + kJulianDayOffset, jd, kSecond) << natal << " " << year;
      EXPECT_LE(c.Passes, 10);
    }
  }
}

TEST_F(CrossingTest, LunarReturnsAgreeWithTheLibrary) {
  for (const double natal : Natal_Longitudes(kMoon)) {
    for (int year = 1900; year <= 2100; year += 8) {
      const double start = Date_To_Day(1, 1 + year % 12, year, 0, 0, 0);
      TConvergeOptions o;
      o.Forward = true;  // by the Moon's own speed, forwards only
      const TCrossing c = Converge_Crossing(Body_Longitude(kMoon), natal, start, o);
      ASSERT_TRUE(c.Found) << natal << " " << year << " " << c.Error;
      char serr[AS_MAXCH];
      const double jd = swe_mooncross_ut(natal, start + kJulianDayOffset, SEFLG_SWIEPH, serr);
      ASSERT_GT(jd, 0) << serr;
      EXPECT_NEAR(c.X + kJulianDayOffset, jd, kSecond) << natal << " " << year;
      EXPECT_LE(c.Passes, 12);
      // The same return by scanning and bisection.
      const TCrossing n = Find_Next_Crossing(Body_Longitude(kMoon), natal, start, 30, 1.0);
      ASSERT_TRUE(n.Found);
      EXPECT_NEAR(n.X + kJulianDayOffset, jd, kSecond);
    }
  }
}

using library_crossings::Library_Crossings;

TEST_F(CrossingTest, SlowBodiesAndTheNodeCrossThreeTimes) {
  struct Case {
    int type, body;
    bool south;
    double target;
    int from_year, to_year;
    double scan_step;  // shorter than the time between two stations
    std::size_t crossings;
  } const cases[] = {
      // Saturn's loop of 2020 (stations near 302 and 295 degrees).
      {7, SE_SATURN, false, 298.0, 2020, 2021, 5.0, 3},
      // Jupiter's loop of 2020 (stations near 297 and 287 degrees).
      {6, SE_JUPITER, false, 292.0, 2020, 2021, 5.0, 3},
      // The true node wobbles as it recedes: a longitude it reaches is
      // often crossed back and forth within days.
      {kNorthNode, SE_TRUE_NODE, false, 90.0, 2000, 2003, 0.25, 0},
      {kSouthNode, SE_TRUE_NODE, true, 270.0, 2000, 2003, 0.25, 0},
  };
  for (const Case& c : cases) {
    const double from = Date_To_Day(1, 1, c.from_year, 0, 0, 0);
    const double to = Date_To_Day(1, 3, c.to_year, 0, 0, 0);
    const std::vector<TCrossing> found =
        Find_All_Crossings(Body_Longitude(c.type), c.target, from, to, c.scan_step, 1e-6);
    const std::vector<double> oracle =
        Library_Crossings(c.body, c.south, c.target, from, to, c.scan_step / 20);
    if (c.crossings) EXPECT_EQ(oracle.size(), c.crossings) << c.type;
    EXPECT_GE(oracle.size(), 1u);
    ASSERT_EQ(found.size(), oracle.size()) << c.type;
    for (std::size_t i = 0; i < found.size(); ++i) {
      ASSERT_TRUE(found[i].Found) << found[i].Error;
      EXPECT_NEAR(found[i].X, oracle[i], kSecond) << c.type << " #" << i;
      EXPECT_LE(found[i].Passes, 60);
    }
  }
}

TEST_F(CrossingTest, SeparationOfTwoBodiesReachesTheAspect) {
  // Sun and Moon in opposition: the full moons of a year, as the Moon's
  // return to the Sun's place plus 180 degrees.
  const double from = Date_To_Day(1, 1, 2024, 0, 0, 0);
  const std::vector<TCrossing> full =
      Find_All_Crossings(Body_Separation(kMoon, kSun), 180.0, from, from + 366, 2.0);
  ASSERT_EQ(full.size(), 12u);  // 25 January .. 15 December 2024
  for (const TCrossing& c : full) {
    ASSERT_TRUE(c.Found);
    double moon = 0, sun = 0, s = 0;
    ASSERT_TRUE(Point_Longitude(kMoon, c.X, moon, s));
    ASSERT_TRUE(Point_Longitude(kSun, c.X, sun, s));
    EXPECT_NEAR(std::fabs(Reduced_Difference(moon, sun)), 180.0, 13.2 * kSecond);
  }
}

TEST_F(CrossingTest, DatesOutsideTheEphemerisAreRefused) {
  const double far = Date_To_Day(1, 1, 9000, 0, 0, 0);
  TCrossing c = Converge_Crossing(Body_Longitude(kSun), 10.0, far);
  EXPECT_FALSE(c.Found);
  EXPECT_FALSE(c.Error.empty());
  const std::vector<TCrossing> all =
      Find_All_Crossings(Body_Longitude(7), 10.0, far, far + 400, 5.0);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_FALSE(all[0].Found);
  EXPECT_FALSE(all[0].Error.empty());
  c = Find_Next_Crossing(Body_Longitude(kMoon), 10.0, far, 30, 1.0);
  EXPECT_FALSE(c.Found);
  EXPECT_FALSE(c.Error.empty());
}

}  // namespace
