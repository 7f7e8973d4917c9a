// The slow-body cycle computation: the moments of the aspects to the natal
// position against crossings found here by a bisection of the library's
// own positions (swe_calc_ut), direct and retrograde, across 0 Aries, the
// three crossings of a retrograde loop of Saturn and of a direct swing of
// the true node; the step iteration of the window's first design where it
// converges; the click test, the signs, the plotted longitudes.
#include "cycle_motion.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <vector>

#include "library_crossings.h"
#include "positions.h"
#include "time_angles.h"

namespace {

// Moments must agree within this (days).
constexpr double kThirtySeconds = 30.0 / 86400.0;

class CycleMotionTest : public ::testing::Test {
 protected:
  void SetUp() override { Set_Ephemeris_Path(ORVALIS_EPHE_DIR); }
};

// ---------------------------------------------------------------- oracle
// Positions straight from the library, by Julian day in UT.

double Swe_Longitude(int body, double jd_ut, double* speed = nullptr) {
  double xx[6] = {};
  char serr[AS_MAXCH] = "";
  EXPECT_GE(swe_calc_ut(jd_ut, body, SEFLG_SPEED, xx, serr), 0) << serr;
  if (speed) *speed = xx[3];
  return xx[0];
}

// a - b folded into (-180, 180], written out here.
double Fold(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d <= -180.0) d += 360.0;
  if (d > 180.0) d -= 360.0;
  return d;
}

// Every moment in [from, to] (Julian days, UT) at which `body` passes
// `target`.
std::vector<double> Oracle_Crossings(int body, double target, double from, double to) {
  std::vector<double> found = library_crossings::Library_Crossings(body, false, target, from - kJulianDayOffset,
                                                                   to - kJulianDayOffset, 0.05);
  for (double& x : found) x += kJulianDayOffset;
  return found;
}

// The crossing nearest to `click` within the window either side, or NaN.
double Oracle_Nearest(int body, double target, double click) {
  double best = NAN;
  for (const double c : Oracle_Crossings(body, target, click - kAspectWindow, click + kAspectWindow))
    if (std::isnan(best) || std::fabs(c - click) < std::fabs(best - click)) best = c;
  return best;
}

// Moments at which the speed of `body` changes sign in [from, to].
std::vector<double> Oracle_Stations(int body, double from, double to, double step) {
  std::vector<double> found;
  double s0 = 0, s1 = 0;
  Swe_Longitude(body, from, &s0);
  for (double x = from + step; x <= to; x += step) {
    Swe_Longitude(body, x, &s1);
    if ((s0 < 0) != (s1 < 0)) {
      double lo = x - step, hi = x, slo = s0;
      for (int i = 0; i < 40; ++i) {
        const double mid = 0.5 * (lo + hi);
        double sm = 0;
        Swe_Longitude(body, mid, &sm);
        if ((sm < 0) == (slo < 0)) {
          lo = mid;
          slo = sm;
        } else {
          hi = mid;
        }
      }
      found.push_back(0.5 * (lo + hi));
    }
    s0 = s1;
  }
  return found;
}

double Jd(int day, int month, int year) { return swe_julday(year, month, day, 0.0, SE_GREG_CAL); }
double X_Of(double jd) { return jd - kJulianDayOffset; }

// The step iteration of the window's first design: bracket at +/-12 days on
// the raw longitudes, direction from +/-5 days, then steps of the
// difference in degrees taken as days until the difference is below
// 1e-7 (direct) or 5e-6 (retrograde) degrees. Capped here, since it may
// not converge. NaN when it finds nothing.
double Stepped_Moment(int type, double target, double x) {
  double l1 = 0, l2 = 0, s = 0;
  Point_Longitude(type, x - 12, l1, s);
  Point_Longitude(type, x + 12, l2, s);
  if ((l1 > target && l2 > target) || (l1 < target && l2 < target)) return NAN;
  Point_Longitude(type, x - 5, l1, s);
  Point_Longitude(type, x + 5, l2, s);
  const bool direct = l2 - l1 >= 0;
  double e = x, l = l1;
  for (int pass = 0; pass < 20000; ++pass) {
    const double d = target - l;
    e += direct ? d : -d;
    Point_Longitude(type, e, l, s);
    if (std::fabs(d) < (direct ? 1e-7 : 5e-6)) return e;
  }
  return NAN;
}

struct TBody {
  int type;  // point type of the program
  int swe;   // the library's body
};
constexpr TBody kJupiter{6, SE_JUPITER}, kSaturn{7, SE_SATURN}, kUranus{8, SE_URANUS}, kNeptune{9, SE_NEPTUNE},
    kPluto{10, SE_PLUTO}, kChiron{11, SE_CHIRON}, kNode{13, SE_TRUE_NODE};

TEST_F(CycleMotionTest, MomentsMatchTheLibrarysCrossingsForBodiesOffsetsAndYears) {
  // The natal position is set so that the body reaches natal + offset on
  // the given day; the click lies `shift` days from it.
  struct Case {
    TBody body;
    int offset;
    int day, month, year;
    double shift;
    bool direct;  // the body moves forward all the window through
  } const cases[] = {
      {kJupiter, 0, 1, 3, 2031, 7, true},      {kSaturn, 90, 15, 8, 2027, -9, false},
      {kUranus, 120, 10, 1, 2030, 11, false},  {kNeptune, 180, 5, 5, 2035, -4, true},
      {kPluto, -60, 2, 2, 2040, 10, true},     {kChiron, -120, 7, 7, 2026, 6, false},
      {kNode, 60, 10, 10, 2028, 3, false},     {kNode, -180, 1, 4, 2025, -2, false},
      {kJupiter, -90, 20, 11, 1850, 4, true},  {kSaturn, 120, 3, 3, 2150, -11, false},
      {kNeptune, -180, 14, 9, 1900, 8, false}, {kPluto, 60, 30, 6, 1960, -6, false},
  };
  for (const Case& c : cases) {
    const double t0 = Jd(c.day, c.month, c.year);
    const double target = Swe_Longitude(c.body.swe, t0);
    const double natal = Fold(target - c.offset, 0) + (Fold(target - c.offset, 0) < 0 ? 360 : 0);
    const double click = t0 + c.shift;
    const double expected = Oracle_Nearest(c.body.swe, target, click);
    ASSERT_FALSE(std::isnan(expected)) << c.body.type << " " << c.year;
    const TAspectMoment m = Find_Aspect_Moment(c.body.type, natal, c.offset, X_Of(click));
    ASSERT_TRUE(m.Found) << c.body.type << " " << c.year << ": " << m.Error;
    EXPECT_NEAR(m.X, X_Of(expected), kThirtySeconds) << c.body.type << " " << c.year;
    // The search stays far from the hundreds of passes of the step
    // iteration: a scan of the window and one bisection.
    EXPECT_LT(m.Calls, 2 * kAspectWindow / kAspectScanStep + 3 + 60) << c.body.type;
    // Where the body moves forward the step iteration gives the same moment.
    const double stepped = Stepped_Moment(c.body.type, Norm_Angle(natal + c.offset), X_Of(click));
    if (c.direct) {
      ASSERT_FALSE(std::isnan(stepped)) << c.body.type << " " << c.year;
      EXPECT_NEAR(m.X, stepped, kThirtySeconds) << c.body.type << " " << c.year;
    }
  }
}

TEST_F(CycleMotionTest, EachCrossingOfARetrogradeLoopIsFound) {
  // A target between the two stations of a loop is passed three times:
  // Saturn forward, back, forward; the true node back, forward, back.
  struct Case {
    TBody body;
    double from;       // Julian day to look for the loop from
    double step;       // station scan step
    double click_after;  // the click this long after each crossing (days)
  } const cases[] = {{kSaturn, Jd(1, 1, 2026), 1.0, 3.0},
                     {kJupiter, Jd(1, 6, 2033), 1.0, -4.0},
                     {kNode, Jd(1, 1, 2026), 0.1, 0.2}};
  for (const Case& c : cases) {
    const std::vector<double> stations = Oracle_Stations(c.body.swe, c.from, c.from + 800, c.step);
    ASSERT_GE(stations.size(), 2u) << c.body.type;
    const double l1 = Swe_Longitude(c.body.swe, stations[0]);
    const double l2 = Swe_Longitude(c.body.swe, stations[1]);
    const double target = Norm_Angle(l1 + Fold(l2, l1) / 2);
    const double margin = c.body.type == kNode.type ? 20.0 : 200.0;
    const std::vector<double> crossings =
        Oracle_Crossings(c.body.swe, target, stations[0] - margin, stations[1] + margin);
    ASSERT_EQ(crossings.size(), 3u) << c.body.type;
    const double natal = Norm_Angle(target - 90);
    for (std::size_t i = 0; i < crossings.size(); ++i) {
      const TAspectMoment m = Find_Aspect_Moment(c.body.type, natal, 90, X_Of(crossings[i] + c.click_after));
      ASSERT_TRUE(m.Found) << c.body.type << " crossing " << i << ": " << m.Error;
      EXPECT_NEAR(m.X, X_Of(crossings[i]), kThirtySeconds) << c.body.type << " crossing " << i;
      double speed = 0;
      Swe_Longitude(c.body.swe, crossings[i], &speed);
      // The middle crossing goes the other way.
      EXPECT_EQ(speed < 0, (i == 1) != (c.body.type == kNode.type)) << c.body.type << " crossing " << i;
    }
  }
}

TEST_F(CycleMotionTest, ACrossingOfZeroAriesIsFoundFromEitherSide) {
  // Jupiter entering Aries: the raw longitudes 12 days either side do not
  // straddle 0, so the first design's bracket found nothing here.
  double t0 = NAN;
  for (double x = Jd(1, 1, 2020); x < Jd(1, 1, 2035) && std::isnan(t0); x += 1.0) {
    const double a = Swe_Longitude(SE_JUPITER, x), b = Swe_Longitude(SE_JUPITER, x + 1);
    if (a > 350 && b < 10) t0 = Oracle_Nearest(SE_JUPITER, 0.0, x);
  }
  ASSERT_FALSE(std::isnan(t0));
  for (const double shift : {-6.0, 6.0, -11.5}) {
    const TAspectMoment m = Find_Aspect_Moment(kJupiter.type, 270.0, 90, X_Of(t0 + shift));
    ASSERT_TRUE(m.Found) << shift << ": " << m.Error;
    EXPECT_NEAR(m.X, X_Of(t0), kThirtySeconds) << shift;
    EXPECT_TRUE(std::isnan(Stepped_Moment(kJupiter.type, 0.0, X_Of(t0 + shift)))) << shift;
  }
}

TEST_F(CycleMotionTest, NoCrossingInTheWindowAndDatesOutsideTheEphemerisAreTold) {
  // Pluto moves about 0.03 degrees a day: a target 3 degrees ahead is not
  // reached within 12 days.
  const double t0 = Jd(1, 1, 2030);
  const double natal = Norm_Angle(Swe_Longitude(SE_PLUTO, t0) + 3.0);
  TAspectMoment m = Find_Aspect_Moment(kPluto.type, natal, 0, X_Of(t0));
  EXPECT_FALSE(m.Found);
  EXPECT_FALSE(m.Ephemeris_Failed);
  EXPECT_EQ(m.Error, "   Точного аспекта в этой точке нет   ");
  // The library has no Chiron before the seventh century.
  m = Find_Aspect_Moment(kChiron.type, 10.0, 0, X_Of(Jd(1, 1, 500)));
  EXPECT_FALSE(m.Found);
  EXPECT_TRUE(m.Ephemeris_Failed);
  EXPECT_NE(m.Error.find("эфемерид"), std::string::npos) << m.Error;
}

TEST(CycleClick, TheAspectUnderAClickIsTakenTheShorterWayRound) {
  struct Case {
    double natal, body;
    bool found;
    int offset;
  } const cases[] = {
      {0.5, 359.8, true, 0},      // across 0 Aries
      {359.5, 0.3, true, 0},
      {10.0, 70.5, true, 60},     {10.0, 71.0, false, 0},  // the orb is open
      {350.0, 49.5, true, 60},    {100.0, 10.2, true, -90},
      {100.0, 219.1, true, 120},  {100.0, 339.5, true, -120},
      {10.0, 190.5, true, -180},  // both oppositions pass: the later one
      {10.0, 40.0, false, 0},     {200.0, 20.0, true, -180},
  };
  for (const Case& c : cases) {
    int offset = 999;
    EXPECT_EQ(Click_Aspect(c.natal, c.body, offset), c.found) << c.natal << " " << c.body;
    if (c.found) EXPECT_EQ(offset, c.offset) << c.natal << " " << c.body;
  }
}

TEST(CycleSigns, SignAndDegreesOfAPlottedLongitude) {
  struct Case {
    double x;
    int sign;
    double degrees;
  } const cases[] = {{0, 1, 0}, {30, 2, 0}, {59.5, 2, 29.5}, {359.9, 12, 29.9}, {360, 13, 0}, {375, 13, 15}};
  for (const Case& c : cases) {
    double d = -1;
    EXPECT_EQ(Sign_Of_Longitude(c.x, d), c.sign) << c.x;
    EXPECT_NEAR(d, c.degrees, 1e-9) << c.x;
  }
  for (const int a : {0, 60, 90, 120, 180, -60, -90, -120, -180}) EXPECT_FALSE(Aspect_Word(a).empty()) << a;
  EXPECT_EQ(Aspect_Word(-90), "Квадратура ");
  EXPECT_EQ(Aspect_Word(180), "Оппозиция");
  EXPECT_EQ(Aspect_Word(45), "");
}

TEST_F(CycleMotionTest, PlottedLongitudesAreThoseOfTheSamplingDays) {
  const double start = Date_To_Day(1, 1, 2026, 0, 0, 0);
  const TMotionCurve curve = Motion_Curve(kSaturn.type, start, kLongStep, kLongSteps);
  ASSERT_TRUE(curve.Ok) << curve.Error;
  ASSERT_EQ(curve.Longitudes.size(), static_cast<std::size_t>(kLongSteps + 1));
  for (const int k : {0, 1, 150, kLongSteps})
    EXPECT_NEAR(curve.Longitudes[static_cast<std::size_t>(k)],
                Swe_Longitude(SE_SATURN, start + k * kLongStep + kJulianDayOffset), 1e-6)
        << k;
  // 20 years end 7305 days after the start.
  EXPECT_NEAR(kLongStep * kLongSteps, 7305.0, 1e-9);
  EXPECT_NEAR(kShortStep * kShortSteps, 730.5, 1e-9);
  const TMotionCurve chiron = Motion_Curve(kChiron.type, Date_To_Day(1, 1, 500, 0, 0, 0), kShortStep, kShortSteps);
  EXPECT_FALSE(chiron.Ok);
  EXPECT_FALSE(chiron.Error.empty());
}

}  // namespace
