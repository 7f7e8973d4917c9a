// The chooser of a lunar return: the year's 14 lunar returns listed by
// "Показать лунары", one of them picked with a click, standard or summer
// time chosen, handed over by "Продолжить" in Person_4 (the picked UT date
// in LocalDay, LocalMonth, LocalYear and the season letter in SeasonFlag).
// "Продолжить" with a pick is the only way out: neither Escape nor a close
// request leaves the window.
#pragma once

#include <QDialog>

#include "return_search.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class TDrawGrid;
class TSpinEdit;

class TLun_Vybor_Form : public QDialog {
  Q_OBJECT

 public:
  explicit TLun_Vybor_Form(QWidget* parent = nullptr);

  void FormActivate();      // at every showing
  void BitBtn2Click();      // "Показать лунары"
  // Picks row 1..14; a row without a date cannot be picked (false).
  bool Select_Row(int row);
  void BitBtn1Click();      // "Продолжить"

  // The natal Moon and the birth year the list is computed for.
  double Natal_Moon = 0.0;
  int Birth_Year = 0;

  TLunarReturns Lunar_Returns;
  bool Lunar_Chosen = false;
  int Chosen_Row = 0;
  // Ephemeris positions taken by the last listing.
  int Last_Calls = 0;

  TSpinEdit* SpinEdit1 = nullptr;
  QButtonGroup* RadioGroup1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  TDrawGrid* DrawGrid1 = nullptr;

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
};
