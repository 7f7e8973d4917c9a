// Directions of a birth time to an event date: the worked arcs, arc texts
// and life points (an event before the birth included), the cross aspects
// with their fixed orbs, the directed chart against the natal chart of the
// edited birth time and against the ephemeris library's own positions, the
// ten-second steps and their refusals.
#include "directions.h"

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
using chart_test::Points_At;

class DirectionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
    Reset_Mainvar7();
    Mainvar7().Settings = Default_Settings("Set_Rect.dat");
    Mainvar7().Settings.House_System = 0;
  }
  // The window's start: the person's chart in slot 1, copied to slot 2.
  static void Start(const TInData& person) {
    TMainvar7& v = Mainvar7();
    v.Person_1 = person;
    Compute_Chart(v.Person_1, v.Settings.House_System, v.Settings, v.Charts[1]);
    Copy_Chart(v.Charts[1], v.Charts[2], v.Person_1, v.Person_2);
  }
  TNoticeRecorder notices;
};

}  // namespace

TEST_F(DirectionsTest, WorkedArcsAndLifePoints) {
  const struct {
    const char* what;
    bool summer;
    TCalendarMoment event;
    double arc;
    const char* arc_text;
    double life_point;
  } cases[] = {
      {"30 years after", false, {1, 1, 2030}, 10958 / 365.25, "30°0’4”", 128.577},
      // Before the birth the arc runs backwards, each part negative; the
      // life point moves on all the same.
      {"400 days before", false, {27, 11, 1998}, -400 / 365.25, "-1°-5’-42”", 4.693},
      // Summer time moves the birth an hour earlier in UT, not the event.
      {"summer birth", true, {1, 1, 2030}, (10958 + 1 / 24.0) / 365.25, "30°0’5”", 128.577},
      {"the birth day", false, {1, 1, 2000}, 0.0, " 0°0’0”", 0.0},
      {"a week after", false, {8, 1, 2000}, 7 / 365.25, " 0°1’8”", 0.082},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TCalendarMoment birth{1, 1, 2000, 12, 0, 0};
    const TInData natal = Person_Born(birth, 0, c.summer);
    const double b = Direction_Birth_Moment(birth, natal);
    const double e = Direction_Event_Moment(c.event, birth, natal);
    const double arc = (e - b) / 365.25;
    EXPECT_NEAR(arc, c.arc, 1e-9);
    EXPECT_EQ(Direction_Arc_Text(arc), c.arc_text);
    EXPECT_NEAR(Life_Point_Of(e - b), c.life_point, 1e-3);
  }
  EXPECT_NEAR(Life_Point_Of(10958), 128.5773, 1e-4);  // 8 degrees 34 minutes of Leo
}

TEST_F(DirectionsTest, CrossAspectOrbsByRowAndAngle) {
  const struct {
    const char* what;
    int directed_entry;
    double directed, natal;
    std::uint32_t code;
  } cases[] = {
      {"Sun 1.9 from a square", 0, 91.9, 0.0, 90},
      {"Mars 1.2 from a square", 4, 91.2, 0.0, kNoAspect},
      {"Moon 1.4 from a trine", 1, 121.4, 0.0, 120},
      {"Moon 1.6 from a trine", 1, 121.6, 0.0, kNoAspect},
      {"Mars 1.5 from a conjunction", 4, 101.5, 100.0, 0},
      {"Mars 2.0 from a conjunction", 4, 102.0, 100.0, 0},
      {"separation 31", 6, 31.0, 0.0, 30},
      {"separation 44.5", 6, 44.5, 0.0, 45},
      {"a quintile is not tried", 6, 72.0, 0.0, kNoAspect},
      {"across 0 Aries", 9, 359.5, 180.2, 180},
      {"a cusp", 31, 10.0, 250.5, 120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TChartPoints directed = Points_At({{c.directed_entry, c.directed}});
    // Every other natal entry far from every angle of the one tested.
    TChartPoints natal = Points_At({});
    for (auto& p : natal) p.Longitude = Norm_Angle(c.directed + 17.3);
    natal[7].Longitude = c.natal;
    TAspectMatrix m;
    m[3][3].AspectIndex = 0;  // nothing of an earlier matrix survives
    Rect_Cross_Aspect_Matrix(directed, natal, m);
    EXPECT_EQ(m[c.directed_entry][7].AspectIndex, c.code);
    EXPECT_EQ(m[c.directed_entry][8].AspectIndex, kNoAspect);
  }
}

// A real directed chart: every cell is the first of the nine angles within
// the row's orb, or none; rows and columns 43 stay empty.
TEST_F(DirectionsTest, CrossMatrixOfADirectedChart) {
  Start(Person_Born({15, 6, 1990, 12, 30, 0}, 3, true));
  TDirection d;
  ASSERT_TRUE(Compute_Directions(Mainvar7(), {15, 6, 1990, 12, 30, 0}, {1, 9, 2021}, d));
  const TMainvar7& v = Mainvar7();
  const int angles[9] = {0, 30, 45, 60, 90, 120, 135, 150, 180};
  int found = 0;
  for (int i = 0; i <= 42; ++i)
    for (int j = 0; j <= 42; ++j) {
      const double sep = Arc_Diff(v.Points_1[i].Longitude, v.Points_2[j].Longitude);
      std::uint32_t expected = kNoAspect;
      for (int a : angles) {
        const double orb = a == 0 || i == 0 ? 2.0 : i == 1 ? 1.5 : 1.0;
        if (std::fabs(sep - a) <= orb) {
          expected = static_cast<std::uint32_t>(a);
          break;
        }
      }
      EXPECT_EQ(v.Aspects_3[i][j].AspectIndex, expected) << i << " x " << j;
      if (expected != kNoAspect) ++found;
    }
  EXPECT_GT(found, 10);
  EXPECT_EQ(v.Aspects_3[43][0].AspectIndex, kNoAspect);
}

// The natal chart of the edited birth time, every point and cusp moved on by
// the arc; the directed entries keep the speeds of the chart read at start.
TEST_F(DirectionsTest, DirectedChartIsTheNatalChartMovedByTheArc) {
  const TInData person = Person_Born({15, 6, 1990, 12, 30, 0}, 3, true);
  for (const TCalendarMoment event : {TCalendarMoment{1, 9, 2021}, TCalendarMoment{3, 2, 1985}}) {
    SCOPED_TRACE(event.Year);
    Reset_Mainvar7();
    Mainvar7().Settings = Default_Settings("Set_Rect.dat");
    Start(person);
    TMainvar7& v = Mainvar7();
    const TChartPoints read_at_start = v.Points_1;
    const TCalendarMoment edited{15, 6, 1990, 12, 31, 10};
    TDirection d;
    ASSERT_TRUE(Compute_Directions(v, edited, event, d));
    // Slot 2 is the chart of the edited time: 70 seconds later.
    EXPECT_EQ(v.Person_2.LocalMinute, 31);
    EXPECT_EQ(v.Person_2.LocalSecond, 10);
    EXPECT_NEAR(v.Person_2.DayNumber, person.DayNumber + 70 / 86400.0, 1e-9);
    TChartSlot expected;
    Compute_Chart(v.Person_2, v.Settings.House_System, v.Settings, expected);
    const double arc = (Direction_Event_Moment(event, edited, v.Person_2) - v.Person_2.DayNumber) / 365.25;
    EXPECT_NEAR(d.Arc, arc, 1e-12);
    EXPECT_EQ(d.Arc < 0, event.Year < 1990);
    for (int e = 0; e <= 42; ++e) {
      EXPECT_NEAR(v.Points_2[e].Longitude, expected.Points[e].Longitude, 1e-12) << e;
      EXPECT_NEAR(Arc_Diff(v.Points_1[e].Longitude, expected.Points[e].Longitude + arc), 0.0, 1e-9) << e;
      EXPECT_EQ(v.Points_1[e].Speed, read_at_start[e].Speed) << e;
      EXPECT_EQ(v.Points_1[e].SignDeg, static_cast<int>(v.Points_1[e].Longitude) % 30) << e;
      EXPECT_EQ(v.Return_Natal_Houses[e], House_Of_Lon(v.Cusps_2, v.Points_1[e].Longitude)) << e;
      EXPECT_EQ(v.Return_Houses[e], House_Of_Lon(v.Cusps_1, v.Points_1[e].Longitude)) << e;
    }
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(v.Cusps_1[k], v.Points_1[30 + k].Longitude) << k;
    // The star table is that of the directed points.
    EXPECT_NE(v.Star_Table_1[1][1], "");
  }
}

// The library as the oracle: the bodies of the natal chart at the edited
// birth time (less the zone and the summer hour), each moved on by the arc
// from that moment to the event date at the birth clock time less the zone
// alone, one degree a year.
TEST_F(DirectionsTest, DirectedBodiesAgreeWithTheLibrary) {
  const struct {
    TCalendarMoment birth;
    double zone;
    bool summer;
    TCalendarMoment event;
  } cases[] = {
      {{15, 6, 1990, 12, 30, 0}, 3, true, {1, 9, 2021}},
      {{3, 11, 1957, 4, 17, 25}, 5, false, {3, 2, 1950}},  // an event before the birth
      {{28, 2, 1923, 23, 55, 0}, -5, false, {14, 7, 1999}},
      {{1, 1, 2000, 12, 0, 0}, 0, false, {1, 1, 2030}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.birth.Day << "." << c.birth.Month << "." << c.birth.Year);
    Reset_Mainvar7();
    TMainvar7& v = Mainvar7();
    v.Settings = Default_Settings("Set_Rect.dat");
    v.Settings.House_System = 0;
    Start(Person_Born(c.birth, c.zone, c.summer));
    TDirection d;
    ASSERT_TRUE(Compute_Directions(v, c.birth, c.event, d));
    const double clock = c.birth.Hour + c.birth.Minute / 60.0 + c.birth.Second / 3600.0;
    const double jd_birth =
        swe_julday(c.birth.Year, c.birth.Month, c.birth.Day, clock, SE_GREG_CAL) - (c.zone + (c.summer ? 1 : 0)) / 24.0;
    const double jd_event = swe_julday(c.event.Year, c.event.Month, c.event.Day, clock, SE_GREG_CAL) - c.zone / 24.0;
    const double arc = (jd_event - jd_birth) / 365.25;
    EXPECT_NEAR(d.Arc, arc, 1e-9);
    for (const chart_test::TLibraryBody& b : chart_test::kLibraryBodies) {
      double xx[6];
      char serr[AS_MAXCH];
      ASSERT_GE(swe_calc_ut(jd_birth, b.body, SEFLG_SPEED, xx, serr), 0) << serr;
      const auto e = static_cast<std::size_t>(b.entry);
      EXPECT_NEAR(Arc_Diff(v.Points_2[e].Longitude, xx[0]), 0.0, 1e-7) << b.entry;
      EXPECT_NEAR(Arc_Diff(v.Points_1[e].Longitude, xx[0] + arc), 0.0, 1e-7) << b.entry;
    }
  }
}

TEST_F(DirectionsTest, EqualHouseSystemChangesNothing) {
  Start(Person_Born({15, 6, 1990, 12, 30, 0}, 3, true));
  TMainvar7& v = Mainvar7();
  v.Settings.House_System = 12;
  const TMainvar7 before = v;
  TDirection d;
  d.Arc_Text = "прежний";
  EXPECT_FALSE(Compute_Directions(v, {15, 6, 1990, 13, 0, 0}, {1, 9, 2021}, d));
  EXPECT_EQ(d.Arc_Text, "прежний");
  EXPECT_EQ(v.Person_2.LocalHour, before.Person_2.LocalHour);
  EXPECT_EQ(v.Points_1[0].Longitude, before.Points_1[0].Longitude);
  EXPECT_EQ(v.Points_2[0].Longitude, before.Points_2[0].Longitude);
}

TEST_F(DirectionsTest, TenSecondSteps) {
  const struct {
    int h, m, s;
    bool forwards;
    bool done;
    int h2, m2, s2;
  } cases[] = {
      {12, 34, 55, true, true, 12, 35, 5},   {12, 59, 55, true, true, 13, 0, 5},
      {13, 0, 5, false, true, 12, 59, 55},   {23, 59, 40, true, true, 23, 59, 50},
      {23, 59, 50, true, false, 23, 59, 50}, {23, 59, 41, true, false, 23, 59, 41},
      {0, 0, 20, false, true, 0, 0, 10},     {0, 0, 10, false, false, 0, 0, 10},
      {0, 0, 19, false, false, 0, 0, 19},    {12, 0, 60, true, true, 12, 1, 10},
      {0, 1, 5, false, true, 0, 0, 55},
  };
  for (const auto& c : cases) {
    int h = c.h, m = c.m, s = c.s;
    EXPECT_EQ(Step_Ten_Seconds(h, m, s, c.forwards), c.done) << c.h << ":" << c.m << ":" << c.s;
    EXPECT_EQ(h * 10000 + m * 100 + s, c.h2 * 10000 + c.m2 * 100 + c.s2) << c.h << ":" << c.m << ":" << c.s;
  }
}

TEST_F(DirectionsTest, LifePointAspectsDownTheSide) {
  TChartPoints natal = Points_At({{0, 8.0}, {3, 131.0}, {5, 200.0}, {31, 308.0}});
  for (int e = 0; e <= 42; ++e)
    if (e != 0 && e != 3 && e != 5 && e != 31) natal[e].Longitude = 30.0;  // no aspect to 128.58
  const std::vector<TLifePointAspect> rows = Life_Point_Aspects(natal, 128.58);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].entry, 0);  // Sun trine within 2.66 (separation 120.58)
  EXPECT_EQ(rows[0].angle, 120);
  EXPECT_EQ(rows[1].entry, 3);  // 2.42 from a conjunction
  EXPECT_EQ(rows[1].angle, 0);
  EXPECT_EQ(rows[2].entry, 31);  // opposition from a cusp
  EXPECT_EQ(rows[2].angle, 180);
}
