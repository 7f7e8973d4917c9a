// The real-progressions window on an 800 x 600 screen, at the size the
// screen gives it: inside the screen, its whole panel shown without
// scrolling, each wheel as large as its page's smaller side, the
// bi-wheel's bottom legend at the page's bottom.
#include <QApplication>
#include <QTabWidget>
#include <iostream>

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
  for (int tab = 0; tab < 3; ++tab) {
    w.PageControl1->setCurrentIndex(tab);
    const std::string what = "real progressions, wheel tab " + std::to_string(tab);
    const std::vector<QImage> shown = screen_fit::Expect_Wheel_Window_Whole(w, what);
    if (tab == TZ_RealProg_Form::Tab_Biwheel && !shown.empty()) {
      wheel_extent::Expect_Bottom_Legend_Low(shown[0], what);
      std::cout << what << ": " << wheel_extent::Describe(shown[0]) << "\n";
    }
  }
  EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/dayyear_800x600.png")));
}

}  // namespace
