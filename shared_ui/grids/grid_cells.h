// The cell model of the chart grids: what a cell shows (background and texts
// placed from its top-left corner), the grid's geometry, the header colours,
// and the painter that draws a cell on a canvas. The cells every chart window
// shares are here too: the point glyph and cusp numeral heads, the aspect
// glyph coloured by phase, and the angular distance of two points. A grid of
// one chart passes the same points twice; a grid of two charts (return and
// natal, two partners) passes the points of its rows and of its columns.
#pragma once

#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "canvas.h"
#include "draw_grid.h"
#include "mainvar7.h"
#include "paint_types.h"

class QLabel;
class QWidget;

// Header and background colours (Windows colour values).
inline constexpr TColor kHeaderColor = 14281171;
inline constexpr TColor kEphemerisHeaderColor = 15200740;
inline constexpr TColor kStarHeaderColor = 14155007;
inline constexpr TColor kStrengthTotalColor = 13163710;

struct TCellText {
  int x = 0, y = 0;  // from the cell's top-left corner
  QString text;
  TFontChoice font;
};

struct TCellContent {
  TColor background = Color_White;
  std::vector<TCellText> texts;
};

// Geometry of a grid: counts, fixed heading rows and columns, widths, row
// height.
struct TGridGeometry {
  int cols = 0, rows = 0;
  int fixed_cols = 1, fixed_rows = 1;  // the first columns and rows that never scroll
  std::vector<int> widths;
  int row_height = 0;
};

// Fills the cell with its background and draws its texts with a clear brush.
void Paint_Cell(TCanvas& canvas, const QRect& rect, const TCellContent& content);

// Gives a draw grid its geometry and paints every cell with the content
// `cell` describes for it (the grid keeps no data of its own).
void Setup_Cell_Grid(TDrawGrid* grid, const TGridGeometry& geometry,
                     std::function<TCellContent(int col, int row)> cell);

// A page holding one new draw grid that fills it, under a caption line when
// `caption` is not empty (its label goes to `caption_label` when given).
QWidget* Make_Grid_Page(TDrawGrid*& grid, const QString& caption, QWidget* parent,
                        QLabel** caption_label = nullptr);

// A change to the cells of a grid that a program's look makes to the cells
// another program draws: within rows row_first..row_last and columns
// col_first..col_last, the background, the place of the first text or of
// every text, and the font of every text it places.
struct TCellRule {
  int row_first = 0, row_last = 1000, col_first = 0, col_last = 1000;
  std::optional<TColor> background;
  bool every_text = true;  // false: only the first text moves
  std::optional<int> x, y;
  std::optional<TFontChoice> font;
};

// Applies the rules that hold for (col, row), in their order.
void Apply_Cell_Rules(const std::vector<TCellRule>& rules, int col, int row, TCellContent& content);

// Text of a glyph-font byte.
QString Glyph(unsigned char code);

// Fonts of the cells.
TFontChoice Cell_Font(const QString& name, int size, TFontStyles style = Font_Regular, TColor color = Color_Black);
TFontChoice Arial_Font(int size, TFontStyles style = Font_Regular, TColor color = Color_Black);
TFontChoice Glyph_Cell_Font(int size, TFontStyles style = Font_Regular, TColor color = Color_Black);

void Add_Text(TCellContent& c, int x, int y, const QString& text, const TFontChoice& font);

// Where and in which font a head text stands.
struct TCellPlace {
  int x = 0, y = 0;
  TFontChoice font;
};
// The head of row or column n of a grid of points and cusps: the glyph of
// point n for 1..31, the numeral of cusp n - 31 for 32..43, nothing else.
void Add_Entry_Head(TCellContent& c, int n, const TCellPlace& glyph, const TCellPlace& numeral);

// Applying red, separating blue, anything else black.
TColor Phase_Color(std::uint32_t phase);

// The glyph of an aspect cell in the glyph font (size, bold) at (x, y),
// coloured by its phase; nothing for no aspect or a code above 180.
void Add_Aspect_Glyph(TCellContent& c, const TAspectCell& cell, int x, int y, int size);

// The angular distance of two points (0..180) with one decimal in a field
// of five characters; nothing when either is unavailable.
void Add_Distance(TCellContent& c, const TChartPoint& a, const TChartPoint& b, int x, int y,
                  const TFontChoice& font);

