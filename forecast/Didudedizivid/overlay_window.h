// The main window of the overlay program: the solar year, the forecast date
// and its steps on the right-hand panel; a notebook of three pages: the
// three overlay wheels (profections, progressions, transits), the ephemeris
// of the six charts, and the grids of the forecast charts against the
// natal chart.
#pragma once

#include <QMainWindow>
#include <array>

#include "mainvar7.h"
#include "overlay_compute.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class TDrawGrid;
class TImagePage;
class TSpinEdit;

// The wheels' glyph size on a screen `screen_width` pixels wide.
int Overlay_Glyph_Size(int screen_width);

class TZ_Superpos_Form : public QMainWindow {
  Q_OBJECT

 public:
  explicit TZ_Superpos_Form(QWidget* parent = nullptr);

  // Start-up at the first showing: folders, the person (without the summer
  // hour), the settings, today's date, the natal chart.
  void FormActivate();
  void BitBtn5Click();   // "Рассчитать !"
  void BitBtn29Click();  // "Настройка"
  void BitBtn18Click();  // the forecast date forwards
  void BitBtn19Click();  // the forecast date backwards
  void BitBtn7Click();   // "Карты"
  void BitBtn9Click();   // "Аспекты"
  void BitBtn8Click();   // "Эфемериды"
  void PageControl1Change(int tab);

  bool Person_Ready() const { return person_ready_; }
  const TOverlayYear& Year() const { return year_; }
  int Wheel_Glyph_Size = 15;

  enum TPage { Page_Wheels = 0, Page_Ephemeris = 1, Page_Aspects = 2 };
  enum TWheelTab { Tab_Profections = 0, Tab_Progressions = 1, Tab_Transits = 2 };

  TSpinEdit* SpinEdit3 = nullptr;                  // the year of the solar return
  std::array<QLineEdit*, 3> Edit_Forecast{};       // Edit1..Edit3: day, month, year
  std::array<QLineEdit*, 3> Edit_Solar{};          // Edit4..Edit6
  QButtonGroup* RadioGroup1 = nullptr;             // steps of 1, 3, 7, 10, 30 days
  QPushButton *BitBtn5 = nullptr, *BitBtn2 = nullptr, *BitBtn7 = nullptr, *BitBtn9 = nullptr,
              *BitBtn8 = nullptr, *BitBtn29 = nullptr, *BitBtn3 = nullptr, *BitBtn18 = nullptr,
              *BitBtn19 = nullptr;
  QStackedWidget* Notebook1 = nullptr;
  QTabWidget* PageControl1 = nullptr;              // the three wheels
  QTabWidget* TabbedNotebook1 = nullptr;           // the four grids
  std::array<TImagePage*, 3> Images{};             // Image1 .. Image3
  TDrawGrid* DrawGrid2 = nullptr;                  // ephemeris
  // DrawGrid4 (profections), DrawGrid5 (progressions), DrawGrid1 (transits),
  // DrawGrid3 (profection distances), in the order of their tabs.
  std::array<TDrawGrid*, 4> Aspect_Grids{};
  std::array<QLabel*, 4> Status_Panels{};

  // Draws the wheel of a tab on its image.
  void Draw_Wheel(int tab);

 protected:
  void showEvent(QShowEvent* event) override;
  // A new size draws the profection and the progression wheels again and
  // leaves " Прогрессии  " the wheel tab shown.
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* Build_Panel();
  void Build();
  void Solar_Return();
  void Step(bool forwards);
  void Show_Forecast_Date();
  void Refresh_Grids();
  void Set_House_Panel(const QString& prefix);

  TOverlayYear year_;
  bool activated_ = false;
  bool person_ready_ = false;
};
