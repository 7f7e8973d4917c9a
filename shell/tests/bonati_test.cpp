// Hamburg school, Bonatti and Gerich: the arc of the worked cases, the
// significator, midpoints, the sidereal correction reduced to +-12 hours,
// and whole rectifications whose MC is checked against the library's house
// routine fed the same sidereal time and obliquity; no result where the birth
// or the marriage place has no houses.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "bonati.h"
#include "chart_houses.h"
#include "crossing.h"
#include "houses.h"
#include "notifier.h"
#include "positions.h"
#include "time_angles.h"

namespace {

constexpr std::string_view kMoscow = " 37°37’ВД  55°45’СШ";
constexpr std::string_view kSpb = " 30°19’ВД  59°57’СШ";
constexpr std::string_view kNewYork = " 74°00’ЗД  40°43’СШ";
constexpr std::string_view kMurmansk = " 33°05’ВД  68°58’СШ";

class BonatiTest : public ::testing::Test {
 protected:
  void SetUp() override { Set_Ephemeris_Path(ORVALIS_EPHE_DIR); }
};

TInData Record(int d, int mo, int y, int h, int mi, double zone, std::string season, std::string_view coords,
               std::string sex = "M") {
  TInData r;
  r.LocalDay = d;
  r.LocalMonth = mo;
  r.LocalYear = y;
  r.LocalHour = h;
  r.LocalMinute = mi;
  r.ZoneHours = zone;
  r.SeasonFlag = std::move(season);
  r.Coords = std::string(coords);
  r.Sex = std::move(sex);
  const double summer = r.SeasonFlag == kSummerFlag || r.SeasonFlag == "L" ? 1.0 : 0.0;
  r.DayNumber = Date_To_Day(d, mo, y, h, mi, 0) - (zone + summer) / 24.0;
  return r;
}

// A birth and a marriage for a whole Hamburg calculation.
struct THamburgCase {
  const char* name;
  TInData natal;
  TInData marriage;
};

TEST_F(BonatiTest, ArcOfTheWorkedCases) {
  const TInData birth = Record(15, 5, 1980, 10, 0, 3, std::string(kStandardFlag), kMoscow);
  // Years 1980..2000 divisible by four: 1980, 84, 88, 92, 96, 2000.
  EXPECT_EQ(Leap_Count(1980, 2000), 6);
  EXPECT_EQ(Leap_Count(2001, 2003), 0);
  EXPECT_EQ(Leap_Count(2000, 1990), 0);
  const struct {
    const char* name;
    TInData marriage;
    bool summer;
    double arc;
  } cases[] = {
      {"on the birth's day of year and hour: K x 30/365",
       Record(15, 5, 2000, 10, 0, 3, "Z", kMoscow), false, 6 * 30.0 / 365.0},
      {"ten days before it, K = 6 < 10: near 30 degrees",
       Record(5, 5, 2000, 10, 0, 3, "Z", kMoscow), false, (365.0 - 10 + 6) * 30.0 / 365.0},
      {"summer time moves the wedding an hour earlier",
       Record(15, 5, 2000, 10, 0, 3, "L", kMoscow), true, (6 - 1.0 / 24.0) * 30.0 / 365.0},
      {"another zone", Record(15, 5, 2000, 10, 0, -5, "Z", kNewYork), false, (6 + 8.0 / 24.0) * 30.0 / 365.0},
      {"half a year later", Record(15, 11, 2001, 10, 0, 3, "Z", kMoscow), false,
       (304 + 15 - (120 + 15) + 6) * 30.0 / 365.0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Hamburg_Arc(birth, false, c.marriage, c.summer), c.arc, 1e-9) << c.name;
  }
  // The birth's own summer hour counts too.
  const TInData summer_birth = Record(15, 5, 1980, 11, 0, 3, std::string(kSummerFlag), kMoscow);
  EXPECT_NEAR(Hamburg_Arc(summer_birth, true, cases[0].marriage, false), 6 * 30.0 / 365.0, 1e-9);
}

TEST_F(BonatiTest, SignificatorBySexAndTheSunsHalf) {
  const struct {
    const char* sex;
    int house, point;
  } cases[] = {{"M", 1, 2}, {"M", 6, 2}, {"M", 7, 4}, {"M", 12, 4}, {"F", 3, 5},
               {"F", 6, 5}, {"F", 7, 1}, {"F", 11, 1}, {"", 3, 1},  {"X", 9, 1}};
  for (const auto& c : cases) EXPECT_EQ(Marriage_Significator(c.sex, c.house), c.point) << c.sex << c.house;
}

TEST_F(BonatiTest, MidpointsOnTheShorterArc) {
  const struct {
    double x, y;
    int g, n, s, deg;
  } cases[] = {
      {10, 50, 30, 0, 2, 0},       {50, 10, 30, 0, 2, 0},      {350, 10, 0, 0, 1, 0},
      {10, 350, 0, 0, 1, 0},       {100, 101.5, 100, 45, 4, 10}, {200, 30, 115, 0, 4, 25},  {300, 40, 350, 0, 12, 20}, {200, 20, 110, 0, 4, 20},
      {359, 357, 358, 0, 12, 28},  {0, 0, 0, 0, 1, 0},
  };
  for (const auto& c : cases) {
    const TMidpointParts m = Midpoint_Parts(c.x, c.y);
    EXPECT_EQ(m.G, c.g) << c.x << "/" << c.y;
    EXPECT_EQ(m.N, c.n) << c.x << "/" << c.y;
    EXPECT_EQ(m.S, c.s) << c.x << "/" << c.y;
    EXPECT_EQ(m.Sign_Degree, c.deg) << c.x << "/" << c.y;
  }
}

TEST_F(BonatiTest, SiderealCorrectionTakesTheShorterWayRoundTheDay) {
  const struct {
    double target, actual, correction;
  } cases[] = {
      {0.1, 23.9, 0.2},    // just after 0 h against just before 24 h: forward minutes
      {23.7, 0.07, -0.37}, // and the other way round: back minutes, not a day on
      {5.0, 3.0, 2.0},     {3.0, 5.0, -2.0}, {18.0, 6.0, 12.0}, {6.0, 18.5, 11.5},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Sidereal_Correction_Hours(c.target, c.actual), c.correction, 1e-9) << c.target << " " << c.actual;
  // Right ascension of the cardinal points and the library's conversion.
  for (double lon : {0.0, 45.0, 90.0, 135.0, 180.0, 269.999, 270.0, 300.0, 359.9}) {
    double ecl[3] = {lon, 0.0, 1.0}, equ[3];
    swe_cotrans(ecl, equ, -kHamburgObliquity / kDegToRad);
    EXPECT_LT(std::fabs(Reduced_Difference(Right_Ascension_Hours(lon) * 15.0, equ[0])), 1e-6) << lon;
  }
}

TEST_F(BonatiTest, RectifiedMcStandsOnTheTargetAtTheMarriagePlace) {
  const THamburgCase cases[] = {
      {"man, Moscow, married in Petersburg",
       Record(15, 5, 1980, 10, 0, 3, std::string(kStandardFlag), kMoscow, "M"),
       Record(20, 8, 2005, 14, 30, 4, "L", kSpb)},
      {"woman, New York, married in Moscow",
       Record(3, 1, 1965, 23, 50, -5, std::string(kStandardFlag), kNewYork, "F"),
       Record(1, 1, 1990, 12, 0, 3, "Z", kMoscow)},
      {"woman, married before the birthday",
       Record(28, 12, 1971, 6, 15, 3, std::string(kStandardFlag), kMoscow, "F"),
       Record(2, 2, 1999, 9, 0, 3, "Z", kMoscow)},
      {"man, born before 1900", Record(10, 3, 1890, 4, 0, 2.5, std::string(kStandardFlag), kSpb, "M"),
       Record(12, 6, 1915, 16, 0, 2.5, "Z", kSpb)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const THamburgResult r = Hamburg_Rectify(c.natal, c.marriage);
    ASSERT_TRUE(r.Ok);
    for (const THamburgVariant* v : {&r.First, r.Second_Needed ? &r.Second : nullptr}) {
      if (!v) continue;
      // Within half a day of the recorded birth: the correction never goes
      // round the day.
      EXPECT_LT(std::fabs(v->C - c.natal.DayNumber), 0.5);
      // The library's MC for the sidereal time of C at the marriage place and
      // the fixed obliquity stands on the target.
      const THouseResult h = Compute_House_Cusps(c.marriage.Coords, 0, v->C, TChartPoints{});
      double lon = 0, lat = 0;
      ASSERT_TRUE(Parse_Place_Text(c.marriage.Coords, lon, lat));
      double cusps[13], ascmc[10];
      swe_houses_armc(h.Sidereal_Hours * 15.0, lat, kHamburgObliquity / kDegToRad, 'P', cusps, ascmc);
      EXPECT_LT(std::fabs(Reduced_Difference(ascmc[1], v->Target_Mc)), 0.01);
      // The ascendants are those of C at the two places.
      EXPECT_LT(std::fabs(Reduced_Difference(v->Asc_Marriage, h.Asc)), 1e-6);
      const THouseResult b = Compute_House_Cusps(c.natal.Coords, 0, v->C, TChartPoints{});
      EXPECT_LT(std::fabs(Reduced_Difference(v->Asc_Birth, b.Asc)), 1e-6);
      EXPECT_LT(std::fabs(Reduced_Difference(v->Mc_Birth, b.Mc)), 1e-6);
    }
    if (r.Second_Needed) {
      // The second variant puts the MC in a neighbouring sign of the first.
      const int s1 = static_cast<int>(r.First.Target_Mc / 30.0), s2 = static_cast<int>(r.Second.Target_Mc / 30.0);
      EXPECT_TRUE((s1 + 1) % 12 == s2 || (s2 + 1) % 12 == s1) << s1 << " " << s2;
    }
  }
}

// Beyond the polar circle the houses of a place are refused: whether the
// birth or the marriage place lies there, no result is given (none built
// from cusps that were never cast) and the core says why, once.
TEST_F(BonatiTest, NoResultWhereAPlaceHasNoHouses) {
  const THamburgCase cases[] = {
      {"born at Murmansk, married in Petersburg",
       Record(15, 5, 1980, 10, 0, 3, std::string(kStandardFlag), kMurmansk, "M"),
       Record(20, 8, 2005, 14, 30, 4, "L", kSpb)},
      {"born in Moscow, married at Murmansk", Record(15, 5, 1980, 10, 0, 3, std::string(kStandardFlag), kMoscow, "F"),
       Record(20, 8, 2005, 14, 30, 4, "L", kMurmansk)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TNoticeRecorder notices;
    const THamburgResult r = Hamburg_Rectify(c.natal, c.marriage);
    EXPECT_FALSE(r.Ok);
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0].text, std::string(kHighLatitudeMessage));
  }
}

TEST_F(BonatiTest, BonattiAndGerichPoints) {
  TChartPoints p{};
  p[0].Longitude = 10.0;    // Sun
  p[1].Longitude = 70.5;    // Moon
  for (int e = 2; e <= 9; ++e) p[static_cast<std::size_t>(e)].Longitude = 10.0 + 20.0 * e;
  p[6].Longitude = 200.25;  // Saturn
  const std::vector<std::string> bonati = Bonati_Lines(p);
  ASSERT_EQ(bonati.size(), 9u);
  // Sun/Moon: (10 + 70.5)/2 = 40.25 -> 10 Taurus 15'.
  EXPECT_EQ(bonati[0], " " + Glyph_Text(Point_Glyphs[1]) + "/" + Glyph_Text(Point_Glyphs[2]) + "  10" +
                           Glyph_Text(Sign_Glyphs[2]) + "15");
  // Sun/Saturn: 190.25 away, the shorter arc's midpoint is 285.125 -> 15 Capricorn 7'.
  EXPECT_EQ(bonati[5], " " + Glyph_Text(Point_Glyphs[1]) + "/" + Glyph_Text(Point_Glyphs[7]) + "  15" +
                           Glyph_Text(Sign_Glyphs[10]) + "7");
  // Gerich: a = 40, b = 285, P1 = mid(285, 40) = 342, c = mid(200.25, 70.5) = 135,
  // P2 = mid(135, 342) = 58 (whole degrees, so no minutes).
  const auto g = Gerich_Points(p);
  EXPECT_EQ(g[0], 342.0);
  EXPECT_EQ(g[1], 58.0);
  const std::vector<std::string> lines = Gerich_Lines(p);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], " 12" + Glyph_Text(Sign_Glyphs[12]) + "0");
  EXPECT_EQ(lines[1], " 28" + Glyph_Text(Sign_Glyphs[2]) + "0");
}

TEST_F(BonatiTest, DateTextWithoutLeadingZeros) {
  EXPECT_EQ(Hamburg_Date_Text(Date_To_Day(5, 3, 1980, 7, 9, 30)), "5.3.1980      7 час. 9 мин. GMT");
  EXPECT_EQ(Hamburg_Date_Text(Date_To_Day(25, 12, 1890, 23, 59, 0)), "25.12.1890      23 час. 59 мин. GMT");
}

}  // namespace
