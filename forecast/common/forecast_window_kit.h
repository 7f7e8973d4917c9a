// Pieces of the progression and direction windows: whole-number fields
// read with their names and ranges, the window caption cut to running
// lengths, the house system's name, and the status bar of four panels.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "chart_window_frame.h"
#include "grid_cells.h"
#include "mainvar7.h"

class QLabel;
class QMainWindow;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QWidget;
class TDrawGrid;
class TImagePage;
class TSpinEdit;

// The frame of a forecast window: its size from the screen, fitted and
// centred, the colour and title bar of `style`, the Arial window font, and
// the shared body of the page notebook on the left and `panel` scrolled
// `panel_width` pixels wide on the right.
QStackedWidget* Build_Forecast_Frame(QMainWindow* window, QWidget* panel, int panel_width,
                                     const TChartFrameStyle& style = {});

// A panel button of the shared window frame with its caption in `colour`.
QPushButton* Coloured_Panel_Button(const QString& caption, QWidget* parent, Qt::GlobalColor colour);

// The ephemeris page: the ephemeris grid, the strip naming the star grid,
// the star grid; `bottom` (may be null) under them.
QWidget* Ephemeris_Page(QWidget* parent, TDrawGrid*& ephemeris, TDrawGrid*& stars, QWidget* bottom = nullptr,
                        const QString& strip = QStringLiteral("Соединения планет и точек дирекций со звездами"));

// The wheel page: a tab for each caption holding a picture page (into
// `images`, one per tab), added to `notebook`; when a picture page changes
// its size, `draw` redraws its tab. Each page keeps its wheel whole, clear
// of boxes of the `corners` sizes in its corners.
QTabWidget* Add_Wheel_Tabs(QStackedWidget* notebook, const QStringList& tabs, TImagePage** images,
                           std::function<void(int tab)> draw, const std::vector<QSize>& corners);

// A row of buttons at the right of a strip (the foot of a page).
QWidget* Button_Row(QWidget* parent, std::initializer_list<QPushButton*> buttons);

// A tab of `tabs` holding a grid under its caption strip.
TDrawGrid* Add_Grid_Tab(QTabWidget* tabs, const QString& tab, const QString& strip);

// A grid painted cell by cell by `cell`, its fixed cells in the header green.
void Setup_Header_Grid(TDrawGrid* grid, const TGridGeometry& geometry, std::function<TCellContent(int, int)> cell);

struct TIntField {
  TSpinEdit* edit;
  QString name;
  int min, max;
};

// Each field as a whole number within its range, in `values`. A field that
// is not a whole number or lies outside its range is named in an error box
// that ends with `stopped`, gets the focus, and the result is false.
bool Read_Int_Fields(const std::vector<TIntField>& fields, const QString& stopped, std::vector<int>& values);

// The date of three fields (day, month, year within first_year..last_year)
// as a moment at midnight. A field that is not a whole number or lies
// outside its range, or a day the month does not have, is named in an error
// box that ends with `stopped`, and the result is false.
struct TCalendarMoment;
bool Read_Date_Fields(const std::array<TSpinEdit*, 3>& fields, int first_year, int last_year, const QString& stopped,
                      TCalendarMoment& date);

// The parts joined one by one, the text cut after each part to the running
// length of the same place in `limits` (characters).
QString Running_Caption(std::initializer_list<QString> parts, std::initializer_list<int> limits);

// The name of house system `system` cut to `length` characters.
QString House_System_Label(int system, int length);

// The status panels (Add_Status_Panels of the chart window frame) at the start: "  Имя:  " and the current person's name (without
// the blanks of its column), " Архив:  " and the archive, " Дома:  " and the
// house system of the settings.
void Fill_Status_Panels(const std::array<QLabel*, 4>& panels, const TMainvar7& v);
// The settings dialog over `parent`; afterwards `house_panel` names the house
// system of the settings as they are.
void Run_Settings_Dialog(QWidget* parent, QLabel* house_panel);

// "Выбрать место" of a forecast window: the place window (`choose`) on a
// copy of the natal record, then the natal chart moved to the chosen place.
// False when the choice was cancelled or the place refused (an error box
// says why); nothing is changed then.
bool Choose_Forecast_Place(const std::function<bool(TInData&)>& choose);
