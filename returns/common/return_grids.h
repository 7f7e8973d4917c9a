// Cells of the return window grids that the natal grids do not have (the
// cross-aspect and cross-distance cells are the grid kit's cross grids).
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "mainvar7.h"
#include "cross_grids.h"
#include "natal_grids.h"

// Cell (col, row) of the 3 x 32 midpoint grid of the return window: as the
// natal midpoint grid, with the aspects of each midpoint to the return
// points (marked "с") and then to the natal points (marked "р").
TCellContent Return_Midpoint_Cell(int col, int row, const TMainvar7& v, int point, double orb, bool ready,
                                  const QString& return_mark = QStringLiteral("с"));

// ---------------------------------------------------------------------------
// The ten grids of a return or cycle window laid out by a table: one layout
// per window kind holds every grid's geometry, the columns of the two-chart
// ephemeris grid (what each shows, its headings and where each text stands),
// the places and fonts of the 44 x 44 grids and of the other grids' texts,
// and the marker of a midpoint's aspect to a return point. The solar layout
// is the base; the lunar and the two cycle layouts are presets that change it.

enum class TReturnGridVariant { Solar, Lunar, Cycle_One, Cycle_Two };

// The grids of the window, in the order of the layout's geometry.
enum class TReturnGrid {
  Aspects,          // DrawGrid1: aspects within the return chart
  Distances,        // DrawGrid3: distances within the return chart
  Cross_Aspects,    // DrawGrid4: return (rows) against natal (columns)
  Cross_Distances,  // DrawGrid10
  Ephemeris,        // DrawGrid2: both charts
  Stars,            // DrawGrid5
  Midpoints,        // DrawGrid9
  Lots,             // DrawGrid7
  Lot_Formulas,     // DrawGrid8
  House_Strength    // DrawGrid6
};
inline constexpr int kReturnGridCount = 10;

// What one column of the ephemeris grid shows in its data rows (2..44 are
// the chart entries 0..42).
enum class TEphemerisContent {
  None,
  Name,              // the point's name
  Glyph,             // the point's glyph; the cusp numeral for the cusps
  Longitude,         // long zodiac text, the retrograde glyph when moving back
  Speed,             // degrees a day, 3 decimals in 7 characters
  Declination,
  House,             // the house of the chart's own point (natal: among natal cusps)
  Return_House,      // the house of the return point among the return cusps
  Natal_House_Of_Return  // the house of the return point among the natal cusps
};

struct TEphemerisColumn {
  int width = 0;
  TEphemerisContent content = TEphemerisContent::None;
  bool natal = true;              // Longitude, Speed, Declination: which chart
  QString head0, head1;           // rows 0 and 1
  int head_x = 2, head0_y = 8, head1_y = 8;
  TCellPlace data;                // where and in which font the data stand
  TCellPlace extra;               // the retrograde glyph, or the cusp numeral
  int last_row = 44;              // data in rows 2..last_row
  bool header_fill = false;       // the whole column in the header colour
};

struct TReturnGridLayout {
  std::array<TGridGeometry, kReturnGridCount> geometry;
  std::vector<TEphemerisColumn> ephemeris;
  int ephemeris_heading_rows = 2;
  // Aspects, distances, cross aspects, cross distances (their geometry too).
  std::array<TSquareGridStyle, 4> square;
  // The return columns of the ephemeris drawn from the slots before the
  // first search (the empty slots' zeros), or left blank until then.
  bool return_columns_before_search = true;
  // The places, fonts and backgrounds of the star, midpoint, lot, lot
  // formula and house strength grids, whose cells are the chart grids'
  // cells moved as the window has them.
  std::array<std::vector<TCellRule>, kReturnGridCount> rules;
  // The letter a midpoint's aspect to a return point carries ("с", "о").
  QString midpoint_return_mark = QStringLiteral("с");
  QString midpoint_natal_mark = QStringLiteral("р");
};

TReturnGridLayout Return_Grid_Layout(TReturnGridVariant variant);
const TGridGeometry& Return_Grid_Geometry(const TReturnGridLayout& layout, TReturnGrid grid);

// What the grids read: the return chart of slot 1 and its house arrays
// against the natal points of slot 2, and the window's midpoint choice.
struct TReturnGridState {
  bool ready = false;   // a return has been found
  int midpoint_point = 1;
  double midpoint_orb = 1.0;
};

// Cell (col, row) of a grid laid out by `layout`.
TCellContent Return_Grid_Cell(const TReturnGridLayout& layout, TReturnGrid grid, int col, int row,
                              const TMainvar7& v, const TReturnGridState& s);
