// The grids of the progression and the direction windows: the ephemeris of
// the natal chart beside the moved chart (the progressed or the directed
// chart), and the aspect grids of the moved chart's own aspects and of its
// cross aspects with the natal chart, as glyphs and as angular distances.
// Every cell is described from the charts as they stand, so a repaint after
// a computation shows the new values; before the first computation the
// bodies stay empty.
#pragma once

#include "grid_cells.h"
#include "mainvar7.h"

// Which window's grids: the moved chart is progressed, directed or
// profected (the profection layout is the direction one with its own
// words and widths).
enum class TMovedChart { Progressed, Directed, Profected };

// Header of the moved chart's columns and the moved chart's cells.
inline constexpr TColor kMovedHeaderColor = 11855100;  // RGB(252, 228, 180)
inline constexpr TColor kMovedBodyColor = 14811135;    // RGB(255, 255, 225)

// What the grids read.
struct TForecastGridCharts {
  const TChartPoints& moved;
  const TChartPoints& natal;
  const TAspectMatrix& moved_aspects;     // the moved chart's own aspects
  const TAspectMatrix& cross;             // rows moved, columns natal
  const THouseNumbers& moved_houses;      // moved points among the moved cusps
  const THouseNumbers& natal_houses;      // moved points among the natal cusps
  bool ready;                             // a moved chart has been computed
};

// The ephemeris grid: 11 columns (progression) or 9 (direction, profection), two
// heading rows, rows 2..44 the chart entries 0..42.
TGridGeometry Forecast_Ephemeris_Geometry(TMovedChart kind);
TCellContent Forecast_Ephemeris_Cell(TMovedChart kind, int col, int row, const TForecastGridCharts& charts);

// 44 x 44 grids of the moved chart's own aspects (progression only): the
// glyph of the nine main aspects in red, and the angular distances, red
// where the cell holds one of the nine.
TGridGeometry Moved_Aspect_Geometry();
TGridGeometry Moved_Distance_Geometry();
TCellContent Moved_Aspect_Cell(int col, int row, const TForecastGridCharts& charts);
TCellContent Moved_Distance_Cell(int col, int row, const TForecastGridCharts& charts);

// 44 x 44 grids of the cross aspects, rows moved, columns natal: the aspect
// glyph (by phase for the progression, black for the direction) and the
// angular distance, red where the cross cell holds one of the main angles
// (seven for the progression: not 45 and 135; all nine for the direction).
TCellContent Cross_Glyph_Cell(TMovedChart kind, int col, int row, const TForecastGridCharts& charts);
TCellContent Cross_Number_Cell(TMovedChart kind, int col, int row, const TForecastGridCharts& charts);

// The nine main aspect codes 0, 30, 45, 60, 90, 120, 135, 150, 180.
bool Main_Aspect_Code(std::uint32_t code);
