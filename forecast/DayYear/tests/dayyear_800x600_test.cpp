// The real-progressions window on an 800 x 600 screen, at the size the
// screen gives it: inside the screen, its whole panel shown without
// scrolling, each wheel as large as its page's smaller side, the
// bi-wheel's bottom legend at the page's bottom.
#include <QApplication>

#include "dayyear_window.h"
#include "offscreen_screen.h"
#include "program_fixture.h"
#include "screen_fit.h"

namespace {

// Made before the test application is.
const bool kScreen = offscreen_screen::Make(800, 600);

class DayYear800x600Test : public program_test::TProgramFolderTest {
 protected:
  DayYear800x600Test() : TProgramFolderTest({"TEXTS"}, {"Set_RealPro.dat"}) {}
};

TEST_F(DayYear800x600Test, TheWindowAndItsWheelsFitTheScreen) {
  ASSERT_TRUE(kScreen);
  TZ_RealProg_Form w;
  w.show();
  QApplication::processEvents();
  program_test::Type_Date(w.SpinEdit, QStringLiteral("15"), QStringLiteral("3"), QStringLiteral("2010"));
  w.BitBtn5Click();
  ASSERT_TRUE(w.Chart_Computed());
  const auto shown = screen_fit::Expect_Each_Wheel_Tab_Whole(w, *w.PageControl1, "real progressions");
  ASSERT_EQ(shown.size(), 3u);
  if (!shown[TZ_RealProg_Form::Tab_Biwheel].empty())
    wheel_extent::Expect_Bottom_Legend_Low(shown[TZ_RealProg_Form::Tab_Biwheel][0], "real progressions, bi-wheel");
  EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/dayyear_800x600.png")));
}

}  // namespace
