// The lunations of a year and the lunar days of a lunation: every lunar day
// begins at a real moonrise, the list covers the lunation, and beyond the
// polar circle a run of dates without moonrise lengthens a lunar day.
#include "lunar_days.h"

#include <gtest/gtest.h>

#include <cmath>

#include "time_angles.h"

namespace {

std::string Date_Of(double x) {
  std::string d, t;
  Day_To_Date_Text(x, d, t);
  return d;
}

// True when `moment` is the moonrise of its own UT date, to the minute below.
bool Is_Moonrise_Of_Its_Date(double moment, double lon, double lat) {
  const TCalendarMoment c = Day_To_Date(moment + 1e-7);
  double found = 0;
  return Moonrise_Moment(c.Day, c.Month, c.Year, lon, lat, found) && std::fabs(found - moment) < 1e-6;
}

}  // namespace

TEST(LunationTableTest, FourteenLunationsFromTheOneInProgress) {
  for (const int year : {1900, 1987, 2024, 2100}) {
    const TLunationTable t = Build_Lunation_Table(year);
    const double jan1 = Date_To_Day(1, 1, year, 0, 0, 0);
    EXPECT_LT(t.New_Moon_Table[0], jan1 + 1.5) << year;
    EXPECT_GT(t.New_Moon_Table[1], jan1) << year;
    for (int n = 0; n < kLunationsListed; ++n) {
      const double length = t.New_Moon_Table[static_cast<std::size_t>(n + 1)] - t.New_Moon_Table[static_cast<std::size_t>(n)];
      EXPECT_GT(length, 29.2) << year << " " << n;
      EXPECT_LT(length, 29.9) << year << " " << n;
      EXPECT_DOUBLE_EQ(t.Phases[static_cast<std::size_t>(n)].New_Moon, t.New_Moon_Table[static_cast<std::size_t>(n)]);
    }
  }
  // 2024: the lunation in progress on 1 January began with the new moon of
  // 12.12.2023; rows list the four dates in UT.
  const std::string text = Lunation_Table_Text(Build_Lunation_Table(2024));
  EXPECT_EQ(text.substr(0, 2), "\n\n");
  EXPECT_NE(text.find(" Лун.месяц  Новолуние   Перв.четверть   Полнолуние     Третья четверть\n\n"),
            std::string::npos);
  EXPECT_NE(text.find("     1      12.12.2023    19.12.2023     27.12.2023     04.01.2024\n"), std::string::npos);
  EXPECT_NE(text.find("    14      " + Date_Of(Build_Lunation_Table(2024).New_Moon_Table[13])), std::string::npos);
}

TEST(LunarDaysTest, EachDayBeginsAtAMoonrise) {
  const struct {
    double lon, lat, zone;
  } places[] = {{37.62, 55.75, 3}, {2.35, 48.85, 1}, {360 - 74.0, 40.7, -5}, {151.2, -33.9, 10}, {0, 0, 0}};
  for (const auto& p : places)
    for (const int year : {1950, 2024}) {
      const TLunationTable t = Build_Lunation_Table(year);
      for (int n = 0; n < kLunationsListed; n += 3) {
        const double start = t.New_Moon_Table[static_cast<std::size_t>(n)];
        const double end = t.New_Moon_Table[static_cast<std::size_t>(n + 1)];
        const TLunarDays days = Build_Lunar_Days(start, end, p.lon, p.lat, p.zone);
        ASSERT_GE(days.Count, 27) << p.lat << " " << year << " " << n;
        ASSERT_LE(days.Count, 29);
        EXPECT_GE(days.Entries[0].Start, start);
        EXPECT_LT(days.Entries[0].Start, start + 1.1);
        for (int j = 0; j <= days.Count; ++j) {
          const TLunarDayEntry& e = days.Entries[static_cast<std::size_t>(j)];
          EXPECT_TRUE(Is_Moonrise_Of_Its_Date(e.Start, p.lon, p.lat)) << Date_Of(e.Start);
          EXPECT_DOUBLE_EQ(e.LocalStart, e.Start + p.zone / 24.0);
          if (j > 0) EXPECT_GT(e.Start, days.Entries[static_cast<std::size_t>(j - 1)].Start + 0.9);
          // Every listed day begins at least a day before the next new moon;
          // the last one ends at the first moonrise after that.
          if (j < days.Count) EXPECT_LE(e.Start + 1, end);
        }
        EXPECT_GT(days.Entries[static_cast<std::size_t>(days.Count)].Start + 1, end);
      }
    }
}

// A date without moonrise inside the lunation begins no lunar day: the day
// before it runs on to the moonrise of the following date.
TEST(LunarDaysTest, DateWithoutMoonriseIsSkipped) {
  const double lon = 37.62, lat = 55.75;
  const TLunationTable t = Build_Lunation_Table(2024);
  int skipped = 0;
  for (int n = 0; n < kLunationsListed; ++n) {
    const TLunarDays days = Build_Lunar_Days(t.New_Moon_Table[static_cast<std::size_t>(n)],
                                             t.New_Moon_Table[static_cast<std::size_t>(n + 1)], lon, lat, 3);
    for (int j = 1; j <= days.Count; ++j) {
      const double a = days.Entries[static_cast<std::size_t>(j - 1)].Start;
      const double b = days.Entries[static_cast<std::size_t>(j)].Start;
      // Dates strictly between the two beginnings have no moonrise.
      const double first = std::floor(a - 0.5) + 1.5, last = std::floor(b - 0.5) + 0.5;
      for (double d = first; d < last; d += 1) {
        const TCalendarMoment c = Day_To_Date(d);
        double moment = 0;
        EXPECT_FALSE(Moonrise_Moment(c.Day, c.Month, c.Year, lon, lat, moment)) << Date_Of(d);
        ++skipped;
      }
    }
  }
  EXPECT_GE(skipped, 10);
}

// Beyond the polar circle the Moon stays below the horizon for days: a lunar
// day runs on to the next real moonrise, never to a moment that is none.
TEST(LunarDaysTest, PolarLunarDaysEndAtRealMoonrises) {
  const double lon = 18.95, lat = 69.65;  // Tromsø
  int long_days = 0;
  for (const int year : {2006, 2025}) {
    const TLunationTable t = Build_Lunation_Table(year);
    for (int n = 0; n < kLunationsListed; ++n) {
      const double end = t.New_Moon_Table[static_cast<std::size_t>(n + 1)];
      const TLunarDays days = Build_Lunar_Days(t.New_Moon_Table[static_cast<std::size_t>(n)], end, lon, lat, 1);
      ASSERT_GE(days.Count, 1);
      for (int j = 0; j <= days.Count; ++j) {
        const double s = days.Entries[static_cast<std::size_t>(j)].Start;
        EXPECT_TRUE(Is_Moonrise_Of_Its_Date(s, lon, lat)) << year << " lunation " << n + 1 << " " << Date_Of(s);
        if (j > 0 && s - days.Entries[static_cast<std::size_t>(j - 1)].Start > 2.5) ++long_days;
      }
    }
  }
  EXPECT_GT(long_days, 0);
}
