// What the forecast chart windows build alike: the buttons of the
// right-hand panel, a page of a caption over a grid, and the window's body
// (a notebook filling the left, the panel scrolled in a fixed width on the
// right).
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>
#include <initializer_list>
#include <utility>

class QButtonGroup;
class QGroupBox;
class QHBoxLayout;
class QMainWindow;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
class TDrawGrid;

// A panel button that Enter does not press; `hint` as its tooltip.
QPushButton* Panel_Button(const QString& caption, QWidget* parent, const QString& hint = QString());
// The button's caption in a colour while the button is enabled (grey when
// it is not).
void Colour_Button_Text(QPushButton* button, Qt::GlobalColor colour);

// A page of a centred caption (none when empty) over a grid that fills the
// rest; the grid is made and returned in `grid`.
QWidget* Caption_Grid_Page(TDrawGrid*& grid, const QString& caption, QWidget* parent);

// The window's central widget: the notebook (returned) on the left and
// `panel` on the right in a vertical scroll area `panel_width` wide.
QStackedWidget* Install_Notebook_And_Panel(QMainWindow* window, QWidget* panel, int panel_width);

// The row of the two shift buttons, "◄" (back in time) and "►" (forward),
// 40 pixels wide, with `label` centred between them.
QHBoxLayout* Shift_Arrows(QWidget* parent, const QString& label, QPushButton*& back, QPushButton*& forward);

// A box `title` of the radio buttons `steps` (three to a column, the first
// checked, ids 0, 1, ...) over the shift arrows with `label`.
QGroupBox* Step_Group(QWidget* parent, const QString& title, const QStringList& steps, const QString& label,
                      QButtonGroup*& group, QPushButton*& back, QPushButton*& forward);

// The foot of a right-hand panel: the page buttons (each made with its
// caption into its pointer) in order, a stretch, then "Настройка" in blue,
// " Помощь" and "  Выход".
void Add_Panel_Foot(QVBoxLayout* layout, QWidget* panel,
                    std::initializer_list<std::pair<QPushButton**, QString>> pages, QPushButton*& settings,
                    QPushButton*& help, QPushButton*& exit);
