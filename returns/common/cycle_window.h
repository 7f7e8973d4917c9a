// The window of the slow-body cycles: the return window whose first page is
// a notebook of the program's graph tabs followed by the double wheel
// ("Карта" with its aspect-mode, print and help buttons under the wheel).
// A click on a graph finds a moment and hands it to the return window's
// search (Take_Moment): the place window, then the season time, the chart
// of that moment against the natal chart. The pages name the body and the
// aspect of the chart on screen, not a body chosen in the list since.
#pragma once

#include <QString>
#include <functional>

#include "return_window.h"

class QTabWidget;

// The settings of a cycle window: the tabs, panels and buttons named for
// the chart of a return ("обращения"), buttons that need a chart disabled
// until the first one, a cancelled place window ending the search (a
// program may let it go on at the place held), then the season question,
// the midpoint orb of the settings.
TReturnWindowConfig Cycle_Window_Config();

class TCycleWindow : public TReturnWindow {
  Q_OBJECT

 public:
  explicit TCycleWindow(const TReturnWindowConfig& config, QWidget* parent = nullptr);

  // The return window's start, then no body chosen; then the program's own
  // start (Cycle_Activate). Once per run.
  void Form_Activate();

  // The body of the list (0: none), the year of the graph, the aspect of
  // the last click that named one, the date of the last click.
  int Cycle_Planet = 0;
  int Cycle_Year = 0;
  int Cycle_Aspect = 0;
  int Click_Day = 0, Click_Month = 0, Click_Year = 0;
  // The body and aspect of the chart on screen.
  int Chart_Planet = 0;
  int Chart_Aspect = 0;

  QTabWidget* TabbedNotebook1 = nullptr;
  QWidget* Wheel_Tab = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  virtual void Cycle_Activate() {}
  // A graph tab before the wheel tab.
  void Add_Graph_Tab(QWidget* page, const QString& caption);
  void Show_Wheel_Page() override;
  int Page_Body() const override { return Chart_Planet; }
  int Page_Angle() const override { return Chart_Aspect; }

  // The moment x (UT) found for `aspect` of `planet`: the return window's
  // search with it; true when its chart is shown (a cancelled place window
  // that ends the search changes nothing).
  bool Take_Moment(double x, int planet, int aspect);
  bool Find_Return(double& x, bool& summer) override;
  void Return_Shown() override;

 private:
  bool cycle_activated_ = false;
  // The moment being taken and what it is.
  double moment_ = 0.0;
  int moment_planet_ = 0, moment_aspect_ = 0;
  bool moment_shown_ = false;
};
