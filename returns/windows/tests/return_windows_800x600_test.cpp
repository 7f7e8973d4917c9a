// The four return and cycle windows on an 800 x 600 screen, at the size the
// screen gives them: each inside the screen, 550 pixels high, with every
// button and field of its panel shown whole without scrolling.
#include <QApplication>
#include <functional>
#include <memory>

#include "cycle_one_window.h"
#include "cycletwo_window.h"
#include "dazuv_window.h"
#include "offscreen_screen.h"
#include "program_fixture.h"
#include "ridud_window.h"
#include "screen_fit.h"

namespace {

using namespace program_test;

// Made before the test application is.
const bool kScreen = offscreen_screen::Make(800, 600);

class ReturnWindows800x600Test : public TProgramFolderTest {
 protected:
  ReturnWindows800x600Test()
      : TProgramFolderTest({"TEXTS", "T_Solar"},
                           {"Set_Rezu.dat", "Set_Sola.dat", "Set_Luna.dat", "Set_cikl.dat", "Set_Retur2.dat"}) {}
};

TEST_F(ReturnWindows800x600Test, EachWindowShowsItsWholePanel) {
  ASSERT_TRUE(kScreen);
  const struct {
    const char* program;
    std::function<std::unique_ptr<TReturnWindow>()> make;
  } windows[] = {
      {"Dazuv", [] { return std::make_unique<TZ_SolarForm>(); }},
      {"Ridud", [] { return std::make_unique<TZ_LunaForm>(); }},
      {"CycleOne", [] { return std::make_unique<TZ_Cikle1Form>(); }},
      {"CycleTwo", [] { return std::make_unique<TZ_Cikl2Form>(); }},
  };
  for (const auto& c : windows) {
    SCOPED_TRACE(c.program);
    const std::unique_ptr<TReturnWindow> w = c.make();
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->height(), 550);
    screen_fit::Expect_Window_Whole(*w, c.program);
    EXPECT_TRUE(w->grab().toImage().save(
        QStringLiteral(ORVALIS_BINARY_DIR "/%1_800x600.png").arg(QString::fromUtf8(c.program))));
  }
}

}  // namespace
