// The two-chart ephemeris grid of the transit window: for every chart entry
// the natal longitude, speed, declination and house beside the transit
// longitude, speed, declination, house and the house among the natal cusps.
// Two heading rows; rows 2..44 are the entries 0..42.
#pragma once

#include "cross_grids.h"
#include "grid_cells.h"
#include "mainvar7.h"

// The transit half of the grid.
inline constexpr TColor kTransitHeaderColor = 11855100;
inline constexpr TColor kTransitBodyColor = 14811135;

TGridGeometry Transit_Ephemeris_Geometry();

// Cell (col, row). The bodies stay blank until `ready` (a transit chart has
// been computed).
TCellContent Transit_Ephemeris_Cell(int col, int row, const TChartPoints& transit, const TChartPoints& natal,
                                    const THouseNumbers& natal_houses_of_transits, bool ready);

// The 44 x 44 grids of the transit window: aspect glyphs (the transits' own,
// the transits against the natal chart) in cells of 36 x 36, and angular
// distances in cells of 50 x 30, the transits' own with a blank diagonal.
TSquareGridStyle Transit_Aspect_Style();
TSquareGridStyle Transit_Distance_Style(bool cross);
