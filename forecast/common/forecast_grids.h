// The grids of the progression, direction and profection windows: the
// ephemeris of the natal chart beside the moved chart (the progressed,
// directed or profected chart), and the 44 x 44 grids of the moved chart's
// own aspects and of its cross aspects with the natal chart, as glyphs and
// as angular distances. Every cell is described from the charts as they
// stand, so a repaint after a computation shows the new values; before the
// first computation the bodies stay empty. What differs between the windows
// (columns, heads, fonts, places, which codes are red) is a style record
// that each window fills.
#pragma once

#include <QStringList>
#include <vector>

#include "cross_grids.h"
#include "grid_cells.h"
#include "mainvar7.h"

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

// The ephemeris grid: two heading rows, rows 2..44 the chart entries 0..42.
// Columns 0..5 are the natal chart (name, glyph, position, speed,
// declination, house); from column 6 the moved chart: its position, then,
// with moved_motion, its speed and declination, then its house among its
// own cusps and its house among the natal cusps.
struct TForecastEphemerisStyle {
  std::vector<int> widths;            // one per column
  QStringList head0, head1;           // rows 0 and 1, one per column
  int head_y = 2;                     // heads this far down
  TFontChoice name_font;              // column 0
  TFontChoice speed_font;             // the speed columns
  bool moved_motion = false;          // the moved chart's speed, declination and retrograde mark
};

TGridGeometry Forecast_Ephemeris_Geometry(const TForecastEphemerisStyle& style);
TCellContent Forecast_Ephemeris_Cell(const TForecastEphemerisStyle& style, int col, int row,
                                     const TForecastGridCharts& charts);

// The four 44 x 44 grids of a window: the moved chart's own aspects and
// distances (rows and columns moved), the cross aspects and distances (rows
// moved, columns natal).
struct TForecastSquareStyles {
  TSquareGridStyle own_glyphs, own_distances, cross_glyphs, cross_distances;
};

TCellContent Moved_Aspect_Cell(const TForecastSquareStyles& styles, int col, int row, const TForecastGridCharts& charts);
TCellContent Moved_Distance_Cell(const TForecastSquareStyles& styles, int col, int row,
                                 const TForecastGridCharts& charts);
TCellContent Cross_Glyph_Cell(const TForecastSquareStyles& styles, int col, int row, const TForecastGridCharts& charts);
TCellContent Cross_Number_Cell(const TForecastSquareStyles& styles, int col, int row, const TForecastGridCharts& charts);

// The nine main aspect codes 0, 30, 45, 60, 90, 120, 135, 150, 180.
bool Main_Aspect_Code(std::uint32_t code);

// The grids of the progression window and of the direction window, which
// share their layout and differ in a few columns, heads and colours.
TForecastEphemerisStyle Progression_Ephemeris_Style();
TForecastEphemerisStyle Direction_Ephemeris_Style();
TForecastSquareStyles Progression_Square_Styles();
TForecastSquareStyles Direction_Square_Styles();
