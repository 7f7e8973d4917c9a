// The solar return window: the year and the season on the right-hand
// panel, the search ("Расчет") with the place of the return, the return
// chart inside the natal chart on the wheel page, the aspect grids of the
// return chart and of the return against the natal chart, the daily
// Ascendant table and the ephemeris of the return.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "daily_ascendant.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class TDrawGrid;
class TImagePage;
class TSpinEdit;

class TZ_SolarForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TZ_SolarForm(QWidget* parent = nullptr);

  // Start-up at the first showing: folders, ephemeris, glyph font, the
  // person, settings, status bar and the natal chart.
  void Form_Activate();
  bool Person_Ready() const { return person_ready_; }

  void BitBtn6Click();   // "Расчет"
  void BitBtn5Click();   // "Солярн. движение"
  void BitBtn4Click();   // "Карта"
  void BitBtn32Click();  // "Асп. S/S"
  void BitBtn33Click();  // "Асп. S/R"
  void BitBtn3Click();   // "Аспекты"
  void BitBtn12Click();  // "Эфемериды"
  void BitBtn11Click();  // "Настройка"

  void Draw_Wheel();

  // Shows the place window modally (tests put their own choice here). The
  // window writes the place fields of Person_1 when a city is chosen and
  // leaves them as they were when it is cancelled.
  std::function<void()> Choose_Place;

  bool Return_Computed = false;
  bool Wheel_Aspects_Return = true;
  bool Wheel_Aspects_Cross = false;
  int Wheel_Glyph_Size = 15;
  TDailyAscendantTable Ascendant_Table;

  TSpinEdit* SpinEdit1 = nullptr;
  QButtonGroup* RadioGroup1 = nullptr;
  QPushButton *BitBtn6 = nullptr, *BitBtn5 = nullptr, *BitBtn4 = nullptr, *BitBtn32 = nullptr,
              *BitBtn33 = nullptr, *BitBtn12 = nullptr, *BitBtn3 = nullptr, *BitBtn11 = nullptr,
              *BitBtn2 = nullptr, *BitBtn1 = nullptr;
  QStackedWidget* Notebook1 = nullptr;
  TImagePage* Image1 = nullptr;
  QTabWidget* Aspect_Tabs = nullptr;
  TDrawGrid *DrawGrid1 = nullptr, *DrawGrid3 = nullptr, *DrawGrid4 = nullptr, *DrawGrid2 = nullptr,
            *DrawGrid5 = nullptr;
  QTableWidget* StringGrid1 = nullptr;
  std::array<QLabel*, 4> Status_Panels{};

  enum TPage { Page_Karta = 0, Page_Aspects = 1, Page_Aspects_Cifra = 2, Page_Ephemeris = 3 };

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  void Set_Caption(const QString& prefix, const std::array<int, 7>& limits);
  void Mark_Aspect_Mode();

  bool activated_ = false;
  bool person_ready_ = false;
};
