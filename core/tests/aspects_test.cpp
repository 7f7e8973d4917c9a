// Aspects of a pair, the orb modes, the single-chart and cross matrices.
#include "aspects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "chart_test_support.h"

using namespace chart_test;

namespace {

TAspectCell Pair(int i, int j, int k, double orb, double lon_i, double speed_i, double lon_j,
                 double speed_j) {
  TAspectCell cell;
  Aspect_Of_Pair(i, j, static_cast<std::uint32_t>(Aspect_Codes[k]), Aspect_Angles[k], orb, lon_i,
                 speed_i, lon_j, speed_j, cell);
  return cell;
}

// A matrix full of values that an earlier computation might have left.
TAspectMatrix Junk_Matrix() {
  TAspectMatrix m;
  for (auto& row : m)
    for (auto& cell : row) cell = {90, 0};
  return m;
}

}  // namespace

TEST(AspectOfPairTest, OrbAndPhase) {
  struct TCase {
    const char* what;
    int i, j, k;
    double orb, lon_i, speed_i, lon_j, speed_j;
    std::uint32_t code, phase;
  };
  const TCase cases[] = {
      // Septile: 51.2 apart, orb 0.2, the phase against the exact 51.4.
      {"septile widening", 1, 3, 5, 0.2, 10.0, 1.0, 61.2, 1.5, 51, kPhaseApplying},
      {"septile narrowing", 1, 3, 5, 0.2, 10.0, 1.5, 61.2, 1.0, 51, kPhaseSeparating},
      {"septile outside the orb", 1, 3, 5, 0.19, 10.0, 1.0, 61.2, 1.5, kNoAspect, kPhaseExact},
      // Past the angle: the separation growing is separating.
      {"square past, widening", 4, 6, 9, 3.0, 0.0, 0.0, 92.0, 0.5, 90, kPhaseSeparating},
      {"square past, closing", 4, 6, 9, 3.0, 0.0, 0.0, 92.0, -0.5, 90, kPhaseApplying},
      // Exactly at the angle: the phase stays as it was.
      {"exact", 4, 6, 13, 1.0, 10.0, 1.0, 130.0, 0.2, 120, kPhaseExact},
      // The boundary of the orb is included, also after rounding.
      {"boundary", 4, 6, 9, 0.1, 10.1, 0.0, 100.2, 0.0, 90, kPhaseSeparating},
      {"across 0 Aries", 4, 6, 0, 2.0, 359.0, 1.0, 0.5, 0.0, 0, kPhaseApplying},
      // The Moon by the degrees within the signs.
      {"Moon 10 Aries, 15 Gemini", 2, 5, 6, 6.0, 10.0, 13.0, 75.0, 0.5, 60, kPhaseApplying},
      {"Moon 20 Aries, 15 Gemini", 2, 5, 6, 6.0, 20.0, 13.0, 75.0, 0.5, 60, kPhaseSeparating},
      {"Moon second", 5, 2, 6, 6.0, 75.0, 0.5, 20.0, 13.0, 60, kPhaseSeparating},
      {"Moon same degree", 2, 5, 9, 1.0, 15.0, 13.0, 105.0, 0.5, 90, kPhaseExact},
  };
  for (const TCase& c : cases) {
    const TAspectCell cell = Pair(c.i, c.j, c.k, c.orb, c.lon_i, c.speed_i, c.lon_j, c.speed_j);
    EXPECT_EQ(cell.AspectIndex, c.code) << c.what;
    EXPECT_EQ(cell.Phase, c.phase) << c.what;
  }
}

TEST(AspectOfPairTest, OrbModes) {
  const struct {
    int mode;
    double single, cross;
  } cases[] = {{0, 5.0, 5.0}, {1, 10.0, 10.0}, {2, 2.0, 2.0}, {3, 8.0, 8.0}, {7, 5.0, 4.0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Combined_Orb(2.0, 8.0, c.mode, 5.0), c.single) << c.mode;
    EXPECT_EQ(Combined_Orb(2.0, 8.0, c.mode, 4.0), c.cross) << c.mode;
  }
}

TEST(AspectMatrixTest, FirstAspectInOrderMirroredWithEmptyDiagonal) {
  // Orb mode "sum" with orbs of 8: two points 15 apart form a conjunction,
  // not a semi-sextile.
  const TChartSettings sum = Uniform_Orbs(8.0, 1);
  TChartPoints p = Points_At({{0, 0.0}, {1, 15.0}, {2, 200.0}, {42, 290.0}});
  for (int e = 3; e <= 41; ++e) p[e].Longitude = 100.0 + e * 0.01;  // out of the way
  TAspectMatrix m = Junk_Matrix();
  Aspect_Matrix(p, sum, m);
  EXPECT_EQ(m[0][1].AspectIndex, 0u);
  EXPECT_EQ(m[1][0].AspectIndex, 0u);
  EXPECT_EQ(m[1][0].Phase, m[0][1].Phase);
  EXPECT_EQ(m[0][42].AspectIndex, 60u);  // 70 apart: the sextile comes before the quintile
  for (int e = 0; e <= 42; ++e) EXPECT_EQ(m[e][e].AspectIndex, kNoAspect) << e;
  // Row and column 43 are not written.
  EXPECT_EQ(m[43][0].AspectIndex, 90u);
  EXPECT_EQ(m[0][43].AspectIndex, 90u);
  for (int r = 0; r <= 42; ++r)
    for (int c = 0; c <= 42; ++c) {
      ASSERT_EQ(m[r][c].AspectIndex, m[c][r].AspectIndex);
      ASSERT_EQ(m[r][c].Phase, m[c][r].Phase);
    }

  // Each point's own orbs, combined as the mode says.
  TChartSettings own = Uniform_Orbs(0.0, 0);
  own.Orbs[1][9] = 6.0;  // Sun, square
  own.Orbs[2][9] = 2.0;  // Moon, square
  p = Points_At({{0, 0.0}, {1, 94.0}});
  for (int e = 2; e <= 42; ++e) p[e].Longitude = 200.0 + e;
  Aspect_Matrix(p, own, m);
  EXPECT_EQ(m[0][1].AspectIndex, 90u);  // mean 4
  own.Orb_Mode = 2;                     // smaller: 2
  Aspect_Matrix(p, own, m);
  EXPECT_EQ(m[0][1].AspectIndex, kNoAspect);
  EXPECT_EQ(m[0][1].Phase, kPhaseExact);
  own.Orb_Mode = 9;  // unknown mode: orb 5
  Aspect_Matrix(p, own, m);
  EXPECT_EQ(m[0][1].AspectIndex, 90u);
}

TEST(AspectMatrixTest, UnavailablePointsFormNoAspect) {
  TChartPoints p = Points_At({{0, 10.0}, {1, 10.0}, {2, 10.0}});
  p[1].Unavailable = true;
  TAspectMatrix m = Junk_Matrix();
  Aspect_Matrix(p, Uniform_Orbs(5.0), m);
  EXPECT_EQ(m[0][2].AspectIndex, 0u);
  for (int e = 0; e <= 42; ++e) {
    EXPECT_EQ(m[1][e].AspectIndex, kNoAspect) << e;
    EXPECT_EQ(m[e][1].AspectIndex, kNoAspect) << e;
  }
}

TEST(CrossAspectMatrixTest, RowsOfChartAColumnsOfChartB) {
  const TChartPoints a = Points_At({{0, 0.0}, {1, 10.0}});
  TChartPoints b = Points_At({{0, 120.0}, {1, 70.0}});
  for (int e = 2; e <= 42; ++e) b[e].Longitude = 300.0;
  TChartSettings s = Uniform_Orbs(0.0, 9);  // unknown mode: orb 4
  TAspectMatrix m = Junk_Matrix();
  Cross_Aspect_Matrix(a, b, s, m);
  EXPECT_EQ(m[0][0].AspectIndex, 120u);  // Sun A trine Sun B
  EXPECT_EQ(m[0][1].AspectIndex, 72u);   // Sun A 70 from Moon B: quintile within 4
  EXPECT_EQ(m[1][0].AspectIndex, 108u);  // Moon A 110 from Sun B: 108 within 4
  EXPECT_EQ(m[1][0].Phase, kPhaseSeparating);  // Moon at 10 > Sun B at 0 in its sign
  // Chart B's Moon (point 2) decides the phase too: 10 in its sign against 0.
  EXPECT_EQ(m[0][1].Phase, kPhaseSeparating);
  // Not mirrored: Sun A with Moon B is another pair than Moon A with Sun B.
  EXPECT_NE(m[0][1].AspectIndex, m[1][0].AspectIndex);
  EXPECT_EQ(m[43][43].AspectIndex, 90u);  // not written
  // Unavailable points of either chart form nothing.
  b[0].Unavailable = true;
  Cross_Aspect_Matrix(a, b, s, m);
  EXPECT_EQ(m[0][0].AspectIndex, kNoAspect);
  EXPECT_EQ(m[1][0].AspectIndex, kNoAspect);
}

TEST(CrossAspectMatrixTest, FixedOrbOneTriesEveryAspect) {
  const TChartPoints a = Points_At({{0, 0.0}, {3, 0.0}});
  TChartPoints b = Points_At({{0, 5.0}, {3, 101.9}});
  for (int e = 4; e <= 42; ++e) b[e].Longitude = 200.0 + e * 0.5;
  TAspectMatrix m = Junk_Matrix();
  // With wide orbs the ordinary cross matrix finds the conjunction and the
  // centagon first; the fixed orb ignores the settings.
  Cross_Aspect_Matrix(a, b, Uniform_Orbs(10.0), m);
  EXPECT_EQ(m[0][0].AspectIndex, 0u);
  EXPECT_EQ(m[3][3].AspectIndex, 100u);
  Cross_Aspect_Matrix_Orb_1(a, b, m);
  EXPECT_EQ(m[0][0].AspectIndex, kNoAspect);
  EXPECT_EQ(m[3][3].AspectIndex, 102u);  // 0.9 from 102.8
  EXPECT_EQ(m[3][0].AspectIndex, kNoAspect);
  EXPECT_EQ(m[43][43].AspectIndex, 90u);
}

namespace {

// The matrices by their plain definition: for each pair, the 18 aspects
// tried in order with the pair's combined orb, the first within it counts;
// its phase by the rule as written (the Moon by the degrees within the
// sign; any other pair by the separation a tenth of a day later, ties
// applying when the angle lies above the separation and separating when
// below; exactly at the angle the phase stays).
double Plain_Separation(double a, double b) {
  double s = std::fabs(a - b);
  if (s > 180.0) s = std::fabs(s - 360.0);
  return s;
}

double Plain_Degree_In_Sign(double lon) {
  while (lon >= 30.0) lon -= 30.0;
  return lon;
}

TAspectCell Plain_Pair(int i, int j, const TChartPoint& a, const TChartPoint& b,
                       const TChartSettings& settings, double other) {
  TAspectCell cell{kNoAspect, kPhaseExact};
  if (a.Unavailable || b.Unavailable) return cell;
  const double s = Plain_Separation(a.Longitude, b.Longitude);
  for (int k = 0; k < kAspectCount; ++k) {
    const double orb = Combined_Orb(settings.Orbs[i][k], settings.Orbs[j][k], settings.Orb_Mode,
                                    other);
    const double angle = Aspect_Angles[k];
    if (std::fabs(s - angle) > orb + kBoundaryTolerance) continue;
    cell.AspectIndex = static_cast<std::uint32_t>(Aspect_Codes[k]);
    if (i == kMoonPointNumber || j == kMoonPointNumber) {
      const double moon = Plain_Degree_In_Sign(i == kMoonPointNumber ? a.Longitude : b.Longitude);
      const double other_point =
          Plain_Degree_In_Sign(i == kMoonPointNumber ? b.Longitude : a.Longitude);
      if (moon < other_point) cell.Phase = kPhaseApplying;
      if (moon > other_point) cell.Phase = kPhaseSeparating;
    } else if (!(std::fabs(s - angle) <= kBoundaryTolerance)) {
      const double later =
          Plain_Separation(a.Longitude + 0.1 * a.Speed, b.Longitude + 0.1 * b.Speed);
      const double d = std::fabs(s - angle), d_later = std::fabs(later - angle);
      if (angle > s)
        cell.Phase = d < d_later ? kPhaseSeparating : kPhaseApplying;
      else
        cell.Phase = d > d_later ? kPhaseApplying : kPhaseSeparating;
    }
    break;
  }
  return cell;
}

// Random charts whose points often stand exactly at an aspect's boundary
// from another point, with random orbs per point and aspect.
struct TRandomCharts {
  std::mt19937 rng{33};
  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(rng);
  }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

  TChartSettings Settings(int mode) {
    TChartSettings s;
    s.Orb_Mode = mode;
    const double widest = Pick(2) == 0 ? 3.0 : 12.0;
    for (int p = 1; p <= 44; ++p)
      for (int k = 0; k < kAspectCount; ++k) s.Orbs[p][k] = std::round(Uniform(0, widest) * 10) / 10;
    // Now and then an orb of nothing, below nothing, or not a number (which
    // every separation passes).
    s.Orbs[1 + Pick(43)][Pick(kAspectCount)] = 0.0;
    s.Orbs[1 + Pick(43)][Pick(kAspectCount)] = -1.0;
    if (Pick(5) == 0) s.Orbs[1 + Pick(43)][Pick(kAspectCount)] = std::nan("");
    return s;
  }

  TChartPoints Points(const TChartSettings& s, const TChartPoints* other) {
    TChartPoints p{};
    for (int e = 0; e <= 42; ++e) {
      // Cusps stand still: pairs of them tie a tenth of a day later.
      p[e].Speed = Pick(4) == 0 ? 0.0 : Uniform(-1.0, 14.0);
      const int kind = Pick(6);
      if (kind == 0 && e > 0) {
        // On the boundary of a random aspect from an earlier point (or a
        // point of the other chart), inside or just outside it.
        const int from = other ? Pick(43) : Pick(e);
        const int k = Pick(kAspectCount);
        const double orb = Combined_Orb(s.Orbs[from + 1][k], s.Orbs[e + 1][k], s.Orb_Mode,
                                        other ? 4.0 : 5.0);
        const double shift = Pick(3) == 0 ? 2e-9 : (Pick(2) == 0 ? 0.0 : -2e-9);
        const double base = (other ? (*other)[from] : p[from]).Longitude;
        const double sign = Pick(2) == 0 ? 1.0 : -1.0;
        double lon = base + sign * (Aspect_Angles[k] + orb + shift);
        if (lon < 0.0) lon += 360.0;
        if (lon >= 360.0) lon -= 360.0;
        p[e].Longitude = lon;
      } else if (kind == 1) {
        p[e].Longitude = Pick(2) == 0 ? 0.0 : std::nextafter(360.0, 0.0);
      } else {
        p[e].Longitude = Uniform(0.0, 360.0);
      }
      p[e].Unavailable = Pick(25) == 0;
    }
    // Now and then a longitude outside 0..360, as an unchecked input gives.
    if (Pick(4) == 0) p[Pick(43)].Longitude = Pick(2) == 0 ? -0.4 : 725.0;
    return p;
  }
};

}  // namespace

TEST(AspectMatrixTest, SameAsTryingEveryAspectInOrder) {
  TRandomCharts random;
  for (const int mode : {0, 1, 2, 3, 6}) {
    for (int trial = 0; trial < 60; ++trial) {
      const TChartSettings s = random.Settings(mode);
      const TChartPoints a = random.Points(s, nullptr);
      const TChartPoints b = random.Points(s, &a);
      TAspectMatrix own = Junk_Matrix(), cross = Junk_Matrix();
      Aspect_Matrix(a, s, own);
      Cross_Aspect_Matrix(a, b, s, cross);
      for (int i = 0; i <= 43; ++i)
        for (int j = 0; j <= 43; ++j) {
          TAspectCell want_own = i == 43 || j == 43 ? TAspectCell{90, 0}
                                 : i == j           ? TAspectCell{kNoAspect, kPhaseExact}
                                                    : Plain_Pair(std::min(i, j) + 1, std::max(i, j) + 1,
                                                                 a[std::min(i, j)], a[std::max(i, j)], s, 5.0);
          const TAspectCell want_cross = i == 43 || j == 43 ? TAspectCell{90, 0}
                                                           : Plain_Pair(i + 1, j + 1, a[i], b[j], s, 4.0);
          ASSERT_EQ(own[i][j].AspectIndex, want_own.AspectIndex)
              << "mode " << mode << " trial " << trial << " " << i << "-" << j;
          ASSERT_EQ(own[i][j].Phase, want_own.Phase) << "mode " << mode << " " << i << "-" << j;
          ASSERT_EQ(cross[i][j].AspectIndex, want_cross.AspectIndex)
              << "mode " << mode << " trial " << trial << " " << i << "-" << j;
          ASSERT_EQ(cross[i][j].Phase, want_cross.Phase) << "mode " << mode << " " << i << "-" << j;
        }
    }
  }
}

// Entry numbers of the points named in the score cases.
namespace {
constexpr int kSun = 0, kMoon = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5, kSaturn = 6,
              kUranus = 7, kPoseidon = 29, kVertex = 30, kCusp1 = 31;
}  // namespace

TEST(AspectScoresTest, FavourableAddTenseSubtractConjunctionByNature) {
  struct TPair {
    int a, b;
    std::uint32_t code;
  };
  struct TScore {
    int entry, score;
  };
  struct TCase {
    const char* what;
    std::vector<TPair> pairs;
    std::vector<TScore> scores;
  };
  const TCase cases[] = {
      {"favourable aspects add", {{kSun, kMoon, 30}, {kSun, kMercury, 60}, {kSun, kUranus, 120}},
       {{kSun, 3}, {kMoon, 1}, {kMercury, 1}, {kUranus, 1}}},
      {"tense aspects subtract", {{kMoon, kMercury, 45}, {kMoon, kUranus, 90}, {kMoon, kPoseidon, 180}},
       {{kMoon, -3}, {kMercury, -1}, {kUranus, -1}, {kPoseidon, -1}}},
      {"favourable and tense cancel", {{kSun, kMoon, 120}, {kSun, kMercury, 90}},
       {{kSun, 0}, {kMoon, 1}, {kMercury, -1}}},
      // A conjunction takes the nature of the other point, so the two
      // points of one conjunction may score differently.
      {"conjunction with a benefic adds", {{kSun, kVenus, 0}, {kMoon, kJupiter, 0}},
       {{kSun, 1}, {kMoon, 1}, {kVenus, 0}, {kJupiter, 0}}},
      {"conjunction with a malefic subtracts", {{kSun, kMars, 0}, {kMoon, kSaturn, 0}},
       {{kSun, -1}, {kMoon, -1}, {kMars, 0}, {kSaturn, 0}}},
      {"benefic conjunct malefic", {{kVenus, kMars, 0}, {kJupiter, kSaturn, 0}},
       {{kVenus, -1}, {kMars, 1}, {kJupiter, -1}, {kSaturn, 1}}},
      {"other aspects count nothing",
       {{kSun, kMoon, 36}, {kSun, kMercury, 72}, {kSun, kUranus, 135}, {kSun, kPoseidon, 150},
        {kMoon, kMercury, 51}, {kMoon, kUranus, 0}},
       {{kSun, 0}, {kMoon, 0}, {kMercury, 0}, {kUranus, 0}}},
      {"the Vertex and the cusps count nothing", {{kSun, kVertex, 120}, {kSun, kCusp1, 90}, {kMars, kCusp1, 0}},
       {{kSun, 0}, {kMars, 0}, {kVertex, 0}, {kCusp1, 0}}},
      {"the last of the thirty points is scored", {{kPoseidon, kSaturn, 0}, {kPoseidon, kSun, 60}},
       {{kPoseidon, 0}, {kSun, 1}, {kSaturn, 0}}},
  };
  for (const TCase& c : cases) {
    TAspectMatrix m{};
    for (const TPair& p : c.pairs) {
      m[static_cast<std::size_t>(p.a)][static_cast<std::size_t>(p.b)].AspectIndex = p.code;
      m[static_cast<std::size_t>(p.b)][static_cast<std::size_t>(p.a)].AspectIndex = p.code;
    }
    // Scores of an earlier chart must not survive.
    TChartPoints points{};
    for (auto& point : points) point.AspectScore = 77;
    Aspect_Scores(m, points);
    for (const TScore& s : c.scores)
      EXPECT_EQ(points[static_cast<std::size_t>(s.entry)].AspectScore, s.score) << c.what << ", entry " << s.entry;
    for (int e = kVertex; e < kChartEntries; ++e)
      EXPECT_EQ(points[static_cast<std::size_t>(e)].AspectScore, 0) << c.what << ", entry " << e;
    int untouched = 0;
    for (int e = 0; e < kVertex; ++e) {
      bool named = false;
      for (const TScore& s : c.scores) named = named || s.entry == e;
      if (!named) untouched += points[static_cast<std::size_t>(e)].AspectScore != 0;
    }
    EXPECT_EQ(untouched, 0) << c.what << ": a point without aspects scored";
  }
}
