// The printed pages of the composite programs: the two wheel pages (the
// composite with its three house rings; the composite inside one person's
// chart) and the three table pages (ephemerides of the three charts with
// the composite's star conjunctions, angular distances, aspect glyphs).
//
// Every page is one job on the printer in force, without a dialog: it
// starts the job, reads the printer's scale, prints the composite header
// and the body, and ends the job; false when the job could not be started
// or the printer reported a failure at its end. Layouts are in centimetres
// from the top-left corner of the printable area.
//
// The pages read the program's state as the composite computation leaves
// it: Person_1 (the composite record), Person_2 (A), Person_3 (B), the
// chart slots 1..3, Aspects_4 (composite x A), Aspects_5 (composite x B),
// the house lists House_Numbers_3/4/5/7 and the settings (chart style,
// printer kind, aspect kinds, phase filter and colours, shown points,
// house system). Role names come from the relation type.
#pragma once

#include <QString>

#include "mainvar7.h"
#include "paint_types.h"
#include "relation_types.h"

// The height of one line of Arial 9 on paper, in cm (9 points and the
// font's line gap): the wheel pages' legends keep this much clear above the
// ephemeris title.
inline constexpr double kLegendLine9Cm = 0.38;

// The header of every composite page: the title ending near x = 19.2, two
// rules, the composite's name and place, then A's and B's birth lines.
void Print_Composite_Header(const QString& Title);

// Printer angle of longitude L in composite chart style 0..7 (an unknown
// style prints as 0). The printer primitives put angle A where a canvas
// puts 180 - A, so each style prints as the screen wheel of that style
// looks.
double Composite_Print_Angle(int Style, double L, const TCusps& Comp, const TCusps& A, const TCusps& B);
// The printer angle moved by Offset degrees toward increasing longitude.
double Composite_Print_Offset(int Style, double Angle, double Offset);

// Centre and ring radii (cm) of the two wheel pages on a printable width.
struct TCompositePageGeometry {
  double cx = 0, cy = 0;
  double r1 = 0, r2 = 0, r3 = 0, r4 = 0, r5 = 0, r6 = 0;  // r6 only on the composite page (r5 else)
};
TCompositePageGeometry Composite_Page_Geometry(double Width_Cm);
TCompositePageGeometry Composite_Bi_Page_Geometry(double Width_Cm);

// The pen of an aspect line on paper, or false when the cell draws none:
// the conjunction, no aspect, a code of no colour group, a kind switched
// off, or a phase the phase filter leaves out. A black-and-white printer
// (kind 0 or less) draws black lines one pixel wide, dotted for the codes
// of the second and fourth colour groups and for 90 and 180; a colour
// printer solid lines of the group's colour, as wide as the kind says.
bool Composite_Print_Aspect_Pen(const TChartSettings& Settings, const TAspectCell& Cell, TPen& Pen);

// "КОМПОЗИТ": the composite wheel with the houses of the composite, A and
// B, the composite's aspects, its 31 points and its cusps.
bool Print_Composite_Page(const TRelationType& Type);
// The composite inside person A's chart (PersonIsA) or person B's, with
// the cross aspects, both charts' points 1..18 and both charts' cusps.
bool Print_Composite_Bi_Page(const TRelationType& Type, bool PersonIsA);
// The wheel page of a wheel tab: 0 the composite, 1 with A, 2 with B.
bool Print_Composite_Wheel_Page(const TRelationType& Type, int Tab);

// The ephemerides of the composite, A and B with the houses of each among
// the others' cusps; asks whether to add the composite's star
// conjunctions on a second page.
bool Print_Composite_Ephemeris(const TRelationType& Type);
// Angular distances of the composite's points and cusps (rows) to the
// points of the composite (Tab 0), A (1) or B (2).
bool Print_Composite_Numbers(const TRelationType& Type, int Tab);
// The aspect glyphs of the same grid (Aspects_1, Aspects_4 or Aspects_5).
bool Print_Composite_Aspects(const TRelationType& Type, int Tab);
