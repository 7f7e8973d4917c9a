// The natal window on an 800 x 600 screen, at the size the screen gives it:
// 800 pixels wide, inside the screen but for the frame's border, the wheel
// as large as its page's smaller side; its panel, taller than the screen
// lets it be, scrolls, and every button and field scrolled into view is
// seen whole (none under the scroll bar).
#include <QApplication>
#include <QScreen>
#include <iostream>

#include "natal_window_support.h"
#include "offscreen_screen.h"
#include "raziz_fixture.h"
#include "raziz_window.h"
#include "screen_fit.h"

using namespace raziz_test;

namespace {

// Made before the test application is.
const bool kScreen = offscreen_screen::Make(800, 600);

class Raziz800x600Test : public TMainFolder {};

TEST_F(Raziz800x600Test, TheWindowAndItsWheelFitTheScreen) {
  ASSERT_TRUE(kScreen);
  auto w = natal_window_test::Open_Window<TZ_NatalForm>();
  QApplication::processEvents();
  w->BitBtn6Click();
  QApplication::processEvents();
  const QRect area = w->screen()->availableGeometry();
  ASSERT_EQ(area.size(), QSize(800, 600));
  const QRect frame = w->frameGeometry();
  EXPECT_EQ(w->width(), 800);
  EXPECT_LE(frame.width() - area.width(), frame.width() - w->width()) << "more than the frame's border";
  EXPECT_GE(frame.top(), area.top());
  EXPECT_LE(frame.bottom(), area.bottom());
  const QImage window = w->grab().toImage();
  const QImage page = window.copy(QRect(w->Image1->mapTo(w.get(), QPoint(0, 0)), w->Image1->size()));
  wheel_extent::Expect_Fills_The_Smaller_Side(page, "natal window");
  std::cout << "natal window: " << wheel_extent::Describe(page) << "\n";
  EXPECT_TRUE(window.save(QStringLiteral(ORVALIS_BINARY_DIR "/raziz_800x600.png")));
  screen_fit::Expect_Controls_Whole_Scrolled_To(*w, "natal window");
}

}  // namespace
