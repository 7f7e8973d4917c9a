// The lunar-days window: the lunations of a year, the lunar days of a chosen
// lunation at a chosen place (each begins at a moonrise), and the text of a
// chosen lunar day from T_DayMoon\DayMoon.doc.
#pragma once
#include <QDialog>
#include <functional>
#include <string>

#include "lunar_days.h"
#include "mainvar7.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TDayMoonForm : public QDialog {
  Q_OBJECT
 public:
  explicit TDayMoonForm(QWidget* parent = nullptr);

  // The place choice. It works on a copy of the person: true when a city was
  // accepted, with the copy's place fields (place name, place text, zone)
  // filled. Tests put a stand-in here.
  std::function<bool(TInData& place)> Run_Place_Choice;

  void FormActivate();         // each showing
  void Place_Click();          // "Выбор места"
  void Lunation_Click(int n);  // lunation 1..14
  void Day_Click(int n);       // lunar day 1..Count
  void Help_Click();           // "Помощь"

  bool Place_Chosen() const { return place_chosen_; }
  const TInData& Place() const { return place_; }
  const TLunationTable& Lunations() const { return lunations_; }
  const TLunarDays& Lunar_Days() const { return days_; }
  QSpinBox* Year_Field() const { return year_; }
  QListWidget* Day_List() const { return list_; }
  QPlainTextEdit* Memo() const { return memo_; }
  QPushButton* Place_Button() const { return place_button_; }
  QRadioButton* Lunation_Button(int n) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Show_Lunation_Table();
  std::string Texts_Path(const char* name) const;

  QSpinBox* year_ = nullptr;
  QPushButton* place_button_ = nullptr;
  QButtonGroup* lunation_group_ = nullptr;
  QListWidget* list_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;

  bool place_chosen_ = false;
  TInData place_;
  int table_year_ = 0;
  TLunationTable lunations_;
  std::string lunation_text_;
  int lunation_ = 0;
  TLunarDays days_;
};
