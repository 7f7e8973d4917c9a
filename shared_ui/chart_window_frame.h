// What the forecast chart windows build alike: the buttons of the
// right-hand panel, a page of a caption over a grid, and the window's body
// (a notebook filling the left, the panel scrolled in a fixed width on the
// right).
#pragma once

#include <QString>
#include <Qt>

class QMainWindow;
class QPushButton;
class QStackedWidget;
class QWidget;
class TDrawGrid;

// A panel button that Enter does not press; `hint` as its tooltip.
QPushButton* Panel_Button(const QString& caption, QWidget* parent, const QString& hint = QString());
// The button's caption in a colour.
void Colour_Button_Text(QPushButton* button, Qt::GlobalColor colour);

// A page of a centred caption (none when empty) over a grid that fills the
// rest; the grid is made and returned in `grid`.
QWidget* Caption_Grid_Page(TDrawGrid*& grid, const QString& caption, QWidget* parent);

// The window's central widget: the notebook (returned) on the left and
// `panel` on the right in a vertical scroll area `panel_width` wide.
QStackedWidget* Install_Notebook_And_Panel(QMainWindow* window, QWidget* panel, int panel_width);
