// The natal window on a 1280 x 1024 screen, where it opens larger than the
// size of a 1024 x 768 screen's window: made that size in one step (lower
// and narrower at once) it takes the size given, and its status panels keep
// their places at both sizes.
#include <QScreen>

#include "natal_window_support.h"
#include "offscreen_screen.h"
#include "raziz_fixture.h"
#include "raziz_window.h"
#include "status_panels_check.h"

using namespace raziz_test;

namespace {

// Made before the test application is.
const bool kLargeScreen = offscreen_screen::Make(1280, 1024);

class LargeScreenTest : public TMainFolder {};

TEST_F(LargeScreenTest, TheNatalWindowTakesEachScreensSizeInOneStep) {
  ASSERT_TRUE(kLargeScreen);
  auto w = natal_window_test::Open_Window<TZ_NatalForm>();
  ASSERT_EQ(w->screen()->geometry().size(), QSize(1280, 1024));
  ASSERT_EQ(w->width(), 1100);
  ASSERT_EQ(w->height(), 880);
  status_panels::Expect_Panels_In_Place(*w, w->Status_Panels, "natal window");
  EXPECT_TRUE(w->Image1->Wheel_Fits());
}

}  // namespace
