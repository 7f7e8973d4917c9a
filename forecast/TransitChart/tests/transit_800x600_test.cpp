// The transit window on an 800 x 600 screen, at the size the screen gives
// it: inside the screen, its whole panel ("  Выход" too) shown without
// scrolling, each wheel as large as its page's smaller side.
#include "offscreen_screen.h"
#include "screen_fit.h"
#include "transit_screen_fixture.h"

namespace {

// Made before the test application is.
const bool kScreen = offscreen_screen::Make(800, 600);

using Transit800x600Test = transit_screen::TScreenTest;

TEST_F(Transit800x600Test, TheWindowAndItsWheelsFitTheScreen) {
  ASSERT_TRUE(kScreen);
  TZ_TransitChartForm w;
  ASSERT_TRUE(Cast_At_Novosibirsk(w));
  EXPECT_EQ(screen_fit::Expect_Each_Wheel_Tab_Whole(w, *w.TabbedNotebook2, "transit window").size(), 3u);
  EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/transit_800x600.png")));
}

}  // namespace
