#include "house_strength.h"

namespace {

bool Strong(std::uint32_t code) {
  switch (code) {
    case 0: case 40: case 60: case 72: case 90: case 100: case 108: case 120: case 180:
      return true;
    default:
      return false;
  }
}

bool Weak(std::uint32_t code) {
  switch (code) {
    case 30: case 36: case 45: case 80: case 135: case 144: case 150:
      return true;
    default:
      return false;
  }
}

// Weight of a code: strong, weak.
int Weigh(std::uint32_t code, int strong, int weak) {
  if (Strong(code)) return strong;
  if (Weak(code)) return weak;
  return 0;
}

// Weight of an aspect to a cusp: conjunction, other strong, weak.
int Weigh_Cusp(std::uint32_t code, int conjunction, int strong, int weak) {
  if (code == 0) return conjunction;
  return Weigh(code, strong, weak);
}

}  // namespace

void House_Strength(const TChartPoints& points, const TCuspSigns& cusp_signs,
                    const TAspectMatrix& aspects, const TInData& person, THouseScores& scores) {
  for (auto& row : scores) row.fill(0);

  // Aspect code of two point types, and of a cusp and a point type.
  auto asp = [&](int x, int y) { return aspects[x - 1][y - 1].AspectIndex; };
  auto asp_cusp = [&](int h, int y) { return aspects[kFirstCuspEntry + h - 1][y - 1].AspectIndex; };

  const bool man = person.Sex == "M";
  const bool woman = person.Sex == "F";
  // Points scored when in a house: entry, weight.
  const std::pair<int, int> occupants[] = {
      {0, man ? 6 : (woman ? 5 : 0)},  // Sun
      {1, man ? 5 : (woman ? 6 : 0)},  // Moon
      {2, 5}, {3, 5}, {4, 5},          // Mercury, Venus, Mars
      {16, 5}, {12, 5},                // lot of fortune, north node
      {13, 4}, {5, 4}, {6, 4}, {17, 4},  // south node, Jupiter, Saturn, cross of fate
      {7, 3}, {8, 3}, {9, 3}};         // Uranus, Neptune, Pluto

  for (int h = 1; h <= 12; ++h) {
    const int sign = cusp_signs[h];
    if (sign < 1 || sign > 12) continue;
    const int col = h - 1;
    const int A = kStrengthRulers[sign], B = kStrengthCoRulers[sign];
    const int C = kStrengthRulers[h], D = kStrengthCoRulers[h];
    auto add = [&](int row, int v) { scores[row][col] += v; };

    for (const auto& [entry, weight] : occupants)
      if (points[entry].House == h) add(0, weight);
    if (B != 0) add(1, Weigh(asp(A, B), 4, 3));
    add(2, Weigh(asp(A, C), 5, 4));
    if (D != 0) add(3, Weigh(asp(A, D), 5, 4));
    if (B != 0) add(5, Weigh(asp(B, C), 4, 3));
    if (B != 0 && D != 0) add(6, Weigh(asp(B, D), 3, 2));
    if (D != 0) add(8, Weigh(asp(C, D), 3, 2));
    add(11, Weigh_Cusp(asp_cusp(h, A), 6, 5, 4));
    if (B != 0) add(12, Weigh_Cusp(asp_cusp(h, B), 5, 4, 3));
    add(13, Weigh_Cusp(asp_cusp(h, C), 6, 4, 3));
    if (D != 0) add(14, Weigh_Cusp(asp_cusp(h, D), 5, 4, 3));

    // The planets (point types 1..10) in the house.
    for (int k = 1; k <= 10; ++k) {
      if (points[k - 1].House != h) continue;
      add(4, Weigh(asp(A, k), 5, 4));
      if (B != 0) add(7, Weigh(asp(B, k), 4, 3));
      add(9, Weigh(asp(C, k), 5, 4));
      if (D != 0) add(10, Weigh(asp(D, k), 4, 3));
      add(15, Weigh(asp_cusp(h, k), 4, 3));
    }
    for (int row = 0; row <= 15; ++row) scores[16][col] += scores[row][col];
  }
}
