// The profection window's 44 x 44 grids as the window draws them: the glyph
// grids in cells of 36 x 36 with aspect glyphs of size 19 (regular) at
// (+5, +0), the distance grids in cells of 50 x 36 in "System" 10 bold, the
// cusp heads in Arial 12, the profection chart's own distances without a
// diagonal.
#include "profection_grids.h"

#include <gtest/gtest.h>

#include "qt_test_app.h"

namespace {

struct Charts {
  TChartPoints moved{}, natal{};
  TAspectMatrix aspects{};
  Charts() {
    for (auto& row : aspects)
      for (TAspectCell& c : row) c.AspectIndex = kNoAspect;
    aspects[0][1] = {90, kPhaseApplying};
    for (int e = 0; e < 43; ++e) {
      moved[e].Longitude = 10.0 + 8 * e;
      natal[e].Longitude = 20.0 + 8 * e;
    }
  }
};

TEST(ProfectionGrids, StyleOfEachGrid) {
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
      {"own glyphs", Profection_Aspect_Style(), true, 2, 1, 5, 0, 19, "Sigilla v.3.0", Font_Regular, 36, 36},
      {"own glyphs, cusp head", Profection_Aspect_Style(), true, 32, 0, 0, 4, 12, "Arial", Font_Regular, 36, 36},
      {"own distances", Profection_Distance_Style(false), false, 2, 1, 5, 5, 10, "System", Font_Bold, 50, 36},
      {"cross distances, cusp head", Profection_Distance_Style(true), false, 0, 33, 6, 6, 12, "Arial", Font_Regular,
       50, 36},
      // The row heads of the distance grids stand further in.
      {"own distances, row head", Profection_Distance_Style(false), false, 0, 2, 15, 0, 18, "Sigilla v.3.0",
       Font_Regular, 50, 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid);
    const TCellContent cell =
        c.glyphs ? Square_Aspect_Cell(c.style, c.col, c.row, ch.aspects, true)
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
  // The applying square is red; the profection chart's own diagonal is blank, the
  // cross diagonal is a distance; nothing in the bodies before a profection.
  EXPECT_EQ(Square_Aspect_Cell(Profection_Aspect_Style(), 2, 1, ch.aspects, true).texts.at(0).font.color, Color_Red);
  EXPECT_TRUE(Square_Distance_Cell(Profection_Distance_Style(false), 4, 4, ch.moved, ch.moved, ch.aspects, true)
                  .texts.empty());
  EXPECT_EQ(Square_Distance_Cell(Profection_Distance_Style(true), 4, 4, ch.moved, ch.natal, ch.aspects, true)
                .texts.at(0)
                .text,
            QStringLiteral(" 10.0"));
  EXPECT_TRUE(Square_Aspect_Cell(Profection_Aspect_Style(), 2, 1, ch.aspects, false).texts.empty());
}

// The ephemeris: the direction layout under the profection heads and
// widths, the names in Arial 10 and the speeds in Arial 11 numbers (not the
// glyph font).
TEST(ProfectionGrids, EphemerisStyle) {
  Test_App();
  Charts ch;
  ch.natal[0].Speed = 0.985;
  ch.natal[0].Declination = 12.5;
  THouseNumbers moved_houses{}, natal_houses{};
  moved_houses.fill(4);
  natal_houses.fill(7);
  const TForecastGridCharts charts{ch.moved, ch.natal, ch.aspects, ch.aspects, moved_houses, natal_houses, true};
  const TForecastEphemerisStyle style = Profection_Ephemeris_Style();
  EXPECT_EQ(Forecast_Ephemeris_Geometry(style).widths, (std::vector<int>{110, 40, 100, 70, 60, 40, 80, 40, 40}));
  const auto text = [&](int col, int row) {
    const TCellContent c = Forecast_Ephemeris_Cell(style, col, row, charts);
    return c.texts.empty() ? TCellText{} : c.texts[0];
  };
  const struct {
    int col, row;
    const char* text;  // nullptr: not checked
    const char* font;
    int size;
  } cases[] = {
      {6, 1, " профекций", "Arial", 9}, {7, 1, "проф", "Arial", 9}, {8, 1, "рад.", "Arial", 9},
      {0, 2, " Солнце", "Arial", 10},   {3, 2, "  0.985", "Arial", 11}, {4, 2, nullptr, "Arial", 11},
      {7, 2, " 4", "Arial", 11},        {8, 2, " 7", "Arial", 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.col * 100 + c.row);
    const TCellText t = text(c.col, c.row);
    if (c.text) EXPECT_EQ(t.text, QString::fromUtf8(c.text));
    EXPECT_EQ(t.font.name, QString::fromUtf8(c.font));
    EXPECT_EQ(t.font.size, c.size);
  }
}

}  // namespace
