// The composite of two persons: every point at the midpoint of the two
// persons' positions of that point, the houses cast for a third place (or
// taken as the midpoints of the persons' cusps), the composite's aspects, its
// cross aspects with each person, its fixed-star conjunctions and the houses
// of each chart's entries among the other charts' cusps.
#pragma once

#include "mainvar7.h"

// The far midpoint: the point opposite the near midpoint (Mid_Point).
double Far_Mid_Point(double a, double b);

// The composite record: the moment of person A (date and time texts, local
// and UT fields, day number: the obliquity and the star precession are
// taken from it), the place of `place` (place name, place text, zone text and
// zone hours), the name "A + B" (each name without trailing blanks, the whole
// cut to 35 characters) and the season flag "Z".
TInData Make_Composite_Record(const TInData& person_a, const TInData& person_b,
                              const TInData& place);

// The house arrays the composite fills, each for entries 0..43.
struct TCompositeHouses {
  THouseNumbers* Composite = nullptr;       // composite among the composite's cusps
  THouseNumbers* A_In_Composite = nullptr;  // A's entries among the composite's cusps
  THouseNumbers* B_In_Composite = nullptr;  // B's entries among the composite's cusps
  THouseNumbers* Composite_In_A = nullptr;  // composite among A's cusps
  THouseNumbers* Composite_In_B = nullptr;  // composite among B's cusps
};

// Computes the composite of chart `a` (person A) and chart `b` (person B)
// for the composite record `record` (see Make_Composite_Record) into
// `composite` (points, cusps, aspects, star table; its House_Numbers and
// the Composite array get the houses of its own entries), the cross matrices
// composite x A and composite x B and the house arrays.
//
// Settings: Comp_Kind_1 (0 near, 1 far midpoints; any other value is read as
// 0), Comp_Kind_2 (0 cusps cast from the midpoint MC at the record's place,
// 1 cusps at the midpoints of the persons' cusps; other values read as 0),
// the orbs and orb mode. `system` is the house system, 0..8.
//
// Entries 0..42 get their longitudes and degree fields, speed 0 (a
// composite point is never retrograde) and no declination; an entry that
// either person lacks is unavailable. Entries 43..52 hold no position.
//
// The composite has no houses when either person has none (the MC needs
// both MCs, midpoint cusps both persons' cusps), or when the cusps are cast
// from the MC and the house routine refuses the place (high latitude, a
// place text it cannot read; the refusal has been reported). Its points,
// aspects, cross aspects and stars are computed as for any composite; its
// Vertex and cusp entries are not cast, its cusps stay 0 and no point has a
// house among them. With midpoint cusps the place only gives the Vertex; a
// place the house routine refuses leaves the Vertex at the midpoint of the
// persons' Vertices: the house routine reports its refusal and the
// composite keeps its houses.
//
// Returns whether the composite's houses were cast.
bool Compute_Composite(const TInData& record, const TChartSlot& a, const TChartSlot& b, int system,
                       const TChartSettings& settings, TChartSlot& composite,
                       TAspectMatrix& cross_a, TAspectMatrix& cross_b,
                       const TCompositeHouses& houses);

// Empties a composite slot: no points (every entry unavailable), no cusps,
// no aspects, no stars, no houses.
void Clear_Composite(TChartSlot& composite);

// What "Рассчитать !" computes in the program's state: the natal charts of
// person A (Person_2 into chart 2) and person B (Person_3 into chart 3) in
// the settings' house system, the composite record (Person_1) for the
// composite place `place`, and the composite into chart 1, Aspects_4,
// Aspects_5 and the house lists House_Numbers (composite), House_Numbers_5
// and House_Numbers_7 (A and B among the composite's cusps),
// House_Numbers_3 and House_Numbers_4 (the composite among A's and B's
// cusps). Whether the composite's houses were cast, as Compute_Composite.
bool Compute_Composite_Charts(TMainvar7& v, const TInData& place);
