// Sunrise and sunset against the library's rise and set search.
#include "sunrise.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "positions.h"
#include "time_angles.h"

namespace {

// Hours after local midnight of the library's next rise or set, or -1 when
// it falls outside that local day.
double Library_Event(int day, int month, int year, double zone, double lat, double lon,
                     int event) {
  const double start = swe_julday(year, month, day, 0.0, SE_GREG_CAL) - zone / 24.0;
  double geopos[3] = {lon > 180 ? lon - 360 : lon, lat, 0};
  double t = 0;
  char serr[AS_MAXCH];
  const int r = swe_rise_trans(start, SE_SUN, nullptr, SEFLG_SWIEPH, event, geopos, 0, 0, &t, serr);
  if (r != 0) return -1;
  const double h = (t - start) * 24.0;
  return h < 24.0 ? h : -1;
}

}  // namespace

TEST(SunriseTest, WithinAMinuteOfTheLibrary) {
  Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
  const struct {
    double lat, lon, zone;
  } places[] = {
      {55.75, 37.62, 3},     {51.5, 359.88, 0},     {40.71, 286.0, -5},  {-33.87, 151.21, 10},
      {-0.22, 281.5, -5},    {0.0, 0.0, 0},         {60.0, 30.3, 3},     {35.68, 139.69, 9},
      {55.75, 37.62, 0},  // rise within the first hour of the UT day in summer
  };
  const struct {
    int d, m, y;
  } dates[] = {{21, 3, 2000}, {21, 6, 1985}, {15, 8, 1961}, {23, 9, 2020}, {22, 12, 1999},
               {3, 2, 1900}};
  for (const auto& p : places)
    for (const auto& dt : dates) {
      double rise = 0, set = 0;
      Sun_Rise_Set(dt.d, dt.m, dt.y, p.zone, p.lat, p.lon, rise, set);
      const double lib_rise = Library_Event(dt.d, dt.m, dt.y, p.zone, p.lat, p.lon, SE_CALC_RISE);
      const double lib_set = Library_Event(dt.d, dt.m, dt.y, p.zone, p.lat, p.lon, SE_CALC_SET);
      ASSERT_GE(lib_rise, 0);
      ASSERT_GE(lib_set, 0);
      EXPECT_NEAR(rise, lib_rise, 1.0 / 60.0) << p.lat << " " << p.lon << " " << dt.d << "." << dt.m;
      EXPECT_NEAR(set, lib_set, 1.0 / 60.0) << p.lat << " " << p.lon << " " << dt.d << "." << dt.m;
    }
}

TEST(SunriseTest, EquinoxAtTheEquatorAndGreenwich) {
  double rise = 0, set = 0;
  Sun_Rise_Set(20, 3, 2000, 0, 0, 0, rise, set);
  EXPECT_NEAR(rise, 6.0, 0.25);
  EXPECT_NEAR(set, 18.0, 0.25);
}

TEST(SunriseTest, RiseInTheFirstHourIsFound) {
  double rise = 0, set = 0;
  // Moscow in June in UT: the Sun rises at about 0:45.
  Sun_Rise_Set(21, 6, 1985, 0, 55.75, 37.62, rise, set);
  EXPECT_GT(rise, 0.0);
  EXPECT_LT(rise, 1.0);
}

TEST(SunriseTest, PolarDayAndNightHaveNoEvents) {
  double rise = 0, set = 0;
  Sun_Rise_Set(21, 6, 2000, 0, 75.0, 20.0, rise, set);
  EXPECT_EQ(rise, -1.0);
  EXPECT_EQ(set, -1.0);
  Sun_Rise_Set(21, 12, 2000, 0, 75.0, 20.0, rise, set);
  EXPECT_EQ(rise, -1.0);
  EXPECT_EQ(set, -1.0);
}
