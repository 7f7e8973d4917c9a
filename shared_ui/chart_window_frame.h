// What the chart windows build alike: the frame of the main window (its
// colour, its title bar, its status panels) as each program describes it, the buttons of the
// right-hand panel, a page of a caption over a grid, and the window's body
// (a notebook filling the left, the panel scrolled in a fixed width on the
// right).
#pragma once

#include <QString>
#include <QStringList>
#include <QColor>
#include <Qt>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

#include "paint_types.h"

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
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
// The widget's caption in bold (its own font made bold), in `colour` when
// one is given, drawn in the application's colours rather than those of the
// panel it stands on. (Set directly, not by a style sheet, which would give
// the widget a style of its own to make and polish before the window first
// paints.)
void Bold_Caption(QWidget* widget, std::optional<QColor> colour = std::nullopt);
// A strip over a page's grid: its caption bold on pale green, 2 pixels inside
// the strip's edges.
void Strip_Caption(QLabel* label);

// A page of a centred caption (none when empty) over a grid that fills the
// rest; the grid is made and returned in `grid`.
QWidget* Caption_Grid_Page(TDrawGrid*& grid, const QString& caption, QWidget* parent);

// The window's central widget: the notebook (returned) on the left and
// `panel` on the right in a vertical scroll area `panel_width` wide that
// keeps the whole panel in view.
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

// Fields side by side in a row of `grid` under one caption as the window
// writes it, whose blanks place its words over the fields ("День  Месяц
// Год"): the caption in `row` across the fields, the fields in the row below.
void Add_Field_Row(QGridLayout* grid, int row, const QString& caption, std::initializer_list<QWidget*> fields);

// The colour the windows call money green.
inline constexpr TColor kMoneyGreen = Rgb_Color(192, 220, 192);

// How a program's main window looks around its pages.
struct TChartFrameStyle {
  std::optional<TColor> colour;  // the window's colour; unset: the style's own
  // Without a close box the title bar has no border icons and "  Выход" is
  // the way out; closing the window otherwise still ends the program.
  bool close_box = true;
};
// Gives the window the colour and the title bar of the style.
void Apply_Chart_Frame(QMainWindow& window, const TChartFrameStyle& style);

// The four status panels of a chart window: the first three of fixed widths
// (300, 250, 250 pixels), the fourth, designed 2 pixels wide, takes the room
// left and no more: a long message there is cut with an ellipsis to that room
// and never moves the others. The printer's status goes to the fourth while
// it lives, the whole text in its tooltip.
std::array<QLabel*, 4> Add_Status_Panels(QMainWindow& window);
inline constexpr std::array<int, 3> kStatusPanelWidths = {300, 250, 250};

// Puts `text` in a status panel with `whole` (the text itself when empty)
// in its tooltip; an empty text clears both.
void Show_Status_Notice(QLabel* panel, const QString& text, const QString& whole = QString());
