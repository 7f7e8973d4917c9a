// A grid whose cells the window draws itself: fixed header rows and columns
// that stay in place while the rest scrolls (by whole cells), column widths
// and row heights in pixels, a current cell that the mouse and the arrow
// keys move, and a callback that paints each cell.
//
// Before the callback runs, a cell is filled with white (fixed cells with the
// button face colour, the current cell with the highlight colour when
// Highlight_Current is on); the callback's canvas is clipped to the cell.
// Cells are separated by 1-pixel grid lines to their right and bottom.
#pragma once
#include "canvas.h"

#include <QAbstractScrollArea>
#include <functional>
#include <vector>

enum TGridDrawState : unsigned {
  Grid_Normal = 0,
  Grid_Fixed = 1,
  Grid_Selected = 2,  // the current cell
  Grid_Focused = 4    // the current cell of a grid that has the focus
};

class TDrawGrid : public QAbstractScrollArea {
  Q_OBJECT

 public:
  using TDrawCell = std::function<void(TCanvas& canvas, int col, int row, const QRect& rect, unsigned state)>;

  explicit TDrawGrid(QWidget* parent = nullptr);

  void Set_Col_Count(int count);
  void Set_Row_Count(int count);
  int Col_Count() const { return static_cast<int>(col_widths_.size()); }
  int Row_Count() const { return static_cast<int>(row_heights_.size()); }
  // Fixed columns and rows are counted from the left and the top.
  void Set_Fixed_Cols(int count);
  void Set_Fixed_Rows(int count);
  int Fixed_Cols() const { return fixed_cols_; }
  int Fixed_Rows() const { return fixed_rows_; }

  // Sizes of new columns and rows; also applied to every existing one.
  void Set_Default_Col_Width(int width);
  void Set_Default_Row_Height(int height);
  void Set_Col_Width(int col, int width);
  void Set_Row_Height(int row, int height);
  int Col_Width(int col) const;
  int Row_Height(int row) const;

  void Set_On_Draw_Cell(TDrawCell draw) { draw_cell_ = std::move(draw); }
  void Set_Highlight_Current(bool on);
  // The background of normal and fixed cells before the callback.
  void Set_Cell_Color(TColor color);
  void Set_Fixed_Color(TColor color);

  // The current cell (never a fixed one while the grid has other cells).
  int Col() const { return col_; }
  int Row() const { return row_; }
  // Makes (col, row) the current cell and scrolls it into view. Fixed or
  // outside cells are refused (false).
  bool Select_Cell(int col, int row);

  // The first scrolling column and row shown.
  int Left_Col() const { return left_col_; }
  int Top_Row() const { return top_row_; }
  void Scroll_To(int left_col, int top_row);

  // The cell's rectangle in the grid's drawing area (excluding its grid
  // lines), or an empty rectangle when the cell is not shown.
  QRect Cell_Rect(int col, int row) const;
  // The cell under a point of the drawing area; false when there is none.
  bool Cell_At(const QPoint& pos, int& col, int& row) const;

  // Repaints every cell (from the callback) at the next paint.
  void Redraw();
  // The whole grid drawn into an image of the drawing area's size.
  QImage Render();

  // The size that shows every cell without scroll bars.
  QSize Full_Size() const;

 signals:
  // A mouse press on a cell (fixed cells too).
  void Cell_Clicked(int col, int row);
  void Cell_Double_Clicked(int col, int row);
  // The current cell changed (by the mouse, the keys or Select_Cell).
  void Cell_Selected(int col, int row);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void Paint(QPainter& painter);
  void Update_Scroll_Bars();
  // Left edges of the shown columns and top edges of the shown rows.
  int Col_Left(int col) const;
  int Row_Top(int row) const;
  bool Col_Shown(int col) const;
  bool Row_Shown(int row) const;
  int Visible_Scroll_Cols(int from) const;
  int Visible_Scroll_Rows(int from) const;
  void Clamp_Current();

  std::vector<int> col_widths_;
  std::vector<int> row_heights_;
  int default_col_width_ = 64;
  int default_row_height_ = 24;
  int fixed_cols_ = 1;
  int fixed_rows_ = 1;
  int col_ = 1;
  int row_ = 1;
  int left_col_ = 1;
  int top_row_ = 1;
  bool highlight_current_ = false;
  TColor cell_color_ = Color_White;
  TColor fixed_color_ = Color_Button_Face;
  TDrawCell draw_cell_;
  bool syncing_scroll_ = false;
};
