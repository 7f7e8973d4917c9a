// House strength rows on hand-made charts.
#include "house_strength.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Cusp h in sign h (Aries rising), every point without a house, no aspect.
struct TStrengthChart {
  TChartPoints points{};
  TCuspSigns signs{};
  TAspectMatrix aspects{};
  TInData person;
  TStrengthChart() {
    for (int h = 1; h <= 12; ++h) signs[h] = static_cast<std::uint8_t>(h);
    person.Sex = "M";
  }
  // Aspect code between two entries, both ways.
  void Aspect(int entry_a, int entry_b, std::uint32_t code) {
    aspects[entry_a][entry_b].AspectIndex = code;
    aspects[entry_b][entry_a].AspectIndex = code;
  }
  // Every pair of entries 0..42 in the same aspect (the diagonal stays empty).
  void All_Aspects(std::uint32_t code) {
    for (int r = 0; r <= 42; ++r)
      for (int c = 0; c <= 42; ++c) aspects[r][c].AspectIndex = r == c ? kNoAspect : code;
  }
  THouseScores Score() const {
    THouseScores s;
    for (auto& row : s) row.fill(-1);  // what an earlier chart might have left
    House_Strength(points, signs, aspects, person, s);
    return s;
  }
};

constexpr int kCusp1 = kFirstCuspEntry;  // entry of cusp 1

void Expect_Totals(const THouseScores& s) {
  for (int col = 0; col < 12; ++col) {
    int sum = 0;
    for (int row = 0; row <= 15; ++row) sum += s[row][col];
    EXPECT_EQ(s[16][col], sum) << "house " << col + 1;
    for (int row = 17; row <= 19; ++row) EXPECT_EQ(s[row][col], 0);
  }
}

}  // namespace

TEST(HouseStrengthTest, MarsRisingInAries) {
  TStrengthChart c;
  c.points[4].House = 1;        // Mars in house 1
  c.Aspect(kCusp1, 4, 0);       // conjunct the ascendant
  const THouseScores s = c.Score();
  EXPECT_EQ(s[0][0], 5);   // Mars in the house
  EXPECT_EQ(s[11][0], 6);  // cusp with the sign's ruler: conjunction
  EXPECT_EQ(s[13][0], 6);  // cusp with the house's natural ruler (Mars again)
  EXPECT_EQ(s[15][0], 4);  // cusp with a planet in the house
  EXPECT_EQ(s[4][0], 0);   // Mars with itself: the empty diagonal
  EXPECT_EQ(s[16][0], 21);
  for (int col = 1; col < 12; ++col) EXPECT_EQ(s[16][col], 0) << col;
  Expect_Totals(s);
}

TEST(HouseStrengthTest, HousesWithoutCoRulersScoreOnlyInTheirRows) {
  TStrengthChart c;
  c.All_Aspects(120);
  for (int t = 1; t <= 10; ++t) c.points[t - 1].House = t;  // one planet per house
  const THouseScores s = c.Score();
  const int only_rows[] = {0, 2, 4, 9, 11, 13, 15};
  for (int h : {1, 2, 3, 4, 5, 6, 7, 9, 10}) {
    for (int row = 0; row <= 15; ++row) {
      const bool allowed = std::find(std::begin(only_rows), std::end(only_rows), row) !=
                           std::end(only_rows);
      if (!allowed) EXPECT_EQ(s[row][h - 1], 0) << "house " << h << " row " << row;
    }
    EXPECT_GT(s[16][h - 1], 0) << h;
  }
  // Scorpio on cusp 8: ruler Pluto, co-ruler Mars; rows of the co-rulers
  // score there. Weak aspects weigh less than strong ones.
  EXPECT_EQ(s[1][7], 4);  // Pluto trine Mars
  EXPECT_EQ(s[3][7], 5);
  c.All_Aspects(150);
  const THouseScores w = c.Score();
  EXPECT_EQ(w[1][7], 3);
  EXPECT_EQ(w[3][7], 4);
  c.All_Aspects(51);  // the septile weighs nothing
  EXPECT_EQ(c.Score()[1][7], 0);
  Expect_Totals(s);
}

TEST(HouseStrengthTest, SexWeighsTheLuminaries) {
  TStrengthChart c;
  c.All_Aspects(90);
  c.points[0].House = 3;  // Sun
  c.points[1].House = 7;  // Moon
  c.points[4].House = 3;
  const THouseScores man = c.Score();
  c.person.Sex = "F";
  const THouseScores woman = c.Score();
  for (int row = 0; row <= 19; ++row)
    for (int col = 0; col < 12; ++col) {
      int diff = 0;
      if ((row == 0 || row == 16) && col == 2) diff = 1;   // Sun: 6 for a man, 5 for a woman
      if ((row == 0 || row == 16) && col == 6) diff = -1;  // Moon: 5 and 6
      EXPECT_EQ(man[row][col] - woman[row][col], diff) << row << " " << col;
    }
  c.person.Sex = "m";  // neither
  const THouseScores other = c.Score();
  EXPECT_EQ(other[0][2], 5);  // Mars only
  EXPECT_EQ(other[0][6], 0);
}

TEST(HouseStrengthTest, ScoresTheChartItIsGiven) {
  TStrengthChart c;
  c.points[4].House = 1;
  c.Aspect(kCusp1, 4, 0);
  const THouseScores expected = c.Score();
  // The globals hold another chart: they do not enter.
  Reset_Mainvar7();
  for (auto& row : Mainvar7().Aspects_1)
    for (auto& cell : row) cell.AspectIndex = 120;
  Mainvar7().Person_1.Sex = "F";
  EXPECT_EQ(c.Score(), expected);
  Reset_Mainvar7();
}

TEST(HouseStrengthTest, TotalsBeyondAByte) {
  TStrengthChart c;
  c.All_Aspects(0);
  for (int e : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 16, 17}) c.points[e].House = 8;
  const THouseScores s = c.Score();
  EXPECT_EQ(s[16][7], 61 + 4 + 5 + 45 + 4 + 36 + 3 + 45 + 36 + 6 + 5 + 6 + 5 + 40);
  EXPECT_GT(s[16][7], 255);
  Expect_Totals(s);
}

TEST(HouseStrengthTest, NoCuspSignsNoScores) {
  TStrengthChart c;
  c.All_Aspects(0);
  for (int e = 0; e < 10; ++e) c.points[e].House = 1;
  c.signs.fill(0);  // houses refused
  const THouseScores s = c.Score();
  for (const auto& row : s)
    for (int v : row) ASSERT_EQ(v, 0);
}

// Row 3 (index 2): the aspect of the ruler of the cusp's sign with the
// house's natural ruler. With cusp h in sign h the two are one point, so
// the row needs a chart rising in another sign: Cancer rising puts the
// Moon (ruler of Cancer) against Mars (natural ruler of house 1), and
// Capricorn on cusp 7 puts Saturn against Venus (natural ruler of house 7).
TEST(HouseStrengthTest, SignRulerWithTheNaturalRulerOfAnotherSign) {
  constexpr int kMoon = 1, kVenus = 3, kMars = 4, kSaturn = 6;
  struct TCase {
    std::uint32_t code;
    int weight;  // strong 5, weak 4, others nothing
  };
  const TCase cases[] = {{120, 5}, {90, 5}, {0, 5}, {180, 5}, {72, 5},
                         {45, 4},  {150, 4}, {30, 4}, {135, 4}, {51, 0}, {102, 0}};
  for (const TCase& k : cases) {
    TStrengthChart c;
    for (int h = 1; h <= 12; ++h) c.signs[h] = static_cast<std::uint8_t>((h + 2) % 12 + 1);
    ASSERT_EQ(c.signs[1], 4);
    ASSERT_EQ(c.signs[7], 10);
    c.Aspect(kMoon, kMars, k.code);
    c.Aspect(kSaturn, kVenus, k.code);
    const THouseScores s = c.Score();
    EXPECT_EQ(s[2][0], k.weight) << "house 1, aspect " << k.code;
    EXPECT_EQ(s[2][6], k.weight) << "house 7, aspect " << k.code;
    // Nothing else of houses 1 and 7 involves these pairs.
    EXPECT_EQ(s[16][0], k.weight) << k.code;
    EXPECT_EQ(s[16][6], k.weight) << k.code;
    Expect_Totals(s);
  }
}
