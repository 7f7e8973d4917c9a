// The transit window's 44 x 44 grids as the window draws them: the glyph
// grids in cells of 36 x 36 with aspect glyphs of size 19 (regular), the
// distance grids in cells of 50 x 30 in "System" 10 (regular), the cusp
// heads in Arial 12, the transits' own distances without a diagonal.
#include "transit_grids.h"

#include <gtest/gtest.h>

#include "qt_test_app.h"

namespace {

struct Charts {
  TChartPoints transit{}, natal{};
  TAspectMatrix aspects{};
  Charts() {
    for (auto& row : aspects)
      for (TAspectCell& c : row) c.AspectIndex = kNoAspect;
    aspects[0][1] = {90, kPhaseApplying};
    for (int e = 0; e < 43; ++e) {
      transit[e].Longitude = 10.0 + 8 * e;
      natal[e].Longitude = 20.0 + 8 * e;
    }
  }
};

TEST(TransitGrids, StyleOfEachGrid) {
  Test_App();
  const Charts ch;
  struct Case {
    const char* grid;
    TSquareGridStyle style;
    bool glyphs;
    int col, row;  // the cell checked
    int x, y, size;
    const char* font;
    TFontStyles font_style;
    int width, row_height;
  };
  const Case cases[] = {
      // The Sun-Moon square in the glyph grids, and a cusp head.
      {"own glyphs", Transit_Aspect_Style(), true, 2, 1, 5, 0, 19, "Sigilla v.3.0", Font_Regular, 36, 36},
      {"own glyphs, cusp head", Transit_Aspect_Style(), true, 32, 0, 0, 4, 12, "Arial", Font_Regular, 36, 36},
      {"own distances", Transit_Distance_Style(false), false, 2, 1, 5, 5, 10, "System", Font_Regular, 50, 30},
      {"cross distances, cusp head", Transit_Distance_Style(true), false, 0, 33, 6, 6, 12, "Arial", Font_Regular,
       50, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid);
    const TCellContent cell =
        c.glyphs ? Square_Aspect_Cell(c.style, c.col, c.row, ch.aspects, true)
                 : Square_Distance_Cell(c.style, c.col, c.row, ch.transit, ch.natal, ch.aspects, true);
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
  // The applying square is red; the transits' own diagonal is blank, the
  // cross diagonal is a distance; nothing in the bodies before a transit.
  EXPECT_EQ(Square_Aspect_Cell(Transit_Aspect_Style(), 2, 1, ch.aspects, true).texts.at(0).font.color, Color_Red);
  EXPECT_TRUE(Square_Distance_Cell(Transit_Distance_Style(false), 4, 4, ch.transit, ch.transit, ch.aspects, true)
                  .texts.empty());
  EXPECT_EQ(Square_Distance_Cell(Transit_Distance_Style(true), 4, 4, ch.transit, ch.natal, ch.aspects, true)
                .texts.at(0)
                .text,
            QStringLiteral(" 10.0"));
  EXPECT_TRUE(Square_Aspect_Cell(Transit_Aspect_Style(), 2, 1, ch.aspects, false).texts.empty());
}

}  // namespace
