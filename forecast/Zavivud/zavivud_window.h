// The main window of the profection program: the forecast date, the period
// of the aspect search, the method and the place of the profections on the
// right-hand panel; a notebook of four pages: the two wheels (the profection
// chart alone, the profection chart against the natal chart), the ephemeris
// of both charts with the profection chart's fixed stars, four aspect grids,
// and the search for the dates of the profection aspects with its choices
// and its table of results.
//
// Slots: Person_1 / chart 1 the profection chart (the forecast date and the
// place of the profections), Person_2 / chart 2 the natal chart that is
// profected (birth place or the chosen place), Person_3 / chart 3 the natal
// chart at the birth place, chart 4 scratch; Aspects_4 the aspects of the
// profected points (rows) to the natal points (columns).
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "mainvar7.h"
#include "profection_search.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class TDrawGrid;
class TImagePage;
class TSpinEdit;

class TZ_PrefeForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TZ_PrefeForm(QWidget* parent = nullptr);
  ~TZ_PrefeForm() override;

  // Start-up at the first showing: folders, the person (without the summer
  // hour), the settings, the search choices, today's date, the natal charts.
  void FormActivate();
  void BitBtn5Click();   // "Рассчитать !"
  void BitBtn11Click();  // "Место профекций"
  void BitBtn29Click();  // "Настройка"
  void BitBtn7Click();   // "Карты"
  void BitBtn8Click();   // "Эфемериды"
  void BitBtn9Click();   // "Аспекты"
  void BitBtn6Click();   // "Таблицы"
  void BitBtn4Click();   // "Печать" of the page shown
  void BitBtn1Click();   // "Печать" of the aspect tab shown
  void BitBtn15Click();  // "  Печать" of the ephemeris page
  void BitBtn18Click();  // "Рассчитать !" of the search
  void BitBtn19Click();  // "  Стоп"
  // A click in the page column of the result table at `row`.
  void StringGrid1Click(int col, int row);

  // The place window on a copy of the record; true when a city was accepted
  // (tests put their own choice here).
  std::function<bool(TInData& record)> Choose_Place;

  bool Person_Ready() const { return person_ready_; }
  bool Chart_Computed() const { return computed_; }
  bool Searching() const { return searching_; }
  // Pairs of points searched so far and chosen for the running (or last) search.
  int Pairs_Done() const { return pairs_done_; }
  int Pairs_Chosen() const { return pairs_chosen_; }
  // The rows of the last search.
  const TSearchOutcome& Search_Result() const { return result_; }

  int Calc_Method = 0;   // 0 " По МС", 1 " По проф. дуге"
  int Period_Index = 0;  // 0 one month, 1 three months, 2 a year
  std::string Arc_Text;
  double Forecast_Day = 0;  // the profected moment (day number)
  int Wheel_Glyph_Size = 15;

  enum TPage { Page_Wheels = 0, Page_Ephemeris = 1, Page_Aspects = 2, Page_Search = 3 };
  enum TWheelTab { Tab_Profection = 0, Tab_Natal = 1 };
  enum TSearchTab { Tab_Natal_Choice = 0, Tab_Profection_Choice = 1, Tab_Results = 2 };

  std::array<TSpinEdit*, 3> SpinEdit{};  // SpinEdit2..4: day, month, year
  QButtonGroup* RadioGroup2 = nullptr;   // the period
  QButtonGroup* RadioGroup1 = nullptr;   // the method
  QPushButton *BitBtn11 = nullptr, *BitBtn5 = nullptr, *BitBtn7 = nullptr, *BitBtn4 = nullptr,
              *BitBtn8 = nullptr, *BitBtn9 = nullptr, *BitBtn1 = nullptr, *BitBtn6 = nullptr,
              *BitBtn29 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn15 = nullptr,
              *BitBtn10 = nullptr, *BitBtn18 = nullptr, *BitBtn19 = nullptr, *BitBtn17 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Search_Progress = nullptr;
  QStackedWidget* Notebook1 = nullptr;
  QTabWidget* TabbedNotebook3 = nullptr;  // the wheels
  QTabWidget* TabbedNotebook2 = nullptr;  // the aspect grids
  QTabWidget* PageControl1 = nullptr;     // the search
  std::array<TImagePage*, 2> Images{};    // Image1, Image2
  TDrawGrid* DrawGrid2 = nullptr;         // ephemeris
  TDrawGrid* DrawGrid5 = nullptr;         // stars
  // DrawGrid1 (own aspects), DrawGrid3 (their distances), DrawGrid4
  // (profection/natal aspects), DrawGrid10 (their distances).
  std::array<TDrawGrid*, 4> Aspect_Grids{};
  TDrawGrid* StringGrid1 = nullptr;       // the results of the search
  std::vector<QCheckBox*> Natal_Boxes, Profection_Boxes, Aspect_Boxes;
  std::array<QLabel*, 4> Status_Panels{};

  // Draws the wheel of a tab on its image.
  void Draw_Wheel(int tab);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // A new window size brings the wheel page to the front and draws both
  // wheels at their new size, the tab "Профекции-радикс" left selected;
  // while the search runs the page shown stays (it holds "Стоп").
  void resizeEvent(QResizeEvent* event) override;
  // A mouse press on a date field closes the pages as a change does.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  QWidget* Build_Panel();
  QWidget* Build_Search_Page();
  // The profection chart of the date in the spin edits with the method
  // last chosen; false (after a message) when the date or the house system
  // is refused.
  bool Profect(const QString& stopped);
  void Set_Caption(const QString& kind, const TInData& place_record);
  void Enable_Chart_Buttons(bool on);
  // Whether a print button may print now: not while the search runs; with
  // a person; before the first computation only what is shown then
  // (otherwise a message says why not).
  bool Printable(bool shown_before_computation);
  // Slot 1 as the natal chart it holds before a computation: no aspects to
  // the natal chart, its houses among its own and the natal cusps.
  void Unprofected_Slot_1();
  void Refresh_Grids();
  void Draw_Wheels();
  void Put_Choices(const TSearchChoices& choices);
  TSearchChoices Take_Choices() const;
  void Freeze_Controls(bool frozen);
  void Show_Progress();

  bool activated_ = false;
  bool person_ready_ = false;
  bool computed_ = false;
  // The search pumps the window's events after every pair of points; "Стоп"
  // and the close box set the flag it reads.
  bool searching_ = false;
  bool close_after_search_ = false;
  std::atomic<bool> stop_search_{false};
  TSearchOutcome result_;
  int pairs_done_ = 0, pairs_chosen_ = 0;
  // The controls enabled before the search, enabled again after it.
  std::vector<QWidget*> frozen_;
};
