// The screen rule of the larger windows: the sizes by screen size, and a
// window sized by it on a 1024 x 768 screen.
#include "screen_fit.h"

#include <QMainWindow>

#include "qt_test_app.h"
#include "window_size.h"

namespace {

TEST(WindowSize, ByScreenSize) {
  const struct {
    int screen_width, screen_height, width, height;
  } cases[] = {{800, 600, 800, 550},     {999, 767, 800, 550},     {1000, 768, 1000, 720}, {1024, 768, 1000, 720},
               {1100, 863, 1000, 720},   {1101, 864, 1100, 820},   {1280, 899, 1100, 820}, {1280, 900, 1100, 880},
               {1280, 1024, 1100, 880},  {1280, 599, 1100, 720}};
  for (const auto& c : cases) {
    const TWindowSize s = Screen_Window_Size(c.screen_width, c.screen_height);
    EXPECT_EQ(s.width, c.width) << c.screen_width << "x" << c.screen_height;
    EXPECT_EQ(s.height, c.height) << c.screen_width << "x" << c.screen_height;
  }
}

TEST(WindowSize, AWindowOnA1024By768Screen) {
  Test_App();
  QMainWindow w;
  Size_By_Screen(&w);
  EXPECT_EQ(w.size(), QSize(1000, 720));
  w.show();
  screen_fit::Expect_Fits_The_Screen(w, "window");
}

}  // namespace
