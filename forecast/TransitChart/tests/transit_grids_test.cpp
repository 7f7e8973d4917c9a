// The transit window's 44 x 44 grids as the window draws them: the glyph
// grids in cells of 36 x 36 with aspect glyphs of size 19 (regular), the
// distance grids in cells of 50 x 30 in "System" 10 (regular), the cusp
// heads in Arial 12, the transits' own distances without a diagonal.
#include "transit_grids.h"

#include <gtest/gtest.h>

#include "qt_test_app.h"
#include "square_grid_cases.h"

namespace {

using square_grid_cases::TCellCase;

TEST(TransitGrids, StyleOfEachGrid) {
  Test_App();
  const square_grid_cases::TCharts ch;
  const TCellCase cases[] = {
      // The Sun-Moon square in the glyph grids, and a cusp head.
      {"own glyphs", Transit_Aspect_Style(), true, 2, 1, 5, 0, 19, "Sigilla v.3.0", Font_Regular, 36, 36},
      {"own glyphs, cusp head", Transit_Aspect_Style(), true, 32, 0, 0, 4, 12, "Arial", Font_Regular, 36, 36},
      {"own distances", Transit_Distance_Style(false), false, 2, 1, 5, 5, 10, "System", Font_Regular, 50, 30},
      {"cross distances, cusp head", Transit_Distance_Style(true), false, 0, 33, 6, 6, 12, "Arial", Font_Regular,
       50, 30},
  };
  square_grid_cases::Expect_Cells(ch, cases);
  square_grid_cases::Expect_Shared_Rules(ch, Transit_Aspect_Style(), Transit_Distance_Style(false),
                                         Transit_Distance_Style(true));
}

}  // namespace
