// The main window of the transit chart program: the moment and the city of
// the transits on the right-hand panel with the six time steps and the page
// buttons; a notebook of three pages: the wheels (transits alone, the
// transits inside the natal chart, the natal chart alone), the ephemerides
// of both charts with the transit chart's fixed stars, and four aspect grids
// (the transits' own aspects and the transits against the natal points,
// each as glyphs and as angular distances).
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "mainvar7.h"
#include "time_angles.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class TDrawGrid;
class TImagePage;
class TSpinEdit;

class TZ_TransitChartForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TZ_TransitChartForm(QWidget* parent = nullptr);

  // Start-up at the first showing: folders, the person, the settings, the
  // inputs at the current moment, the natal chart.
  void FormActivate();
  void BitBtn8Click();   // "Город"
  void BitBtn6Click();   // "Рассчитать..."
  void BitBtn18Click();  // a step forwards
  void BitBtn19Click();  // a step backwards
  void BitBtn4Click();   // "Карты"
  void BitBtn39Click();  // "Печать" of the wheel shown
  void BitBtn12Click();  // "Эфемериды"
  void BitBtn3Click();   // "Аспекты"
  void BitBtn5Click();   // "Печать" of the aspect tab shown
  void BitBtn11Click();  // "Настройка"
  void BitBtn15Click();  // "  Печать" of the ephemeris page
  void TabbedNotebook2Click(int tab);
  void TabbedNotebook1Change(int tab);

  // The place window on a copy of the record; true when a city was accepted
  // (tests put their own choice here).
  std::function<bool(TInData& record)> Choose_Place;

  bool Person_Ready() const { return person_ready_; }
  bool Transit_Computed() const { return computed_; }
  bool City_Chosen = false;
  // 1..3 a wheel tab, 4 the ephemeris page, 5..8 an aspect tab: what a time
  // step redraws.
  int View_State = 1;
  int Wheel_Glyph_Size = 15;

  enum TPage { Page_Karts = 0, Page_Ephemeris = 1, Page_Aspects = 2 };
  enum TWheelTab { Tab_Transit = 0, Tab_Natal_Transit = 1, Tab_Natal = 2 };

  std::array<TSpinEdit*, 6> SpinEdit{};  // day, month, year, hour, minute, second
  QPushButton *BitBtn8 = nullptr, *BitBtn6 = nullptr, *BitBtn18 = nullptr, *BitBtn19 = nullptr,
              *BitBtn4 = nullptr, *BitBtn39 = nullptr, *BitBtn12 = nullptr, *BitBtn3 = nullptr,
              *BitBtn5 = nullptr, *BitBtn11 = nullptr, *BitBtn2 = nullptr, *BitBtn15 = nullptr,
              *BitBtn10 = nullptr, *BitBtn1 = nullptr;
  QLabel* Label7 = nullptr;
  QRadioButton *Winter = nullptr, *Summer = nullptr;
  QButtonGroup* RadioGroup2 = nullptr;  // the time steps, ids 0..5
  QStackedWidget* Notebook1 = nullptr;
  QTabWidget* TabbedNotebook2 = nullptr;  // the wheels
  QTabWidget* TabbedNotebook1 = nullptr;  // the aspect grids
  std::array<TImagePage*, 3> Images{};    // Image1 .. Image3
  // DrawGrid1 (transit aspects), DrawGrid3 (their distances), DrawGrid6
  // (transit/natal aspects), DrawGrid10 (their distances).
  std::array<TDrawGrid*, 4> Aspect_Grids{};
  TDrawGrid* DrawGrid5 = nullptr;  // ephemerides
  TDrawGrid* DrawGrid4 = nullptr;  // stars
  std::array<QLabel*, 4> Status_Panels{};

  // Draws the wheel of a tab on its image.
  void Draw_Wheel(int tab);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  QWidget* Build_Panel();
  bool Read_Moment(TCalendarMoment& m, const QString& stopped);
  void Put_Moment(const TCalendarMoment& m);
  void Shift_Transit_Time(bool forwards);
  void Redraw_View();
  void Refresh_Grids();
  void Enable_Chart_Buttons(bool on);

  bool activated_ = false;
  bool person_ready_ = false;
  bool computed_ = false;
};
