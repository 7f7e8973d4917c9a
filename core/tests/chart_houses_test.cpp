// Houses of longitudes and chart entries, and the computation of a chart's
// points, cusps, lots of fortune and fate, houses and sign fields.
#include "chart_houses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <swephexp.h>

#include <filesystem>

#include "chart_test_support.h"
#include "houses.h"
#include "notifier.h"
#include "positions.h"
#include "time_angles.h"

using namespace chart_test;

namespace {

TCusps Equal_Cusps(double first) {
  TCusps c{};
  for (int k = 1; k <= 12; ++k) c[k] = Norm_Angle(first + 30.0 * (k - 1));
  return c;
}

class ChartHousesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
    Reset_Mainvar7();
  }
  bool Compute(const std::string& place, int system, double x) {
    return Compute_Points_And_Houses(place, system, x, points, cusps, cusp_signs, rulers);
  }
  TNoticeRecorder notices;
  TChartPoints points{};
  TCusps cusps{};
  TCuspSigns cusp_signs{};
  THouseRulers rulers{};
};

const std::string kMoscow = Place(37, 37, true, 55, 45, true);

}  // namespace

TEST(HouseOfLonTest, Boundaries) {
  const TCusps aries = Equal_Cusps(0.0);
  const TCusps wrap = [] {
    TCusps c = Equal_Cusps(10.0);
    c[12] = 350.0;
    return c;
  }();
  const struct {
    const TCusps* cusps;
    double lon;
    int house;
  } cases[] = {
      {&aries, 0.0, 1},   {&aries, 29.999, 1}, {&aries, 30.0, 2},  {&aries, 359.9, 12},
      {&aries, 360.0, 0},  // no house holds 360
      {&wrap, 355.0, 12}, {&wrap, 5.0, 12},    {&wrap, 10.0, 1},   {&wrap, 349.99, 11},
  };
  for (const auto& c : cases) EXPECT_EQ(House_Of_Lon(*c.cusps, c.lon), c.house) << c.lon;
  // Two equal neighbouring cusps make an empty house.
  TCusps flat = aries;
  flat[2] = flat[1];
  EXPECT_EQ(House_Of_Lon(flat, 0.0), 2);
  EXPECT_EQ(House_Of_Lon(flat, 45.0), 2);
}

TEST(HouseOfLonTest, SameAsTheRuleOfEachPairOfCusps) {
  // Each house from its cusp up to the next (across 0 Aries where the next
  // is lower, none between equal cusps), the last house that holds the
  // longitude counting: on random cusps, equal neighbours and longitudes on
  // the cusps, at 360 and outside 0..360.
  auto in_house = [](double a, double b, double lon) {
    if (b > a) return a <= lon && lon < b;
    if (b < a) return (a <= lon && lon < 360.0) || lon < b;
    return false;
  };
  std::mt19937 rng(12);
  std::uniform_real_distribution<double> degrees(0.0, 360.0);
  for (int trial = 0; trial < 2000; ++trial) {
    TCusps cusps = Equal_Cusps(degrees(rng));
    if (trial % 3 != 0)
      for (int k = 1; k <= 12; ++k) cusps[k] = degrees(rng);
    if (trial % 5 == 0) cusps[1 + trial % 11] = cusps[2 + trial % 11];
    for (const double lon : {degrees(rng), cusps[1 + trial % 12], 0.0, 360.0, -0.5, 370.0,
                             std::nextafter(cusps[1 + trial % 12], 0.0)}) {
      int want = 0;
      for (int i = 1; i <= 11; ++i)
        if (in_house(cusps[i], cusps[i + 1], lon)) want = i;
      if (in_house(cusps[12], cusps[1], lon)) want = 12;
      ASSERT_EQ(House_Of_Lon(cusps, lon), want) << "trial " << trial << " lon " << lon;
    }
  }
}

TEST(HouseOfLonTest, EntriesWithoutAHouseGetNone) {
  TChartPoints p = Points_At({{0, 45.0}, {1, 360.0}, {2, 100.0}});
  p[2].Unavailable = true;
  THouseNumbers houses;
  houses.fill(7);  // what an earlier chart left
  Houses_Of_Points(p, Equal_Cusps(0.0), houses);
  EXPECT_EQ(houses[0], 2);
  EXPECT_EQ(houses[1], 0);
  EXPECT_EQ(houses[2], 0);
  EXPECT_EQ(houses[43], 1);  // at 0 Aries
}

TEST(DegreeFieldsTest, FromTheLongitude) {
  const struct {
    double lon;
    int deg, min, sec, sign, sign_deg;
  } cases[] = {{0.0, 0, 0, 0, 1, 0},          {29.9999, 29, 59, 59, 1, 29},
               {30.0, 30, 0, 0, 2, 0},        {123.5125, 123, 30, 45, 5, 3},
               {359.99, 359, 59, 24, 12, 29}, {360.0, 0, 0, 0, 1, 0}};
  for (const auto& c : cases) {
    TChartPoint p;
    p.Longitude = c.lon;
    Set_Degree_Fields(p);
    EXPECT_EQ(p.LonDeg, c.deg) << c.lon;
    EXPECT_EQ(p.LonMin, c.min) << c.lon;
    EXPECT_EQ(p.LonSec, c.sec) << c.lon;
    EXPECT_EQ(p.Sign, c.sign) << c.lon;
    EXPECT_EQ(p.SignDeg, c.sign_deg) << c.lon;
    EXPECT_EQ(p.SignDeg1, c.sign_deg + 1) << c.lon;
  }
}

TEST_F(ChartHousesTest, PointsAndCuspsAgreeWithTheEphemeris) {
  const double x = Day_Number(15, 6, 1990, 8.5);
  ASSERT_TRUE(Compute(kMoscow, 0, x));
  EXPECT_TRUE(notices.notices.empty());
  const double jd = x + 2415020.0;
  const struct {
    int entry, body;
  } bodies[] = {{0, SE_SUN},      {1, SE_MOON},      {2, SE_MERCURY},  {3, SE_VENUS},
                {4, SE_MARS},     {5, SE_JUPITER},   {6, SE_SATURN},   {7, SE_URANUS},
                {8, SE_NEPTUNE},  {9, SE_PLUTO},     {10, SE_CHIRON},  {12, SE_TRUE_NODE},
                {15, SE_MEAN_APOG}, {18, SE_CERES},  {21, SE_VESTA},   {22, SE_CUPIDO},
                {29, SE_POSEIDON}};
  for (const auto& b : bodies) {
    double xx[6];
    char serr[AS_MAXCH];
    ASSERT_GE(swe_calc_ut(jd, b.body, SEFLG_SPEED, xx, serr), 0) << serr;
    EXPECT_NEAR(Arc_Diff(points[b.entry].Longitude, xx[0]), 0.0, 1e-7) << b.entry;
    EXPECT_NEAR(points[b.entry].Speed, xx[3], 1e-7) << b.entry;
    EXPECT_FALSE(points[b.entry].Unavailable);
  }
  // The south node opposite the north node.
  EXPECT_NEAR(Arc_Diff(points[13].Longitude, points[12].Longitude), 180.0, 1e-9);
  // Declinations: the Sun's from the equatorial call; none for the nodes,
  // the hypothetical points and the Vertex; the lot of fortune takes the
  // Sun's.
  double eq[6];
  char serr[AS_MAXCH];
  swe_calc_ut(jd, SE_SUN, SEFLG_EQUATORIAL, eq, serr);
  EXPECT_NEAR(points[0].Declination, eq[1], 1e-7);
  for (int e : {12, 13, 22, 25, 29}) EXPECT_EQ(points[e].Declination, kNoDeclination) << e;
  EXPECT_EQ(points[kVertexEntry].Declination, 0.0);
  EXPECT_EQ(points[16].Declination, points[0].Declination);
  EXPECT_EQ(points[17].Declination, kNoDeclination);

  // Cusps against the library's Placidus houses for the same moment and
  // place (its sidereal time and obliquity include nutation, ours do not).
  double c[13], ascmc[10];
  swe_houses(jd, 55.0 + 45.0 / 60.0, 37.0 + 37.0 / 60.0, 'P', c, ascmc);
  for (int k = 1; k <= 12; ++k) {
    EXPECT_NEAR(Arc_Diff(cusps[k], c[k]), 0.0, 0.02) << "cusp " << k;
    EXPECT_EQ(points[kFirstCuspEntry + k - 1].Longitude, cusps[k]);
    EXPECT_EQ(points[kFirstCuspEntry + k - 1].Declination, kNoDeclination);
    EXPECT_EQ(cusp_signs[k], static_cast<int>(cusps[k] / 30.0) + 1);
    EXPECT_EQ(rulers[k], Default_Sign_Rulers[cusp_signs[k]]);
  }
  EXPECT_NEAR(Arc_Diff(points[kVertexEntry].Longitude, ascmc[SE_VERTEX]), 0.0, 0.02);
  // Houses and sign fields of every entry.
  for (int e = 0; e <= 42; ++e) {
    EXPECT_EQ(points[e].House, House_Of_Lon(cusps, points[e].Longitude)) << e;
    EXPECT_GE(points[e].House, 1);
    EXPECT_EQ(points[e].Sign, static_cast<int>(points[e].Longitude / 30.0) + 1) << e;
  }
}

TEST_F(ChartHousesTest, LotsOfFortuneAndFateByDayAndNight) {
  // Moscow, 15 June 1990: the Sun is high at 10:00 UT, sets close after
  // 18:00 UT (in house VII, still a day birth, until it crosses the
  // Descendant into house VI) and is below the horizon at 22:00 UT.
  const struct {
    double hour;
    int sun_house;
    bool day;
    double fortune;
  } cases[] = {
      {10.0, 9, true, 80.890},
      {18.0, 7, true, 167.223},
      {18.25, 6, false, 1.592},
      {22.0, 3, false, 98.172},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour);
    ASSERT_TRUE(Compute(kMoscow, 0, Day_Number(15, 6, 1990, c.hour)));
    EXPECT_EQ(points[0].House, c.sun_house);
    const double asc = cusps[1], sun = points[0].Longitude, moon = points[1].Longitude;
    const double mars = points[4].Longitude, saturn = points[6].Longitude;
    const double fortune = c.day ? asc + moon - sun : asc - moon + sun;
    const double fate = c.day ? asc + mars - saturn : asc - mars + saturn;
    EXPECT_NEAR(Arc_Diff(points[16].Longitude, fortune), 0.0, 1e-9);
    EXPECT_NEAR(Arc_Diff(points[16].Longitude, c.fortune), 0.0, 0.001) << points[16].Longitude;
    EXPECT_NEAR(Arc_Diff(points[17].Longitude, fate), 0.0, 1e-9);
    EXPECT_GE(points[16].Longitude, 0.0);
    EXPECT_LT(points[16].Longitude, 360.0);
    EXPECT_EQ(points[16].Speed, 0.0);
    EXPECT_FALSE(points[16].Unavailable);
    EXPECT_GE(points[16].House, 1);
  }
}

TEST_F(ChartHousesTest, EqualHousesFromThePoint) {
  const double x = Day_Number(1, 1, 2000, 12.0);
  ASSERT_TRUE(Compute(kMoscow, 13, x));  // equal from the Sun
  EXPECT_DOUBLE_EQ(cusps[1], points[0].Longitude);
  EXPECT_EQ(points[0].House, 1);  // a Sun on the cusp begins its house: night formula
  EXPECT_NEAR(Arc_Diff(points[16].Longitude, cusps[1] - points[1].Longitude + points[0].Longitude),
              0.0, 1e-9);
  ASSERT_TRUE(Compute(kMoscow, 12, x));  // equal from 0 Aries
  EXPECT_EQ(cusp_signs[1], 1);
  EXPECT_EQ(cusp_signs[12], 12);
  EXPECT_EQ(rulers[8], 10);  // Scorpio: Pluto
}

TEST_F(ChartHousesTest, RefusedSystemLeavesNothingOfTheEarlierChart) {
  const double x = Day_Number(15, 6, 1990, 10.0);
  ASSERT_TRUE(Compute(kMoscow, 0, x));
  points[kLifePointEntry].Longitude = 100.0;
  ASSERT_TRUE(Compute(kMoscow, 0, x));
  EXPECT_GE(points[kLifePointEntry].House, 1);
  notices.Clear();

  // Placidus beyond 65 degrees of latitude.
  EXPECT_FALSE(Compute(Place(30, 0, true, 70, 0, true), 0, x));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_TRUE(notices.Contains("В высоких широтах"));
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(cusps[k], 0.0);
    EXPECT_EQ(cusp_signs[k], 0);
    EXPECT_EQ(rulers[k], 0);
    const TChartPoint& c = points[kFirstCuspEntry + k - 1];
    EXPECT_TRUE(c.Unavailable);
    EXPECT_EQ(c.Longitude, 0.0);
    EXPECT_EQ(c.Sign, 0);
  }
  for (int e = 0; e <= kLifePointEntry; ++e) EXPECT_EQ(points[e].House, 0) << e;
  EXPECT_TRUE(points[16].Unavailable);
  EXPECT_TRUE(points[17].Unavailable);
  // The planets and the Vertex are still there.
  EXPECT_FALSE(points[0].Unavailable);
  EXPECT_GT(points[0].Sign, 0);
  EXPECT_FALSE(points[kVertexEntry].Unavailable);

  // The same place with equal houses works, and a later ordinary chart
  // clears every mark.
  notices.Clear();
  EXPECT_TRUE(Compute(Place(30, 0, true, 70, 0, true), 10, x));
  ASSERT_TRUE(Compute(kMoscow, 0, x));
  for (int e = 0; e <= 42; ++e) EXPECT_FALSE(points[e].Unavailable) << e;
  EXPECT_TRUE(notices.notices.empty());

  // A place text that cannot be read: no Vertex either.
  EXPECT_FALSE(Compute("garbage", 0, x));
  EXPECT_TRUE(points[kVertexEntry].Unavailable);
  EXPECT_EQ(points[0].House, 0);
}

TEST_F(ChartHousesTest, PointsTheEphemerisCannotGiveAreMarkedAndReportedOnce) {
  const double x = Day_Number(15, 6, 1990, 10.0);
  ASSERT_TRUE(Compute(kMoscow, 0, x));
  // A folder without the asteroid files: the planets come from the
  // library's own theory, Chiron and the asteroids cannot be given.
  const std::filesystem::path empty =
      std::filesystem::temp_directory_path() / ("chart_houses_no_ephe_" + std::to_string(getpid()));
  std::filesystem::create_directories(empty);
  Set_Ephemeris_Path(empty.string());
  const bool ok = Compute(kMoscow, 0, x);
  Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
  std::filesystem::remove_all(empty);
  EXPECT_TRUE(ok);
  for (int e : {10, 18, 19, 20, 21}) {
    EXPECT_TRUE(points[e].Unavailable) << e;
    EXPECT_EQ(points[e].House, 0) << e;
    EXPECT_EQ(points[e].Sign, 0) << e;
    EXPECT_EQ(points[e].Longitude, 0.0) << e;
  }
  EXPECT_FALSE(points[0].Unavailable);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_TRUE(notices.Contains("Хирон"));
  EXPECT_TRUE(notices.Contains("Веста"));
}
