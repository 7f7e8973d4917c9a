// The main window of the return programs: a notebook of pages (the double
// wheel, the aspect grids of the return chart and of the return against the
// natal chart, a program page, the ephemeris with the star conjunctions,
// the lots and house strength) beside a right-hand panel with the search
// button, the page buttons, the two aspect modes of the wheel, the settings,
// help and exit. Each program describes its words in a TReturnWindowConfig,
// adds its own controls to the top of the panel and finds the moment of its
// return by overriding Find_Return.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart_window_frame.h"
#include "natal_grids.h"
#include "return_grids.h"
#include "grid_pages.h"
#include "table_pages.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QToolButton;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QVBoxLayout;
class TDrawGrid;
class TImagePage;

struct TReturnWindowConfig {
  TChartFrameStyle frame;                    // the window's colour and title bar
  std::string settings_file;                 // in the system folder
  std::string texts_file;                    // below the main folder
  int help_topic = 630;
  int strength_help_topic = 690;             // of the house strength tab
  QString caption_start;                     // before the birth data
  std::array<int, 7> start_limits{};         // cut after each caption part
  QString caption_result;                    // before the return's data
  std::array<int, 7> result_limits{};
  QString caption_time_separator = QStringLiteral("  ");  // between date and time
  QString calc_caption;                      // "Расчет" / "Рассчитать"
  QString aspect_return_caption, aspect_return_hint;
  QString aspect_cross_caption, aspect_cross_hint;
  // Tab captions: return aspects, return distances, cross aspects, cross
  // distances; the panels over them; the star panel.
  std::array<QString, 4> aspect_tabs;
  std::array<QString, 4> aspect_panels;
  QString star_caption;
  std::array<QString, 4> minor_tabs;         // midpoints, lots, lot formulas, house strength
  QString chart_print_hint;                  // of the panel's "Печать"
  // The point of the return (1 the Sun, 2 the Moon) for the page titles,
  // and the layouts of the four aspect pages (return aspects, return
  // distances, cross aspects, cross distances).
  int body = 1;
  std::array<TGridPageLayout, 4> grid_pages = {
      Grid_Page_Layout(TGridPageKind::Return_Aspects), Grid_Page_Layout(TGridPageKind::Return_Distances),
      Grid_Page_Layout(TGridPageKind::Mutual_Aspects), Grid_Page_Layout(TGridPageKind::Mutual_Distances)};
  // The headers and styles of the other pages; an unset header is the
  // cycle header of `body`.
  TPageHeader chart_header, ephemeris_header, midpoints_header, lots_header, formulas_header, strength_header;
  TEphemerisPageStyle ephemeris_page;
  TMidpointPageStyle midpoints_page;
  TLotsPageStyle lots_page;
  THouseStrengthPageStyle strength_page;
  // Buttons that need a return are disabled until the first one.
  bool disable_until_found = false;
  // The two aspect-mode buttons work at any time (they are not among the
  // buttons disabled until a return is found).
  bool aspect_modes_always = false;
  // A cancelled place window ends the search, the record untouched;
  // otherwise the search goes on at the place the record already holds.
  bool cancelled_place_stops = false;
  // After the place the season window asks for standard or summer time at
  // the moment found (After_Place).
  bool season_after_place = false;
  // The grids laid out by a window kind's layout (return_grids.h), the
  // ephemeris then of both charts; unset: the chart grids of the return.
  std::optional<TReturnGridVariant> grid_variant;
  // The caption names the return once one is shown (otherwise it keeps
  // the birth data).
  bool caption_after_return = true;
  // The midpoint orb is the settings value Midpoint_Orb (read at start,
  // changed by the orb buttons) instead of the window's own.
  bool midpoint_orb_from_settings = false;
  // "Анализ" gives the report CR LF line ends before the editor opens it
  // (otherwise the editor gets it as written).
  bool report_crlf = true;
  // "Миноры..." also brings the midpoint tab to the front and repaints
  // the other minor grids.
  bool minors_first_tab = false;
  // The lot formulas tab has a print button.
  bool formulas_print = true;
  // "Карта" reads the settings file again before it draws the wheel.
  bool karta_rereads_settings = true;
};

// What a page's "Печать" says before the first return is found: the page
// waits for a return chart.
inline const QString kNoReturnYet = QStringLiteral(" Возвращение еще не рассчитано: печатать пока нечего. ");

// The words a return window is made of: "соляра", "S", "Соляр", "Сол".
struct TReturnWords {
  QString genitive, letter, noun, short_noun;
};
// The tab captions, panel texts, aspect-mode buttons and hints of a return
// window built from its words.
TReturnWindowConfig Return_Window_Config(const TReturnWords& words);
// The lot page of the solar and the lunar window under `title`: the lots'
// positions at x = 6.4, the grid in the header colour.
TLotsPageStyle Return_Lots_Page_Style(const QString& title);

class TReturnWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit TReturnWindow(const TReturnWindowConfig& config, QWidget* parent = nullptr);

  // Start-up at the first showing: folders, ephemeris, glyph font, the
  // person, settings, status bar and the natal chart (slot 2).
  void Form_Activate();
  bool Person_Ready() const { return person_ready_; }

  // The search button: the search of Search_Return unless the program
  // gives the button another task.
  virtual void BitBtn6Click();
  void Karta_Click();
  void Aspect_Return_Click();
  void Aspect_Cross_Click();
  void Aspekty_Click();
  void Ephemeris_Click();
  void Minors_Click();
  void Settings_Click();
  void Interpreter_Click();  // "Интерпретатор..."
  void Analysis_Click();     // "Анализ": the report, then the text editor on it
  // "Печать" of aspect tab i (0..3); nothing before a return is found.
  void Print_Aspect_Page(int i);
  // The other prints, each nothing before a return is found: the chart
  // page of the panel, the ephemeris, midpoints, lots, lot formulas and
  // house strength.
  void Print_Chart_Click();
  void Print_Ephemeris_Click();
  void Print_Midpoints_Click();
  void Print_Lots_Click();
  void Print_Formulas_Click();
  void Print_Strength_Click();
  // The midpoint tab: the point chosen in the list, the orb up or down by
  // a tenth (no bound; shown with one decimal, cut to four characters).
  void Midpoint_List_Click();
  void Midpoint_Orb_Up();
  void Midpoint_Orb_Down();
  void Draw_Wheel();
  // What cell (col, row) of one of the window's grids shows now.
  TCellContent Grid_Cell(const TDrawGrid* grid, int col, int row) const;

  // Shows the place window modally (tests put their own choice here). The
  // window writes the place fields of Person_1 and sets Place_Accepted when
  // a city is chosen, and leaves the place as it was when cancelled.
  std::function<void()> Choose_Place;
  // With season_after_place: shows the season window on Person_1, which
  // then holds the moment in local standard time at the chosen place; the
  // answer goes into its season flag ("Z" or "L"). Tests give their own.
  std::function<void()> Choose_Season;

  bool Return_Computed = false;
  bool Wheel_Aspects_Return = true;
  bool Wheel_Aspects_Cross = false;
  int Wheel_Glyph_Size = 15;
  int Midpoint_Point = 1;
  double Midpoint_Grid_Orb = 1.0;
  QString Midpoint_Grid_Orb_Text = QStringLiteral("1.0");

  QPushButton *BitBtn6 = nullptr, *Karta = nullptr, *Print_Chart = nullptr, *Aspect_Return = nullptr, *Aspect_Cross = nullptr,
              *Ephemeris = nullptr, *Aspekty = nullptr, *Minors = nullptr, *Interpreter = nullptr,
              *Analysis = nullptr, *Nastrojka = nullptr,
              *Help = nullptr, *Exit = nullptr;
  QStackedWidget* Notebook1 = nullptr;
  TImagePage* Image1 = nullptr;
  QTabWidget* Aspect_Tabs = nullptr;
  QTabWidget* Minor_Tabs = nullptr;
  // Return aspects, return distances, cross aspects, cross distances.
  std::array<TDrawGrid*, 4> Aspect_Grids{};
  std::array<QPushButton*, 4> Aspect_Print{};
  TDrawGrid *Ephemeris_Grid = nullptr, *Star_Grid = nullptr;
  std::array<TDrawGrid*, 4> Minor_Grids{};  // midpoints, lots, lot formulas, house strength
  std::array<QPushButton*, 4> Minor_Print{};
  QPushButton* Ephemeris_Print = nullptr;
  QListWidget* Midpoint_List = nullptr;
  QLabel* Midpoint_Orb_Label = nullptr;
  QToolButton *Midpoint_Orb_Up_Button = nullptr, *Midpoint_Orb_Down_Button = nullptr;
  // The help button of every page and tab, with its topic.
  std::vector<std::pair<QPushButton*, int>> Page_Help;
  std::array<QLabel*, 4> Status_Panels{};

  enum TPage { Page_Karta = 0, Page_Aspects = 1, Page_Program = 2, Page_Ephemeris = 3, Page_Minors = 4 };

 protected:
  // The moment of the return (UT) and whether summer time is chosen; false
  // when there is none (the user has been told why, or cancelled).
  virtual bool Find_Return(double& x, bool& summer) = 0;
  // After a return was found and shown.
  virtual void Return_Shown() {}
  // After the place was chosen (or kept): a program may ask more and
  // change `summer`; false ends the search with the record as it was. By
  // default the season question when the settings ask for it.
  virtual bool After_Place(bool& summer);
  // The search: Find_Return, the place, the return record and chart. A
  // cancelled place window (when it stops the search) leaves the record
  // and the person-chosen flag as they were.
  void Search_Return();
  // Writes the report into Texts_File; false when it could not be written
  // (the user has been told).
  virtual bool Write_Report() = 0;
  // Shows the interpreter's editing menu.
  virtual void Show_Interpreter() = 0;

  // The top of the right-hand panel, above the search button, the place
  // under it and the foot under "  Выход", for the program's own controls.
  QVBoxLayout* Panel_Top = nullptr;
  QVBoxLayout* Panel_Below_Calc = nullptr;
  QVBoxLayout* Panel_Below_Exit = nullptr;
  // The program's own page (index Page_Program).
  void Set_Program_Page(QWidget* page);
  // A bar of buttons under a page's grid: the given widgets from the left
  // (nullptr: a stretch), with a help button of `topic` after the first.
  QWidget* Page_Bar(QWidget* page, std::initializer_list<QWidget*> widgets, int topic);
  // Runs one print under the hourglass when a return has been found.
  void Print_Found(const std::function<void()>& print);

  void showEvent(QShowEvent* event) override;

  // The body and the aspect angle that the page titles name (the
  // configured body and a return by default).
  virtual int Page_Body() const { return config_.body; }
  virtual int Page_Angle() const { return 0; }
  // Brings the double wheel into view.
  virtual void Show_Wheel_Page();
  // Whether "Карта" shows the wheel page (by default once a return is
  // shown; the wheel is drawn, or cleared while there is no return).
  virtual bool Karta_Allowed() const { return Return_Computed; }
  // Whether "Анализ" and the chart page's "  Печать" act at all: a window
  // may hold them back while its search waits for "Рассчитать !".
  virtual bool Chart_Actions_Allowed() const { return true; }
  void Set_Caption(const QString& prefix, const std::array<int, 7>& limits);
  // The aspect-mode buttons coloured: red the mode the wheel draws, black
  // the other (both black when it draws none).
  void Mark_Aspect_Mode();
  void Enable_Return_Buttons(bool on);
  void Refresh_Grids();
  const TReturnWindowConfig& Config() const { return config_; }

 private:
  void Build();
  void Setup_Layout_Grids(const TReturnGridLayout& layout);
  void Setup_Grid(TDrawGrid* grid, const TGridGeometry& geometry, std::function<TCellContent(int, int)> cell);
  std::vector<std::pair<const TDrawGrid*, std::function<TCellContent(int, int)>>> grid_cells_;

  TReturnWindowConfig config_;
  bool activated_ = false;
  bool person_ready_ = false;
};
