// Lunar phases, eclipses and moonrise of the shell's lunar tools against the
// Swiss Ephemeris over 1900-2100.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "lunar_astronomy.h"
#include "positions.h"
#include "time_angles.h"

namespace {

constexpr double kMinute = 1.0 / 1440.0;

// Elongation of the Moon from the Sun minus target, reduced to (-180, 180].
double Elongation_Offset(double jd_ut, double target) {
  double moon[6] = {}, sun[6] = {};
  char serr[AS_MAXCH];
  swe_calc_ut(jd_ut, SE_MOON, SEFLG_SWIEPH, moon, serr);
  swe_calc_ut(jd_ut, SE_SUN, SEFLG_SWIEPH, sun, serr);
  double d = std::fmod(moon[0] - sun[0] - target, 360.0);
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}

// Julian day (UT) at which the elongation reaches target, bisected within
// a day either side of a guess (the elongation grows by about 12 degrees a
// day, so the bracket holds exactly one crossing).
double True_Phase(double guess_jd, double target) {
  double a = guess_jd - 1.0, b = guess_jd + 1.0;
  double fa = Elongation_Offset(a, target);
  EXPECT_LT(fa, 0) << guess_jd;
  EXPECT_GT(Elongation_Offset(b, target), 0) << guess_jd;
  for (int i = 0; i < 40; ++i) {
    const double m = 0.5 * (a + b);
    const double fm = Elongation_Offset(m, target);
    if ((fm < 0) == (fa < 0)) {
      a = m;
      fa = fm;
    } else {
      b = m;
    }
  }
  return 0.5 * (a + b);
}

std::string Date_Text(double x) {
  std::string d, t;
  Day_To_Date_Text(x, d, t);
  return d + " " + t;
}

class LunarOracleTest : public ::testing::Test {
 protected:
  void SetUp() override { Set_Ephemeris_Path(ORVALIS_EPHE_DIR); }
};

}  // namespace

// Every phase of every lunation from 1900 to 2100 within 10 minutes of the
// instant at which the ephemeris's elongation reaches 0, 90, 180 and 270
// degrees. The series' instants are in ephemeris time taken as UT; the
// difference (up to about 3 minutes by 2100) lies inside the tolerance.
TEST_F(LunarOracleTest, PhasesWithinTenMinutes) {
  const double first = Date_To_Day(1, 1, 1900, 0, 0, 0);
  const double last = Date_To_Day(1, 1, 2101, 0, 0, 0);
  double worst[4] = {0, 0, 0, 0};
  int count = 0;
  for (double x = first; x < last; x += kSynodicMonth) {
    const TLunarPhases p = Lunar_Phases(x);
    const double mine[4] = {p.New_Moon, p.First_Quarter, p.Full_Moon, p.Last_Quarter};
    for (int i = 0; i < 4; ++i) {
      const double truth = True_Phase(mine[i] + kJulianDayOffset, 90.0 * i) - kJulianDayOffset;
      const double diff = std::fabs(mine[i] - truth);
      worst[i] = std::max(worst[i], diff);
      EXPECT_LT(diff, 10 * kMinute) << "phase " << i << " at " << Date_Text(truth) << ": "
                                    << diff / kMinute << " min";
      ++count;
    }
  }
  std::printf("phases compared %d; worst minutes: new %.2f, first %.2f, full %.2f, last %.2f\n", count,
              worst[0] / kMinute, worst[1] / kMinute, worst[2] / kMinute, worst[3] / kMinute);
  EXPECT_GT(count, 4 * 2480);
}

namespace {

struct TOracleEclipse {
  double Time;  // day number UT of the greatest eclipse
  bool Lunar;
  int Kind;
};

int Solar_Kind(int flags) {
  if (flags & SE_ECL_ANNULAR_TOTAL) return kEclipseAnnularTotal;
  if (flags & SE_ECL_TOTAL) return kEclipseTotal;
  if (flags & SE_ECL_ANNULAR) return kEclipseAnnular;
  return kEclipsePartial;
}

int Lunar_Kind(int flags) {
  if (flags & SE_ECL_TOTAL) return kEclipseTotal;
  if (flags & SE_ECL_PARTIAL) return kEclipsePartial;
  return kEclipsePenumbral;
}

std::vector<TOracleEclipse> Oracle_Eclipses(int first_year, int last_year) {
  std::vector<TOracleEclipse> out;
  const double begin = swe_julday(first_year, 1, 1, 0, SE_GREG_CAL);
  const double end = swe_julday(last_year + 1, 1, 1, 0, SE_GREG_CAL);
  char serr[AS_MAXCH];
  double tret[10];
  for (double t = begin;;) {
    const int r = swe_sol_eclipse_when_glob(t, SEFLG_SWIEPH, 0, tret, 0, serr);
    EXPECT_GT(r, 0) << serr;
    if (r <= 0 || tret[0] >= end) break;
    out.push_back({tret[0] - kJulianDayOffset, false, Solar_Kind(r)});
    t = tret[0] + 20;
  }
  for (double t = begin;;) {
    const int r = swe_lun_eclipse_when(t, SEFLG_SWIEPH, 0, tret, 0, serr);
    EXPECT_GT(r, 0) << serr;
    if (r <= 0 || tret[0] >= end) break;
    out.push_back({tret[0] - kJulianDayOffset, true, Lunar_Kind(r)});
    t = tret[0] + 20;
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.Time < b.Time; });
  return out;
}

// The eclipses the series misses or classes otherwise than the library:
// penumbral and partial eclipses at the limit of visibility, and central
// eclipses whose track only grazes the Earth or whose kind changes along it.
struct TMarginalEclipse {
  int Day, Month, Year;
  bool Lunar;
  int Library_Kind;
  int Series_Kind;  // 0: not found by the series
};

const TMarginalEclipse kMarginalEclipses[] = {
    {3, 1, 1927, false, kEclipseAnnularTotal, kEclipseAnnular},  // hybrid, u at the annular limit
    {5, 1, 1935, false, kEclipsePartial, kEclipseNone},          // magnitude 0.001
    {23, 10, 1957, false, kEclipseTotal, kEclipsePartial},       // non-central total near the pole
    {29, 4, 2014, false, kEclipseAnnular, kEclipseAnnularTotal}, // non-central annular
    {4, 4, 2015, true, kEclipseTotal, kEclipsePartial},          // umbral magnitude 1.001
    {18, 7, 2027, true, kEclipsePenumbral, kEclipseNone},        // penumbral magnitude 0.001
    {6, 12, 2086, false, kEclipsePartial, kEclipseAnnular},      // grazing annular track
    {6, 6, 2096, true, kEclipsePenumbral, kEclipseNone},         // penumbral magnitude 0.004
};

const TMarginalEclipse* Marginal(double x, bool lunar) {
  const TCalendarMoment c = Day_To_Date(x);
  for (const auto& m : kMarginalEclipses)
    if (m.Day == c.Day && m.Month == c.Month && m.Year == c.Year && m.Lunar == lunar) return &m;
  return nullptr;
}

}  // namespace

// The eclipses of every calendar year from 1900 to 2100 against the
// library's global solar and lunar eclipse searches: the same events, the
// instants within 10 minutes of the greatest eclipse, the same kinds, except
// the marginal eclipses listed above, which must behave exactly as listed.
TEST_F(LunarOracleTest, EclipsesOfTwoCenturies) {
  std::vector<TEclipseRecord> mine;
  for (int y = 1900; y <= 2100; ++y) {
    TEclipseRecords r;
    Find_Eclipses(r, Date_To_Day(1, 1, y, 0, 0, 0), Date_To_Day(1, 1, y + 1, 0, 0, 0));
    for (const auto& e : r)
      if (e.Present) mine.push_back(e);
  }
  const std::vector<TOracleEclipse> oracle = Oracle_Eclipses(1900, 2100);
  ASSERT_GT(oracle.size(), 900u);
  std::vector<bool> used(mine.size(), false);
  std::set<const TMarginalEclipse*> seen;
  double worst = 0;
  for (const auto& o : oracle) {
    const TMarginalEclipse* marginal = Marginal(o.Time, o.Lunar);
    if (marginal) {
      seen.insert(marginal);
      EXPECT_EQ(marginal->Library_Kind, o.Kind) << Date_Text(o.Time);
    }
    int found = -1;
    for (std::size_t i = 0; i < mine.size(); ++i)
      if (mine[i].IsLunar == o.Lunar && std::fabs(mine[i].Time - o.Time) < 0.5) found = static_cast<int>(i);
    const int series_kind = found < 0 ? kEclipseNone : mine[static_cast<std::size_t>(found)].Kind;
    const int expected_kind = marginal ? marginal->Series_Kind : o.Kind;
    EXPECT_EQ(series_kind, expected_kind) << (o.Lunar ? "lunar " : "solar ") << Date_Text(o.Time);
    if (found < 0) continue;
    used[static_cast<std::size_t>(found)] = true;
    const double diff = std::fabs(mine[static_cast<std::size_t>(found)].Time - o.Time);
    worst = std::max(worst, diff);
    EXPECT_LT(diff, 10 * kMinute) << Date_Text(o.Time) << ": " << diff / kMinute << " min";
  }
  EXPECT_EQ(seen.size(), std::size(kMarginalEclipses));
  for (std::size_t i = 0; i < mine.size(); ++i)
    EXPECT_TRUE(used[i]) << "not an eclipse: " << Date_Text(mine[i].Time) << " kind " << int(mine[i].Kind);
  std::printf("eclipses: library %zu, series %zu, worst %.2f min\n", oracle.size(), mine.size(),
              worst / kMinute);
}

namespace {

// Hours after jd0 of the library's moonrises or moonsets from two hours
// before jd0 to two hours after the day (upper limb, standard refraction at
// 1013.25 hPa and 10 degrees). Each search starts well before the event it
// finds: started within minutes of an event, the library may pass over it.
// Near the polar circle it may also give a rise when asked for a set: an
// event is kept only when the Moon climbs through a rise and sinks through
// a set.
double Library_Moon_Altitude(double jd, const double* geopos) {
  double equ[6] = {}, hor[3] = {};
  char serr[AS_MAXCH];
  swe_calc_ut(jd, SE_MOON, SEFLG_SWIEPH | SEFLG_EQUATORIAL, equ, serr);
  swe_azalt(jd, SE_EQU2HOR, const_cast<double*>(geopos), 0, 0, equ, hor);
  return hor[1];
}

std::vector<double> Library_Moon_Events(double jd0, double lon, double lat, int event) {
  double geopos[3] = {lon > 180 ? lon - 360 : lon, lat, 0};
  char serr[AS_MAXCH];
  std::vector<double> out;
  for (double from = jd0 - 2.0 / 24;;) {
    double t = 0;
    if (swe_rise_trans(from, SE_MOON, nullptr, SEFLG_SWIEPH, event, geopos, 1013.25, 10, &t, serr) != 0) break;
    if (t > jd0 + 26.0 / 24) break;
    const double climb = Library_Moon_Altitude(t + 0.01, geopos) - Library_Moon_Altitude(t - 0.01, geopos);
    if ((climb > 0) == (event == SE_CALC_RISE)) out.push_back((t - jd0) * 24.0);
    from = t + 2.0 / 24;
  }
  return out;
}

// Moonrise and moonset of a run of days at each latitude against the
// library. Each event the search reports must be a library event within the
// band's tolerance; a day for which it reports none must have no library
// event either, except within the tolerance of the day's ends (an event a
// minute before midnight may fall on either side).
void Check_Moonrise(const std::vector<double>& latitudes, double tolerance_minutes, int days_per_year,
                    double& worst_minutes, int& compared) {
  const double lons[] = {0, 37.6, 82.9, 151.2, 201.5, 280.0, 313.3};
  const int years[] = {1900, 1931, 1969, 2000, 2024, 2061, 2099};
  const double tol = tolerance_minutes / 60.0;
  for (const double lat : latitudes)
    for (const double lon : lons)
      for (const int y : years)
        for (int d = 0; d < days_per_year; ++d) {
          const double x = Date_To_Day(1, 1, y, 0, 0, 0) + d * (365.0 / days_per_year) + lon / 360.0;
          const TCalendarMoment c = Day_To_Date(x);
          double rise = 0, set = 0;
          Moonrise_For_Date(c.Day, c.Month, c.Year, 0, lon, lat, rise, set);
          const double jd0 = Date_To_Day(c.Day, c.Month, c.Year, 0, 0, 0) + kJulianDayOffset;
          for (const auto& [mine, event] : {std::pair{rise, SE_CALC_RISE}, std::pair{set, SE_CALC_SET}}) {
            const char* what = event == SE_CALC_RISE ? "rise" : "set";
            const std::vector<double> lib = Library_Moon_Events(jd0, lon, lat, event);
            if (mine >= 0) {
              double nearest = 1e9;
              for (const double e : lib)
                if (std::fabs(e - mine) < std::fabs(nearest - mine)) nearest = e;
              worst_minutes = std::max(worst_minutes, std::fabs(mine - nearest) * 60);
              ++compared;
              EXPECT_NEAR(mine, nearest, tol) << what << " lat " << lat << " lon " << lon << " on " << c.Day
                                              << "." << c.Month << "." << c.Year;
            } else {
              for (const double e : lib)
                EXPECT_TRUE(e < tol || e > 24.0 - tol)
                    << "no " << what << " found; lat " << lat << " lon " << lon << " on " << c.Day << "."
                    << c.Month << "." << c.Year << " library at " << e;
            }
          }
        }
}

}  // namespace

// Up to 55 degrees the rise and set come within 2 minutes of the library,
// up to 60 degrees within 3 (the Moon's path meets the horizon at a flatter
// angle, so the fixed rising altitude of +8' and the interpolation weigh
// more).
TEST_F(LunarOracleTest, MoonriseAndMoonset) {
  double worst = 0;
  int compared = 0;
  Check_Moonrise({0.0, 12.5, -23.4, 35.7, -41.3, 48.9, -52.0, 55.0, -55.0}, 2.0, 36, worst, compared);
  std::printf("up to 55 degrees: %d events, worst %.2f min\n", compared, worst);
  EXPECT_GT(compared, 4000);
  worst = 0;
  compared = 0;
  Check_Moonrise({56.5, -57.5, 59.0, 60.0, -60.0}, 3.0, 36, worst, compared);
  std::printf("55 to 60 degrees: %d events, worst %.2f min\n", compared, worst);
  EXPECT_GT(compared, 2000);
}
