// The slow-body cycle window on an 800 x 600 screen, at the size the screen
// gives it: the 2-year picture silver to its corners until its plot is
// drawn, and the plot's last year label whole inside it.
#include <QApplication>
#include <QListWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "cycletwo_window.h"
#include "offscreen_screen.h"
#include "panel_widgets.h"
#include "plot_labels.h"
#include "program_fixture.h"

namespace {

using namespace program_test;

// Made before the test application is.
const bool kScreen = offscreen_screen::Make(800, 600);

class CycleTwo800x600Test : public TProgramFolderTest {
 protected:
  CycleTwo800x600Test() : TProgramFolderTest({"TEXTS"}, {"Set_Retur2.dat"}) {}
};

// The shown page: its picture as the window paints it.
QImage Shown(TImagePage* page) {
  QApplication::processEvents();
  return page->grab().toImage();
}

TEST_F(CycleTwo800x600Test, TheTwoYearPictureIsSilverUntilItsPlotAndItsLastYearWhole) {
  ASSERT_TRUE(kScreen);
  TZ_Cikl2Form w;
  w.show();
  QApplication::processEvents();
  // Saturn's 20-year plot from 2026: the 2-year tab waits, hidden, for a
  // click on it.
  w.ListBox2->setCurrentRow(1);
  w.SpinEdit1->Set_Text(QStringLiteral("2026"));
  w.BitBtn6Click();
  ASSERT_TRUE(w.Long_Plot_Drawn);
  ASSERT_FALSE(w.Short_Plot_Drawn);
  w.TabbedNotebook1->setCurrentIndex(1);
  const QImage waiting = Shown(w.Image_Short);
  ASSERT_EQ(waiting.size(), w.Image_Short->size());
  const QRgb silver = qRgb(0xC0, 0xC0, 0xC0);
  int other = 0;
  for (int y = 0; y < waiting.height(); y += 5)
    for (int x = 0; x < waiting.width(); x += 5) other += (waiting.pixel(x, y) & 0xFFFFFF) != (silver & 0xFFFFFF);
  for (const QPoint corner : {QPoint(0, 0), QPoint(waiting.width() - 1, 0), QPoint(0, waiting.height() - 1),
                              QPoint(waiting.width() - 1, waiting.height() - 1)})
    EXPECT_EQ(waiting.pixel(corner) & 0xFFFFFF, silver & 0xFFFFFF) << corner.x() << "," << corner.y();
  EXPECT_EQ(other, 0) << "pixels not silver in a " << waiting.width() << "x" << waiting.height() << " picture";
  EXPECT_TRUE(w.grab().save(QStringLiteral(ORVALIS_BINARY_DIR "/cycletwo_800x600_waiting.png")));

  // A click in the middle of the 20-year plot draws the 2-year plot of its
  // year: the label of the year after stands whole at the right.
  w.TabbedNotebook1->setCurrentIndex(0);
  QApplication::processEvents();
  w.Image1MouseDown(w.Image_Long->width() / 2, w.Image_Long->height() / 3);
  ASSERT_TRUE(w.Short_Plot_Drawn);
  ASSERT_EQ(w.TabbedNotebook1->currentIndex(), 1);
  const QImage plot = Shown(w.Image_Short);
  const QRect last = plot_labels::Last_Label(plot);
  const QRect alone = plot_labels::Label_Alone(QString::number(w.Plot_Year + 1));
  EXPECT_EQ(last.size(), alone.size()) << "page " << plot.width() << "x" << plot.height();
  EXPECT_LT(last.right(), plot.width() - 4);
  EXPECT_TRUE(w.grab().save(QStringLiteral(ORVALIS_BINARY_DIR "/cycletwo_800x600_tab1.png")));
}

}  // namespace
