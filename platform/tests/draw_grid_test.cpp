#include "draw_grid.h"

#include "qt_test_app.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace {

class DrawGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The ephemeris grid of the natal window: 6 x 44, one fixed row and column.
    grid_.Set_Col_Count(6);
    grid_.Set_Row_Count(44);
    grid_.Set_Default_Row_Height(27);
    const int widths[] = {130, 60, 100, 80, 80, 50};
    for (int c = 0; c < 6; ++c) grid_.Set_Col_Width(c, widths[c]);
    grid_.setFrameShape(QFrame::NoFrame);
    grid_.resize(520, 300);
    grid_.show();
  }
  QApplication& app_ = Test_App();  // before any widget
  TDrawGrid grid_;
};

TEST_F(DrawGridTest, CellsAreLaidOutByWidthsAndHeightsWithGridLines) {
  EXPECT_EQ(grid_.Cell_Rect(0, 0), QRect(0, 0, 130, 27));
  EXPECT_EQ(grid_.Cell_Rect(1, 0), QRect(131, 0, 60, 27));
  EXPECT_EQ(grid_.Cell_Rect(2, 1), QRect(192, 28, 100, 27));
  int col = -1, row = -1;
  ASSERT_TRUE(grid_.Cell_At(QPoint(200, 30), col, row));
  EXPECT_EQ(std::make_pair(col, row), std::make_pair(2, 1));
  EXPECT_FALSE(grid_.Cell_At(QPoint(515, 30), col, row));  // right of the last column
  EXPECT_EQ(grid_.Full_Size().width(), 130 + 60 + 100 + 80 + 80 + 50 + 6);
}

TEST_F(DrawGridTest, CallbackPaintsEachShownCellClippedToIt) {
  std::map<std::pair<int, int>, unsigned> states;
  grid_.Set_On_Draw_Cell([&](TCanvas& canvas, int col, int row, const QRect& rect, unsigned state) {
    states[{col, row}] = state;
    if (col == 2 && row == 1) {
      canvas.Set_Brush_Color(Color_Red);
      canvas.Fill_Rect(rect.adjusted(-50, -50, 50, 50));  // reaches far beyond the cell
    }
    if (col == 0 && row == 0) {
      canvas.brush.style = TBrushStyle::Clear;
      canvas.Text_Out(rect.left() + 20, rect.top() + 1, "Планета");
    }
  });
  const QImage image = grid_.Render();
  EXPECT_EQ(image.pixelColor(240, 40), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(240, 70), QColor(Qt::white));        // cell (2, 2)
  EXPECT_EQ(image.pixelColor(150, 40), QColor(Qt::white));        // cell (1, 1)
  EXPECT_NE(image.pixelColor(292, 40), QColor(Qt::red));          // the grid line
  EXPECT_EQ(image.pixelColor(150, 10), To_QColor(Color_Button_Face));  // a fixed cell
  // Header and first column are fixed; the current cell (1, 1) is selected.
  EXPECT_EQ(states.at({0, 0}) & Grid_Fixed, Grid_Fixed);
  EXPECT_EQ(states.at({3, 0}) & Grid_Fixed, Grid_Fixed);
  EXPECT_EQ(states.at({0, 5}) & Grid_Fixed, Grid_Fixed);
  EXPECT_EQ(states.at({1, 1}), static_cast<unsigned>(Grid_Selected));
  EXPECT_EQ(states.at({2, 1}), static_cast<unsigned>(Grid_Normal));
  EXPECT_EQ(states.count({0, 43}), 0u) << "rows below the view are not painted";
  // Some ink of the header text landed in cell (0, 0).
  bool ink = false;
  for (int x = 20; x < 120 && !ink; ++x) {
    for (int y = 1; y < 27 && !ink; ++y) ink = qGray(image.pixel(x, y)) < 100;
  }
  EXPECT_TRUE(ink);
}

TEST_F(DrawGridTest, ClicksReportTheCellAndSelectOnlyScrollingCells) {
  QSignalSpy clicked(&grid_, &TDrawGrid::Cell_Clicked);
  QSignalSpy selected(&grid_, &TDrawGrid::Cell_Selected);
  QTest::mouseClick(grid_.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 60));  // cell (3, 2)
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked[0][0].toInt(), 3);
  EXPECT_EQ(clicked[0][1].toInt(), 2);
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(std::make_pair(grid_.Col(), grid_.Row()), std::make_pair(3, 2));
  QTest::mouseClick(grid_.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));  // fixed (0, 0)
  EXPECT_EQ(clicked.count(), 2);
  EXPECT_EQ(selected.count(), 1);
  EXPECT_EQ(std::make_pair(grid_.Col(), grid_.Row()), std::make_pair(3, 2));
  QSignalSpy double_clicked(&grid_, &TDrawGrid::Cell_Double_Clicked);
  QTest::mouseDClick(grid_.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 60));
  EXPECT_EQ(double_clicked.count(), 1);
}

TEST_F(DrawGridTest, ArrowKeysMoveTheCurrentCellWithinTheScrollingPart) {
  grid_.setFocus();
  QTest::keyClick(&grid_, Qt::Key_Right);
  QTest::keyClick(&grid_, Qt::Key_Down);
  EXPECT_EQ(std::make_pair(grid_.Col(), grid_.Row()), std::make_pair(2, 2));
  for (int i = 0; i < 10; ++i) QTest::keyClick(&grid_, Qt::Key_Left);
  for (int i = 0; i < 10; ++i) QTest::keyClick(&grid_, Qt::Key_Up);
  EXPECT_EQ(std::make_pair(grid_.Col(), grid_.Row()), std::make_pair(1, 1));
}

TEST_F(DrawGridTest, SelectingAFarCellScrollsWhileHeadersStay) {
  EXPECT_FALSE(grid_.Select_Cell(0, 5)) << "fixed cells are never current";
  EXPECT_FALSE(grid_.Select_Cell(2, 44));
  ASSERT_TRUE(grid_.Select_Cell(2, 43));
  const QRect last = grid_.Cell_Rect(2, 43);
  ASSERT_FALSE(last.isEmpty());
  EXPECT_LE(last.bottom(), grid_.viewport()->height());
  EXPECT_TRUE(grid_.Cell_Rect(2, 1).isEmpty()) << "row 1 scrolled out of view";
  EXPECT_EQ(grid_.Cell_Rect(2, 0).top(), 0) << "the header row stays";
  EXPECT_GT(grid_.Top_Row(), 1);
  EXPECT_EQ(grid_.verticalScrollBar()->value(), grid_.Top_Row() - 1);
  // The scroll bar moves the rows too.
  grid_.verticalScrollBar()->setValue(0);
  EXPECT_EQ(grid_.Top_Row(), 1);
  EXPECT_EQ(grid_.Cell_Rect(2, 1).top(), 28);
}

TEST_F(DrawGridTest, GridWithoutFixedCells) {
  // The information grid: 5 x 21, no fixed row or column.
  TDrawGrid info;
  info.Set_Col_Count(5);
  info.Set_Row_Count(21);
  info.Set_Fixed_Cols(0);
  info.Set_Fixed_Rows(0);
  info.Set_Default_Row_Height(27);
  info.resize(900, 700);
  unsigned fixed_seen = 0;
  info.Set_On_Draw_Cell([&](TCanvas&, int, int, const QRect&, unsigned state) { fixed_seen |= state & Grid_Fixed; });
  info.Render();
  EXPECT_EQ(fixed_seen, 0u);
  // Column and row 0 are shown at once, without scrolling to them first.
  EXPECT_EQ(info.Left_Col(), 0);
  EXPECT_EQ(info.Top_Row(), 0);
  EXPECT_EQ(info.Cell_Rect(0, 0).topLeft(), QPoint(0, 0));
  EXPECT_TRUE(info.Select_Cell(0, 0));
  EXPECT_EQ(info.Cell_Rect(0, 0).topLeft(), QPoint(0, 0));
}

}  // namespace
