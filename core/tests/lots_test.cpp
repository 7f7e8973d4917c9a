// The 29 lots by day and by night, their aspects, and charts without a
// known house of the Sun.
#include "lots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "chart_houses.h"
#include "chart_test_support.h"
#include "notifier.h"
#include "positions.h"
#include "time_angles.h"

using namespace chart_test;

namespace {

// A chart with distinct longitudes for every term of the formulas.
struct TLotChart {
  TChartPoints points{};
  THouseRulers rulers{};
  TLotChart(int sun_house) {
    const double lon[] = {12.5, 77.25, 31.0, 350.75, 140.5, 201.0, 263.25,
                          318.0, 5.5, 111.0, 0, 0, 0, 183.75};
    for (int e = 0; e < 14; ++e) points[e].Longitude = lon[e];
    for (int k = 1; k <= 12; ++k) points[30 + k].Longitude = Norm_Angle(95.0 + 29.0 * (k - 1));
    for (int e = 0; e <= 42; ++e) points[e].House = 1;
    points[0].House = sun_house;
    rulers[2] = 4;   // Venus rules the second house
    rulers[4] = 10;  // Pluto rules the fourth
  }
  double L(int entry) const { return points[entry].Longitude; }
};

}  // namespace

TEST(LotsTest, DayAndNightFormulas) {
  for (const int sun_house : {7, 12, 1, 6}) {
    SCOPED_TRACE(sun_house);
    const bool day = sun_house >= 7;
    const TLotChart c(sun_house);
    const double asc = c.L(31), mc = c.L(40), c2 = c.L(32), c7 = c.L(37), c8 = c.L(38);
    const double sun = c.L(0), moon = c.L(1), mercury = c.L(2), venus = c.L(3), mars = c.L(4),
                 jupiter = c.L(5), saturn = c.L(6), uranus = c.L(7), neptune = c.L(8),
                 south_node = c.L(13), r2 = venus, r4 = c.L(9);
    const int s = day ? 1 : -1;  // the night formula swaps the two terms' signs
    const double expected[kLotCount + 1] = {
        0,
        asc + s * (moon - sun),
        asc + s * (mars - saturn),
        asc + s * (saturn - sun),
        asc + s * (moon - venus),
        asc + s * (jupiter - saturn),
        asc + s * (moon - jupiter),
        asc + s * (moon - saturn),
        asc + s * (mars - saturn),
        asc + s * (venus - sun),
        asc + s * (mercury - moon),
        asc + s * (moon - mercury),
        asc + s * (jupiter - sun),
        asc + s * (mars - jupiter),
        mc + s * (moon - sun),
        asc + s * (mercury - uranus),
        asc + s * (neptune - uranus),
        asc + s * (sun - moon),
        asc + moon - uranus,
        asc + venus - jupiter,
        c2 - r2 + asc,
        asc + s * (r4 - mars),
        asc + s * (moon - saturn),
        venus - saturn + asc,
        venus - sun + asc,
        asc + venus - c7,
        asc + south_node - saturn,
        c8 - moon + saturn,
        c8 - moon + asc,
        mercury - s * (mars - saturn),
    };
    TLots lots;
    TLotAspects aspects;
    ASSERT_TRUE(Compute_Lots(c.points, c.rulers, lots, aspects));
    for (int l = 1; l <= kLotCount; ++l) {
      EXPECT_NEAR(lots[l].Longitude, Norm_Angle(expected[l]), 1e-9) << "lot " << l;
      EXPECT_GE(lots[l].Longitude, 0.0);
      EXPECT_FALSE(lots[l].Unavailable);
      EXPECT_LT(lots[l].Longitude, 360.0);
    }
  }
}

TEST(LotsTest, AspectsWithinOneDegreeBoundaryIncluded) {
  TLotChart c(10);
  const double lot1 = Norm_Angle(c.L(31) + c.L(1) - c.L(0));
  const struct {
    double d;
    std::uint8_t code;
  } cases[] = {{121.0, 120}, {121.01, 255}, {119.0, 120}, {59.5, 60}, {180.0, 180},
               {0.99, 0},    {-0.5, 0},     {90.0, 90},   {45.0, 255}};
  for (const auto& k : cases) {
    // Mercury placed d from lot 1, and the cusp of house 5 the same way on
    // the other side.
    c.points[2].Longitude = Norm_Angle(lot1 + k.d);
    c.points[35].Longitude = Norm_Angle(lot1 - k.d);
    TLots lots;
    TLotAspects aspects;
    Compute_Lots(c.points, c.rulers, lots, aspects);
    EXPECT_EQ(aspects[1][2], k.code) << k.d;
    EXPECT_EQ(aspects[1][35], k.code) << k.d;
    EXPECT_EQ(aspects[1][43], 255);
  }
}

TEST(LotsTest, NothingKeptWhenTheSunHasNoHouse) {
  TLotChart c(10);
  TLots lots;
  TLotAspects aspects;
  ASSERT_TRUE(Compute_Lots(c.points, c.rulers, lots, aspects));
  c.points[0].House = 0;  // houses refused
  EXPECT_FALSE(Compute_Lots(c.points, c.rulers, lots, aspects));
  for (int l = 1; l <= kLotCount; ++l) {
    EXPECT_EQ(lots[l].Longitude, 0.0) << l;
    EXPECT_TRUE(lots[l].Unavailable) << l;
    for (int e = 0; e <= 43; ++e) ASSERT_EQ(aspects[l][e], 255) << l << " " << e;
  }
  // A lot whose formula needs an unavailable point (Uranus) is empty; the
  // others are computed.
  c.points[0].House = 10;
  c.points[7].Unavailable = true;
  ASSERT_TRUE(Compute_Lots(c.points, c.rulers, lots, aspects));
  EXPECT_TRUE(lots[15].Unavailable);
  EXPECT_EQ(lots[15].Longitude, 0.0);
  EXPECT_EQ(aspects[15][0], 255);
  // Lots 15, 16 and 18 need Uranus; every other lot is cast.
  for (int l = 1; l <= kLotCount; ++l)
    EXPECT_EQ(lots[l].Unavailable, l == 15 || l == 16 || l == 18) << l;
  // No ruler known for the second house.
  c.points[7].Unavailable = false;
  c.rulers[2] = 0;
  ASSERT_TRUE(Compute_Lots(c.points, c.rulers, lots, aspects));
  EXPECT_TRUE(lots[20].Unavailable);
  EXPECT_FALSE(lots[19].Unavailable);
}

TEST(LotsTest, FirstTwoLotsAreTheChartsLots) {
  Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
  TNoticeRecorder notices;
  for (const double hour : {3.0, 15.0}) {
    TChartPoints points{};
    TCusps cusps{};
    TCuspSigns signs{};
    THouseRulers rulers{};
    ASSERT_TRUE(Compute_Points_And_Houses(Place(30, 19, true, 59, 57, true), 0,
                                          Day_Number(21, 3, 1985, hour), points, cusps, signs,
                                          rulers));
    TLots lots;
    TLotAspects aspects;
    ASSERT_TRUE(Compute_Lots(points, rulers, lots, aspects));
    EXPECT_NEAR(lots[1].Longitude, points[16].Longitude, 1e-9) << hour;
    EXPECT_NEAR(lots[2].Longitude, points[17].Longitude, 1e-9) << hour;
    // The lot of fortune is conjunct its own chart entry.
    EXPECT_EQ(aspects[1][16], 0);
  }
}

TEST(LotsTest, AspectsSameAsTryingEveryAngle) {
  // Points placed on the edges of a lot's aspects (one degree, just inside
  // or just outside), elsewhere at random, some unavailable (their
  // longitudes kept), some outside 0..360: every cell as trying the five
  // angles one by one gives (the last within the orb counts).
  std::mt19937 rng(29);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  constexpr double kAngles[] = {60.0, 90.0, 120.0, 180.0, 0.0};
  for (int trial = 0; trial < 200; ++trial) {
    TLotChart c(1 + pick(12));
    TLots lots;
    TLotAspects aspects;
    ASSERT_TRUE(Compute_Lots(c.points, c.rulers, lots, aspects));
    // A random lot is the target of the points outside the most used terms
    // (the planets and the first cusp stay; a few lots move with the rest).
    const double lot = lots[1 + pick(kLotCount)].Longitude;
    for (int e = 18; e <= 42; ++e) {
      if (e == 31) continue;
      const double edge = 1.0 + kBoundaryTolerance + (pick(2) == 0 ? -2e-10 : 2e-10);
      // Longitudes outside 0..360 in every third chart only: the others
      // take the test for longitudes within it.
      switch (pick(trial % 3 == 0 ? 4 : 3)) {
        case 0:
        case 1:
          c.points[e].Longitude = Norm_Angle(lot + (pick(2) == 0 ? -1.0 : 1.0) *
                                                       (kAngles[pick(5)] + (pick(2) == 0 ? -edge : edge)));
          break;
        case 2: c.points[e].Longitude = std::uniform_real_distribution<double>(0.0, 360.0)(rng); break;
        default: c.points[e].Longitude = pick(2) == 0 ? -0.5 - pick(3) : 360.5 + pick(400);
      }
      c.points[e].Unavailable = pick(15) == 0;
    }
    ASSERT_TRUE(Compute_Lots(c.points, c.rulers, lots, aspects));
    for (int l = 1; l <= kLotCount; ++l) {
      for (int e = 0; e <= 43; ++e) {
        int want = 255;
        if (e <= 42 && !c.points[e].Unavailable && !lots[l].Unavailable) {
          double d = std::fabs(lots[l].Longitude - c.points[e].Longitude);
          if (d > 180.0) d = 360.0 - d;
          for (const double angle : kAngles)
            if (std::fabs(d - angle) <= 1.0 + kBoundaryTolerance) want = static_cast<int>(angle);
        }
        ASSERT_EQ(aspects[l][e], want) << "trial " << trial << " lot " << l << " entry " << e;
      }
    }
  }
}
