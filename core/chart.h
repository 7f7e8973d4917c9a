// The whole-chart driver: points and houses, the aspect matrix, the
// fixed-star conjunctions, the lots and the house strengths of one person
// record; and the copy of a chart (person, points, cusps) between slots.
#pragma once

#include "mainvar7.h"

// Computes the chart of `person` (its place text and day number) in house
// system `system` with the orbs and orb mode of `settings`, overwriting
// every output; `house_numbers` receives the houses of entries 0..43.
// Returns false when the house system was refused: the refusal has been
// reported, and cusps, houses, the two lots of the chart, the lots and the
// house strengths are then empty (nothing of an earlier chart remains);
// the points, their aspects and their stars are computed all the same.
// Allocates nothing once the star table's texts have been filled once.
bool Compute_Chart(const TInData& person, int system, const TChartSettings& settings,
                   TChartPoints& points, TAspectMatrix& aspects, TCusps& cusps,
                   TStarTable& star_table, TLots& lots, TLotAspects& lot_aspects,
                   TCuspSigns& cusp_signs, THouseScores& house_scores,
                   THouseRulers& house_rulers, THouseNumbers& house_numbers);

// The same with the program's settings and its House_Numbers_2
// (Mainvar7()).
bool Compute_Chart(const TInData& person, int system, TChartPoints& points,
                   TAspectMatrix& aspects, TCusps& cusps, TStarTable& star_table, TLots& lots,
                   TLotAspects& lot_aspects, TCuspSigns& cusp_signs, THouseScores& house_scores,
                   THouseRulers& house_rulers);

// Copies a chart from source to target: the person record but its note and
// spare field (the target keeps its own), the points of entries 0..42 (not
// entry 43, not the two spare doubles), and cusps 1..12. Aspects, stars,
// lots and house strengths are not copied.
void Copy_Chart(const TChartPoints& source_points, TChartPoints& target_points,
                const TInData& source_person, TInData& target_person,
                const TCusps& source_cusps, TCusps& target_cusps);

// The names under which the programs call the copy; the name tells which
// slots its callers pass (Copy_Chart_1_To_2: Points_1, Person_1, Cusps_1 into
// Points_2, Person_2, Cusps_2).
inline void Copy_Chart_1_To_2(const TChartPoints& sp, TChartPoints& tp, const TInData& sd,
                              TInData& td, const TCusps& sc, TCusps& tc) {
  Copy_Chart(sp, tp, sd, td, sc, tc);
}
inline void Copy_Chart_2_To_1(const TChartPoints& sp, TChartPoints& tp, const TInData& sd,
                              TInData& td, const TCusps& sc, TCusps& tc) {
  Copy_Chart(sp, tp, sd, td, sc, tc);
}
inline void Copy_Chart_1_To_3(const TChartPoints& sp, TChartPoints& tp, const TInData& sd,
                              TInData& td, const TCusps& sc, TCusps& tc) {
  Copy_Chart(sp, tp, sd, td, sc, tc);
}
inline void Copy_Chart_2_To_3(const TChartPoints& sp, TChartPoints& tp, const TInData& sd,
                              TInData& td, const TCusps& sc, TCusps& tc) {
  Copy_Chart(sp, tp, sd, td, sc, tc);
}
inline void Copy_Chart_3_To_2(const TChartPoints& sp, TChartPoints& tp, const TInData& sd,
                              TInData& td, const TCusps& sc, TCusps& tc) {
  Copy_Chart(sp, tp, sd, td, sc, tc);
}
