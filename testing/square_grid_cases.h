// Checks of a window's 44 x 44 grid styles: a chosen cell of each grid read
// against the place, font and cell size the window draws it with, and the
// rules every such window shares (the applying aspect red, the own
// distances without a diagonal, the cross ones with it, nothing before the
// moved chart is computed).
#pragma once

#include <gtest/gtest.h>

#include <span>

#include "cross_grids.h"

namespace square_grid_cases {

// The moved chart (transits, profections...) and the natal chart eight
// degrees apart point by point, ten degrees apart for the same point, and
// one applying square between the first two points.
struct TCharts {
  TChartPoints moved{}, natal{};
  TAspectMatrix aspects{};
  TCharts() {
    for (auto& row : aspects)
      for (TAspectCell& c : row) c.AspectIndex = kNoAspect;
    aspects[0][1] = {90, kPhaseApplying};
    for (int e = 0; e < 43; ++e) {
      moved[e].Longitude = 10.0 + 8 * e;
      natal[e].Longitude = 20.0 + 8 * e;
    }
  }
};

struct TCellCase {
  const char* grid;
  TSquareGridStyle style;
  bool glyphs;    // an aspect-glyph grid, else a distance grid
  int col, row;   // the cell checked
  int x, y, size;
  const char* font;
  TFontStyles font_style;
  int width, row_height;
};

inline void Expect_Cells(const TCharts& ch, std::span<const TCellCase> cases) {
  for (const TCellCase& c : cases) {
    SCOPED_TRACE(c.grid);
    const TCellContent cell = c.glyphs
                                  ? Square_Aspect_Cell(c.style, c.col, c.row, ch.aspects, true)
                                  : Square_Distance_Cell(c.style, c.col, c.row, ch.moved, ch.natal, ch.aspects, true);
    ASSERT_EQ(cell.texts.size(), 1u);
    EXPECT_EQ(cell.texts[0].x, c.x);
    EXPECT_EQ(cell.texts[0].y, c.y);
    EXPECT_EQ(cell.texts[0].font.size, c.size);
    EXPECT_EQ(cell.texts[0].font.name, QString::fromUtf8(c.font));
    EXPECT_EQ(cell.texts[0].font.style, c.font_style);
    const TGridGeometry g = Square_Grid_Geometry(c.style);
    EXPECT_EQ(g.widths.at(5), c.width);
    EXPECT_EQ(g.row_height, c.row_height);
  }
}

// The applying square is red; the moved chart's own diagonal is blank, the
// cross diagonal is a distance; nothing in the bodies before the moved chart.
inline void Expect_Shared_Rules(const TCharts& ch, const TSquareGridStyle& aspect_style,
                                const TSquareGridStyle& own_distances, const TSquareGridStyle& cross_distances) {
  EXPECT_EQ(Square_Aspect_Cell(aspect_style, 2, 1, ch.aspects, true).texts.at(0).font.color, Color_Red);
  EXPECT_TRUE(Square_Distance_Cell(own_distances, 4, 4, ch.moved, ch.moved, ch.aspects, true).texts.empty());
  EXPECT_EQ(Square_Distance_Cell(cross_distances, 4, 4, ch.moved, ch.natal, ch.aspects, true).texts.at(0).text,
            QStringLiteral(" 10.0"));
  EXPECT_TRUE(Square_Aspect_Cell(aspect_style, 2, 1, ch.aspects, false).texts.empty());
}

}  // namespace square_grid_cases
