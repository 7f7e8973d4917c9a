// The natal window, its legend and its settings dialog on the smallest screen
// the system supports, 1024 x 768: each window lies inside the screen's free
// area and no button is cut off or too narrow for its caption.
#include "screen_fit.h"

#include "dialog_frame.h"
#include "legend_form.h"
#include "raziz_fixture.h"
#include "raziz_window.h"
#include "settings_dialog.h"

using namespace raziz_test;

namespace {

using screen_fit::Expect_Fits_The_Screen;

class ScreenFitTest : public TMainFolder {};

TEST_F(ScreenFitTest, TheNatalWindowAndItsDialogsFitA1024By768Screen) {
  TZ_NatalForm w;
  w.show();
  Expect_Fits_The_Screen(w, "natal window");
  screen_fit::Expect_Whole_At_Its_Smallest(w, "natal window");

  TOboznachForm legend;
  legend.show();
  Expect_Fits_The_Screen(legend, "legend");
  // As tall as the screen lets it be with the frame the window system adds
  // in view: centred, room for a title bar above and the frame's edge below.
  const QRect area = legend.screen()->availableGeometry();
  constexpr int kTitleBar = 30, kLowerEdge = 8;
  EXPECT_GE(legend.geometry().top() - area.top(), kTitleBar);
  EXPECT_GE(area.bottom() - legend.geometry().bottom(), kLowerEdge);

  TSetRazizForm settings;
  settings.show();
  Expect_Fits_The_Screen(settings, "settings dialog");
}

}  // namespace
