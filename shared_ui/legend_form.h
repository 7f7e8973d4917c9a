// The legend of symbols: the glyphs of the glyph font beside the names of
// the chart points, the signs and the 18 aspects, on screen and on one
// printed page.
#pragma once

#include <QDialog>
#include <QString>

#include "paint_types.h"

class QPushButton;
class TDrawGrid;

inline constexpr int Legend_Cols = 7;
inline constexpr int Legend_Rows = 45;  // 0 the heading, 1..43 entries, 44 empty
inline constexpr int Legend_Row_Height = 33;
inline constexpr int Legend_Col_Widths[Legend_Cols] = {160, 70, 100, 70, 220, 70, 70};
inline constexpr int Legend_Help_Topic = 780;

// What one cell of the legend shows.
struct TLegendCell {
  QString text;        // empty: nothing
  bool glyph = false;  // drawn in the glyph font
};
TLegendCell Legend_Cell(int col, int row);

// The background of a cell: by column group, the heading row darker.
TColor Legend_Cell_Color(int col, int row);

// Prints the legend page on the printer in force, as one job.
void Print_Legend_Page();

class TOboznachForm : public QDialog {
  Q_OBJECT

 public:
  explicit TOboznachForm(QWidget* parent = nullptr);

  TDrawGrid* Grid() const { return grid_; }
  QPushButton* Print_Button() const { return print_button_; }
  QPushButton* Help_Button() const { return help_button_; }
  QPushButton* Exit_Button() const { return exit_button_; }

 protected:
  void showEvent(QShowEvent* event) override;
  // The user widens or narrows a column by dragging its right border in the
  // heading row.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Print_Click();
  void Set_Column_Widths();
  // The column whose right border in the heading row is under `pos` (of the
  // grid's drawing area), or -1.
  int Border_Col_At(const QPoint& pos) const;

  int drag_col_ = -1;  // the column being resized
  int drag_x_ = 0;
  int drag_width_ = 0;

  TDrawGrid* grid_ = nullptr;
  QPushButton* print_button_ = nullptr;
  QPushButton* help_button_ = nullptr;
  QPushButton* exit_button_ = nullptr;
};
