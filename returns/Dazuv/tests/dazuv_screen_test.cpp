// The solar return window on a 1024 x 768 screen made as small as it goes:
// every button of its panel in view and the return wheel whole, clear of its
// legend.
#include "screen_fit.h"

#include "dazuv_screen_fixture.h"

namespace {

using dazuv_screen::TScreenTest;

TEST_F(TScreenTest, WholeAtItsSmallest) {
  TZ_SolarForm w;
  ASSERT_TRUE(dazuv_screen::Cast_Return(w));
  screen_fit::Expect_Whole_At_Its_Smallest(w, "solar return window");
  EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/dazuv_smallest.png")));
}

}  // namespace
