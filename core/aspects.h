// Aspect matrices: for every pair of chart entries 0..42, the first of the
// 18 aspects (in the order of Aspect_Angles) that the pair forms within its
// orb, and whether it is applying or separating; for one chart (mirrored,
// diagonal empty) and between two charts (rows chart A, columns chart B).
#pragma once

#include "mainvar7.h"

// Point number of the Moon (entry 1).
inline constexpr int kMoonPointNumber = 2;

// Sets `cell` to the aspect `code` with its phase when the separation of
// the two longitudes lies within `orb` of `angle` (the boundary included);
// otherwise leaves the cell untouched and returns false. i and j are point
// numbers: a pair with the Moon (2) takes its phase from the degrees within
// the sign (the Moon's lower: applying; higher: separating); any other pair
// from the separation a tenth of a day later. A pair exactly at the angle
// keeps the cell's phase.
bool Aspect_Of_Pair(int i, int j, std::uint32_t code, double angle, double orb, double lon_i,
                    double speed_i, double lon_j, double speed_j, TAspectCell& cell);

// The orb of a pair from the orbs of its two points: mode 0 the mean, 1 the
// sum, 2 the smaller, 3 the larger; any other mode gives `other`.
double Combined_Orb(double orb_a, double orb_b, int mode, double other);

// The matrix of one chart with the orbs and orb mode of `settings`. Rows and
// columns 0..42 are filled (no aspect = 255, phase 2); row and column 43
// are not written. Entries whose position is unavailable form no aspect.
void Aspect_Matrix(const TChartPoints& points, const TChartSettings& settings,
                   TAspectMatrix& matrix);
// The same with the program's settings (Mainvar7().Settings).
void Aspect_Matrix(const TChartPoints& points, TAspectMatrix& matrix);

// Cross aspects: row = entry of chart A, column = entry of chart B, orbs of
// both charts' points combined by the orb mode (any other mode gives 4).
void Cross_Aspect_Matrix(const TChartPoints& points_a, const TChartPoints& points_b,
                         const TChartSettings& settings, TAspectMatrix& matrix);
void Cross_Aspect_Matrix(const TChartPoints& points_a, const TChartPoints& points_b,
                         TAspectMatrix& matrix);

// Cross aspects with the fixed orb 1 for every pair and aspect, all 18
// aspects tried: a cell ends with the last aspect within 1 degree (the
// transit programs).
void Cross_Aspect_Matrix_Orb_1(const TChartPoints& points_a, const TChartPoints& points_b,
                               TAspectMatrix& matrix);

// The aspect score of points 1..30 (entries 0..29) from the chart's own
// matrix, so that a text can be chosen by whether a point is mostly in
// favourable or mostly in tense aspects. Each aspect of the point with
// another of the points 1..30 counts once:
//  - semisextile (30), sextile (60) and trine (120) add 1;
//  - semisquare (45), square (90) and opposition (180) subtract 1;
//  - a conjunction (0) counts by the nature of the other point: with Venus
//    or Jupiter it adds 1, with Mars or Saturn it subtracts 1, with any
//    other point it counts nothing;
//  - every other aspect, and aspects to the Vertex and the cusps, count
//    nothing.
// The score of every other entry (30..52) is set to 0.
void Aspect_Scores(const TAspectMatrix& aspects, TChartPoints& points);
