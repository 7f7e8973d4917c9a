// House cusps against the library's houses for the same RAMC and obliquity,
// the worked cases of the house routine, refusals and the variants.
#include "houses.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "notifier.h"
#include "positions.h"
#include "sunrise.h"
#include "time_angles.h"

namespace {

double Arc_Diff(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180.0 ? 360.0 - d : d;
}

class HousesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
    Reset_Mainvar7();
  }
  TNoticeRecorder notices;
  TChartPoints points{};
};

// A place text for whole degrees and minutes.
std::string Place(int lon_deg, int lon_min, bool east, int lat_deg, int lat_min, bool north) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%3d°%02d’%s  %2d°%02d’%s", lon_deg, lon_min, east ? "ВД" : "ЗД",
                lat_deg, lat_min, north ? "СШ" : "ЮШ");
  return buf;
}

}  // namespace

// Every system the library also has, over a table of latitudes and RAMCs.
TEST_F(HousesTest, MatchLibraryForTheSameRamc) {
  const struct {
    int system;
    char hsys;
    double tolerance;
  } systems[] = {{0, 'P', 1e-6},  {1, 'K', 1e-6},  {2, 'T', 1e-6},  {3, 'R', 1e-6},
                 // The Campanus cusps start from a prime-vertical offset of
                 // 1e-6 degree that keeps the tangent finite; near the
                 // horizon at high latitudes it moves a cusp by up to 3e-5.
                 {4, 'C', 1e-4},  {5, 'M', 1e-6},  {6, 'X', 1e-6},  {7, 'O', 1e-6},
                 {10, 'A', 1e-6}, {11, 'D', 1e-6}, {12, 'N', 1e-6}};
  const double latitudes[] = {-64.9, -45.0, -23.44, -5.5, 0.0, 10.0, 37.5, 51.5, 59.9, 64.99};
  const double eps = 23.4392911;
  int compared = 0;
  for (const auto& s : systems)
    for (const double lat : latitudes)
      for (double ramc = 0.0; ramc < 360.0; ramc += 14.7) {
        for (const double r : {ramc, std::floor(ramc / 90.0) * 90.0}) {
          TCusps mine{};
          double mc = 0, asc = 0, vertex = 0;
          ASSERT_EQ(House_Cusps_From_RAMC(s.system, r, eps, lat, mine, mc, asc, vertex),
                    THouseStatus::Ok);
          double lib[13] = {}, ascmc[10] = {};
          swe_houses_armc(r, lat, eps, s.hsys, lib, ascmc);
          for (int i = 1; i <= 12; ++i) {
            ASSERT_LT(Arc_Diff(mine[i], lib[i]), s.tolerance)
                << "system " << s.system << " lat " << lat << " ramc " << r << " cusp " << i
                << ": " << mine[i] << " vs " << lib[i];
            ASSERT_GE(mine[i], 0.0);
            ASSERT_LT(mine[i], 360.0);
          }
          ASSERT_LT(Arc_Diff(mc, ascmc[SE_MC]), 1e-9) << lat << " " << r;
          ASSERT_LT(Arc_Diff(asc, ascmc[SE_ASC]), 1e-9) << lat << " " << r;
          ASSERT_LT(Arc_Diff(vertex, ascmc[SE_VERTEX]), 1e-6) << lat << " " << r;
          ++compared;
        }
      }
  EXPECT_GT(compared, 2000);
}

TEST_F(HousesTest, CuspsTenAndOneAreTheAngles) {
  for (const double lat : {-50.0, 12.0, 48.8})
    for (double ramc = 3.0; ramc < 360.0; ramc += 41.0) {
      for (int system = 0; system <= 12; ++system) {
        if (system == 8 || system == 9) continue;
        TCusps c{};
        double mc = 0, asc = 0, vertex = 0;
        ASSERT_EQ(House_Cusps_From_RAMC(system, ramc, 23.44, lat, c, mc, asc, vertex),
                  THouseStatus::Ok);
        if (system == 0 || system == 2 || system == 3 || system == 4 || system == 6 ||
            system == 7)
          EXPECT_LT(Arc_Diff(c[10], mc), 1e-5) << system;
        if (system <= 4 || system == 7 || system == 10) EXPECT_LT(Arc_Diff(c[1], asc), 1e-5) << system;
      }
    }
}

// The Vertex lies in the western half of the sky (hour angle 0..180), also
// between the tropics and at the equator, where it is 0 or 180 Aries.
TEST_F(HousesTest, VertexIsInTheWest) {
  TCusps c{};
  double mc = 0, asc = 0, vertex = 0;
  House_Cusps_From_RAMC(12, 30.0, 23.44, 0.0, c, mc, asc, vertex);
  EXPECT_NEAR(vertex, 0.0, 1e-9);
  House_Cusps_From_RAMC(12, 210.0, 23.44, 0.0, c, mc, asc, vertex);
  EXPECT_NEAR(vertex, 180.0, 1e-9);
  for (const double lat : {-20.0, -5.5, 0.0, 5.5, 20.0, 45.0})
    for (double ramc = 1.0; ramc < 360.0; ramc += 7.0) {
      House_Cusps_From_RAMC(12, ramc, 23.44, lat, c, mc, asc, vertex);
      const double v = vertex * kDegToRad, e = 23.44 * kDegToRad;
      const double ra = std::atan2(std::sin(v) * std::cos(e), std::cos(v)) / kDegToRad;
      EXPECT_LT(Norm_Angle(ramc - ra), 180.0) << lat << " " << ramc;
    }
}

// The routine of a chart: sidereal time, obliquity and latitude from the
// place text and the day number feed the same cusps.
TEST_F(HousesTest, ChartRoutineUsesSiderealTimeAndObliquity) {
  const std::string place = Place(37, 37, true, 55, 45, true);
  const double x = Date_To_Day(12, 4, 1961, 6, 7, 0);
  TCusps cusps{};
  double vertex = -1;
  ASSERT_TRUE(House_Cusps(place, 0, x, points, cusps, vertex));
  const double lst = Sidereal_Time(x, (37 + 37 / 60.0) / 15.0);
  TCusps expected{};
  double mc = 0, asc = 0, v = 0;
  House_Cusps_From_RAMC(0, lst * 15.0, Obliquity(x) / kDegToRad, 55.75, expected, mc, asc, v);
  for (int i = 1; i <= 12; ++i) EXPECT_NEAR(cusps[i], expected[i], 1e-9) << i;
  EXPECT_NEAR(vertex, v, 1e-9);
  const TMainvar7& g = Mainvar7();
  EXPECT_EQ(g.Sid_Hour, static_cast<int>(lst));
  EXPECT_NEAR(g.Sid_Hour + g.Sid_Min / 60.0 + g.Sid_Sec / 3600.0, lst, 1.0 / 3600.0);
  EXPECT_TRUE(notices.notices.empty());
}

TEST_F(HousesTest, HighLatitudeIsRefusedAsAStatus) {
  const double x = Date_To_Day(1, 7, 1990, 12, 0, 0);
  // 65°00' lies inside the limit (1.1345 rad is 65.0012 degrees).
  TCusps cusps{};
  double vertex = 0;
  EXPECT_TRUE(House_Cusps(Place(25, 0, true, 65, 0, true), 0, x, points, cusps, vertex));
  EXPECT_TRUE(notices.notices.empty());
  // 65°01' is refused for systems 0 to 9 ...
  for (int system = 0; system <= 9; ++system) {
    TCusps kept{};
    kept.fill(-7.0);
    vertex = -1;
    Mainvar7().Sid_Hour = -1;
    notices.Clear();
    EXPECT_FALSE(House_Cusps(Place(25, 0, true, 65, 1, false), system, x, points, kept, vertex));
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0].kind, TNoticeKind::Error);
    EXPECT_EQ(notices.notices[0].text, kHighLatitudeMessage);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(kept[i], -7.0);
    EXPECT_NE(vertex, -1.0) << "the Vertex is returned whatever follows";
    EXPECT_NE(Mainvar7().Sid_Hour, -1);
    const THouseResult r = Compute_House_Cusps(Place(25, 0, true, 65, 1, false), system, x, points);
    EXPECT_EQ(r.Status, THouseStatus::High_Latitude);
  }
  // ... and accepted for the equal systems.
  notices.Clear();
  EXPECT_TRUE(House_Cusps(Place(25, 0, true, 65, 1, true), 10, x, points, cusps, vertex));
  EXPECT_TRUE(notices.notices.empty());
}

TEST_F(HousesTest, EqualFromAChartPoint) {
  for (int e = 0; e < 16; ++e) points[e].Longitude = 10.0 * e + 3.5;
  const double x = Date_To_Day(1, 1, 2000, 0, 0, 0);
  const std::string place = Place(30, 0, true, 50, 0, true);
  for (int system = 13; system <= 28; ++system) {
    TCusps c{};
    double vertex = 0;
    ASSERT_TRUE(House_Cusps(place, system, x, points, c, vertex));
    for (int i = 1; i <= 12; ++i)
      EXPECT_NEAR(c[i], Norm_Angle(points[system - 13].Longitude + 30.0 * (i - 1)), 1e-12);
  }
  TCusps c{};
  double vertex = 0;
  ASSERT_TRUE(House_Cusps(place, 12, x, points, c, vertex));
  EXPECT_EQ(c[2], 30.0);
  // A point the ephemeris could not give builds no houses.
  points[10].Unavailable = true;
  EXPECT_FALSE(House_Cusps(place, 23, x, points, c, vertex));
  EXPECT_TRUE(notices.Contains("Хирон"));
}

TEST_F(HousesTest, BadInputIsReported) {
  TCusps c{};
  double vertex = 0;
  EXPECT_FALSE(House_Cusps("garbage", 0, 0.0, points, c, vertex));
  EXPECT_TRUE(notices.Contains("garbage"));
  notices.Clear();
  EXPECT_FALSE(House_Cusps(Place(30, 0, true, 50, 0, true), 29, 0.0, points, c, vertex));
  EXPECT_EQ(notices.notices.size(), 1u);
}

// The two systems built on the day's sunrise and sunset, at places where the
// UT sunrise comes after the UT sunset and at Greenwich.
TEST_F(HousesTest, SunriseSystemsFollowTheDay) {
  const struct {
    int lon_deg;
    bool east;
    int lat_deg;
    double zone;
  } places[] = {{139, true, 35, 9}, {157, false, 21, -10}, {0, true, 51, 0}, {37, true, 55, 3}};
  for (const auto& p : places) {
    const std::string place = Place(p.lon_deg, 0, p.east, p.lat_deg, 0, true);
    const double lon = p.east ? p.lon_deg : 360.0 - p.lon_deg;
    // Sunrise and sunset of a local day in the middle of May.
    double rise = 0, set = 0;
    Sun_Rise_Set(15, 5, 2001, p.zone, p.lat_deg, lon, rise, set);
    ASSERT_GT(rise, 0);
    ASSERT_GT(set, rise);
    const double midnight = Date_To_Day(15, 5, 2001, 0, 0, 0) - p.zone / 24.0;
    const double day_length = set - rise;
    for (const double fraction : {0.02, 0.25, 0.5, 0.75, 0.98}) {
      const double x = midnight + (rise + fraction * day_length) / 24.0;
      double sun = 0, decl = 0, speed = 0;
      int sign = 0;
      ASSERT_TRUE(Sun_Position(x, sun, decl, speed, sign));
      TCusps med{}, brahma{};
      double vertex = 0;
      ASSERT_TRUE(House_Cusps(place, 9, x, points, med, vertex)) << place;
      ASSERT_TRUE(House_Cusps(place, 8, x, points, brahma, vertex)) << place;
      // By day the point runs from the Sun at sunrise to the opposite point
      // at sunset.
      EXPECT_LT(Arc_Diff(med[1], sun + 180.0 * fraction), 0.5) << place << " " << fraction;
      for (int i = 2; i <= 12; ++i) EXPECT_NEAR(Arc_Diff(med[i], med[1]), std::min(30.0 * (i - 1), 360 - 30.0 * (i - 1)), 1e-9);
      EXPECT_LT(Arc_Diff(brahma[1], med[1]), 1e-9);
      EXPECT_LT(Arc_Diff(brahma[7], med[1] + 180.0), 1e-9);
      // Cusp 10 meets the Sun at true noon.
      EXPECT_LT(Arc_Diff(brahma[10], sun - 15.0 * (day_length / 2 - fraction * day_length)), 0.5)
          << place << " " << fraction;
    }
    // At night the point runs from the anti-Sun at sunset onward.
    const double night = midnight + (set + 1.0) / 24.0;
    double sun = 0, decl = 0, speed = 0;
    int sign = 0;
    ASSERT_TRUE(Sun_Position(night, sun, decl, speed, sign));
    TCusps med{};
    double vertex = 0;
    ASSERT_TRUE(House_Cusps(place, 9, night, points, med, vertex));
    EXPECT_LT(Arc_Diff(med[1], sun + 180.0 + 180.0 / (24.0 - day_length)), 0.5) << place;
  }
  EXPECT_TRUE(notices.notices.empty());
}

// Where the UT sunset drifts across midnight UT, some UT dates hold no
// sunset of their own; the event of the neighbouring date serves.
TEST_F(HousesTest, SunriseSystemsOnDatesWithoutAnEventInUt) {
  const std::string place = Place(90, 0, false, 30, 0, true);
  int dates_without_set = 0;
  for (double x = Date_To_Day(1, 1, 2003, 0, 0, 0); x < Date_To_Day(1, 1, 2004, 0, 0, 0); x += 1.0) {
    const TCalendarMoment d = Day_To_Date(x);
    double rise = 0, set = 0;
    Sun_Rise_Set(d.Day, d.Month, d.Year, 0, 30.0, 270.0, rise, set);
    if (set < 0) ++dates_without_set;
    TCusps c{};
    double vertex = 0;
    ASSERT_TRUE(House_Cusps(place, 9, x + 0.3, points, c, vertex)) << d.Day << "." << d.Month;
  }
  EXPECT_GT(dates_without_set, 0);
  EXPECT_TRUE(notices.notices.empty());
}

TEST_F(HousesTest, TrisectedQuadrantsWorkedExample) {
  TCusps c{};
  Trisected_Quadrant_Cusps(100.0, 10.0, c);
  const double expected[13] = {0, 100, 130, 160, 190, 220, 250, 280, 310, 340, 10, 40, 70};
  for (int i = 1; i <= 12; ++i) EXPECT_NEAR(c[i], expected[i], 1e-12) << i;
}

TEST_F(HousesTest, CuspsFromAGivenMc) {
  TInData person;
  person.Coords = Place(30, 0, true, 48, 30, true);
  person.DayNumber = Date_To_Day(1, 6, 1975, 0, 0, 0);
  const double eps = Obliquity(person.DayNumber) / kDegToRad;
  for (double mc = 0.0; mc < 360.0; mc += 22.5) {
    for (int system = 0; system <= 7; ++system) {
      TCusps c{};
      double vertex = 0;
      ASSERT_TRUE(House_Cusps_From_MC(person, system, mc, c, vertex));
      // The library, fed the RAMC of the sidereal time the routine reports,
      // finds the same MC and cusps.
      const TMainvar7& g = Mainvar7();
      const double ramc = (g.Sid_Hour + g.Sid_Min / 60.0 + g.Sid_Sec / 3600.0) * 15.0;
      double lib[13] = {}, ascmc[10] = {};
      const char hsys[] = "PKTRCMXO";
      swe_houses_armc(ramc, 48.5, eps, hsys[system], lib, ascmc);
      EXPECT_LT(Arc_Diff(ascmc[SE_MC], mc), 0.01) << mc;
      for (int i = 1; i <= 12; ++i) EXPECT_LT(Arc_Diff(c[i], lib[i]), 0.02) << system << " " << i;
      if (system == 0 || system == 7) EXPECT_DOUBLE_EQ(c[10], Norm_Angle(mc));
    }
    TCusps c8{}, c10{}, c11{}, c12{};
    double vertex = 0;
    ASSERT_TRUE(House_Cusps_From_MC(person, 8, mc, c8, vertex));
    EXPECT_DOUBLE_EQ(c8[10], mc);
    ASSERT_TRUE(House_Cusps_From_MC(person, 10, mc, c10, vertex));
    EXPECT_DOUBLE_EQ(c10[1], c8[1]);
    ASSERT_TRUE(House_Cusps_From_MC(person, 11, mc, c11, vertex));
    EXPECT_NEAR(c11[10], mc, 1e-12);
    ASSERT_TRUE(House_Cusps_From_MC(person, 12, mc, c12, vertex));
    EXPECT_EQ(c12[4], 90.0);
  }
  EXPECT_TRUE(notices.notices.empty());
}

TEST_F(HousesTest, CuspsFromMcRefusalsAreReported) {
  TInData person;
  person.Coords = Place(30, 0, true, 48, 30, true);
  person.DayNumber = 30000.0;
  TCusps c{};
  c.fill(5.0);
  double vertex = 0;
  // The medicinal system has no construction from an MC.
  EXPECT_FALSE(House_Cusps_From_MC(person, 9, 100.0, c, vertex));
  EXPECT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(c[3], 5.0) << "no twelve zero cusps";
  // Equal houses from a point need the chart's points.
  EXPECT_FALSE(House_Cusps_From_MC(person, 14, 100.0, c, vertex));
  points[1].Longitude = 77.0;
  EXPECT_TRUE(House_Cusps_From_MC(person, 14, 100.0, c, vertex, &points));
  EXPECT_EQ(c[1], 77.0);
  notices.Clear();
  person.Coords = Place(30, 0, true, 70, 0, true);
  EXPECT_FALSE(House_Cusps_From_MC(person, 0, 100.0, c, vertex));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0].text, kHighLatitudeMessageMc);
}

TEST_F(HousesTest, ChartVariantGivesSiderealTimeInSteps) {
  const std::string place = Place(37, 37, true, 55, 45, true);
  const double x = Date_To_Day(12, 4, 1961, 6, 7, 0);
  TCusps a{}, b{};
  double va = 0, vb = 0;
  std::int32_t hour = 0, minute = 0, rest = 0;
  Mainvar7().Sid_Hour = 99;
  ASSERT_TRUE(House_Cusps_For_Chart(points, place, 3, x, a, va, hour, minute, rest));
  EXPECT_EQ(Mainvar7().Sid_Hour, 99) << "the globals are left alone";
  ASSERT_TRUE(House_Cusps(place, 3, x, points, b, vb));
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(a[i], b[i]);
  const double lst = Sidereal_Time(x, (37 + 37 / 60.0) / 15.0);
  EXPECT_NEAR(hour + minute / 60.0 + rest / 1440.0, lst, 1.0 / 1440.0);
  EXPECT_LT(rest, 24);
}
