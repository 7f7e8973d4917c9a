// The printed pages of the harmonic chart: the wheel page with its ephemeris
// and house block, the aspect grid, the grid of angular distances, and the
// ephemeris page setting the natal and the harmonic longitudes side by side,
// followed on request by the page of the harmonic chart's star conjunctions.
// Every page is headed by the harmonics header for Person_1; each routine is
// one print job (the ephemeris page one or two) and returns false when a job
// could not be started or the printer reported a failure.
#pragma once

#include <QString>

#include "mainvar7.h"

// The header: Title at the top of the page, two rules, the person and
// place lines of the chart page header, all placed higher.
void Print_Harmonic_Header(const TInData& Data, const QString& Title);

// The harmonic wheel under Title with the glyph B1 beside it (Count is not
// read).
bool Print_Harmonic_Wheel_Page(const TChartPoints& Points, const TAspectMatrix& Aspects, const TCusps& Cusps,
                               const QString& Title, int Count = 17);
// Aspect glyphs of the harmonic points 1..31.
bool Print_Harmonic_Aspects_Page(const TChartPoints& Points, const TAspectMatrix& Aspects, int N);
// Angular distances of the harmonic points 1..31.
bool Print_Harmonic_Numbers_Page(const TChartPoints& Points, const TAspectMatrix& Aspects, int N);
// Natal (Points_2) and harmonic (Points) longitudes of the 43 entries, the
// harmonic houses among the natal cusps (House_Numbers_3); then asks whether
// to print the star conjunctions of Star_Table_1 as a second job.
bool Print_Harmonic_Ephemeris_Page(const TChartPoints& Points, int N);

// The header titles of the three table pages for order N.
QString Harmonic_Aspects_Title(int N);
QString Harmonic_Numbers_Title(int N);
QString Harmonic_Ephemeris_Title(int N);
