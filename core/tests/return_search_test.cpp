// The return searches against the library's crossing routines, the return
// record's moment fields and header line, the year field and the return
// chart with its house arrays.
#include "return_search.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "aspects.h"
#include "chart.h"
#include "chart_houses.h"
#include "crossing.h"
#include "positions.h"
#include "time_angles.h"

namespace {

// One second expressed in days, the unit of the day numbers; it is the tolerance for comparing a
// found moment with the library's own crossing.
constexpr double kSecond = 1.0 / 86400.0;

// Every test using this fixture points the ephemeris library at the build's data folder first, so
// positions and crossings read the same files.
class ReturnSearchTest : public ::testing::Test {
 protected:
  void SetUp() override { Set_Ephemeris_Path(ORVALIS_EPHE_DIR); }
};

// A birth to the minute, with a label that failure messages print to tell the cases apart.
struct Birth {
  int day, month, year, hour, minute;
  const char* why;
};
// Births with the Sun (or Moon) on either side of 0 Aries, a 29 February
// birthday, the ends of the year.
const Birth kBirths[] = {
    {20, 3, 2012, 4, 0, "Sun just before 0 Aries"},
    {20, 3, 2012, 7, 0, "Sun just after 0 Aries"},
    {21, 3, 1950, 4, 30, "Sun a few minutes before the equinox"},
    {29, 2, 1964, 7, 30, "29 February"},
    {1, 1, 1900, 0, 0, "first day of 1900"},
    {31, 12, 1999, 23, 59, "last minute of 1999"},
    {23, 9, 1990, 14, 0, "autumn equinox"},
};

// Longitude alone is enough for the return searches. If the ephemeris call fails, the failure is
// recorded without stopping the test.
double Longitude(int type, double x) {
  double lon = 0, speed = 0;
  EXPECT_TRUE(Point_Longitude(type, x, lon, speed));
  return lon;
}

// For each birth, the solar return of every fourth year from 1900 to 2100 is found and checked
// against the library's Sun crossing.
TEST_F(ReturnSearchTest, SolarReturnOfEveryYearAgreesWithTheLibrary) {
  for (const Birth& b : kBirths) {
    const double birth = Date_To_Day(b.day, b.month, b.year, b.hour, b.minute, 0);
    const double natal = Longitude(kSun, birth);
    for (int year = 1900; year <= 2100; year += 4) {
      const TReturnSearch r = Find_Solar_Return(natal, b.day, b.month, year);
      ASSERT_TRUE(r.Found) << b.why << " " << year << " " << r.Error;
      const double start = Date_To_Day(b.day, b.month, year, 12, 13, 14);
      char serr[AS_MAXCH];
      // The library search starts four days before the birthday, so the first crossing it finds is
      // that year's return. kJulianDayOffset turns the program's day number into the library's
      // Julian day.
      const double jd = swe_solcross_ut(natal, start + kJulianDayOffset - 4, SEFLG_SWIEPH, serr);
      ASSERT_GT(jd, 0) << serr;
      EXPECT_NEAR(r.X + kJulianDayOffset, jd, kSecond) << b.why << " " << year;
      // The return of the chosen year: next to the birthday.
      EXPECT_LT(std::fabs(r.X - start), 3.0) << b.why << " " << year;
      // Calls counts ephemeris evaluations, so this bounds how many the search may spend on one
      // return.
      EXPECT_LE(r.Calls, 10) << b.why << " " << year;
    }
  }
}

// For each birth, every tenth year from 1900 to 2100: the list row i must be the i-th Moon
// crossing after 1 January. The rows are numbered from 1.
TEST_F(ReturnSearchTest, LunarListHoldsEveryReturnOfTheYear) {
  for (const Birth& b : kBirths) {
    const double natal = Longitude(kMoon, Date_To_Day(b.day, b.month, b.year, b.hour, b.minute, 0));
    for (int year = 1900; year <= 2100; year += 10) {
      TLunarReturns rows;
      const TReturnSearch r = List_Lunar_Returns(natal, year, rows);
      ASSERT_TRUE(r.Found) << r.Error;
      const double jan1 = Date_To_Day(1, 1, year, 0, 0, 0);
      const double next_jan1 = Date_To_Day(1, 1, year + 1, 0, 0, 0);
      char serr[AS_MAXCH];
      double after = jan1 + kJulianDayOffset;
      for (int i = 1; i <= kLunarRows; ++i) {
        const double jd = swe_mooncross_ut(natal, after, SEFLG_SWIEPH, serr);
        ASSERT_GT(jd, 0) << serr;
        ASSERT_TRUE(rows[i].Filled);
        EXPECT_EQ(rows[i].Number, i);
        EXPECT_NEAR(rows[i].X + kJulianDayOffset, jd, kSecond) << b.why << " " << year << " #" << i;
        const TCalendarMoment m = Day_To_Date(rows[i].X);
        EXPECT_EQ(rows[i].Day, m.Day);
        EXPECT_EQ(rows[i].Month, m.Month);
        EXPECT_EQ(rows[i].Year, m.Year);
        EXPECT_EQ(rows[i].DateText.size(), 10u);
        // The next library search starts one day after the crossing just found. The Moon takes
        // about 27 days to come back to a longitude, so this neither finds the same return again
        // nor skips the next one.
        after = jd + 1;
      }
      // The list starts in its own year, not in the last days of the year before.
      EXPECT_GE(rows[1].X, jan1);
      EXPECT_EQ(rows[1].Year, year);
      // The next return after the list lies in the next year.
      const double beyond = swe_mooncross_ut(natal, rows[kLunarRows].X + kJulianDayOffset + 1,
                                             SEFLG_SWIEPH, serr);
      EXPECT_GE(beyond - kJulianDayOffset, next_jan1) << b.why << " " << year;
      // Far fewer steps than a fortieth of the difference a pass.
      EXPECT_LE(r.Calls, 14 * 8) << b.why << " " << year;
    }
  }
}

// Starting a single search from the listed date, rather than from its exact moment, must still
// land on that row's crossing within a second.
TEST_F(ReturnSearchTest, PickedLunarReturnIsRefinedFromNoonOfItsDate) {
  for (const Birth& b : kBirths) {
    const double natal = Longitude(kMoon, Date_To_Day(b.day, b.month, b.year, b.hour, b.minute, 0));
    TLunarReturns rows;
    ASSERT_TRUE(List_Lunar_Returns(natal, 2026, rows).Found);
    for (int i = 1; i <= kLunarRows; ++i) {
      // The start is 12:13:14 on the row's calendar date, so the search has to find the crossing
      // by itself.
      const double start = Date_To_Day(rows[i].Day, rows[i].Month, rows[i].Year, 12, 13, 14);
      const TReturnSearch r = Find_Lunar_Return(natal, start);
      ASSERT_TRUE(r.Found) << r.Error;
      EXPECT_NEAR(r.X, rows[i].X, kSecond) << b.why << " #" << i;
    }
  }
}

// Years 9000 and -9000 lie outside the ephemeris files. When the lunar list is refused, row 1
// stays unfilled and its date text is a single space.
TEST_F(ReturnSearchTest, YearsOutsideTheEphemerisAreRefused) {
  TReturnSearch r = Find_Solar_Return(100.0, 5, 5, 9000);
  EXPECT_FALSE(r.Found);
  EXPECT_NE(r.Error.find("эфемерид"), std::string::npos) << r.Error;
  TLunarReturns rows;
  r = List_Lunar_Returns(100.0, -9000, rows);
  EXPECT_FALSE(r.Found);
  EXPECT_FALSE(r.Error.empty());
  EXPECT_FALSE(rows[1].Filled);
  EXPECT_EQ(rows[1].DateText, " ");
  EXPECT_FALSE(Find_Lunar_Return(100.0, Date_To_Day(1, 1, 9000, 0, 0, 0)).Found);
}

// The moment is 22:30:15.5 universal time on 7 November 2026. With ZoneHours 3 the local time is
// 01:30:15 on 8 November, and the summer flag adds one more hour, giving 02:30:15.
TEST(ReturnRecord, MomentFields) {
  TInData rec;
  rec.PersonName = "Иванова";
  rec.Sex = "F";
  rec.PlaceName = "Москва";
  rec.ZoneHours = 3;
  // Half a second in: the texts truncate to whole seconds.
  const double x = Date_To_Day(7, 11, 2026, 22, 30, 15) + 0.5 / 86400;
  struct Case {
    bool summer;
    const char* local_date;
    const char* local_time;
  } const cases[] = {{false, "08.11.2026", "01:30:15"}, {true, "08.11.2026", "02:30:15"}};
  for (const Case& c : cases) {
    // Setting the moment overwrites only the moment fields; the name and the sex given above must
    // come through unchanged.
    Set_Return_Moment(rec, x, c.summer);
    EXPECT_DOUBLE_EQ(rec.DayNumber, x);
    EXPECT_EQ(rec.DateText, "07.11.2026");
    EXPECT_EQ(rec.TimeText, "22:30:15");
    EXPECT_EQ(rec.SeasonFlag, std::string(c.summer ? kSummerFlag : kStandardFlag));
    std::string d, t;
    Date_To_Text(rec.LocalDay, rec.LocalMonth, rec.LocalYear, rec.LocalHour, rec.LocalMinute,
                 rec.LocalSecond, d, t);
    EXPECT_EQ(d, c.local_date);
    EXPECT_EQ(t, c.local_time);
    EXPECT_EQ(rec.Sex, "F");  // the person's own
    EXPECT_EQ(rec.PersonName, "Иванова");
  }
}

// The birth year 1961 is the lowest year accepted, so 1961 passes and 1960 fails. Surrounding
// spaces are accepted. Fractions, empty text, words, a number too large for an int and trailing
// characters all fail.
TEST(ReturnRecord, YearFieldIsAnIntegerNotBeforeBirth) {
  struct Case {
    const char* text;
    bool ok;
    int year;
    const char* error_part;
  } const cases[] = {
      {"2026", true, 2026, ""},        {" 1961 ", true, 1961, ""},
      {"1960", false, 0, "рождения"},  {"20.5", false, 0, "целым"},
      {"", false, 0, "целым"},         {"две тысячи", false, 0, "целым"},
      {"99999999999", false, 0, "целым"}, {"2026x", false, 0, "целым"},
  };
  for (const Case& c : cases) {
    int year = -1;
    std::string error;
    // The field's label is passed in so that the error message can name the field.
    EXPECT_EQ(Parse_Return_Year(c.text, 1961, "Год лунара", year, error), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(year, c.year);
    } else {
      EXPECT_NE(error.find("Год лунара"), std::string::npos) << error;
      EXPECT_NE(error.find(c.error_part), std::string::npos) << error;
      // On failure the output year is left as the caller set it.
      EXPECT_EQ(year, -1);
    }
  }
}

// The natal chart goes into Charts[2], and the test then reads its points from Points_2. The
// return chart built from Person_1 fills Points_1 and Cusps_1.
TEST_F(ReturnSearchTest, ReturnChartKeepsThePersonsSexAndFillsTheHouseArrays) {
  TMainvar7 g;
  g.Settings.House_System = 0;
  TInData natal;
  natal.Coords = " 37°37’ВД  55°45’СШ";
  natal.DayNumber = Date_To_Day(12, 4, 1961, 6, 7, 0);
  natal.Sex = "F";
  ASSERT_TRUE(Compute_Chart(natal, 0, g.Settings, g.Charts[2]));
  g.Person_1 = natal;
  // The natal longitude of point 0 drives the solar return search, so at the found moment point 0
  // of the return must sit there again.
  const TReturnSearch r = Find_Solar_Return(g.Points_2[0].Longitude, 12, 4, 2026);
  ASSERT_TRUE(r.Found);
  Set_Return_Moment(g.Person_1, r.X, false);
  ASSERT_TRUE(Compute_Return_Chart(g));
  EXPECT_EQ(g.Person_1.Sex, "F");
  EXPECT_NEAR(g.Points_1[0].Longitude, g.Points_2[0].Longitude, 1e-5);
  // Aspects_3 holds the cross aspects between the return points and the natal points over all 43
  // by 43 pairs.
  TAspectMatrix cross{};
  Cross_Aspect_Matrix(g.Points_1, g.Points_2, cross);
  for (int i = 0; i < 43; ++i)
    for (int j = 0; j < 43; ++j) EXPECT_EQ(g.Aspects_3[i][j].AspectIndex, cross[i][j].AspectIndex);
  // Return_Houses places the return points in the return's own cusps. Return_Natal_Houses places
  // them in the natal cusps.
  THouseNumbers own{}, natal_frame{};
  Houses_Of_Points(g.Points_1, g.Cusps_1, own);
  Houses_Of_Points(g.Points_1, g.Cusps_2, natal_frame);
  EXPECT_EQ(g.Return_Houses, own);
  EXPECT_EQ(g.Return_Natal_Houses, natal_frame);
  // The house strength weighs by the person's sex: as the chart computed
  // directly for a woman, not as for a man.
  TMainvar7 w = g;
  Compute_Chart(g.Person_1, 0, w.Settings, w.Charts[1]);
  // Scores are compared whole, so any house weighed differently for the other sex would show.
  EXPECT_EQ(g.House_Scores_1, w.House_Scores_1);
}

// Beyond the polar circle the house system is refused. A return cast there
// still gives its points their natal houses; a natal chart cast there gives
// them none; a return cast south of it has its own houses whatever the
// natal chart has.
TEST_F(ReturnSearchTest, HousesOfTheReturnPointsWhereEitherChartHasNone) {
  // Murmansk, at 68°58' north, lies beyond the polar circle, where house system 0 is refused;
  // Moscow, at 55°45', lies south of it.
  const std::string moscow = " 37°37’ВД  55°45’СШ", murmansk = " 33°05’ВД  68°58’СШ";
  struct Case {
    const std::string* natal_place;
    const std::string* return_place;
    bool return_houses, natal_houses;
  } const cases[] = {
      {&moscow, &murmansk, false, true},
      {&murmansk, &murmansk, false, false},
      {&murmansk, &moscow, true, false},
      {&moscow, &moscow, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.natal_place + " /" + *c.return_place);
    TMainvar7 g;
    g.Settings.House_System = 0;
    TInData natal;
    natal.Coords = *c.natal_place;
    natal.DayNumber = Date_To_Day(12, 4, 1961, 6, 7, 0);
    // Compute_Chart reports whether the chart got houses, so for Murmansk it returns false.
    EXPECT_EQ(Compute_Chart(natal, 0, g.Settings, g.Charts[2]), c.natal_houses);
    g.Person_1 = natal;
    g.Person_1.Coords = *c.return_place;
    const TReturnSearch r = Find_Solar_Return(g.Points_2[0].Longitude, 12, 4, 2026);
    ASSERT_TRUE(r.Found);
    Set_Return_Moment(g.Person_1, r.X, false);
    // Houses from an earlier return must not survive.
    g.Return_Houses.fill(5);
    g.Return_Natal_Houses.fill(5);
    // The return chart likewise reports whether the return got its own houses. The 5s written just
    // above must be replaced either way, by real houses or by 0.
    EXPECT_EQ(Compute_Return_Chart(g), c.return_houses);
    for (int e = 0; e < 30; ++e) {
      if (e == 16 || e == 17) continue;  // the lots need the return's cusps
      SCOPED_TRACE(e);
      EXPECT_EQ(g.Return_Houses[e] != 0, c.return_houses);
      // House 0 means no house: a natal chart without cusps gives the return points no natal
      // house.
      EXPECT_EQ(g.Return_Natal_Houses[e], c.natal_houses ? House_Of_Lon(g.Cusps_2, g.Points_1[e].Longitude) : 0);
      EXPECT_EQ(g.Return_Natal_Houses[e] != 0, c.natal_houses);
    }
  }
}

}  // namespace
