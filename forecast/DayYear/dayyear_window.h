// The main window of the real-progressions program: the forecast date with
// its steps of 1 to 30 days, the change of place of the natal chart, and a
// notebook of three pages: the wheels (the natal chart, the progressed
// chart, the progressed chart inside the natal chart), the ephemeris of both
// charts with the progressed chart's stars, and four aspect grids.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "mainvar7.h"
#include "forecast_wheels.h"
#include "progression.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class TDrawGrid;
class TImagePage;
class TSpinEdit;

class TZ_RealProg_Form : public QMainWindow {
  Q_OBJECT

 public:
  explicit TZ_RealProg_Form(QWidget* parent = nullptr);

  void FormActivate();
  void BitBtn5Click();   // "Рассчитать !"
  void BitBtn18Click();  // date forwards
  void BitBtn19Click();  // date backwards
  void BitBtn1Click();   // "Выбрать место"
  void BitBtn7Click();   // "Карты"
  void BitBtn8Click();   // "Эфемериды"
  void BitBtn9Click();   // "Аспекты"
  void BitBtn29Click();  // "Настройка"
  void PageControl1Change(int tab);
  void Notebook1PageChanged(int page);

  // The place window on a copy of the natal record; true when a place was
  // accepted (tests put their own choice here).
  std::function<bool(TInData& record)> Choose_Place;

  bool Chart_Computed() const { return computed_; }
  // 1..3 a wheel tab, 4..7 an aspect tab.
  int Current_View = 1;
  int Wheel_Glyph_Size = 15;
  TProgressionTexts Texts;

  enum TPage { Page_Wheels = 0, Page_Ephemeris = 1, Page_Aspects = 2 };
  enum TWheelTab { Tab_Natal = 0, Tab_Progressed = 1, Tab_Biwheel = 2 };

  std::array<TSpinEdit*, 3> SpinEdit{};  // day, month, year
  QPushButton *BitBtn18 = nullptr, *BitBtn19 = nullptr, *BitBtn1 = nullptr, *BitBtn5 = nullptr,
              *BitBtn2 = nullptr, *BitBtn7 = nullptr, *BitBtn9 = nullptr, *BitBtn8 = nullptr,
              *BitBtn29 = nullptr, *BitBtn3 = nullptr, *BitBtn10 = nullptr, *BitBtn40 = nullptr;
  QButtonGroup* RadioGroup1 = nullptr;  // the steps, ids 0..4
  QLabel* Label7 = nullptr;
  QStackedWidget* Notebook1 = nullptr;
  QTabWidget* PageControl1 = nullptr;    // the wheels
  QTabWidget* TabbedNotebook2 = nullptr; // the aspect grids
  std::array<TImagePage*, 3> Images{};   // Image1 .. Image3
  TDrawGrid* DrawGrid2 = nullptr;        // ephemeris
  TDrawGrid* DrawGrid5 = nullptr;        // stars
  // DrawGrid1, DrawGrid3 (progressed aspects), DrawGrid4, DrawGrid10 (cross).
  std::array<TDrawGrid*, 4> Aspect_Grids{};
  std::array<QLabel*, 4> Status_Panels{};

  void Draw_Wheel(int tab);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build();
  QWidget* Build_Panel();
  bool Read_Date(TCalendarMoment& date, const QString& stopped);
  void Put_Date(const TCalendarMoment& date);
  bool Progress(const TCalendarMoment& date);
  void Step_Date(bool forwards);
  void Draw_Wheels();
  void Refresh_Grids();
  // The caption with the place of slot 2: the "Реальные прогрессии" form at
  // the start, the "Прогрессии на" form once a place has been chosen (the
  // birth place chosen again included).
  void Set_Caption(bool place_chosen);

  bool activated_ = false;
  bool person_ready_ = false;
  bool computed_ = false;
  // Slot 2 holds the chart of its record with the settings as they are.
  bool natal_current_ = false;
};
