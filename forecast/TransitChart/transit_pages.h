// The printed pages of the transit chart program: the header of every page
// (the natal line and the transit line), the two-chart ephemeris page with
// its optional fixed-star page, the aspect page and the angular-distance
// page, each of the transit chart alone (mode 0) or of the transits against
// the natal chart (mode 1), and the chart page with the transits inside the
// natal wheel. Each page is one print job on the printer in force; false
// when the job could not begin or the printer failed.
#pragma once

#include <QString>

#include "mainvar7.h"

void Print_Transit_Header(const TInData& transit, const TInData& natal, const QString& title);

// Page "ЭФЕМЕРИДЫ ТРАНЗИТОВ" of both charts (houses of the transit points
// among the natal cusps from Return_Natal_Houses), then the question whether
// to print the fixed-star conjunctions of the transit chart (Star_Table_1)
// as a second job.
bool Print_Transit_Ephemeris_Page(const TChartPoints& transit, const TChartPoints& natal);

// Mode 0: the transit chart's own aspects (Aspects_1, whatever `cross` holds);
// mode 1: `cross`, rows transit points, columns natal points.
bool Print_Transit_Aspects_Page(int mode, const TAspectMatrix& cross);

// Angular distances of the transit points (rows) from the transit points
// (mode 0, the diagonal blank) or the natal points (mode 1).
bool Print_Transit_Distances_Page(const TChartPoints& transit, const TChartPoints& natal, int mode);

// Page "ТРАНЗИТНАЯ КАРТА + РАДИКС": the natal chart in the outer ring, the
// transits in the inner ring, the chords of the cross aspects, a legend and
// the ephemeris block of both charts. Settings: orientation, printer kind,
// phase filter, aspect colours, shown points and aspects, house system.
bool Print_Transit_Chart_Page(const TChartPoints& transit, const TChartPoints& natal, const TInData& transit_record,
                              const TInData& natal_record, const TCusps& transit_cusps, const TCusps& natal_cusps,
                              const TAspectMatrix& cross, const TChartSettings& settings);
