// The profection window on a 1024 x 768 screen: inside the free area, no
// button cut, every page reachable; pictures of its pages at that size and
// at 1280 x 1024 for a look.
#include "screen_fit.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include "panel_widgets.h"
#include "profection_search.h"
#include "program_fixture.h"
#include "zavivud_window.h"

namespace {

class ZavivudScreenTest : public program_test::TProgramFolderTest {
 protected:
  ZavivudScreenTest() : TProgramFolderTest({"TEXTS"}, {"Set_Vadi.dat"}) {}
};

TEST_F(ZavivudScreenTest, FitsA1024By768ScreenOnEveryPage) {
  TZ_PrefeForm w;
  w.show();
  QApplication::processEvents();
  screen_fit::Expect_Fits_The_Screen(w, "profection window");
  w.SpinEdit[0]->Set_Text(QStringLiteral("15"));
  w.SpinEdit[1]->Set_Text(QStringLiteral("6"));
  w.SpinEdit[2]->Set_Text(QStringLiteral("2020"));
  w.BitBtn5Click();
  ASSERT_TRUE(w.Chart_Computed());
  for (QCheckBox* b : w.Natal_Boxes) b->setChecked(true);
  for (QCheckBox* b : w.Profection_Boxes) b->setChecked(true);
  for (QCheckBox* b : w.Aspect_Boxes) b->setChecked(true);
  const auto shots = [&](const QString& size) {
    const auto shot = [&](const char* name) {
      QApplication::processEvents();
      EXPECT_TRUE(w.grab().toImage().save(
          QStringLiteral(ORVALIS_BINARY_DIR "/zavivud_%1_%2.png").arg(size, QString::fromUtf8(name))));
    };
    w.BitBtn7Click();
    for (int tab : {0, 1}) {
      w.TabbedNotebook3->setCurrentIndex(tab);
      shot(tab == 0 ? "wheel_own" : "wheel_natal");
    }
    w.BitBtn8Click();
    shot("ephemeris");
    w.BitBtn9Click();
    for (int tab = 0; tab < 4; ++tab) {
      w.TabbedNotebook2->setCurrentIndex(tab);
      shot(("aspects_" + std::to_string(tab)).c_str());
    }
    w.BitBtn6Click();
    for (int tab = 0; tab < 3; ++tab) {
      w.PageControl1->setCurrentIndex(tab);
      if (tab == 2 && w.Pairs_Chosen() == 0) w.BitBtn18Click();
      shot(("search_" + std::to_string(tab)).c_str());
    }
  };
  shots(QStringLiteral("1024"));
  // Made as small as it goes: the wheels whole beside the legend and the
  // arc's box, the search page's buttons in view.
  w.BitBtn7Click();
  for (int tab : {0, 1}) {
    w.TabbedNotebook3->setCurrentIndex(tab);
    screen_fit::Expect_Whole_At_Its_Smallest(w, "profection window, wheels");
  }
  EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/zavivud_smallest.png")));
  w.BitBtn6Click();
  screen_fit::Expect_Whole_At_Its_Smallest(w, "profection window, search page");
  screen_fit::Expect_Fits_The_Screen(w, "profection window, search page");
  w.resize(1280, 990);
  shots(QStringLiteral("1280"));
}

}  // namespace
