// The rectification window on an 800 x 600 screen, at the size the screen
// gives it: inside the screen, its whole panel shown without scrolling, the
// direction wheel as large as its page's smaller side.
#include <QApplication>

#include "birthtuner_window.h"
#include "offscreen_screen.h"
#include "program_fixture.h"
#include "screen_fit.h"

namespace {

// Made before the test application is.
const bool kScreen = offscreen_screen::Make(800, 600);

class BirthTuner800x600Test : public program_test::TProgramFolderTest {
 protected:
  BirthTuner800x600Test() : TProgramFolderTest({"TEXTS"}, {"Set_Rect.dat"}) {}
};

TEST_F(BirthTuner800x600Test, TheWindowAndItsWheelFitTheScreen) {
  ASSERT_TRUE(kScreen);
  TZ_BirthTuner_Form w;
  w.show();
  QApplication::processEvents();
  program_test::Type_Date(w.Event, QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("2021"));
  w.BitBtn7Click();
  ASSERT_TRUE(w.Chart_Computed());
  screen_fit::Expect_Wheel_Window_Whole(w, "rectification window");
  EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/birthtuner_800x600.png")));
}

}  // namespace
