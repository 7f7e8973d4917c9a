#include "draw_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {
constexpr int Line_Width = 1;
const QColor Line_Color(0xA0, 0xA0, 0xA0);
}  // namespace

TDrawGrid::TDrawGrid(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  horizontalScrollBar()->setSingleStep(1);
  verticalScrollBar()->setSingleStep(1);
  col_widths_.assign(5, default_col_width_);
  row_heights_.assign(5, default_row_height_);
  Update_Scroll_Bars();
}

void TDrawGrid::Set_Col_Count(int count) {
  col_widths_.resize(std::max(count, 0), default_col_width_);
  fixed_cols_ = std::min(fixed_cols_, Col_Count());
  Clamp_Current();
  Update_Scroll_Bars();
  Redraw();
}

void TDrawGrid::Set_Row_Count(int count) {
  row_heights_.resize(std::max(count, 0), default_row_height_);
  fixed_rows_ = std::min(fixed_rows_, Row_Count());
  Clamp_Current();
  Update_Scroll_Bars();
  Redraw();
}

void TDrawGrid::Set_Fixed_Cols(int count) {
  const int before = fixed_cols_;
  fixed_cols_ = std::clamp(count, 0, Col_Count());
  // The scrolling part starts right after the fixed part again, and a
  // current cell on the old first scrolling line follows it.
  left_col_ = fixed_cols_;
  if (col_ == before) col_ = fixed_cols_;
  Clamp_Current();
  Update_Scroll_Bars();
  Redraw();
}

void TDrawGrid::Set_Fixed_Rows(int count) {
  const int before = fixed_rows_;
  fixed_rows_ = std::clamp(count, 0, Row_Count());
  // The scrolling part starts right after the fixed part again, and a
  // current cell on the old first scrolling line follows it.
  top_row_ = fixed_rows_;
  if (row_ == before) row_ = fixed_rows_;
  Clamp_Current();
  Update_Scroll_Bars();
  Redraw();
}

void TDrawGrid::Set_Default_Col_Width(int width) {
  default_col_width_ = std::max(width, 0);
  col_widths_.assign(col_widths_.size(), default_col_width_);
  Update_Scroll_Bars();
  Redraw();
}

void TDrawGrid::Set_Default_Row_Height(int height) {
  default_row_height_ = std::max(height, 0);
  row_heights_.assign(row_heights_.size(), default_row_height_);
  Update_Scroll_Bars();
  Redraw();
}

void TDrawGrid::Set_Col_Width(int col, int width) {
  if (col < 0 || col >= Col_Count()) return;
  col_widths_[col] = std::max(width, 0);
  Update_Scroll_Bars();
  Redraw();
}

void TDrawGrid::Set_Row_Height(int row, int height) {
  if (row < 0 || row >= Row_Count()) return;
  row_heights_[row] = std::max(height, 0);
  Update_Scroll_Bars();
  Redraw();
}

int TDrawGrid::Col_Width(int col) const { return col >= 0 && col < Col_Count() ? col_widths_[col] : 0; }
int TDrawGrid::Row_Height(int row) const { return row >= 0 && row < Row_Count() ? row_heights_[row] : 0; }

void TDrawGrid::Set_Highlight_Current(bool on) {
  highlight_current_ = on;
  Redraw();
}

void TDrawGrid::Set_Cell_Color(TColor color) {
  cell_color_ = color;
  Redraw();
}

void TDrawGrid::Set_Fixed_Color(TColor color) {
  fixed_color_ = color;
  Redraw();
}

void TDrawGrid::Clamp_Current() {
  col_ = std::clamp(col_, fixed_cols_, std::max(fixed_cols_, Col_Count() - 1));
  row_ = std::clamp(row_, fixed_rows_, std::max(fixed_rows_, Row_Count() - 1));
  left_col_ = std::clamp(left_col_, fixed_cols_, std::max(fixed_cols_, Col_Count() - 1));
  top_row_ = std::clamp(top_row_, fixed_rows_, std::max(fixed_rows_, Row_Count() - 1));
}

int TDrawGrid::Col_Left(int col) const {
  if (col < 0 || col >= Col_Count()) return -1;
  int x = 0;
  if (col < fixed_cols_) {
    for (int c = 0; c < col; ++c) x += col_widths_[c] + Line_Width;
    return x;
  }
  if (col < left_col_) return -1;
  for (int c = 0; c < fixed_cols_; ++c) x += col_widths_[c] + Line_Width;
  for (int c = left_col_; c < col; ++c) x += col_widths_[c] + Line_Width;
  return x;
}

int TDrawGrid::Row_Top(int row) const {
  if (row < 0 || row >= Row_Count()) return -1;
  int y = 0;
  if (row < fixed_rows_) {
    for (int r = 0; r < row; ++r) y += row_heights_[r] + Line_Width;
    return y;
  }
  if (row < top_row_) return -1;
  for (int r = 0; r < fixed_rows_; ++r) y += row_heights_[r] + Line_Width;
  for (int r = top_row_; r < row; ++r) y += row_heights_[r] + Line_Width;
  return y;
}

bool TDrawGrid::Col_Shown(int col) const {
  const int x = Col_Left(col);
  return x >= 0 && x < viewport()->width();
}

bool TDrawGrid::Row_Shown(int row) const {
  const int y = Row_Top(row);
  return y >= 0 && y < viewport()->height();
}

QRect TDrawGrid::Cell_Rect(int col, int row) const {
  if (!Col_Shown(col) || !Row_Shown(row)) return QRect();
  return QRect(Col_Left(col), Row_Top(row), col_widths_[col], row_heights_[row]);
}

bool TDrawGrid::Cell_At(const QPoint& pos, int& col, int& row) const {
  int found_col = -1;
  for (int c = 0; c < Col_Count(); ++c) {
    const int x = Col_Left(c);
    if (x >= 0 && pos.x() >= x && pos.x() < x + col_widths_[c] + Line_Width) {
      found_col = c;
      break;
    }
  }
  int found_row = -1;
  for (int r = 0; r < Row_Count(); ++r) {
    const int y = Row_Top(r);
    if (y >= 0 && pos.y() >= y && pos.y() < y + row_heights_[r] + Line_Width) {
      found_row = r;
      break;
    }
  }
  if (found_col < 0 || found_row < 0) return false;
  col = found_col;
  row = found_row;
  return true;
}

// How many scrolling columns from `from` fit wholly beside the fixed ones.
int TDrawGrid::Visible_Scroll_Cols(int from) const {
  int x = 0;
  for (int c = 0; c < fixed_cols_; ++c) x += col_widths_[c] + Line_Width;
  int n = 0;
  for (int c = from; c < Col_Count(); ++c) {
    x += col_widths_[c] + Line_Width;
    if (x > viewport()->width()) break;
    ++n;
  }
  return n;
}

int TDrawGrid::Visible_Scroll_Rows(int from) const {
  int y = 0;
  for (int r = 0; r < fixed_rows_; ++r) y += row_heights_[r] + Line_Width;
  int n = 0;
  for (int r = from; r < Row_Count(); ++r) {
    y += row_heights_[r] + Line_Width;
    if (y > viewport()->height()) break;
    ++n;
  }
  return n;
}

void TDrawGrid::Update_Scroll_Bars() {
  // The largest first column (row) that still fills the view to the end.
  int max_left = fixed_cols_;
  while (max_left < Col_Count() - 1 && Visible_Scroll_Cols(max_left) < Col_Count() - max_left) ++max_left;
  int max_top = fixed_rows_;
  while (max_top < Row_Count() - 1 && Visible_Scroll_Rows(max_top) < Row_Count() - max_top) ++max_top;
  left_col_ = std::clamp(left_col_, fixed_cols_, max_left);
  top_row_ = std::clamp(top_row_, fixed_rows_, max_top);
  syncing_scroll_ = true;
  horizontalScrollBar()->setRange(0, max_left - fixed_cols_);
  horizontalScrollBar()->setPageStep(std::max(1, Visible_Scroll_Cols(left_col_)));
  horizontalScrollBar()->setValue(left_col_ - fixed_cols_);
  verticalScrollBar()->setRange(0, max_top - fixed_rows_);
  verticalScrollBar()->setPageStep(std::max(1, Visible_Scroll_Rows(top_row_)));
  verticalScrollBar()->setValue(top_row_ - fixed_rows_);
  syncing_scroll_ = false;
}

void TDrawGrid::Scroll_To(int left_col, int top_row) {
  left_col_ = left_col;
  top_row_ = top_row;
  Clamp_Current();
  Update_Scroll_Bars();
  Redraw();
}

void TDrawGrid::scrollContentsBy(int, int) {
  if (syncing_scroll_) return;
  left_col_ = fixed_cols_ + horizontalScrollBar()->value();
  top_row_ = fixed_rows_ + verticalScrollBar()->value();
  Redraw();
}

bool TDrawGrid::Select_Cell(int col, int row) {
  if (col < fixed_cols_ || col >= Col_Count() || row < fixed_rows_ || row >= Row_Count()) return false;
  const bool changed = col != col_ || row != row_;
  col_ = col;
  row_ = row;
  // Scroll the cell into view.
  int left = left_col_;
  if (col < left) left = col;
  while (left < col && Visible_Scroll_Cols(left) <= col - left) ++left;
  int top = top_row_;
  if (row < top) top = row;
  while (top < row && Visible_Scroll_Rows(top) <= row - top) ++top;
  left_col_ = left;
  top_row_ = top;
  Update_Scroll_Bars();
  Redraw();
  if (changed) emit Cell_Selected(col, row);
  return true;
}

void TDrawGrid::Redraw() { viewport()->update(); }

QSize TDrawGrid::Full_Size() const {
  int w = 0;
  for (int c : col_widths_) w += c + Line_Width;
  int h = 0;
  for (int r : row_heights_) h += r + Line_Width;
  return QSize(w + 2 * frameWidth(), h + 2 * frameWidth());
}

QImage TDrawGrid::Render() {
  QImage image = New_Bitmap(viewport()->width(), viewport()->height());
  if (image.isNull()) return image;
  QPainter painter(&image);
  Paint(painter);
  painter.end();
  return image;
}

void TDrawGrid::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  Paint(painter);
}

void TDrawGrid::Paint(QPainter& painter) {
  const int width = viewport()->width();
  const int height = viewport()->height();
  painter.fillRect(QRect(0, 0, width, height), To_QColor(cell_color_));
  const bool focused = hasFocus();
  for (int r = 0; r < Row_Count(); ++r) {
    const int y = Row_Top(r);
    if (y < 0) continue;
    if (y >= height) break;
    for (int c = 0; c < Col_Count(); ++c) {
      const int x = Col_Left(c);
      if (x < 0) continue;
      if (x >= width) break;
      const QRect rect(x, y, col_widths_[c], row_heights_[r]);
      unsigned state = Grid_Normal;
      if (c < fixed_cols_ || r < fixed_rows_) state |= Grid_Fixed;
      else if (c == col_ && r == row_) state |= Grid_Selected | (focused ? Grid_Focused : 0);
      TColor background = (state & Grid_Fixed) ? fixed_color_ : cell_color_;
      if ((state & Grid_Selected) && highlight_current_) background = From_QColor(palette().color(QPalette::Highlight));
      painter.fillRect(rect, To_QColor(background));
      painter.fillRect(QRect(rect.right() + 1, y, Line_Width, rect.height() + Line_Width), Line_Color);
      painter.fillRect(QRect(x, rect.bottom() + 1, rect.width() + Line_Width, Line_Width), Line_Color);
      if (!draw_cell_) continue;
      painter.save();
      painter.setClipRect(rect);
      {
        TCanvas canvas(painter);
        canvas.brush.color = background;
        if ((state & Grid_Selected) && highlight_current_) {
          canvas.font.color = From_QColor(palette().color(QPalette::HighlightedText));
        }
        draw_cell_(canvas, c, r, rect, state);
      }
      painter.restore();
    }
  }
}

void TDrawGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Update_Scroll_Bars();
}

void TDrawGrid::mousePressEvent(QMouseEvent* event) {
  int col = 0;
  int row = 0;
  if (event->button() != Qt::LeftButton || !Cell_At(event->position().toPoint(), col, row)) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  Select_Cell(col, row);
  emit Cell_Clicked(col, row);
}

void TDrawGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  int col = 0;
  int row = 0;
  if (event->button() == Qt::LeftButton && Cell_At(event->position().toPoint(), col, row)) {
    emit Cell_Double_Clicked(col, row);
    return;
  }
  QAbstractScrollArea::mouseDoubleClickEvent(event);
}

void TDrawGrid::keyPressEvent(QKeyEvent* event) {
  int col = col_;
  int row = row_;
  switch (event->key()) {
    case Qt::Key_Left: --col; break;
    case Qt::Key_Right: ++col; break;
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    case Qt::Key_PageUp: row -= std::max(1, Visible_Scroll_Rows(top_row_)); break;
    case Qt::Key_PageDown: row += std::max(1, Visible_Scroll_Rows(top_row_)); break;
    case Qt::Key_Home: col = fixed_cols_; break;
    case Qt::Key_End: col = Col_Count() - 1; break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
  }
  col = std::clamp(col, fixed_cols_, std::max(fixed_cols_, Col_Count() - 1));
  row = std::clamp(row, fixed_rows_, std::max(fixed_rows_, Row_Count() - 1));
  Select_Cell(col, row);
}
