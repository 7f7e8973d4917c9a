// What the grids of the composite window show, cell by cell: the aspect
// glyphs and the angular distances of the composite's points (rows) against
// the composite's own, A's or B's points (columns, by the wheel tab), the
// three-chart ephemeris with the houses of each chart among the others'
// cusps, its header strip, and the composite's star conjunctions.
#pragma once

#include <QString>

#include "grid_cells.h"
#include "relation_types.h"

// The charts the grids read (the program's chart slots and house lists).
struct TCompositeGridData {
  const TChartSlot& comp;
  const TChartSlot& a;
  const TChartSlot& b;
  const TAspectMatrix& cross_a;
  const TAspectMatrix& cross_b;
  const THouseNumbers& comp_in_a;  // composite among A's cusps ("Д.1")
  const THouseNumbers& comp_in_b;  // composite among B's cusps ("Д.2")
  const THouseNumbers& a_in_comp;  // A among the composite's cusps
  const THouseNumbers& b_in_comp;  // B among the composite's cusps
  bool ready = false;              // a composite has been computed
};

enum class TCompositeGrid { Aspect_Glyphs, Aspect_Numbers, Header, Ephemeris, Stars };

TGridGeometry Composite_Grid_Geometry(TCompositeGrid grid);

// Cell (col, row) of a grid; `tab` 0 the composite, 1 composite x A,
// 2 composite x B (the two aspect grids).
TCellContent Composite_Cell(TCompositeGrid grid, int col, int row, int tab,
                            const TCompositeGridData& d, const TRelationType& type);

// Caption over the aspect grids for a wheel tab.
QString Composite_Aspect_Caption(int tab, const TRelationType& type);
