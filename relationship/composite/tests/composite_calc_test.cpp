// The composite computation: the midpoint rule on the cases that matter
// (across 0 Aries, exactly opposite, equal), the composite record, each of
// the four methods against midpoints and cusps computed here straight from
// the ephemeris library, and the refusal of a high latitude.
#include "composite_calc.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "chart.h"
#include "chart_houses.h"
#include "chart_test_support.h"
#include "houses.h"
#include "notifier.h"
#include "positions.h"
#include "settings_file.h"
#include "time_angles.h"

using namespace chart_test;

namespace {

struct TMidCase {
  double a, b, near_mid, far_mid;
};

TEST(CompositeMidPoint, NearAndFarOfTheCasesThatMatter) {
  const TMidCase cases[] = {
      {350.0, 10.0, 0.0, 180.0},    // across 0 Aries
      {10.0, 350.0, 0.0, 180.0},    // the order does not matter
      {10.0, 190.0, 100.0, 280.0},  // exactly opposite: (a + b) / 2
      {190.0, 10.0, 100.0, 280.0},
      {40.0, 40.0, 40.0, 220.0},    // the same longitude
      {0.0, 0.0, 0.0, 180.0},
      {300.0, 100.0, 20.0, 200.0},  // 160 apart, the short arc across 0
      {100.0, 300.0, 20.0, 200.0},
      {20.0, 80.0, 50.0, 230.0},
  };
  for (const TMidCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " and " << c.b);
    EXPECT_NEAR(Mid_Point(c.a, c.b), c.near_mid, 1e-12);
    EXPECT_NEAR(Far_Mid_Point(c.a, c.b), c.far_mid, 1e-12);
  }
}

TInData Person(std::string name, int day, int month, int year, double ut_hours,
               std::string coords, std::string place) {
  TInData p;
  p.PersonName = std::move(name);
  char date[16], time[16];
  std::snprintf(date, sizeof date, "%02d.%02d.%04d", day, month, year);
  std::snprintf(time, sizeof time, "%02d:%02d:00", static_cast<int>(ut_hours) + 3,
                static_cast<int>(std::round(std::fmod(ut_hours, 1.0) * 60)));
  p.DateText = date;
  p.TimeText = time;
  p.ZoneText = "3";
  p.ZoneHours = 3.0;
  p.SeasonFlag = "З";
  p.Coords = std::move(coords);
  p.PlaceName = std::move(place);
  p.LocalYear = year;
  p.DayNumber = Day_Number(day, month, year, ut_hours);
  return p;
}

TEST(CompositeRecord, MomentOfAPlaceOfItsOwnNamesJoined) {
  const TInData a = Person("Иванов Петр     ", 12, 4, 1961, 6.1, Place(30, 19, true, 59, 57, true),
                           "Санкт-Петербург");
  const TInData b = Person("Сидорова Анна  ", 3, 9, 1975, 14.5, Place(37, 37, true, 55, 45, true),
                           "Москва");
  TInData place;
  place.PlaceName = "Новосибирск";
  place.Coords = Place(82, 55, true, 55, 2, true);
  place.ZoneText = "7";
  place.ZoneHours = 7.0;
  place.DayNumber = 99999.0;  // whatever the place record carries is not the moment
  place.LocalYear = 2020;

  const TInData r = Make_Composite_Record(a, b, place);
  EXPECT_EQ(r.PersonName, "Иванов Петр + Сидорова Анна");
  EXPECT_EQ(r.DateText, a.DateText);
  EXPECT_EQ(r.TimeText, a.TimeText);
  EXPECT_EQ(r.DayNumber, a.DayNumber);
  EXPECT_EQ(r.LocalYear, 1961);
  EXPECT_EQ(r.PlaceName, "Новосибирск");
  EXPECT_EQ(r.Coords, place.Coords);
  EXPECT_EQ(r.ZoneText, "7");
  EXPECT_EQ(r.ZoneHours, 7.0);
  EXPECT_EQ(r.SeasonFlag, "Z");

  // The joined name is cut at 35 characters (not bytes: Cyrillic takes two).
  TInData long_a = a, long_b = b;
  long_a.PersonName = "Константинопольский Александр";
  long_b.PersonName = "Ивановская Мария";
  const std::string cut = Make_Composite_Record(long_a, long_b, place).PersonName;
  EXPECT_EQ(cut, "Константинопольский Александр + Ива");
}

class CompositeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
    Reset_Mainvar7();
    settings = Default_Settings("CompCouple");
    a_person = Person("Иванов", 12, 4, 1961, 6.1, Place(30, 19, true, 59, 57, true),
                      "Санкт-Петербург");
    b_person = Person("Сидорова", 3, 9, 1975, 14.5, Place(37, 37, true, 55, 45, true), "Москва");
    place.PlaceName = "Казань";
    place.Coords = Place(49, 8, true, 55, 47, true);
    place.ZoneText = "3";
    place.ZoneHours = 3.0;
    ASSERT_TRUE(Compute_Chart(a_person, 0, settings, a));
    ASSERT_TRUE(Compute_Chart(b_person, 0, settings, b));
  }

  bool Compute(int kind_1, int kind_2, const TInData& at) {
    settings.Comp_Kind_1 = kind_1;
    settings.Comp_Kind_2 = kind_2;
    record = Make_Composite_Record(a_person, b_person, at);
    return Compute_Composite(record, a, b, 0, settings, composite, cross_a, cross_b,
                             {&h_comp, &h_a_in_comp, &h_b_in_comp, &h_comp_in_a, &h_comp_in_b});
  }

  // The longitude of a body by the ephemeris library, for a day number.
  static double Body(int body, double day_number) {
    double xx[6];
    char serr[256];
    EXPECT_GE(swe_calc_ut(day_number + 2415020.0, body, SEFLG_SWIEPH, xx, serr), 0) << serr;
    return xx[0];
  }

  // The midpoint on the shorter arc computed as a direction: the mean of
  // the two unit vectors (their sum has no direction when they are
  // opposite, which the oracle's cases avoid).
  static double Vector_Mid(double x, double y) {
    const double r = M_PI / 180.0;
    const double m = std::atan2(std::sin(x * r) + std::sin(y * r), std::cos(x * r) + std::cos(y * r));
    return Norm_Angle(m / r);
  }

  TNoticeRecorder notices;
  TChartSettings settings;
  TInData a_person, b_person, place, record;
  TChartSlot a, b, composite;
  TAspectMatrix cross_a{}, cross_b{};
  THouseNumbers h_comp{}, h_a_in_comp{}, h_b_in_comp{}, h_comp_in_a{}, h_comp_in_b{};
};

// Entries 0..9 (Sun .. Pluto) against the ephemeris positions of both
// persons: the composite must not depend on anything but the two moments.
TEST_F(CompositeTest, PlanetsAreMidpointsOfTheEphemerisPositions) {
  const int bodies[10] = {SE_SUN,     SE_MOON,   SE_MERCURY, SE_VENUS,  SE_MARS,
                          SE_JUPITER, SE_SATURN, SE_URANUS,  SE_NEPTUNE, SE_PLUTO};
  for (int kind_1 : {0, 1}) {
    for (int kind_2 : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "method " << kind_1 << kind_2);
      ASSERT_TRUE(Compute(kind_1, kind_2, place));
      for (int e = 0; e < 10; ++e) {
        const double la = Body(bodies[e], a_person.DayNumber);
        const double lb = Body(bodies[e], b_person.DayNumber);
        ASSERT_GT(Arc_Diff(la, lb), 1e-3);
        ASSERT_LT(Arc_Diff(la, lb), 179.9);
        const double expected = Norm_Angle(Vector_Mid(la, lb) + (kind_1 == 1 ? 180.0 : 0.0));
        // 0.001 degree: the chart's positions and these differ only in the
        // options of the ephemeris call (true positions both).
        EXPECT_LT(Arc_Diff(composite.Points[e].Longitude, expected), 1e-3) << "entry " << e;
        EXPECT_EQ(composite.Points[e].Speed, 0.0);
        EXPECT_EQ(composite.Points[e].Sign, static_cast<int>(composite.Points[e].Longitude) / 30 + 1);
      }
    }
  }
}

// Cusps cast from the midpoint MC at the composite place, against the
// ephemeris library's houses for the RAMC of that MC, the obliquity of
// person A's moment and the latitude of the place.
TEST_F(CompositeTest, CuspsFromTheMidpointMcAtThePlace) {
  for (int kind_1 : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "far " << kind_1);
    ASSERT_TRUE(Compute(kind_1, 0, place));
    const double near_mc = Vector_Mid(a.Points[40].Longitude, b.Points[40].Longitude);
    const double mc = Norm_Angle(near_mc + (kind_1 == 1 ? 180.0 : 0.0));
    EXPECT_LT(Arc_Diff(composite.Cusps[10], mc), 1e-6);

    double x[6];
    char serr[256];
    swe_calc_ut(a_person.DayNumber + 2415020.0, SE_ECL_NUT, 0, x, serr);
    const double eps = x[0];
    const double r = M_PI / 180.0;
    const double armc = Norm_Angle(std::atan2(std::sin(mc * r) * std::cos(eps * r), std::cos(mc * r)) / r);
    double cusps[13], ascmc[10];
    swe_houses_armc(armc, 55.0 + 47.0 / 60.0, eps, 'P', cusps, ascmc);
    // 0.01 degree: the obliquity here is the true one, the chart's may be
    // the mean obliquity (nutation under 0.003 degree moves the cusps a
    // little more at this latitude).
    for (int k = 1; k <= 12; ++k) {
      EXPECT_LT(Arc_Diff(composite.Cusps[k], cusps[k]), 0.01) << "cusp " << k;
      EXPECT_EQ(composite.Points[30 + k].Longitude, composite.Cusps[k]);
    }
    EXPECT_LT(Arc_Diff(composite.Points[30].Longitude, ascmc[3]), 0.01) << "Vertex";
  }
}

// Midpoint cusps: every cusp is the midpoint of the persons' cusps of the
// same number, whatever the place; the place gives the Vertex only.
TEST_F(CompositeTest, MidpointCuspsIgnoreThePlace) {
  for (int kind_1 : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "far " << kind_1);
    ASSERT_TRUE(Compute(kind_1, 1, place));
    for (int k = 1; k <= 12; ++k) {
      const double m = kind_1 == 1 ? Far_Mid_Point(a.Cusps[k], b.Cusps[k])
                                   : Mid_Point(a.Cusps[k], b.Cusps[k]);
      EXPECT_DOUBLE_EQ(composite.Cusps[k], m) << "cusp " << k;
      EXPECT_DOUBLE_EQ(composite.Points[30 + k].Longitude, m);
    }
    // The Vertex of the place for the composite MC, not a midpoint.
    TCusps unused{};
    double vertex = 0;
    {
      TNoticeRecorder quiet;
      House_Cusps_From_MC(record, 0, composite.Points[40].Longitude, unused, vertex);
    }
    EXPECT_NEAR(composite.Points[30].Longitude, vertex, 1e-9);
  }
}

// Houses of each chart among the other's cusps, as the grids show them.
TEST_F(CompositeTest, HouseArraysAmongTheRightCusps) {
  ASSERT_TRUE(Compute(0, 0, place));
  for (int e = 0; e <= 42; ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(h_comp[e], House_Of_Lon(composite.Cusps, composite.Points[e].Longitude));
    EXPECT_EQ(composite.Points[e].House, h_comp[e]);
    EXPECT_EQ(h_a_in_comp[e], House_Of_Lon(composite.Cusps, a.Points[e].Longitude));
    EXPECT_EQ(h_b_in_comp[e], House_Of_Lon(composite.Cusps, b.Points[e].Longitude));
    EXPECT_EQ(h_comp_in_a[e], House_Of_Lon(a.Cusps, composite.Points[e].Longitude));
    EXPECT_EQ(h_comp_in_b[e], House_Of_Lon(b.Cusps, composite.Points[e].Longitude));
  }
  // A conjunction of the composite Sun with A's Sun shows in the cross
  // matrix when they are close; the composite's own Sun-Sun cell is empty.
  EXPECT_EQ(composite.Aspects[0][0].AspectIndex, kNoAspect);
}

// The record's moment is person A's whoever was chosen last: only its
// place differs between two places.
TEST_F(CompositeTest, PlanetsDoNotDependOnThePlace) {
  ASSERT_TRUE(Compute(0, 0, place));
  const TChartPoints first = composite.Points;
  TInData other = place;
  other.Coords = Place(37, 37, true, 55, 45, true);
  ASSERT_TRUE(Compute(0, 0, other));
  for (int e = 0; e < 30; ++e) EXPECT_EQ(composite.Points[e].Longitude, first[e].Longitude);
  EXPECT_NE(composite.Cusps[1], 0.0);
}

// Above 65 degrees of latitude the houses cannot be cast from the MC: after
// the message the method goes on as a composite without houses, its points
// those of any place, no Vertex, no cusp and no house; midpoint cusps go on
// after the same message with their houses, the Vertex staying the midpoint
// of the two.
TEST_F(CompositeTest, HighLatitudeLeavesTheMcMethodsWithoutHouses) {
  TInData north = place;
  north.Coords = Place(25, 0, true, 70, 0, true);
  for (int kind_1 : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "far " << kind_1);
    ASSERT_TRUE(Compute(kind_1, 0, place));
    const TChartSlot at_kazan = composite;
    const TAspectMatrix cross_at_kazan = cross_a;
    notices.Clear();
    EXPECT_FALSE(Compute(kind_1, 0, north));
    EXPECT_EQ(notices.notices.size(), 1u);
    EXPECT_TRUE(notices.Contains(std::string(kHighLatitudeMessageMc)));
    for (int e = 0; e < 30; ++e) {
      EXPECT_EQ(composite.Points[e].Unavailable, at_kazan.Points[e].Unavailable) << "entry " << e;
      EXPECT_EQ(composite.Points[e].Longitude, at_kazan.Points[e].Longitude) << "entry " << e;
      // Their aspects and cross aspects too.
      for (int f = 0; f < 30; ++f) {
        EXPECT_EQ(composite.Aspects[e][f].AspectIndex, at_kazan.Aspects[e][f].AspectIndex) << e << ", " << f;
        EXPECT_EQ(cross_a[e][f].AspectIndex, cross_at_kazan[e][f].AspectIndex) << e << ", " << f;
      }
    }
    EXPECT_FALSE(composite.Points[0].Unavailable);
    for (int e = kVertexEntry; e <= kFirstCuspEntry + 11; ++e) EXPECT_TRUE(composite.Points[e].Unavailable) << e;
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(composite.Cusps[k], 0.0) << "cusp " << k;
    for (const THouseNumbers* h : {&h_comp, &h_a_in_comp, &h_b_in_comp})
      for (int e = 0; e <= 42; ++e) EXPECT_EQ((*h)[e], 0) << e;
    EXPECT_EQ(composite.Points[0].House, 0);
    // The persons keep their houses: the composite's points among them.
    EXPECT_NE(h_comp_in_a[0], 0);
    EXPECT_NE(h_comp_in_b[0], 0);

    notices.Clear();
    EXPECT_TRUE(Compute(kind_1, 1, north));
    EXPECT_TRUE(notices.Contains(std::string(kHighLatitudeMessageMc)));
    EXPECT_FALSE(composite.Points[0].Unavailable);
    EXPECT_DOUBLE_EQ(composite.Points[30].Longitude, kind_1 ? Far_Mid_Point(a.Points[30].Longitude, b.Points[30].Longitude)
                                                            : Mid_Point(a.Points[30].Longitude, b.Points[30].Longitude));
    EXPECT_DOUBLE_EQ(composite.Cusps[1], kind_1 ? Far_Mid_Point(a.Cusps[1], b.Cusps[1])
                                                : Mid_Point(a.Cusps[1], b.Cusps[1]));
    EXPECT_NE(h_comp[0], 0);
  }
}

// A setting the dialog never writes is read as the near midpoints and the
// cusps from the MC, not as "nothing computed".
TEST_F(CompositeTest, UnknownMethodValuesAreTheDefaults) {
  ASSERT_TRUE(Compute(0, 0, place));
  const TChartSlot expected = composite;
  ASSERT_TRUE(Compute(7, -1, place));
  for (int e = 0; e <= 42; ++e) EXPECT_EQ(composite.Points[e].Longitude, expected.Points[e].Longitude);
}

// A position one person lacks gives no composite position.
TEST_F(CompositeTest, UnavailablePointsStayUnavailable) {
  b.Points[20].Unavailable = true;
  ASSERT_TRUE(Compute(0, 0, place));
  EXPECT_TRUE(composite.Points[20].Unavailable);
  EXPECT_EQ(h_comp[20], 0);
  EXPECT_FALSE(composite.Points[19].Unavailable);
}

}  // namespace
