// Fixed-star conjunctions: the catalogue texts, precession, orbs by class,
// row order and the clearing of the whole table.
#include "stars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "chart_test_support.h"
#include "text_codec.h"
#include "time_angles.h"

using namespace chart_test;

namespace {

// A chart with every entry 0..42 far from any star (entries parked at a
// gap of the catalogue) except the given ones.
TChartPoints Chart_With(std::initializer_list<std::pair<int, double>> entries) {
  TChartPoints p{};
  for (int e = 0; e <= 42; ++e) p[e].Longitude = 5.0;  // no star within 3 degrees of 5
  for (const auto& [e, lon] : entries) p[static_cast<std::size_t>(e)].Longitude = lon;
  return p;
}

TInData Year(int year) {
  TInData person;
  person.LocalYear = year;
  return person;
}

int Rows_Used(const TStarTable& t) {
  int n = 0;
  while (n < kStarRows && t[n + 1][1] != " ") ++n;
  return n;
}

double Lon(int deg, int min) { return deg + min / 60.0; }

}  // namespace

TEST(StarCatalogueTest, TextsInTheirColumns) {
  for (int n = 1; n <= kStarCount; ++n) {
    EXPECT_EQ(Utf8_Length(Star_Text(n)), 57u) << n;
    EXPECT_EQ(Star_Records[n - 1].Number, n);
  }
  EXPECT_EQ(Star_Text(1), std::string("Денеб-Кейтос") + std::string(3 + 1, ' ') + "бета Кита" +
                              std::string(9 + 1, ' ') + "2" + "  " + "Сатурн" +
                              std::string(9 + 2, ' ') + " 1");
  EXPECT_EQ(Star_Text(73), std::string("Шеат") + std::string(11 + 1, ' ') + "бета Пегаса" +
                               std::string(7 + 1, ' ') + "2" + "  " + "Сатурн" +
                               std::string(9 + 2, ' ') + "73");
  // The second letter of star 54's name is a Latin e.
  EXPECT_EQ(Star_Text(54).substr(0, 3), "С" "e");
  EXPECT_EQ(Star_Records[48].Name, "Спика");
  EXPECT_EQ(Star_Records[48].Deg, 203);
  EXPECT_EQ(Star_Records[48].Min, 8);
  EXPECT_EQ(Star_Records[48].AnnualSec, 47);
  EXPECT_EQ(Star_Records[34].Name, "Сертан (Ахубес)");
  EXPECT_EQ(Star_Records[31].Rulers, "Солнце- Марс");
}

TEST(StarConjunctionsTest, SpicaPrecessedToTheChartYear) {
  TStarTable t;
  // 1950: Spica at 203°08'; Arcturus (203°32', class 1) is within 0.5
  // too and follows in star order.
  Star_Conjunctions(Chart_With({{0, Lon(203, 8)}}), Year(1950), t);
  ASSERT_EQ(Rows_Used(t), 2);
  EXPECT_EQ(t[2][4], "Арктур         ");
  EXPECT_EQ(t[2][1], "Солнце");
  EXPECT_EQ(t[1][1], "Солнце");
  EXPECT_EQ(t[1][4], "Спика          ");
  EXPECT_EQ(t[1][5], "альфа Девы        ");
  EXPECT_EQ(t[1][6], "1");
  EXPECT_EQ(t[1][7], "Венера-Марс    ");
  EXPECT_EQ(t[1][8], "49");
  EXPECT_EQ(t[1][9], "1");
  std::string short_text, long_text;
  Lon_To_Zodiac_Text(Lon(203, 8), short_text, long_text);
  EXPECT_EQ(t[1][2], long_text);
  EXPECT_EQ(t[1][3], long_text);

  // 2010: the star is at 203°55'; a point must lie within 0.5 of it.
  const double star = Star_Longitude(49, 2010);
  EXPECT_NEAR(star, Lon(203, 55), 1.0 / 60.0);
  Star_Conjunctions(Chart_With({{2, star - 0.5}}), Year(2010), t);
  EXPECT_EQ(Rows_Used(t), 1);
  EXPECT_EQ(t[1][1], "Меркурий");
  EXPECT_EQ(t[1][9], "3");
  Star_Conjunctions(Chart_With({{2, star - 0.51}}), Year(2010), t);
  EXPECT_EQ(Rows_Used(t), 0);
  Star_Conjunctions(Chart_With({{2, Lon(203, 8)}}), Year(2010), t);
  EXPECT_EQ(Rows_Used(t), 0);
}

TEST(StarConjunctionsTest, OrbByMagnitudeClassBoundaryIncluded) {
  // Batenkaitos (class 3, orb 0.2) at 21°17' in 1950.
  const double star = Lon(21, 17);
  const struct {
    double offset;
    int rows;
  } cases[] = {{0.2, 1}, {-0.2, 1}, {0.21, 0}, {0.0, 1}};
  for (const auto& c : cases) {
    TStarTable t;
    Star_Conjunctions(Chart_With({{5, star + c.offset}}), Year(1950), t);
    EXPECT_EQ(Rows_Used(t), c.rows) << c.offset;
  }
}

TEST(StarConjunctionsTest, RowsByPointThenStarCuspsAndVertexIncluded) {
  // Ясли (126°34', class 6) and Сев. Аселлус (126°50', class 5): a point at
  // 126°42' is within 0.2 of both.
  TStarTable t;
  Star_Conjunctions(Chart_With({{kVertexEntry, Lon(126, 42)}, {1, Lon(69, 5)},
                                {kFirstCuspEntry + 9, Lon(249, 3)}}),
                    Year(1950), t);
  ASSERT_EQ(Rows_Used(t), 4);
  EXPECT_EQ(t[1][1], "Луна");
  EXPECT_EQ(t[1][4], "Альдебаран     ");
  EXPECT_EQ(t[2][1], "Вертекс");
  EXPECT_EQ(t[2][8], "31");
  EXPECT_EQ(t[2][9], "31");
  EXPECT_EQ(t[3][1], "Вертекс");
  EXPECT_EQ(t[3][8], "32");
  EXPECT_EQ(t[4][1], "Куспид X дома");
  EXPECT_EQ(t[4][4], "Антарес        ");
  EXPECT_EQ(t[4][9], "41");
}

TEST(StarConjunctionsTest, AcrossZeroAriesAndNormalisedLongitudes) {
  // Scheat (class 2, orb 0.33) at 358°43' in 1950, 44" a year: at 359.80
  // in 2039, 0.3 from a point at 0.1.
  const double star = Star_Longitude(73, 2039);
  EXPECT_NEAR(star, 359.80, 0.01);
  TStarTable t;
  Star_Conjunctions(Chart_With({{0, 0.1}}), Year(2039), t);
  EXPECT_EQ(Rows_Used(t), 1);
  Star_Conjunctions(Chart_With({{0, 0.2}}), Year(2039), t);
  EXPECT_EQ(Rows_Used(t), 0);
  // By 2100 the star has passed 0 Aries: its longitude and text stay in
  // 0..360.
  const double later = Star_Longitude(73, 2100);
  EXPECT_GE(later, 0.0);
  EXPECT_LT(later, 1.0);
  Star_Conjunctions(Chart_With({{0, later}}), Year(2100), t);
  ASSERT_EQ(Rows_Used(t), 1);
  std::string short_text, long_text;
  Lon_To_Zodiac_Text(later, short_text, long_text);
  EXPECT_EQ(t[1][3], long_text);
}

TEST(StarConjunctionsTest, EveryRowClearedAndAtMostEighty) {
  // Every entry at 126°42': two stars each, 86 conjunctions; 80 are kept.
  TChartPoints all{};
  for (int e = 0; e <= 42; ++e) all[e].Longitude = Lon(126, 42);
  TStarTable t;
  Star_Conjunctions(all, Year(1950), t);
  EXPECT_EQ(Rows_Used(t), 80);
  EXPECT_EQ(t[80][9], "40");
  EXPECT_EQ(t[80][8], "32");
  // A later chart with one conjunction (Regulus) leaves no row of the
  // earlier one.
  Star_Conjunctions(Chart_With({{0, Lon(149, 8)}}), Year(1950), t);
  EXPECT_EQ(Rows_Used(t), 1);
  for (int row = 2; row <= kStarRows; ++row)
    for (int col = 1; col <= 9; ++col) ASSERT_EQ(t[row][col], " ") << row << " " << col;
  // Unavailable points are not tested.
  TChartPoints p = Chart_With({{0, Lon(149, 8)}});
  p[0].Unavailable = true;
  Star_Conjunctions(p, Year(1950), t);
  EXPECT_EQ(Rows_Used(t), 0);
}

TEST(StarConjunctionsTest, SameAsTestingEveryPointAgainstEveryStar) {
  // Random charts, many points on the edge of a star's orb (just inside
  // or just outside, across 0 Aries too), some unavailable or outside
  // 0..360; each row must be the pair that the plain search over all points
  // and all stars in table order gives, with the same texts.
  std::mt19937 rng(73);
  auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(rng);
  };
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  for (int trial = 0; trial < 300; ++trial) {
    const int year = 1 + pick(3000);
    TChartPoints p{};
    for (int e = 0; e <= 42; ++e) {
      const int s = pick(kStarCount);
      const double reach = Star_Class_Orbs[Star_Records[s].MagClass] + kBoundaryTolerance;
      switch (pick(4)) {
        case 0:
        case 1: {
          const double shift = pick(2) == 0 ? -2e-10 : 2e-10;
          p[e].Longitude = Norm_Angle(Star_Longitude(s + 1, year) +
                                      (pick(2) == 0 ? -1.0 : 1.0) * (reach + shift));
          break;
        }
        case 2: p[e].Longitude = uniform(0.0, 360.0); break;
        default: p[e].Longitude = pick(2) == 0 ? uniform(-2.0, 0.0) : uniform(358.0, 362.0);
      }
      p[e].Unavailable = pick(20) == 0;
    }
    std::vector<std::pair<int, int>> want;  // point number, star number
    for (int e = 0; e <= 42 && want.size() < kStarRows; ++e) {
      if (p[e].Unavailable) continue;
      for (int s = 1; s <= kStarCount && want.size() < kStarRows; ++s) {
        double d = std::fabs(p[e].Longitude - Star_Longitude(s, year));
        if (d > 180.0) d = 360.0 - d;
        if (d <= Star_Class_Orbs[Star_Records[s - 1].MagClass] + kBoundaryTolerance)
          want.emplace_back(e + 1, s);
      }
    }
    TStarTable t;
    Star_Conjunctions(p, Year(year), t);
    ASSERT_EQ(Rows_Used(t), static_cast<int>(want.size())) << "trial " << trial;
    std::string short_text, long_text;
    for (std::size_t r = 0; r < want.size(); ++r) {
      const auto [point, star] = want[r];
      const TStarRow& row = t[r + 1];
      ASSERT_EQ(row[9], std::to_string(point)) << "trial " << trial << " row " << r + 1;
      ASSERT_EQ(std::stoi(row[8]), star) << "trial " << trial << " row " << r + 1;
      EXPECT_EQ(row[1], Point_Names[static_cast<std::size_t>(point - 1)]);
      Lon_To_Zodiac_Text(Star_Longitude(star, year), short_text, long_text);
      EXPECT_EQ(row[3], long_text);
      const std::string text(Star_Text(star));
      EXPECT_EQ(row[4] + " " + row[5] + " " + row[6] + "  " + row[7] + "  " + row[8], text);
    }
  }
}
