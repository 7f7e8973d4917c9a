// The two grids of the harmonics window that no other window has: the
// ephemeris with the natal and the harmonic longitudes side by side, and the
// angular distances of the harmonic points (31 x 31). The aspect glyph and
// star grids are the natal window's, applied to the harmonic chart.
#pragma once

#include "grid_cells.h"
#include "mainvar7.h"

// What has been computed: the natal chart (at activation) and the harmonic
// chart (from the first "Рассчитать..." on). Columns of a chart not yet
// computed stay blank.
struct THarmonicGridState {
  bool natal_ready = false;
  bool harmonic_ready = false;
};

// DrawGrid5, 8 x 44: name, glyph, natal longitude, speed, declination and
// house, then the harmonic longitude and its house among the natal cusps
// (rows of the points 1..31, the Vertex the last, and of the four angles).
TGridGeometry Harmonic_Ephemeris_Geometry();
TCellContent Harmonic_Ephemeris_Cell(int col, int row, const TMainvar7& v, const THarmonicGridState& s);

// DrawGrid2, 32 x 32: the angular distances of harmonic points 1..31,
// coloured by the phase of their aspect.
TGridGeometry Harmonic_Distance_Geometry();
TCellContent Harmonic_Distance_Cell(int col, int row, const TMainvar7& v, const THarmonicGridState& s);

// The background of the harmonic columns of the ephemeris grid.
inline constexpr TColor kHarmonicColumnColor = 13695229;
