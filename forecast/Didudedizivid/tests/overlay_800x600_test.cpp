// The overlay window on an 800 x 600 screen, at the size the screen gives
// it: inside the screen, its whole panel shown without scrolling, each of
// the three wheels as large as its page's smaller side with the bottom
// legends at the page's bottom.
#include <QApplication>
#include <QTabWidget>
#include <iostream>

#include "offscreen_screen.h"
#include "overlay_window.h"
#include "program_fixture.h"
#include "screen_fit.h"

namespace {

// Made before the test application is.
const bool kScreen = offscreen_screen::Make(800, 600);

class Overlay800x600Test : public program_test::TProgramFolderTest {
 protected:
  Overlay800x600Test() : TProgramFolderTest({"TEXTS"}, {"Set_super.dat"}) {}
};

TEST_F(Overlay800x600Test, TheWindowAndItsWheelsFitTheScreen) {
  ASSERT_TRUE(kScreen);
  TZ_Superpos_Form w;
  w.show();
  QApplication::processEvents();
  w.SpinEdit3->Set_Text(QStringLiteral("2026"));
  w.BitBtn5Click();
  ASSERT_TRUE(w.Year().Charts_Computed);
  for (int tab = 0; tab < w.PageControl1->count(); ++tab) {
    w.PageControl1->setCurrentIndex(tab);
    const std::string what = "overlay window, wheel tab " + std::to_string(tab);
    const std::vector<QImage> shown = screen_fit::Expect_Wheel_Window_Whole(w, what);
    for (const QImage& page : shown) {
      wheel_extent::Expect_Bottom_Legend_Low(page, what);
      std::cout << what << ": " << wheel_extent::Describe(page) << "\n";
    }
  }
  EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/overlay_800x600.png")));
}

}  // namespace
