// The solar return window on an 800 x 600 screen, at the size the screen
// gives it: inside the screen, its whole panel shown without scrolling, the
// return wheel as large as its page's smaller side.
#include <QApplication>
#include <iostream>

#include "dazuv_window.h"
#include "offscreen_screen.h"
#include "program_fixture.h"
#include "screen_fit.h"

namespace {

using namespace program_test;

// Made before the test application is.
const bool kScreen = offscreen_screen::Make(800, 600);

class Dazuv800x600Test : public TProgramFolderTest {
 protected:
  Dazuv800x600Test() : TProgramFolderTest({"TEXTS", "T_Solar"}, {"Set_Rezu.dat", "Set_Sola.dat"}) {}
  void SetUp() override {
    TProgramFolderTest::SetUp();
    if (HasFatalFailure()) return;
    Write_Bytes(sys_ + "Client.dat", Person_Line(Known_Person("F")) + "\r\n");
  }
};

TEST_F(Dazuv800x600Test, TheWindowAndItsWheelFitTheScreen) {
  ASSERT_TRUE(kScreen);
  TZ_SolarForm w;
  w.show();
  QApplication::processEvents();
  TMainvar7& v = Mainvar7();
  w.Choose_Place = [&] {
    v.Person_1.PlaceName = "Новосибирск";
    v.Person_1.Coords = Place(82, 55, true, 55, 2, true);
    v.Person_1.ZoneHours = 7;
    v.Place_Accepted = 1;
  };
  w.SpinEdit1->Set_Text(QStringLiteral("2026"));
  w.BitBtn6Click();
  ASSERT_TRUE(w.Return_Computed);
  w.Karta_Click();
  EXPECT_EQ(w.height(), 550);
  const std::vector<QImage> shown = screen_fit::Expect_Wheel_Window_Whole(w, "solar return window");
  for (const QImage& page : shown) {
    const wheel_extent::TExtent e = wheel_extent::Measure(page);
    std::cout << "solar return: window " << w.width() << "x" << w.height() << ", page " << page.width() << "x"
              << page.height() << ", wheel " << e.Width() << "x" << e.Height() << "\n";
  }
  EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/dazuv_800x600.png")));
}

}  // namespace
