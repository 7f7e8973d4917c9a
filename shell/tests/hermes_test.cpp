// The trutine of Hermes: its ascendant against the library's house routine
// fed the same sidereal time and obliquity, its day start before 1900, the
// searches for the birth moment (shorter arc, through 0 Aries, bounded), the
// Moon's stays against the library's Moon crossings, the branch table, and
// whole runs whose every result meets the trutine's conditions.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <chrono>
#include <cmath>
#include <regex>

#include "hermes.h"
#include "positions.h"
#include "time_angles.h"

namespace {

constexpr std::string_view kMoscow = " 37°37’ВД  55°45’СШ";
constexpr std::string_view kNewYork = " 74°00’ЗД  40°43’СШ";
constexpr std::string_view kBuenosAires = " 58°22’ЗД  34°36’ЮШ";
constexpr std::string_view kNorth80 = " 15°00’ВД  80°00’СШ";

class HermesTest : public ::testing::Test {
 protected:
  void SetUp() override { Set_Ephemeris_Path(ORVALIS_EPHE_DIR); }
};

double Diff(double a, double b) { return std::fabs(Reduced_Difference(a, b)); }

// The library's ascendant for the trutine's own RAMC and obliquity.
double Library_Asc(std::string_view place, double x) {
  double lon = 0.0, lat = 0.0;
  EXPECT_TRUE(Parse_Place_Text(place, lon, lat));
  double cusps[13], ascmc[10];
  swe_houses_armc(Norm_Angle(Hermes_RAMC(lon, x)), lat, Obliquity(x) / kDegToRad, 'P', cusps, ascmc);
  return ascmc[0];
}

TEST_F(HermesTest, AscendantMatchesLibraryForTheSameSiderealTimeAndObliquity) {
  const struct {
    std::string_view place;
    double x;
  } cases[] = {
      {kMoscow, 32000.25},      {kMoscow, 32000.75},   {kNewYork, 36500.1},
      {kBuenosAires, 20000.9},  {kMoscow, -18262.3},   // 1850, before the day count starts
      {kNewYork, -5000.55},     {kBuenosAires, 45000.0},
  };
  for (const auto& c : cases) {
    for (double step = 0.0; step < 1.0; step += 0.0625) {  // the RAMC all round
      double asc = 0.0;
      ASSERT_TRUE(Asc_At(c.place, c.x + step, asc));
      EXPECT_NEAR(Reduced_Difference(asc, Library_Asc(c.place, c.x + step)), 0.0, 1e-7)
          << c.place << " x=" << c.x + step;
    }
  }
  double asc = 0.0;
  EXPECT_FALSE(Asc_At("нет координат", 32000.0, asc));
}

TEST_F(HermesTest, SiderealTimeFollowsTheLibraryAndStartsTheDayByFloor) {
  // Mean sidereal time against the library's (which adds the nutation,
  // about a second): within 3 seconds of time, before and after 1900.
  for (double x : {-36500.3, -18262.3, -0.75, 0.25, 32000.25, 45000.9}) {
    const double st = swe_sidtime(x + kJulianDayOffset);
    const double mine = Hermes_RAMC(0.0, x) / 15.0;
    double d = std::fmod(mine - st, 24.0);
    if (d > 12) d -= 24;
    if (d < -12) d += 24;
    EXPECT_LT(std::fabs(d) * 3600.0, 3.0) << "x=" << x;
  }
  // Across 0 h UT of a day before 1900 the RAMC moves on by the sidereal
  // rate only (a day started by truncation would jump by a day's drift).
  for (double midnight : {-1000.5, -18262.5, 32000.5}) {
    const double before = Hermes_RAMC(37.0, midnight - 0.0001);
    const double after = Hermes_RAMC(37.0, midnight + 0.0001);
    EXPECT_NEAR(Reduced_Difference(after, before), 0.0002 * 360.98564736629, 1e-3) << midnight;
  }
}

TEST_F(HermesTest, NextMidnightIsTheNextZeroHourEvenBefore1900) {
  const struct {
    double x, midnight;
  } cases[] = {
      {0.0, 0.5},           // 1899-12-31 12:00 -> 1900-01-01 0:00
      {0.25, 0.5},          {0.5, 1.5},  // exactly at 0 h: the next one
      {-0.3, 0.5},          {-0.7, -0.5},
      {-1000.3, -999.5},    // a day number before 1900 keeps its day
      {-18262.9, -18262.5}, {32000.49, 32000.5},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Next_Midnight(c.x), c.midnight) << c.x;
}

TEST_F(HermesTest, BirthTimeIsSearchedOnTheShorterArcThroughZeroAries) {
  // Find a moment whose ascendant is near 350, then ask for 10 (ahead by
  // 20 degrees) and for 340 (behind by 10).
  double x = 32000.0, asc = 0.0;
  // (The ascendant of Moscow rises fast through Pisces: a fine step.)
  for (; x < 32001.0; x += 0.0001) {
    ASSERT_TRUE(Asc_At(kMoscow, x, asc));
    if (Diff(asc, 350.0) < 0.2) break;
  }
  ASSERT_LT(Diff(asc, 350.0), 0.2);
  const struct {
    double target;
    bool forward;
  } cases[] = {{10.0, true}, {0.0, true}, {340.0, false}, {350.5, true}, {359.99, true}, {300.0, false}};
  for (const auto& c : cases) {
    const TCrossing found = Find_Asc_Time(kMoscow, asc, x, c.target);
    ASSERT_TRUE(found.Found) << c.target;
    EXPECT_EQ(found.X > x, c.forward) << c.target;
    // The shorter arc is covered well within half a day here.
    EXPECT_LT(std::fabs(found.X - x), 0.5) << c.target;
    double at = 0.0;
    ASSERT_TRUE(Asc_At(kMoscow, found.X, at));
    EXPECT_LT(Diff(at, c.target), 0.01) << c.target;
    EXPECT_LT(Diff(Library_Asc(kMoscow, found.X), c.target), 0.01) << c.target;
  }
}

TEST_F(HermesTest, SearchesEndWithinTheirBoundWhereNoCrossingIsFound) {
  // Near the pole the ascendant leaps; every search still ends after a
  // bounded number of evaluations, and what it finds is a true crossing.
  const auto start = std::chrono::steady_clock::now();
  int found = 0;
  for (double target = 0.0; target < 360.0; target += 7.5) {
    const TCrossing c = Find_Asc_Time(kNorth80, 100.0, 32000.25, target);
    EXPECT_LE(c.Calls, 2 * static_cast<int>(kAscSearchDays / 0.001) + 200) << target;
    if (c.Found) {
      ++found;
      double at = 0.0;
      ASSERT_TRUE(Asc_At(kNorth80, c.X, at));
      EXPECT_LT(Diff(at, target), 0.01) << target;
    }
  }
  EXPECT_GT(found, 0);
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 20.0);
  EXPECT_FALSE(Find_Asc_Time("плохое место", 0.0, 32000.0, 10.0).Found);
}

TEST_F(HermesTest, MoonStaysAgreeWithTheLibrarysMoonCrossings) {
  for (double t : {32000.3, 32010.7, -18262.3, 40000.0}) {
    const int sign = Moon_Sign_At(t);
    ASSERT_GE(sign, 1);
    const TMoonStay s = Find_Moon_Sign_Stay(sign, t);
    ASSERT_TRUE(s.Found) << t;
    EXPECT_LE(s.Entry, t);
    EXPECT_GE(s.Exit, t);
    EXPECT_GT(s.Exit - s.Entry, 1.8);
    EXPECT_LT(s.Exit - s.Entry, 2.9);
    char err[256];
    const double jd_entry =
        swe_mooncross_ut((sign - 1) * 30.0, s.Entry + kJulianDayOffset - 0.5, SEFLG_SWIEPH, err);
    const double jd_exit =
        swe_mooncross_ut(sign == 12 ? 0.0 : sign * 30.0, s.Exit + kJulianDayOffset - 0.5, SEFLG_SWIEPH, err);
    EXPECT_NEAR(s.Entry + kJulianDayOffset, jd_entry, 1e-4) << t;
    EXPECT_NEAR(s.Exit + kJulianDayOffset, jd_exit, 1e-4) << t;
    // The next stay in the sign begins about a month after this entry.
    const TMoonStay next = Next_Moon_Sign_Stay(sign, t);
    ASSERT_TRUE(next.Found);
    EXPECT_NEAR(next.Entry - s.Entry, 27.3, 0.5);
  }
}

TEST_F(HermesTest, BranchAndCorrectionByTheMoonsPhaseAndHouse) {
  const struct {
    const char* name;
    double sun, moon;
    int house;
    double asc, desc;
    bool waxing, add;
    double distance;
    int k;
  } cases[] = {
      {"waxing in VII..XII subtracts", 10, 100, 9, 200, 20, true, false, 80, 6},
      {"waning in I..VI subtracts", 100, 10, 3, 350, 170, false, false, 20, 2},
      {"waning in VII..XII adds", 100, 10, 8, 200, 20, false, true, 350, 27},
      {"waxing in I..VI adds", 10, 100, 2, 60, 240, true, true, 40, 3},
      {"full Moon: waxing, add", 10, 190, 2, 190, 10, true, true, 0, 0},
      {"new Moon in VII..XII: waning, add", 50, 50, 10, 200, 20, false, true, 30, 2},
      {"new Moon in I..VI: waxing, add", 50, 50, 4, 24, 204, true, true, 26, 2},
      {"a half goes to the even neighbour (2.5)", 10, 100, 2, 67.5, 247.5, true, true, 32.5, 2},
      {"a half goes to the even neighbour (3.5)", 10, 100, 2, 54.5, 234.5, true, true, 45.5, 4},
      {"distance wraps past 0 Aries", 300, 5, 1, 350, 170, true, true, 15, 1},
  };
  for (const auto& c : cases) {
    const THermesBranch b = Hermes_Branch(c.sun, c.moon, c.house, c.asc, c.desc);
    EXPECT_EQ(b.Waxing, c.waxing) << c.name;
    EXPECT_EQ(b.Add, c.add) << c.name;
    EXPECT_NEAR(b.Distance, c.distance, 1e-9) << c.name;
    EXPECT_EQ(b.Correction, c.k) << c.name;
  }
}

// A natal chart for the trutine from a place and a UT moment, with its local
// moment the UT moment plus the zone.
THermesNatal Natal(std::string_view place, double x, double zone) {
  THermesNatal n;
  double lon = 0, decl = 0, speed = 0;
  int sign = 0;
  EXPECT_TRUE(Sun_Position(x, lon, decl, speed, sign));
  n.Sun = lon;
  EXPECT_TRUE(Moon_Position(x, lon, decl, speed, sign));
  n.Moon = lon;
  n.Moon_Sign = sign;
  EXPECT_TRUE(Asc_At(place, x, n.Asc));
  n.Desc = Norm_Angle(n.Asc + 180.0);
  n.Asc_Sign = static_cast<int>(n.Asc / 30.0) + 1;
  n.Desc_Sign = static_cast<int>(n.Desc / 30.0) + 1;
  // The Moon's house by its distance from the ascendant (equal houses are
  // enough to choose the half of the chart).
  n.Moon_House = static_cast<int>(Norm_Angle(n.Moon - n.Asc) / 30.0) + 1;
  n.Coords = std::string(place);
  n.Day_Number = x;
  n.Local_Day_Number = x + zone / 24.0;
  return n;
}

TEST_F(HermesTest, EveryVariantMeetsTheTrutinesConditions) {
  const struct {
    const char* name;
    std::string_view place;
    double x, zone;
  } cases[] = {
      {"Moscow 1987", kMoscow, 31999.75, 3},        {"New York 1960", kNewYork, 21915.9, -5},
      {"Buenos Aires 1975", kBuenosAires, 27500.4, -3}, {"Moscow 1850", kMoscow, -18262.3, 2.5},
      {"Moscow 1987 evening", kMoscow, 32000.25, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const THermesNatal natal = Natal(c.place, c.x, c.zone);
    int pumps = 0;
    const THermesResult r = Hermes_Trutine(natal, 273, [&pumps] { ++pumps; });
    EXPECT_GT(pumps, 0);
    EXPECT_EQ(r.Adjusted_Days, 273 + (r.Branch.Add ? r.Branch.Correction : -r.Branch.Correction));
    EXPECT_NEAR(r.Epoch_Base, natal.Local_Day_Number - r.Adjusted_Days, 1e-9);
    ASSERT_FALSE(r.Variants.empty());
    for (const THermesVariant& v : r.Variants) {
      SCOPED_TRACE(v.Slot);
      // The epoch: its ascendant (waxing) or descendant (waning) on the
      // natal Moon, within about a month and a half of the estimate.
      double asc = 0.0;
      ASSERT_TRUE(Asc_At(c.place, v.Epoch, asc));
      EXPECT_LT(Diff(r.Branch.Waxing ? asc : asc + 180.0, natal.Moon), 0.001);
      EXPECT_LT(std::fabs(v.Epoch - r.Epoch_Base), 45.0);
      // The Moon of the epoch in the sign of the natal ascendant (waxing)
      // or descendant (waning), or the first stay after it.
      double moon = 0, decl = 0, speed = 0;
      int sign = 0;
      ASSERT_TRUE(Moon_Position(v.Epoch, moon, decl, speed, sign));
      EXPECT_NEAR(v.Target, r.Branch.Waxing ? moon : Norm_Angle(moon + 180.0), 1e-9);
      // The birth: its ascendant on the target, the library agreeing, and
      // near the recorded moment.
      EXPECT_LT(Diff(Library_Asc(c.place, v.Birth), v.Target), 0.01);
      EXPECT_LT(std::fabs(v.Birth - natal.Day_Number), 1.0);
      EXPECT_EQ(r.Variant_Texts[static_cast<std::size_t>(v.Slot)], Hermes_Variant_Text(v));
    }
    // Epochs of one stay follow a sidereal day apart.
    for (int s : {1, 2, 4, 5}) {
      const double a = r.Epochs[static_cast<std::size_t>(s)], b = r.Epochs[static_cast<std::size_t>(s + 1)];
      if (a != 0.0 && b != 0.0) EXPECT_NEAR(b - a, 0.9973, 0.01) << s;
    }
    for (int s = 1; s <= 6; ++s)
      if (r.Epochs[static_cast<std::size_t>(s)] == 0.0) EXPECT_TRUE(r.Variant_Texts[static_cast<std::size_t>(s)].empty());
  }
}

TEST_F(HermesTest, PolarBirthEndsInBoundedTimeAndSaysWhatItCouldNotFind) {
  // Near the pole the ascendant leaps round the chart: every slot with an
  // epoch ends with a birth moment meeting the condition or the words that
  // none was found; the whole run stays short.
  for (double x : {32000.25, 32100.6, 32200.9}) {
    const auto start = std::chrono::steady_clock::now();
    const THermesNatal natal = Natal(kNorth80, x, 1);
    const THermesResult r = Hermes_Trutine(natal, 273);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10.0);
    std::size_t variants = 0;
    for (int slot = 1; slot <= 6; ++slot) {
      const std::string& text = r.Variant_Texts[static_cast<std::size_t>(slot)];
      if (r.Epochs[static_cast<std::size_t>(slot)] == 0.0) {
        EXPECT_TRUE(text.empty()) << slot;
      } else if (text != kBirthNotFound) {
        ASSERT_LT(variants, r.Variants.size());
        const THermesVariant& v = r.Variants[variants++];
        EXPECT_EQ(v.Slot, slot);
        double asc = 0.0;
        ASSERT_TRUE(Asc_At(kNorth80, v.Birth, asc));
        EXPECT_LT(Diff(asc, v.Target), 0.01);
      }
    }
    EXPECT_EQ(variants, r.Variants.size());
  }
}

TEST_F(HermesTest, VariantTextHoldsDateTimeAndTheTwoPositions) {
  THermesVariant v;
  v.Birth = Date_To_Day(5, 3, 1850, 7, 9, 30);
  v.Target = 15.5;   // 15 Aries 30'
  v.Mc = 275.25;     // 5 Capricorn 15'
  const std::string text = Hermes_Variant_Text(v);
  std::string asc_s, asc_l, mc_s, mc_l;
  Lon_To_Zodiac_Text(15.5, asc_s, asc_l);
  Lon_To_Zodiac_Text(275.25, mc_s, mc_l);
  EXPECT_EQ(text, "05.03.1850   07:09      " + asc_s + "     " + mc_s);
}

}  // namespace
