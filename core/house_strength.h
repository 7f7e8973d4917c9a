// House strength: how strongly each of the twelve houses of a chart is
// expressed, as 16 criteria by 12 houses and their total.
#pragma once

#include "mainvar7.h"

// Ruler and co-ruler (point types 1..10, 0 = none) by sign 1..12, and with
// the same values by house 1..12 (the natural rulers).
inline constexpr std::array<int, 13> kStrengthRulers = {0, 5, 4, 3, 2, 1, 3, 4, 10, 6, 7, 8, 9};
inline constexpr std::array<int, 13> kStrengthCoRulers = {0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 7, 6};

// Scores[row][house - 1]: rows 0..15 the criteria, row 16 their total, rows
// 17..19 zero. `points` is the chart scored (its House fields are used),
// `cusp_signs` its cusp signs, `aspects` its aspect matrix and `person` its
// person record (the sex weighs the Sun and the Moon). A house whose cusp
// has no sign (houses refused) scores nothing.
void House_Strength(const TChartPoints& points, const TCuspSigns& cusp_signs,
                    const TAspectMatrix& aspects, const TInData& person, THouseScores& scores);
