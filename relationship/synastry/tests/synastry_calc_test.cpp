// The synastry computation: two identical persons, two known persons against
// positions taken straight from the ephemeris, and the houses of points that
// fall on the other person's cusps.
#include "synastry_calc.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <set>
#include <vector>

#include "chart.h"
#include "chart_houses.h"
#include "chart_test_support.h"
#include "notifier.h"
#include "positions.h"
#include "settings_file.h"

namespace {

using chart_test::Place;

TInData Petersburg_1975() {
  TInData p;
  p.PersonName = "Петров Сергей";
  p.DateText = "03.09.1975";
  p.TimeText = "17:30:00";
  p.PlaceName = "Санкт-Петербург";
  p.Coords = Place(30, 19, true, 59, 57, true);
  p.DayNumber = chart_test::Day_Number(3, 9, 1975, 14.5);
  return p;
}

class SynastryCalcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
    Reset_Mainvar7();
  }
  TNoticeRecorder notices_;
};

TEST_F(SynastryCalcTest, IdenticalPersonsGiveTheConjunctionDiagonalAndTheirOwnAspectsAndHouses) {
  TMainvar7& v = Mainvar7();
  v.Settings = Default_Settings("SynCouple");
  v.Person_2 = chart_test::Moscow_1990_Person();
  v.Person_3 = v.Person_2;
  Compute_Synastry_Charts(v);
  ASSERT_TRUE(notices_.notices.empty());
  for (int e = 0; e <= 42; ++e) {
    ASSERT_FALSE(v.Points_2[static_cast<std::size_t>(e)].Unavailable) << e;
    EXPECT_EQ(v.Aspects_4[static_cast<std::size_t>(e)][static_cast<std::size_t>(e)].AspectIndex, 0u) << e;
  }
  // Off the diagonal the cross matrix of one chart with itself is the
  // chart's own aspect matrix.
  for (std::size_t i = 0; i <= 42; ++i)
    for (std::size_t j = 0; j <= 42; ++j)
      if (i != j) EXPECT_EQ(v.Aspects_4[i][j].AspectIndex, v.Aspects_2[i][j].AspectIndex) << i << "," << j;
  for (std::size_t e = 0; e < 44; ++e) {
    EXPECT_EQ(v.Houses_A_In_B[e], v.Charts[2].House_Numbers[e]) << e;
    EXPECT_EQ(v.Houses_B_In_A[e], v.Charts[2].House_Numbers[e]) << e;
  }
}

// The aspect of two longitudes by the rule of the aspect matrices, written
// out here: the first of the 18 aspects whose angle lies within the orb of
// the separation.
std::uint32_t Expected_Aspect(double a, double b, double orb) {
  const double d = chart_test::Arc_Diff(a, b);
  for (std::size_t k = 0; k < Aspect_Angles.size(); ++k)
    if (std::fabs(d - Aspect_Angles[k]) <= orb) return static_cast<std::uint32_t>(Aspect_Codes[k]);
  return kNoAspect;
}

TEST_F(SynastryCalcTest, CrossAspectsOfTwoKnownChartsAgreeWithTheEphemeris) {
  TMainvar7& v = Mainvar7();
  // One orb of 3 degrees for every pair: the expected aspects follow from
  // the longitudes alone.
  constexpr double kOrb = 3.0;
  v.Settings = chart_test::Uniform_Orbs(kOrb);
  v.Person_2 = chart_test::Moscow_1990_Person();
  v.Person_3 = Petersburg_1975();
  Compute_Synastry_Charts(v);
  ASSERT_TRUE(notices_.notices.empty());

  double lon_a[10], lon_b[10];
  for (int body = 0; body < 10; ++body) {
    double xx[6];
    char err[256];
    ASSERT_GE(swe_calc_ut(v.Person_2.DayNumber + 2415020.0, body, SEFLG_SPEED, xx, err), 0) << err;
    lon_a[body] = xx[0];
    ASSERT_GE(swe_calc_ut(v.Person_3.DayNumber + 2415020.0, body, SEFLG_SPEED, xx, err), 0) << err;
    lon_b[body] = xx[0];
    // The charts hold the same positions (to well below a second of arc).
    EXPECT_NEAR(chart_test::Arc_Diff(v.Points_2[static_cast<std::size_t>(body)].Longitude, lon_a[body]), 0, 1e-6);
    EXPECT_NEAR(chart_test::Arc_Diff(v.Points_3[static_cast<std::size_t>(body)].Longitude, lon_b[body]), 0, 1e-6);
  }
  int aspects = 0;
  for (int i = 0; i < 10; ++i) {
    for (int j = 0; j < 10; ++j) {
      const std::uint32_t expected = Expected_Aspect(lon_a[i], lon_b[j], kOrb);
      // Row i is A's point, column j B's point: [j][i] is another pair.
      EXPECT_EQ(v.Aspects_4[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].AspectIndex, expected)
          << "A " << i << " (" << lon_a[i] << ") B " << j << " (" << lon_b[j] << ")";
      if (expected != kNoAspect) ++aspects;
    }
  }
  EXPECT_GT(aspects, 10);  // the pair is not an empty case
  // The matrix is not symmetric for two different persons.
  int asymmetric = 0;
  for (std::size_t i = 0; i < 10; ++i)
    for (std::size_t j = 0; j < 10; ++j)
      if (v.Aspects_4[i][j].AspectIndex != v.Aspects_4[j][i].AspectIndex) ++asymmetric;
  EXPECT_GT(asymmetric, 0);
}

// B's cusps 350, 20, 50, ... 320: the points of A that fall on them or
// between them, the wrap over 0 Aries included.
TEST(SynastryHousesTest, PointsOnAndBetweenTheOtherPersonsCusps) {
  TChartPoints b{};
  for (int k = 1; k <= 12; ++k)
    b[static_cast<std::size_t>(kVertexEntry + k)].Longitude = std::fmod(350.0 + 30.0 * (k - 1), 360.0);
  TCusps b_cusps{};
  for (int k = 1; k <= 12; ++k) b_cusps[static_cast<std::size_t>(k)] = b[static_cast<std::size_t>(kVertexEntry + k)].Longitude;
  const struct {
    double lon;
    int house;
  } cases[] = {{350.0, 1}, {359.9, 1}, {0.0, 1}, {19.999, 1}, {20.0, 2}, {320.0, 12}, {349.999, 12}, {185.0, 7}};
  TChartPoints a{};
  for (std::size_t i = 0; i < std::size(cases); ++i) a[i].Longitude = cases[i].lon;
  TAspectMatrix cross;
  THouseNumbers a_in_b{}, b_in_a{};
  Compute_Synastry(a, b, chart_test::Uniform_Orbs(1.0), cross, a_in_b, b_in_a);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(a_in_b[i], cases[i].house) << cases[i].lon;
    EXPECT_EQ(a_in_b[i], House_Of_Lon(b_cusps, cases[i].lon)) << cases[i].lon;
  }
}

TEST(SynastryHousesTest, UnavailablePointsAndRefusedCuspsGiveNoHouseAndNoAspect) {
  TChartPoints a{}, b{};
  for (int k = 1; k <= 12; ++k) {
    a[static_cast<std::size_t>(kVertexEntry + k)].Longitude = 30.0 * (k - 1);
    b[static_cast<std::size_t>(kVertexEntry + k)].Longitude = 30.0 * (k - 1);
    // B's house system was refused: its cusps are not there.
    b[static_cast<std::size_t>(kVertexEntry + k)].Unavailable = true;
  }
  a[0].Longitude = 45.0;
  b[0].Longitude = 45.0;
  b[1].Longitude = 100.0;
  b[1].Unavailable = true;
  TAspectMatrix cross;
  THouseNumbers a_in_b{}, b_in_a{};
  a_in_b.fill(7);
  b_in_a.fill(7);
  Compute_Synastry(a, b, chart_test::Uniform_Orbs(5.0), cross, a_in_b, b_in_a);
  for (std::size_t e = 0; e < 44; ++e) EXPECT_EQ(a_in_b[e], 0) << e;
  EXPECT_EQ(b_in_a[0], 2);   // 45 degrees among A's cusps
  EXPECT_EQ(b_in_a[1], 0);   // unavailable
  EXPECT_EQ(cross[0][0].AspectIndex, 0u);
  EXPECT_EQ(cross[0][1].AspectIndex, kNoAspect);
  EXPECT_EQ(cross[1][1].AspectIndex, kNoAspect);
}

}  // namespace

// The houses of each person's points in the other person's chart against the
// ephemeris library's own house position: A's bodies and cusps (their
// longitudes taken from the library too) among B's Placidus houses, and B's
// among A's.
TEST_F(SynastryCalcTest, HousesInTheOtherChartAgreeWithTheLibrarysHousePositions) {
  TMainvar7& v = Mainvar7();
  v.Settings = chart_test::Uniform_Orbs(3.0);
  v.Settings.House_System = 0;  // Placidus
  v.Person_2 = chart_test::Moscow_1990_Person();
  v.Person_3 = Petersburg_1975();
  Compute_Synastry_Charts(v);
  ASSERT_TRUE(notices_.notices.empty());

  struct TSky {
    double jd, lat, lon;
    double cusps[13], ascmc[10];
    double armc() const { return ascmc[2]; }
  };
  const auto sky = [](const TInData& p, double lat, double lon) {
    TSky s{p.DayNumber + 2415020.0, lat, lon, {}, {}};
    EXPECT_GE(swe_houses_ex(s.jd, 0, lat, lon, 'P', s.cusps, s.ascmc), 0);
    return s;
  };
  const TSky a = sky(v.Person_2, 55 + 45 / 60.0, 37 + 37 / 60.0);
  const TSky b = sky(v.Person_3, 59 + 57 / 60.0, 30 + 19 / 60.0);

  // The longitudes of entries 0..9 (Sun..Pluto) and 31..42 (cusps) of a
  // person, all from the library.
  const auto longitudes = [](const TSky& s) {
    std::vector<std::pair<std::size_t, double>> out;
    for (int body = 0; body < 10; ++body) {
      double xx[6];
      char err[256];
      EXPECT_GE(swe_calc_ut(s.jd, body, SEFLG_SPEED, xx, err), 0) << err;
      out.emplace_back(static_cast<std::size_t>(body), xx[0]);
    }
    for (int k = 1; k <= 12; ++k) out.emplace_back(static_cast<std::size_t>(kVertexEntry + k), s.cusps[k]);
    return out;
  };
  // The house in which the library places ecliptic longitude `lon` among the
  // houses of `s` (0 when it lies within a hair of a cusp).
  const auto library_house = [](const TSky& s, double lon) {
    double nut[6];
    char err[256];
    EXPECT_GE(swe_calc_ut(s.jd, SE_ECL_NUT, 0, nut, err), 0) << err;
    double xpin[2] = {lon, 0.0};
    const double pos = swe_house_pos(s.armc(), s.lat, nut[0], 'P', xpin, err);
    return std::fabs(pos - std::round(pos)) < 1e-6 ? 0 : static_cast<int>(std::floor(pos));
  };

  const struct {
    const char* what;
    const TSky& from;
    const TSky& among;
    const THouseNumbers& houses;
  } sides[] = {{"A in B", a, b, v.Houses_A_In_B}, {"B in A", b, a, v.Houses_B_In_A}};
  for (const auto& side : sides) {
    int houses_seen = 0;
    std::set<int> distinct;
    for (const auto& [entry, lon] : longitudes(side.from)) {
      const int expected = library_house(side.among, lon);
      if (expected == 0) continue;
      EXPECT_EQ(side.houses[entry], expected) << side.what << ", entry " << entry << " at " << lon;
      ++houses_seen;
      distinct.insert(expected);
    }
    EXPECT_EQ(houses_seen, 22) << side.what;
    EXPECT_GE(distinct.size(), 6u) << side.what;  // the points spread over the chart
  }
}
