// The four return and cycle windows side by side on a 1024 x 768 screen:
// each one's ephemeris grid as its design gives it (the columns, 45 rows,
// both heading rows and the names' column fixed), both heading rows still
// at the top when the grid is scrolled to its last row, and every caption
// of the right-hand panel whole at the panel's width of 160 pixels.
#include "screen_fit.h"

#include <QApplication>
#include <QScrollBar>
#include <QStackedWidget>
#include <functional>
#include <memory>

#include "canvas.h"
#include "cycle_one_window.h"
#include "cycletwo_window.h"
#include "dazuv_window.h"
#include "draw_grid.h"
#include "grid_cells.h"
#include "panel_captions.h"
#include "program_fixture.h"
#include "ridud_window.h"

namespace {

using namespace program_test;

class ReturnWindowsTest : public TProgramFolderTest {
 protected:
  ReturnWindowsTest()
      : TProgramFolderTest({"TEXTS", "T_Solar"},
                           {"Set_Rezu.dat", "Set_Sola.dat", "Set_Luna.dat", "Set_cikl.dat", "Set_Retur2.dat"}) {}
};

struct TWindowCase {
  const char* program;
  std::function<std::unique_ptr<TReturnWindow>()> make;
  int cols;  // of the ephemeris grid
};

template <class TWindow>
std::unique_ptr<TReturnWindow> Make() {
  return std::make_unique<TWindow>();
}

const TWindowCase kWindows[] = {
    {"Dazuv", Make<TZ_SolarForm>, 10},
    {"Ridud", Make<TZ_LunaForm>, 10},
    {"CycleOne", Make<TZ_Cikle1Form>, 12},
    {"CycleTwo", Make<TZ_Cikl2Form>, 12},
};

std::unique_ptr<TReturnWindow> Show(const TWindowCase& c) {
  std::unique_ptr<TReturnWindow> w = c.make();
  w->show();
  QApplication::processEvents();
  return w;
}

TEST_F(ReturnWindowsTest, EphemerisGridOfEachWindow) {
  for (const TWindowCase& c : kWindows) {
    SCOPED_TRACE(c.program);
    const std::unique_ptr<TReturnWindow> w = c.make();
    const TDrawGrid* g = w->Ephemeris_Grid;
    EXPECT_EQ(g->Col_Count(), c.cols);
    EXPECT_EQ(g->Row_Count(), 45);
    EXPECT_EQ(g->Fixed_Rows(), 2);
    EXPECT_EQ(g->Fixed_Cols(), 1);
    EXPECT_EQ(g->Row_Height(44), 27);
  }
}

// Scrolled to its last row, the grid still shows both heading rows at its
// top (the chart's words under the column titles), the rows below them.
TEST_F(ReturnWindowsTest, EphemerisHeadingsStayWhenScrolledToTheBottom) {
  for (const TWindowCase& c : kWindows) {
    SCOPED_TRACE(c.program);
    const std::unique_ptr<TReturnWindow> w = Show(c);
    ASSERT_EQ(w->size(), QSize(1000, 720));
    w->Notebook1->setCurrentIndex(TReturnWindow::Page_Ephemeris);
    QApplication::processEvents();
    TDrawGrid* g = w->Ephemeris_Grid;
    ASSERT_GT(g->verticalScrollBar()->maximum(), 0) << "the whole grid fits: nothing to scroll";
    g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_GT(g->Top_Row(), 20);
    const QRect head0 = g->Cell_Rect(2, 0), head1 = g->Cell_Rect(2, 1), last = g->Cell_Rect(2, 44);
    ASSERT_FALSE(head0.isEmpty());
    ASSERT_FALSE(head1.isEmpty());
    ASSERT_FALSE(last.isEmpty());
    EXPECT_EQ(head0.top(), 0);
    EXPECT_EQ(head1.top(), head0.bottom() + 2);  // under the first, past its grid line
    EXPECT_TRUE(g->Cell_Rect(2, g->Top_Row()).top() > head1.bottom());
    EXPECT_LE(last.bottom(), g->viewport()->height());
    EXPECT_TRUE(g->Cell_Rect(2, 2).isEmpty()) << "the first data row has scrolled away";
    // The second heading line is painted there: its words and colour.
    const TCellContent words = w->Grid_Cell(g, 2, 1);
    ASSERT_FALSE(words.texts.empty());
    EXPECT_FALSE(words.texts.front().text.trimmed().isEmpty());
    const QImage image = g->Render();
    EXPECT_EQ(image.pixelColor(head1.right() - 2, head1.bottom() - 1), To_QColor(kHeaderColor));
  }
}

// The right-hand panel 160 pixels wide, every caption on it whole.
TEST_F(ReturnWindowsTest, RightHandPanelShowsEveryCaptionWhole) {
  for (const TWindowCase& c : kWindows) {
    SCOPED_TRACE(c.program);
    const std::unique_ptr<TReturnWindow> w = Show(c);
    QWidget* panel = w->BitBtn6->parentWidget();
    EXPECT_EQ(panel->width(), 160);
    panel_captions::Expect_Captions_Whole(panel, c.program);
  }
}

}  // namespace
