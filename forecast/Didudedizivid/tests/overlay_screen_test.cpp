// The overlay window on a 1024 x 768 screen made as small as it goes: every
// button and field of its panel in view and each of the three wheels whole,
// clear of the legends in the four corners.
#include "screen_fit.h"

#include <QApplication>
#include <QTabWidget>

#include "overlay_window.h"
#include "program_fixture.h"

namespace {

using namespace program_test;

class OverlayScreenTest : public TProgramFolderTest {
 protected:
  OverlayScreenTest() : TProgramFolderTest({"TEXTS"}, {"Set_super.dat"}) {}
};

TEST_F(OverlayScreenTest, WholeAtItsSmallest) {
  auto w = Show_Window<TZ_Superpos_Form>();
  w->BitBtn5Click();
  ASSERT_TRUE(w->Year().Charts_Computed);
  for (int tab = 0; tab < w->PageControl1->count(); ++tab) {
    w->PageControl1->setCurrentIndex(tab);
    screen_fit::Expect_Whole_At_Its_Smallest(*w, "overlay window");
    EXPECT_TRUE(w->grab().toImage().save(
        QStringLiteral(ORVALIS_BINARY_DIR "/overlay_smallest_%1.png").arg(tab)));
  }
}

}  // namespace
