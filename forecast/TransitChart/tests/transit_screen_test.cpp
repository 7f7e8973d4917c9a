// The transit window on a 1024 x 768 screen: inside the free area, no button
// cut, every page reachable; pictures of its pages for a look.
#include "screen_fit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include "transit_screen_fixture.h"

namespace {

using TransitScreenTest = transit_screen::TScreenTest;

TEST_F(TransitScreenTest, FitsA1024By768ScreenOnEveryPage) {
  TZ_TransitChartForm w;
  Choose_Novosibirsk(w);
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

// Made as small as it goes, the window keeps "  Выход" and every other
// button and field in view and each wheel whole, clear of its legend.
TEST_F(TransitScreenTest, WholeAtItsSmallest) {
  TZ_TransitChartForm w;
  ASSERT_TRUE(Cast_At_Novosibirsk(w));
  for (int tab = 0; tab < 3; ++tab) {
    w.TabbedNotebook2->setCurrentIndex(tab);
    screen_fit::Expect_Whole_At_Its_Smallest(w, "transit window");
  }
  EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/transit_smallest.png")));
}

// The frame on this screen: the size of the screen rule, silver, no border
// icons, and the moment's fields under the two spaced captions.
TEST_F(TransitScreenTest, FrameOfTheWindow) {
  TZ_TransitChartForm w;
  EXPECT_EQ(w.size(), QSize(1000, 720));
  EXPECT_EQ(w.palette().color(QPalette::Window), QColor(192, 192, 192));
  EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
  QStringList labels;
  for (const QLabel* l : w.findChildren<QLabel*>()) labels << l->text();
  EXPECT_TRUE(labels.contains(QStringLiteral("День    Месяц     Год")));
  EXPECT_TRUE(labels.contains(QStringLiteral("  Час        Мин        Сек ")));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w.Status_Panels[static_cast<std::size_t>(i)]->width(), i == 0 ? 300 : 250);
}

}  // namespace
