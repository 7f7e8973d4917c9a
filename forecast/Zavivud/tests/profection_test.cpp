// The profected chart: the arc texts, the positions moved by thirty degrees
// a year against the library's own positions, the houses cast from the
// advanced MC against the library's house routine, the lots, the houses of
// every entry, the aspects inside the chart and against the natal chart,
// and the refusals that leave the chart as it was.
#include "profection.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "chart.h"
#include "chart_houses.h"
#include "chart_test_support.h"
#include "notifier.h"
#include "profection_fixture.h"

namespace {

using chart_test::Arc_Diff;

TEST(ProfectionArcText, SignsDegreesMinutesSecondsAndTheSignOfTheArc) {
  const struct {
    double years;
    const char* want;
    const char* why;
  } cases[] = {
      {0.0, "0зн   0°0’0”", "the natal moment: no arc"},
      {0.5, "0зн  15°0’0”", "under a sign"},
      {2.25, "2зн   7°30’0”", "whole signs and a rest"},
      {7.515625 / 30.0, "0зн   7°30’56”", "minutes and seconds without leading zeros"},
      {12.0, "0зн   0°0’0”", "twelve years: a full circle"},
      {24.0, "0зн   0°0’0”", "two circles"},
      {36.0, "0зн   0°0’0”", "three circles"},
      {35.5, "11зн  15°0’0”", "1065 degrees: eleven signs and fifteen degrees"},
      {-0.5, "-0зн  15°0’0”", "before the birth: a minus"},
      {-1.25, "-1зн   7°30’0”", "before the birth, past a sign"},
  };
  for (const auto& c : cases) EXPECT_EQ(Profection_Arc_Text(c.years), c.want) << c.why;
}

// Every pair of longitudes below forms the aspect (or none) of the first
// angle in the order of the table whose orb holds it.
TEST(ProfectionAspects, PairTakesTheFirstAngleWithinTheOrbAndItsPhase) {
  const struct {
    double a, b, orb;
    std::uint32_t code, phase;
    const char* why;
  } cases[] = {
      {10.0, 100.5, 1.0, 90, kPhaseApplying, "square, A lower in its sign"},
      {45.0, 314.2, 1.0, 90, kPhaseSeparating, "square across 0 Aries, A higher in its sign"},
      {0.0, 61.0, 1.0, 60, kPhaseApplying, "exactly on the orb's edge"},
      {0.0, 61.01, 1.0, kNoAspect, kPhaseExact, "just past the edge"},
      {0.0, 51.9, 1.0, 51, kPhaseApplying, "septile tested at 51.4, stored as 51"},
      {0.0, 52.5, 1.0, kNoAspect, kPhaseExact, "septile out of orb"},
      {0.0, 103.5, 1.0, 102, kPhaseApplying, "bi-septile tested at 102.8"},
      {0.0, 33.0, 5.0, 30, kPhaseApplying, "two angles within a wide orb: the first"},
      {200.8, 20.5, 1.0, 180, kPhaseSeparating, "opposition: 20.8 in its sign against 20.5"},
      {5.0, 5.0, 1.0, 0, kPhaseApplying, "equal degrees in the sign count as applying"},
  };
  for (const auto& c : cases) {
    TAspectCell cell;
    bool found = false;
    for (int j = 0; j < kAspectCount && !found; ++j) found = Profection_Aspect_Pair(j, c.a, c.b, c.orb, cell);
    EXPECT_EQ(found, c.code != kNoAspect) << c.why;
    EXPECT_EQ(cell.AspectIndex, c.code) << c.why;
    EXPECT_EQ(cell.Phase, c.phase) << c.why;
  }
}

TEST(ProfectionAspects, MatrixFillsBothTrianglesAndLeavesTheDiagonalAndRow43) {
  TChartPoints p = chart_test::Points_At({{0, 10.0}, {1, 100.5}, {2, 190.0}});
  p[3].Unavailable = true;
  p[3].Longitude = 10.0;  // would be a conjunction with entry 0
  TAspectMatrix m;
  m[43][0].AspectIndex = 7;
  Profection_Aspect_Matrix(p, m, 1.0);
  EXPECT_EQ(m[0][1].AspectIndex, 90u);
  EXPECT_EQ(m[1][0].AspectIndex, 90u);
  EXPECT_EQ(m[0][1].Phase, kPhaseApplying);   // 10 against 10.5
  EXPECT_EQ(m[1][0].Phase, kPhaseSeparating);  // 10.5 against 10
  EXPECT_EQ(m[0][2].AspectIndex, 180u);
  EXPECT_EQ(m[0][0].AspectIndex, kNoAspect);
  EXPECT_EQ(m[0][3].AspectIndex, kNoAspect) << "an unavailable entry forms no aspect";
  EXPECT_EQ(m[43][0].AspectIndex, 7u) << "row 43 is not touched";
}

class ProfectionTest : public TProfectionChartTest {
 protected:
  TInData Natal_Record() const override { return chart_test::Moscow_1990_Person(); }
  static double Natal_Jd() { return Mainvar7().Person_2.DayNumber + 2415020.0; }
  std::string arc_text;
};

// House of a longitude among twelve cusps, written out here: the house
// whose cusp lies at or before it and whose next cusp lies after it.
int House_Among(const TCusps& c, double lon) {
  for (int h = 1; h <= 12; ++h) {
    const double from = c[h], to = c[h % 12 + 1];
    const double span = std::fmod(to - from + 360.0, 360.0);
    const double off = std::fmod(lon - from + 360.0, 360.0);
    if (off < span) return h;
  }
  return 0;
}

TEST_F(ProfectionTest, ByArcMovesEveryEntryAndEveryCuspByThirtyDegreesAYear) {
  TMainvar7& v = Mainvar7();
  const TChartPoints natal = v.Points_2;
  const double years = 2.5;  // 75 degrees
  ASSERT_TRUE(Compute_Profection(v, kProfectionByArc, kProfectionAspectOrb, 0, years, arc_text));
  EXPECT_EQ(arc_text, "2зн  15°0’0”");
  // Sun .. Pluto: the library's natal longitude plus the arc.
  for (int t = 1; t <= 10; ++t) {
    double xx[6];
    char serr[AS_MAXCH];
    ASSERT_GE(swe_calc_ut(Natal_Jd(), Ephemeris_Body(t), SEFLG_SPEED, xx, serr), 0) << serr;
    EXPECT_NEAR(Arc_Diff(v.Points_1[t - 1].Longitude, xx[0] + 75.0), 0.0, 1e-6) << "type " << t;
  }
  for (int e = 0; e <= 42; ++e) {
    const TChartPoint& p = v.Points_1[static_cast<std::size_t>(e)];
    EXPECT_NEAR(Arc_Diff(p.Longitude, natal[static_cast<std::size_t>(e)].Longitude + 75.0), 0.0, 1e-9) << e;
    EXPECT_GE(p.Longitude, 0.0);
    EXPECT_LT(p.Longitude, 360.0);
    EXPECT_DOUBLE_EQ(p.Speed, 0.1) << "no profected point is retrograde: " << e;
    EXPECT_DOUBLE_EQ(p.Declination, natal[static_cast<std::size_t>(e)].Declination) << e;
    EXPECT_EQ(p.Sign, static_cast<int>(p.Longitude / 30.0) + 1) << e;
  }
  for (int k = 1; k <= 12; ++k) {
    EXPECT_DOUBLE_EQ(v.Cusps_1[k], v.Points_1[30 + k].Longitude);
    EXPECT_DOUBLE_EQ(v.Cusps_2[k], natal[30 + k].Longitude);
  }
  // Moved together, the points keep their houses; among the natal cusps
  // they fall where the longitudes say.
  for (int e = 0; e <= 30; ++e) {
    const auto k = static_cast<std::size_t>(e);
    EXPECT_EQ(v.Profection_Houses[k], House_Among(v.Cusps_2, natal[k].Longitude)) << e;
    EXPECT_EQ(v.Points_1[k].House, v.Profection_Houses[k]) << e;
    EXPECT_EQ(v.Profection_Natal_Houses[k], House_Among(v.Cusps_2, v.Points_1[k].Longitude)) << e;
    EXPECT_EQ(v.Search_Natal_Houses[k], House_Among(v.Cusps_3, v.Points_1[k].Longitude)) << e;
  }
  // Moved together, the points keep their mutual angles: the own aspects
  // are those of the natal chart with the same orb.
  TAspectMatrix natal_own;
  Profection_Aspect_Matrix(natal, natal_own, kProfectionAspectOrb);
  for (int r = 0; r <= 42; ++r)
    for (int c = 0; c <= 42; ++c)
      EXPECT_EQ(v.Aspects_1[r][c].AspectIndex, natal_own[r][c].AspectIndex) << r << " " << c;
  EXPECT_TRUE(notices.notices.empty());
}

TEST_F(ProfectionTest, TwoYearsPutEachProfectedPointInSextileWithItsNatalPlace) {
  TMainvar7& v = Mainvar7();
  ASSERT_TRUE(Compute_Profection(v, kProfectionByArc, kProfectionAspectOrb, 0, 2.0, arc_text));
  // Rows are the profected entries, columns the natal ones.
  for (int e = 0; e <= 9; ++e) EXPECT_EQ(v.Aspects_4[e][e].AspectIndex, 60u) << e;
}

TEST_F(ProfectionTest, BeforeTheBirthThePointsMoveBackwards) {
  TMainvar7& v = Mainvar7();
  const TChartPoints natal = v.Points_2;
  ASSERT_TRUE(Compute_Profection(v, kProfectionByArc, kProfectionAspectOrb, 0, -0.75, arc_text));
  EXPECT_EQ(arc_text, "-0зн  22°30’0”");
  for (int e = 0; e <= 42; ++e)
    EXPECT_NEAR(Arc_Diff(v.Points_1[e].Longitude, natal[e].Longitude - 22.5), 0.0, 1e-9) << e;
}

// Cusps of the library's house routine for a given MC at a latitude: the
// right ascension of the MC from its longitude and the mean obliquity.
TCusps Library_Cusps_For_MC(double mc, double latitude, double jd, char hsys, double& asc) {
  double xx[6];
  char serr[AS_MAXCH];
  swe_calc_ut(jd, SE_ECL_NUT, 0, xx, serr);
  const double eps = xx[1];  // mean obliquity
  const double ramc =
      std::fmod(std::atan2(std::sin(mc * M_PI / 180) * std::cos(eps * M_PI / 180), std::cos(mc * M_PI / 180)) *
                        180 / M_PI + 360.0, 360.0);
  double cusps[13], ascmc[10];
  swe_houses_armc(ramc, latitude, eps, hsys, cusps, ascmc);
  TCusps c{};
  for (int k = 1; k <= 12; ++k) c[k] = cusps[k];
  asc = ascmc[0];
  return c;
}

TEST_F(ProfectionTest, ByMcCastsTheHousesAgainFromTheAdvancedMc) {
  // The library and the core take the mean obliquity from formulas of
  // different ages: a few thousandths of a degree apart on the cusps.
  constexpr double kObliquityTolerance = 5e-3;
  const struct {
    int system;
    char hsys;
    double years;
  } cases[] = {
      {0, 'P', 3.4}, {1, 'K', 17.9}, {3, 'R', 41.05}, {4, 'C', 0.3}, {7, 'O', 8.8},
  };
  const double latitude = 55.0 + 45.0 / 60.0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hsys);
    TMainvar7& v = Mainvar7();
    ASSERT_TRUE(Compute_Chart(v.Person_2, c.system, v.Settings, v.Charts[2]));
    const TChartPoints natal = v.Points_2;
    ASSERT_TRUE(Compute_Profection(v, kProfectionByMc, kProfectionAspectOrb, c.system, c.years, arc_text));
    const double arc = c.years * 30.0;
    double asc = 0.0;
    const TCusps want = Library_Cusps_For_MC(std::fmod(natal[40].Longitude + arc, 360.0), latitude, Natal_Jd(),
                                             c.hsys, asc);
    for (int k = 1; k <= 12; ++k) {
      EXPECT_NEAR(Arc_Diff(v.Cusps_1[k], want[k]), 0.0, kObliquityTolerance) << "cusp " << k;
      EXPECT_DOUBLE_EQ(v.Points_1[30 + k].Longitude, v.Cusps_1[k]);
      EXPECT_DOUBLE_EQ(v.Cusps_2[k], natal[30 + k].Longitude);
    }
    // Some systems cast cusp 10 again from the right ascension of the MC.
    EXPECT_NEAR(Arc_Diff(v.Cusps_1[10], natal[40].Longitude + arc), 0.0, 1e-6) << "the MC itself";
    // The points but the two lots move by the arc.
    for (int e = 0; e <= 29; ++e) {
      if (e == 16 || e == 17) continue;
      EXPECT_NEAR(Arc_Diff(v.Points_1[e].Longitude, natal[e].Longitude + arc), 0.0, 1e-9) << e;
    }
    // The lots from the new ascendant by the house of the profected Sun.
    const TChartPoints& p = v.Points_1;
    const int sun_house = House_Among(v.Cusps_1, p[0].Longitude);
    const bool day = sun_house >= 7;
    const double fortune = day ? asc + p[1].Longitude - p[0].Longitude : asc - p[1].Longitude + p[0].Longitude;
    const double fate = day ? asc + p[4].Longitude - p[6].Longitude : asc - p[4].Longitude + p[6].Longitude;
    EXPECT_NEAR(Arc_Diff(p[16].Longitude, fortune), 0.0, kObliquityTolerance);
    EXPECT_NEAR(Arc_Diff(p[17].Longitude, fate), 0.0, kObliquityTolerance);
    for (int e : {16, 17}) {
      EXPECT_GE(p[e].Longitude, 0.0);
      EXPECT_LT(p[e].Longitude, 360.0);
      EXPECT_DOUBLE_EQ(p[e].Speed, 0.0);
      // The houses of the lots are those of their own places, in both
      // house tables and on the entry itself.
      EXPECT_EQ(v.Profection_Houses[e], House_Among(v.Cusps_1, p[e].Longitude)) << e;
      EXPECT_EQ(p[e].House, v.Profection_Houses[e]) << e;
      EXPECT_EQ(v.Profection_Natal_Houses[e], House_Among(v.Cusps_2, p[e].Longitude)) << e;
    }
    EXPECT_DOUBLE_EQ(p[16].Declination, p[0].Declination);
    EXPECT_DOUBLE_EQ(p[17].Declination, kNoDeclination);
    for (int e = 0; e <= 30; ++e) {
      EXPECT_EQ(v.Profection_Houses[e], House_Among(v.Cusps_1, p[e].Longitude)) << e;
      EXPECT_EQ(p[e].Speed == 0.1 || e == 16 || e == 17, true) << e;
    }
    EXPECT_TRUE(notices.notices.empty());
  }
}

TEST_F(ProfectionTest, HouseSystemsThatCannotBeCastFromTheMcLeaveTheChartAsItWas) {
  TMainvar7& v = Mainvar7();
  ASSERT_TRUE(Compute_Profection(v, kProfectionByArc, kProfectionAspectOrb, 0, 1.5, arc_text));
  const TChartPoints before = v.Points_1;
  const TCusps cusps_before = v.Cusps_1;
  arc_text = "unchanged";
  // A natal chart whose houses were refused has no MC to advance.
  v.Points_2[40].Unavailable = true;
  notices.Clear();
  EXPECT_FALSE(Compute_Profection(v, kProfectionByMc, kProfectionAspectOrb, 0, 4.0, arc_text));
  EXPECT_TRUE(notices.Contains("профекции по МС не строятся"));
  EXPECT_EQ(v.Cusps_1, cusps_before);
  v.Points_2[40].Unavailable = false;
  for (const int system : {9, 13}) {
    notices.Clear();
    EXPECT_FALSE(Compute_Profection(v, kProfectionByMc, kProfectionAspectOrb, system, 4.0, arc_text));
    EXPECT_FALSE(notices.notices.empty()) << "the refusal is reported: " << system;
    EXPECT_EQ(arc_text, "unchanged");
    EXPECT_EQ(v.Cusps_1, cusps_before);
    for (int e = 0; e <= 42; ++e) EXPECT_DOUBLE_EQ(v.Points_1[e].Longitude, before[e].Longitude) << e;
  }
}

}  // namespace

namespace {

// Born at night (02:00 local): the profected Sun lies below the horizon of
// the new houses, and the lots take the night formula; by day the other.
TEST_F(ProfectionTest, LotsTakeTheFormulaOfTheProfectedSunsHouse) {
  const struct {
    int hour;
    bool day;
  } cases[] = {{2, false}, {13, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour);
    TMainvar7& v = Mainvar7();
    v.Person_2 = chart_test::Person_Born({15, 6, 1990, c.hour, 0, 0}, 3, false);
    ASSERT_TRUE(Compute_Chart(v.Person_2, 0, v.Settings, v.Charts[2]));
    ASSERT_TRUE(Compute_Profection(v, kProfectionByMc, kProfectionAspectOrb, 0, 0.05, arc_text));
    const TChartPoints& p = v.Points_1;
    const double asc = v.Cusps_1[1];
    EXPECT_EQ(v.Profection_Houses[0] >= 7, c.day) << "house of the Sun " << v.Profection_Houses[0];
    const double fortune = c.day ? asc + p[1].Longitude - p[0].Longitude : asc - p[1].Longitude + p[0].Longitude;
    const double fate = c.day ? asc + p[4].Longitude - p[6].Longitude : asc - p[4].Longitude + p[6].Longitude;
    EXPECT_NEAR(Arc_Diff(p[16].Longitude, fortune), 0.0, 1e-9);
    EXPECT_NEAR(Arc_Diff(p[17].Longitude, fate), 0.0, 1e-9);
  }
}

}  // namespace

namespace {

// Around sunset the profected Sun moves from house VII (above the horizon,
// day formula) into house VI (below it, night formula). Births every ten
// minutes of a June evening in Moscow: each takes the formula of the Sun's
// house among the new cusps, found here by the cusps alone; both sides of
// the horizon are met.
TEST_F(ProfectionTest, LotsAroundSunsetTakeTheFormulaOfHousesSevenAndSix) {
  bool seen_seven = false, seen_six = false;
  for (int minutes = 18 * 60; minutes <= 23 * 60; minutes += 10) {
    SCOPED_TRACE(minutes);
    TMainvar7& v = Mainvar7();
    v.Person_2 = chart_test::Person_Born({15, 6, 1990, minutes / 60, minutes % 60, 0}, 3, false);
    ASSERT_TRUE(Compute_Chart(v.Person_2, 0, v.Settings, v.Charts[2]));
    ASSERT_TRUE(Compute_Profection(v, kProfectionByMc, kProfectionAspectOrb, 0, 0.05, arc_text));
    const TChartPoints& p = v.Points_1;
    const int house = House_Among(v.Cusps_1, p[0].Longitude);
    seen_seven = seen_seven || house == 7;
    seen_six = seen_six || house == 6;
    const bool day = house >= 7;
    const double asc = v.Cusps_1[1];
    const double fortune = day ? asc + p[1].Longitude - p[0].Longitude : asc - p[1].Longitude + p[0].Longitude;
    const double fate = day ? asc + p[4].Longitude - p[6].Longitude : asc - p[4].Longitude + p[6].Longitude;
    EXPECT_NEAR(Arc_Diff(p[16].Longitude, fortune), 0.0, 1e-9) << "house of the Sun " << house;
    EXPECT_NEAR(Arc_Diff(p[17].Longitude, fate), 0.0, 1e-9) << "house of the Sun " << house;
  }
  EXPECT_TRUE(seen_seven);
  EXPECT_TRUE(seen_six);
}

}  // namespace
