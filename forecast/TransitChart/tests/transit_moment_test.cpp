// The transit moment and chart without the window: the six time steps (the
// turn of a day and of a year, the end of the inputs' years), the transit
// record of a calculation, and the transit chart checked against the
// ephemeris library at the same moment and place.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "aspects.h"
#include "chart.h"
#include "chart_houses.h"
#include "chart_test_support.h"
#include "natal_moment.h"
#include "notifier.h"
#include "positions.h"
#include "settings_file.h"
#include "transit_moment.h"

namespace {

using chart_test::Arc_Diff;

std::string Text(const TCalendarMoment& m) { return Moment_Date_Text(m) + " " + Moment_Time_Text(m); }

TEST(TransitStep, EachStepBothWays) {
  const struct {
    const char* from;
    TCalendarMoment start;
    int item;
    bool forwards;
    const char* to;
  } cases[] = {
      // Across midnight, and the turn of a year.
      {"23:55 + 10 min", {14, 3, 2024, 23, 55, 0}, 1, true, "15.03.2024 00:05:00"},
      {"01.01 00:00 - 6 h", {1, 1, 2025, 0, 0, 0}, 4, false, "31.12.2024 18:00:00"},
      {"31.12 23:30 + 30 min", {31, 12, 1999, 23, 30, 0}, 2, true, "01.01.2000 00:00:00"},
      // Every step forwards and backwards from an ordinary moment.
      {"+5 min", {10, 7, 2010, 12, 0, 0}, 0, true, "10.07.2010 12:05:00"},
      {"-5 min", {10, 7, 2010, 12, 0, 0}, 0, false, "10.07.2010 11:55:00"},
      {"+10 min", {10, 7, 2010, 12, 0, 7}, 1, true, "10.07.2010 12:10:07"},
      {"-30 min", {10, 7, 2010, 12, 0, 59}, 2, false, "10.07.2010 11:30:59"},
      {"+1 h", {10, 7, 2010, 12, 0, 0}, 3, true, "10.07.2010 13:00:00"},
      {"-1 h", {10, 7, 2010, 0, 30, 0}, 3, false, "09.07.2010 23:30:00"},
      {"+12 h", {28, 2, 2012, 18, 0, 0}, 5, true, "29.02.2012 06:00:00"},
      {"-12 h", {1, 3, 2011, 6, 0, 0}, 5, false, "28.02.2011 18:00:00"},
      // The end of the inputs' years: the step itself is not bound to them.
      {"31.12.2200 12:00 + 12 h", {31, 12, 2200, 12, 0, 0}, 5, true, "01.01.2201 00:00:00"},
      {"01.01.1600 00:00 - 5 min", {1, 1, 1600, 0, 0, 0}, 0, false, "31.12.1599 23:55:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(Step_Transit_Moment(c.start, c.item, c.forwards)), c.to) << c.from;
}

TEST(TransitStep, ManySmallStepsDoNotDrift) {
  TCalendarMoment m{1, 1, 2000, 0, 0, 0};
  for (int i = 0; i < 288; ++i) m = Step_Transit_Moment(m, 0, true);
  EXPECT_EQ(Text(m), "02.01.2000 00:00:00");
  for (int i = 0; i < 288; ++i) m = Step_Transit_Moment(m, 0, false);
  EXPECT_EQ(Text(m), "01.01.2000 00:00:00");
}

TEST(TransitStep, YearRangeOfTheInputs) {
  EXPECT_TRUE(Transit_Year_In_Range({1, 1, 1600, 0, 0, 0}));
  EXPECT_TRUE(Transit_Year_In_Range({31, 12, 2200, 23, 59, 59}));
  EXPECT_FALSE(Transit_Year_In_Range({31, 12, 1599, 23, 55, 0}));
  EXPECT_FALSE(Transit_Year_In_Range({1, 1, 2201, 0, 0, 0}));
}

TEST(TransitRecord, CalculationSetsNameTextsZoneSeasonAndUniversalTime) {
  TInData p;
  p.ZoneText = "3";
  std::string error;
  ASSERT_TRUE(Set_Transit_Record(p, {1, 1, 2024, 2, 30, 15}, false, error)) << error;
  EXPECT_EQ(p.PersonName, "ТРАНЗИТЫ на:        ");
  EXPECT_EQ(p.DateText, "01.01.2024");
  EXPECT_EQ(p.TimeText, "02:30:15");
  EXPECT_EQ(p.SeasonFlag, "З");
  EXPECT_DOUBLE_EQ(p.ZoneHours, 3.0);
  // Winter: UT is the local time less the zone, back into the old year.
  EXPECT_EQ(p.DateText2, "31.12.2023");
  EXPECT_EQ(p.TimeText2, "23:30:15");
  EXPECT_EQ((std::array{p.UtDay, p.UtMonth, p.UtYear, p.UtHour, p.UtMinute, p.UtSecond}),
            (std::array{31, 12, 2023, 23, 30, 15}));
  EXPECT_NEAR(p.DayNumber, chart_test::Day_Number(31, 12, 2023, 23.5 + 15.0 / 3600), 1e-9);
  const double winter = p.DayNumber;

  // Summer time: one hour earlier in UT.
  ASSERT_TRUE(Set_Transit_Record(p, {1, 1, 2024, 2, 30, 15}, true, error));
  EXPECT_EQ(p.SeasonFlag, "Л");
  EXPECT_NEAR(winter - p.DayNumber, 1.0 / 24, 1e-9);
  EXPECT_EQ(p.TimeText2, "22:30:15");

  // A west zone with half an hour.
  p.ZoneText = "-3.5";
  ASSERT_TRUE(Set_Transit_Record(p, {1, 1, 2024, 22, 0, 0}, false, error));
  EXPECT_EQ(p.DateText2, "02.01.2024");
  EXPECT_EQ(p.TimeText2, "01:30:00");
}

TEST(TransitRecord, ZoneTextThatIsNoNumberIsRefusedAndNothingChanges) {
  TInData p;
  p.ZoneText = "3,5";
  p.DateText = "10.10.2010";
  p.DayNumber = 42;
  std::string error;
  EXPECT_FALSE(Set_Transit_Record(p, {1, 1, 2024, 2, 30, 0}, true, error));
  EXPECT_NE(error.find("3,5"), std::string::npos) << error;
  EXPECT_EQ(p.DateText, "10.10.2010");
  EXPECT_EQ(p.DayNumber, 42);
  EXPECT_TRUE(p.PersonName.empty());
}

TEST(TransitRecord, StepKeepsTheZoneAndSeasonOfTheLastCalculation) {
  TInData p;
  p.ZoneText = "2";
  std::string error;
  ASSERT_TRUE(Set_Transit_Record(p, {30, 6, 2020, 23, 55, 0}, true, error));
  // The zone text changes after the calculation (another city, not yet
  // calculated): a step still uses the stored zone hours and season.
  p.ZoneText = "9";
  const TCalendarMoment next = Step_Transit_Moment({30, 6, 2020, 23, 55, 0}, 1, true);
  Move_Transit_Record(p, next);
  EXPECT_EQ(p.DateText, "01.07.2020");
  EXPECT_EQ(p.TimeText, "00:05:00");
  EXPECT_EQ(p.DateText2, "30.06.2020");
  EXPECT_EQ(p.TimeText2, "21:05:00");
  EXPECT_EQ(p.PersonName, "ТРАНЗИТЫ на:        ");
}

class TransitChartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
    swe_set_ephe_path(const_cast<char*>(ORVALIS_EPHE_DIR));
    Reset_Mainvar7();
    TMainvar7& v = Mainvar7();
    v.Settings = Default_Settings("Set_trancha.dat");
    // The natal chart in slot 2: Moscow, 15.06.1990.
    v.Person_2 = chart_test::Moscow_1990_Person();
    ASSERT_TRUE(Compute_Chart(v.Person_2, v.Settings.House_System, v.Settings, v.Charts[2]));
    // The transit record: Novosibirsk, zone 7, winter time.
    v.Person_1 = v.Person_2;
    v.Person_1.PlaceName = "Новосибирск";
    v.Person_1.Coords = chart_test::Place(82, 56, true, 55, 2, true);
    v.Person_1.ZoneText = "7";
    std::string error;
    ASSERT_TRUE(Set_Transit_Record(v.Person_1, {13, 12, 2026, 21, 40, 0}, false, error));
  }
  TNoticeRecorder notices;
};

TEST_F(TransitChartTest, PositionsAndCuspsAgreeWithTheEphemeris) {
  TMainvar7& v = Mainvar7();
  ASSERT_TRUE(Compute_Transit_Chart(v));
  const double jd = v.Person_1.DayNumber + 2415020.0;
  EXPECT_NEAR(jd, swe_julday(2026, 12, 13, 14.0 + 40.0 / 60, SE_GREG_CAL), 1e-9);
  for (int t = 1; t <= 30; ++t) {
    const int body = Ephemeris_Body(t);
    if (body < 0 || t == 14) continue;
    double xx[6];
    char serr[AS_MAXCH];
    ASSERT_GE(swe_calc_ut(jd, body, SEFLG_SPEED, xx, serr), 0) << serr;
    EXPECT_NEAR(Arc_Diff(v.Points_1[t - 1].Longitude, xx[0]), 0.0, 1e-7) << t;
    EXPECT_NEAR(v.Points_1[t - 1].Speed, xx[3], 1e-7) << t;
  }
  double cusps[13], ascmc[10];
  swe_houses(jd, 55.0 + 2.0 / 60, 82.0 + 56.0 / 60, 'P', cusps, ascmc);
  // The system's own sidereal time and obliquity: a hundredth of a degree.
  for (int k = 1; k <= 12; ++k) {
    EXPECT_NEAR(Arc_Diff(v.Cusps_1[k], cusps[k]), 0.0, 0.02) << k;
    EXPECT_NEAR(Arc_Diff(v.Points_1[kVertexEntry + k].Longitude, cusps[k]), 0.0, 0.02) << k;
  }
  EXPECT_TRUE(notices.notices.empty());
}

TEST_F(TransitChartTest, HousesAmongBothChartsCusps) {
  TMainvar7& v = Mainvar7();
  ASSERT_TRUE(Compute_Transit_Chart(v));
  int differ = 0;
  for (int e = 0; e <= 30; ++e) {
    const double lon = v.Points_1[e].Longitude;
    EXPECT_EQ(v.Return_Houses[e], House_Of_Lon(v.Cusps_1, lon)) << e;
    EXPECT_EQ(v.Return_Natal_Houses[e], House_Of_Lon(v.Cusps_2, lon)) << e;
    EXPECT_GE(v.Return_Natal_Houses[e], 1) << e;
    if (v.Return_Houses[e] != v.Return_Natal_Houses[e]) ++differ;
  }
  // Transit cusp k lies in house k of its own chart.
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(v.Return_Houses[kVertexEntry + k], k);
  // Other cusps, other houses: the two arrays are not one copied twice.
  EXPECT_GT(differ, 0);
}

TEST_F(TransitChartTest, OwnAndCrossMatricesPairTheRightPoints) {
  TMainvar7& v = Mainvar7();
  // Stale cells of an earlier chart must not survive.
  for (auto& row : v.Aspects_3) row.fill(TAspectCell{90, 0});
  ASSERT_TRUE(Compute_Transit_Chart(v));
  TAspectMatrix own{};
  Aspect_Matrix(v.Points_1, v.Settings, own);
  int cross_cells = 0;
  for (int i = 0; i <= 42; ++i) {
    for (int j = 0; j <= 42; ++j) {
      EXPECT_EQ(v.Aspects_1[i][j].AspectIndex, own[i][j].AspectIndex) << i << "," << j;
      const TAspectCell& c = v.Aspects_3[i][j];
      if (c.AspectIndex == kNoAspect) continue;
      ++cross_cells;
      // Row i is the transit point, column j the natal point: the pair's
      // separation lies near the aspect's angle (no orb of the shipped
      // settings reaches 12 degrees).
      const double d = Arc_Diff(v.Points_1[i].Longitude, v.Points_2[j].Longitude);
      EXPECT_LT(std::fabs(d - c.AspectIndex), 12.0) << i << "," << j << " code " << c.AspectIndex;
    }
  }
  EXPECT_GT(cross_cells, 20);
  // Transit Sun and natal Sun: half a year apart, about an opposition.
  const double sun_sep = Arc_Diff(v.Points_1[0].Longitude, v.Points_2[0].Longitude);
  EXPECT_NEAR(sun_sep, 180.0, 10.0);
}

TEST_F(TransitChartTest, TransitAtTheNatalMomentIsTheNatalChart) {
  TMainvar7& v = Mainvar7();
  v.Person_1 = v.Person_2;
  ASSERT_TRUE(Compute_Transit_Chart(v));
  for (int e = 0; e <= 42; ++e) {
    EXPECT_NEAR(Arc_Diff(v.Points_1[e].Longitude, v.Points_2[e].Longitude), 0.0, 1e-9) << e;
    EXPECT_EQ(v.Return_Natal_Houses[e], v.Return_Houses[e]) << e;
  }
  // Every point conjunct itself on the diagonal of the cross matrix.
  for (int e = 0; e <= 29; ++e) EXPECT_EQ(v.Aspects_3[e][e].AspectIndex, 0u) << e;
}

}  // namespace
