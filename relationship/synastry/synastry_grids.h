// What the grids of the synastry window show: the aspect glyphs and the
// angular distances of A's entries (rows) against B's (columns), and the
// ephemeris of both persons with the house of each entry in the other
// person's chart; the captions over them by the relation type.
#pragma once

#include <QString>

#include "cross_grids.h"
#include "synastry_types.h"

// The charts the ephemeris grid reads.
struct TSynastryGridData {
  const TChartPoints& a;
  const TChartPoints& b;
  const THouseNumbers& a_in_b;
  const THouseNumbers& b_in_a;
  bool ready = false;  // a synastry has been computed
};

// 13 columns x 44 rows.
TGridGeometry Synastry_Ephemeris_Geometry();
TCellContent Synastry_Ephemeris_Cell(int col, int row, const TSynastryGridData& d, const TSynastryType& type);

// Captions over the glyph grid and the distance grid.
QString Synastry_Glyph_Caption(const TSynastryType& type);
QString Synastry_Distance_Caption(const TSynastryType& type);
