// The transit window on a 1024 x 768 screen: inside the free area, no button
// cut, every page reachable; pictures of its pages for a look.
#include "screen_fit.h"

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include "program_fixture.h"
#include "transit_window.h"

namespace {

class TransitScreenTest : public program_test::TProgramFolderTest {
 protected:
  TransitScreenTest() : TProgramFolderTest({"TEXTS"}, {"Set_trancha.dat"}) {}
};

TEST_F(TransitScreenTest, FitsA1024By768ScreenOnEveryPage) {
  TZ_TransitChartForm w;
  w.Choose_Place = [](TInData& record) {
    record.PlaceName = "Новосибирск";
    record.Coords = program_test::Place(82, 56, true, 55, 2, true);
    record.ZoneText = "7";
    return true;
  };
  w.show();
  QApplication::processEvents();
  screen_fit::Expect_Fits_The_Screen(w, "transit window");
  w.BitBtn8Click();
  w.BitBtn6Click();
  ASSERT_TRUE(w.Transit_Computed());
  const auto shot = [&](const char* name) {
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/transit_%1.png").arg(QString::fromUtf8(name))));
  };
  shot("wheels");
  for (int tab : {0, 2}) {
    w.TabbedNotebook2->setCurrentIndex(tab);
    shot(tab == 0 ? "transit_wheel" : "natal_wheel");
  }
  w.BitBtn12Click();
  shot("ephemeris");
  w.BitBtn3Click();
  for (int tab = 0; tab < 4; ++tab) {
    w.TabbedNotebook1->setCurrentIndex(tab);
    shot(("aspects_" + std::to_string(tab)).c_str());
  }
  screen_fit::Expect_Fits_The_Screen(w, "transit window, aspect page");
}

}  // namespace
