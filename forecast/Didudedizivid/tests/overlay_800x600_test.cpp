// The overlay window on an 800 x 600 screen, at the size the screen gives
// it: inside the screen, its whole panel shown without scrolling, each of
// the three wheels as large as its page's smaller side with the bottom
// legends at the page's bottom.
#include <QApplication>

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
  const auto shown = screen_fit::Expect_Each_Wheel_Tab_Whole(w, *w.PageControl1, "overlay window");
  for (std::size_t tab = 0; tab < shown.size(); ++tab)
    for (const QImage& page : shown[tab])
      wheel_extent::Expect_Bottom_Legend_Low(page, "overlay window, wheel tab " + std::to_string(tab));
  EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/overlay_800x600.png")));
}

}  // namespace
