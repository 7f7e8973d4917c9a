// The main window of the rectification program: the birth date and time of
// the current person, moved in steps of ten seconds, against the date of a
// known event; a notebook of three pages: the direction wheel (the directed
// chart inside the natal chart, with the life point), the ephemeris of both
// charts with the directed points' stars, and the cross-aspect grids.
#pragma once

#include <QMainWindow>
#include <array>

#include "directions.h"
#include "forecast_wheels.h"
#include "mainvar7.h"
#include "panel_widgets.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class TDrawGrid;

// The wheel's picture, telling the window where the mouse went down and up.
class TWheelImage : public TImagePage {
  Q_OBJECT

 public:
  using TImagePage::TImagePage;

 signals:
  void Pressed(QPoint at);
  void Released();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// Why a ten-second step that would leave the day is refused (the date fields
// never change): a short word in the fourth status panel, the whole sentence
// in its tooltip.
inline const QString kStepPastMidnightShort = QStringLiteral(" Шаг: конец суток");
inline const QString kStepPastMidnight =
    QStringLiteral("Шаг вперед на 10 секунд перешел бы в следующие сутки: дата здесь не меняется, время не изменено");
inline const QString kStepBeforeMidnightShort = QStringLiteral(" Шаг: начало суток");
inline const QString kStepBeforeMidnight =
    QStringLiteral("Шаг назад на 10 секунд перешел бы в предыдущие сутки: дата здесь не меняется, время не изменено");

class TZ_BirthTuner_Form : public QMainWindow {
  Q_OBJECT

 public:
  explicit TZ_BirthTuner_Form(QWidget* parent = nullptr);

  void FormActivate();
  void BitBtn5Click();   // "Рассчитать !"
  void BitBtn7Click();   // "Карта"
  void BitBtn8Click();   // "Эфемериды"
  void BitBtn9Click();   // "Аспекты"
  void BitBtn18Click();  // birth time + 10 s
  void BitBtn19Click();  // birth time - 10 s
  void BitBtn29Click();  // "Настройка"
  void TabbedNotebook2Click(int tab);
  void Image1MouseDown(QPoint at);
  void Image1MouseUp();

  bool Chart_Computed() const { return computed_; }
  // 1 wheel, 2 ephemeris, 3 and 4 the aspect tabs.
  int Current_View = 1;
  int Wheel_Glyph_Size = 15;
  TDirection Direction;
  TWheelGlyphCentres Glyph_Centres;

  enum TPage { Page_Wheel = 0, Page_Ephemeris = 1, Page_Aspects = 2 };

  // Birth: day, month, year, hour, minute, second.
  std::array<TSpinEdit*, 6> Birth{};
  // Event: day, month, year.
  std::array<TSpinEdit*, 3> Event{};
  QPushButton *BitBtn18 = nullptr, *BitBtn19 = nullptr, *BitBtn5 = nullptr, *BitBtn7 = nullptr,
              *BitBtn9 = nullptr, *BitBtn8 = nullptr, *BitBtn29 = nullptr, *BitBtn2 = nullptr,
              *BitBtn3 = nullptr;
  QStackedWidget* Notebook1 = nullptr;
  QTabWidget* TabbedNotebook2 = nullptr;
  TWheelImage* Image1 = nullptr;
  TDrawGrid* DrawGrid2 = nullptr;   // ephemeris
  TDrawGrid* DrawGrid5 = nullptr;   // stars
  TDrawGrid* DrawGrid4 = nullptr;   // cross aspects
  TDrawGrid* DrawGrid10 = nullptr;  // cross distances
  std::array<QLabel*, 4> Status_Panels{};

  void Draw_Wheel();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  QWidget* Build_Panel();
  bool Read_Fields(TCalendarMoment& birth, TCalendarMoment& event, const QString& stopped);
  bool Direct(const TCalendarMoment& birth, const TCalendarMoment& event);
  void Show_View();
  void Refresh_Grids();
  void Set_Caption();
  void Step(bool forwards);

  bool activated_ = false;
  bool person_ready_ = false;
  bool computed_ = false;
};
