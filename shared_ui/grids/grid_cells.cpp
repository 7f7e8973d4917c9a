/*
 * Turns cell descriptions into pixels and helps build those descriptions. Setup_Cell_Grid stores a
 * callback on a draw grid. At each draw, the grid asks that callback for the TCellContent of (col,
 * row), and Paint_Cell fills the background and writes each text offset from the cell's corner.
 * The Add_ helpers and the font builders append texts to a TCellContent. Apply_Cell_Rules can then
 * restyle ranges of cells before painting, so a window's look is layered over content built
 * elsewhere.
 */
#include "grid_cells.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "glyph_font.h"
#include "point_texts.h"

// Text positions are offsets from the rect's corner: a text at (5, 2) in a cell whose rect starts
// at (100, 40) is written at (105, 42). The fill comes first so the texts stand over it.
void Paint_Cell(TCanvas& canvas, const QRect& rect, const TCellContent& content) {
  canvas.brush.style = TBrushStyle::Solid;
  canvas.brush.color = content.background;
  canvas.Fill_Rect(rect);
  canvas.brush.style = TBrushStyle::Clear;
  for (const TCellText& t : content.texts) {
    canvas.font = t.font;
    canvas.Text_Out(rect.left() + t.x, rect.top() + t.y, t.text);
  }
}

void Setup_Cell_Grid(TDrawGrid* grid, const TGridGeometry& geometry,
                     std::function<TCellContent(int col, int row)> cell) {
  grid->Set_Col_Count(geometry.cols);
  grid->Set_Row_Count(geometry.rows);
  grid->Set_Fixed_Cols(geometry.fixed_cols);
  grid->Set_Fixed_Rows(geometry.fixed_rows);
  grid->Set_Default_Row_Height(geometry.row_height);
  // The loop stops at the smaller of the two counts. Widths beyond cols are ignored, and columns
  // past the end of widths get no width set here.
  for (int c = 0; c < geometry.cols && c < static_cast<int>(geometry.widths.size()); ++c)
    grid->Set_Col_Width(c, geometry.widths[static_cast<std::size_t>(c)]);
  // The callback is moved into the lambda and called on every draw, so a repaint shows whatever it
  // returns at that moment. The last draw argument is ignored.
  grid->Set_On_Draw_Cell([cell = std::move(cell)](TCanvas& canvas, int col, int row, const QRect& rect, unsigned) {
    Paint_Cell(canvas, rect, cell(col, row));
  });
}

// grid receives the new grid, which the layout stretches over the space below the caption.
// caption_label is left untouched when the caption is empty.
QWidget* Make_Grid_Page(TDrawGrid*& grid, const QString& caption, QWidget* parent, QLabel** caption_label) {
  auto* page = new QWidget(parent);
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(2, 2, 2, 2);
  if (!caption.isEmpty()) {
    auto* label = new QLabel(caption, page);
    v->addWidget(label);
    if (caption_label) *caption_label = label;
  }
  grid = new TDrawGrid(page);
  v->addWidget(grid, 1);
  return page;
}

void Apply_Cell_Rules(const std::vector<TCellRule>& rules, int col, int row, TCellContent& content) {
  for (const TCellRule& r : rules) {
    // Ranges are inclusive, and every matching rule applies in order, so a later rule overrides an
    // earlier one on the same field.
    if (row < r.row_first || row > r.row_last || col < r.col_first || col > r.col_last) continue;
    if (r.background) content.background = *r.background;
    // With every_text false at most the first text changes: in a cell with two texts only texts[0]
    // moves, and a cell with none gets only the background.
    const std::size_t count = r.every_text ? content.texts.size() : std::min<std::size_t>(1, content.texts.size());
    for (std::size_t i = 0; i < count; ++i) {
      TCellText& t = content.texts[i];
      if (r.x) t.x = *r.x;
      if (r.y) t.y = *r.y;
      if (r.font) t.font = *r.font;
    }
  }
}

QString Glyph(unsigned char code) { return QString::fromStdString(Glyph_Text(code)); }

TFontChoice Cell_Font(const QString& name, int size, TFontStyles style, TColor color) {
  TFontChoice f;
  f.name = name;
  f.size = size;
  f.style = style;
  f.color = color;
  return f;
}

TFontChoice Arial_Font(int size, TFontStyles style, TColor color) {
  return Cell_Font(QStringLiteral("Arial"), size, style, color);
}

TFontChoice Glyph_Cell_Font(int size, TFontStyles style, TColor color) {
  return Cell_Font(Glyph_Font_Face, size, style, color);
}

void Add_Text(TCellContent& c, int x, int y, const QString& text, const TFontChoice& font) {
  c.texts.push_back(TCellText{x, y, text, font});
}

void Add_Entry_Head(TCellContent& c, int n, const TCellPlace& glyph, const TCellPlace& numeral) {
  if (n >= 1 && n <= 31) {
    Add_Text(c, glyph.x, glyph.y, Glyph(Point_Glyphs[n]), glyph.font);
  } else if (n >= 32 && n <= 43) {
    // n 32 reads House_Numerals[1] and n 43 reads House_Numerals[12], so the numeral table is read
    // from index 1.
    const std::string_view label = House_Numerals[n - 31];
    Add_Text(c, numeral.x, numeral.y, QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())),
             numeral.font);
  }
}

TColor Phase_Color(std::uint32_t phase) {
  if (phase == kPhaseApplying) return Color_Red;
  if (phase == kPhaseSeparating) return Color_Blue;
  return Color_Black;
}

void Add_Aspect_Glyph(TCellContent& c, const TAspectCell& cell, int x, int y, int size) {
  // The code is used directly as an index into Aspect_Glyphs, so codes above 180 are dropped
  // before the lookup.
  if (cell.AspectIndex == kNoAspect || cell.AspectIndex > 180) return;
  Add_Text(c, x, y, Glyph(Aspect_Glyphs[cell.AspectIndex]), Glyph_Cell_Font(size, Font_Bold, Phase_Color(cell.Phase)));
}

void Add_Distance(TCellContent& c, const TChartPoint& a, const TChartPoint& b, int x, int y,
                  const TFontChoice& font) {
  const QString distance = Distance_Text(a, b);
  if (!distance.isEmpty()) Add_Text(c, x, y, distance, font);
}
