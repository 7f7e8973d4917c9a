// The main window of the natal-type chart programs: a notebook of pages
// (wheel, aspect glyphs, angular distances, ephemeris with the star
// conjunctions, minor factors) beside a right-hand panel with the chart
// moment in six spin edits, computation, time steps, restore, save, the page
// and print buttons, the interpreter, the analysis, the settings, the legend
// and help. Each program describes its differences in a TNatalWindowConfig
// and supplies its report and interpreter menu by overriding two methods.
#pragma once

#include <QAbstractSpinBox>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "canvas.h"
#include "natal_grids.h"
#include "natal_moment.h"
#include "panel_widgets.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class TDrawGrid;
class TOboznachForm;

class TNatalMainWindow;
class QVBoxLayout;

// What a program that uses the natal-type window configures. The program's
// identity has no default: its name, caption, settings file (below Sys_Dir),
// report file (below Main_Dir) and the title of its printed chart are given
// when the configuration is made, and the window refuses an empty one, so a
// program cannot read or write another program's files by omission.
struct TNatalWindowConfig {
  TNatalWindowConfig(QString program_name, QString caption, std::string settings, std::string texts,
                     QString print_title)
      : program(std::move(program_name)),
        caption_prefix(std::move(caption)),
        settings_file(std::move(settings)),
        texts_file(std::move(texts)),
        chart_print_title(std::move(print_title)) {}

  QString program;
  QString caption_prefix;
  std::string settings_file;
  std::string texts_file;
  QString chart_print_title;
  int help_topic = 270;
  int year_min = 1000, year_max = 2050;
  std::array<int, 6> design_values = {15, 6, 1990, 12, 30, 0};
  bool calc_is_default = true;  // Enter and Esc press "Рассчитать..."
  bool has_legend = true;
  QString restore_hint = QStringLiteral("Восстановить исходный гороскоп");
  QString star_bar_caption = QStringLiteral("Соединения планет и точек радикса со звездами");
  std::array<QString, 5> minor_tabs = {QStringLiteral("Мидпойнты радикса"), QStringLiteral("Жребии радикса"),
                                       QStringLiteral("Формулы жребиев"), QStringLiteral("Выраженность домов"),
                                       QStringLiteral("Информация")};
  QString lot_formula_label = QStringLiteral("2,7,8 - куспиды домов номер 2,7,8 ");
  bool lots_print_asks_cusp_page = true;
  int info_row_height = 27;
  int star_grid_height = 187;  // pixels of the star grid under the ephemeris
  // The print and help buttons of the tabs "Жребии", "Формулы жребиев" and
  // "Выраженность домов" read "Печать" and "Помощь" (otherwise with the
  // leading blanks of the natal window's own).
  bool plain_minor_buttons = false;
  // The window's font after "Рассчитать..." (family and points); unset: the
  // font stays.
  std::optional<std::pair<QString, int>> calc_font;
  int panel_width = 200;
  int panel_font_pixels = 0;  // the panel's text size; 0: the window's
  int grid_text_raise = 0;
  // Third status panel after the settings dialog.
  QString settings_status_prefix = QStringLiteral(" Дома: ");
  // House_Numbers filled after each computation.
  bool houses_of_points = true;
  // At start-up the person's moment goes into the spin edits held within
  // their ranges (a year before the first shows as the first); otherwise as
  // it was read.
  bool start_moment_held_in_range = false;
  // "Восстановить" and the time steps make the wheel visible; otherwise it
  // appears with the first "Рассчитать..." only.
  bool restore_and_steps_show_wheel = true;
  // The top of the right-hand panel. Unset: the chart moment in six spin
  // edits, "Рассчитать...", "Восстановить", "Сохранить" and the time steps.
  // Set: the function builds the program's own controls into the panel's
  // layout and connects them; the window then has no spin edits, no time
  // steps, and Enter and Esc press nothing.
  std::function<void(TNatalMainWindow& window, QWidget* panel, QVBoxLayout* layout)> moment_panel;
};

// The names of the identity fields left empty (none for a usable configuration).
QStringList Missing_Identity(const TNatalWindowConfig& config);

class TNatalMainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Throws std::invalid_argument when the configuration lacks its identity.
  explicit TNatalMainWindow(const TNatalWindowConfig& config, QWidget* parent = nullptr);
  ~TNatalMainWindow() override;

  const TNatalWindowConfig& Config() const { return config_; }

  // Start-up: folders, ephemeris path, glyph font, the person, settings,
  // status bar and the first chart. Runs once, at the first activation.
  void Form_Activate();
  bool Activated() const { return activated_; }
  // A person was read at activation and a chart has been computed.
  bool Person_Ready() const { return person_ready_; }
  bool Chart_Ready() const { return chart_ready_; }

  // Handlers of the right-hand panel.
  void BitBtn6Click();   // "Рассчитать..."
  void Button1Click();   // "Восстановить"
  void BitBtn8Click();   // "Сохранить"
  void BitBtn18Click();  // step forwards
  void BitBtn19Click();  // step backwards
  void Step_Moment(bool forward);  // both steps: move the moment, recompute
  void BitBtn7Click();   // "Анализ"
  void BitBtn11Click();  // "Настройка"
  void BitBtn13Click();  // "Интерпретатор..."
  void BitBtn28Click();  // "Обозначения"
  void BitBtn4Click();   // "Карта"
  void BitBtn12Click();  // "Эфемериды"
  void BitBtn3Click();   // "Аспекты"
  void BitBtn5Click();   // "Цифры"
  void BitBtn14Click();  // "Миноры..."
  // Print buttons.
  void BitBtn39Click();  // chart page
  void BitBtn36Click();  // aspects
  void BitBtn17Click();  // aspect numbers
  void BitBtn15Click();  // ephemeris
  void BitBtn26Click();  // midpoints
  void BitBtn20Click();  // lots
  void BitBtn24Click();  // lot formulas
  void BitBtn21Click();  // house strength
  void BitBtn16Click();  // information
  // Minor page controls.
  void ListBox1Click();
  void SpinButton1UpClick();
  void SpinButton1DownClick();
  void RadioGroup1Click();

  // Draws the wheel page from the current state.
  void Draw_Wheel();
  // Window caption from Person_1.
  QString Caption_Text() const;

  // Window state.
  int Wheel_Visible = 0;
  int Shown_Page = 1;
  int Wheel_Glyph_Size = 15;
  int Info_Point_Count = 10;
  double Midpoint_Page_Orb = 1.0;
  QString Midpoint_Orb_Text = QStringLiteral("1.0");
  int Midpoint_Point = 1;

  // Controls (named as the handlers know them).
  std::array<TSpinEdit*, 6> SpinEdit{};  // SpinEdit1 .. SpinEdit6
  QPushButton* BitBtn6 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* BitBtn8 = nullptr;
  QButtonGroup* RadioGroup2 = nullptr;
  QPushButton* BitBtn18 = nullptr;
  QPushButton* BitBtn19 = nullptr;
  QPushButton* BitBtn4 = nullptr;
  QPushButton* BitBtn39 = nullptr;
  QPushButton* BitBtn12 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QPushButton* BitBtn5 = nullptr;
  QPushButton* BitBtn14 = nullptr;
  QPushButton* BitBtn13 = nullptr;
  QPushButton* BitBtn7 = nullptr;
  QPushButton* BitBtn11 = nullptr;
  QPushButton* BitBtn28 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QStackedWidget* Notebook1 = nullptr;
  TImagePage* Image1 = nullptr;
  QTabWidget* TabbedNotebook1 = nullptr;
  TDrawGrid* DrawGrid1 = nullptr;
  TDrawGrid* DrawGrid2 = nullptr;
  TDrawGrid* DrawGrid3 = nullptr;
  TDrawGrid* DrawGrid4 = nullptr;
  TDrawGrid* DrawGrid5 = nullptr;
  TDrawGrid* DrawGrid6 = nullptr;
  TDrawGrid* DrawGrid7 = nullptr;
  TDrawGrid* DrawGrid8 = nullptr;
  TDrawGrid* DrawGrid9 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QLabel* Label8 = nullptr;
  QToolButton* SpinButton1_Up = nullptr;
  QToolButton* SpinButton1_Down = nullptr;
  QButtonGroup* RadioGroup1 = nullptr;
  std::array<QLabel*, 4> Status_Panels{};
  // Print and help buttons of the pages, by print handler name.
  QPushButton* BitBtn36 = nullptr;
  QPushButton* BitBtn17 = nullptr;
  QPushButton* BitBtn15 = nullptr;
  QPushButton* BitBtn26 = nullptr;
  QPushButton* BitBtn20 = nullptr;
  QPushButton* BitBtn24 = nullptr;
  QPushButton* BitBtn21 = nullptr;
  QPushButton* BitBtn16 = nullptr;

  // Notebook page indexes.
  enum TPage { Page_Karta = 0, Page_Aspects = 1, Page_Aspects_Cifra = 2, Page_Ephemeris = 3, Page_Minors = 4,
               Page_Parameters = 5 };

 protected:
  // The program's report: writes Texts_File; false when it could not be
  // written (the user has been told why).
  virtual bool Write_Report() = 0;
  // Shows the program's interpreter menu modally.
  virtual void Show_Interpreter() = 0;
  // Shows the settings dialog modally.
  virtual void Show_Settings_Dialog();
  // The computation of "Рассчитать...", the time steps and "Восстановить":
  // by default Compute_Chart of Person_1 into chart 1 (and House_Numbers).
  virtual void Compute_Chart_1();
  // The charts computed at activation once a person has been read: by
  // default Compute_Chart_1. A program that keeps a second chart computes
  // both here.
  virtual void Compute_Activation_Charts();
  // Draws the shown wheel of a computed chart on the page (width x height),
  // painting all of it (a wheel not shown leaves the page white with no
  // picture). By default the wheel of chart 1; a program with a wheel of its
  // own draws it here.
  virtual void Paint_Wheel(TCanvas& canvas, int width, int height);
  // A program computing through controls of its own marks the chart made,
  // then shows it with the page last chosen and the grids.
  void Set_Chart_Ready() { chart_ready_ = true; }
  void Show_Page_By_Shown_Page();
  void Refresh_Grids();

  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Build_Panel(QWidget* panel);
  void Build_Moment_Panel(QWidget* panel, QVBoxLayout* layout);
  void Build_Pages();
  QWidget* Make_Grid_Page(TDrawGrid*& grid, TNatalGrid kind, QWidget* parent);
  void Setup_Grid(TDrawGrid* grid, TNatalGrid kind);
  QWidget* Button_Bar(QWidget* parent, std::initializer_list<QWidget*> widgets);
  QPushButton* Help_Button(const QString& caption, int topic, QWidget* parent);
  QPushButton* Print_Button(const QString& caption, void (TNatalMainWindow::*handler)(), QWidget* parent);

  TNatalGridState Grid_State() const;
  // Reads the six spin edits; on a text that is not an integer the user is
  // told which field it is and the result is false.
  bool Read_Spin_Edits(TCalendarMoment& moment);
  // Reads the six fields and refuses a date or time the calendar does not have.
  bool Read_Valid_Moment(TCalendarMoment& m);
  void Put_Spin_Edits(const TCalendarMoment& moment, bool held_in_range = false);
  void Put_Person_Into_Spin_Edits(bool held_in_range = false);
  void Set_Caption();
  // The user is told when no person was read; false then.
  bool Require_Person();
  bool Require_Chart();
  void Print_With_Wait(const std::function<void()>& print);

  TNatalWindowConfig config_;
  bool activated_ = false;
  bool person_ready_ = false;
  bool chart_ready_ = false;
  TOboznachForm* legend_ = nullptr;
};
