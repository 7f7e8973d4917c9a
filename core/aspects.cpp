#include "aspects.h"

#include <algorithm>
#include <cmath>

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

double Separation(double a, double b) {
  double s = std::fabs(a - b);
  if (s > 180.0) s = std::fabs(s - 360.0);
  return s;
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
void Set_Phase(int i, int j, double angle, double s, double lon_i, double speed_i, double lon_j,
               double speed_j, TAspectCell& cell) {
  if (i == kMoonPointNumber || j == kMoonPointNumber) {
    const double moon = Degree_In_Sign(i == kMoonPointNumber ? lon_i : lon_j);
    const double other = Degree_In_Sign(i == kMoonPointNumber ? lon_j : lon_i);
    if (moon < other) cell.Phase = kPhaseApplying;
    if (moon > other) cell.Phase = kPhaseSeparating;
    return;
  }
  if (std::fabs(s - angle) <= kBoundaryTolerance) return;  // exact: phase unchanged
  const double later = Separation(lon_i + 0.1 * speed_i, lon_j + 0.1 * speed_j);
  const double d = std::fabs(s - angle);
  const double d_later = std::fabs(later - angle);
  if (angle > s)
    cell.Phase = d < d_later ? kPhaseSeparating : kPhaseApplying;
  else
    cell.Phase = d > d_later ? kPhaseApplying : kPhaseSeparating;
}

// The combined orbs of a pair for the 18 aspects, the way of combining
// known when compiled, so that the loop runs without a branch.
template <int Mode>
void Fill_Combined_Orbs(const std::array<double, kAspectCount>& orbs_a,
                        const std::array<double, kAspectCount>& orbs_b, double other,
                        std::array<double, kAspectCount>& orbs) {
  for (int k = 0; k < kAspectCount; ++k) orbs[k] = Combined_Orb(orbs_a[k], orbs_b[k], Mode, other);
}

// Tries the 18 aspects in order for one pair; the first found counts. All
// are tested: a loop without branches on the data is faster than one that
// stops early.
void Find_Aspect(int i, int j, const TChartPoint& a, const TChartPoint& b,
                 const std::array<double, kAspectCount>& orbs_a,
                 const std::array<double, kAspectCount>& orbs_b, int mode, double other,
                 TAspectCell& cell) {
  if (a.Unavailable || b.Unavailable) return;
  const double s = Separation(a.Longitude, b.Longitude);
  std::array<double, kAspectCount> orbs;
  switch (mode) {
    case 0: Fill_Combined_Orbs<0>(orbs_a, orbs_b, other, orbs); break;
    case 1: Fill_Combined_Orbs<1>(orbs_a, orbs_b, other, orbs); break;
    case 2: Fill_Combined_Orbs<2>(orbs_a, orbs_b, other, orbs); break;
    case 3: Fill_Combined_Orbs<3>(orbs_a, orbs_b, other, orbs); break;
    default: orbs.fill(other);
  }
  int k = kAspectCount;
  for (int t = kAspectCount - 1; t >= 0; --t)
    k = std::fabs(s - Aspect_Angles[t]) > orbs[t] + kBoundaryTolerance ? k : t;
  if (k == kAspectCount) return;
  cell.AspectIndex = static_cast<std::uint32_t>(Aspect_Codes[k]);
  Set_Phase(i, j, Aspect_Angles[k], s, a.Longitude, a.Speed, b.Longitude, b.Speed, cell);
}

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
  Clear(matrix);
  for (int i = 1; i <= kLastEntry; ++i)
    for (int j = i + 1; j <= kLastEntry + 1; ++j)
      Find_Aspect(i, j, points[i - 1], points[j - 1], settings.Orbs[i], settings.Orbs[j],
                  settings.Orb_Mode, 5.0, matrix[i - 1][j - 1]);
  for (int r = 0; r <= kLastEntry; ++r) {
    for (int c = 0; c < r; ++c) matrix[r][c] = matrix[c][r];
    matrix[r][r].AspectIndex = kNoAspect;
  }
}

void Aspect_Matrix(const TChartPoints& points, TAspectMatrix& matrix) {
  Aspect_Matrix(points, Mainvar7().Settings, matrix);
}

void Cross_Aspect_Matrix(const TChartPoints& points_a, const TChartPoints& points_b,
                         const TChartSettings& settings, TAspectMatrix& matrix) {
  Clear(matrix);
  for (int i = 1; i <= kLastEntry + 1; ++i)
    for (int j = 1; j <= kLastEntry + 1; ++j)
      Find_Aspect(i, j, points_a[i - 1], points_b[j - 1], settings.Orbs[i], settings.Orbs[j],
                  settings.Orb_Mode, 4.0, matrix[i - 1][j - 1]);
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
// How a conjunction with the point of entry e counts: the benefics Venus
// (entry 3) and Jupiter (5) add, the malefics Mars (4) and Saturn (6)
// subtract.
int Conjunction_Weight(int e) {
  switch (e) {
    case 3:
    case 5:
      return 1;
    case 4:
    case 6:
      return -1;
    default:
      return 0;
  }
}

int Aspect_Weight(std::uint32_t code, int other) {
  switch (code) {
    case 0:
      return Conjunction_Weight(other);
    case 30:
    case 60:
    case 120:
      return 1;
    case 45:
    case 90:
    case 180:
      return -1;
    default:
      return 0;
  }
}
}  // namespace

void Aspect_Scores(const TAspectMatrix& aspects, TChartPoints& points) {
  constexpr int kScoredPoints = 30;
  for (int p = 0; p < kScoredPoints; ++p) {
    int score = 0;
    for (int q = 0; q < kScoredPoints; ++q)
      if (q != p) score += Aspect_Weight(aspects[p][q].AspectIndex, q);
    points[p].AspectScore = score;
  }
  for (int e = kScoredPoints; e < kChartEntries; ++e) points[e].AspectScore = 0;
}
