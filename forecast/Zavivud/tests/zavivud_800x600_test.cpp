// The profection window on an 800 x 600 screen, at the size the screen
// gives it: inside the screen, its whole panel shown without scrolling,
// each wheel as large as its page's smaller side.
#include <QApplication>

#include "offscreen_screen.h"
#include "program_fixture.h"
#include "screen_fit.h"
#include "zavivud_window.h"

namespace {

// Made before the test application is.
const bool kScreen = offscreen_screen::Make(800, 600);

class Zavivud800x600Test : public program_test::TProgramFolderTest {
 protected:
  Zavivud800x600Test() : TProgramFolderTest({"TEXTS"}, {"Set_Vadi.dat"}) {}
};

TEST_F(Zavivud800x600Test, TheWindowAndItsWheelsFitTheScreen) {
  ASSERT_TRUE(kScreen);
  TZ_PrefeForm w;
  w.show();
  QApplication::processEvents();
  program_test::Type_Date(w.SpinEdit, QStringLiteral("15"), QStringLiteral("6"), QStringLiteral("2020"));
  w.BitBtn5Click();
  ASSERT_TRUE(w.Chart_Computed());
  w.BitBtn7Click();
  EXPECT_EQ(screen_fit::Expect_Each_Wheel_Tab_Whole(w, *w.TabbedNotebook3, "profection window").size(), 2u);
  EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/zavivud_800x600.png")));
}

}  // namespace
