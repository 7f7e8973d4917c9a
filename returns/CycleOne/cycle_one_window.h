// The fast-body cycle window: the cycle window whose graph tab holds the
// year graph of the chosen body. The body list and the year stand on top of
// the panel; "Рассчитать !" draws the graph, a left click on it near a
// crossing of the natal longitude finds the return nearest to the click and
// shows its chart (place and season time asked by the cycle window); a
// right click tells the date under the mouse.
#pragma once

#include <array>

#include "cycle_common.h"
#include "cycle_window.h"
#include "panel_widgets.h"

class QLabel;
class QListWidget;

TReturnWindowConfig Cycle_One_Window_Config();

// The picture of the year graph, telling where it was clicked.
class TGraphPage : public TImagePage {
  Q_OBJECT

 public:
  using TImagePage::TImagePage;

 signals:
  void Clicked(int x, int y, Qt::MouseButton button);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

class TZ_Cikle1Form : public TCycleWindow {
  Q_OBJECT

 public:
  explicit TZ_Cikle1Form(QWidget* parent = nullptr);

  void ListBox2Click();          // the body chosen in the list
  void BitBtn6Click() override;  // "Рассчитать !": the year graph
  // A click on the graph at x: the left button searches the return, the
  // right one tells the date; any other does nothing. A return found with
  // the place window cancelled is shown at the place the record holds, and
  // the graph takes no more clicks until "Рассчитать !".
  void Image_Click(int x, Qt::MouseButton button);
  // Redraws the graph shown (after a resize); whether it takes clicks stays
  // as it was. False when there is no graph or it could not be drawn.
  bool Redraw_Graph();

  int Graph_Planet = 0;      // the body of the graph drawn (its clicks keep to it)
  bool Graph_Ready = false;  // a graph is drawn and takes clicks
  TYearRange Years;          // of the graph's body, by the ephemeris files

  TSpinEdit* SpinEdit1 = nullptr;
  QListWidget* ListBox2 = nullptr;
  TGraphPage* Image_Graph = nullptr;
  QLabel* Panel3 = nullptr;
  // Label2, Label3, Label7, Label9: the kind, body, moment and place found.
  std::array<QLabel*, 4> Result_Labels{};

 protected:
  void Cycle_Activate() override;
  // "Карта", "Анализ" and the chart page's "  Печать" act while a graph
  // takes clicks, on the chart held ("Карта" shows the wheel tab, cleared
  // until a return is shown); before "Рассчитать !", or after a search whose
  // place window was cancelled, they do nothing.
  bool Karta_Allowed() const override { return Graph_Ready; }
  bool Chart_Actions_Allowed() const override { return Graph_Ready; }
  void Return_Shown() override;
  bool Write_Report() override;
  void Show_Interpreter() override;

 private:
  void Set_Results(bool found);
  // The spin's arrows keep to the years of the files the body needs.
  void Bound_Years(int body);
};
