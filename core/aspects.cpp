#include "aspects.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <type_traits>

#include "time_angles.h"

double Combined_Orb(double orb_a, double orb_b, int mode, double other) {
  switch (mode) {
    case 0: return (orb_a + orb_b) / 2.0;
    case 1: return orb_a + orb_b;
    case 2: return std::min(orb_a, orb_b);
    case 3: return std::max(orb_a, orb_b);
    default: return other;
  }
}

namespace {

constexpr int kLastEntry = 42;  // entries 0..42 take part

// The separation of two longitudes, 0..180 for longitudes within 0..360:
// the nearer way round (the same as taking 360 less a separation over 180,
// written so that it compiles without a branch).
double Separation(double a, double b) {
  const double s = std::fabs(a - b);
  return std::min(s, std::fabs(s - 360.0));
}

// Degree within the sign, as the phase rule of the Moon takes it.
double Degree_In_Sign(double lon) {
  while (lon >= 30.0) lon -= 30.0;
  return lon;
}

void Clear(TAspectMatrix& m) {
  for (int r = 0; r <= kLastEntry; ++r)
    for (int c = 0; c <= kLastEntry; ++c) m[r][c] = TAspectCell{kNoAspect, kPhaseExact};
}

// Sets the phase of an aspect found at separation s.
inline void Set_Phase(int i, int j, double angle, double s, double lon_i, double speed_i,
                      double lon_j, double speed_j, TAspectCell& cell) {
  if (i == kMoonPointNumber || j == kMoonPointNumber) {
    const double moon = Degree_In_Sign(i == kMoonPointNumber ? lon_i : lon_j);
    const double other = Degree_In_Sign(i == kMoonPointNumber ? lon_j : lon_i);
    if (moon < other) cell.Phase = kPhaseApplying;
    if (moon > other) cell.Phase = kPhaseSeparating;
    return;
  }
  // Chosen without branches: which way a pair moves is as good as random.
  const double later = Separation(lon_i + 0.1 * speed_i, lon_j + 0.1 * speed_j);
  const double d = std::fabs(s - angle);
  const double d_later = std::fabs(later - angle);
  const bool applying = angle > s ? !(d < d_later) : d > d_later;
  const bool exact = d <= kBoundaryTolerance;  // exact: phase unchanged
  const std::uint32_t moved = applying ? kPhaseApplying : kPhaseSeparating;
  cell.Phase = exact ? cell.Phase : moved;
}

// The aspects a pair may form, found without trying all 18: the separations
// 0..180 fall into whole-degree buckets, and each bucket lists the aspects
// whose widest orb over all the entries reaches into it. Only those are
// tried, each with the pair's own combined orb, and the first in order that
// the pair forms counts, as if all 18 had been tried in order. Every bucket
// lists the same number of them (the rest are fillers that never count), so
// the test of a pair runs without branches on the data until an aspect is
// known to be found.
class TAspectFinder {
 public:
  TAspectFinder(const TChartSettings& settings, double other) : settings_(settings), other_(other) {
    // The widest orb of each aspect over the point numbers 1..43: the mean,
    // the smaller and the larger of two orbs never exceed it, the sum never
    // exceeds twice it.
    std::array<double, kAspectCount> widest{};
    widest.fill(-std::numeric_limits<double>::infinity());
    for (int p = 1; p <= kLastEntry + 1; ++p)
      for (int k = 0; k < kAspectCount; ++k) {
        const double orb = settings.Orbs[p][k];
        // An orb that is not a number passes every test: the aspect is
        // tried at every separation.
        widest[k] = std::isnan(orb) ? std::numeric_limits<double>::infinity()
                                    : std::max(widest[k], orb);
      }
    std::array<std::uint32_t, kBuckets> sets{};
    for (int k = 0; k < kAspectCount; ++k) {
      double reach = other;
      switch (settings.Orb_Mode) {
        case 0:
        case 2:
        case 3: reach = widest[k]; break;
        case 1: reach = 2.0 * widest[k]; break;
        default: break;
      }
      // A margin far above the rounding of the test keeps every aspect that
      // the test could accept.
      reach += kBoundaryTolerance + 1e-6;
      if (reach < 0.0) continue;
      const double low = std::max(0.0, Aspect_Angles[k] - reach);
      const double high = std::min(180.0, Aspect_Angles[k] + reach);
      for (int b = static_cast<int>(low); b <= static_cast<int>(high); ++b) sets[b] |= 1u << k;
    }
    for (const std::uint32_t set : sets) longest_ = std::max(longest_, std::popcount(set));
    for (std::size_t b = 0; b < kBuckets; ++b) {
      int n = 0;
      for (std::uint32_t m = sets[b]; m != 0; m &= m - 1, ++n) {
        const int k = std::countr_zero(m);
        index_[b][n] = static_cast<std::uint8_t>(k);
        bit_[b][n] = 1u << k;
      }
      for (; n < longest_; ++n) {
        index_[b][n] = 0;
        bit_[b][n] = 0;
      }
    }
  }

  // The first aspect that points a and b (point numbers i, j) form within
  // their combined orb, with its phase, into `cell`. Mode is the settings'
  // orb mode, fixed when compiled so that the loop has no branch on it.
  template <int Mode>
  void Find(int i, int j, const TChartPoint& a, const TChartPoint& b, TAspectCell& cell) const {
    if (a.Unavailable || b.Unavailable) return;
    const double s = Separation(a.Longitude, b.Longitude);
    const std::array<double, kAspectCount>& orbs_a = settings_.Orbs[i];
    const std::array<double, kAspectCount>& orbs_b = settings_.Orbs[j];
    const auto within = [&](int k) {
      const double orb = Combined_Orb(orbs_a[k], orbs_b[k], Mode, other_);
      return !(std::fabs(s - Aspect_Angles[k]) > orb + kBoundaryTolerance);
    };
    std::uint32_t hits = 0;
    if (s >= 0.0 && s <= 180.0) {
      const auto b_index = static_cast<std::size_t>(s);
      const std::uint8_t* index = index_[b_index].data();
      const std::uint32_t* bit = bit_[b_index].data();
      for (int n = 0; n < longest_; ++n)
        hits |= bit[n] & (0u - static_cast<std::uint32_t>(within(index[n])));
    } else {
      // Longitudes outside 0..360: every aspect is tried.
      for (int k = 0; k < kAspectCount; ++k) hits |= static_cast<std::uint32_t>(within(k)) << k;
    }
    if (hits == 0) return;
    const int k = std::countr_zero(hits);
    cell.AspectIndex = static_cast<std::uint32_t>(Aspect_Codes[k]);
    Set_Phase(i, j, Aspect_Angles[k], s, a.Longitude, a.Speed, b.Longitude, b.Speed, cell);
  }

  // Calls `fill` with the finder of the settings' orb mode: any mode other
  // than 0..3 takes the fixed orb.
  template <typename TFill>
  void With_Mode(TFill&& fill) const {
    switch (settings_.Orb_Mode) {
      case 0: fill(std::integral_constant<int, 0>{}); break;
      case 1: fill(std::integral_constant<int, 1>{}); break;
      case 2: fill(std::integral_constant<int, 2>{}); break;
      case 3: fill(std::integral_constant<int, 3>{}); break;
      default: fill(std::integral_constant<int, -1>{}); break;
    }
  }

 private:
  static constexpr std::size_t kBuckets = 181;  // separations 0..180 by whole degrees
  const TChartSettings& settings_;
  double other_;
  int longest_ = 0;  // the most aspects listed in any bucket
  // Per bucket the listed aspects, then fillers (aspect 0 with no bit) up
  // to the longest list; what follows is never read.
  std::array<std::array<std::uint8_t, kAspectCount>, kBuckets> index_;
  std::array<std::array<std::uint32_t, kAspectCount>, kBuckets> bit_;
};

}  // namespace

bool Aspect_Of_Pair(int i, int j, std::uint32_t code, double angle, double orb, double lon_i,
                    double speed_i, double lon_j, double speed_j, TAspectCell& cell) {
  const double s = Separation(lon_i, lon_j);
  if (std::fabs(s - angle) > orb + kBoundaryTolerance) return false;
  cell.AspectIndex = code;
  Set_Phase(i, j, angle, s, lon_i, speed_i, lon_j, speed_j, cell);
  return true;
}

void Aspect_Matrix(const TChartPoints& points, const TChartSettings& settings,
                   TAspectMatrix& matrix) {
  const TAspectFinder finder(settings, 5.0);
  finder.With_Mode([&](auto mode) {
    for (int i = 1; i <= kLastEntry + 1; ++i) {
      matrix[i - 1][i - 1] = TAspectCell{kNoAspect, kPhaseExact};
      for (int j = i + 1; j <= kLastEntry + 1; ++j) {
        TAspectCell cell{kNoAspect, kPhaseExact};
        finder.Find<decltype(mode)::value>(i, j, points[i - 1], points[j - 1], cell);
        matrix[i - 1][j - 1] = cell;
        matrix[j - 1][i - 1] = cell;
      }
    }
  });
}

void Aspect_Matrix(const TChartPoints& points, TAspectMatrix& matrix) {
  Aspect_Matrix(points, Mainvar7().Settings, matrix);
}

void Cross_Aspect_Matrix(const TChartPoints& points_a, const TChartPoints& points_b,
                         const TChartSettings& settings, TAspectMatrix& matrix) {
  Clear(matrix);
  const TAspectFinder finder(settings, 4.0);
  finder.With_Mode([&](auto mode) {
    for (int i = 1; i <= kLastEntry + 1; ++i)
      for (int j = 1; j <= kLastEntry + 1; ++j)
        finder.Find<decltype(mode)::value>(i, j, points_a[i - 1], points_b[j - 1],
                                          matrix[i - 1][j - 1]);
  });
}

void Cross_Aspect_Matrix(const TChartPoints& points_a, const TChartPoints& points_b,
                         TAspectMatrix& matrix) {
  Cross_Aspect_Matrix(points_a, points_b, Mainvar7().Settings, matrix);
}

void Cross_Aspect_Matrix_Orb_1(const TChartPoints& points_a, const TChartPoints& points_b,
                               TAspectMatrix& matrix) {
  Clear(matrix);
  for (int i = 1; i <= kLastEntry + 1; ++i) {
    const TChartPoint& a = points_a[i - 1];
    if (a.Unavailable) continue;
    for (int j = 1; j <= kLastEntry + 1; ++j) {
      const TChartPoint& b = points_b[j - 1];
      if (b.Unavailable) continue;
      for (int k = 0; k < kAspectCount; ++k)
        Aspect_Of_Pair(i, j, static_cast<std::uint32_t>(Aspect_Codes[k]), Aspect_Angles[k], 1.0,
                       a.Longitude, a.Speed, b.Longitude, b.Speed, matrix[i - 1][j - 1]);
    }
  }
}

namespace {
constexpr int kScoredPoints = 30;

// How a conjunction with the point of entry e counts: the benefics Venus
// (entry 3) and Jupiter (5) add, the malefics Mars (4) and Saturn (6)
// subtract.
constexpr std::array<int, kScoredPoints> kConjunctionWeights = [] {
  std::array<int, kScoredPoints> w{};
  w[3] = w[5] = 1;
  w[4] = w[6] = -1;
  return w;
}();

// How every other aspect counts, by its code (255 and above: no aspect).
constexpr std::array<int, 256> kAspectWeights = [] {
  std::array<int, 256> w{};
  for (const int code : {30, 60, 120}) w[static_cast<std::size_t>(code)] = 1;
  for (const int code : {45, 90, 180}) w[static_cast<std::size_t>(code)] = -1;
  return w;
}();
}  // namespace

void Aspect_Scores(const TAspectMatrix& aspects, TChartPoints& points) {
  for (int p = 0; p < kScoredPoints; ++p) {
    int score = 0;
    for (int q = 0; q < kScoredPoints; ++q) {
      const std::uint32_t code = aspects[p][q].AspectIndex;
      const int weight = kAspectWeights[std::min<std::uint32_t>(code, 255)] +
                         (code == 0 ? kConjunctionWeights[static_cast<std::size_t>(q)] : 0);
      score += q != p ? weight : 0;
    }
    points[p].AspectScore = score;
  }
  for (int e = kScoredPoints; e < kChartEntries; ++e) points[e].AspectScore = 0;
}
