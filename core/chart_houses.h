// Points and houses of a chart: the house of a longitude among twelve
// cusps, the houses of the chart entries, and the computation of a chart's
// 30 point types, cusps, Vertex, lots of fortune and fate, houses, degree
// and sign fields, cusp signs and house rulers.
#pragma once

#include <string_view>

#include "mainvar7.h"

// The house 1..12 whose cusp begins at or before `lon` and whose next cusp
// lies after it (houses that span 0 Aries included); 0 when no house holds
// it (equal neighbouring cusps, a longitude outside 0..360).
int House_Of_Lon(const TCusps& cusps, double lon);

// Houses of the chart entries 0..43 into `houses`. An entry that lies in no
// house, or whose position is unavailable, gets 0: no house of an earlier
// chart survives.
void Houses_Of_Points(const TChartPoints& points, const TCusps& cusps, THouseNumbers& houses);

// Degree, minute, second, sign and degree-in-sign fields of one entry from
// its longitude (taken in 0..360); an unavailable entry gets zeros and
// sign 0.
void Set_Degree_Fields(TChartPoint& point);

// Computes the chart of a place (the person's place text) and a moment (UT
// day number x) in house system `system` 0..28: entries 0..29 the point
// types, 30 the Vertex, 31..42 the cusps, 16 and 17 the lots of fortune and
// fate (day or night formula by the Sun's house); the house and degree
// fields of entries 0..43 (entry 43's longitude is the caller's); the sign
// of each cusp and the ruler of each house.
//
// Points the ephemeris cannot give are marked Unavailable (longitude 0, no
// house, no sign) and reported once through the notifier. When the house
// system is refused (high latitude, no sunrise, a bad place text) the
// refusal is reported, the cusps are cleared, the cusp entries and the two
// lots are marked Unavailable, no entry has a house, and the result is
// false; nothing of an earlier chart remains.
bool Compute_Points_And_Houses(std::string_view place_text, int system, double x,
                               TChartPoints& points, TCusps& cusps, TCuspSigns& cusp_signs,
                               THouseRulers& house_rulers);
