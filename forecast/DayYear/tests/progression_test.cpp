// Day-for-a-year progressions: the worked ages, arcs and progressed moments,
// the progressed positions against the ephemeris library at the moment
// found here by the same rules but with the library's own calendar, the
// cross aspects with their orb of one degree against a plain search, the
// date steps, and the refusals.
#include "progression.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "chart.h"
#include "chart_houses.h"
#include "chart_test_support.h"
#include "forecast_moment.h"
#include "notifier.h"
#include "positions.h"
#include "settings_file.h"

namespace {

using chart_test::Arc_Diff;
using chart_test::Person_Born;

class ProgressionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
    Reset_Mainvar7();
    TMainvar7& v = Mainvar7();
    v.Settings = Default_Settings("Set_RealPro.dat");
    v.Settings.House_System = 0;
  }
  // Slots 3 and 2 hold the natal chart of `person`, as the window leaves
  // them at its start.
  static void Start(const TInData& person) {
    TMainvar7& v = Mainvar7();
    v.Person_1 = person;
    Copy_Chart(v.Charts[1], v.Charts[3], v.Person_1, v.Person_3);
    Compute_Chart(v.Person_3, v.Settings.House_System, v.Settings, v.Charts[3]);
    Copy_Chart(v.Charts[1], v.Charts[2], v.Person_1, v.Person_2);
    Compute_Chart(v.Person_2, v.Settings.House_System, v.Settings, v.Charts[2]);
  }
  TNoticeRecorder notices;
};

struct TWorkedCase {
  const char* what;
  double zone;
  TCalendarMoment date;
  const char* age_text;
  const char* arc_text;
  TCalendarMoment moment;  // progressed UT moment
  const char* date_text;
};

}  // namespace

TEST_F(ProgressionTest, WorkedAgesArcsAndMoments) {
  const TWorkedCase cases[] = {
      {"1561 days after", 0, {10, 4, 2004}, "4л  3м  9д", "4д  6ч  34м  15с", {5, 1, 2000, 18, 34, 15},
       "5 янв 2000  18:34:15 GMT"},
      {"366 days after", 0, {1, 1, 2001}, "1л  0м  0д", "1д  0ч  2м  57с", {2, 1, 2000, 12, 2, 57},
       "2 янв 2000  12:2:57 GMT"},
      // The forecast date at the birth clock time is taken as universal
      // time: 366.125 days from the birth at 09:00 UT.
      {"zone +3", 3, {1, 1, 2001}, "1л  0м  0д", "1д  0ч  3м  26с", {2, 1, 2000, 9, 3, 26},
       "2 янв 2000  9:3:26 GMT"},
      {"the birth day itself", 0, {1, 1, 2000}, "0л  0м  0д", "0д  0ч  0м  0с", {1, 1, 2000, 12, 0, 0},
       "1 янв 2000  12:0:0 GMT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TInData natal = Person_Born({1, 1, 2000, 12, 0, 0}, c.zone);
    TProgression p;
    ASSERT_TRUE(Progression_Of(c.date, natal, natal, p));
    EXPECT_EQ(p.Age_Text, c.age_text);
    EXPECT_EQ(p.Arc_Text, c.arc_text);
    EXPECT_EQ(p.Moment.Day, c.moment.Day);
    EXPECT_EQ(p.Moment.Month, c.moment.Month);
    EXPECT_EQ(p.Moment.Year, c.moment.Year);
    EXPECT_EQ(p.Moment.Hour, c.moment.Hour);
    EXPECT_EQ(p.Moment.Minute, c.moment.Minute);
    EXPECT_EQ(p.Moment.Second, c.moment.Second);
    EXPECT_EQ(p.Date_Text, c.date_text);
  }
}

// The progressed chart is the chart of the progressed moment cut to the
// whole minute, at the natal place.
TEST_F(ProgressionTest, ProgressedRecordIsTheMomentToTheMinute) {
  Start(Person_Born({1, 1, 2000, 12, 0, 0}, 0));
  TProgression p;
  ASSERT_EQ(Compute_Progression(Mainvar7(), {10, 4, 2004}, p), TProgressionResult::Computed);
  const TInData& r = Mainvar7().Person_1;
  EXPECT_EQ(r.UtDay, 5);
  EXPECT_EQ(r.UtMonth, 1);
  EXPECT_EQ(r.UtYear, 2000);
  EXPECT_EQ(r.UtHour, 18);
  EXPECT_EQ(r.UtMinute, 34);
  EXPECT_EQ(r.UtSecond, 0);
  EXPECT_NEAR(r.DayNumber, chart_test::Day_Number(5, 1, 2000, 18 + 34 / 60.0), 1e-9);
  // The local clock of the record stays the birth's.
  EXPECT_EQ(r.LocalDay, 1);
  EXPECT_EQ(r.LocalHour, 12);
  EXPECT_EQ(r.Coords, Mainvar7().Person_2.Coords);
}

// Positions of the progressed chart against the library at the moment the
// rules give, worked out here with the library's calendar: the forecast date
// at the birth clock time read as universal time, its distance from the
// birth in days divided by 365.25 as the number of days after the birth, the
// moment cut to the whole second by the arc's parts and then to the minute.
TEST_F(ProgressionTest, PositionsMatchLibraryAtTheProgressedMinute) {
  const struct {
    TCalendarMoment birth;
    double zone;
    bool summer;
    TCalendarMoment date;
  } cases[] = {
      {{15, 6, 1990, 12, 30, 0}, 3, true, {13, 12, 2026}},
      {{3, 11, 1957, 4, 17, 25}, 5, false, {29, 2, 2024}},
      {{28, 2, 1923, 23, 55, 0}, -5, false, {1, 3, 2099}},
      {{1, 1, 2000, 12, 0, 0}, 0, false, {10, 4, 2004}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.birth.Day << "." << c.birth.Month << "." << c.birth.Year);
    Reset_Mainvar7();
    TMainvar7& v = Mainvar7();
    v.Settings = Default_Settings("Set_RealPro.dat");
    v.Settings.House_System = 0;
    Start(Person_Born(c.birth, c.zone, c.summer));
    TProgression p;
    ASSERT_EQ(Compute_Progression(v, c.date, p), TProgressionResult::Computed);

    const double birth_hours = c.birth.Hour + c.birth.Minute / 60.0 + c.birth.Second / 3600.0;
    const double jd_birth = swe_julday(c.birth.Year, c.birth.Month, c.birth.Day, birth_hours, SE_GREG_CAL) -
                            (c.zone + (c.summer ? 1 : 0)) / 24.0;
    const double jd_date = swe_julday(c.date.Year, c.date.Month, c.date.Day, birth_hours, SE_GREG_CAL);
    const double days_after = (jd_date - jd_birth) / 365.25;
    const long long whole_seconds = static_cast<long long>(std::floor(days_after * 86400.0));
    // The birth moment in whole seconds of UT, plus the arc, cut to minutes.
    int y, m, d;
    double h;
    swe_revjul(jd_birth + 1e-9, SE_GREG_CAL, &y, &m, &d, &h);
    const long long birth_seconds = static_cast<long long>(std::floor(h * 3600.0 + 1e-4));
    const long long minutes = (birth_seconds + whole_seconds) / 60;
    const double jd = swe_julday(y, m, d, 0.0, SE_GREG_CAL) + static_cast<double>(minutes) / 1440.0;
    EXPECT_NEAR(v.Person_1.DayNumber, jd - 2415020.0, 1e-8);
    for (const chart_test::TLibraryBody& b : chart_test::kLibraryBodies) {
      double xx[6];
      char serr[AS_MAXCH];
      ASSERT_GE(swe_calc_ut(jd, b.body, SEFLG_SPEED, xx, serr), 0) << serr;
      EXPECT_NEAR(Arc_Diff(v.Points_1[static_cast<std::size_t>(b.entry)].Longitude, xx[0]), 0.0, 1e-7) << b.entry;
      EXPECT_NEAR(v.Points_1[static_cast<std::size_t>(b.entry)].Speed, xx[3], 1e-7) << b.entry;
    }
  }
}

// Every cross cell against a plain search: the aspect whose angle lies
// within one degree of the pair's separation, or none.
TEST_F(ProgressionTest, CrossAspectsTakeOneDegreeForEveryPair) {
  Start(Person_Born({15, 6, 1990, 12, 30, 0}, 3, true));
  TProgression p;
  for (const TCalendarMoment date : {TCalendarMoment{13, 12, 2026}, TCalendarMoment{1, 7, 2045}}) {
    ASSERT_EQ(Compute_Progression(Mainvar7(), date, p), TProgressionResult::Computed);
    const TMainvar7& v = Mainvar7();
    int aspects = 0;
    for (int i = 0; i <= 42; ++i)
      for (int j = 0; j <= 42; ++j) {
        const double sep = Arc_Diff(v.Points_1[i].Longitude, v.Points_2[j].Longitude);
        std::uint32_t expected = kNoAspect;
        bool on_edge = false;
        for (int k = 0; k < kAspectCount; ++k) {
          const double off = std::fabs(sep - Aspect_Angles[k]);
          if (std::fabs(off - 1.0) < 1e-9) on_edge = true;
          if (off <= 1.0) expected = static_cast<std::uint32_t>(Aspect_Codes[k]);
        }
        if (on_edge) continue;
        EXPECT_EQ(v.Aspects_4[i][j].AspectIndex, expected) << i << " x " << j << " at " << sep;
        if (expected != kNoAspect) ++aspects;
      }
    EXPECT_GT(aspects, 10);  // the check saw aspects, not only empty cells
  }
}

TEST_F(ProgressionTest, HousesOfProgressedPointsAmongBothCusps) {
  Start(Person_Born({15, 6, 1990, 12, 30, 0}, 3, true));
  TProgression p;
  ASSERT_EQ(Compute_Progression(Mainvar7(), {13, 12, 2026}, p), TProgressionResult::Computed);
  const TMainvar7& v = Mainvar7();
  for (int e = 0; e <= 42; ++e) {
    EXPECT_EQ(v.Return_Houses[e], House_Of_Lon(v.Cusps_1, v.Points_1[e].Longitude)) << e;
    EXPECT_EQ(v.Return_Natal_Houses[e], House_Of_Lon(v.Cusps_2, v.Points_1[e].Longitude)) << e;
  }
}

// Refusals leave every slot as it was: a date before the birth (a negative
// age has no progressed moment) and a house system of equal houses.
TEST_F(ProgressionTest, RefusalsChangeNothing) {
  Start(Person_Born({15, 6, 1990, 12, 30, 0}, 3, true));
  TProgression p;
  ASSERT_EQ(Compute_Progression(Mainvar7(), {13, 12, 2026}, p), TProgressionResult::Computed);
  const TMainvar7 before = Mainvar7();
  TProgression q = p;
  const struct {
    const char* what;
    int system;
    TCalendarMoment date;
    TProgressionResult result;
  } cases[] = {
      {"a day before the birth", 0, {14, 6, 1990}, TProgressionResult::Before_Birth},
      {"years before", 0, {1, 1, 1600}, TProgressionResult::Before_Birth},
      // 12:30 local summer time is 08:30 UT; the birth day at the birth
      // clock read as UT lies after it, so it is age 0, not before.
      {"equal houses", 9, {13, 12, 2027}, TProgressionResult::Equal_Houses},
      {"the last system", kHouseSystemCount - 1, {13, 12, 2027}, TProgressionResult::Equal_Houses},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Mainvar7().Settings.House_System = c.system;
    EXPECT_EQ(Compute_Progression(Mainvar7(), c.date, q), c.result);
    EXPECT_EQ(q.Arc_Text, p.Arc_Text);
    EXPECT_EQ(Mainvar7().Person_1.DayNumber, before.Person_1.DayNumber);
    EXPECT_EQ(Mainvar7().Points_1[1].Longitude, before.Points_1[1].Longitude);
    EXPECT_EQ(Mainvar7().Aspects_4[0][0].AspectIndex, before.Aspects_4[0][0].AspectIndex);
  }
  Mainvar7().Settings.House_System = 0;
  EXPECT_EQ(Compute_Progression(Mainvar7(), {15, 6, 1990}, q), TProgressionResult::Computed);
  EXPECT_EQ(q.Age_Text, "0л  0м  0д");
}

TEST_F(ProgressionTest, DateStepsByTheChosenItem) {
  const struct {
    TCalendarMoment from;
    int item;
    bool forwards;
    TCalendarMoment to;
  } cases[] = {
      {{15, 3, 2010}, 4, false, {13, 2, 2010}}, {{31, 12, 2010}, 0, true, {1, 1, 2011}},
      {{28, 2, 2012}, 0, true, {29, 2, 2012}},  {{25, 2, 2011}, 2, true, {4, 3, 2011}},
      {{5, 1, 2000}, 3, false, {26, 12, 1999}}, {{1, 1, 2000}, 1, false, {29, 12, 1999}},
  };
  for (const auto& c : cases) {
    const TCalendarMoment m = Step_Progression_Date(c.from, c.item, c.forwards);
    EXPECT_EQ(m.Day, c.to.Day) << c.from.Day << "." << c.from.Month;
    EXPECT_EQ(m.Month, c.to.Month);
    EXPECT_EQ(m.Year, c.to.Year);
    EXPECT_EQ(m.Hour, 0);
  }
  EXPECT_EQ(Progression_Step_Days(4), 30);
  // Steps that leave the years of the date fields are told apart, so the
  // window can refuse them instead of clamping the year alone.
  EXPECT_FALSE(Progression_Year_In_Range(Step_Progression_Date({1, 1, 1600}, 0, false)));
  EXPECT_FALSE(Progression_Year_In_Range(Step_Progression_Date({20, 12, 2200}, 4, true)));
  EXPECT_TRUE(Progression_Year_In_Range(Step_Progression_Date({30, 11, 2200}, 4, true)));
}

// The change of place keeps the universal birth moment: the planets stay,
// the houses move, the local clock follows the new zone.
TEST_F(ProgressionTest, MovedNatalChartKeepsTheUniversalMoment) {
  Start(Person_Born({15, 6, 1990, 12, 30, 0}, 3, true));
  TMainvar7& v = Mainvar7();
  TInData placed = v.Person_3;
  placed.PlaceName = "Новосибирск";
  placed.Coords = chart_test::Place(82, 56, true, 55, 2, true);
  placed.ZoneText = "7";
  std::string error;
  ASSERT_TRUE(Move_Natal_Chart(v, placed, error)) << error;
  EXPECT_EQ(v.Person_2.PlaceName, "Новосибирск");
  EXPECT_EQ(v.Person_2.DayNumber, v.Person_3.DayNumber);
  EXPECT_EQ(v.Person_2.ZoneHours, 7.0);
  EXPECT_EQ(v.Person_2.LocalHour, 15);  // 08:30 UT + 7 hours, no summer hour
  EXPECT_EQ(v.Person_2.LocalMinute, 30);
  EXPECT_NEAR(Arc_Diff(v.Points_2[0].Longitude, v.Points_3[0].Longitude), 0.0, 1e-12);
  EXPECT_GT(Arc_Diff(v.Cusps_2[1], v.Cusps_3[1]), 10.0);

  const TMainvar7 before = v;
  placed.ZoneText = "семь";
  EXPECT_FALSE(Move_Natal_Chart(v, placed, error));
  EXPECT_NE(error.find("семь"), std::string::npos);
  EXPECT_EQ(v.Person_2.PlaceName, before.Person_2.PlaceName);
  EXPECT_EQ(v.Cusps_2[1], before.Cusps_2[1]);
}

// A date step reuses the natal chart of slot 2: the same result as a full
// computation of both charts.
TEST_F(ProgressionTest, StepWithTheNatalChartKeptGivesTheSameChart) {
  Start(Person_Born({15, 6, 1990, 12, 30, 0}, 3, true));
  TMainvar7& v = Mainvar7();
  TProgression p;
  ASSERT_EQ(Compute_Progression(v, {13, 12, 2026}, p), TProgressionResult::Computed);
  ASSERT_EQ(Compute_Progression(v, {14, 12, 2026}, p, true), TProgressionResult::Computed);
  const TMainvar7 kept = v;
  ASSERT_EQ(Compute_Progression(v, {14, 12, 2026}, p, false), TProgressionResult::Computed);
  for (int e = 0; e <= 42; ++e) {
    EXPECT_EQ(kept.Points_1[e].Longitude, v.Points_1[e].Longitude) << e;
    EXPECT_EQ(kept.Points_2[e].Longitude, v.Points_2[e].Longitude) << e;
    for (int j = 0; j <= 42; ++j) EXPECT_EQ(kept.Aspects_4[e][j].AspectIndex, v.Aspects_4[e][j].AspectIndex);
  }
}
