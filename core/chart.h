// The whole-chart driver: points and houses, the aspect matrix, the
// fixed-star conjunctions, the lots and the house strengths of one person
// record; and the copy of a chart (person, points, cusps) between slots.
#pragma once

#include "mainvar7.h"

// Computes the chart of `person` (its place text and day number) in house
// system `system` with the orbs and orb mode of `settings` into `chart`,
// overwriting every member of the slot (its House_Numbers receive the houses
// of entries 0..43 among its own cusps; the points their AspectScore, see
// Aspect_Scores).
// Returns false when the house system was refused: the refusal has been
// reported, and cusps, houses, the two lots of the chart, the lots and the
// house strengths are then empty (nothing of an earlier chart remains);
// the points, their aspects and their stars are computed all the same.
// Allocates nothing once the star table's texts have been filled once.
bool Compute_Chart(const TInData& person, int system, const TChartSettings& settings,
                   TChartSlot& chart);

// Copies a chart from one slot to another: the person record but its note
// and spare field (the target keeps its own), the points of entries 0..42
// (not entry 43, not the two spare doubles), and cusps 1..12. Aspects,
// stars, lots and house strengths are not copied. The records are passed
// apart from the slots because a program may keep a chart beside another
// person slot (the natal window keeps its restore copy in Person_3 with
// chart slot 2).
void Copy_Chart(const TChartSlot& source, TChartSlot& target, const TInData& source_person,
                TInData& target_person);

// The names under which the programs call the copy; the name tells which
// slots its callers pass (Copy_Chart_1_To_2: Charts[1] and Person_1 into
// Charts[2] and Person_2).
inline void Copy_Chart_1_To_2(const TChartSlot& s, TChartSlot& t, const TInData& sp, TInData& tp) {
  Copy_Chart(s, t, sp, tp);
}
inline void Copy_Chart_2_To_1(const TChartSlot& s, TChartSlot& t, const TInData& sp, TInData& tp) {
  Copy_Chart(s, t, sp, tp);
}
inline void Copy_Chart_1_To_3(const TChartSlot& s, TChartSlot& t, const TInData& sp, TInData& tp) {
  Copy_Chart(s, t, sp, tp);
}
inline void Copy_Chart_2_To_3(const TChartSlot& s, TChartSlot& t, const TInData& sp, TInData& tp) {
  Copy_Chart(s, t, sp, tp);
}
inline void Copy_Chart_3_To_2(const TChartSlot& s, TChartSlot& t, const TInData& sp, TInData& tp) {
  Copy_Chart(s, t, sp, tp);
}
