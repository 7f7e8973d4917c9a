// The profection window on an 800 x 600 screen, at the size the screen
// gives it: inside the screen, its whole panel shown without scrolling,
// each wheel as large as its page's smaller side.
#include <QApplication>
#include <QTabWidget>
#include <iostream>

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
  for (int tab : {0, 1}) {
    w.TabbedNotebook3->setCurrentIndex(tab);
    const std::string what = "profection window, wheel tab " + std::to_string(tab);
    for (const QImage& page : screen_fit::Expect_Wheel_Window_Whole(w, what))
      std::cout << what << ": " << wheel_extent::Describe(page) << "\n";
  }
  EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/zavivud_800x600.png")));
}

}  // namespace
