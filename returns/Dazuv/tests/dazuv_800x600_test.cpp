// The solar return window on an 800 x 600 screen, at the size the screen
// gives it: 550 pixels high, inside the screen, its whole panel shown
// without scrolling, the return wheel as large as its page's smaller side.
#include "dazuv_screen_fixture.h"
#include "offscreen_screen.h"
#include "screen_fit.h"

namespace {

// Made before the test application is.
const bool kScreen = offscreen_screen::Make(800, 600);

using dazuv_screen::TScreenTest;

TEST_F(TScreenTest, TheWindowAndItsWheelFitTheScreen) {
  ASSERT_TRUE(kScreen);
  TZ_SolarForm w;
  ASSERT_TRUE(dazuv_screen::Cast_Return(w));
  EXPECT_EQ(w.height(), 550);
  screen_fit::Expect_Wheel_Window_Whole(w, "solar return window");
  EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/dazuv_800x600.png")));
}

}  // namespace
