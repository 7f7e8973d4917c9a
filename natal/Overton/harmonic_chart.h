// The harmonic chart of order N: every point and cusp of the natal chart
// multiplied by N and reduced to 0..360 degrees, and the order the user
// types for it.
#pragma once

#include <QString>

#include "mainvar7.h"

inline constexpr int kHarmonicMin = 2;
inline constexpr int kHarmonicMax = 128;

// Entries 0..42 of `natal` multiplied by `n` into `harmonic` with their
// degree and sign fields; every entry moves at 0.05 degree a day (the chart
// has no motion of its own, so none is retrograde) and has neither a
// declination nor a house. An entry the ephemeris could not give stays
// unavailable. Cusps 1..12 are the harmonic longitudes of entries 31..42.
void Harmonic_Chart(const TChartPoints& natal, int n, TChartPoints& harmonic, TCusps& cusps);

// "5-я гармоника" for 5: the title of the printed harmonic wheel.
QString Harmonic_Title_Text(int n);

// Reads the order typed in the field: an integer within 2..128. Otherwise
// false, and `error` names the field and says what is wrong.
bool Read_Harmonic_Number(const QString& text, int& n, QString& error);
