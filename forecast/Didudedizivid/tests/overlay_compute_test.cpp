// The overlay computation without the window: the solar return against the
// library's crossing routine, the directed, profected, progressed and
// transit positions against positions taken straight from the library
// following the same rules, the cross angles and their orbs, the arc texts,
// the date steps at the ends of the solar year and the refusals.
#include "overlay_compute.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "chart.h"
#include "chart_test_support.h"
#include "notifier.h"
#include "person_line.h"
#include "positions.h"
#include "settings_file.h"

namespace {

using chart_test::Arc_Diff;

constexpr double kSecond = 1.0 / 86400.0;

// A person as the overlay reads it: from a person line, without the summer
// hour.
TInData Read_Back(const TInData& p) {
  std::string line, error;
  EXPECT_TRUE(Make_Person_Line(p, true, line, &error)) << error;
  TInData out;
  EXPECT_TRUE(Parse_Person_Line(line, out, TSummerHour::Ignored, &error)) << error;
  return out;
}

TInData Person_At(int day, int month, int year, int hour, int minute, double zone,
                  const std::string& coords, bool summer) {
  TInData p = chart_test::Moscow_1990_Person();
  p.ZoneText = std::to_string(static_cast<int>(zone));
  p.Coords = coords;
  p.SeasonFlag = summer ? "Л" : "З";
  p.DayNumber = Date_To_Day(day, month, year, hour, minute, 0);
  return Read_Back(p);
}

// Longitude of a chart point type straight from the library.
double Library_Longitude(int type, double jd) {
  double xx[6];
  char serr[AS_MAXCH];
  EXPECT_GE(swe_calc_ut(jd, Ephemeris_Body(type), SEFLG_SPEED, xx, serr), 0) << serr;
  return xx[0];
}

class OverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
    swe_set_ephe_path(const_cast<char*>(ORVALIS_EPHE_DIR));
    Reset_Mainvar7();
    Mainvar7().Settings = Default_Settings("Set_super.dat");
    Mainvar7().Person_1 = Moscow();
  }
  // Moscow, 15.06.1990 08:30 UT with the summer flag.
  static TInData Moscow() { return Read_Back(chart_test::Moscow_1990_Person()); }
  TNoticeRecorder notices;
  TOverlayYear year;
  std::string error;
};

TEST_F(OverlayTest, PersonIsReadWithoutTheSummerHour) {
  const TInData& p = Mainvar7().Person_1;
  // 08:30 UT in zone 3 with the summer flag: 11:30 on the clock, not 12:30.
  EXPECT_EQ((std::array{p.LocalHour, p.LocalMinute, p.UtHour, p.UtMinute}), (std::array{11, 30, 8, 30}));
}

TEST_F(OverlayTest, SolarReturnAgreesWithTheLibraryCrossing) {
  const std::string msk = chart_test::Place(37, 37, true, 55, 45, true);
  const std::string nyc = chart_test::Place(74, 0, false, 40, 43, true);
  const struct {
    const char* why;
    TInData person;
    int year;
  } cases[] = {
      {"an ordinary year", Moscow(), 2026},
      {"the birth year itself", Moscow(), 1990},
      {"a far year", Moscow(), 2050},
      // Equinox of 2000 at 07:35 UT: the natal Sun 0.2 degree either side
      // of 0 Aries still finds the return of the chosen year.
      {"Sun at 0.2 Aries", Person_At(20, 3, 2000, 12, 35, 0, msk, false), 2024},
      {"Sun at 359.8", Person_At(20, 3, 2000, 2, 35, 0, msk, false), 2024},
      {"west zone, late UT", Person_At(31, 12, 1985, 23, 50, -5, nyc, false), 2020},
  };
  for (const auto& c : cases) {
    Reset_Mainvar7();
    TMainvar7& v = Mainvar7();
    v.Settings = Default_Settings("Set_super.dat");
    v.Person_1 = c.person;
    ASSERT_TRUE(Compute_Solar_Return(v, year, c.year, error)) << c.why << ": " << error;
    const double natal_jd = c.person.DayNumber + kJulianDayOffset;
    const double sun = Library_Longitude(kSun, natal_jd);
    char serr[AS_MAXCH];
    const double start = swe_julday(c.year, c.person.LocalMonth, c.person.LocalDay, 0, SE_GREG_CAL);
    const double jd = swe_solcross_ut(sun, start - 5, SEFLG_SWIEPH, serr);
    ASSERT_GT(jd, 0) << serr;
    EXPECT_NEAR(v.Person_2.DayNumber + kJulianDayOffset, jd, kSecond) << c.why;
    EXPECT_DOUBLE_EQ(year.Solar_Year_Start, v.Person_2.DayNumber) << c.why;
    EXPECT_DOUBLE_EQ(year.Solar_Year_End - year.Solar_Year_Start, 365.0) << c.why;
    // The forecast date starts on the return's UT date.
    int d, m, y;
    double hours;
    swe_revjul(jd, SE_GREG_CAL, &y, &m, &d, &hours);
    EXPECT_EQ((std::array{year.Forecast_Day, year.Forecast_Month, year.Forecast_Year}), (std::array{d, m, y}))
        << c.why;
    EXPECT_TRUE(year.Charts_Computed);
    // The return chart's Sun is back on the natal Sun.
    EXPECT_LT(Arc_Diff(v.Points_2[0].Longitude, v.Points_1[0].Longitude), 1e-5) << c.why;
  }
  EXPECT_TRUE(notices.notices.empty());
}

// The forecast charts of one forecast date, each position checked against
// the library following the overlay's rules.
TEST_F(OverlayTest, ForecastChartsAgreeWithAnIndependentComputation) {
  TMainvar7& v = Mainvar7();
  ASSERT_TRUE(Compute_Solar_Return(v, year, 2026, error)) << error;
  const struct {
    int day, month, year;
  } dates[] = {{0, 0, 0}, {1, 1, 2027}, {14, 6, 2027}};
  for (const auto& date : dates) {
    if (date.day != 0) {
      year.Forecast_Day = date.day, year.Forecast_Month = date.month, year.Forecast_Year = date.year;
      ASSERT_TRUE(Compute_Superposition(v, year, error)) << error;
    }
    const std::string when = std::to_string(year.Forecast_Day) + "." + std::to_string(year.Forecast_Month);
    const double natal_jd = swe_julday(1990, 6, 15, 8.5, SE_GREG_CAL);
    char serr[AS_MAXCH];
    const double return_jd =
        swe_solcross_ut(Library_Longitude(kSun, natal_jd), swe_julday(2026, 6, 10, 0, SE_GREG_CAL), SEFLG_SWIEPH, serr);
    ASSERT_GT(return_jd, 0) << serr;
    // Directed: every natal entry moved by the age at the return in years.
    const double return_age = (return_jd - natal_jd) / 365.25;
    EXPECT_NEAR(year.Return_Age, return_age, 1e-6);
    for (int t = 1; t <= 10; ++t)
      EXPECT_NEAR(Arc_Diff(v.Points_3[t - 1].Longitude, Library_Longitude(t, natal_jd) + return_age), 0, 1e-5)
          << when << " directed " << t;
    for (int k = 1; k <= 12; ++k) {
      EXPECT_NEAR(Arc_Diff(v.Cusps_3[k], v.Cusps_1[k] + return_age), 0, 1e-9) << k;
      EXPECT_DOUBLE_EQ(v.Points_3[kVertexEntry + k].Longitude, v.Cusps_3[k]);
    }
    // The forecast moment: the forecast date at the UT clock time of the
    // return found (checked above against the library), in whole seconds.
    int ry, rm, rd;
    double rh;
    swe_revjul(v.Person_2.DayNumber + kJulianDayOffset, SE_GREG_CAL, &ry, &rm, &rd, &rh);
    const double secs = std::floor(rh * 3600.0 + 1e-6);
    const double forecast_jd =
        swe_julday(year.Forecast_Year, year.Forecast_Month, year.Forecast_Day, secs / 3600.0, SE_GREG_CAL);
    const double age = (forecast_jd - natal_jd) / 365.25;
    // Profected: thirty degrees a year; cusps from the profected MC.
    for (int t = 1; t <= 10; ++t)
      EXPECT_NEAR(Arc_Diff(v.Points_4[t - 1].Longitude, Library_Longitude(t, natal_jd) + 30.0 * age), 0, 1e-5)
          << when << " profected " << t;
    EXPECT_NEAR(Arc_Diff(v.Cusps_4[10], v.Points_1[kVertexEntry + 10].Longitude + 30.0 * age), 0, 1e-6);
    EXPECT_DOUBLE_EQ(v.Points_4[kVertexEntry + 1].Longitude, v.Cusps_4[1]);
    // Transits at the forecast moment.
    for (int t = 1; t <= 10; ++t)
      EXPECT_NEAR(Arc_Diff(v.Points_6[t - 1].Longitude, Library_Longitude(t, forecast_jd)), 0, 1e-6)
          << when << " transit " << t;
    // Progressed: the forecast date at the natal clock time without the
    // summer hour (11:30), a day of progression per year of age, added to
    // the natal UT moment and cut to the whole minute.
    const double clock_jd =
        swe_julday(year.Forecast_Year, year.Forecast_Month, year.Forecast_Day, 11.5, SE_GREG_CAL);
    const double days = (clock_jd - natal_jd) / 365.25;
    const double progressed_jd = std::floor((natal_jd + days - 0.5) * 1440.0 + 1e-7) / 1440.0 + 0.5;
    for (int t = 1; t <= 10; ++t)
      EXPECT_NEAR(Arc_Diff(v.Points_5[t - 1].Longitude, Library_Longitude(t, progressed_jd)), 0, 1e-6)
          << when << " progressed " << t;
    EXPECT_NEAR(v.Person_5.DayNumber + kJulianDayOffset, progressed_jd, 1e-7);
    EXPECT_EQ(year.Progression_Arc_Text, Progression_Arc_Text(days));
  }
  EXPECT_TRUE(notices.notices.empty());
}

TEST_F(OverlayTest, CrossMatricesUseOrbsThreeThreeAndOne) {
  TMainvar7& v = Mainvar7();
  ASSERT_TRUE(Compute_Solar_Return(v, year, 2026, error)) << error;
  // Over a year of forecast dates: every cell lies within its orb of the
  // angle it names, and the wider orbs are used where they apply.
  double widest[3] = {0, 0, 0};
  for (int month = 1; month <= 12; ++month) {
    year.Forecast_Day = 20, year.Forecast_Month = month, year.Forecast_Year = month >= 7 ? 2026 : 2027;
    ASSERT_TRUE(Compute_Superposition(v, year, error)) << error;
    const TChartPoints* rows[3] = {&v.Points_4, &v.Points_5, &v.Points_6};
    const TAspectMatrix* cells[3] = {&v.Aspects_4, &v.Aspects_5, &v.Aspects_6};
    const double orbs[3] = {3.0, 1.0, 3.0};
    for (int k = 0; k < 3; ++k) {
      for (int r = 0; r <= 42; ++r) {
        for (int c = 0; c <= 42; ++c) {
          const TAspectCell& cell = (*cells[k])[r][c];
          EXPECT_EQ(cell.Phase, 0u);
          if (cell.AspectIndex == kNoAspect) continue;
          const double dev = std::fabs(Arc_Diff((*rows[k])[r].Longitude, v.Points_1[c].Longitude) - cell.AspectIndex);
          EXPECT_LE(dev, orbs[k] + 1e-9) << k << " " << r << "," << c;
          widest[k] = std::max(widest[k], dev);
        }
      }
    }
  }
  EXPECT_GT(widest[0], 2.0);
  EXPECT_GT(widest[2], 2.0);
  EXPECT_GT(widest[1], 0.5);
}

TEST(CrossAspectAngles, FirstAngleWithinTheOrbInOrder) {
  const struct {
    double separation, orb;
    std::uint32_t code;
    const char* why;
  } cases[] = {
      {93.0, 3.0, 90, "3 degrees from a square: the orb is inclusive"},
      {93.0, 1.0, 255, "the same pair with the progression's orb"},
      {87.0, 3.0, 90, "the other side"},
      {33.0, 3.0, 30, "within 3 of 30 and of 36: the first in order"},
      {38.5, 3.0, 36, "within 3 of 36 and of 40"},
      {102.8, 3.0, 100, "within 3 of 100 and of 102: 100 comes first"},
      {52.0, 1.0, 51, "the septile is tried as 51 whole degrees"},
      {183.0, 3.0, 180, "a separation over 180 folds back"},
      {357.5, 3.0, 0, "a conjunction across 0 Aries"},
      {64.0, 3.0, 255, "nothing near 64"},
  };
  for (const auto& c : cases) {
    TChartPoints a{}, b{};
    a[5].Longitude = Norm_Angle(10.0 + c.separation);
    b[7].Longitude = 10.0;
    TAspectMatrix m;
    m[43][43] = TAspectCell{45, 3};
    m[5][43] = TAspectCell{45, 3};
    Cross_Aspect_Angles(a, b, m, c.orb);
    EXPECT_EQ(m[5][7].AspectIndex, c.code) << c.why;
    EXPECT_EQ(m[5][7].Phase, 0u) << c.why;
    // Row and column 43 are not written.
    EXPECT_EQ(m[43][43].AspectIndex, 45u);
    EXPECT_EQ(m[5][43].AspectIndex, 45u);
  }
  // An unavailable position forms no angle, even when it sits at 0.
  TChartPoints a{}, b{};
  a[0].Unavailable = true;
  TAspectMatrix m;
  Cross_Aspect_Angles(a, b, m, 3.0);
  EXPECT_EQ(m[0][0].AspectIndex, kNoAspect);
  EXPECT_EQ(m[1][0].AspectIndex, 0u);
}

TEST(OverlayArcTexts, DegreesSignsAndDays) {
  const struct {
    std::string got;
    const char* want;
  } cases[] = {
      {Arc_Degree_Text(36.5), "36°30’0”"},
      {Arc_Degree_Text(5.25), " 5°15’0”"},
      {Arc_Degree_Text(0.0), " 0°0’0”"},
      // Age under a year: no whole sign.
      {Profection_Arc_Text(0.5), "0зн  15°0’0”"},
      // A whole number of signs: a blank before the zero degrees.
      {Profection_Arc_Text(3.0), "3зн   0°0’0”"},
      // Past a full circle the arc starts again.
      {Profection_Arc_Text(12.5), "0зн  15°0’0”"},
      {Profection_Arc_Text(35.25), "11зн   7°30’0”"},
      {Progression_Arc_Text(2.75), "2д  18ч  0м  0с"},
      {Progression_Arc_Text(0.0625), "0д  1ч  30м  0с"},
      {Progression_Arc_Text(36.0), "36д  0ч  0м  0с"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(OverlaySteps, StepsStayInsideTheSolarYear) {
  TOverlayYear y;
  // Return at 03:00 UT on 10.06.2020.
  y.Solar_Year_Start = Date_To_Day(10, 6, 2020, 3, 0, 0);
  y.Solar_Year_End = y.Solar_Year_Start + 365.0;
  const TCalendarMoment end = Day_To_Date(y.Solar_Year_End);
  const TCalendarMoment twenty_before = Day_To_Date(y.Solar_Year_End - 20);
  const struct {
    TCalendarMoment from;
    bool forwards;
    int days;
    bool accepted;
    const char* to;
    const char* why;
  } cases[] = {
      {twenty_before, true, 30, false, "", "30 days from 20 days before the end"},
      {twenty_before, true, 10, true, "31.05.2021", "10 days from there"},
      {{11, 6, 2020}, false, 1, true, "10.06.2020", "back to noon of the return date, after the return"},
      {{10, 6, 2020}, false, 1, false, "", "before the return"},
      {{8, 6, 2021}, true, 1, true, "09.06.2021", "to the last noon inside the year"},
      {{9, 6, 2021}, true, 1, false, "", "noon after the end"},
      {{1, 1, 2021}, false, 30, true, "02.12.2020", "across the turn of the calendar year"},
  };
  EXPECT_EQ((std::array{end.Day, end.Month, end.Year}), (std::array{10, 6, 2021}));
  for (const auto& c : cases) {
    y.Forecast_Day = c.from.Day, y.Forecast_Month = c.from.Month, y.Forecast_Year = c.from.Year;
    TCalendarMoment next{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(Step_Forecast_Date(y, c.forwards, c.days, next), c.accepted) << c.why;
    if (!c.accepted) {
      EXPECT_EQ(next.Day, 1) << c.why;  // untouched
      continue;
    }
    std::string date, time;
    Date_To_Text(next.Day, next.Month, next.Year, next.Hour, next.Minute, next.Second, date, time);
    EXPECT_EQ(date, c.to) << c.why;
    EXPECT_EQ(time, "12:00:00") << c.why;
  }
  // A return moment after noon of its date: noon of that date lies before it.
  y.Solar_Year_Start = Date_To_Day(10, 6, 2020, 15, 0, 0);
  y.Forecast_Day = 11, y.Forecast_Month = 6, y.Forecast_Year = 2020;
  TCalendarMoment next;
  EXPECT_FALSE(Step_Forecast_Date(y, false, 1, next));
}

TEST_F(OverlayTest, RefusalsChangeNothing) {
  TMainvar7& v = Mainvar7();
  ASSERT_TRUE(Compute_Solar_Return(v, year, 2026, error)) << error;
  const TOverlayYear before = year;
  const double return_day = v.Person_2.DayNumber;
  const double progressed_sun = v.Points_5[0].Longitude;
  const struct {
    int house_system, year;
    const char* message_part;
  } cases[] = {
      {9, 2027, "неравнодомных"},
      {20, 2027, "неравнодомных"},
      {0, 1989, "раньше года рождения"},
      {0, 9000, "эфемерид"},
  };
  for (const auto& c : cases) {
    v.Settings.House_System = c.house_system;
    error.clear();
    EXPECT_FALSE(Compute_Solar_Return(v, year, c.year, error)) << c.year;
    EXPECT_NE(error.find(c.message_part), std::string::npos) << error;
    EXPECT_EQ(v.Person_2.DayNumber, return_day);
    EXPECT_EQ(year.Solar_Year_Start, before.Solar_Year_Start);
    EXPECT_EQ(year.Forecast_Year, before.Forecast_Year);
    EXPECT_EQ(v.Points_5[0].Longitude, progressed_sun);
  }
  // The forecast step alone refuses the equal house systems too.
  v.Settings.House_System = 9;
  year.Forecast_Day = 1, year.Forecast_Month = 1, year.Forecast_Year = 2027;
  EXPECT_FALSE(Compute_Superposition(v, year, error));
  EXPECT_EQ(v.Points_5[0].Longitude, progressed_sun);
}

TEST_F(OverlayTest, ProgressedMomentCarriesPastMidnight) {
  // Born 23:30 UT in London: an offset of some hours moves the progressed
  // moment into the next calendar day.
  TMainvar7& v = Mainvar7();
  v.Person_1 = Person_At(10, 1, 1980, 23, 30, 0, chart_test::Place(0, 7, false, 51, 30, true), false);
  ASSERT_TRUE(Compute_Solar_Return(v, year, 2000, error)) << error;
  year.Forecast_Day = 20, year.Forecast_Month = 7, year.Forecast_Year = 2000;
  ASSERT_TRUE(Compute_Superposition(v, year, error)) << error;
  const double natal_jd = swe_julday(1980, 1, 10, 23.5, SE_GREG_CAL);
  const double days = (swe_julday(2000, 7, 20, 23.5, SE_GREG_CAL) - natal_jd) / 365.25;
  ASSERT_GT(days - std::floor(days), 0.5 / 24);  // hours enough to pass midnight
  int y, m, d;
  double h;
  swe_revjul(natal_jd + days, SE_GREG_CAL, &y, &m, &d, &h);
  EXPECT_EQ((std::array{v.Person_5.UtDay, v.Person_5.UtMonth, v.Person_5.UtYear}), (std::array{d, m, y}));
  EXPECT_EQ(d, 10 + static_cast<int>(days) + 1);
  EXPECT_EQ(v.Person_5.UtHour, static_cast<int>(h));
  EXPECT_EQ(v.Person_5.UtSecond, 0);
}

TEST_F(OverlayTest, BirthYearWestOfGreenwichHasNoNegativeProgression) {
  // Born 02:00 local in zone -5 (07:00 UT): on the birth date the natal
  // clock time taken as UT lies five hours before the birth.
  TMainvar7& v = Mainvar7();
  v.Person_1 = Person_At(15, 6, 1990, 7, 0, -5, chart_test::Place(74, 0, false, 40, 43, true), false);
  ASSERT_EQ(v.Person_1.LocalDay, 15);
  ASSERT_TRUE(Compute_Solar_Return(v, year, 1990, error)) << error;
  // The whole text: a negative offset cut at zero reads no negative seconds.
  EXPECT_EQ(year.Progression_Arc_Text, "0д  0ч  0м  0с");
  EXPECT_NEAR(Arc_Diff(v.Points_5[1].Longitude, v.Points_1[1].Longitude), 0, 0.01);
  EXPECT_LT(std::fabs(year.Return_Age), 1e-6);
  EXPECT_EQ(year.Profection_Arc_Text.rfind("0зн  ", 0), 0u) << year.Profection_Arc_Text;
}

}  // namespace
