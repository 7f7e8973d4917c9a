// The transit window on an 800 x 600 screen, at the size the screen gives
// it: inside the screen, its whole panel ("  Выход" too) shown without
// scrolling, each wheel as large as its page's smaller side.
#include <QApplication>
#include <QTabWidget>
#include <iostream>

#include "offscreen_screen.h"
#include "program_fixture.h"
#include "screen_fit.h"
#include "transit_window.h"

namespace {

// Made before the test application is.
const bool kScreen = offscreen_screen::Make(800, 600);

class Transit800x600Test : public program_test::TProgramFolderTest {
 protected:
  Transit800x600Test() : TProgramFolderTest({"TEXTS"}, {"Set_trancha.dat"}) {}
};

TEST_F(Transit800x600Test, TheWindowAndItsWheelsFitTheScreen) {
  ASSERT_TRUE(kScreen);
  TZ_TransitChartForm w;
  w.Choose_Place = [](TInData& record) {
    record.PlaceName = "Новосибирск";
    record.Coords = program_test::Place(82, 56, true, 55, 2, true);
    record.ZoneText = "7";
    return true;
  };
  w.show();
  QApplication::processEvents();
  w.BitBtn8Click();
  w.BitBtn6Click();
  ASSERT_TRUE(w.Transit_Computed());
  for (int tab = 0; tab < 3; ++tab) {
    w.TabbedNotebook2->setCurrentIndex(tab);
    const std::string what = "transit window, wheel tab " + std::to_string(tab);
    for (const QImage& page : screen_fit::Expect_Wheel_Window_Whole(w, what)) {
      const wheel_extent::TExtent e = wheel_extent::Measure(page);
      std::cout << what << ": page " << page.width() << "x" << page.height() << ", wheel " << e.Width() << "x"
                << e.Height() << "\n";
    }
  }
  EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/transit_800x600.png")));
}

}  // namespace
