// The four printed pages of the synastry: the chart page (the bi-wheel with
// both persons' ephemeris and cusps under it), the cross-aspect glyphs, the
// angular distances, and the ephemeris of both persons with the house of
// each entry in the other's chart. Every page is one print job under the
// synastry header (the title, and person A's and person B's line); the role
// names come from the relation type.
#pragma once

#include <QString>

#include "mainvar7.h"
#include "grid_pages.h"
#include "synastry_types.h"

// The header of every synastry page: the title right-aligned, two rules,
// the lines of Person_2 and Person_3 of the program's state.
TPageHeader Synastry_Header(const QString& title);
// A person's header line: name, date, time and place in their columns.
QString Synastry_Header_Line(const TInData& person);

// Each returns false when the job could not begin or the printer failed.
bool Print_Synastry_Chart_Page(const TChartPoints& Points_A, const TChartPoints& Points_B, const TCusps& Cusps_A,
                               const TCusps& Cusps_B, const TAspectMatrix& Cross, const TSynastryType& Type,
                               const QString& Title);
bool Print_Synastry_Glyph_Page(const TChartPoints& Points_A, const TChartPoints& Points_B, const TAspectMatrix& Cross,
                               const TSynastryType& Type, const QString& Title);
bool Print_Synastry_Distance_Page(const TChartPoints& Points_A, const TChartPoints& Points_B,
                                  const TAspectMatrix& Cross, const TSynastryType& Type, const QString& Title);
bool Print_Synastry_Ephemeris_Page(const TChartPoints& Points_A, const TChartPoints& Points_B,
                                   const THouseNumbers& Houses_A_In_B, const THouseNumbers& Houses_B_In_A,
                                   const TSynastryType& Type, const QString& Title);
