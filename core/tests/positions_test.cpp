// Chart point positions: the ephemeris bodies against direct library calls,
// the own formulas against their worked values, and ephemeris failures.
#include "positions.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <unistd.h>

#include <filesystem>

#include "time_angles.h"

namespace {

class PositionsTest : public ::testing::Test {
 protected:
  void SetUp() override { Set_Ephemeris_Path(ORVALIS_EPHE_DIR); }
};

// Direct library position in the way the chart uses it.
void Library_Position(int body, double x, double& lon, double& decl, double& speed) {
  const double jd = x + 2415020.0;
  const double et = jd + swe_deltat(jd);
  double r[6], q[6];
  char serr[AS_MAXCH];
  ASSERT_GE(swe_calc(et, body, SEFLG_SPEED, r, serr), 0) << serr;
  ASSERT_GE(swe_calc(et, body, SEFLG_EQUATORIAL, q, serr), 0) << serr;
  lon = r[0];
  decl = q[1];
  speed = r[3];
}

}  // namespace

TEST_F(PositionsTest, EphemerisTypesMatchTheirBodies) {
  const int bodies[31] = {-1, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  15, -1, 11, -1, -1,
                          12, -1, -1, 17, 18, 19, 20, 40, 41, 42, 43, 44, 45, 46, 47};
  for (const double x : {Date_To_Day(12, 4, 1961, 6, 7, 0), Date_To_Day(1, 1, 1850, 0, 0, 0),
                         Date_To_Day(30, 9, 2077, 18, 45, 0)}) {
    for (int type = 1; type <= 30; ++type) {
      const int body = bodies[type];
      if (body < 0) continue;
      double lon = -1, decl = -1, speed = -1;
      int sign = 0;
      ASSERT_TRUE(Point_Position(type, x, lon, decl, speed, sign)) << type;
      double l = 0, d = 0, s = 0;
      Library_Position(body, x, l, d, s);
      EXPECT_NEAR(lon, l, 1e-9) << type;
      EXPECT_NEAR(decl, d, 1e-9) << type;
      EXPECT_NEAR(speed, s, 1e-9) << type;
      EXPECT_GE(lon, 0.0);
      EXPECT_LT(lon, 360.0);
      EXPECT_EQ(sign, static_cast<int>(lon / 30.0) + 1) << type;
    }
  }
}

TEST_F(PositionsTest, SouthNodeOppositeTheNorthNode) {
  const double x = Date_To_Day(5, 5, 1995, 10, 0, 0);
  TChartPoint north, south;
  ASSERT_TRUE(Point_Position(kNorthNode, x, north));
  ASSERT_TRUE(Point_Position(kSouthNode, x, south));
  EXPECT_NEAR(Norm_Angle(south.Longitude - north.Longitude), 180.0, 1e-9);
  EXPECT_DOUBLE_EQ(south.Speed, north.Speed);
  EXPECT_DOUBLE_EQ(south.Declination, -north.Declination);
}

// The declination comes from the ecliptic position and the obliquity of the
// date. Two oracles: the library's equatorial position computed as the
// longitude is (with speed), and the declination as it was computed before,
// by a second equatorial call without speed. For the eight hypothetical
// bodies the library's own positions with and without speed differ by up to
// about 1e-8 degrees, so against the old call they get that much room (a
// chart shows no declination for them). The dates alternate for each type,
// so an obliquity kept from another date would show; they span the
// centuries of both file sets.
TEST_F(PositionsTest, DeclinationFromTheEclipticMatchesTheEquatorialCall) {
  const double dates[] = {
      Date_To_Day(1, 1, 1800, 0, 0, 0),     Date_To_Day(21, 3, 1850, 12, 0, 0),
      Date_To_Day(15, 9, 1913, 3, 30, 0),   Date_To_Day(12, 4, 1961, 6, 7, 0),
      Date_To_Day(22, 3, 1969, 0, 0, 0),    Date_To_Day(21, 6, 1987, 23, 59, 59),
      Date_To_Day(28, 9, 2006, 9, 0, 0),    Date_To_Day(22, 12, 2024, 18, 0, 0),
      Date_To_Day(30, 9, 2077, 18, 45, 0),  Date_To_Day(31, 12, 2399, 23, 0, 0),
      Date_To_Day(4, 7, 1500, 12, 0, 0),    Date_To_Day(17, 1, 1650, 6, 0, 0),
      Date_To_Day(9, 11, 1740, 20, 0, 0),   Date_To_Day(1, 1, 3000, 0, 0, 0)};
  for (int type = 1; type <= kPointTypeCount; ++type) {
    const int body = Ephemeris_Body(type);
    if (body < 0) continue;
    const bool hypothetical = body >= SE_FICT_OFFSET;
    for (const double x : dates) {
      double lon = 0, decl = 0, speed = 0;
      int sign = 0;
      ASSERT_TRUE(Point_Position(type, x, lon, decl, speed, sign)) << type;
      const double jd = x + 2415020.0;
      double q[6];
      char serr[AS_MAXCH];
      ASSERT_GE(swe_calc(jd + swe_deltat(jd), body, SEFLG_SPEED | SEFLG_EQUATORIAL, q, serr), 0) << serr;
      double l = 0, old = 0, s = 0;
      Library_Position(body, x, l, old, s);
      // The south node keeps the repair: minus the true node's declination.
      const double same = type == kSouthNode ? -q[1] : q[1];
      if (type == kSouthNode) old = -old;
      EXPECT_NEAR(decl, same, 1e-9) << "type " << type << " day " << x;
      EXPECT_NEAR(decl, old, hypothetical ? 2e-8 : 1e-9) << "type " << type << " day " << x;
    }
  }
}

TEST_F(PositionsTest, ProserpinaFormula) {
  double lon = 0, decl = 0, speed = 0;
  int sign = 0;
  ASSERT_TRUE(Point_Position(kProserpina, 84 * 365.25, lon, decl, speed, sign));
  EXPECT_NEAR(lon, 210.4461, 1e-9);
  EXPECT_EQ(sign, 8);
  EXPECT_DOUBLE_EQ(speed, 0.001);
  EXPECT_DOUBLE_EQ(decl, 99.0);
  ASSERT_TRUE(Point_Position(kProserpina, 84 * 365.25 - 0.01, lon, decl, speed, sign));
  EXPECT_NEAR(lon, 210.2967, 1e-3);
  ASSERT_TRUE(Point_Position(kProserpina, 0.0, lon, decl, speed, sign));
  EXPECT_NEAR(lon, 171.6567, 1e-9);
}

TEST_F(PositionsTest, SelenaFormula) {
  double lon = 0, decl = 0, speed = 0;
  int sign = 0;
  ASSERT_TRUE(Point_Position(kSelena, Date_To_Day(1, 1, 1900, 0, 0, 0), lon, decl, speed, sign));
  EXPECT_NEAR(lon, 138.986, 1e-9);
  EXPECT_EQ(sign, 5);
  EXPECT_DOUBLE_EQ(speed, 0.137);
  EXPECT_DOUBLE_EQ(decl, 99.0);
  // One year on: 51.429 degrees further.
  ASSERT_TRUE(Point_Position(kSelena, Date_To_Day(1, 1, 1901, 0, 0, 0), lon, decl, speed, sign));
  EXPECT_NEAR(lon, 138.986 + 51.429, 1e-9);
}

TEST_F(PositionsTest, TypesWithoutPositionOnlySetTheSign) {
  for (const int type : {0, 17, 18, 31, 99}) {
    double lon = 45.5, decl = 3, speed = 7;
    int sign = 0;
    ASSERT_TRUE(Point_Position(type, 100.0, lon, decl, speed, sign));
    EXPECT_EQ(lon, 45.5);
    EXPECT_EQ(decl, 3);
    EXPECT_EQ(speed, 7);
    EXPECT_EQ(sign, 2);
  }
  double lon = 360.0, decl = 0, speed = 0;
  int sign = 9;
  Point_Position(17, 0.0, lon, decl, speed, sign);
  EXPECT_EQ(sign, 9) << "a longitude of 360 gets no sign";
}

TEST_F(PositionsTest, DateOutsideTheFilesMarksThePointUnavailable) {
  const double x = Date_To_Day(1, 1, 7000, 0, 0, 0);
  TChartPoint p;
  p.Longitude = 12.0;
  std::string error;
  EXPECT_FALSE(Point_Position(kSun, x, p, &error));
  EXPECT_TRUE(p.Unavailable);
  EXPECT_EQ(p.Longitude, 12.0) << "no body silently sits at 0 Aries";
  EXPECT_FALSE(error.empty());
  // A later successful computation clears the mark.
  EXPECT_TRUE(Point_Position(kSun, 0.0, p));
  EXPECT_FALSE(p.Unavailable);
  const std::string message = Ephemeris_Failure_Message({kSun, 11}, error);
  EXPECT_NE(message.find("Солнце, Хирон"), std::string::npos);
  EXPECT_NE(message.find(error), std::string::npos);
}

TEST_F(PositionsTest, MissingDataFileMarksThePointUnavailable) {
  const std::filesystem::path empty =
      std::filesystem::temp_directory_path() /
      ("orvalis_no_ephemeris_" + std::to_string(getpid()));
  std::filesystem::create_directories(empty);
  Set_Ephemeris_Path(empty.string());
  TChartPoint chiron;
  std::string error;
  const bool ok = Point_Position(11, Date_To_Day(1, 1, 1990, 0, 0, 0), chiron, &error);
  Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
  std::filesystem::remove(empty);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(chiron.Unavailable);
  EXPECT_NE(error.find("seas_18.se1"), std::string::npos) << error;
}

TEST_F(PositionsTest, LongitudeAloneMatchesTheFullPosition) {
  for (const double x : {Date_To_Day(12, 4, 1961, 6, 7, 0), Date_To_Day(30, 9, 2077, 18, 45, 0)}) {
    for (int type = 1; type <= 30; ++type) {
      if (type == kLotOfFortune || type == kCrossOfFate) continue;
      double lon = 0, decl = 0, speed = 0, l = -1, s = -1;
      int sign = 0;
      ASSERT_TRUE(Point_Position(type, x, lon, decl, speed, sign)) << type;
      ASSERT_TRUE(Point_Longitude(type, x, l, s)) << type;
      EXPECT_DOUBLE_EQ(l, lon) << type;
      EXPECT_DOUBLE_EQ(s, speed) << type;
    }
  }
  double l = 0, s = 0;
  std::string error;
  EXPECT_FALSE(Point_Longitude(kSun, Date_To_Day(1, 1, 9000, 0, 0, 0), l, s, &error));
  EXPECT_FALSE(error.empty());
}
