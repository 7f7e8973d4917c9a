// The profection window's 44 x 44 grids as the window draws them: the glyph
// grids in cells of 36 x 36 with aspect glyphs of size 19 (regular) at
// (+5, +0), the distance grids in cells of 50 x 36 in "System" 10 bold, the
// cusp heads in Arial 12, the profection chart's own distances without a
// diagonal.
#include "profection_grids.h"

#include <gtest/gtest.h>

#include "qt_test_app.h"
#include "square_grid_cases.h"

namespace {

using square_grid_cases::TCellCase;

TEST(ProfectionGrids, StyleOfEachGrid) {
  Test_App();
  const square_grid_cases::TCharts ch;
  const TCellCase cases[] = {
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
  square_grid_cases::Expect_Cells(ch, cases);
  square_grid_cases::Expect_Shared_Rules(ch, Profection_Aspect_Style(), Profection_Distance_Style(false),
                                         Profection_Distance_Style(true));
}

// The ephemeris: the direction layout under the profection heads and
// widths, the names in Arial 10 and the speeds in Arial 11 numbers (not the
// glyph font).
TEST(ProfectionGrids, EphemerisStyle) {
  Test_App();
  square_grid_cases::TCharts ch;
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
